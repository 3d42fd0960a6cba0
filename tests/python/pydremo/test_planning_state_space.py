"""Ground and lifted tasks span the same reachable state space, and derived atoms are right."""

import pathlib
import sys
import gc
import itertools
import re

import pytest

import pydremo

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from planning_helpers import explore, explore_lifted_and_ground, load_lifted, make_context, make_context_with_tree, problem_facts, small_problems


@pytest.mark.parametrize("domain, problem", small_problems())
def test_ground_and_lifted_state_spaces_agree(domain, problem):
    lifted_states, lifted_transitions = explore(make_context(load_lifted(domain, problem))[2])
    ground_states, ground_transitions = explore(make_context(pydremo.ground(load_lifted(domain, problem)))[2])
    facts = problem_facts(domain, problem)

    assert len(ground_states) == len(lifted_states) == facts["num_states"]
    assert len(ground_transitions) == len(lifted_transitions) == facts["num_transitions"]
    # Same states, and the same labelled transitions between them.
    assert set(ground_states) == set(lifted_states)
    def labelled(states, transitions):
        return sorted((tuple(sorted(states[s])), a, tuple(sorted(states[t]))) for s, a, t in transitions)
    assert labelled(ground_states, ground_transitions) == labelled(lifted_states, lifted_transitions)


@pytest.mark.parametrize("domain, problem", small_problems())
def test_successors_come_in_schema_then_binding_order(domain, problem):
    # A fresh repository numbers ground actions in schema order, then binding order,
    # so ground action index order and the lifted generator's order are one order.
    lifted_states, lifted_transitions = explore(make_context(load_lifted(domain, problem))[2])
    ground_states, ground_transitions = explore(make_context(pydremo.ground(load_lifted(domain, problem)))[2])
    assert lifted_states == ground_states
    assert lifted_transitions == ground_transitions
    # Matched through the binding tree from the first state on, not only once joins paid
    # for it; a second generator of the task uses the tree the first one made.
    task = load_lifted(domain, problem)
    assert explore(make_context_with_tree(task)[2]) == (ground_states, ground_transitions)
    assert explore(make_context(task)[2]) == (ground_states, ground_transitions)


def atom_args(text):
    return tuple(text.strip("()").split()[1:])


@pytest.mark.parametrize("make_task", [lambda t: t, pydremo.ground], ids=["lifted", "ground"])
@pytest.mark.parametrize("problem", ["p01", "p02", "p03"])
def test_derived_atoms_are_closure_and_its_negation(problem, make_task):
    states, _ = explore(make_context(make_task(load_lifted("blocks-derived", problem)))[2])
    for state in states:
        on = {atom_args(a) for a in state if a.startswith("(on ")}
        blocks = {b for pair in on for b in pair} | {atom_args(a)[0] for a in state if a.startswith(("(ontable ", "(holding "))}
        above = set(on)
        while True:
            more = {(x, z) for (x, y) in above for (y2, z) in above if y == y2} - above
            if not more:
                break
            above |= more
        apart = {(x, y) for x, y in itertools.product(blocks, repeat=2) if (x, y) not in above and (y, x) not in above}
        derived_above = {atom_args(a) for a in state if a.startswith("(above ")}
        derived_apart = {atom_args(a) for a in state if a.startswith("(apart ")}
        assert derived_above == above
        assert derived_apart == apart


def test_successors_come_in_a_fixed_order():
    task, _, generator = make_context(pydremo.ground(load_lifted("gripper", "p02")))
    node = generator.get_initial_node()
    first = [str(n.get_label()) for n in generator.get_labeled_successor_nodes(node)]
    again = [str(n.get_label()) for n in generator.get_labeled_successor_nodes(node)]
    assert first == again
    indices = [n.get_label().get_index() for n in generator.get_labeled_successor_nodes(node)]
    assert indices == sorted(indices)

    lifted, _, lifted_generator = make_context(load_lifted("gripper", "p02"))
    labels = [(n.get_label().get_name(), n.get_label().get_objects()) for n in lifted_generator.get_labeled_successor_nodes(lifted_generator.get_initial_node())]
    schema_order = {name: i for i, name in enumerate(lifted.get_schema_names())}
    # Schema order first; within a schema, ascending object numbers.
    assert [schema_order[name] for name, _ in labels] == sorted(schema_order[name] for name, _ in labels)
    assert sorted(labels, key=lambda l: schema_order[l[0]]) == labels


