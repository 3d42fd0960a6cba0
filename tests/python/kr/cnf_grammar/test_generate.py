"""Feature generation: options, status, results, acceptance of arguments and the
invariants of the generated features, checked through the semantics views."""

import datetime
import enum
import gc
import pathlib
import sys

import pydremo
import pytest
from roravoz import kr

c = kr.dl.base.cnf_grammar
g = kr.dl.base.grammar
s = kr.dl.base.semantics
DATA = pathlib.Path(__file__).resolve().parents[4] / "data"

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from generation_helpers import Space  # noqa: E402


@pytest.fixture(scope="module")
def blocks():
    return Space("blocks3", "p01.pddl")


@pytest.fixture(scope="module", params=[("blocks3", "p01.pddl", True), ("gripper", "p01.pddl", False)],
                ids=["ground-blocks", "lifted-gripper"])
def space(request):
    return Space(*request.param)


def signature(space, feature):
    builder, denotations = s.Builder(), s.DenotationRepositoryFactory().create()
    context_class = getattr(s, space.prefix + "EvaluationContext")
    return tuple(str(feature.evaluate(context_class(state, builder, denotations))) for state in space.states)


def test_options_and_status_types():
    options = c.GenerateOptions()
    assert options.max_syntactic_complexity == 0 and options.max_time is None
    for value, expected in [(1.5, datetime.timedelta(seconds=1, microseconds=500000)), (1e-7, datetime.timedelta(0)),
                            (-1.5, datetime.timedelta(seconds=-1.5)), (datetime.timedelta(days=2), datetime.timedelta(days=2))]:
        options.max_time = value
        assert options.max_time == expected
    options.max_time = None
    assert options.max_time is None
    with pytest.raises(TypeError):
        options.max_time = 5
    for value in [2**64 - 1, 0, True]:
        options.max_syntactic_complexity = value
        assert options.max_syntactic_complexity == int(value)
    for value in [-1, 2.0, 2**64, None]:
        with pytest.raises(TypeError):
            options.max_syntactic_complexity = value
    assert issubclass(c.GenerateStatus, enum.Enum) and not issubclass(c.GenerateStatus, int)
    assert [m.name for m in c.GenerateStatus] == ["COMPLETED", "OUT_OF_TIME"]
    assert c.GenerateStatus.COMPLETED != 0


def test_invariants(space):
    bound = 5
    results = space.run(bound)
    statistics = results.statistics
    assert results.status == c.GenerateStatus.COMPLETED
    lists = [results.concepts, results.roles, results.booleans, results.numericals]
    assert statistics.num_generated == statistics.num_pruned + statistics.num_kept
    assert statistics.num_kept == sum(len(features) for features in lists) > 0
    assert isinstance(statistics.total_time, datetime.timedelta)
    for features, cls in zip(lists, [s.Concept, s.Role, s.Boolean, s.Numerical]):
        assert all(isinstance(feature, cls) for feature in features)
        assert all(feature.syntactic_complexity() <= bound for feature in features)
        signatures = [signature(space, feature) for feature in features]
        assert len(set(signatures)) == len(signatures)
    smaller = space.run(bound - 1)
    for small, large in zip([smaller.concepts, smaller.roles, smaller.booleans, smaller.numericals], lists):
        assert [str(f) for f in small] == [str(f) for f in large[:len(small)]]


def test_limits(blocks):
    empty = blocks.run(0)
    assert (empty.status, empty.statistics.num_generated, empty.concepts) == (c.GenerateStatus.COMPLETED, 0, [])
    late = blocks.run(4, max_time=datetime.timedelta(0))
    assert late.status == c.GenerateStatus.OUT_OF_TIME and late.statistics.num_kept == 0
    assert blocks.run(3, max_time=60.0).status == c.GenerateStatus.COMPLETED


@pytest.mark.parametrize("states, accepted", [
    ("list", True), ("tuple", True), ("empty", True), ("text", False), ("none-element", False), ("lifted", False),
])
def test_states_acceptance(blocks, states, accepted):
    lifted = pydremo.LiftedTask.from_file(blocks.domain, str(DATA / "blocks3" / "p01.pddl"))
    evaluator = pydremo.LiftedAxiomEvaluator(0, lifted, pydremo.ExecutionContext())
    lifted_state = pydremo.LiftedStateRepository(0, lifted, evaluator).get_initial_state()
    value = {"list": blocks.states, "tuple": tuple(blocks.states), "empty": [], "text": "abc",
             "none-element": [blocks.states[0], None], "lifted": [lifted_state]}[states]
    if accepted:
        results = blocks.run(2, states=value)
        assert results.status == c.GenerateStatus.COMPLETED
    else:
        with pytest.raises(TypeError):
            blocks.run(2, states=value)


def test_foreign_domain_is_refused_and_leaves_the_output_usable(blocks):
    gripper = Space("gripper", "p01.pddl")
    output = blocks.output()
    with pytest.raises(ValueError, match="planning domain"):
        blocks.run(2, states=gripper.states, output=output)
    with pytest.raises(ValueError, match="planning domain"):
        blocks.run(2, output=gripper.output())
    assert blocks.run(2, output=output).statistics.num_kept > 0


def test_results_keep_the_output_repository_alive(blocks):
    results = blocks.run(3)
    gc.collect()
    texts = [str(feature) for feature in results.concepts]
    assert texts and all(text.startswith("@c_") for text in texts)
    statistics = results.statistics
    del results
    gc.collect()
    assert statistics.num_kept > 0
    assert results_lists_are_new(blocks)


def results_lists_are_new(blocks):
    results = blocks.run(2)
    first = results.concepts
    first.clear()
    return len(results.concepts) > 0


def test_generating_twice_into_one_repository_finds_the_same_features(blocks):
    output = blocks.output()
    first, second = blocks.run(3, output=output), blocks.run(3, output=output)
    assert first.concepts == second.concepts and first.numericals == second.numericals


def test_states_of_several_tasks_of_one_domain_mix(blocks):
    other = Space("blocks3", "p02.pddl", domain=blocks.domain)
    assert other.task.get_num_objects() != blocks.task.get_num_objects()
    mixed = blocks.states + other.states
    results = blocks.run(4, states=mixed)
    assert results.status == c.GenerateStatus.COMPLETED
    alone = blocks.run(4)
    assert results.statistics.num_kept >= alone.statistics.num_kept
    builder, denotations = s.Builder(), s.DenotationRepositoryFactory().create()
    signatures = set()
    for feature in results.concepts:
        signature = tuple(str(feature.evaluate(s.GroundEvaluationContext(state, builder, denotations))) for state in mixed)
        assert signature not in signatures
        signatures.add(signature)


def test_keyboard_interrupt_stops_generation_and_the_output_stays_usable(blocks, assert_interrupted):
    output = blocks.output()
    assert_interrupted(lambda: blocks.run(40, output=output, max_time=20.0), within=1.3)
    assert blocks.run(3, output=output).statistics.num_kept > 0
