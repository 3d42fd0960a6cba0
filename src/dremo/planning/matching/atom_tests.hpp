#pragma once

// Conditions tested by the numbers of their atoms under a binding, where a join would
// look the atoms up through atom sets.

#include "dremo/planning/matching/condition_matcher.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dremo::planning {

/// The atom numbers of the instances of one atom pattern, remembered per
/// binding of the pattern's variables in a table indexed by their objects
/// while that table stays small; larger patterns ask the registry each time.
class PatternAtoms
{
public:
    PatternAtoms(const AtomPattern& pattern, std::uint32_t num_objects);

    /// The instance's number; the instance is numbered if it is new.
    [[gnu::always_inline]] std::uint32_t intern(AtomRegistry& registry, std::span<const std::uint32_t> binding)
    {
        const auto slot = slot_of(binding);
        if (slot < m_table.size() && m_table[slot] != absent)
            return m_table[slot];
        return intern_missing(registry, binding, slot);
    }
    /// The instance's number if the registry knows the instance.
    [[gnu::always_inline]] std::optional<std::uint32_t> find(const AtomRegistry& registry, std::span<const std::uint32_t> binding)
    {
        const auto slot = slot_of(binding);
        if (slot < m_table.size())
        {
            if (m_table[slot] != absent)
                return m_table[slot];
            // An instance the registry did not know stays unknown until it numbers more atoms.
            if (m_missing_at[slot] == registry.registration_order(m_pattern->kind).size() + 1)
                return std::nullopt;
        }
        return find_missing(registry, binding, slot);
    }

private:
    static constexpr std::uint32_t absent = 0xFFFFFFFF;
    static constexpr std::size_t max_table_size = std::size_t(1) << 12;

    std::span<const std::uint32_t> objects_of(std::span<const std::uint32_t> binding);
    void allocate_table();
    std::uint32_t intern_missing(AtomRegistry& registry, std::span<const std::uint32_t> binding, std::size_t slot);
    std::optional<std::uint32_t> find_missing(const AtomRegistry& registry, std::span<const std::uint32_t> binding, std::size_t slot);
    /// The table slot of a binding, or the table size when the binding has no slot.
    [[gnu::always_inline]] std::size_t slot_of(std::span<const std::uint32_t> binding)
    {
        if (m_table.size() != m_table_size) [[unlikely]]
            allocate_table();
        std::size_t slot = 0;
        for (const auto v : m_variables)
        {
            if (binding[v] >= m_num_objects)
                return m_table.size();
            slot = slot * m_num_objects + binding[v];
        }
        return slot;
    }

    const AtomPattern* m_pattern;
    std::uint32_t m_num_objects;
    std::vector<std::uint32_t> m_variables;  ///< distinct variables of the pattern
    std::size_t m_table_size = 0;            ///< 0 when too large
    std::vector<std::uint32_t> m_table;      ///< allocated at first use
    std::vector<std::size_t> m_missing_at;   ///< per slot: 1 + the registry's number of atoms when the instance was not found
    std::vector<std::uint32_t> m_objects;
};


/// A condition whose parameters no literal joins: no parameters, or parameters
/// read only by negative literals and by unary static ones (which narrowed the
/// matcher's domains). Its bindings are the parameters' domains enumerated in
/// lexicographic order, each binding's fluent and derived literals tested by
/// their atom numbers, which a join would look up through its atom sets.
class UnjoinedCondition
{
public:
    /// The condition as such, if it is one; `matcher` is its matcher (no parameters given).
    static std::optional<UnjoinedCondition> of(const ConditionPattern& condition, const ConditionMatcher& matcher, std::uint32_t num_objects);
    /// What `of` asks of the condition's literals alone: no equalities, and no literal a join
    /// would read (a static one over two or more parameters, a positive fluent or derived
    /// one with parameters). False rules the condition out without a matcher.
    static bool may_join_nothing(const ConditionPattern& condition);
    /// The fluent and derived literals of a condition, to be tested under bindings of all their variables.
    static UnjoinedCondition literals_of(const ConditionPattern& condition, std::uint32_t num_objects);

    /// Whether the fluent and derived literals hold under `binding`;
    /// `holds(kind, atom)` says whether a numbered atom is true.
    template<typename Holds>
    bool holds(const AtomRegistry& registry, std::span<const std::uint32_t> binding, Holds&& holds)
    {
        return all_hold(std::span<Test>(m_tests), registry, binding, holds);
    }

    /// Whether the literals without parameters hold, and whether the others hold under `binding`.
    template<typename Holds>
    bool ground_literals_hold(const AtomRegistry& registry, Holds&& holds)
    {
        return all_hold(std::span<Test>(m_tests.data(), m_num_ground_tests), registry, {}, holds);
    }
    template<typename Holds>
    bool other_literals_hold(const AtomRegistry& registry, std::span<const std::uint32_t> binding, Holds&& holds)
    {
        return all_hold(std::span<Test>(m_tests.data() + m_num_ground_tests, m_tests.size() - m_num_ground_tests), registry, binding, holds);
    }

    /// Calls `emit(binding)` for every binding, of the parameters whose objects `domains`
    /// lists (in increasing order, as the condition's matcher narrowed them), under which the
    /// literals hold; `holds(kind, atom)` says whether a numbered atom is true.
    template<typename Holds, typename Emit>
    void enumerate(const AtomRegistry& registry, std::span<const std::vector<std::uint32_t>> domains, Holds&& holds, Emit&& emit)
    {
        const auto arity = domains.size();
        if (m_odometer.size() != arity)
        {
            m_odometer.resize(arity);
            m_binding.resize(arity);
        }
        // Literals without parameters decide all bindings alike: tested once.
        const std::span<Test> ground(m_tests.data(), m_num_ground_tests);
        if (!all_hold(ground, registry, std::span<const std::uint32_t>(m_binding), holds))
            return;
        const std::span<Test> per_binding(m_tests.data() + m_num_ground_tests, m_tests.size() - m_num_ground_tests);
        bool more = true;
        for (std::size_t p = 0; p < arity; ++p)
        {
            m_odometer[p] = 0;
            more = more && !domains[p].empty();
        }
        while (more)
        {
            for (std::size_t p = 0; p < arity; ++p)
                m_binding[p] = domains[p][m_odometer[p]];
            const std::span<const std::uint32_t> binding(m_binding);
            if (all_hold(per_binding, registry, binding, holds))
                emit(binding);
            more = false;
            for (auto p = arity; p-- > 0;)
            {
                if (++m_odometer[p] < domains[p].size())
                {
                    more = true;
                    break;
                }
                m_odometer[p] = 0;
            }
        }
    }

private:
    struct Test
    {
        PatternAtoms atoms;
        PredicateKind kind;
        bool polarity;
    };
    template<typename Holds>
    static bool all_hold(std::span<Test> tests, const AtomRegistry& registry, std::span<const std::uint32_t> binding, Holds& holds)
    {
        for (auto& test : tests)
        {
            const auto atom = test.atoms.find(registry, binding);
            if ((atom && holds(test.kind, *atom)) != test.polarity)
                return false;
        }
        return true;
    }

    std::vector<Test> m_tests;           ///< those over no parameters first
    std::size_t m_num_ground_tests = 0;
    std::vector<std::uint32_t> m_odometer;
    std::vector<std::uint32_t> m_binding;
};

}