def test_grounding_keeps_only_reachable_atoms_and_actions():
    # `(on a a)` can never hold, and no action may stack onto the table block `t`.
    domain = pydremo.PlanningDomain.from_text("""
    (define (domain d) (:requirements :strips :typing)
      (:types block)
      (:predicates (on ?x ?y - block) (free ?x - block) (fixed ?x - block))
      (:action stack :parameters (?x ?y - block)
        :precondition (and (free ?x) (free ?y) (not (fixed ?y)))
        :effect (and (on ?x ?y) (not (free ?y)))))""")
    lifted = pydremo.LiftedTask.from_text(domain, """
    (define (problem p) (:domain d) (:objects a b t - block)
      (:init (free a) (free b) (fixed t)) (:goal (on a b)))""")
    ground = pydremo.ground(lifted)
    assert sorted(ground.get_variable_atoms()) == ["(free a)", "(free b)", "(on a a)", "(on a b)", "(on b a)", "(on b b)"]
    assert sorted(str(a) for a in ground.get_actions()) == ["(stack a a)", "(stack a b)", "(stack b a)", "(stack b b)"]
    assert ground.get_static_atoms() == ["(fixed t)"]


def test_state_views_and_repository():
    task, repository, generator = make_context(pydremo.ground(load_lifted("blocks4", "p01")))
    initial = repository.get_initial_state()
    assert initial.get_index() == 0
    assert initial == generator.get_initial_node().get_state()
    assert hash(initial) == hash(repository.get_state(0))
    assert sorted(initial.get_fluent_atoms()) == sorted(task.get_initial_atoms())
    values = initial.get_fluent_facts()
    assert len(values) == task.get_num_variables()
    atoms = task.get_variable_atoms()
    assert sorted(a for a, v in zip(atoms, values) if v == 1) == sorted(initial.get_fluent_atoms())

    successors = generator.get_labeled_successor_nodes(generator.get_initial_node())
    assert [n.get_node().get_state().get_index() for n in successors] == list(range(1, len(successors) + 1))
    assert len(repository) == 1 + len(successors)

    # A second context numbers its own states: equal indices, different states.
    _, other_repository, _ = make_context(task)
    assert other_repository.get_initial_state().get_index() == 0
    assert other_repository.get_initial_state() != initial

    with pytest.raises(IndexError):
        repository.get_state(len(repository))


def test_lifted_states_list_atom_indices():
    task, repository, generator = make_context(load_lifted("blocks4", "p01"))
    initial = repository.get_initial_state()
    assert len(initial.get_fluent_facts()) == len(initial.get_fluent_atoms())
    generator.get_labeled_successor_nodes(generator.get_initial_node())
    assert task.get_num_ground_actions() > 0


def test_contexts_refuse_parts_of_other_tasks():
    task_a = pydremo.ground(load_lifted("blocks4", "p01"))
    task_b = pydremo.ground(load_lifted("blocks4", "p01"))
    context = pydremo.ExecutionContext()
    evaluator_b = pydremo.GroundAxiomEvaluator(0, task_b, context)
    with pytest.raises(ValueError):
        pydremo.GroundStateRepository(0, task_a, evaluator_b)
    _, _, generator_a = make_context(task_a)
    _, _, generator_b = make_context(task_b)
    with pytest.raises(ValueError):
        generator_a.get_labeled_successor_nodes(generator_b.get_initial_node())


def test_views_keep_their_owners_alive():
    _, _, generator = make_context(pydremo.ground(load_lifted("blocks4", "p01")))
    labeled = generator.get_labeled_successor_nodes(generator.get_initial_node())[0]
    state = labeled.get_node().get_state()
    label = labeled.get_label()
    text = str(label)
    del generator, labeled
    gc.collect()
    assert str(label) == text and re.fullmatch(r"\((pick-up|unstack) [abc]( [abc])?\)", text)
    assert state.get_fluent_atoms()


