/*
 * Expands the states of a ground task into their transitions. The constructor compiles every
 * action's conditional effects into one flat array of numbers. Each effect holds the boundaries of
 * its runs in that array, and per-action offsets group the effects. expand loads the source state
 * and packs its fluent and derived bits side by side. It asks the match tree, either the task's or
 * this generator's own, for candidate actions, and lets the tuner observe the state and possibly
 * retune. It then builds each candidate's successor in index order and gets its id from the
 * repository.
 */
#include "dremo/planning/successors/ground_expansion.hpp"

#include <algorithm>

namespace dremo::planning {

GroundExpansion::GroundExpansion(const Task<GroundTag>& task)
{
    const auto num_variables = task.get_num_variables();
    m_fluent_blocks = DynamicBitset::num_blocks_for(num_variables);
    // One past the highest derived atom that any effect condition reads; this sizes the derived
    // part of m_source_bits.
    std::size_t derived_bound = 0;
    for (const auto& action : task.get_actions())
        for (const auto& effect : action.conditional_effects)
            for (const auto* atoms : { &effect.condition.positive_derived, &effect.condition.negative_derived })
                for (const auto a : *atoms)
                    derived_bound = std::max<std::size_t>(derived_bound, std::size_t(a) + 1);
    m_derived_blocks = DynamicBitset::num_blocks_for(derived_bound);
    // Derived atom a sits at bit m_fluent_blocks × 64 + a. For example, with 2 fluent blocks,
    // derived atom 3 is bit 131.
    const auto derived_position = [&](std::uint32_t a) { return static_cast<std::uint32_t>(m_fluent_blocks * 64 + a); };
    const auto position = [](std::size_t size) { return static_cast<std::uint32_t>(size); };
    auto& items = m_effect_items;
    // The offsets start at 0 and gain one entry per action, so action c owns effects offsets[c] up
    // to, but not including, offsets[c+1].
    m_effect_offsets.assign(1, 0);
    for (const auto& action : task.get_actions())
    {
        for (const auto& effect : action.conditional_effects)
        {
            auto& code = m_effects.emplace_back();
            const auto& condition = effect.condition;
            // Each effect's runs are consecutive in items: positive tests from tests to negated,
            // negative tests up to deletes, deletes up to adds, and adds up to end.
            code.tests = position(items.size());
            items.insert(items.end(), condition.positive_fluent.begin(), condition.positive_fluent.end());
            for (const auto a : condition.positive_derived)
                items.push_back(derived_position(a));
            code.negated = position(items.size());
            items.insert(items.end(), condition.negative_fluent.begin(), condition.negative_fluent.end());
            for (const auto a : condition.negative_derived)
                items.push_back(derived_position(a));
            code.deletes = position(items.size());
            items.insert(items.end(), effect.del.begin(), effect.del.end());
            code.adds = position(items.size());
            items.insert(items.end(), effect.add.begin(), effect.add.end());
            code.end = position(items.size());
        }
        m_effect_offsets.push_back(position(m_effects.size()));
    }
}

void GroundExpansion::expand(const Task<GroundTag>& task, StateRepository<GroundTag>& repository, std::uint32_t state, std::vector<Transition>& out)
{
    out.clear();
    m_source.load(repository, state, {});
    const auto num_variables = task.get_num_variables();
    // The padding gives the successor copied from this state a block for every variable.
    m_source.fluent.resize(DynamicBitset::num_blocks_for(num_variables), 0);

    // The packed source bits are read only when testing effect conditions.
    if (!m_effects.empty())
    {
        m_source_bits.assign(m_fluent_blocks + m_derived_blocks, 0);
        std::copy_n(m_source.fluent.begin(), std::min(m_source.fluent.size(), m_fluent_blocks), m_source_bits.begin());
        std::copy_n(m_source.derived.begin(),
                    std::min(m_source.derived.size(), m_derived_blocks),
                    m_source_bits.begin() + static_cast<std::ptrdiff_t>(m_fluent_blocks));
    }
    m_candidates.clear();
    // The tree numbers derived atom a as proposition num_variables + a.
    const auto fluent_holds = [&](std::uint32_t v) { return test_bit(m_source.fluent, v); };
    const auto derived_holds = [&](std::uint32_t a) { return test_bit(m_source.derived, a); };
    const auto block = [](std::span<const std::uint64_t> blocks, std::size_t b) { return b < blocks.size() ? blocks[b] : std::uint64_t(0); };
    // The word view numbers the propositions as the tree does, packing the derived bits directly
    // after the fluents.
    const auto fluent_blocks = num_variables / 64;
    const auto derived_shift = num_variables % 64;
    const auto word = [&](std::size_t w) -> std::uint64_t {
        if (w < fluent_blocks)
            return m_source.fluent[w];
        // Fluent bits low, derived bits from num_variables % 64 up; then derived words.
        const auto d = w - fluent_blocks;
        if (derived_shift == 0)
            return block(m_source.derived, d);
        // Example with 100 variables, giving a shift of 36. Word 1 is fluent block 1's low 36 bits
        // OR derived[0] << 36. Word 2 is derived[0] >> 28 OR derived[1] << 36. So derived atom 0
        // lands at bit 100.
        const auto below = d == 0 ? block(m_source.fluent, w) & ((std::uint64_t(1) << derived_shift) - 1) : block(m_source.derived, d - 1) >> (64 - derived_shift);
        return below | (block(m_source.derived, d) << derived_shift);
    };
    const auto& tree = m_own_tree ? m_tree : task.get_action_match_tree();
    tree.collect([&](std::uint32_t p) { return p < num_variables ? fluent_holds(p) : derived_holds(p - num_variables); }, word, m_candidates);
    m_tuner.observe(word, DynamicBitset::num_blocks_for(tree.num_propositions()));
    if (m_tuner.measure_and_decide(tree)) [[unlikely]]
        retune(task, tree);
    // The tree does not report candidates in order; sorting restores ground action index order.
    std::sort(m_candidates.begin(), m_candidates.end());

    const auto& actions = task.get_actions();
    for (const auto c : m_candidates)
    {
        const auto& action = actions[c];
        copy_blocks(m_successor, m_source.fluent);
        if (action.conditional_effects.empty())
        {
            for (const auto v : action.del)
                reset_bit(m_successor, v);
            for (const auto v : action.add)
                set_bit(m_successor, v);
        }
        else
        {
            // Conditions read the source state; all deletes go before all adds.
            // The successor has a block for every variable.
            const auto* items = m_effect_items.data();
            const auto* bits = m_source_bits.data();
            auto* successor = m_successor.data();
            const auto holds = [bits](std::uint32_t n) { return (bits[n / 64] >> (n % 64)) & 1; };
            // The action's own deletes go first, so effect adds and the action's adds can override
            // them.
            for (const auto v : action.del)
                successor[v / 64] &= ~(std::uint64_t(1) << (v % 64));
            const auto first = m_effect_offsets[c];
            const auto last = m_effect_offsets[c + 1];
            // m_fired only grows, so its capacity is reused across actions.
            m_fired.resize(std::max<std::size_t>(m_fired.size(), last - first));
            std::size_t num_fired = 0;
            for (auto e = first; e < last; ++e)
            {
                const auto& effect = m_effects[e];
                // An effect fires when every positive test holds and no negated test holds. Tests
                // read m_source_bits, so deletes already made in the successor never change which
                // effects fire.
                if (!std::all_of(items + effect.tests, items + effect.negated, holds) || std::any_of(items + effect.negated, items + effect.deletes, holds))
                    continue;
                m_fired[num_fired++] = e;
                for (auto i = effect.deletes; i < effect.adds; ++i)
                    successor[items[i] / 64] &= ~(std::uint64_t(1) << (items[i] % 64));
            }
            // All adds follow all deletes, so an atom both deleted and added ends up set.
            for (const auto v : action.add)
                successor[v / 64] |= std::uint64_t(1) << (v % 64);
            for (std::size_t f = 0; f < num_fired; ++f)
                for (auto i = m_effects[m_fired[f]].adds; i < m_effects[m_fired[f]].end; ++i)
                    successor[items[i] / 64] |= std::uint64_t(1) << (items[i] % 64);
        }
        out.push_back(Transition { &action, repository.get_or_create_state(m_successor).first });
    }
}

void GroundExpansion::retune(const Task<GroundTag>& task, const MatchTree& current)
{
    std::vector<std::uint32_t> offsets;
    std::vector<std::pair<std::uint32_t, bool>> tests;
    // The action conditions are gathered afresh only when the tuner asks for a retune.
    const auto num_propositions = task.get_action_conditions(offsets, tests);
    // The own tree replaces the current one only when the tuner returns a choice; otherwise the
    // current tree stays in use.
    if (auto choice = m_tuner.retune(current, offsets, tests, num_propositions))
    {
        m_tree = std::move(choice->tree);
        m_own_tree = true;
    }
}

}
