/*
 * Checks a sketch against a planning task in two ways and records the result as a proof graph.
 * execute_proof explores depth-first from the initial state: for each vertex popped from the
 * shared stack it runs an iterated-width sub-search that no goal stops, and
 * SketchProofEventHandler turns each generated successor that a sketch rule accepts from that
 * vertex into an edge and a stacked vertex. execute_find instead solves the task with serialized
 * iterated width, using the sketch as its subgoal test, then replays the plan and cuts it into
 * rule steps. Both number vertices and mark goals through ProofGraphCollector, and ProofState is
 * what the handlers share with execute_proof's loop.
 */
#include "velka/kr/ps/base/proof.hpp"

#include "common/flat_hash.hpp"
#include "dremo/planning/interrupt.hpp"

#include <limits>
#include <optional>

namespace velka::kr::ps::base {

namespace dp = dremo::planning;

namespace detail {

/// Collects the vertices and edges of a proof graph while a procedure runs.
template<typename Tag>
class ProofGraphCollector
{
public:
    // The static goal test runs once here; when it fails, add marks no vertex as a goal.
    ProofGraphCollector(const std::shared_ptr<datasets::TaskSearchContext<Tag>>& context, dp::StateView<Tag> initial) :
        m_context(context),
        m_goal(context->task),
        m_static_goal(m_goal.test_static_goal(*context->task)),
        m_initial(std::move(initial))
    {
    }

    std::optional<std::uint32_t> find(const dp::StateView<Tag>& state) const
    {
        const auto it = m_vertices.find(state.get_index().value);
        if (it == m_vertices.end())
            return std::nullopt;
        return it->second;
    }

    /// The vertex of a state known to be new.
    std::uint32_t add(const dp::StateView<Tag>& state)
    {
        // Goal vertices get distance 0 and all others infinity; the dynamic test and the initial
        // flag both compare against the initial state given at construction.
        const bool is_goal = m_static_goal && m_goal.test_dynamic_goal(m_initial, state);
        const auto v = m_builder.add_vertex(SketchProofVertexLabel<Tag> { state,
                                                                          is_goal ? 0.0 : std::numeric_limits<double>::infinity(),
                                                                          state.get_index() == m_initial.get_index(),
                                                                          is_goal,
                                                                          true,
                                                                          false });
        m_vertices.emplace(state.get_index().value, v);
        // One entry per added vertex, so is_goal(v) relies on vertices being numbered in the order
        // they are added.
        m_goals.push_back(is_goal);
        return v;
    }

    /// The vertex of the node's state, added (with the node recorded) when new.
    std::uint32_t get_or_add(const dp::Node<Tag>& node)
    {
        if (const auto v = find(node.get_state()))
            return *v;
        const auto v = add(node.get_state());
        // Only vertices created here get a node, so get_node(v) suits execute_proof; execute_find
        // calls add directly and never reads nodes.
        m_nodes.push_back(node);
        return v;
    }

    const dp::Node<Tag>& get_node(std::uint32_t v) const { return m_nodes.at(v); }
    bool is_goal(std::uint32_t v) const { return m_goals.at(v); }

    void add_edge(std::uint32_t source, std::uint32_t target, const dp::GroundActionView& action, double cost, const RuleView& rule)
    {
        m_builder.add_directed_edge(source, target, SketchProofEdgeLabel { datasets::StateGraphEdgeLabel { action, cost, m_context }, rule });
    }

    std::shared_ptr<SketchProofGraph<Tag>> build() { return std::make_shared<SketchProofGraph<Tag>>(std::move(m_builder)); }

