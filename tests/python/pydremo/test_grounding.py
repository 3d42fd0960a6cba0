"""Grounding: quantified variables that nothing mentions, and interruption."""

import threading
import time

import pytest

import pydremo

NUM_OBJECTS = 14

SWITCH = """(define (domain switch) (:requirements :typing :existential-preconditions :universal-preconditions)
  (:types thing other)
  (:predicates (on) (marked ?x - thing))
  (:action switch-on :parameters () :precondition (not (on)) :effect (on)))"""


def switch_problem(goal):
    things = " ".join(f"t{i}" for i in range(NUM_OBJECTS))
    return f"(define (problem p) (:domain switch) (:objects {things} - thing) (:init) (:goal {goal}))"


def nested_exists(depth, body, variable_type="thing"):
    return "".join(f"(exists (?v{i} - {variable_type}) " for i in range(depth)) + body + ")" * depth


def solve(lifted):
    task = pydremo.ground(lifted)
    context = pydremo.ExecutionContext()
    repository = pydremo.GroundStateRepository(0, task, pydremo.GroundAxiomEvaluator(0, task, context))
    generator = pydremo.GroundSuccessorGenerator(0, task, context, repository)
    return task, pydremo.find_solution_brfs(task, generator)


@pytest.fixture(scope="module")
def switch():
    return pydremo.PlanningDomain.from_text(SWITCH)


def test_unused_quantified_variables_do_not_multiply_the_axioms(switch):
    # Six nested variables over 14 objects used to give 14^6 ground axioms.
    task, result = solve(pydremo.LiftedTask.from_text(switch, switch_problem(nested_exists(6, "(on)"))))
    assert task.get_num_axioms() <= NUM_OBJECTS
    assert result.status == pydremo.SearchStatus.SOLVED and len(result.plan) == 1


@pytest.mark.parametrize("goal,solvable", [
    # An unused variable still asks for an object of its type.
    (nested_exists(3, "(on)"), True),
    (nested_exists(3, "(on)", "other"), False),
    ("(and (on) (exists (?a - thing ?b - other) (on)))", False),
    # ... and a universal one holds vacuously when there is none.
    ("(and (on) (forall (?v - other) (not (on))))", True),
    ("(and (on) (forall (?v - thing) (not (on))))", False),
    # Used and unused variables together: ?u is used, the rest are not.
    ("(exists (?u - thing) " + nested_exists(4, "(and (on) (not (marked ?u)))") + ")", True),
    ("(exists (?u - thing) " + nested_exists(4, "(and (on) (marked ?u))") + ")", False),
])
def test_unused_quantified_variables_keep_their_meaning(switch, goal, solvable):
    _, result = solve(pydremo.LiftedTask.from_text(switch, switch_problem(goal)))
    assert result.status == (pydremo.SearchStatus.SOLVED if solvable else pydremo.SearchStatus.UNSOLVABLE)


def big_lifted_task(num_objects):
    """Grounding joins every triple of objects: most of a second at this size."""
    domain = pydremo.PlanningDomain.from_text("""(define (domain triples)
      (:predicates (item ?x) (triple ?x ?y ?z))
      (:action join :parameters (?x ?y ?z) :precondition (and (item ?x) (item ?y) (item ?z)) :effect (triple ?x ?y ?z)))""")
    objects = " ".join(f"o{i}" for i in range(num_objects))
    init = " ".join(f"(item o{i})" for i in range(num_objects))
    return pydremo.LiftedTask.from_text(domain, f"(define (problem p) (:domain triples) (:objects {objects}) (:init {init}) (:goal (triple o0 o1 o2)))")


@pytest.mark.skipif(threading.current_thread() is not threading.main_thread(), reason="signals reach the main thread only")
def test_grounding_stops_on_keyboard_interrupt_and_can_run_again(assert_interrupted):
    num_objects = 64
    lifted = big_lifted_task(num_objects)
    interrupted_after = assert_interrupted(lambda: pydremo.ground(lifted), within=float("inf"))

    start = time.perf_counter()
    task = pydremo.ground(lifted)
    full_grounding = time.perf_counter() - start
    assert task.get_num_actions() == num_objects ** 3
    assert task.get_num_variables() == num_objects ** 3
    # A handler that runs only once the call has returned would come after all the
    # work: the interrupted call stops well before a whole grounding.
    assert interrupted_after < full_grounding / 2
