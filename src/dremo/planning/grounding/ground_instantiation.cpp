/*
 * Turns the bindings that relaxed reachability found into ground actions and axioms, and writes
 * the goal and the initial state in the same numbering. number_fluent_variables must run first:
 * the other three functions read its `of_atom` map. In that numbering a fluent atom stands as its
 * variable and a derived atom as its own atom number. PositionResolver maps each instantiated atom
 * to that position. It also drops literals that always hold and rejects conditions with a positive
 * literal that can never hold. The goal and initial-state step uses `of_atom.at`, so every goal
 * and initial fluent atom must already have a variable.
 */
#include "dremo/planning/grounding/ground_instantiation.hpp"

#include "dremo/planning/interrupt.hpp"

#include <algorithm>
#include <optional>
#include <span>

namespace dremo::planning {

namespace {

/// Ground atoms written in the ground task's positions: fluent atoms as their
/// variable, derived atoms as themselves when reachable. Literals of the derived
/// predicates static atoms decide hold in every state or in none: conditions leave
/// them out.
class PositionResolver
{
public:
    PositionResolver(const TaskBase& task, const AtomSet& reached, const FluentVariables& variables) :
        m_task(task),
        m_atoms(task.get_atoms()),
        m_reached(reached),
        m_variables(variables)
    {
    }

    // Returns nullopt when the atom was never registered, when a derived atom is not in `reached`,
    // or when a fluent atom has no variable.
    std::optional<std::uint32_t> position_of(PredicateKind kind, std::uint32_t predicate, const std::vector<std::uint32_t>& objects) const
    {
        const auto atom = m_atoms.find(kind, predicate, objects);
        if (!atom)
            return std::nullopt;
        if (kind == PredicateKind::Derived)
            return m_reached.contains(PredicateKind::Derived, *atom) ? std::optional<std::uint32_t>(*atom) : std::nullopt;
        const auto it = m_variables.of_atom.find(*atom);
        return it == m_variables.of_atom.end() ? std::nullopt : std::optional<std::uint32_t>(it->second);
    }

    /// False when a positive member can never hold.
    bool write_condition(const ConditionPattern& condition, std::span<const std::uint32_t> binding, PropositionCondition& out) const
    {
        for (const auto& literal : condition.literals)
        {
            if (literal.atom.kind == PredicateKind::Static)
                continue;
            // Static atoms decide these literals. A positive literal whose atom is missing or
            // unset gives false != true, and a negative literal whose atom is set gives true !=
            // false: either way the whole condition fails. In every other case the literal always
            // holds and is left out.
            if (literal.atom.kind == PredicateKind::Derived && m_task.is_static_derived(literal.atom.predicate))
            {
                const auto atom = m_atoms.find(PredicateKind::Derived, literal.atom.predicate, objects_of(literal.atom.terms, binding));
                if ((atom && m_task.get_static_derived_atoms().test(*atom)) != literal.polarity)
                    return false;
                continue;
            }
            const auto position = position_of(literal.atom.kind, literal.atom.predicate, objects_of(literal.atom.terms, binding));
            const bool fluent = literal.atom.kind == PredicateKind::Fluent;
            // An atom with no position is never true in any relaxed-reachable state. A positive
            // literal on it makes the condition unsatisfiable, and a negative one always holds.
            if (!position)
            {
                if (literal.polarity)
                    return false;
                continue;
            }
            if (literal.polarity)
                (fluent ? out.positive_fluent : out.positive_derived).push_back(*position);
            else
                (fluent ? out.negative_fluent : out.negative_derived).push_back(*position);
        }
        return true;
    }