BRIEFCASE = """
(define (domain briefcase) (:requirements :strips :typing :conditional-effects :negative-preconditions :disjunctive-preconditions)
  (:types place thing)
  (:predicates (at-case ?p - place) (at ?t - thing ?p - place) (in ?t - thing) (road ?a ?b - place))
  (:action move :parameters (?from ?to - place)
    :precondition (and (at-case ?from) (or (road ?from ?to) (road ?to ?from)))
    :effect (and (not (at-case ?from)) (at-case ?to)
                 (forall (?t - thing) (when (in ?t) (and (at ?t ?to) (not (at ?t ?from)))))))
  (:action put-in :parameters (?t - thing ?p - place)
    :precondition (and (at ?t ?p) (at-case ?p) (not (in ?t)))
    :effect (in ?t))
  (:action take-out :parameters (?t - thing)
    :precondition (in ?t)
    :effect (not (in ?t))))
"""

BRIEFCASE_PROBLEM = """
(define (problem p) (:domain briefcase)
  (:objects home office park - place book pen - thing)
  (:init (at-case home) (at book home) (at pen office) (road home office) (road office park))
  (:goal (and (at book park) (at pen home) (not (in book)) (not (in pen)))))
"""


@pytest.mark.parametrize("make_task", [lambda t: t, pydremo.ground], ids=["lifted", "ground"])
def test_conditional_effects_and_disjunctive_preconditions(make_task):
    domain = pydremo.PlanningDomain.from_text(BRIEFCASE)
    task, _, generator = make_context(make_task(pydremo.LiftedTask.from_text(domain, BRIEFCASE_PROBLEM)))
    states, transitions = explore(generator)
    # Case at one of 3 places; each thing in the case (at the case's place) or at one of 3 places.
    assert len(states) == 3 * 4 * 4
    for state in states:
        case = [a for a in state if a.startswith("(at-case ")][0].split()[1].rstrip(")")
        for thing in ("book", "pen"):
            if f"(in {thing})" in state:
                assert f"(at {thing} {case})" in state
            assert len([a for a in state if a.startswith(f"(at {thing} ")]) == 1
    result = pydremo.find_solution_brfs(task, generator)
    assert result.status == pydremo.SearchStatus.SOLVED
    assert result.plan.get_length() == 8


def test_conditional_state_spaces_agree():
    domain = pydremo.PlanningDomain.from_text(BRIEFCASE)
    lifted_states, lifted_transitions = explore(make_context(pydremo.LiftedTask.from_text(domain, BRIEFCASE_PROBLEM))[2])
    ground_states, ground_transitions = explore(make_context(pydremo.ground(pydremo.LiftedTask.from_text(domain, BRIEFCASE_PROBLEM)))[2])
    fluent = lambda states: {frozenset(a for a in s if "or-" not in a and "exists-" not in a) for s in states}
    assert fluent(ground_states) == fluent(lifted_states)
    assert len(ground_transitions) == len(lifted_transitions)


def test_repository_made_in_python_hands_out_states_that_keep_it_alive():
    task = pydremo.ground(load_lifted("blocks4", "p01"))
    context = pydremo.ExecutionContext()
    repository = pydremo.GroundStateRepository(0, task, pydremo.GroundAxiomEvaluator(0, task, context))
    state = repository.get_initial_state()
    del repository
    gc.collect()
    assert sorted(state.get_fluent_atoms()) == sorted(task.get_initial_atoms())
    assert len(state.get_state_repository()) == 1


def test_lifted_actions_delete_atoms_first_seen_after_them():
    # `reset` deletes (mark a) before any state holds it; the lifted generator keeps
    # the ground action it made and must still delete the atom later.
    domain = pydremo.PlanningDomain.from_text("""
    (define (domain d) (:requirements :strips)
      (:predicates (mark ?x) (ready))
      (:action reset :parameters (?x) :precondition (ready) :effect (not (mark ?x)))
      (:action set :parameters (?x) :precondition (ready) :effect (mark ?x)))""")
    text = "(define (problem p) (:domain d) (:objects a) (:init (ready)) (:goal (mark a)))"
    lifted_states, lifted_transitions = explore(make_context(pydremo.LiftedTask.from_text(domain, text))[2])
    ground_states, ground_transitions = explore(make_context(pydremo.ground(pydremo.LiftedTask.from_text(domain, text)))[2])
    assert set(lifted_states) == set(ground_states)
    assert sorted((lifted_states[s], a, lifted_states[t]) for s, a, t in lifted_transitions if a == "(reset a)") == sorted(
        (ground_states[s], a, ground_states[t]) for s, a, t in ground_transitions if a == "(reset a)")
    # (ready) is static: states hold only (mark a) or nothing.
    assert (frozenset({"(mark a)"}), "(reset a)", frozenset()) in {(lifted_states[s], a, lifted_states[t]) for s, a, t in lifted_transitions}