    bool static_goal_holds() const noexcept { return m_static_goal; }
    dp::ConjunctiveGoalStrategy<Tag>& goal() noexcept { return m_goal; }

private:
    std::shared_ptr<datasets::TaskSearchContext<Tag>> m_context;
    dp::ConjunctiveGoalStrategy<Tag> m_goal;
    bool m_static_goal;
    dp::StateView<Tag> m_initial;
    SketchProofGraphBuilder<Tag> m_builder;
    gtl::flat_hash_map<std::uint32_t, std::uint32_t> m_vertices;
    std::vector<dp::Node<Tag>> m_nodes;
    std::vector<bool> m_goals;
};

/// What the proof procedure shares with the handlers of its sub-searches.
template<typename Tag>
struct ProofState
{
    ProofGraphCollector<Tag>& graph;
    SketchGoalStrategy<Tag>& sketch;
    // Packs the source vertex into the high 32 bits and the target into the low 32, so each vertex
    // pair gets at most one edge.
    gtl::flat_hash_set<std::uint64_t> edge_pairs;
    std::vector<std::uint32_t> stack;
    // A vertex can be stacked more than once; this set makes sure it is searched only once.
    gtl::flat_hash_set<std::uint32_t> expanded;
};

/// Watches one sub-search of the proof: every generated successor that a rule accepts
/// from the root state becomes an edge of the proof graph.
template<typename Tag>
class SketchProofEventHandler : public dp::brfs::EventHandler<Tag>
{
public:
    SketchProofEventHandler(std::uint32_t root_vertex, dp::Node<Tag> root_node, ProofState<Tag>& proof) :
        m_root_vertex(root_vertex), m_root_node(std::move(root_node)), m_proof(proof)
    {
    }

    void on_expand_node(const dp::Node<Tag>&) override { ++m_statistics.num_expanded; }
    void on_expand_goal_node(const dp::Node<Tag>&) override {}
    // Rules are tested from this sub-search's root state, not from the successor's parent, so one
    // rule step may span several actions. Any accepted target is stacked unless it is already
    // expanded.
    void on_generate_node(const dp::LabeledNode<Tag>& successor) override
    {
        ++m_statistics.num_generated;
        const auto& node = successor.get_node();
        const auto rule = find_compatible_rule(m_proof.sketch, m_root_node.get_state(), node.get_state());
        if (!rule)
            return;
        m_accepted = true;
        const auto w = m_proof.graph.get_or_add(node);
        // For root 3 and target 5 the key is (3 << 32) | 5, so a second successor with the same
        // state adds no edge.
        if (m_proof.edge_pairs.insert((std::uint64_t(m_root_vertex) << 32) | w).second)
            m_proof.graph.add_edge(m_root_vertex, w, successor.get_label(), node.get_g(), *rule);
        if (!m_proof.expanded.contains(w))
            m_proof.stack.push_back(w);
    }
    void on_prune_node(const dp::LabeledNode<Tag>&) override { ++m_statistics.num_pruned; }
    void on_duplicate_node(const dp::LabeledNode<Tag>&) override { ++m_statistics.num_pruned; }
    void on_start_search(const dp::Node<Tag>&) override
    {
        // Reset at each start, so the figures describe a single sub-search.
        m_statistics = {};
        m_statistics.start_time = std::chrono::system_clock::now();
    }
    void on_finish_layer(double) override {}
    void on_end_search() override { m_statistics.end_time = std::chrono::system_clock::now(); }
    void on_solved(const dp::Plan<Tag>&) override {}
    void on_unsolvable() override {}
    const dp::SearchStatistics& get_statistics() const override { return m_statistics; }

