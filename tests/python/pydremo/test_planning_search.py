"""Breadth-first search and iterated width."""

import pathlib
import sys
import datetime
import re

import pytest

import pydremo

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from planning_helpers import DATA, load_lifted, make_context, problem_facts, small_problems

BOTH = pytest.mark.parametrize("make_task", [lambda t: t, pydremo.ground], ids=["lifted", "ground"])


def replay(generator, plan):
    """Checks that every step of the plan is a successor of the step before."""
    node = plan.get_start_node()
    for step in plan.get_labeled_succ_nodes():
        successors = [(str(n.get_label()), n.get_node().get_state()) for n in generator.get_labeled_successor_nodes(node)]
        assert (str(step.get_label()), step.get_node().get_state()) in successors
        node = step.get_node()
    return node


@BOTH
@pytest.mark.parametrize("domain, problem", small_problems(solvable=True))
def test_brfs_finds_shortest_plans(domain, problem, make_task):
    task, _, generator = make_context(make_task(load_lifted(domain, problem)))
    result = pydremo.find_solution_brfs(task, generator)
    assert result.status == pydremo.SearchStatus.SOLVED
    assert result.plan.get_length() == problem_facts(domain, problem)["optimal_plan_length"]
    assert replay(generator, result.plan).get_state() == result.goal_node.get_state()
    assert len(result.plan.get_actions()) == result.plan.get_length()


@BOTH
def test_brfs_reports_unsolvable_and_limits(make_task):
    task, _, generator = make_context(make_task(load_lifted("spanner", "p04")))
    assert pydremo.find_solution_brfs(task, generator).status == pydremo.SearchStatus.UNSOLVABLE

    task, _, generator = make_context(make_task(load_lifted("gripper", "p03")))
    options = getattr(pydremo, type(task).__name__.replace("Task", "BrFSOptions"))()
    options.max_num_states = 10
    result = pydremo.find_solution_brfs(task, generator, options)
    assert result.status == pydremo.SearchStatus.OUT_OF_STATES
    assert result.plan is None and result.goal_node is None
    options.max_num_states = 2**32 - 1
    options.max_time = datetime.timedelta(0)
    assert pydremo.find_solution_brfs(task, generator, options).status == pydremo.SearchStatus.OUT_OF_TIME
    # A negative limit has passed already, as in every other option class.
    options.max_time = -1.0
    assert pydremo.find_solution_brfs(task, generator, options).status == pydremo.SearchStatus.OUT_OF_TIME


@BOTH
@pytest.mark.parametrize("problem", ["p01", "p02", "p03"])
def test_node_costs_follow_action_costs(problem, make_task):
    text = (DATA / problem_facts("logistics", problem)["problem"]).read_text()
    flight_costs = {tuple(m[:2]): float(m[2]) for m in re.findall(r"\(= \(flight-cost (\S+) (\S+)\) (\d+)\)", text)}
    task, _, generator = make_context(make_task(load_lifted("logistics", problem)))
    plan = pydremo.find_solution_brfs(task, generator).plan
    g = plan.get_start_node().get_g()
    for step in plan.get_labeled_succ_nodes():
        label = step.get_label()
        name, objects = label.get_name(), label.get_objects()
        assert str(label) == "(" + " ".join([name] + objects) + ")"
        expected = flight_costs[tuple(objects[1:3])] if name == "fly-airplane" else {"drive-truck": 2.0}.get(name, 1.0)
        assert step.get_node().get_g() - g == pytest.approx(expected)
        g = step.get_node().get_g()
    assert plan.get_cost() == pytest.approx(g)
    assert plan.get_cost() >= problem_facts("logistics", problem)["optimal_cost"]


def test_goal_holding_initially_gives_an_empty_plan():
    task, _, generator = make_context(pydremo.ground(load_lifted("blocks4", "p04")))
    result = pydremo.find_solution_brfs(task, generator)
    assert result.status == pydremo.SearchStatus.SOLVED
    assert result.plan.get_length() == 0
    assert result.goal_node.get_state() == generator.get_initial_node().get_state()


