/*
 * Parses a small transport domain and problem from PDDL text and checks the records the parser
 * builds. For each action schema it checks the parameters, the precondition split into fluent,
 * static, equality and derived literals, the plain and conditional effects, and the cost; for the
 * problem it checks objects, types, goal facts and evaluated costs. Terms point to a schema's
 * parameters by position, so several checks trace how quantified variables are numbered after
 * those parameters. Problems are parsed against a domain that is already built, and one test
 * checks that a failed parse adds nothing to it.
 */
#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/tasks/action_cost.hpp"

#include <gtest/gtest.h>

using namespace dremo::formalism;
using namespace dremo::formalism::planning;
using dremo::planning::evaluate_cost;

namespace {

// road is only read and sealed appears in no effect, so both are expected among static literals;
// drive combines a universal precondition, a universal conditional effect and two cost increases,
// so each of these gets its own record.
const char* transport_domain = R"((define (domain transport)
  (:requirements :typing :action-costs :conditional-effects :equality :universal-preconditions)
  (:types place vehicle - object truck - vehicle crate)
  (:constants depot - place)
  (:predicates (at ?x - (either vehicle crate) ?p - place) (road ?a ?b - place) (in ?c - crate ?v - vehicle) (sealed))
  (:functions (road-length ?a ?b - place) - number (total-cost) - number)
  (:action drive
    :parameters (?v - truck ?from ?to - place)
    :precondition (and (at ?v ?from) (road ?from ?to) (not (= ?from ?to)) (forall (?c - crate) (not (in ?c ?v))))
    :effect (and (not (at ?v ?from)) (at ?v ?to)
                 (forall (?c - crate) (when (in ?c ?v) (and (at ?c ?to) (not (at ?c ?from)))))
                 (increase (total-cost) (road-length ?from ?to))
                 (increase (total-cost) 2)))
  (:action load
    :parameters (?c - crate ?v - truck ?p - place)
    :precondition (and (at ?c ?p) (at ?v ?p) (not (sealed)))
    :effect (and (in ?c ?v) (not (at ?c ?p)))))
)";

// depot is a domain constant, so the problem declares four objects of its own; road-length is
// given only from home to depot, which the cost checks rely on.
const char* transport_problem = R"((define (problem p) (:domain transport)
  (:objects t - truck c1 c2 - crate home - place)
  (:init (at t home) (at c1 home) (road home depot) (road depot home) (= (road-length home depot) 5))
  (:goal (and (at c1 depot) (not (at t home)))))
)";

}

