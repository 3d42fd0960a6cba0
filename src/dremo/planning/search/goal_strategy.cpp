/*
 * Goal tests for search. The conjunctive strategy asks whether the goal holds in the target state;
 * the serialized one asks whether more goal literals hold in the target than in the source. Both
 * read a state's fluent and derived blocks from its repository and check static literals against a
 * task's static atoms. The serialized count goes a block at a time through ConditionMasks, built
 * once from the goal's dynamic condition. If a literal is listed twice, it falls back to counting
 * literal by literal. The templates are instantiated here for the ground and lifted tags.
 */
#include "dremo/planning/search/goal_strategy.hpp"

#include "common/bits.hpp"

#include <algorithm>
#include <stdexcept>

namespace dremo::planning {

// Returns false at the first literal whose atom differs from its polarity; a goal with no static
// literals holds.
bool all_static_literals_hold(const GoalData& goal, const DynamicBitset& static_atoms)
{
    for (const auto& [atom, polarity] : goal.static_literals)
        if (static_atoms.test(atom) != polarity)
            return false;
    return true;
}

namespace {

// The goal tests read the state's blocks where they are stored (ground ones unpacked into a
// buffer of their own): they run for every state a search generates.

template<typename Tag>
bool dynamic_goal_holds(const GoalData& goal, const StateView<Tag>& state)
{
    const auto& repository = *state.get_state_repository();
    const auto index = state.get_index().value;
    repository.check_index(index);
    DerivedAtomsBuffer buffer;
    const auto fluent = repository.get_fluent_blocks(index, buffer);
    const auto derived = repository.get_derived_blocks(index, buffer);
    // holds is given one reader for fluent propositions and one for derived atoms, both over the
    // blocks just read.
    return goal.dynamic.holds([&](std::uint32_t p) { return test_bit(fluent, p); }, [&](std::uint32_t a) { return test_bit(derived, a); });
}

// Counts the goal's static literals that match the static atoms of the repository's own task.
template<typename Tag>
std::uint32_t count_static_satisfied(const GoalData& goal, const StateRepository<Tag>& repository)
{
    std::uint32_t n = 0;
    const auto& static_atoms = repository.get_task()->get_static_atoms();
    for (const auto& [atom, polarity] : goal.static_literals)
        n += static_atoms.test(atom) == polarity ? 1 : 0;
    return n;
}

// Adds the static and dynamic literals that hold, counted literal by literal. This is the path
// SerializedGoalStrategy takes when its masks would miscount.
template<typename Tag>
std::uint32_t count_satisfied(const GoalData& goal, const StateView<Tag>& state)
{
    const auto& repository = *state.get_state_repository();
    const auto index = state.get_index().value;
    repository.check_index(index);
    const auto n = count_static_satisfied(goal, repository);
    DerivedAtomsBuffer buffer;
    const auto fluent = repository.get_fluent_blocks(index, buffer);
    const auto derived = repository.get_derived_blocks(index, buffer);
    return n + goal.dynamic.count_holding([&](std::uint32_t p) { return test_bit(fluent, p); }, [&](std::uint32_t a) { return test_bit(derived, a); });
}

}

template<typename Tag>
ConjunctiveGoalStrategy<Tag>::ConjunctiveGoalStrategy(std::shared_ptr<Task<Tag>> task) : m_task(std::move(task))
{
    // A null task is refused at once, since every test reads the goal through it.
    if (!m_task)
        throw std::invalid_argument("ConjunctiveGoalStrategy: the task is empty.");
}

template<typename Tag>
bool ConjunctiveGoalStrategy<Tag>::test_static_goal(const Task<Tag>& task)
{
    // The goal comes from the strategy's own task, and the static atoms from the task passed in.
    return all_static_literals_hold(m_task->get_goal(), task.get_static_atoms());
}

template<typename Tag>
bool ConjunctiveGoalStrategy<Tag>::test_dynamic_goal(const StateView<Tag>&, const StateView<Tag>& target)
{
    // The source is ignored: only whether the goal holds in the target matters.
    return dynamic_goal_holds(m_task->get_goal(), target);
}

namespace {

// Sets the bit of each position, growing mask to cover the highest one. It clears counts_as_lists
// when a bit is already set, whether the position repeats in this list or in an earlier list added
// to the same mask. Returns how many positions were listed, repeats included.
std::uint32_t add_to_mask(std::vector<std::uint64_t>& mask, std::span<const std::uint32_t> positions, bool& counts_as_lists)
{
    for (const auto p : positions)
    {
        if (mask.size() <= p / 64)
            mask.resize(p / 64 + 1, 0);
        const auto bit = std::uint64_t(1) << (p % 64);
        if (mask[p / 64] & bit)
            counts_as_lists = false;
        mask[p / 64] |= bit;
    }
    return static_cast<std::uint32_t>(positions.size());
}

// Words past the end of either span count as unset, so a state with fewer blocks than the mask
// matches fewer literals.
std::uint32_t count_common(std::span<const std::uint64_t> blocks, std::span<const std::uint64_t> mask) noexcept
{
    std::uint32_t n = 0;
    for (std::size_t i = 0, size = std::min(blocks.size(), mask.size()); i < size; ++i)
        n += quon::count_bits(blocks[i] & mask[i]);
    return n;
}

}

ConditionMasks ConditionMasks::from(const PropositionCondition& condition)
{
    ConditionMasks masks;
    add_to_mask(masks.positive_fluent, condition.positive_fluent, masks.counts_as_lists);
    add_to_mask(masks.positive_derived, condition.positive_derived, masks.counts_as_lists);
    masks.num_negative = add_to_mask(masks.negative_fluent, condition.negative_fluent, masks.counts_as_lists) +
                         add_to_mask(masks.negative_derived, condition.negative_derived, masks.counts_as_lists);
    return masks;
}

// A positive literal holds where its bit is set. Negative ones are counted as all negatives less
// those whose atom is set: with 3 negative literals and one of their atoms set, 2 hold. A repeated
// negative literal would break this, since num_negative counts it twice but the mask only once.
std::uint32_t ConditionMasks::count_holding(std::span<const std::uint64_t> fluent, std::span<const std::uint64_t> derived) const noexcept
{
    return count_common(fluent, positive_fluent) + count_common(derived, positive_derived) + num_negative - count_common(fluent, negative_fluent) -
           count_common(derived, negative_derived);
}

template<typename Tag>
SerializedGoalStrategy<Tag>::SerializedGoalStrategy(std::shared_ptr<Task<Tag>> task) : m_task(std::move(task))
{
    if (!m_task)
        throw std::invalid_argument("SerializedGoalStrategy: the task is empty.");
    // The masks are built once, from the goal as it is at construction, and every later count
    // reuses them.
    m_goal_masks = ConditionMasks::from(m_task->get_goal().dynamic);
}

template<typename Tag>
bool SerializedGoalStrategy<Tag>::test_static_goal(const Task<Tag>& task)
{
    return all_static_literals_hold(m_task->get_goal(), task.get_static_atoms());
}

template<typename Tag>
bool SerializedGoalStrategy<Tag>::test_dynamic_goal(const StateView<Tag>& source, const StateView<Tag>& target)
{
    // The count must rise strictly: a target with as many goal literals holding as the source is
    // no goal.
    return count_satisfied(source) < count_satisfied(target);
}

template<typename Tag>
std::function<bool(const StateView<Tag>&)> SerializedGoalStrategy<Tag>::bind_source(const StateView<Tag>& source)
{
    // The bound test serves one search: it keeps its own room for reading states.
    DerivedAtomsBuffer buffer;
    // The source is counted once here, instead of once per target.
    const auto before = count_satisfied(source, buffer);
    // The buffer is held through a shared pointer, so every copy of the returned function reads
    // states through the same buffer.
    return [this, before, buffer = std::make_shared<DerivedAtomsBuffer>()](const StateView<Tag>& target) { return before < count_satisfied(target, *buffer); };
}

template<typename Tag>
std::uint32_t SerializedGoalStrategy<Tag>::count_satisfied(const StateView<Tag>& state) const
{
    DerivedAtomsBuffer buffer;
    return count_satisfied(state, buffer);
}

template<typename Tag>
std::uint32_t SerializedGoalStrategy<Tag>::count_satisfied(const StateView<Tag>& state, DerivedAtomsBuffer& buffer) const
{
    const auto& goal = m_task->get_goal();
    // The masks match the goal's lists only when no literal repeats; otherwise each literal is
    // counted from the goal itself.
    if (!m_goal_masks.counts_as_lists)
        return planning::count_satisfied(goal, state);
    const auto& repository = *state.get_state_repository();
    const auto index = state.get_index().value;
    repository.check_index(index);
    return count_static_satisfied(goal, repository) + m_goal_masks.count_holding(repository.get_fluent_blocks(index, buffer), repository.get_derived_blocks(index, buffer));
}

// The member templates are defined only in this file, so these are the ground and lifted
// instantiations that the header's extern declarations rely on.
template class ConjunctiveGoalStrategy<GroundTag>;
template class ConjunctiveGoalStrategy<LiftedTag>;
template class SerializedGoalStrategy<GroundTag>;
template class SerializedGoalStrategy<LiftedTag>;

}
