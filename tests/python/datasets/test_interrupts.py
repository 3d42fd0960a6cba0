"""Long native calls stop with KeyboardInterrupt soon after the signal, and what they used
stays usable.

Gripper with 20 balls has about 243 million states: no call below ends on its own within
the test's time. Each also has a time limit, so that a missing interrupt fails the test
instead of hanging it."""

import time

import pytest

import pydremo
from roravoz import datasets

from .conftest import DATA

SAFETY_LIMIT = 20.0


@pytest.fixture(scope="module")
def gripper():
    domain = pydremo.PlanningDomain.from_file(str(DATA / "gripper" / "domain.pddl"))
    lifted = pydremo.LiftedTask.from_file(domain, str(DATA / "gripper" / "bench-20.pddl"))
    return {"lifted": lifted, "ground": pydremo.ground(lifted), "execution_context": pydremo.ExecutionContext()}


def prefix(tag):
    return tag.capitalize()


def context(gripper, tag):
    return getattr(datasets, prefix(tag) + "TaskSearchContext")(gripper[tag], gripper["execution_context"])


def search_options(tag, kind, **values):
    options = getattr(pydremo, prefix(tag) + kind + "Options")()
    options.max_time = SAFETY_LIMIT
    for name, value in values.items():
        setattr(options, name, value)
    return options


@pytest.mark.parametrize("tag", ["ground", "lifted"])
@pytest.mark.parametrize("search", ["brfs", "iw"])
def test_searches_stop_on_keyboard_interrupt_and_the_generator_stays_usable(gripper, tag, search, assert_interrupted):
    search_context = context(gripper, tag)
    task, generator = search_context.task, search_context.successor_generator
    if search == "brfs":
        assert_interrupted(lambda: pydremo.find_solution_brfs(task, generator, search_options(tag, "BrFS")))
    else:
        # IW(4) over gripper's atoms runs long before it could prove anything (IW(0) to IW(3) alone take
        # over a second on this machine, so a fast machine cannot finish before the signal).
        assert_interrupted(lambda: pydremo.find_solution_iw(task, generator, 4, search_options(tag, "IW")))
    result = pydremo.find_solution_brfs(task, generator, search_options(tag, "BrFS", max_num_states=500))
    assert result.status == pydremo.SearchStatus.OUT_OF_STATES
    assert pydremo.find_solution_iw(task, generator, 1, search_options(tag, "IW", max_num_states=500)).status in (
        pydremo.SearchStatus.OUT_OF_STATES, pydremo.SearchStatus.EXHAUSTED, pydremo.SearchStatus.SOLVED)


def generation_options(max_num_states=4294967295):
    options = datasets.StateGraphGenerationOptions()
    options.max_time = SAFETY_LIMIT
    options.max_num_states = max_num_states
    return options


@pytest.mark.parametrize("tag", ["ground", "lifted"])
def test_state_graph_generation_stops_on_keyboard_interrupt_and_the_context_stays_usable(gripper, tag, assert_interrupted):
    search_context = context(gripper, tag)
    generate = getattr(datasets, f"generate_{tag}_state_graph_result")
    assert_interrupted(lambda: generate(search_context, generation_options()))
    result = generate(search_context, generation_options(1000))
    assert result.status == pydremo.SearchStatus.OUT_OF_STATES
    forward = result.graph.get_forward_graph()
    assert forward.get_num_vertices() == 1000
    initial = search_context.successor_generator.get_initial_node().get_state()
    assert forward.get_vertex_property(0).state == initial
    annotated = getattr(datasets, f"annotate_{tag}_state_graph")(search_context, result.graph, datasets.StateGraphCostMode.UNIT_COST)
    assert annotated.get_forward_graph().get_num_vertices() == 1000


def test_annotation_stops_on_keyboard_interrupt_and_the_graph_stays_usable(gripper, keyboard_interrupt_after):
    search_context = context(gripper, "ground")
    graph = datasets.generate_ground_state_graph(search_context, generation_options(200000))
    unit = datasets.StateGraphCostMode.UNIT_COST
    start = time.monotonic()
    whole = datasets.annotate_ground_state_graph(search_context, graph, unit)
    whole_time = time.monotonic() - start
    # Annotation is too quick to outlast a fixed delay, so the signal comes early and the
    # interrupted call must end well before a whole one would.
    start = time.monotonic()
    with pytest.raises(KeyboardInterrupt):
        with keyboard_interrupt_after(whole_time / 10):
            datasets.annotate_ground_state_graph(search_context, graph, unit)
    assert time.monotonic() - start < whole_time * 0.6
    assert graph.get_forward_graph().get_num_vertices() == whole.get_forward_graph().get_num_vertices() == 200000
    small = datasets.generate_ground_state_graph(search_context, generation_options(1000))
    assert datasets.annotate_ground_state_graph(search_context, small, unit).get_forward_graph().get_vertex_property(0).is_initial
