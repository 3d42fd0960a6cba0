#pragma once

// The successors of lifted actions: the action's deletes, its conditional effects (whose
// conditions read the state before), then its adds.

#include "dremo/planning/matching/atom_tests.hpp"
#include "dremo/planning/successors/state_blocks.hpp"
#include "dremo/planning/tasks/task.hpp"

#include "common/flat_hash.hpp"

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace dremo::planning {

/// The atoms of each action's conditional effects, looked up once per action (at its
/// first transition) instead of once per transition: per instance of an effect,
/// its condition's fluent and derived literals, then its deletes and adds. An
/// effect over the schema's parameters alone has one instance; one with extra
/// parameters or static literals has one per binding of its extra parameters that
/// the static literals and equalities admit, so that a state tests a bit per
/// instance where a join would look its atoms up. An atom the registry does not
/// number yet is kept as `missing`; such an entry is looked up again once the
/// registry numbers more atoms (an add is numbered when it first fires, as
/// without the cache).
class ActionEffectAtoms
{
public:
    static constexpr std::uint32_t missing = 0xFFFFFFFF;
    static constexpr std::size_t complete = ~std::size_t(0);
    static constexpr std::size_t unmade = complete - 1;
    /// An action whose effects have more instances is left to the joins: testing
    /// every instance would cost more than joining from the state's few atoms.
    static constexpr std::size_t max_instances = 64;
    /// Effects whose extra parameters have more bindings are not instantiated: an
    /// entry is made in one go, with no stop on an interrupt.
    static constexpr std::size_t max_extra_bindings = std::size_t(1) << 12;

    struct Literal
    {
        std::uint32_t atom;
        PredicateKind kind;
        bool polarity;
    };
    struct Effect
    {
        std::uint32_t num_literals = 0;
        std::uint32_t num_deletes = 0;
        std::uint32_t num_adds = 0;
        std::uint32_t effect = 0;  ///< the schema's effect this is an instance of
        bool listed = false;       ///< one of the instances its static literals and equalities admit
    };
    struct Entry
    {
        std::size_t registered = unmade;  ///< atoms numbered when made, or `complete`
        bool too_many = false;            ///< more than `max_instances`: joined instead
        std::vector<Literal> literals;
        std::vector<std::uint32_t> deletes;
        std::vector<std::uint32_t> adds;
        std::vector<Effect> effects;
    };

    /// The entry of an action, made at its first use; `fresh` when it must be (re)made.
    Entry& entry(const ActionData& action, std::size_t registered, bool& fresh)
    {
        const auto [found, added] = m_index.try_emplace(&action, static_cast<std::uint32_t>(m_entries.size()));
        if (added)
            m_entries.emplace_back();
        auto& entry = m_entries[found->second];
        fresh = entry.registered != complete && entry.registered != registered;
        return entry;
    }

private:
    gtl::flat_hash_map<const ActionData*, std::uint32_t> m_index;
    std::deque<Entry> m_entries;
};

/// Per schema of a lifted task, what applying its actions' conditional effects needs:
/// the atom patterns of each effect's deletes and adds; for an effect over the schema's
/// parameters alone whose condition reads only fluent and derived literals, those
/// literals, tested by their atoms; for an effect with extra parameters or static
/// literals, a matcher of its static literals and equalities that lists its instances;
/// and the atoms of each action's instances (ActionEffectAtoms) where every effect of the
/// schema is one or the other. Other effects are joined over the state's atom set.
class LiftedEffects
{
public:
    explicit LiftedEffects(const Task<LiftedTag>& task);

    /// Writes into `successor` the state that applying `action` (its schema's `binding`)
    /// to `source` leads to. Effects left to joins read `atoms`, which `assign_atoms`
    /// fills from the source state first.
    template<typename AssignAtoms>
    void successor_of(Task<LiftedTag>& task,
                      std::uint32_t schema,
                      std::span<const std::uint32_t> binding,
                      const ActionData& action,
                      const SourceState& source,
                      std::vector<std::uint64_t>& successor,
                      AtomSet& atoms,
                      AssignAtoms&& assign_atoms)
    {
        const auto begin = [&] {
            copy_blocks(successor, source.fluent);
            for (const auto v : action.del)
                reset_bit(successor, v);
            // Conditional effects read the source state; their adds go last so that they win over deletes.
            m_adds.clear();
        };
        const auto end = [&] {
            for (const auto v : action.add)
                set_bit(successor, v);
            for (const auto v : m_adds)
                set_bit(successor, v);
        };
        begin();
        if (m_lists_effect_atoms[schema])
        {
            const auto registered = task.get_atoms().registration_order(PredicateKind::Fluent).size()
                                    + task.get_atoms().registration_order(PredicateKind::Derived).size();
            bool fresh = false;
            auto& entry = m_action_effect_atoms.entry(action, registered, fresh);
            if (fresh)
                make_effect_atoms(task, schema, binding, registered, entry);
            if (!entry.too_many)
            {
                if (apply_effect_atoms(task, schema, binding, entry, source, successor))
                {
                    end();
                    return;
                }
                // The joins below number new atoms in their order, on a fresh successor.
                begin();
            }
        }
        const auto& effect_matchers = task.get_effect_matchers()[schema];
        for (std::uint32_t e = 0; e < effect_matchers.size(); ++e)
        {
            auto& [deletes, adds] = m_effect_atoms[schema][e];
            auto fire = [&](std::span<const std::uint32_t> full) {
                for (auto& p : deletes)
                    if (const auto atom = p.find(task.get_atoms(), full))
                        reset_bit(successor, *atom);
                for (auto& p : adds)
                    m_adds.push_back(p.intern(task.get_atoms(), full));
            };
            if (auto& tests = m_effect_tests[schema][e])
            {
                if (tests->holds(task.get_atoms(), binding, [&](PredicateKind kind, std::uint32_t atom) { return source.holds(kind, atom); }))
                    fire(binding);
                continue;
            }
            assign_atoms();
            if (m_effect_filters[schema].empty())
                for (const auto& matcher : effect_matchers)
                    m_effect_filters[schema].push_back(matcher.add_filters(atoms));
            effect_matchers[e].match(atoms, binding, false, m_effect_filters[schema][e], fire);
        }
        end();
    }

private:
    void make_effect_atoms(const Task<LiftedTag>& task, std::uint32_t schema, std::span<const std::uint32_t> binding, std::size_t registered, ActionEffectAtoms::Entry& entry);
    /// Applies the entry's effects to the successor; false, with the successor partly
    /// changed, when a listed instance fires an add the registry does not number yet:
    /// numbered here, new atoms could get other numbers than the join gives them,
    /// which numbers them in the order it finds them.
    bool apply_effect_atoms(Task<LiftedTag>& task,
                            std::uint32_t schema,
                            std::span<const std::uint32_t> binding,
                            ActionEffectAtoms::Entry& entry,
                            const SourceState& source,
                            std::vector<std::uint64_t>& successor);

    /// Per schema, per conditional effect: its delete and add patterns.
    std::vector<std::vector<std::pair<std::vector<PatternAtoms>, std::vector<PatternAtoms>>>> m_effect_atoms;
    /// Per schema, per conditional effect over the schema's parameters alone whose
    /// condition reads only fluent and derived literals: the condition's literals,
    /// looked up directly by the action's binding instead of through a join.
    std::vector<std::vector<std::optional<UnjoinedCondition>>> m_effect_tests;
    /// Per schema, per conditional effect without such tests: a matcher of its static
    /// literals and equalities, which binds its extra parameters.
    std::vector<std::vector<std::optional<ConditionMatcher>>> m_effect_instances;
    /// Per schema: whether its actions' effect atoms are listed, and the filters of its effects' joins, made at their first join.
    std::vector<char> m_lists_effect_atoms;
    std::vector<std::vector<std::vector<std::uint32_t>>> m_effect_filters;
    ActionEffectAtoms m_action_effect_atoms;
    /// No atoms: the matchers of static literals read none.
    AtomSet m_no_atoms;
    std::vector<std::uint32_t> m_adds;
};

}
