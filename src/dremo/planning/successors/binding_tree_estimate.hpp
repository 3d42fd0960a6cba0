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
/// A literal without parameters admits one binding if relaxed reachability may reach its
/// atom, none otherwise: its static atom is in the task, or its fluent or derived atom is
/// initial, of a predicate that an effect with parameters adds (any of whose atoms may be
/// reached), or an add effect without parameters of a condition that admits a binding.
/// These atoms are followed round by round, as relaxed reachability follows a ground task.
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
    /// The rounds relaxed reachability is expected to take: those in which ground atoms are
    /// reached, and one more that reaches none.
    std::uint32_t ground_rounds() const noexcept { return m_ground_rounds; }
    /// Whether schema `schema`'s precondition has no parameters; axiom `axiom`'s body.
    bool schema_without_parameters(std::uint32_t schema) const noexcept { return m_conditions[schema].num_parameters == 0; }
    bool axiom_without_parameters(std::size_t axiom) const noexcept { return m_conditions[m_num_schemas + axiom].num_parameters == 0; }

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
        std::uint32_t unreached = 0;  ///< its ground literals' atoms not reached yet (an absent static one counts for ever)
    };
    struct Effect
    {
        std::uint32_t condition;
        std::uint32_t first_counted;  ///< in m_counted, one per parameter of the condition
        PredicateKind kind;
        std::uint32_t predicate;
    };

    /// Adds a condition: a static literal's argument takes at most as many values as its
    /// atoms have objects there; a fluent or derived literal's, its whole domain. Its
    /// ground fluent and derived literals wait for their atoms.
    std::uint32_t prepare(const ConditionPattern& condition, const std::vector<std::vector<std::uint32_t>>& domains);
    /// The number of a ground atom, numbered at its first mention if `add`; none if unknown.
    std::uint32_t ground_atom(PredicateKind kind, std::uint32_t predicate, std::span<const std::uint32_t> objects, bool add);
    /// Marks a ground atom reached in the coming round, if it is not yet.
    void reach(std::uint32_t atom);
    /// Follows the ground atoms, round by round, from those initial and of predicates added
    /// with parameters.
    void reach_ground_atoms(const TaskModel& model);
    bool reachable(const Condition& condition) const noexcept { return condition.unreached == 0; }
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
    static constexpr std::uint32_t none = 0xFFFFFFFF;
    /// Ground atoms: kind, predicate, number of objects and the objects, one after another,
    /// at m_ground_offsets[atom], with a hash each; found by an open-addressing table of
    /// their numbers.
    std::vector<std::uint32_t> m_ground;
    std::vector<std::uint32_t> m_ground_offsets;
    std::vector<std::uint32_t> m_ground_hashes;
    std::vector<std::uint32_t> m_ground_slots;
    std::vector<std::uint8_t> m_ground_reached;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_waiting;  ///< (atom, condition) of ground literals
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_ground_adds;  ///< (condition, atom) of ground add effects
    std::vector<std::uint32_t> m_waiting_offsets, m_waiting_conditions;  ///< per atom
    std::vector<std::uint32_t> m_adds_offsets, m_adds_atoms;             ///< per condition
    std::array<std::vector<std::uint8_t>, num_predicate_kinds> m_added_with_parameters;  ///< per kind and predicate
    std::vector<std::uint32_t> m_objects;
    std::vector<std::uint32_t> m_next_round;  ///< the atoms the coming round reaches
    std::uint32_t m_ground_rounds = 0;
    mutable std::vector<std::uint32_t> m_pending;
    mutable std::vector<std::uint8_t> m_bound;
};

}
