#pragma once

#include "common/flat_hash.hpp"
#include "dremo/planning/condition_matcher.hpp"
#include "dremo/planning/dynamic_bitset.hpp"
#include "dremo/planning/execution_context.hpp"
#include "dremo/planning/lifted_axiom_program.hpp"
#include "dremo/planning/task.hpp"

#include <memory>
#include <span>

namespace dremo::planning {

/// The working memory of evaluating a ground task's axioms, so that readers
/// that evaluate states side by side need not share the evaluator's own.
struct GroundAxiomWorklist
{
    std::vector<std::uint32_t> missing;             ///< per ground axiom: positive conditions not yet holding
    std::vector<std::vector<std::uint32_t>> ready;  ///< per stratum: axioms whose positive conditions hold
};

/// Computes the derived atoms of a state: the least fixpoint of the axioms,
/// stratum by stratum (negated derived atoms belong to lower, finished strata).
template<typename Tag>
class AxiomEvaluator
{
public:
    AxiomEvaluator(unsigned int number, std::shared_ptr<Task<Tag>> task, std::shared_ptr<quon::ExecutionContext> execution_context);

    /// Replaces `derived` by the derived atoms that hold given the fluent positions.
    void evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const;
    /// Ground tasks: the same, in the caller's working memory.
    void evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived, GroundAxiomWorklist& worklist) const;

