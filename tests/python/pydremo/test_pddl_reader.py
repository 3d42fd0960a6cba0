"""Well-formed PDDL: requirements, predicate kinds, object numbering, views and indices."""

import gc
import pathlib
import sys

import pytest

import pydremo

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from planning_helpers import explore, make_context

BLOCKS = """; four-operator blocks
(define (domain BLOCKS)
  (:requirements :strips :typing)
  (:types block)
  (:predicates (on ?x - block ?y - block) (ontable ?x - block) (clear ?x - block)
               (handempty) (holding ?x - block) (smaller ?x ?y - block))
  (:action pick-up
    :parameters (?x - block)
    :precondition (and (clear ?x) (ontable ?x) (handempty))
    :effect (and (not (ontable ?x)) (not (clear ?x)) (not (handempty)) (holding ?x)))
  (:action put-down
    :parameters (?x - block)
    :precondition (holding ?x)
    :effect (and (not (holding ?x)) (clear ?x) (handempty) (ontable ?x)))
  (:action stack
    :parameters (?x - block ?y - block)
    :precondition (and (holding ?x) (clear ?y) (smaller ?x ?y))
    :effect (and (not (holding ?x)) (not (clear ?y)) (clear ?x) (handempty) (on ?x ?y)))
  (:action unstack
    :parameters (?x - block ?y - block)
    :precondition (and (on ?x ?y) (clear ?x) (handempty))
    :effect (and (holding ?x) (clear ?y) (not (clear ?x)) (not (handempty)) (not (on ?x ?y)))))
"""

BLOCKS_PROBLEM = """(define (problem p01) (:domain blocks)
  (:objects a b c - block)
  (:init (clear a) (on a b) (on b c) (ontable c) (handempty) (smaller a b) (smaller b c) (smaller a c))
  (:goal (and (on c b) (on b a))))
"""


@pytest.fixture(scope="module")
def blocks():
    return pydremo.PlanningDomain.from_text(BLOCKS)


def names(views):
    return [v.get_name() for v in views]


def test_blocks_domain_and_problem(blocks):
    domain = blocks.get_domain()
    assert blocks.get_name() == "blocks"  # names are case-insensitive
    assert domain.get_requirements() == [":strips", ":typing"]
    assert names(domain.get_action_schemas()) == ["pick-up", "put-down", "stack", "unstack"]
    assert [str(a) for a in domain.get_action_schemas()][2] == "(stack ?x ?y)"
    problem = pydremo.Problem.from_text(blocks, BLOCKS_PROBLEM)
    assert problem.get_name() == "p01"
    assert problem.get_num_objects() == 3
    assert problem.get_static_atoms() == ["(smaller a b)", "(smaller b c)", "(smaller a c)"]
    assert problem.get_fluent_atoms() == ["(clear a)", "(on a b)", "(on b c)", "(ontable c)", "(handempty)"]
    assert problem.get_goal() == ["(on c b)", "(on b a)"]


def test_predicates_are_classified_by_what_changes_them(blocks):
    domain = blocks.get_domain()
    assert names(domain.get_static_predicates()) == ["smaller"]
    assert names(domain.get_fluent_predicates()) == ["on", "ontable", "clear", "handempty", "holding"]
    assert domain.get_derived_predicates() == []
    assert isinstance(blocks.get_predicate("smaller"), pydremo.StaticPredicate)
    assert isinstance(blocks.get_predicate("on"), pydremo.FluentPredicate)
    assert blocks.get_predicate("on").get_arity() == 2
    assert blocks.get_predicate("missing") is None


def test_derived_predicates_and_their_numbering():
    domain = pydremo.PlanningDomain.from_text("""(define (domain towers)
      (:requirements :strips :derived-predicates :negative-preconditions)
      (:predicates (on ?x ?y) (above ?x ?y) (free ?x) (block ?x))
      (:derived (above ?x ?y) (or (on ?x ?y) (exists (?z) (and (on ?x ?z) (above ?z ?y)))))
      (:derived (free ?x) (not (exists (?y) (on ?y ?x))))
      (:action move :parameters (?x ?y)
        :precondition (and (block ?x) (free ?x) (free ?y) (not (above ?y ?x)))
        :effect (and (on ?x ?y))))""")
    predicates = {p.get_name(): p for p in [*domain.get_domain().get_static_predicates(), *domain.get_domain().get_fluent_predicates(),
                                            *domain.get_domain().get_derived_predicates()]}
    assert isinstance(predicates["above"], pydremo.DerivedPredicate)
    assert isinstance(predicates["free"], pydremo.DerivedPredicate)
    assert isinstance(predicates["block"], pydremo.StaticPredicate)
    assert isinstance(predicates["on"], pydremo.FluentPredicate)
    # Each kind is numbered on its own, in declaration order.
    assert int(predicates["above"].get_index()) == 0
    assert int(predicates["free"].get_index()) == 1
    assert int(predicates["block"].get_index()) == 0
    assert int(predicates["on"].get_index()) == 0
    # The predicates the reader makes for "or" and "exists" are kept apart from the declared ones.
    assert [p.get_name() for p in domain.get_domain().get_derived_predicates()] == ["above", "free"]
    auxiliary = [p.get_name() for p in domain.get_domain().get_auxiliary_predicates()]
    assert auxiliary and all(name.startswith("@") for name in auxiliary)
    assert all(domain.get_predicate(name) is None for name in auxiliary)


