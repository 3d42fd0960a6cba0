#include "dremo/planning/successor_generator.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace dremo::planning {

namespace {

void set_bit(std::vector<std::uint64_t>& blocks, std::uint32_t pos)
{
    const auto i = pos / 64;
    if (i >= blocks.size())
        blocks.resize(std::size_t(i) + 1, 0);
    blocks[i] |= std::uint64_t(1) << (pos % 64);
}

constexpr std::size_t max_masked_blocks = 8;

void reset_bit(std::vector<std::uint64_t>& blocks, std::uint32_t pos) noexcept
{
    const auto i = pos / 64;
    if (i < blocks.size())
        blocks[i] &= ~(std::uint64_t(1) << (pos % 64));
}

}

template<typename Tag>
struct SuccessorGenerator<Tag>::Scratch
{
    explicit Scratch(const AtomRegistry& registry) : atoms(registry) {}

    /// Copies the state's fluent and derived blocks: interning successors may move the
    /// repository's storage while they are read.
    void load_source(const StateRepository<Tag>& repository, std::uint32_t state)
    {
        repository.check_index(state);
        const auto fluent = repository.get_fluent_blocks(state);
        const auto derived = repository.get_derived_blocks(state, source_derived_atoms);
        source.assign(fluent.begin(), fluent.end());
        source_derived.assign(derived.begin(), derived.end());
    }

    std::vector<std::uint64_t> source;
    std::vector<std::uint64_t> source_derived;
    DerivedAtomsBuffer source_derived_atoms;
    std::vector<std::uint64_t> successor;
    std::vector<std::uint32_t> candidates;
    std::vector<std::uint32_t> adds;
    std::vector<std::uint32_t> bindings;
    std::vector<std::uint32_t> order;
    std::vector<char> effect_fires;
    AtomSet atoms;

    /// The atom filters of the join steps of each schema's precondition and of each conditional effect.
    std::vector<std::vector<std::uint32_t>> schema_filters;
    std::vector<std::vector<std::vector<std::uint32_t>>> effect_filters;
    /// Per schema, per conditional effect: its delete and add patterns.
    std::vector<std::vector<std::pair<std::vector<PatternAtoms>, std::vector<PatternAtoms>>>> effect_atoms;

};

template<typename Tag>
SuccessorGenerator<Tag>::SuccessorGenerator(unsigned int number,
                                            std::shared_ptr<Task<Tag>> task,
                                            std::shared_ptr<quon::ExecutionContext> execution_context,
                                            std::shared_ptr<StateRepository<Tag>> state_repository) :
    m_number(number),
    m_task(std::move(task)),
    m_execution_context(std::move(execution_context)),
    m_state_repository(std::move(state_repository))
{
    if (!m_task)
        throw std::invalid_argument("SuccessorGenerator: the task is empty.");
    if (!m_state_repository)
        throw std::invalid_argument("SuccessorGenerator: the state repository is empty.");
    if (m_state_repository->get_task() != m_task)
        throw std::invalid_argument("SuccessorGenerator: the state repository belongs to another task.");
    m_scratch = std::make_unique<Scratch>(m_task->get_atoms());
    std::vector<bool> fluent_read;
    std::vector<bool> derived_read;
    for (const auto& schema : m_task->get_model().schemas)
    {
        AtomSet::mark_predicates(schema.precondition, fluent_read, derived_read);
        for (const auto& effect : schema.conditional_effects)
            AtomSet::mark_predicates(effect.condition, fluent_read, derived_read);
    }
    // An empty mark list would mean "group all"; a predicate number no atom has marks "none".
    fluent_read.resize(fluent_read.size() + 1, false);
    derived_read.resize(derived_read.size() + 1, false);
    m_scratch->atoms.group_only(PredicateKind::Fluent, std::move(fluent_read));
    m_scratch->atoms.group_only(PredicateKind::Derived, std::move(derived_read));
    if constexpr (std::is_same_v<Tag, LiftedTag>)
    {
        // Small states are cheaper to intersect with masks than to regroup for every state.
        m_scratch->atoms.use_masks(PredicateKind::Fluent, max_masked_blocks);
        m_scratch->atoms.use_masks(PredicateKind::Derived, max_masked_blocks);
        for (const auto& matcher : m_task->get_schema_matchers())
            m_scratch->schema_filters.push_back(matcher.add_filters(m_scratch->atoms));
        for (const auto& matchers : m_task->get_effect_matchers())
        {
            auto& filters = m_scratch->effect_filters.emplace_back();
            for (const auto& matcher : matchers)
                filters.push_back(matcher.add_filters(m_scratch->atoms));
        }
    }
    for (const auto& schema : m_task->get_model().schemas)
    {
        auto& effects = m_scratch->effect_atoms.emplace_back();
        for (const auto& effect : schema.conditional_effects)
        {
            auto& [deletes, adds] = effects.emplace_back();
            for (const auto& p : effect.delete_effects)
                deletes.emplace_back(p, m_task->get_num_objects());
            for (const auto& p : effect.add_effects)
                adds.emplace_back(p, m_task->get_num_objects());
        }
    }
}

template<typename Tag>
SuccessorGenerator<Tag>::~SuccessorGenerator() = default;

template<typename Tag>
Node<Tag> SuccessorGenerator<Tag>::get_initial_node()
{
    return Node<Tag>(m_state_repository->get_initial_state(), 0.0);
}

template<typename Tag>
Node<Tag> SuccessorGenerator<Tag>::get_node(std::uint32_t state_index)
{
    return Node<Tag>(m_state_repository->get_state(state_index), 0.0);
}

