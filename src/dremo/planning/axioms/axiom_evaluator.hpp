#pragma once

#include "common/flat_hash.hpp"
#include "dremo/planning/matching/atom_tests.hpp"
#include "dremo/planning/matching/dynamic_bitset.hpp"
#include "dremo/planning/execution_context.hpp"
#include "dremo/planning/axioms/lifted_axiom_program.hpp"
#include "dremo/planning/tasks/task.hpp"

#include <memory>
#include <span>

namespace dremo::planning {

/// The working memory of evaluating a ground task's axioms, so that readers
/// that evaluate states side by side need not share the evaluator's own.
struct GroundAxiomWorklist
{
    std::vector<std::uint32_t> missing;  ///< per counted ground axiom: positive derived conditions not yet holding
    std::vector<std::uint32_t> ready;    ///< per stratum, in its own range: axioms to test
    std::vector<std::uint32_t> ready_ends;  ///< per stratum: one past its last ready axiom
    std::vector<std::uint32_t> derived;  ///< atoms derived whose readers are not yet visited
    std::vector<std::uint64_t> atoms;    ///< the fluent blocks, then the derived atoms so far
};

/// The derived atoms depend only on the fluent atoms of the predicates the
/// bodies read, and states of a search often agree on those (the robot moved,
/// the lamps stayed): results are remembered by that part of the state, up
/// to `max_remembered` parts and `max_remembered_words` words of parts and
/// results at a time.
class RememberedDerivations
{
public:
    explicit RememberedDerivations(std::vector<bool> fluent_read = {}) : m_fluent_read(std::move(fluent_read)) {}

    /// Sets `derived` to the atoms remembered for the part of `fluent` read, else
    /// calls `evaluate_anew(derived)` and remembers what it sets; false, remembering
    /// nothing, when that returns false.
    template<typename Evaluate>
    bool evaluate(const AtomRegistry& registry, std::span<const std::uint64_t> fluent, DynamicBitset& derived, Evaluate&& evaluate_anew)
    {
        if (m_paused_evaluations > 0)
        {
            --m_paused_evaluations;
            return evaluate_anew(derived);
        }
        if (++m_window_lookups == window)
        {
            if (m_window_hits < min_hits_per_window)
                m_paused_evaluations = pause_windows * window;
            m_window_lookups = m_window_hits = 0;
        }
        take_read_part(registry, fluent);
        if (const auto known = m_remembered.find(m_read_part); known != m_remembered.end())
        {
            ++m_window_hits;
            derived = known->second;
            return true;
        }
        if (!evaluate_anew(derived))
            return false;
        remember(derived);
        return true;
    }

private:
    void take_read_part(const AtomRegistry& registry, std::span<const std::uint64_t> fluent);
    void remember(const DynamicBitset& derived);

    struct BlocksHash
    {
        std::uint64_t operator()(const std::vector<std::uint64_t>& blocks) const noexcept { return quon::hash_blocks(blocks); }
    };
    static constexpr std::size_t max_remembered = std::size_t(1) << 16;
    static constexpr std::size_t max_remembered_words = std::size_t(1) << 21;  // 16 MiB
    std::size_t m_remembered_words = 0;
    std::vector<bool> m_fluent_read;         ///< per fluent predicate
    std::vector<std::uint64_t> m_read_mask;  ///< per fluent atom numbered so far: whether an axiom reads it
    std::uint32_t m_masked_atoms = 0;        ///< registered fluent atoms looked at so far
    std::vector<std::uint64_t> m_read_part;
    gtl::flat_hash_map<std::vector<std::uint64_t>, DynamicBitset, BlocksHash> m_remembered;
    /// Remembering costs a copy per state and pays only where states share the
    /// part the axioms read: after a window of evaluations of which fewer than
    /// `min_hits_per_window` found their part, it pauses for `pause_windows`
    /// windows, then tries again.
    static constexpr std::uint32_t window = 4096;
    static constexpr std::uint32_t min_hits_per_window = window / 8;
    static constexpr std::uint32_t pause_windows = 15;
    std::uint32_t m_window_lookups = 0;
    std::uint32_t m_window_hits = 0;
    std::uint32_t m_paused_evaluations = 0;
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
    /// Ground tasks: sets in `derived` those of the derived atoms that actions read
    /// (in preconditions and effect conditions) that hold; other atoms may be set or not.
    void evaluate_for_actions(std::span<const std::uint64_t> fluent, DynamicBitset& derived, GroundAxiomWorklist& worklist) const;