    unsigned int get_number() const noexcept { return m_number; }
    const std::shared_ptr<Task<Tag>>& get_task() const noexcept { return m_task; }
    const std::shared_ptr<quon::ExecutionContext>& get_execution_context() const noexcept { return m_execution_context; }

private:
    void evaluate_strata(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const;

    unsigned int m_number;
    std::shared_ptr<Task<Tag>> m_task;
    std::shared_ptr<quon::ExecutionContext> m_execution_context;
    mutable std::unique_ptr<AtomSet> m_scratch;  // lifted matching
    /// Lifted tasks: the axioms in the order they are evaluated, the task's
    /// strata split into components of mutually dependent predicates. The
    /// lifted members below that speak of strata mean these components.
    std::vector<std::vector<std::uint32_t>> m_lifted_strata;
    mutable std::vector<std::uint32_t> m_heads;
    /// Lifted tasks, per axiom whose body joins nothing (say, two negated derived
    /// atoms over all pairs of objects): its literals tested per binding.
    mutable std::vector<std::optional<UnjoinedCondition>> m_unjoined;
    mutable std::vector<PatternAtoms> m_heads_of_axioms;
    // Lifted tasks: the scratch set keeps the previous state's derived atoms;
    // a stratum replaces its own atoms by the difference to its new heads.
    mutable std::vector<std::vector<std::uint32_t>> m_previous_heads;  ///< per stratum
    mutable DynamicBitset m_new_heads;
    /// Per stratum: the fluent and derived predicates its bodies read, and one
    /// past the scratch set's clock when it was last evaluated (0: never). A
    /// stratum none of whose predicates changed since keeps its heads.
    std::vector<std::vector<std::pair<PredicateKind, std::uint32_t>>> m_read_predicates;
    mutable std::vector<std::uint64_t> m_evaluated_at;
    /// The derived atoms depend only on the fluent atoms of the predicates the
    /// bodies read, and states of a search often agree on those (the robot moved,
    /// the lamps stayed): results are remembered by that part of the state, up
    /// to `max_remembered` parts and `max_remembered_words` words of parts and
    /// results at a time.
    struct BlocksHash
    {
        std::uint64_t operator()(const std::vector<std::uint64_t>& blocks) const noexcept
        {
            std::uint64_t seed = blocks.size();
            for (const auto b : blocks)
                quon::hash_combine(seed, b * 0x9e3779b97f4a7c15ULL);
            return seed;
        }
    };
    static constexpr std::size_t max_remembered = std::size_t(1) << 16;
    static constexpr std::size_t max_remembered_words = std::size_t(1) << 21;  // 16 MiB
    mutable std::size_t m_remembered_words = 0;
    std::vector<bool> m_fluent_read;                    ///< per fluent predicate
    mutable std::vector<std::uint64_t> m_read_mask;     ///< per fluent atom numbered so far: whether an axiom reads it
    mutable std::uint32_t m_masked_atoms = 0;           ///< registered fluent atoms looked at so far
    mutable std::vector<std::uint64_t> m_read_part;
    mutable gtl::flat_hash_map<std::vector<std::uint64_t>, DynamicBitset, BlocksHash> m_remembered;
    /// Remembering costs a copy per state and pays only where states share the
    /// part the axioms read: after a window of evaluations of which fewer than
    /// `min_hits_per_window` found their part, it pauses for `pause_windows`
    /// windows, then tries again.
    static constexpr std::uint32_t window = 4096;
    static constexpr std::uint32_t min_hits_per_window = window / 8;
    static constexpr std::uint32_t pause_windows = 15;
    mutable std::uint32_t m_window_lookups = 0;
    mutable std::uint32_t m_window_hits = 0;
    mutable std::uint32_t m_paused_evaluations = 0;
    /// Per stratum of the task's axioms: whether a body reads a head of the same
    /// stratum. Other strata reach their fixpoint in one pass.
    std::vector<bool> m_recursive;
    /// Per axiom of a recursive stratum: how its body reads the stratum's own
    /// heads. A body reading one of them once (linear) is matched in later
    /// rounds from the atoms the round before derived, by a matcher whose join
    /// starts from that literal; a body reading none derives all in the first.
    struct Recursion
    {
        enum Kind : std::uint8_t { None, Linear, Nonlinear } kind = None;
        std::uint32_t predicate = 0;  ///< of the literal read once
        std::unique_ptr<ConditionMatcher> matcher;
    };
    std::vector<Recursion> m_recursion;
    /// Lifted tasks whose axioms join with few static bindings: the axioms
    /// evaluated without joins. The matching above numbers derived atoms none
    /// has derived yet, so that they are numbered as they always were.
    std::unique_ptr<LiftedAxiomProgram> m_program;
    mutable std::vector<std::uint32_t> m_round_atoms;
    mutable std::size_t m_num_new = 0;

    // Ground tasks: per ground axiom, its distinct positive conditions and its
    // stratum; per fluent variable and per derived atom, the axioms (listed
    // contiguously from an offset) whose bodies need it.
    std::vector<std::uint32_t> m_num_positive;
    std::vector<std::uint32_t> m_stratum_of_ground_axiom;
    std::vector<std::uint32_t> m_head_of_ground_axiom;
    /// Per ground axiom, from an offset: its negated conditions, fluent variables
    /// v as v and derived atoms a as (number of variables) + a, so that firing an
    /// axiom reads a few contiguous numbers rather than the axiom's own lists.
    std::vector<std::uint32_t> m_negated_offsets;
    std::vector<std::uint32_t> m_negated;
    std::vector<std::vector<std::uint32_t>> m_unconditional;  ///< per stratum: axioms without positive conditions
    std::vector<std::uint32_t> m_axioms_by_fluent_offsets;
    std::vector<std::uint32_t> m_axioms_by_fluent;
    std::vector<std::uint32_t> m_axioms_by_derived_offsets;
    std::vector<std::uint32_t> m_axioms_by_derived;
    std::size_t m_num_ground_strata = 0;
    mutable GroundAxiomWorklist m_worklist;
};

template<>
void AxiomEvaluator<GroundTag>::evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const;
template<>
void AxiomEvaluator<GroundTag>::evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived, GroundAxiomWorklist& worklist) const;
template<>
void AxiomEvaluator<LiftedTag>::evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const;
template<>
void AxiomEvaluator<LiftedTag>::evaluate_strata(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const;

extern template class AxiomEvaluator<GroundTag>;
extern template class AxiomEvaluator<LiftedTag>;

}
