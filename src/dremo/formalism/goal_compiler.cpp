/*
 * Compiles a problem's goal formula into one ground conjunctive condition stored in the
 * repository. The formula is put in negation normal form and compiled with an empty scope, so
 * every term that reaches a literal is an object. Disjunctions and quantifiers come back as
 * derived literals, and their predicates and axioms are appended to the task. Each literal is then
 * ground into repository atoms and literals, fluent ones becoming positive or negative facts.
 * Equalities between objects are decided on the spot.
 */
#include "dremo/formalism/goal_compiler.hpp"

#include "dremo/formalism/condition_compiler.hpp"
#include "dremo/formalism/condition_normalization.hpp"

#include <algorithm>

namespace dremo::formalism::planning::reader {

using quon::Data;

ConditionIndex compile_goal(const FormulaAst& goal,
                            Repository& repository,
                            const DomainNames& names,
                            const std::function<ObjectIndex(const std::string&)>& resolve_object,
                            Data<Task>& task)
{
    // The prefix names the auxiliary predicates made here; they and their axioms are appended to
    // task.auxiliary_predicates and task.axioms.
    ConditionCompiler compiler(repository, names, resolve_object, task.auxiliary_predicates, task.axioms, "@goal-");
    std::vector<ScopeEntry> no_scope;
    ConjunctiveCondition condition;
    compiler.conjunction(to_nnf(goal, false), no_scope, condition);

    Data<GroundConjunctiveCondition> ground;
    auto objects_of = [](const auto& atom)
    {
        // With no scope, every term is an object, so its value is an object index.
        std::vector<std::uint32_t> objects;
        for (const auto& t : atom.terms)
            objects.push_back(t.value);
        return objects;
    };
    for (const auto& l : condition.static_literals)
    {
        const auto& atom = get_or_create_ground_atom<StaticTag>(repository, l.atom.predicate, objects_of(l.atom));
        ground.static_literals.push_back(repository.get_or_create(Data<GroundLiteral<StaticTag>> { {}, atom.index, l.polarity }).first.index);
    }
    for (const auto& l : condition.derived_literals)
    {
        const auto& atom = get_or_create_ground_atom<DerivedTag>(repository, l.atom.predicate, objects_of(l.atom));
        ground.derived_literals.push_back(repository.get_or_create(Data<GroundLiteral<DerivedTag>> { {}, atom.index, l.polarity }).first.index);
    }
    // Fluent literals are not stored as literals: each becomes a fact with value 1 on the variable
    // numbered like the ground atom, in the positive or negative list by polarity.
    for (const auto& l : condition.fluent_literals)
    {
        const auto& atom = get_or_create_ground_atom<FluentTag>(repository, l.atom.predicate, objects_of(l.atom));
        (l.polarity ? ground.positive_facts : ground.negative_facts).push_back({ FDRVariableIndex { atom.index.value }, 1 });
    }
    for (const auto& e : condition.equalities)
    {
        // Both sides are objects, so the equality is decided now: (= a a) or (not (= a b)) holds
        // and is dropped, while (= a b) with different objects, or (not (= a a)), can never hold.
        if ((e.lhs.value == e.rhs.value) == e.polarity)
            continue;
        // A goal that can never hold: a derived atom that no axiom derives.
        const auto& never = repository.get_or_create(Data<Predicate<DerivedTag>> { {}, "@goal-false", 0 }).first;
        // However many equalities fail, the predicate is recorded once and its literal is added
        // once.
        if (std::find(task.auxiliary_predicates.begin(), task.auxiliary_predicates.end(), never.index) == task.auxiliary_predicates.end())
            task.auxiliary_predicates.push_back(never.index);
        const auto& atom = get_or_create_ground_atom<DerivedTag>(repository, never.index, {});
        const auto literal = repository.get_or_create(Data<GroundLiteral<DerivedTag>> { {}, atom.index, true }).first.index;
        if (std::find(ground.derived_literals.begin(), ground.derived_literals.end(), literal) == ground.derived_literals.end())
            ground.derived_literals.push_back(literal);
    }
    return repository.get_or_create(std::move(ground)).first.index;
}

}
