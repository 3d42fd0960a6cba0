/*
 * Computes which atoms and which schema and axiom bindings are reachable when deletes and negative
 * conditions are ignored, iterating to a fixpoint. BindingList stores distinct bindings flat and
 * indexes them in an insert-only open-addressing table. sorted_bindings later orders a list's
 * positions for deterministic instantiation.
 */
#include "dremo/planning/grounding/relaxed_reachability.hpp"

#include "dremo/planning/interrupt.hpp"
#include "dremo/planning/matching/word_packing.hpp"

#include "common/hash.hpp"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <utility>

namespace dremo::planning {

bool BindingList::insert(std::span<const std::uint32_t> binding)
{
    // The first insert fixes the arity; every later binding is read with that arity.
    if (m_count == 0)
        m_arity = binding.size();
    // Keeps the load at or below one half, with a power-of-two table of at least 16 slots so that
    // the mask works. Inserting a 9th binding gives 2·9 = 18 > 16, so the table grows to 32 slots
    // and the 8 stored bindings are placed again.
    if (2 * (m_count + 1) > m_slots.size())
    {
        m_slots.assign(std::max<std::size_t>(16, 2 * m_slots.size()), 0);
        for (std::uint32_t i = 0; i < m_count; ++i)
            place(i);
    }
    const auto mask = m_slots.size() - 1;
    // Linear probing; slot values are index + 1, so 0 marks a free slot.
    for (auto slot = hash(binding) & mask; m_slots[slot] != 0; slot = (slot + 1) & mask)
        if (std::ranges::equal(at(m_slots[slot] - 1), binding))
            return false;
    m_objects.insert(m_objects.end(), binding.begin(), binding.end());
    place(static_cast<std::uint32_t>(m_count++));
    return true;
}

std::uint64_t BindingList::hash(std::span<const std::uint32_t> binding) const noexcept
{
    // Slots are chosen by the low bits, which every object must reach.
    return quon::hash_small_numbers(0, binding);
}

void BindingList::place(std::uint32_t index)
{
    const auto mask = m_slots.size() - 1;
    auto slot = hash(at(index)) & mask;
    // A free slot always exists because insert grows the table before the load passes one half.
    while (m_slots[slot] != 0)
        slot = (slot + 1) & mask;
    m_slots[slot] = index + 1;
}

// Sorted as words where the objects' bits fit in one.
std::vector<std::uint32_t> sorted_bindings(const BindingList& list, std::uint32_t arity, std::uint32_t num_objects)
{
    const auto& bindings = list.objects();
    const auto count = list.size();
    std::vector<std::uint32_t> order;
    order.reserve(count);
    const auto packing = WordPacking::below(num_objects);
    // Each binding is packed into one word and sorted as a (word, position) pair. The is_sorted
    // check skips the sort when insertion order already matches. Among equal words only the first
    // position is kept.
    if (packing.fits(arity))
    {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> keys(count);
        for (std::uint32_t b = 0; b < count; ++b)
            keys[b] = { packing.pack(std::span<const std::uint32_t>(bindings.data() + std::size_t(b) * arity, arity)), b };
        if (!std::is_sorted(keys.begin(), keys.end()))
            std::sort(keys.begin(), keys.end());
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (i == 0 || keys[i].first != keys[i - 1].first)
                order.push_back(keys[i].second);
        return order;
    }
    order.resize(count);
    std::iota(order.begin(), order.end(), 0U);
    // Fallback for wide bindings: sort the positions by comparing their object ranges, then drop
    // positions whose bindings compare equal.
    const auto less = [&](std::uint32_t a, std::uint32_t b) {
        return std::lexicographical_compare(bindings.begin() + std::ptrdiff_t(a) * arity, bindings.begin() + std::ptrdiff_t(a + 1) * arity,
                                            bindings.begin() + std::ptrdiff_t(b) * arity, bindings.begin() + std::ptrdiff_t(b + 1) * arity);
    };
    std::sort(order.begin(), order.end(), less);
    order.erase(std::unique(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return !less(a, b) && !less(b, a); }), order.end());
    return order;
}

ReachableBindings explore_relaxed_reachability(Task<LiftedTag>& lifted)
{
    const auto& model = lifted.get_model();
    ReachableBindings result(lifted.get_atoms());
    auto& reached = result.reached;
    // The initial fluent atoms seed the fixpoint.
    lifted.get_initial_fluent_positions().for_each([&](std::size_t atom) { reached.add(PredicateKind::Fluent, static_cast<std::uint32_t>(atom)); });
    result.action_bindings.resize(model.schemas.size());
    result.axiom_bindings.resize(model.axioms.size());

    // Each round matches everything against the atoms reached so far and adds what
    // the matches produce, until a round adds nothing.
    std::vector<std::pair<PredicateKind, std::uint32_t>> produced;
    for (bool changed = true; changed;)
    {
        produced.clear();
        for (std::uint32_t schema_position = 0; schema_position < model.schemas.size(); ++schema_position)
        {
            const auto& schema = model.schemas[schema_position];
            auto& bindings = result.action_bindings[schema_position];
            // Only newly inserted bindings produce their add effects; earlier bindings produced
            // theirs in an earlier round.
            lifted.get_schema_matchers()[schema_position].match(reached, {}, true, [&](std::span<const std::uint32_t> binding) {
                poll_interrupt();
                if (bindings.insert(binding))
                    for (const auto& effect : schema.add_effects)
                        produced.emplace_back(PredicateKind::Fluent, lifted.instantiate(effect, binding));
            });
            for (std::uint32_t effect_position = 0; effect_position < schema.conditional_effects.size(); ++effect_position)
            {
                const auto& effect = schema.conditional_effects[effect_position];
                const auto& matcher = lifted.get_effect_matchers()[schema_position][effect_position];
                // Conditional effects are matched again for every binding in each round, because
                // new atoms can satisfy conditions that failed before.
                for (std::size_t b = 0; b < bindings.size(); ++b)
                    matcher.match(reached, bindings.at(b), true, [&](std::span<const std::uint32_t> extended_binding) {
                        poll_interrupt();
                        for (const auto& add : effect.add_effects)
                            produced.emplace_back(PredicateKind::Fluent, lifted.instantiate(add, extended_binding));
                    });
            }
        }
        for (std::uint32_t axiom_position = 0; axiom_position < model.axioms.size(); ++axiom_position)
            lifted.get_axiom_matchers()[axiom_position].match(reached, {}, true, [&](std::span<const std::uint32_t> binding) {
                poll_interrupt();
                if (result.axiom_bindings[axiom_position].insert(binding))
                    produced.emplace_back(PredicateKind::Derived, lifted.instantiate(model.axioms[axiom_position].head, binding));
            });
        // New atoms are added only after the round, so every match in a round sees the atoms as
        // they were at its start. The loop ends when a round adds no atom.
        changed = false;
        for (const auto& [kind, atom] : produced)
            if (!reached.contains(kind, atom))
            {
                reached.add(kind, atom);
                changed = true;
            }
    }
    return result;
}

}
