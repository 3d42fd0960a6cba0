/*
 * Translates one formalism task, read from the repository, into the planning layer's TaskModel and
 * works out which derived predicates are static. make_task_model builds, in this order, the object
 * count, one schema per domain action, the domain's axioms followed by the task's own, the initial
 * static and fluent atoms, the numeric values and, if there is one, the goal. The anonymous
 * helpers turn formalism terms, atoms, conditions and parameter types into patterns.
 * static_derived_predicates reads only a finished TaskModel.
 */
#include "dremo/formalism/repository.hpp"
#include "dremo/planning/tasks/task.hpp"

#include <algorithm>
#include <stdexcept>

namespace dremo::planning {

namespace dfp = formalism::planning;
namespace df = formalism;

namespace {

Term make_term(const dfp::Term& term)
{
    // A parameter term keeps its value as a parameter position, and any other term keeps its value
    // as an object index.
    return term.is_parameter() ? Term::variable(term.value) : Term::object(term.value);
}

template<typename P>
AtomPattern make_atom(const dfp::Atom<P>& atom, PredicateKind kind)
{
    // The kind is supplied by the caller because the formalism atom carries its predicate tag only
    // in its type P.
    AtomPattern result { kind, atom.predicate.value, {} };
    for (const auto& t : atom.terms)
        result.terms.push_back(make_term(t));
    return result;
}

template<typename P>
void add_literals(const std::vector<dfp::Literal<P>>& literals, PredicateKind kind, ConditionPattern& out)
{
    for (const auto& l : literals)
        out.literals.push_back(LiteralPattern { make_atom(l.atom, kind), l.polarity });
}

ConditionPattern make_condition(const dfp::ConjunctiveCondition& condition)
{
    // Literals are appended in the order static, fluent, derived, and each keeps its own polarity.
    ConditionPattern result;
    add_literals(condition.static_literals, PredicateKind::Static, result);
    add_literals(condition.fluent_literals, PredicateKind::Fluent, result);
    add_literals(condition.derived_literals, PredicateKind::Derived, result);
    for (const auto& e : condition.equalities)
        result.equalities.push_back(EqualityPattern { make_term(e.lhs), make_term(e.rhs), e.polarity });
    return result;
}

std::vector<std::vector<std::uint32_t>> make_domains(const dfp::Repository& repository,
                                                     dfp::TaskIndex task,
                                                     const std::vector<dfp::Parameter>& parameters,
                                                     std::uint32_t num_objects)
{
    std::vector<std::vector<std::uint32_t>> result;
    for (const auto& p : parameters)
    {
        // An untyped parameter ranges over every object in ascending order; for example,
        // num_objects 3 gives {0, 1, 2}.
        if (p.types.empty())
        {
            std::vector<std::uint32_t> all(num_objects);
            for (std::uint32_t o = 0; o < num_objects; ++o)
                all[o] = o;
            result.push_back(std::move(all));
        }
        else
            result.push_back(dfp::objects_of_types(repository, task, p.types));
    }
    return result;
}

template<typename P>
GroundAtomValue atom_value(const dfp::Repository& repository, df::GroundAtomIndex<P> atom)
{
    const auto& data = repository.get(atom);
    return GroundAtomValue { data.predicate.value, data.objects };
}

}

TaskModel make_task_model(const dfp::Repository& repository, dfp::TaskIndex task_index)
{
    TaskModel model;
    const auto& task = repository.get(task_index);
    const auto& domain = repository.get(task.domain);
    // This is set before the loops because make_domains needs it for untyped parameters.
    model.num_objects = dfp::get_num_objects(repository, task_index);

    for (const auto action_index : domain.actions)
    {
        const auto& action = repository.get(action_index);
        SchemaModel schema;
        schema.name = action.name;
        schema.index = action_index.value;
        schema.parameter_domains = make_domains(repository, task_index, action.parameters, model.num_objects);
        schema.precondition = make_condition(action.precondition);
        // Each effect's polarity picks the add or the delete list, and every effect atom is marked
        // fluent.
        for (const auto& effect : action.effects)
            (effect.polarity ? schema.add_effects : schema.delete_effects).push_back(make_atom(effect.atom, PredicateKind::Fluent));
        for (const auto& conditional : action.conditional_effects)
        {
            ConditionalEffectPattern pattern;
            // The extra parameters get their own domains, apart from the schema's
            // parameter_domains.
            pattern.extra_parameter_domains = make_domains(repository, task_index, conditional.parameters, model.num_objects);
            pattern.condition = make_condition(conditional.condition);
            for (const auto& effect : conditional.effects)
                (effect.polarity ? pattern.add_effects : pattern.delete_effects).push_back(make_atom(effect.atom, PredicateKind::Fluent));
            schema.conditional_effects.push_back(std::move(pattern));
        }
        schema.cost.constant = action.cost.constant;
        // Cost function terms are translated the same way as atom terms, so they may name
        // parameters or objects.
        for (const auto& f : action.cost.functions)
        {
            FunctionTermPattern term { f.function.value, {} };
            for (const auto& t : f.terms)
                term.terms.push_back(make_term(t));
            schema.cost.functions.push_back(std::move(term));
        }
        model.schemas.push_back(std::move(schema));
    }

    // One lambda serves both axiom lists, so domain axioms precede task axioms and each keeps its
    // formalism index.
    auto add_axiom = [&](dfp::AxiomIndex axiom_index) {
        const auto& axiom = repository.get(axiom_index);
        AxiomModel model_axiom;
        model_axiom.index = axiom_index.value;
        model_axiom.parameter_domains = make_domains(repository, task_index, axiom.parameters, model.num_objects);
        model_axiom.body = make_condition(axiom.body);
        model_axiom.head = make_atom(axiom.head, PredicateKind::Derived);
        model.axioms.push_back(std::move(model_axiom));
    };
    for (const auto a : domain.axioms)
        add_axiom(a);
    for (const auto a : task.axioms)
        add_axiom(a);

    for (const auto a : task.static_atoms)
        model.static_atoms.push_back(atom_value(repository, a));
    for (const auto a : task.fluent_atoms)
        model.initial_fluent_atoms.push_back(atom_value(repository, a));
    for (const auto& v : task.function_values)
        model.numeric_values.push_back(NumericValue { v.function.value, v.objects, v.value });

    // 0xFFFFFFFF is the index that means none; without a goal, model.goal stays empty.
    if (task.goal.value != 0xFFFFFFFF)
    {
        const auto& goal = repository.get(task.goal);
        for (const auto l : goal.static_literals)
        {
            const auto& literal = repository.get(l);
            model.goal.push_back(GroundLiteralValue { PredicateKind::Static, atom_value(repository, literal.atom), literal.polarity });
        }
        for (const auto l : goal.derived_literals)
        {
            const auto& literal = repository.get(l);
            model.goal.push_back(GroundLiteralValue { PredicateKind::Derived, atom_value(repository, literal.atom), literal.polarity });
        }
        // A lifted task's fluent facts are (atom, 1): the variable number is the atom's index.
        for (const auto* facts : { &goal.positive_facts, &goal.negative_facts })
        {
            // The same loop serves both fact lists; facts from positive_facts become positive
            // literals and the rest negative.
            const bool polarity = facts == &goal.positive_facts;
            for (const auto& fact : *facts)
                if (fact.value != 0)
                    model.goal.push_back(
                        GroundLiteralValue { PredicateKind::Fluent, atom_value(repository, df::GroundAtomIndex<df::FluentTag> { fact.variable.value }), polarity });
        }
    }
    return model;
}

std::vector<bool> static_derived_predicates(const TaskModel& model)
{
    // num_derived ends as one past the largest derived predicate number seen in axiom heads and
    // bodies, schema preconditions, conditional effect conditions and the goal. For example,
    // derived predicates 0 and 4 give 5 entries, and predicates 1 to 3 stay true if no axiom names
    // them.
    std::uint32_t num_derived = 0;
    const auto count = [&](const ConditionPattern& condition) {
        for (const auto& literal : condition.literals)
            if (literal.atom.kind == PredicateKind::Derived)
                num_derived = std::max(num_derived, literal.atom.predicate + 1);
    };
    for (const auto& axiom : model.axioms)
    {
        num_derived = std::max(num_derived, axiom.head.predicate + 1);
        count(axiom.body);
    }
    for (const auto& schema : model.schemas)
    {
        count(schema.precondition);
        for (const auto& effect : schema.conditional_effects)
            count(effect.condition);
    }
    for (const auto& literal : model.goal)
        if (literal.kind == PredicateKind::Derived)
            num_derived = std::max(num_derived, literal.atom.predicate + 1);
    // Start from all and strike out, until nothing changes, the heads of axioms that read
    // a fluent atom or an atom of a predicate struck out.
    std::vector<bool> result(num_derived, true);
    // Entries only ever turn false, so the loop stops after at most num_derived + 1 passes, and an
    // entry struck late can strike others on the next pass.
    for (bool changed = true; changed;)
    {
        changed = false;
        for (const auto& axiom : model.axioms)
        {
            // Once a head is struck, its other axioms need no further check, because one axiom
            // reading a fluent is enough to strike the predicate.
            if (!result[axiom.head.predicate])
                continue;
            const auto& literals = axiom.body.literals;
            // Polarity is ignored, so a negated fluent literal strikes the head too. Static
            // literals, equalities and literals of still-static derived predicates leave it
            // standing.
            if (std::any_of(literals.begin(), literals.end(), [&](const LiteralPattern& l) {
                    return l.atom.kind == PredicateKind::Fluent || (l.atom.kind == PredicateKind::Derived && !result[l.atom.predicate]);
                }))
            {
                result[axiom.head.predicate] = false;
                changed = true;
            }
        }
    }
    return result;
}

}
