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
from generation_helpers import Space, atoms, evaluate_text  # noqa: E402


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


# Ground states do not store their derived atoms; generation holds the atoms of every state at once.
DERIVED_DOMAIN = """(define (domain d) (:requirements :strips :derived-predicates :negative-preconditions)
 (:predicates (p ?x) (q ?x) (e ?x ?y) (n ?x ?y))
 (:derived (q ?x) (p ?x)) (:derived (n ?x ?y) (e ?x ?y))
 (:derived (n ?x ?y) (exists (?z) (and (n ?x ?z) (e ?z ?y))))
 (:action a :parameters (?x) :precondition (not (p ?x)) :effect (p ?x)))"""
DERIVED_PROBLEM = "(define (problem d1) (:domain d) (:objects o1 o2 o3) (:init (e o1 o2) (e o2 o3)) (:goal (p o1)))"
ATOMIC_ROLES = ['@r_atomic_state "e"', '@r_atomic_state "n"']


def initial_state_and_successor(domain, ground):
    lifted = pydremo.LiftedTask.from_text(domain, DERIVED_PROBLEM)
    task, prefix = (pydremo.ground(lifted), "Ground") if ground else (lifted, "Lifted")
    context = pydremo.ExecutionContext()
    states = getattr(pydremo, prefix + "StateRepository")(0, task, getattr(pydremo, prefix + "AxiomEvaluator")(0, task, context))
    generator = getattr(pydremo, prefix + "SuccessorGenerator")(0, task, context, states)
    start = generator.get_initial_node()
    return [start.get_state(), generator.get_labeled_successor_nodes(start)[0].get_node().get_state()]


def plain_denotations(text, states):
    """The denotation of a feature text in each state, by the plain evaluator."""
    values = []
    for state in states:
        facts = atoms(state)
        universe = sorted({name for rows in facts.values() for row in rows for name in row})
        values.append(frozenset(evaluate_text(text, facts, universe)))
    return tuple(values)


@pytest.mark.parametrize("concepts", [["@c_bot", '@c_atomic_state "q"'], ["@c_bot", "@c_top", '@c_atomic_state "p"', '@c_atomic_state "q"']],
                         ids=["q", "p-q"])
@pytest.mark.parametrize("reverse", [False, True], ids=["s0-s1", "s1-s0"])
def test_atomic_features_of_derived_predicates_are_kept_once_per_denotation(concepts, reverse):
    # q holds where p does: each feature is kept exactly when its denotations over the states are new.
    domain = pydremo.PlanningDomain.from_text(DERIVED_DOMAIN)
    text = f'((concept C ({" or ".join(t[1:] for t in concepts)})) (role R ({" or ".join(t[1:] for t in ATOMIC_ROLES)})))'
    grammar = c.translate(kr.dl.base.parse_grammar(text, domain.get_domain(), g.ConstructorRepositoryFactory().create(domain)),
                          c.ConstructorRepositoryFactory().create(domain))
    options = c.GenerateOptions()
    options.max_syntactic_complexity = 1
    kept = {}
    for ground in (True, False):
        states = initial_state_and_successor(domain, ground)[::-1 if reverse else 1]
        generate = c.generate_ground if ground else c.generate_lifted
        results = generate(grammar, states, s.ConstructorRepositoryFactory().create(domain), options)
        kept[ground] = [[str(f) for f in features] for features in (results.concepts, results.roles)]
        for features, candidates in zip(kept[ground], (concepts, ATOMIC_ROLES)):
            found = [plain_denotations(f, states) for f in features]
            assert len(set(found)) == len(found)
            assert set(found) == {plain_denotations(t, states) for t in candidates}
    assert kept[True] == kept[False]


def test_ground_and_lifted_generation_agree_on_a_derived_domain_in_either_state_order():
    kept = {}
    for ground in (True, False):
        space = Space("blocks-derived", "p01.pddl", ground=ground)
        for order in (space.states, space.states[::-1]):
            results = space.run(5, states=order)
            lists = [results.concepts, results.roles, results.booleans, results.numericals]
            kept[ground, order is space.states] = [[str(f) for f in features] for features in lists]
            for features in lists:
                signatures = [signature(space, feature) for feature in features]
                assert len(set(signatures)) == len(signatures)
    assert len(set(map(str, kept.values()))) == 1