# Reachability over edges that toggle, written with the recursive literal left,
# right or twice: fixpoints that match only the atoms new in the round before
# must still find every path, and a body that reads the closure twice must too.
REACHABILITY = """
(define (domain reach) (:requirements :strips :derived-predicates)
  (:predicates (edge ?x ?y) (link ?x ?y) (reach ?x ?y) (open ?x ?y))
  (:derived (reach ?x ?y) (and (edge ?x ?y) (open ?x ?y)))
  (:derived (reach ?x ?z) {rule})
  (:action toggle-on :parameters (?x ?y) :precondition (and (link ?x ?y) (not (open ?x ?y))) :effect (open ?x ?y))
  (:action toggle-off :parameters (?x ?y) :precondition (and (link ?x ?y) (open ?x ?y)) :effect (not (open ?x ?y))))
"""
REACHABILITY_PROBLEM = """
(define (problem chain) (:domain reach) (:objects a b c d e)
  (:init (edge a b) (edge b c) (edge c d) (edge d e) (edge e a) (link b c) (link d e) (link e a)
         (open a b) (open b c) (open c d))
  (:goal (reach a a)))
"""


@pytest.mark.parametrize("rule", [
    "(exists (?y) (and (edge ?x ?y) (open ?x ?y) (reach ?y ?z)))",
    "(exists (?y) (and (reach ?x ?y) (edge ?y ?z) (open ?y ?z)))",
    "(exists (?y) (and (reach ?x ?y) (reach ?y ?z)))",
], ids=["right-linear", "left-linear", "nonlinear"])
@pytest.mark.parametrize("make_task", [lambda t: t, pydremo.ground], ids=["lifted", "ground"])
def test_recursive_axioms_derive_the_whole_closure(rule, make_task):
    domain = pydremo.PlanningDomain.from_text(REACHABILITY.replace("{rule}", rule))
    states, _ = explore(make_context(make_task(pydremo.LiftedTask.from_text(domain, REACHABILITY_PROBLEM)))[2])
    assert len(states) == 8
    for state in states:
        reach = {atom_args(a) for a in state if a.startswith("(open ")}
        while more := {(x, z) for (x, y) in reach for (y2, z) in reach if y == y2} - reach:
            reach |= more
        assert {atom_args(a) for a in state if a.startswith("(reach ")} == reach


# One stratum (no negation) whose predicates form several groups: a closure, a
# pair of predicates defined through each other (paths of odd and even length),
# and readers of both that read the closure twice. Declared readers first or
# producers first, every state must derive the same atoms, ground and lifted.
LAYERED_AXIOMS = [
    "(:derived (both ?x ?y) (and (reach ?x ?y) (reach ?y ?x)))",
    "(:derived (cycle) (exists (?x) (and (odd ?x ?x) (even ?x ?x))))",
    "(:derived (even ?x ?z) (exists (?y) (and (odd ?x ?y) (edge ?y ?z) (open ?y ?z))))",
    "(:derived (odd ?x ?y) (and (edge ?x ?y) (open ?x ?y)))",
    "(:derived (odd ?x ?z) (exists (?y) (and (even ?x ?y) (edge ?y ?z) (open ?y ?z))))",
    "(:derived (reach ?x ?y) (or (odd ?x ?y) (even ?x ?y)))",
]
LAYERED = """
(define (domain reach) (:requirements :strips :derived-predicates :disjunctive-preconditions)
  (:predicates (edge ?x ?y) (link ?x ?y) (open ?x ?y) (reach ?x ?y) (odd ?x ?y) (even ?x ?y) (both ?x ?y) (cycle))
  {axioms}
  (:action toggle-on :parameters (?x ?y) :precondition (and (link ?x ?y) (not (open ?x ?y))) :effect (open ?x ?y))
  (:action toggle-off :parameters (?x ?y) :precondition (and (link ?x ?y) (open ?x ?y)) :effect (not (open ?x ?y))))
"""


