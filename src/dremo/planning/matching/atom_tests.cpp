/*
 * Caches atom numbers for one atom pattern and builds the literal tests of conditions that need no
 * join. PatternAtoms maps a binding to a table slot and answers from the slot when it can.
 * Otherwise it asks the registry and stores the answer. UnjoinedCondition::of admits a condition
 * only when no literal needs a join and its matcher is satisfiable with no forced first join. It
 * then builds one test per fluent or derived literal, those without parameters first.
 */
#include "dremo/planning/matching/atom_tests.hpp"

#include <algorithm>

namespace dremo::planning {

PatternAtoms::PatternAtoms(const AtomPattern& pattern, std::uint32_t num_objects) : m_pattern(&pattern), m_num_objects(num_objects)
{
    // One slot per tuple of objects for the distinct variables, counting at least 1 object per
    // factor; the loop stops once the product passes 4096. Example: 3 variables over 10 objects
    // give 1000 slots, while 4 give 10000, so m_table_size stays 0 and every lookup goes to the
    // registry.
    m_variables = variables_of(pattern.terms);
    std::size_t size = 1;
    for (std::size_t i = 0; i < m_variables.size() && size <= max_table_size; ++i)
        size *= std::max<std::size_t>(num_objects, 1);
    if (size <= max_table_size)
        m_table_size = size;
}

void PatternAtoms::allocate_table()
{
    // Called lazily from slot_of; when m_table_size is 0 the sizes already agree and nothing is
    // allocated. A missing_at of 0 marks a slot with no failed lookup.
    m_table.assign(m_table_size, absent);
    m_missing_at.assign(m_table_size, 0);
}

std::span<const std::uint32_t> PatternAtoms::objects_of(std::span<const std::uint32_t> binding)
{
    return planning::objects_of(m_pattern->terms, binding, m_objects);
}


std::uint32_t PatternAtoms::intern_missing(AtomRegistry& registry, std::span<const std::uint32_t> binding, std::size_t slot)
{
    const auto atom = registry.intern(m_pattern->kind, m_pattern->predicate, objects_of(binding));
    if (slot < m_table.size())
        m_table[slot] = atom;
    return atom;
}

std::optional<std::uint32_t> PatternAtoms::find_missing(const AtomRegistry& registry, std::span<const std::uint32_t> binding, std::size_t slot)
{
    const auto atom = registry.find(m_pattern->kind, m_pattern->predicate, objects_of(binding));
    if (slot < m_table.size())
    {
        // A miss stores one more than the kind's atom count, so 0 stays free. Example: with 5
        // atoms known, 6 is stored, and find skips the registry until a sixth atom is numbered.
        if (atom)
            m_table[slot] = *atom;
        else
            m_missing_at[slot] = registry.registration_order(m_pattern->kind).size() + 1;
    }
    return atom;
}


std::optional<UnjoinedCondition> UnjoinedCondition::of(const ConditionPattern& condition, const ConditionMatcher& matcher, std::uint32_t num_objects)
{
    if (!may_join_nothing(condition) || !matcher.is_statically_satisfiable() || matcher.first_join_literal())
        return std::nullopt;
    return literals_of(condition, num_objects);
}

bool UnjoinedCondition::may_join_nothing(const ConditionPattern& condition)
{
    return condition.equalities.empty() && std::all_of(condition.literals.begin(), condition.literals.end(), [](const LiteralPattern& literal) {
               const auto& terms = literal.atom.terms;
               const auto variables = std::count_if(terms.begin(), terms.end(), [](const Term& t) { return t.is_variable; });
               // Static literals without parameters are decided, and unary ones narrowed the domains.
               return literal.atom.kind == PredicateKind::Static ? variables == 0 || terms.size() == 1 : !literal.polarity || variables == 0;
           });
}

UnjoinedCondition UnjoinedCondition::literals_of(const ConditionPattern& condition, std::uint32_t num_objects)
{
    UnjoinedCondition result;
    auto is_ground = [](const LiteralPattern& literal) { return names_objects_only(literal.atom.terms); };
    for (const bool ground : { true, false })
        for (const auto& literal : condition.literals)
            if (literal.atom.kind != PredicateKind::Static && is_ground(literal) == ground)
                result.m_tests.push_back({ PatternAtoms(literal.atom, num_objects), literal.atom.kind, literal.polarity });
    result.m_num_ground_tests = std::size_t(std::count_if(condition.literals.begin(), condition.literals.end(), [&](const LiteralPattern& literal) {
        return literal.atom.kind != PredicateKind::Static && is_ground(literal);
    }));
    return result;
}

}

