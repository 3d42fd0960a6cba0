#pragma once

#include "dremo/planning/tasks/task.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace dremo::planning {

/// Estimated sizes of what relaxed reachability reaches: how many bindings each schema's
/// precondition and each axiom's body admits, its fluent and derived literals read as the
/// atoms relaxed reachability may reach, and how many its static literals alone admit. A
/// fluent predicate reaches at most its initial atoms and those its schemas add; an effect
/// adds at most as many atoms as the static literals of its condition admit bindings of the
/// effect's parameters. Derived predicates likewise, from their axioms.
///
/// BindingTree::expected_cost prices the tree by these sizes, and the tree leaves out the
/// schemas whose static literals admit too many bindings to enumerate.
class ReachableSizes
{
public:
    explicit ReachableSizes(const Task<LiftedTag>& task);

    /// The bindings of schema `schema`'s precondition; of axiom `axiom`'s body.
    double schema_bindings(std::uint32_t schema) const { return bindings(m_conditions[schema], nullptr, false); }
    double axiom_bindings(std::size_t axiom) const { return bindings(m_conditions[m_num_schemas + axiom], nullptr, false); }
    /// The bindings the static literals of schema `schema`'s precondition admit.
    double static_bindings(std::uint32_t schema) const { return bindings(m_conditions[schema], nullptr, true); }

private:
    /// A positive literal with a parameter: its terms are m_variables[first, first+size)
    /// (a parameter, or -1 for an object) with as many values each in m_values.
    struct Literal
    {
        PredicateKind kind;
        std::uint32_t predicate;
        std::uint32_t first;
        std::uint32_t size;
    };
    /// Schemas' preconditions, then axioms' bodies: literals m_literals[first_literal, ...)
    /// over parameters with domains m_domain_sizes[first_parameter, ...).
    struct Condition
    {
        std::uint32_t first_literal, num_literals;
        std::uint32_t first_parameter, num_parameters;
    };
    struct Effect
    {
        std::uint32_t condition;
        std::uint32_t first_counted;  ///< in m_counted, one per parameter of the condition
        PredicateKind kind;
        std::uint32_t predicate;
    };

    /// Adds a condition: a static literal's argument takes at most as many values as its
    /// atoms have objects there; a fluent or derived literal's, its whole domain.
    std::uint32_t prepare(const ConditionPattern& condition, const std::vector<std::vector<std::uint32_t>>& domains);
    /// How many objects the atoms of a static predicate have at a position: counted once.
    double static_values(std::uint32_t predicate, std::uint32_t position);
    void add_effects(std::uint32_t condition, std::span<const AtomPattern> effects);
    void add(PredicateKind kind, std::uint32_t predicate, double atoms);
    double atoms(const Literal& literal) const;
    /// The bindings the condition's literals (its static ones, if `statics_only`) are
    /// expected to admit, of the parameters `counted` marks (all if null).
    double bindings(const Condition& condition, const std::uint8_t* counted, bool statics_only) const;

    const AtomSet& m_static_atoms;
    std::uint32_t m_num_objects;
    std::unordered_map<std::uint32_t, std::vector<double>> m_static_values;  ///< per static predicate, per position
    std::vector<Condition> m_conditions;
    std::uint32_t m_num_schemas = 0;  ///< the conditions of schemas come first
    std::vector<Literal> m_literals;
    std::vector<std::int32_t> m_variables;
    std::vector<double> m_values;
    std::vector<double> m_domain_sizes;
    std::vector<Effect> m_effects;
    std::vector<std::uint8_t> m_counted;
    std::array<std::vector<double>, num_predicate_kinds> m_sizes;  ///< per kind and predicate
    mutable std::vector<std::uint32_t> m_pending;
    mutable std::vector<std::uint8_t> m_bound;
};

}