@pytest.mark.parametrize("axioms", [LAYERED_AXIOMS, LAYERED_AXIOMS[::-1]], ids=["readers-first", "producers-first"])
def test_axioms_of_one_stratum_in_any_order_agree_ground_and_lifted(axioms):
    domain = pydremo.PlanningDomain.from_text(LAYERED.replace("{axioms}", "\n  ".join(axioms)))
    make = lambda: pydremo.LiftedTask.from_text(domain, REACHABILITY_PROBLEM.replace("(reach a a)", "(cycle)"))
    lifted_states, lifted_transitions = explore(make_context(make())[2])
    ground_states, ground_transitions = explore(make_context(pydremo.ground(make()))[2])
    assert (lifted_states, lifted_transitions) == (ground_states, ground_transitions)
    assert len(lifted_states) == 8
    for state in lifted_states:
        steps = {atom_args(a) for a in state if a.startswith("(open ")}
        odd, even = set(steps), set()
        while True:
            more_even = {(x, z) for (x, y) in odd for (y2, z) in steps if y == y2} - even
            more_odd = {(x, z) for (x, y) in even for (y2, z) in steps if y == y2} - odd
            if not more_even and not more_odd:
                break
            even |= more_even
            odd |= more_odd
        reach = odd | even
        derived = lambda name: {atom_args(a) for a in state if a.startswith(f"({name} ")}
        assert (derived("odd"), derived("even"), derived("reach")) == (odd, even, reach)
        assert derived("both") == {(x, y) for (x, y) in reach if (y, x) in reach}
        assert ("(cycle)" in state) == any((x, x) in odd and (x, x) in even for x in "abcde")


# Lifted axioms are evaluated by joins while a state derives atoms no state has
# derived before, and otherwise from the static bindings of each axiom, compiled
# once per task: a second walk over the same task, with a fresh evaluator,
# evaluates every state the second way. A derived predicate of four arguments over
# 33 objects has too many bindings to compile, which leaves joins for every state.
WIDE = """
(define (domain wide) (:requirements :strips :derived-predicates :negative-preconditions)
  (:predicates (link ?x ?y) (open ?x ?y) (pair ?a ?b ?c ?d) (closed ?x ?y))
  (:derived (pair ?a ?b ?c ?d) (and (open ?a ?b) (open ?c ?d)))
  (:derived (closed ?x ?y) (and (link ?x ?y) (not (open ?x ?y))))
  (:action toggle-on :parameters (?x ?y) :precondition (closed ?x ?y) :effect (open ?x ?y))
  (:action toggle-off :parameters (?x ?y) :precondition (and (link ?x ?y) (open ?x ?y)) :effect (not (open ?x ?y))))
"""
WIDE_PROBLEM = """
(define (problem wide) (:domain wide)
  (:objects {objects})
  (:init (link o0 o1) (link o1 o2) (link o2 o3) (open o0 o1))
  (:goal (pair o1 o2 o2 o3)))
""".replace("{objects}", " ".join(f"o{i}" for i in range(33)))


def text_task(domain, problem):
    return lambda: pydremo.LiftedTask.from_text(pydremo.PlanningDomain.from_text(domain), problem)


def data_task(domain, problem):
    return lambda: load_lifted(domain, problem)


@pytest.mark.parametrize("make", [
    data_task("folding", "p02"),          # coordinates along a static chain, pairs of nodes read twice, negation
    data_task("pathways", "p02"),         # a closure over a static part-of relation
    data_task("blocks-derived", "p02"),   # a closure over a fluent relation, and its negation
    data_task("pieces", "p02"),           # a universal over negated fluents, non-recursive readers
    data_task("lights", "p02"),           # a reader of a fluent over a static adjacency, a universal
    text_task(REACHABILITY.replace("{rule}", "(exists (?y) (and (reach ?x ?y) (reach ?y ?z)))"), REACHABILITY_PROBLEM),
    text_task(LAYERED.replace("{axioms}", "\n  ".join(LAYERED_AXIOMS)), REACHABILITY_PROBLEM.replace("(reach a a)", "(cycle)")),
    text_task(WIDE, WIDE_PROBLEM),
], ids=["folding", "pathways", "blocks-derived", "pieces", "lights", "nonlinear-closure", "mutual-recursion", "too-wide"])
def test_lifted_axioms_evaluated_anew_or_from_numbered_atoms_agree_with_ground(make):
    ground = explore(make_context(pydremo.ground(make()))[2])
    task = make()
    first = explore(make_context(task)[2])
    again = explore(make_context(task)[2])
    assert first == ground
    assert again == ground