def test_constants_are_numbered_before_task_objects():
    domain = pydremo.PlanningDomain.from_text("""(define (domain d) (:requirements :typing)
      (:types place robot)
      (:constants home depot - place)
      (:predicates (at ?r - robot ?p - place))
      (:action go :parameters (?r - robot ?from ?to - place)
        :precondition (at ?r ?from) :effect (and (at ?r ?to) (not (at ?r ?from)))))""")
    problem = pydremo.Problem.from_text(domain, """(define (problem p) (:domain d)
      (:objects r1 r2 - robot depot field - place)
      (:init (at r1 home) (at r2 field)) (:goal (at r1 depot)))""")
    objects = problem.get_objects()
    assert [(o.get_name(), int(o.get_index())) for o in objects] == [("home", 0), ("depot", 1), ("r1", 2), ("r2", 3), ("field", 4)]
    assert problem.get_num_objects() == 5
    assert names(domain.get_domain().get_constants()) == ["home", "depot"]
    # A constant reached through the problem is the same view as through the domain.
    assert objects[:2] == domain.get_domain().get_constants()
    assert hash(objects[0]) == hash(domain.get_domain().get_constants()[0])
    # Two problems of one domain number their objects alike.
    other = pydremo.Problem.from_text(domain, """(define (problem q) (:domain d)
      (:objects x - robot) (:init (at x depot)) (:goal (at x home)))""")
    assert [(o.get_name(), int(o.get_index())) for o in other.get_objects()] == [("home", 0), ("depot", 1), ("x", 2)]


REQUIREMENT_SNIPPETS = {
    ":strips": ("(p ?x)", "(q ?x)", "(and (q ?x) (not (p ?x)))"),
    ":negative-preconditions": ("(not (q ?x))", "(q ?x)", "(q ?x)"),
    ":equality": ("(and (p ?x) (not (= ?x ?y)))", "(q ?x)", "(q ?x)"),
    ":existential-preconditions": ("(exists (?z) (and (p ?z) (not (= ?z ?x))))", "(q ?x)", "(q ?x)"),
    ":universal-preconditions": ("(forall (?z) (p ?z))", "(q ?x)", "(q ?x)"),
    ":disjunctive-preconditions": ("(or (p ?x) (imply (q ?y) (p ?y)))", "(q ?x)", "(q ?x)"),
    ":conditional-effects": ("(p ?x)", "(and (forall (?z) (when (p ?z) (not (p ?z)))) (when (q ?y) (q ?x)))", "(q ?x)"),
    ":adl": ("(or (p ?x) (forall (?z) (not (q ?z))))", "(forall (?z) (when (q ?z) (not (q ?z))))", "(forall (?z) (not (q ?z)))"),
}


@pytest.mark.parametrize("requirement", sorted(REQUIREMENT_SNIPPETS))
def test_each_requirement_reads(requirement):
    precondition, effect, goal = REQUIREMENT_SNIPPETS[requirement]
    domain = pydremo.PlanningDomain.from_text(f"""(define (domain d) (:requirements {requirement})
      (:predicates (p ?x) (q ?x))
      (:action a :parameters (?x ?y) :precondition {precondition} :effect {effect}))""")
    problem = pydremo.Problem.from_text(domain, f"""(define (problem p) (:domain d)
      (:objects o1 o2) (:init (p o1)) (:goal {goal.replace('?x', 'o1')}))""")
    assert names(problem.get_objects()) == ["o1", "o2"]


def test_action_costs_and_typing_either():
    domain = pydremo.PlanningDomain.from_text("""(define (domain transport)
      (:requirements :typing :action-costs)
      (:types location target locatable - object vehicle package - locatable)
      (:predicates (at ?x - locatable ?v - (either location target)) (road ?a ?b - location))
      (:functions (road-length ?a ?b - location) - number (total-cost) - number)
      (:action drive :parameters (?v - vehicle ?a ?b - location)
        :precondition (and (at ?v ?a) (road ?a ?b))
        :effect (and (not (at ?v ?a)) (at ?v ?b) (increase (total-cost) (road-length ?a ?b)))))""")
    problem = pydremo.Problem.from_text(domain, """(define (problem p) (:domain transport)
      (:objects l1 l2 - location t - vehicle)
      (:init (at t l1) (road l1 l2) (= (road-length l1 l2) 7) (= (total-cost) 0))
      (:goal (at t l2)) (:metric minimize (total-cost)))""")
    assert problem.get_static_atoms() == ["(road l1 l2)"]


