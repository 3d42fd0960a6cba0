"""Small helpers shared by the planning tests: loading data/ problems and
walking state spaces through the public API."""

import contextlib
import json
import os
import pathlib

import pydremo

DATA = pathlib.Path(__file__).resolve().parents[3] / "data"
FACTS = json.loads((DATA / "facts.json").read_text())["domains"]


def problem_facts(domain, problem):
    return FACTS[domain]["problems"][problem]


def small_problems(*, solvable=None, max_states=3000):
    """(domain folder, problem name) of every listed problem with a known, small state space."""
    cases = []
    for domain, entry in sorted(FACTS.items()):
        for name, facts in sorted(entry["problems"].items()):
            if facts.get("num_states") is None or facts["num_states"] > max_states:
                continue
            if solvable is not None and facts.get("solvable") != solvable:
                continue
            cases.append((domain, name))
    return cases


def load_lifted(domain, problem):
    planning_domain = pydremo.PlanningDomain.from_file(str(DATA / domain / "domain.pddl"))
    return pydremo.LiftedTask.from_file(planning_domain, str(DATA / problem_facts(domain, problem)["problem"]))


def make_context(task):
    """(task, state repository, successor generator) of a ground or lifted task."""
    ground = isinstance(task, pydremo.GroundTask)
    prefix = "Ground" if ground else "Lifted"
    context = pydremo.ExecutionContext()
    evaluator = getattr(pydremo, prefix + "AxiomEvaluator")(0, task, context)
    repository = getattr(pydremo, prefix + "StateRepository")(0, task, evaluator)
    generator = getattr(pydremo, prefix + "SuccessorGenerator")(0, task, context, repository)
    return task, repository, generator


def explore(generator):
    """Breadth-first over the reachable states: (states as frozensets of atom texts in
    discovery order, transitions as (source, action text, target) index triples)."""
    start = generator.get_initial_node()
    seen = {start.get_state().get_index(): 0}
    order = [start]
    transitions = []
    i = 0
    while i < len(order):
        node = order[i]
        source = seen[node.get_state().get_index()]
        for labeled in generator.get_labeled_successor_nodes(node):
            state = labeled.get_node().get_state()
            if state.get_index() not in seen:
                seen[state.get_index()] = len(order)
                order.append(labeled.get_node())
            transitions.append((source, str(labeled.get_label()), seen[state.get_index()]))
        i += 1
    states = [frozenset(n.get_state().get_fluent_atoms()) | frozenset(n.get_state().get_derived_atoms()) for n in order]
    return states, transitions


@contextlib.contextmanager
def binding_tree_at_once():
    """Lifted tasks whose first generator is made inside make their binding tree with it,
    instead of once their joins have taken long enough to pay for it."""
    os.environ["DREMO_BINDING_TREE"] = "eager"
    try:
        yield
    finally:
        del os.environ["DREMO_BINDING_TREE"]


def make_context_with_tree(task):
    """make_context of a lifted task whose generators match through the binding tree from the first state."""
    with binding_tree_at_once():
        return make_context(task)


def warmed(generator, expansions=256):
    """The generator after expanding its initial state many times: a lifted generator
    whose joins have taken long enough matches the schemas that fit its task's tree through it."""
    start = generator.get_initial_node()
    for _ in range(expansions):
        generator.get_labeled_successor_nodes(start)
    return generator


def explore_lifted_and_ground(make_task):
    """explore() of a lifted task from `make_task` and of the grounding of another one:
    ((lifted states, lifted transitions), (ground states, ground transitions)). The lifted
    task is explored three times, by a fresh generator, by a warmed one and by one whose
    task made its binding tree at once, which must agree."""
    lifted = explore(make_context(make_task())[2])
    assert explore(warmed(make_context(make_task())[2])) == lifted, "a warmed lifted generator differs from a fresh one"
    assert explore(make_context_with_tree(make_task())[2]) == lifted, "a lifted generator with its binding tree differs from a fresh one"
    return lifted, explore(make_context(pydremo.ground(make_task()))[2])