def corridor_task(cells):
    """A walker on a corridor of cells that steps, hops two cells or leaps ten, and
    grabs tokens lying anywhere: with hundreds of cells a hop's bindings are too many
    for a table of all of them, and a leap's ten-cell bindings do not fit a word."""
    leap = [f"?a{i}" for i in range(11)]
    domain = pydremo.PlanningDomain.from_text(f"""(define (domain corridor)
  (:requirements :strips :typing)
  (:types cell)
  (:predicates (at ?c - cell) (next ?a ?b - cell) (token ?c - cell))
  (:action step :parameters (?x ?y - cell)
    :precondition (and (at ?x) (next ?x ?y)) :effect (and (not (at ?x)) (at ?y)))
  (:action hop :parameters (?x ?y ?z - cell)
    :precondition (and (at ?x) (next ?x ?y) (next ?y ?z)) :effect (and (not (at ?x)) (at ?z)))
  (:action grab :parameters (?x ?y ?t - cell)
    :precondition (and (next ?x ?y) (at ?y) (token ?t)) :effect (not (token ?t)))
  (:action leap :parameters ({' '.join(leap)} - cell)
    :precondition (and (at ?a0) {' '.join(f'(next {a} {b})' for a, b in zip(leap, leap[1:]))})
    :effect (and (not (at ?a0)) (at ?a10))))""")
    names = [f"c{i}" for i in range(cells)]
    init = ["(at c0)", f"(token c{cells // 2})", f"(token c{cells - 1})"] + [f"(next {a} {b})" for a, b in zip(names, names[1:])]
    return pydremo.LiftedTask.from_text(domain, f"""(define (problem p) (:domain corridor)
  (:objects {' '.join(names)} - cell) (:init {' '.join(init)}) (:goal (at c{cells - 1})))""")


@pytest.mark.parametrize("cells", [40, 300])
def test_successors_of_many_objects_and_wide_bindings_agree_ground_and_lifted(cells):
    lifted_states, lifted_transitions = explore(make_context(corridor_task(cells))[2])
    ground_states, ground_transitions = explore(make_context(pydremo.ground(corridor_task(cells)))[2])
    # Every cell with every subset of the two tokens, but the first cell, from which nothing is grabbed.
    assert len(lifted_states) == 4 * cells - 3
    assert any(" ".join(f"c{i}" for i in range(10, 21)) in action for _, action, _ in lifted_transitions)
    assert lifted_states == ground_states
    assert lifted_transitions == ground_transitions


# A walker along a corridor brings a derived atom no state had before at every step, so
# that after the first 64 steps the stored derived atoms of all earlier states widen by a
# block, as their fluent atoms do: read after the walk, the early states keep theirs.
# Where a precondition reads the derived atoms, states store them when created; where
# none does, when they are first read.
@pytest.mark.parametrize("precondition", ["(and (at ?x) (next ?x ?y) (near ?y))", "(and (at ?x) (next ?x ?y))"],
                         ids=["derived-when-created", "derived-when-read"])
def test_states_keep_their_derived_atoms_when_later_states_bring_wider_ones(precondition):
    cells = [f"c{i}" for i in range(150)]
    domain = pydremo.PlanningDomain.from_text(f"""(define (domain walk) (:requirements :strips :derived-predicates)
  (:predicates (at ?x) (next ?x ?y) (near ?x))
  (:derived (near ?x) (or (at ?x) (exists (?y) (and (at ?y) (next ?y ?x)))))
  (:action step :parameters (?x ?y) :precondition {precondition} :effect (and (not (at ?x)) (at ?y))))""")
    problem = f"""(define (problem walk) (:domain walk) (:objects {' '.join(cells)})
  (:init (at c0) {' '.join(f'(next {a} {b})' for a, b in zip(cells, cells[1:]))}) (:goal (at c149)))"""
    lifted_states, _ = explore(make_context(pydremo.LiftedTask.from_text(domain, problem))[2])
    ground_states, _ = explore(make_context(pydremo.ground(pydremo.LiftedTask.from_text(domain, problem)))[2])
    assert len(lifted_states) == 150
    assert {"(near c0)", "(near c1)"} <= lifted_states[0] and "(near c149)" in lifted_states[-1]
    assert lifted_states == ground_states


