#pragma once

// Proving that a sketch solves a task, and solving a task guided by a sketch. Both
// record what they learn as a proof graph: one vertex per state met, one edge per rule
// step that a sketch rule accepts.

#include "dremo/planning/search/serialized.hpp"
#include "velka/datasets/state_graph_labels.hpp"
#include "velka/datasets/task_search_context.hpp"
#include "velka/graphs/find_cycle.hpp"
#include "velka/graphs/static_graph.hpp"
#include "velka/kr/ps/base/evaluation.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace velka::kr::ps::base {

/// A planning step and the sketch rule that accepted it.
struct SketchProofEdgeLabel
{
    datasets::StateGraphEdgeLabel transition;
    RuleView rule;

    /// The action's repository takes no part; costs compare with NaN equal to NaN.
    friend bool operator==(const SketchProofEdgeLabel& lhs, const SketchProofEdgeLabel& rhs)
    {
        return lhs.transition == rhs.transition && lhs.rule == rhs.rule;
    }
};

inline std::uint64_t value_hash(const SketchProofEdgeLabel& label)
{
    std::uint64_t seed = 2;
    quon::hash_combine(seed, datasets::value_hash(label.transition));
    quon::hash_combine(seed, quon::hash_view(label.rule));
    return seed + quon::golden_ratio_32;
}

enum class SketchProofStatus : std::uint32_t
{
    SUCCESS = 0,
    FAILURE = 1,
    OUT_OF_TIME = 2,
    OUT_OF_STATES = 3,
};

template<typename Tag>
using SketchProofVertexLabel = datasets::AnnotatedStateGraphVertexLabel<Tag>;

template<typename Tag>
using SketchProofGraph = graphs::StaticGraph<SketchProofVertexLabel<Tag>, SketchProofEdgeLabel>;

template<typename Tag>
using SketchProofGraphBuilder = graphs::StaticGraphBuilder<SketchProofVertexLabel<Tag>, SketchProofEdgeLabel>;

template<typename Tag>
struct SketchProofResults
{
    SketchProofStatus status = SketchProofStatus::SUCCESS;
    /// Keeps the task and its states alive as long as the results.
    std::shared_ptr<datasets::TaskSearchContext<Tag>> context;
    std::shared_ptr<SketchProofGraph<Tag>> graph;
    /// Never filled.
    std::vector<std::uint32_t> deadend_transitions;
    /// Vertices from which no accepted step was found.
    std::vector<std::uint32_t> open_states;
    /// A closed walk of rule steps (first vertex equals last), empty when none.
    std::vector<std::uint32_t> cycle;
};

template<typename Tag>
struct SketchSearchOptions
{
    dremo::planning::brfs::Options<Tag> brfs_options;
    dremo::planning::iw::Options<Tag> iw_options;
    dremo::planning::siw::Options<Tag> siw_options;
    /// Width bound of the iterated-width (sub-)searches.
    std::uint32_t max_arity = 0;
};

using graphs::find_cycle;

/// Proves that `sketch` solves the context's task: from every state the sketch leads to,
/// an iterated-width sub-search (never stopping at a goal) must reach a state some rule
/// accepts, unless the state is a goal; and the accepted steps must not loop. Touches no
/// Python object.
template<typename Tag>
SketchProofResults<Tag> execute_proof(const std::shared_ptr<datasets::TaskSearchContext<Tag>>& context, const SketchView& sketch,
                                      const SketchSearchOptions<Tag>& options);

/// Solves the context's task with serialized iterated width, a subgoal being any state
/// a sketch rule accepts from the current one, and replays the plan found along the
/// sketch's rules as a proof graph. Touches no Python object.
template<typename Tag>
SketchProofResults<Tag> execute_find(const std::shared_ptr<datasets::TaskSearchContext<Tag>>& context, const SketchView& sketch,
                                     const SketchSearchOptions<Tag>& options);

namespace detail {

/// Accepts no state: a sub-search under it explores all its bound and limits allow.
template<typename Tag>
class NeverGoalStrategy : public dremo::planning::GoalStrategy<Tag>
{
public:
    bool test_static_goal(const dremo::planning::Task<Tag>&) override { return true; }
    bool test_dynamic_goal(const dremo::planning::StateView<Tag>&, const dremo::planning::StateView<Tag>&) override { return false; }
};

}

#define VELKA_PS_PROOF_EXTERN(Tag)                                                                                                                  \
    extern template SketchProofResults<Tag> execute_proof<Tag>(const std::shared_ptr<datasets::TaskSearchContext<Tag>>&, const SketchView&,         \
                                                               const SketchSearchOptions<Tag>&);                                                   \
    extern template SketchProofResults<Tag> execute_find<Tag>(const std::shared_ptr<datasets::TaskSearchContext<Tag>>&, const SketchView&,          \
                                                              const SketchSearchOptions<Tag>&);
VELKA_PS_PROOF_EXTERN(dremo::planning::GroundTag)
VELKA_PS_PROOF_EXTERN(dremo::planning::LiftedTag)
#undef VELKA_PS_PROOF_EXTERN

}

template<>
struct quon::Hash<velka::kr::ps::base::SketchProofEdgeLabel>
{
    std::uint64_t operator()(const velka::kr::ps::base::SketchProofEdgeLabel& label) const { return velka::kr::ps::base::value_hash(label); }
};

/// The transition's text, then "rule=<rule index>".
template<>
struct fmt::formatter<velka::kr::ps::base::SketchProofEdgeLabel> : fmt::formatter<fmt::string_view>
{
    auto format(const velka::kr::ps::base::SketchProofEdgeLabel& label, format_context& ctx) const
    {
        return fmt::formatter<fmt::string_view>::format(fmt::format("{}\nrule={}", label.transition, label.rule.get_index().value), ctx);
    }
};