def test_goals_that_are_not_conjunctions_become_derived_predicates(blocks):
    problem = pydremo.Problem.from_text(blocks, """(define (problem p) (:domain blocks)
      (:objects a b - block) (:init (handempty) (ontable a) (ontable b) (clear a) (clear b))
      (:goal (and (handempty) (or (on a b) (on b a)) (not (= a b)))))""")
    goal = problem.get_goal()
    assert goal[0] == "(handempty)"
    assert len(goal) == 2 and goal[1].startswith("(@goal-or-")
    assert [p.get_name() for p in problem.get_auxiliary_predicates()] == [goal[1][1:-1]]
    unreachable = pydremo.Problem.from_text(blocks, """(define (problem p) (:domain blocks)
      (:objects a - block) (:init) (:goal (and (not (= a a)) (handempty))))""")
    assert unreachable.get_goal() == ["(handempty)", "(@goal-false)"]


def test_constants_listed_again_as_objects_are_kept_once():
    domain = pydremo.PlanningDomain.from_text("(define (domain d) (:constants c) (:predicates (p ?x)) (:action a :parameters (?x) :effect (p ?x)))")
    problem = pydremo.Problem.from_text(domain, "(define (problem p) (:domain d) (:objects c e) (:init (p c)) (:goal (p e)))")
    assert [(o.get_name(), int(o.get_index())) for o in problem.get_objects()] == [("c", 0), ("e", 1)]


def test_views_compare_by_index_and_repository_and_keep_it_alive():
    domain = pydremo.PlanningDomain.from_text(BLOCKS)
    first, second = domain.get_domain().get_static_predicates()[0], domain.get_predicate("smaller")
    assert first == second and hash(first) == hash(second)
    other_domain = pydremo.PlanningDomain.from_text(BLOCKS)
    assert first != other_domain.get_predicate("smaller")
    with pytest.raises(TypeError):
        first == 5  # noqa: B015
    view = domain.get_domain()
    del domain, first, second
    gc.collect()
    assert names(view.get_fluent_predicates())[0] == "on"
    assert repr(view.get_action_schemas()[0]) == "(pick-up ?x)"


@pytest.mark.parametrize("cls", [pydremo.ObjectIndex, pydremo.StaticPredicateIndex, pydremo.FluentPredicateIndex, pydremo.DerivedPredicateIndex])
def test_index_classes(cls):
    assert int(cls()) == 0xFFFFFFFF
    index = cls(3)
    assert int(index) == 3 and hash(index) == 3 and [10, 11, 12, 13][index] == 13
    assert index == cls(3) and cls(2) < index <= cls(3) and index >= cls(3) > cls(2)
    assert repr(index) == f"{cls.__name__}(3)"
    with pytest.raises(TypeError):
        index < 4  # noqa: B015


# Shapes of published domain files that other planners read: each parses, and
# grounds to the state count the intended reading gives.
READER_GAPS = {
    "repeated placeholders in declarations": ("""(define (domain d) (:requirements :equality :action-costs)
      (:predicates (in ?obj ?obj) (free ?obj))
      (:functions (distance ?p ?p) - number (total-cost) - number)
      (:action put :parameters (?a ?b) :precondition (and (free ?a) (not (= ?a ?b)))
        :effect (and (in ?a ?b) (not (free ?a)) (increase (total-cost) (distance ?a ?b)))))""",
        """(define (problem p) (:domain d) (:objects x y)
      (:init (free x) (free y) (= (distance x y) 1) (= (distance y x) 2)) (:goal (in x y)))""", 4),
    "a type declared again takes the later parent": ("""(define (domain d) (:requirements :typing)
      (:types surface area - object area - surface)
      (:predicates (painted ?s - surface))
      (:action paint :parameters (?s - surface) :precondition (not (painted ?s)) :effect (painted ?s)))""",
        """(define (problem p) (:domain d) (:objects a1 - area s1 - surface) (:init) (:goal (painted a1)))""", 4),
    "a variable glued to a name": ("""(define (domain d)
      (:predicates (aircraft?a) (flying?a) (linked?a?b))
      (:action fly :parameters (?a?b) :precondition (and (aircraft?a) (linked?a ?b)) :effect (flying?a)))""",
        """(define (problem p) (:domain d) (:objects p1 p2)
      (:init (aircraft p1) (aircraft p2) (linked p1 p2) (linked p2 p1)) (:goal (flying p1)))""", 4),
}


@pytest.mark.parametrize("case", sorted(READER_GAPS))
def test_shapes_other_planners_read(case):
    domain_text, problem_text, num_states = READER_GAPS[case]
    domain = pydremo.PlanningDomain.from_text(domain_text)
    lifted = pydremo.LiftedTask.from_text(domain, problem_text)
    ground_states, _ = explore(make_context(pydremo.ground(lifted))[2])
    lifted_states, _ = explore(make_context(lifted)[2])
    assert len(ground_states) == len(lifted_states) == num_states


def test_a_type_declared_again_keeps_its_number_and_takes_the_later_parent():
    domain = pydremo.PlanningDomain.from_text("""(define (domain d) (:requirements :typing)
      (:types area - object surface - object area - surface) (:predicates (p ?x - surface)))""")
    problem = pydremo.Problem.from_text(domain, "(define (problem p) (:domain d) (:objects a - area) (:init (p a)) (:goal (p a)))")
    assert problem.get_static_atoms() == ["(p a)"]