# Where actions read no derived predicate, or those of some axioms only, lifted states
# are derived in full when their derived atoms are first read, yet atoms are numbered
# as if each state had been derived when created: the order of a state's derived atom
# texts follows their numbers, so each scenario is compared with the same creations
# read at once.
def breadth_first_steps(generator, on_new_state):
    """Expands one state per step, calling `on_new_state` on each state it creates."""
    order = [generator.get_initial_node()]
    on_new_state(order[0].get_state())
    seen = {order[0].get_state().get_index()}
    for node in order:
        for labeled in generator.get_labeled_successor_nodes(node):
            state = labeled.get_node().get_state()
            if state.get_index() not in seen:
                seen.add(state.get_index())
                order.append(labeled.get_node())
                on_new_state(state)
        yield


def derived_atoms_in_creation_scenario(problem, scenario, read_at_once):
    """{(repository, state index): derived atom texts}, and of the task grounded last, its states' derived atom texts."""
    task = load_lifted(*problem)
    contexts = [make_context(task) for _ in range(2 if scenario == "two repositories" else 1)]
    created = []
    def on_new(r):
        def record(state):
            created.append((r, state))
            if read_at_once:
                state.get_derived_atoms()
        return record
    steps = [breadth_first_steps(generator, on_new(r)) for r, (_, _, generator) in enumerate(contexts)]
    # Repositories take turns expanding a state, so that their creations interleave.
    for _ in itertools.zip_longest(*steps):
        pass
    grounded = pydremo.ground(task) if scenario == "grounded before read" else None
    read = {(r, state.get_index()): state.get_derived_atoms() for r, state in reversed(created)}
    if grounded is None:
        grounded = pydremo.ground(task)
    ground_read = []
    for _ in breadth_first_steps(make_context(grounded)[2], lambda state: ground_read.append(state.get_derived_atoms())):
        pass
    return read, ground_read


@pytest.mark.parametrize("scenario", ["one repository", "two repositories", "grounded before read"])
@pytest.mark.parametrize("problem", [
    ("blocks-derived", "p02"),  # actions read no derived atom
    ("folding", "p02"),         # actions read collisions, not contacts
    ("lights", "p02"),          # actions read lamps lit nearby, not darkness
], ids=lambda problem: problem[0])
def test_lifted_derived_atoms_read_late_are_numbered_as_read_at_once(problem, scenario):
    late = derived_atoms_in_creation_scenario(problem, scenario, read_at_once=False)
    at_once = derived_atoms_in_creation_scenario(problem, scenario, read_at_once=True)
    assert len(late[0]) >= 50
    assert late == at_once


# Tokens walk over links; each precondition binds ?t, ?a and ?b in two join steps
# and then tests a literal whose arguments are all bound (in either polarity, of
# one or two arguments): lifted joins test such literals on the atoms of the state.
TOKENS = """
(define (domain tokens) (:requirements :strips :negative-preconditions)
  (:predicates (at ?t ?n) (link ?a ?b) (blocked ?a ?b) (marked ?n))
  (:action move :parameters (?t ?a ?b)
    :precondition (and (at ?t ?a) (link ?a ?b) {check})
    :effect (and (not (at ?t ?a)) (at ?t ?b) (marked ?a)))
  (:action block :parameters (?a ?b)
    :precondition (and (link ?a ?b) (marked ?a) (not (blocked ?a ?b)))
    :effect (and (blocked ?a ?b) (not (marked ?a))))
  (:action unblock :parameters (?a ?b)
    :precondition (and (link ?a ?b) (blocked ?a ?b))
    :effect (and (not (blocked ?a ?b)) (marked ?b))))
"""
TOKENS_PROBLEM = """
(define (problem ring) (:domain tokens) (:objects t1 t2 n1 n2 n3)
  (:init (at t1 n1) (at t2 n2) (link n1 n2) (link n2 n3) (link n3 n1) (link n2 n1) (marked n3))
  (:goal (at t1 n3)))
"""