BLOCKS = (DATA / "blocks4" / "domain.pddl").read_text()
GRIPPER = (DATA / "gripper" / "domain.pddl").read_text()
BLOCKS_INIT = "(:objects a b c d) (:init (clear a) (on a b) (on b c) (ontable c) (clear d) (ontable d) (handempty))"
GRIPPER_INIT = """(:objects rooma roomb - room ball1 ball2 ball3 - ball left right - gripper)
  (:init (at-robby rooma) (free left) (free right) (at ball1 rooma) (at ball2 rooma) (at ball3 rooma))"""


def single_goal_task(domain_text, init, goal):
    domain = pydremo.PlanningDomain.from_text(domain_text)
    return pydremo.LiftedTask.from_text(domain, f"(define (problem p) (:domain {domain.get_name()}) {init} (:goal {goal}))")


@BOTH
@pytest.mark.parametrize("domain_text, init, goal, width", [
    (BLOCKS, BLOCKS_INIT, "(clear c)", 1),
    (BLOCKS, BLOCKS_INIT, "(holding b)", 1),
    (BLOCKS, BLOCKS_INIT, "(ontable a)", 1),
    (BLOCKS, BLOCKS_INIT, "(on c d)", 1),
    (GRIPPER, GRIPPER_INIT, "(carry ball2 right)", 1),
    (GRIPPER, GRIPPER_INIT, "(at-robby roomb)", 1),
    (GRIPPER, GRIPPER_INIT, "(at ball1 roomb)", 2),
], ids=["clear", "holding", "ontable", "on", "carry", "at-robby", "at"])
def test_iw_solves_single_atom_goals_at_their_width(domain_text, init, goal, width, make_task):
    task, _, generator = make_context(make_task(single_goal_task(domain_text, init, goal)))
    optimum = pydremo.find_solution_brfs(task, generator).plan.get_length()

    result = pydremo.find_solution_iw(task, generator, width)
    assert result.status == pydremo.SearchStatus.SOLVED
    assert result.plan.get_length() == optimum
    assert goal in result.goal_node.get_state().get_fluent_atoms()
    replay(generator, result.plan)
    if width > 1:
        assert pydremo.find_solution_iw(task, generator, width - 1).status == pydremo.SearchStatus.EXHAUSTED


@BOTH
def test_iw_from_a_start_node_and_with_limits(make_task):
    task, repository, generator = make_context(make_task(single_goal_task(GRIPPER, GRIPPER_INIT, "(at-robby rooma)")))
    prefix = "Ground" if isinstance(task, pydremo.GroundTask) else "Lifted"
    # From the initial state the goal already holds; from the state after a move it takes one step.
    moved = [n.get_node() for n in generator.get_labeled_successor_nodes(generator.get_initial_node())
             if str(n.get_label()) == "(move rooma roomb)"][0]
    options = getattr(pydremo, prefix + "IWOptions")()
    assert pydremo.find_solution_iw(task, generator, 1, options).plan.get_length() == 0
    options.start_node = moved
    result = pydremo.find_solution_iw(task, generator, 1, options)
    assert result.status == pydremo.SearchStatus.SOLVED
    assert result.plan.get_start_node().get_state() == moved.get_state()
    assert result.plan.get_length() == 1

    # With a serialized goal, the start node's own goal count is the bar to beat.
    full = make_context(make_task(load_lifted("gripper", "p02")))
    task, _, generator = full
    options = getattr(pydremo, prefix + "IWOptions")()
    options.goal_strategy = getattr(pydremo, prefix + "SerializedGoalStrategy")(task)
    result = pydremo.find_solution_iw(task, generator, 2, options)
    assert result.status == pydremo.SearchStatus.SOLVED
    assert len([a for a in result.goal_node.get_state().get_fluent_atoms() if a.endswith("roomb)") and a.startswith("(at ball")]) == 1

    options = getattr(pydremo, prefix + "IWOptions")()
    options.max_num_states = 3
    assert pydremo.find_solution_iw(task, generator, 2, options).status == pydremo.SearchStatus.OUT_OF_STATES
    options = getattr(pydremo, prefix + "IWOptions")()
    options.max_time = 0.0
    assert pydremo.find_solution_iw(task, generator, 2, options).status == pydremo.SearchStatus.OUT_OF_TIME