    // Effects on atoms without a variable are dropped. An add of a reachable binding is itself
    // reached, so only deletes of atoms that are never true are lost.
    void write_effects(const std::vector<AtomPattern>& patterns, std::span<const std::uint32_t> binding, std::vector<std::uint32_t>& out) const
    {
        for (const auto& pattern : patterns)
            if (const auto variable = position_of(PredicateKind::Fluent, pattern.predicate, objects_of(pattern.terms, binding)))
                out.push_back(*variable);
    }

private:
    const TaskBase& m_task;
    const AtomRegistry& m_atoms;
    const AtomSet& m_reached;
    const FluentVariables& m_variables;
};

}

// Variables follow ascending atom order because `to_indices` lists set bits in order. For example,
// reached fluent atoms {2,5} and goal atom 7 give atoms [2,5,7] and of_atom {2→0, 5→1, 7→2}.
FluentVariables number_fluent_variables(const Task<LiftedTag>& lifted, const AtomSet& reached)
{
    DynamicBitset variable_atoms = reached.truth(PredicateKind::Fluent);
    for (const auto atom : lifted.get_goal().dynamic.positive_fluent)
        variable_atoms.set(atom);
    for (const auto atom : lifted.get_goal().dynamic.negative_fluent)
        variable_atoms.set(atom);
    FluentVariables result;
    result.atoms = variable_atoms.to_indices();
    for (std::uint32_t variable = 0; variable < result.atoms.size(); ++variable)
        result.of_atom.emplace(result.atoms[variable], variable);
    return result;
}

void instantiate_actions(Task<LiftedTag>& lifted, const ReachableBindings& reachable, const FluentVariables& variables, GroundTaskParts& parts)
{
    const auto& model = lifted.get_model();
    const PositionResolver resolver(lifted, reachable.reached, variables);
    // Created in schema order, then binding order: a fresh repository numbers the
    // ground actions in the order the lifted generator lists them.
    for (std::uint32_t schema_position = 0; schema_position < model.schemas.size(); ++schema_position)
    {
        const auto& schema = model.schemas[schema_position];
        const auto& bindings = reachable.action_bindings[schema_position];
        // Positions of the distinct bindings in lexicographic order, so the actions of one schema
        // are created in binding order.
        for (const auto b : sorted_bindings(bindings, schema.arity(), model.num_objects))
        {
            poll_interrupt();
            const auto binding = bindings.at(b);
            ActionData action;
            action.schema = schema_position;
            action.binding.assign(binding.begin(), binding.end());
            // A failed precondition skips the action before record_ground_action, so it never
            // receives a formalism index.
            if (!resolver.write_condition(schema.precondition, binding, action.precondition))
                continue;
            resolver.write_effects(schema.add_effects, binding, action.add);
            resolver.write_effects(schema.delete_effects, binding, action.del);
            for (std::uint32_t effect_position = 0; effect_position < schema.conditional_effects.size(); ++effect_position)
            {
                const auto& effect = schema.conditional_effects[effect_position];
                // The matcher extends the action binding with the effect's own variables over the
                // reached atoms. Each extension becomes one conditional effect, kept only if it
                // adds or deletes something.
                lifted.get_effect_matchers()[schema_position][effect_position].match(
                    reachable.reached, binding, true, [&](std::span<const std::uint32_t> extended_binding) {
                        poll_interrupt();
                        ConditionalEffectData conditional;
                        if (!resolver.write_condition(effect.condition, extended_binding, conditional.condition))
                            return;
                        resolver.write_effects(effect.add_effects, extended_binding, conditional.add);
                        resolver.write_effects(effect.delete_effects, extended_binding, conditional.del);
                        if (!conditional.add.empty() || !conditional.del.empty())
                            action.conditional_effects.push_back(std::move(conditional));
                    });
            }
            // `parts.actions.size()` is the position this action takes in `parts.actions` before
            // the sort.
            action.cost = lifted.evaluate_cost(schema, binding);
            action.index = formalism::planning::GroundActionIndex {
                lifted.record_ground_action(schema.index, action.binding, static_cast<std::uint32_t>(parts.actions.size()))
            };
            parts.actions.push_back(std::move(action));
        }
    }
    // Sorting by the recorded index puts the actions in ascending formalism index even when the
    // repository already knew some of them. The stable sort keeps creation order among equal
    // indices.
    std::stable_sort(parts.actions.begin(), parts.actions.end(), [](const ActionData& a, const ActionData& b) { return a.index.value < b.index.value; });
}

void instantiate_axioms(Task<LiftedTag>& lifted, const ReachableBindings& reachable, const FluentVariables& variables, GroundTaskParts& parts)
{
    const auto& model = lifted.get_model();
    const PositionResolver resolver(lifted, reachable.reached, variables);
    parts.ground_axiom_strata.resize(lifted.get_axiom_strata().size());
    for (std::uint32_t axiom_position = 0; axiom_position < model.axioms.size(); ++axiom_position)
    {
        const auto& bindings = reachable.axiom_bindings[axiom_position];
        // Axioms are taken in insertion order; unlike actions, their bindings are not sorted.
        for (std::size_t b = 0; b < bindings.size(); ++b)
        {
            poll_interrupt();
            const auto binding = bindings.at(b);
            AxiomData axiom;
            axiom.axiom = axiom_position;
            if (!resolver.write_condition(model.axioms[axiom_position].body, binding, axiom.body))
                continue;
            axiom.head = lifted.instantiate(model.axioms[axiom_position].head, binding);
            // The stratum lists hold positions in `parts.axioms`, which is why the position is
            // taken before the push.
            parts.ground_axiom_strata[lifted.get_stratum_of_axiom()[axiom_position]].push_back(static_cast<std::uint32_t>(parts.axioms.size()));
            parts.axioms.push_back(std::move(axiom));
        }
    }
}

void instantiate_goal_and_initial_state(const Task<LiftedTag>& lifted, const FluentVariables& variables, GroundTaskParts& parts)
{
    const auto& lifted_goal = lifted.get_goal();
    // Static goal data is copied unchanged, and derived goal atoms keep their atom numbers, as
    // derived positions do throughout this file.
    parts.goal.static_literals = lifted_goal.static_literals;
    parts.goal.static_goal_holds = lifted_goal.static_goal_holds;
    for (const auto atom : lifted_goal.dynamic.positive_fluent)
        parts.goal.dynamic.positive_fluent.push_back(variables.of_atom.at(atom));
    for (const auto atom : lifted_goal.dynamic.negative_fluent)
        parts.goal.dynamic.negative_fluent.push_back(variables.of_atom.at(atom));
    parts.goal.dynamic.positive_derived = lifted_goal.dynamic.positive_derived;
    parts.goal.dynamic.negative_derived = lifted_goal.dynamic.negative_derived;

    lifted.get_initial_fluent_positions().for_each([&](std::size_t atom) { parts.initial.set(variables.of_atom.at(static_cast<std::uint32_t>(atom))); });
    // Pads the bitset to at least one bit per variable, so that variables after the last true one
    // read as false.
    parts.initial.resize(std::max<std::size_t>(parts.initial.size(), variables.atoms.size()));
}

}