TEST(FormalismPddl, ActionSchemaRecords)
{
    const auto domain = PlanningDomain::from_text(transport_domain);
    const auto& repository = domain.get_repository();
    const auto& drive = repository.get(*domain.find_action("drive"));
    // Parameters are numbered in declaration order, ?v 0, ?from 1 and ?to 2, so (at ?v ?from) has
    // the terms 0 and 1.
    ASSERT_EQ(drive.parameters.size(), 3u);
    EXPECT_EQ(drive.parameters[0].name, "?v");
    EXPECT_EQ(drive.parameters[0].types, std::vector<TypeIndex> { *domain.find_type("truck") });

    const auto& pre = drive.precondition;
    ASSERT_EQ(pre.fluent_literals.size(), 1u);
    EXPECT_EQ(pre.fluent_literals[0].atom.terms, (std::vector<Term> { Term::parameter(0), Term::parameter(1) }));
    ASSERT_EQ(pre.static_literals.size(), 1u);
    EXPECT_EQ(repository.get(pre.static_literals[0].atom.predicate).name, "road");
    ASSERT_EQ(pre.equalities.size(), 1u);
    // The third field, false, records the negation in (not (= ?from ?to)).
    EXPECT_EQ(pre.equalities[0], (Equality { Term::parameter(1), Term::parameter(2), false }));
    // forall (?c) (not (in ?c ?v)) becomes "not exists a crate in ?v".
    ASSERT_EQ(pre.derived_literals.size(), 1u);
    EXPECT_FALSE(pre.derived_literals[0].polarity);
    EXPECT_EQ(pre.derived_literals[0].atom.terms, std::vector<Term> { Term::parameter(0) });
    // This auxiliary derived predicate links the precondition literal to the one axiom made for
    // it.
    const auto auxiliary = pre.derived_literals[0].atom.predicate;
    const auto& data = domain.get_domain();
    ASSERT_EQ(data.axioms.size(), 1u);
    const auto& axiom = repository.get(data.axioms[0]);
    EXPECT_EQ(axiom.head.predicate, auxiliary);
    ASSERT_EQ(axiom.parameters.size(), 2u);  // ?v, then the quantified ?c
    EXPECT_EQ(axiom.parameters[1].types, std::vector<TypeIndex> { *domain.find_type("crate") });
    ASSERT_EQ(axiom.body.fluent_literals.size(), 1u);
    EXPECT_TRUE(axiom.body.fluent_literals[0].polarity);
    // In (in ?c ?v) inside the axiom, ?c is axiom parameter 1 and ?v is parameter 0.
    EXPECT_EQ(axiom.body.fluent_literals[0].atom.terms, (std::vector<Term> { Term::parameter(1), Term::parameter(0) }));

    ASSERT_EQ(drive.effects.size(), 2u);
    // Effects keep source order: the delete of (at ?v ?from) comes before the add of (at ?v ?to),
    // and the conditional ones go to a separate list.
    EXPECT_FALSE(drive.effects[0].polarity);
    EXPECT_TRUE(drive.effects[1].polarity);
    ASSERT_EQ(drive.conditional_effects.size(), 1u);
    const auto& when = drive.conditional_effects[0];
    ASSERT_EQ(when.parameters.size(), 1u);  // ?c at position 3, after the schema's parameters
    ASSERT_EQ(when.condition.fluent_literals.size(), 1u);
    EXPECT_EQ(when.condition.fluent_literals[0].atom.terms, (std::vector<Term> { Term::parameter(3), Term::parameter(0) }));
    ASSERT_EQ(when.effects.size(), 2u);
    // In (at ?c ?to), ?c is 3 and ?to keeps the schema's index 2.
    EXPECT_EQ(when.effects[0].atom.terms, (std::vector<Term> { Term::parameter(3), Term::parameter(2) }));

    // The literal increase by 2 is summed into the constant, while (road-length ?from ?to) is kept
    // as a function term that is evaluated for each binding.
    EXPECT_EQ(drive.cost.constant, 2.0);
    ASSERT_EQ(drive.cost.functions.size(), 1u);
    EXPECT_EQ(drive.cost.functions[0].terms, (std::vector<Term> { Term::parameter(1), Term::parameter(2) }));

    const auto& load = repository.get(*domain.find_action("load"));
    EXPECT_EQ(load.cost.constant, 0.0);  // with action costs, no increase costs nothing
    ASSERT_EQ(load.precondition.static_literals.size(), 1u);  // sealed never changes
    EXPECT_FALSE(load.precondition.static_literals[0].polarity);
}

TEST(FormalismPddl, TaskRecordsTypesAndCosts)
{
    const auto domain = PlanningDomain::from_text(transport_domain);
    const auto problem = Problem::from_text(domain, transport_problem);
    const auto& repository = problem.get_repository();
    const auto task = problem.task.get_index();
    const auto& record = problem.get_task();

    // The count includes the domain constant depot plus t, c1, c2 and home; the constant takes
    // index 0 and problem objects follow in declaration order, so t is 1.
    EXPECT_EQ(get_num_objects(repository, task), 5u);
    const auto depot = *domain.find_constant("depot");
    EXPECT_EQ(depot.value, 0u);
    const auto t = *problem.find_object("t");
    const auto c1 = *problem.find_object("c1");
    const auto home = *problem.find_object("home");
    EXPECT_EQ(t.value, 1u);

    // A truck is a vehicle is an object; either-types admit both alternatives.
    EXPECT_TRUE(has_type(repository, t, { *domain.find_type("vehicle") }));
    EXPECT_TRUE(has_type(repository, t, { *domain.find_type("object") }));
    EXPECT_FALSE(has_type(repository, c1, { *domain.find_type("vehicle") }));
    // The places are the constant depot and home, listed by index; a list of several types admits
    // objects of any of them, which gives c1, c2 and t.
    EXPECT_EQ(objects_of_types(repository, task, { *domain.find_type("place") }), (std::vector<std::uint32_t> { depot.value, home.value }));
    EXPECT_EQ(objects_of_types(repository, task, { *domain.find_type("crate"), *domain.find_type("truck") }).size(), 3u);

    // Lifted goal facts name the fluent atom with value 1.
    const auto& goal = repository.get(record.goal);
    ASSERT_EQ(goal.positive_facts.size(), 1u);
    ASSERT_EQ(goal.negative_facts.size(), 1u);
    EXPECT_EQ(goal.positive_facts[0].value, 1u);
    EXPECT_EQ(to_string(repository, GroundAtomIndex<FluentTag> { goal.positive_facts[0].variable.value }), "(at c1 depot)");
    // (not (at t home)) is kept as a negative fact that names the atom the same way a positive
    // fact does.
    EXPECT_EQ(to_string(repository, GroundAtomIndex<FluentTag> { goal.negative_facts[0].variable.value }), "(at t home)");

    const auto& drive = repository.get(*domain.find_action("drive"));
    // Driving from home to depot costs road-length 5 plus the constant 2, which gives 7; depot to
    // home has no road-length in :init, so evaluation throws.
    EXPECT_EQ(evaluate_cost(repository, task, drive, { t.value, home.value, depot.value }), 7.0);
    EXPECT_THROW(evaluate_cost(repository, task, drive, { t.value, depot.value, home.value }), std::invalid_argument);
}