    /// Lifted tasks: sets in `derived` the derived atoms that actions read (in preconditions
    /// and effect conditions) that hold, leaving out some of the others; false, leaving
    /// `derived` as it was, when that takes all axioms (then `evaluate` is the way) or
    /// when one of the atoms has no number yet.
    bool evaluate_for_actions(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const;
    /// Lifted tasks: whether `evaluate_for_actions` can spare some axioms.
    bool evaluates_for_actions_apart() const noexcept { return m_action_program != nullptr; }
    bool actions_read_derived() const noexcept { return m_actions_read_derived; }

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
    /// Lifted tasks: results of `evaluate` and of `evaluate_for_actions`.
    mutable RememberedDerivations m_remembered;
    mutable RememberedDerivations m_remembered_for_actions;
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
    /// Lifted tasks whose actions read derived atoms that some axioms do not decide: the others.
    std::unique_ptr<LiftedAxiomProgram> m_action_program;
    bool m_actions_read_derived = false;
    mutable std::vector<std::uint32_t> m_round_atoms;
    mutable std::size_t m_num_new = 0;

    // Ground tasks. An axiom with several distinct positive derived conditions
    // counts them down as they are derived (one with a single such condition is
    // looked at when it is derived), and tests its other conditions once none is
    // missing: fluent variables, which the state fixes, and negated derived atoms,
    // which belong to lower, finished strata. An axiom without positive derived
    // conditions is tested when one of its positive fluent conditions (its
    // trigger) holds, or in every state if it has none. So a state costs what
    // its derived atoms and triggers touch, not what every true variable is read by.
    struct GroundAxiomCode
    {
        std::uint32_t head;     ///< as a position in the worklist's atoms
        std::uint32_t stratum;
        std::uint32_t tests;    ///< offset of its tests: the positive ones, then from `negated` on the negated ones
        std::uint32_t negated;
        std::uint32_t tests_end;
        std::uint32_t wanted;   ///< 1 if the head is an atom the evaluation is for
    };
    /// An axiom reading a derived atom. Readers with two or more positive derived
    /// conditions name their slot in the worklist's counts; readers with one name
    /// one of their tests, read before the axiom itself (the position of a bit that
    /// is always set if they have no positive test).
    struct GroundReader
    {
        std::uint32_t counter_or_guard;
        std::uint32_t axiom;
    };
    static constexpr std::uint32_t uncounted = 0xFFFFFFFF;
    /// Some of the task's axioms, numbered in stratum order.
    struct GroundAxiomProgram
    {
        /// Tested conditions as positions in the worklist's atoms: fluent variable v
        /// at v, derived atom a at (fluent blocks) * 64 + a.
        std::vector<std::uint32_t> tests;
        std::vector<GroundAxiomCode> code;
        std::vector<std::uint32_t> initial_missing;  ///< per counted axiom
        std::vector<std::uint32_t> unconditional;    ///< axioms without positive conditions
        std::vector<std::uint32_t> stratum_offsets;  ///< per stratum: its first axiom, where its range of ready axioms starts
        std::vector<std::uint32_t> triggered_by_fluent_offsets;
        std::vector<std::uint32_t> triggered_by_fluent;
        /// Per derived atom a: its counted readers from offset 2a, its guarded ones from 2a + 1.
        std::vector<std::uint32_t> readers_by_derived_offsets;
        std::vector<GroundReader> readers_by_derived;
        /// Atoms wanted; once all hold, the rest is not derived. 0: all atoms are wanted.
        std::uint32_t num_wanted = 0;
    };
    /// The program of the axioms whose heads are `wanted` or may decide them (all axioms if empty).
    GroundAxiomProgram compile(const std::vector<std::uint32_t>& wanted) const;
    void evaluate(const GroundAxiomProgram& program, std::span<const std::uint64_t> fluent, DynamicBitset& derived, GroundAxiomWorklist& worklist) const;
    GroundAxiomProgram m_all_axioms;
    GroundAxiomProgram m_action_axioms;  ///< for the derived atoms that actions read
    std::size_t m_fluent_blocks = 0;
    std::size_t m_derived_blocks = 0;
    mutable GroundAxiomWorklist m_worklist;
};

template<>
void AxiomEvaluator<GroundTag>::evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const;
template<>
void AxiomEvaluator<GroundTag>::evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived, GroundAxiomWorklist& worklist) const;
template<>
AxiomEvaluator<GroundTag>::GroundAxiomProgram AxiomEvaluator<GroundTag>::compile(const std::vector<std::uint32_t>& wanted) const;
template<>
void AxiomEvaluator<GroundTag>::evaluate(const GroundAxiomProgram& program,
                                         std::span<const std::uint64_t> fluent,
                                         DynamicBitset& derived,
                                         GroundAxiomWorklist& worklist) const;
template<>
void AxiomEvaluator<GroundTag>::evaluate_for_actions(std::span<const std::uint64_t> fluent, DynamicBitset& derived, GroundAxiomWorklist& worklist) const;
template<>
void AxiomEvaluator<LiftedTag>::evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const;
template<>
bool AxiomEvaluator<LiftedTag>::evaluate_for_actions(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const;
template<>
void AxiomEvaluator<LiftedTag>::evaluate_strata(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const;

extern template class AxiomEvaluator<GroundTag>;
extern template class AxiomEvaluator<LiftedTag>;

}