template<typename Tag>
std::vector<LabeledNode<Tag>> SuccessorGenerator<Tag>::get_labeled_successor_nodes(const Node<Tag>& node)
{
    if (node.get_state().get_state_repository() != m_state_repository)
        throw std::invalid_argument("SuccessorGenerator: the node's state belongs to another state repository.");
    std::vector<Transition> transitions;
    expand(node.get_state().get_index().value, transitions);
    std::vector<LabeledNode<Tag>> result;
    result.reserve(transitions.size());
    for (const auto& t : transitions)
        result.emplace_back(make_action_view(*t.action), Node<Tag>(m_state_repository->get_state(t.successor), node.get_g() + t.action->cost));
    return result;
}

template<>
void SuccessorGenerator<GroundTag>::expand(std::uint32_t state, std::vector<Transition>& out)
{
    out.clear();
    auto& s = *m_scratch;
    auto& repository = *m_state_repository;
    s.load_source(repository, state);
    const auto num_variables = m_task->get_num_variables();
    s.source.resize(DynamicBitset::num_blocks_for(num_variables), 0);

    auto fluent_holds = [&](std::uint32_t v) { return test_bit(s.source, v); };
    auto derived_holds = [&](std::uint32_t a) { return test_bit(s.source_derived, a); };
    s.candidates.clear();
    m_task->get_action_match_tree().collect([&](std::uint32_t p) { return p < num_variables ? fluent_holds(p) : derived_holds(p - num_variables); },
                                            s.candidates);
    std::sort(s.candidates.begin(), s.candidates.end());

    const auto& actions = m_task->get_actions();
    for (const auto c : s.candidates)
    {
        const auto& action = actions[c];
        s.successor = s.source;
        if (action.conditional_effects.empty())
        {
            for (const auto v : action.del)
                reset_bit(s.successor, v);
            for (const auto v : action.add)
                set_bit(s.successor, v);
        }
        else
        {
            // Conditions read the source state; all deletes go before all adds.
            const auto& effects = action.conditional_effects;
            s.effect_fires.resize(effects.size());
            for (std::size_t e = 0; e < effects.size(); ++e)
                s.effect_fires[e] = effects[e].condition.holds(fluent_holds, derived_holds);
            for (const auto v : action.del)
                reset_bit(s.successor, v);
            for (std::size_t e = 0; e < effects.size(); ++e)
                if (s.effect_fires[e])
                    for (const auto v : effects[e].del)
                        reset_bit(s.successor, v);
            for (const auto v : action.add)
                set_bit(s.successor, v);
            for (std::size_t e = 0; e < effects.size(); ++e)
                if (s.effect_fires[e])
                    for (const auto v : effects[e].add)
                        set_bit(s.successor, v);
        }
        out.push_back(Transition { &action, repository.get_or_create_state(s.successor).first });
    }
}

template<>
void SuccessorGenerator<LiftedTag>::expand(std::uint32_t state, std::vector<Transition>& out)
{
    out.clear();
    auto& s = *m_scratch;
    auto& repository = *m_state_repository;
    auto& task = *m_task;
    s.load_source(repository, state);
    s.atoms.assign(PredicateKind::Fluent, s.source);
    s.atoms.assign(PredicateKind::Derived, s.source_derived);

    const auto& model = task.get_model();
    for (std::uint32_t schema = 0; schema < model.schemas.size(); ++schema)
    {
        const auto arity = model.schemas[schema].arity();
        s.bindings.clear();
        std::size_t count = 0;
        task.get_schema_matchers()[schema].match(s.atoms, {}, false, s.schema_filters[schema], [&](std::span<const std::uint32_t> binding) {
            s.bindings.insert(s.bindings.end(), binding.begin(), binding.end());
            ++count;
        });
        s.order.resize(count);
        std::iota(s.order.begin(), s.order.end(), 0U);
        auto binding_less = [&](std::uint32_t a, std::uint32_t b) {
            return std::lexicographical_compare(s.bindings.begin() + std::size_t(a) * arity,
                                                s.bindings.begin() + std::size_t(a + 1) * arity,
                                                s.bindings.begin() + std::size_t(b) * arity,
                                                s.bindings.begin() + std::size_t(b + 1) * arity);
        };
        if (arity > 0 && count > 1 && !std::is_sorted(s.order.begin(), s.order.end(), binding_less))
            std::sort(s.order.begin(), s.order.end(), binding_less);
        const auto& effect_matchers = task.get_effect_matchers()[schema];
        for (const auto b : s.order)
        {
            const std::span<const std::uint32_t> binding(s.bindings.data() + std::size_t(b) * arity, arity);
            const auto& action = task.get_or_create_action(schema, binding);
            s.successor = s.source;
            for (const auto v : action.del)
                reset_bit(s.successor, v);
            // Conditional effects read the source state; their adds go last so that they win over deletes.
            s.adds.clear();
            for (std::uint32_t e = 0; e < effect_matchers.size(); ++e)
            {
                auto& [deletes, adds] = s.effect_atoms[schema][e];
                effect_matchers[e].match(s.atoms, binding, false, s.effect_filters[schema][e], [&](std::span<const std::uint32_t> full) {
                    for (auto& p : deletes)
                        if (const auto atom = p.find(task.get_atoms(), full))
                            reset_bit(s.successor, *atom);
                    for (auto& p : adds)
                        s.adds.push_back(p.intern(task.get_atoms(), full));
                });
            }
            for (const auto v : action.add)
                set_bit(s.successor, v);
            for (const auto v : s.adds)
                set_bit(s.successor, v);
            out.push_back(Transition { &action, repository.get_or_create_state(s.successor).first });
        }
    }
}

template class SuccessorGenerator<GroundTag>;
template class SuccessorGenerator<LiftedTag>;

}