@pytest.mark.parametrize("check", [
    "(not (blocked ?a ?b))",
    "(blocked ?a ?b)",
    "(not (marked ?b))",
    "(marked ?a)",
    "(not (blocked ?b ?a)) (not (marked ?a))",
])
def test_bound_literals_in_joins_agree_ground_and_lifted(check):
    domain = pydremo.PlanningDomain.from_text(TOKENS.replace("{check}", check))
    lifted, ground = explore_lifted_and_ground(lambda: pydremo.LiftedTask.from_text(domain, TOKENS_PROBLEM))
    assert len(lifted[0]) > 10
    assert any(a.startswith("(move ") for _, a, _ in lifted[1])
    assert lifted == ground


# A token walks a ring of cells, lighting the cell it stands on; each move has one
# conditional effect of the shape under test. Lifted moves list each effect's
# instances once per action (its extra parameters bound by its static literals and
# equalities) and test their atoms per state; the shapes cover instances bound by a
# static literal, by an inequality, by nothing, by a negative static literal, a
# derived literal in the condition, a static literal over the action's parameters
# alone, more instances than are listed per action, and adds first numbered when
# several instances fire at once.
RING = """
(define (domain ring) (:requirements :adl :derived-predicates)
  (:types cell)
  (:predicates (at ?x - cell) (next ?x ?y - cell) (later ?x ?y - cell) (lit ?x - cell) (seen ?x - cell) (near ?x - cell))
  (:derived (near ?y - cell) (exists (?x - cell) (and (at ?x) (next ?x ?y))))
  (:action light :parameters (?x - cell)
    :precondition (and (at ?x) (not (lit ?x)))
    :effect (lit ?x))
  (:action move :parameters (?x ?y - cell)
    :precondition (and (at ?x) (next ?x ?y))
    :effect (and (not (at ?x)) (at ?y) {effect})))
"""
RING_PROBLEM = """
(define (problem p) (:domain ring) (:objects c0 c1 c2 c3 c4 - cell)
  (:init (at c0) (lit c2) (next c0 c1) (next c1 c2) (next c2 c3) (next c3 c4) (next c4 c0)
         (later c0 c1) (later c0 c2) (later c0 c3) (later c0 c4) (later c1 c2) (later c1 c3)
         (later c1 c4) (later c2 c3) (later c2 c4) (later c3 c4))
  (:goal (and (seen c4) (lit c0))))
"""


@pytest.mark.parametrize("effect", [
    "(forall (?z - cell) (when (and (later ?y ?z) (lit ?z)) (and (not (lit ?z)) (seen ?z))))",
    "(forall (?z - cell) (when (and (not (= ?z ?y)) (lit ?z) (not (seen ?z))) (seen ?z)))",
    "(forall (?z - cell) (when (lit ?z) (and (seen ?z) (not (lit ?z)))))",
    "(forall (?z - cell) (when (and (not (later ?x ?z)) (not (= ?z ?x)) (lit ?z)) (and (seen ?z) (not (lit ?z)))))",
    "(forall (?z - cell) (when (and (near ?z) (lit ?z)) (seen ?z)))",
    "(when (and (later ?x ?y) (lit ?x)) (and (seen ?y) (not (lit ?x))))",
    "(forall (?z ?w ?v - cell) (when (and (lit ?z) (lit ?w) (not (= ?z ?w)) (not (seen ?v))) (and (seen ?z) (not (lit ?w)))))",
    "(forall (?z ?w - cell) (when (and (later ?z ?w) (lit ?z)) (and (seen ?w) (not (lit ?z)))))",
], ids=["static", "inequality", "unbound", "negative-static", "derived", "action-parameters", "too-many", "two-extra"])
def test_conditional_effect_shapes_agree_ground_and_lifted(effect):
    domain = pydremo.PlanningDomain.from_text(RING.replace("{effect}", effect))
    lifted, ground = explore_lifted_and_ground(lambda: pydremo.LiftedTask.from_text(domain, RING_PROBLEM))
    assert len(lifted[0]) > 20
    assert any("(seen " in a for state in lifted[0] for a in state)
    assert lifted == ground