    bool accepted() const noexcept { return m_accepted; }

private:
    std::uint32_t m_root_vertex;
    dp::Node<Tag> m_root_node;
    ProofState<Tag>& m_proof;
    dp::SearchStatistics m_statistics;
    // Set by the first accepted successor; execute_proof reads it to decide whether the vertex is
    // open.
    bool m_accepted = false;
};

}

namespace {

/// Status of a failing search; none for those after which the procedure goes on.
std::optional<SketchProofStatus> failure_status(dp::SearchStatus status)
{
    // Switches on the raw enum value: 1 gives OUT_OF_TIME, 2 and 3 give OUT_OF_STATES, and any
    // other value gives FAILURE.
    switch (static_cast<std::uint32_t>(status))
    {
        case 1: return SketchProofStatus::OUT_OF_TIME;
        case 2:
        case 3: return SketchProofStatus::OUT_OF_STATES;
        default: return SketchProofStatus::FAILURE;
    }
}

}

// Every popped vertex that is neither expanded nor a goal gets its own breadth-first solver and
// handler inside an iterated-width search, and one IW workspace is reused across all of them.
// SUCCESS needs every non-goal vertex reached to have an accepted successor and the finished graph
// to have no cycle.
template<typename Tag>
SketchProofResults<Tag> execute_proof(const std::shared_ptr<datasets::TaskSearchContext<Tag>>& context, const SketchView& sketch,
                                      const SketchSearchOptions<Tag>& options)
{
    datasets::check_procedure_context(context, options.brfs_options, options.iw_options, options.siw_options);
    SketchProofResults<Tag> results;
    results.context = context;
    const auto initial = context->successor_generator->get_initial_node();
    detail::ProofGraphCollector<Tag> graph(context, initial.get_state());
    SketchGoalStrategy<Tag> sketch_strategy(sketch);
    detail::ProofState<Tag> proof { graph, sketch_strategy, {}, {}, {} };
    auto never = std::make_shared<detail::NeverGoalStrategy<Tag>>();

    proof.stack.push_back(graph.get_or_add(initial));
    dp::iw::Workspace workspace;
    while (!proof.stack.empty())
    {
        dp::poll_interrupt();
        const auto v = proof.stack.back();
        proof.stack.pop_back();
        if (!proof.expanded.insert(v).second)
            continue;
        if (graph.is_goal(v))
            continue;
        // Copied, not referenced: the handler's get_or_add appends to the node vector during the
        // sub-search, which may reallocate it.
        const auto node = graph.get_node(v);

        auto handler = std::make_shared<detail::SketchProofEventHandler<Tag>>(v, node, proof);
        auto brfs_options = options.brfs_options;
        brfs_options.event_handler = handler;
        dp::brfs::Solver<Tag> solver(context->task, context->successor_generator, std::move(brfs_options));
        auto iw_options = options.iw_options;
        iw_options.start_node = node;
        // The never-goal strategy keeps the sub-search running past goal states, so it reports
        // every successor within its width bound and limits.
        iw_options.goal_strategy = never;
        const auto status = dp::iw::find_solution(solver, options.max_arity, iw_options, workspace, dp::inputs_checked).status;

        const auto value = static_cast<std::uint32_t>(status);
        // EXHAUSTED or any status numbered above UNSOLVABLE counts as a finished sub-search, and
        // the vertex is left open only when nothing was accepted. Any other status ends the proof
        // at once, with the partial graph and no cycle search.
        if (value == static_cast<std::uint32_t>(dp::SearchStatus::EXHAUSTED) || value > static_cast<std::uint32_t>(dp::SearchStatus::UNSOLVABLE))
        {
            if (!handler->accepted())
                results.open_states.push_back(v);
            continue;
        }
        results.status = *failure_status(status);
        results.graph = graph.build();
        return results;
    }
    results.graph = graph.build();
    results.cycle = find_cycle(*results.graph);
    results.status = results.open_states.empty() && results.cycle.empty() ? SketchProofStatus::SUCCESS : SketchProofStatus::FAILURE;
    return results;
}

// Missing options are filled with defaults: the sketch as subgoal test and the task's conjunctive
// goal. The plan found is then split at each step that a rule accepts from the current state,
// giving one proof edge per segment.
template<typename Tag>
SketchProofResults<Tag> execute_find(const std::shared_ptr<datasets::TaskSearchContext<Tag>>& context, const SketchView& sketch,
                                     const SketchSearchOptions<Tag>& options)
{
    datasets::check_procedure_context(context, options.brfs_options, options.iw_options, options.siw_options);
    dp::iw::Solver<Tag> solver(dp::brfs::Solver<Tag>(context->task, context->successor_generator, options.brfs_options), options.max_arity,
                               options.iw_options);
    auto siw_options = options.siw_options;
    // Starting explicitly at the initial node makes the search test the goal there, so a
    // task whose initial state is a goal is solved by the empty plan.
    if (!siw_options.start_node && !options.iw_options.start_node)
        siw_options.start_node = context->successor_generator->get_initial_node();
    if (!siw_options.subgoal_strategy)
        siw_options.subgoal_strategy = std::make_shared<SketchGoalStrategy<Tag>>(sketch);
    if (!siw_options.goal_strategy)
        siw_options.goal_strategy = std::make_shared<dp::ConjunctiveGoalStrategy<Tag>>(context->task);
    const auto found = dp::siw::find_solution(solver, siw_options, dp::inputs_checked);

    SketchProofResults<Tag> results;
    results.context = context;
    // The plan is replayed from where it starts, which is the initial node unless the
    // options gave another start node.
    const auto start = found.plan ? found.plan->get_start_node() : context->successor_generator->get_initial_node();
    // Goal marks are judged from the task's initial state even when the replay starts elsewhere.
    detail::ProofGraphCollector<Tag> graph(context, context->successor_generator->get_initial_node().get_state());
    SketchGoalStrategy<Tag> sketch_strategy(sketch);
    auto current = start;
    auto current_vertex = graph.add(start.get_state());

    // Looks for a cycle only when the replay found none, and turns SUCCESS into FAILURE whenever a
    // cycle exists.
    auto finish = [&](SketchProofStatus status)
    {
        results.status = status;
        results.graph = graph.build();
        if (results.cycle.empty())
            results.cycle = find_cycle(*results.graph);
        if (results.status == SketchProofStatus::SUCCESS && !results.cycle.empty())
            results.status = SketchProofStatus::FAILURE;
        return std::move(results);
    };
    // Records as open the state of the last accepted step, or the start if no step was accepted.
    auto open = [&]
    {
        results.open_states.push_back(current_vertex);
        return finish(SketchProofStatus::FAILURE);
    };

    const auto value = static_cast<std::uint32_t>(found.status);
    // Resource limits map through failure_status. A status up to UNSOLVABLE other than SOLVED
    // means there is no plan, so the start is open, while higher values go on to the plan check.
    if (found.status == dp::SearchStatus::OUT_OF_TIME || found.status == dp::SearchStatus::OUT_OF_MEMORY || found.status == dp::SearchStatus::OUT_OF_STATES)
        return finish(*failure_status(found.status));
    if (value != static_cast<std::uint32_t>(dp::SearchStatus::SOLVED) && value <= static_cast<std::uint32_t>(dp::SearchStatus::UNSOLVABLE))
        return open();
    if (!found.plan || !found.goal_node)
        return open();

    const auto& steps = found.plan->get_labeled_succ_nodes();
    std::size_t segment_start = 0;
    for (std::size_t k = 0; k < steps.size(); ++k)
    {
        dp::poll_interrupt();
        const auto& node = steps[k].get_node();
        // Compared with the state where the segment began, so steps that no rule accepts join the
        // next accepted segment.
        const auto rule = find_compatible_rule(sketch_strategy, current.get_state(), node.get_state());
        if (!rule)
            continue;
        // The edge takes the segment's first action and uses the segment's length as its cost:
        // segment_start 2 and k 4 give three actions and cost 3.
        const auto& action = steps[segment_start].get_label();
        const auto cost = static_cast<double>(k + 1 - segment_start);
        // Reaching a state already in the graph closes a loop of rule steps and fails the replay.
        if (const auto u = graph.find(node.get_state()))
        {
            graph.add_edge(current_vertex, *u, action, cost, *rule);
            // Vertices were added along the replayed path, so u, u + 1, ..., current are
            // its steps from u back to the current state.
            for (auto w = *u; w <= current_vertex; ++w)
                results.cycle.push_back(w);
            results.cycle.push_back(*u);
            return finish(SketchProofStatus::FAILURE);
        }
        const auto w = graph.add(node.get_state());
        graph.add_edge(current_vertex, w, action, cost, *rule);
        current = node;
        current_vertex = w;
        segment_start = k + 1;
    }
    // Only the state of the last accepted step is tested, against the replay's start; trailing
    // plan steps that no rule accepts are dropped, so success needs that last accepted state
    // itself to be a goal.
    if (graph.static_goal_holds() && graph.goal().test_dynamic_goal(start.get_state(), current.get_state()))
        return finish(SketchProofStatus::SUCCESS);
    return open();
}

// Explicit instantiations for the ground and lifted tags, matching the header's extern
// declarations so that the template bodies are compiled only here.
#define VELKA_PS_PROOF_INSTANTIATE(Tag)                                                                                                         \
    template SketchProofResults<Tag> execute_proof<Tag>(const std::shared_ptr<datasets::TaskSearchContext<Tag>>&, const SketchView&,            \
                                                        const SketchSearchOptions<Tag>&);                                                      \
    template SketchProofResults<Tag> execute_find<Tag>(const std::shared_ptr<datasets::TaskSearchContext<Tag>>&, const SketchView&,             \
                                                       const SketchSearchOptions<Tag>&);
VELKA_PS_PROOF_INSTANTIATE(dp::GroundTag)
VELKA_PS_PROOF_INSTANTIATE(dp::LiftedTag)

}