def test_start_node_of_another_repository_is_refused():
    task, _, generator = make_context(pydremo.ground(load_lifted("blocks4", "p01")))
    _, _, other = make_context(task)
    options = pydremo.GroundBrFSOptions()
    options.start_node = other.get_initial_node()
    with pytest.raises(ValueError):
        pydremo.find_solution_brfs(task, generator, options)


@pytest.mark.parametrize("domain, problem", small_problems())
def test_ground_and_lifted_searches_agree_step_for_step(domain, problem):
    # A fresh ground task numbers its actions in the lifted generator's order, so
    # both list successors alike and every search takes the same path.
    ground = make_context(pydremo.ground(load_lifted(domain, problem)))
    lifted = make_context(load_lifted(domain, problem))
    for search in (lambda t, g: pydremo.find_solution_brfs(t, g), lambda t, g: pydremo.find_solution_iw(t, g, 2)):
        ground_result = search(ground[0], ground[2])
        lifted_result = search(lifted[0], lifted[2])
        assert ground_result.status == lifted_result.status
        if ground_result.plan is not None:
            assert ground_result.plan.get_actions() == lifted_result.plan.get_actions()
    assert [str(n.get_label()) for n in ground[2].get_labeled_successor_nodes(ground[2].get_initial_node())] == \
        [str(n.get_label()) for n in lifted[2].get_labeled_successor_nodes(lifted[2].get_initial_node())]


@BOTH
def test_false_static_goal_makes_searches_unsolvable_at_once(make_task):
    domain = pydremo.PlanningDomain.from_text("""
    (define (domain d) (:requirements :strips)
      (:predicates (fixed ?x) (on ?x))
      (:action turn-on :parameters (?x) :precondition (fixed ?x) :effect (on ?x)))""")
    lifted = pydremo.LiftedTask.from_text(domain, """
    (define (problem p) (:domain d) (:objects a b) (:init (fixed a)) (:goal (and (on a) (fixed b))))""")
    task, repository, generator = make_context(make_task(lifted))
    assert not task.get_goal_is_statically_satisfiable()
    assert pydremo.find_solution_brfs(task, generator).status == pydremo.SearchStatus.UNSOLVABLE
    assert pydremo.find_solution_iw(task, generator, 1).status == pydremo.SearchStatus.UNSOLVABLE
    assert len(repository) == 1


@pytest.mark.parametrize("domain, problem", [case for case in small_problems(solvable=True)
                                             if case[0] in ("blocks-derived", "lights", "pieces")])
def test_serialized_iw_over_derived_atoms_agrees_ground_and_lifted(domain, problem):
    # The serialized goal compares each state with the start: two states' derived atoms at once.
    outcomes = {}
    for make_task in (lambda t: t, pydremo.ground):
        task, _, generator = make_context(make_task(load_lifted(domain, problem)))
        prefix = "Ground" if isinstance(task, pydremo.GroundTask) else "Lifted"
        options = getattr(pydremo, prefix + "IWOptions")()
        options.goal_strategy = getattr(pydremo, prefix + "SerializedGoalStrategy")(task)
        results = [pydremo.find_solution_iw(task, generator, width, options) for width in (1, 2)]
        outcomes[prefix] = [(r.status, r.plan.get_actions() if r.plan is not None else None) for r in results]
    assert outcomes["Ground"] == outcomes["Lifted"]