TEST(FormalismPddl, FailedProblemLeavesTheDomainUnchanged)
{
    const auto domain = PlanningDomain::from_text(transport_domain);
    // Objects are counted before and after the failing parse: (at x nowhere) names an undeclared
    // object and must throw without leaving x in the domain's repository.
    const auto objects = domain.get_repository().size<ObjectKind>();
    EXPECT_THROW(Problem::from_text(domain, "(define (problem p) (:domain transport) (:objects x - crate) (:init (at x nowhere)) (:goal (sealed)))"),
                 std::invalid_argument);
    EXPECT_EQ(domain.get_repository().size<ObjectKind>(), objects);
    const auto problem = Problem::from_text(domain, transport_problem);
    // Four objects belong to the task itself; the constant depot stays in the domain.
    EXPECT_EQ(problem.get_task().objects.size(), 4u);
    // A problem repository sits on top of the domain's, and a parent with a child is frozen.
    EXPECT_TRUE(domain.get_repository().is_frozen());
}

TEST(FormalismPddl, AxiomBodiesHoistExistentialsAndSplitDisjunctions)
{
    const auto domain = PlanningDomain::from_text(R"((define (domain d)
      (:predicates (e ?x ?y) (linked ?x ?y) (p ?x))
      (:derived (linked ?x ?y) (or (e ?x ?y)
                                   (and (exists (?z) (e ?x ?z)) (exists (?z) (and (e ?z ?y) (p ?z))))))
      (:action a :parameters (?x ?y) :precondition (linked ?x ?y) :effect (e ?x ?y))))");
    const auto& repository = domain.get_repository();
    const auto& axioms = domain.get_domain().axioms;
    // The or is split into one axiom per disjunct, so linked gets two axioms.
    ASSERT_EQ(axioms.size(), 2u);
    // The existentials are hoisted into the second axiom's parameters, so unlike the negated
    // forall in drive, no auxiliary predicate is added.
    EXPECT_EQ(domain.get_domain().derived_predicates.size(), 1u);  // no auxiliary predicate needed
    const auto& second = repository.get(axioms[1]);
    // ?x ?y, then the two distinct ?z of the sibling quantifiers.
    ASSERT_EQ(second.parameters.size(), 4u);
    ASSERT_EQ(second.body.fluent_literals.size(), 2u);
    // (e ?x ?z) uses the first ?z as parameter 2, and (e ?z ?y) uses the second ?z as parameter 3.
    EXPECT_EQ(second.body.fluent_literals[0].atom.terms, (std::vector<Term> { Term::parameter(0), Term::parameter(2) }));
    EXPECT_EQ(second.body.fluent_literals[1].atom.terms, (std::vector<Term> { Term::parameter(3), Term::parameter(1) }));
    ASSERT_EQ(second.body.static_literals.size(), 1u);
    // No action adds p, so (p ?z) is static and bound to the second ?z.
    EXPECT_EQ(second.body.static_literals[0].atom.terms, std::vector<Term> { Term::parameter(3) });
}
