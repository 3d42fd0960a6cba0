"""kr.ps.base proofs and searches: the named sketches proved on the problems of their
domains (ground and lifted agree) and solved by find; broken sketches that fail with open
states or a cycle; the scenarios of a tiny task; results, graphs and options classes; rule
tests, proofs and searches over derived atoms (ground and lifted agree)."""

import pathlib

import pydremo
import pytest
from roravoz import datasets, kr

base = kr.ps.base
dl = kr.ps.base.dl
semantics = kr.dl.base.semantics
Spec = dl.SketchSpecification
Status = base.SketchProofStatus

DATA = pathlib.Path(__file__).resolve().parents[4] / "data"


class Problem:
    def __init__(self, domain_dir, problem_file=None, domain_text=None, problem_text=None):
        if domain_text is None:
            self.domain = pydremo.PlanningDomain.from_file(str(DATA / domain_dir / "domain.pddl"))
        else:
            self.domain = pydremo.PlanningDomain.from_text(domain_text)
        if problem_text is None:
            self.lifted = pydremo.LiftedTask.from_file(self.domain, str(DATA / domain_dir / problem_file))
        else:
            self.lifted = pydremo.LiftedTask.from_text(self.domain, problem_text)
        self.ground = pydremo.ground(self.lifted)
        self.execution_context = pydremo.ExecutionContext()
        self.repository = base.RepositoryFactory().create(semantics.ConstructorRepositoryFactory().create(self.domain))

    def context(self, tag):
        if tag == "ground":
            return datasets.GroundTaskSearchContext(self.ground, self.execution_context)
        return datasets.LiftedTaskSearchContext(self.lifted, self.execution_context)

    def named(self, specification):
        return dl.SketchFactory.create(specification, self.domain, self.repository)

    def parse(self, text):
        return dl.parse_sketch(text, self.domain, self.repository)


def options(tag, max_arity):
    result = base.GroundSketchSearchOptions() if tag == "ground" else base.LiftedSketchSearchOptions()
    result.max_arity = max_arity
    return result


def prove(tag, context, sketch, opts):
    return (base.prove_ground_solution if tag == "ground" else base.prove_lifted_solution)(context, sketch, opts)


def find(tag, context, sketch, opts):
    return (base.find_ground_solution if tag == "ground" else base.find_lifted_solution)(context, sketch, opts)


def summary(results):
    graph = results.graph
    edges = sorted((graph.get_source(e), graph.get_target(e), graph.get_edge_property(e).rule.get_index())
                   for e in graph.get_edge_indices())
    return results.status, graph.get_num_vertices(), edges, results.open_states, results.cycle


NAMED = [(Spec.GRIPPER_MELVANE_ET_AL_AAAI2021, "gripper", ["p01.pddl", "p02.pddl", "p03.pddl"], 2),
         (Spec.BLOCKS3OPS_MELVANE_ET_AL_AAAI2021, "blocks3", ["p01.pddl", "p02.pddl", "p03.pddl"], 2),
         (Spec.SPANNER_MELVANE_ET_AL_AAAI2021, "spanner", ["p01.pddl", "p02.pddl", "p03.pddl"], 1),
         (Spec.DELIVERY_MELVANE_ET_AL_AAAI2021, "delivery", ["p01.pddl", "p02.pddl", "p03.pddl", "p04.pddl"], 2)]


@pytest.mark.parametrize("specification, domain, problems, width", NAMED, ids=[n[1] for n in NAMED])
def test_named_sketches_solve_their_domains(specification, domain, problems, width):
    for problem_file in problems:
        problem = Problem(domain, problem_file)
        sketch = problem.named(specification)
        proofs = {}
        for tag in ["ground", "lifted"]:
            context = problem.context(tag)
            proved = prove(tag, context, sketch, options(tag, width))
            assert proved.status == Status.SUCCESS, (problem_file, tag, proved.open_states, proved.cycle)
            assert proved.is_successful() and proved.open_states == [] and proved.cycle == [] and proved.deadend_transitions == []
            graph = proved.graph
            labels = [graph.get_vertex_property(v) for v in graph.get_vertex_indices()]
            assert labels[0].is_initial and any(label.is_goal for label in labels)
            proofs[tag] = summary(proved)

            found = find(tag, context, sketch, options(tag, width))
            assert found.status == Status.SUCCESS, (problem_file, tag, found.open_states, found.cycle)
            fgraph = found.graph
            last = fgraph.get_vertex_property(fgraph.get_num_vertices() - 1)
            assert last.is_goal and last.goal_distance == 0.0
            # The replay is a chain of rule steps from the initial state.
            assert [(fgraph.get_source(e), fgraph.get_target(e)) for e in fgraph.get_edge_indices()] == \
                [(v, v + 1) for v in range(fgraph.get_num_vertices() - 1)]
        assert proofs["ground"] == proofs["lifted"], problem_file


# Blocks without a goal atom of their own (b3, b4) stand on blocks that the goal moves; a
# sketch that counts them as well placed needs width 3 here.
BLOCKS3_NO_GOAL_ATOM_ON_A_MOVING_BLOCK = """(define (problem p) (:domain blocks3) (:objects b1 b2 b3 b4 b5 b6)
 (:init (on-table b1) (on b2 b4) (on b3 b5) (on b4 b3) (on-table b5) (on b6 b2) (clear b1) (clear b6))
 (:goal (and (on b1 b5) (on b2 b4) (on b5 b6) (on b6 b3))))"""

# Generated problems (blocks, seeds) whose goals hold only `on` atoms; 6 blocks seed 10 is
# another one the sketch above got stuck on.
BLOCKS3_GENERATED = [(3, range(20)), (4, range(20)), (5, range(20)), (6, [10])]


def blocks3_problem(instances, blocks, seeds):
    if blocks is None:
        return [Problem("blocks3", problem_text=BLOCKS3_NO_GOAL_ATOM_ON_A_MOVING_BLOCK)]
    return [Problem("blocks3", problem_text=instances.blocks(3, blocks, seed)) for seed in seeds]


@pytest.mark.parametrize("blocks, seeds", BLOCKS3_GENERATED + [(None, None)],
                         ids=[f"{n}-blocks" for n, _ in BLOCKS3_GENERATED] + ["no-goal-atom-on-a-moving-block"])
def test_blocks3ops_sketch_is_proved_with_width_2_on_generated_problems(instances, blocks, seeds):
    for problem in blocks3_problem(instances, blocks, seeds):
        proved = prove("ground", problem.context("ground"), problem.named(Spec.BLOCKS3OPS_MELVANE_ET_AL_AAAI2021), options("ground", 2))
        assert proved.status == Status.SUCCESS, (blocks, proved.open_states, proved.cycle)


@pytest.mark.parametrize("tag", ["ground", "lifted"])
def test_blocks3ops_sketch_finds_plans_on_generated_30_block_problems(instances, tag):
    for seed in range(10):
        problem = Problem("blocks3", problem_text=instances.blocks(3, 30, seed))
        found = find(tag, problem.context(tag), problem.named(Spec.BLOCKS3OPS_MELVANE_ET_AL_AAAI2021), options(tag, 2))
        assert found.status == Status.SUCCESS, seed
        graph = found.graph
        assert graph.get_vertex_property(graph.get_num_vertices() - 1).is_goal


# (specification, domain, width, sizes proved for seeds 0-4, sizes found for seed 0).
NAMED_GENERATED = [(Spec.GRIPPER_MELVANE_ET_AL_AAAI2021, "gripper", 2, [(4,)], [(40,)]),
                   (Spec.SPANNER_MELVANE_ET_AL_AAAI2021, "spanner", 1, [(4, 3, 5), (5, 5, 5)], [(60, 50, 40)]),
                   (Spec.DELIVERY_MELVANE_ET_AL_AAAI2021, "delivery", 2, [(3, 2)], [(20, 10)])]


@pytest.mark.parametrize("specification, domain, width, proved, found", NAMED_GENERATED, ids=[n[1] for n in NAMED_GENERATED])
def test_named_sketches_on_generated_problems(instances, specification, domain, width, proved, found):
    def problem(sizes, seed):
        return Problem(domain, problem_text=instances.GENERATORS[domain](list(sizes), seed))

    for sizes in proved:
        for seed in range(5):
            small = problem(sizes, seed)
            results = prove("ground", small.context("ground"), small.named(specification), options("ground", width))
            assert results.status == Status.SUCCESS, (sizes, seed, results.open_states, results.cycle)
    for sizes in found:
        large = problem(sizes, 0)
        results = find("ground", large.context("ground"), large.named(specification), options("ground", width))
        assert results.status == Status.SUCCESS, sizes


def test_unsolvable_spanner_problem_is_not_proved():
    # p04 has fewer spanners than nuts: the sketch gets stuck once every spanner is used.
    problem = Problem("spanner", "p04.pddl")
    sketch = problem.named(Spec.SPANNER_MELVANE_ET_AL_AAAI2021)
    for tag in ["ground", "lifted"]:
        proved = prove(tag, problem.context(tag), sketch, options(tag, 1))
        assert proved.status == Status.FAILURE and proved.open_states and proved.cycle == []
        assert find(tag, problem.context(tag), sketch, options(tag, 1)).status == Status.FAILURE


GRIPPER_BROKEN = {
    # Without the rule that drops balls, states carrying balls are stuck.
    "rule removed": '''(sketch
    (:features
        (boolean b_0 "" "" (b_nonempty (r_atomic_state "carry")))
        (numerical n_0 "" "" (n_count (c_not (c_subset (r_atomic_goal "at" true) (r_atomic_state "at")))))
    )
    (:rules
        ((:conditions (negative b_0) (greater_zero n_0)) (:effects (positive b_0)))
    )
)''',
    # Picking a ball up and putting it back down are both accepted: the steps loop.
    "wrong effect": '''(sketch
    (:features
        (boolean b_0 "" "" (b_nonempty (r_atomic_state "carry")))
    )
    (:rules
        ((:conditions (negative b_0)) (:effects (positive b_0)))
        ((:conditions (positive b_0)) (:effects (negative b_0)))
    )
)''',
}


@pytest.mark.parametrize("tag", ["ground", "lifted"])
def test_broken_gripper_sketches_fail_with_open_states_or_a_cycle(tag):
    problem = Problem("gripper", "p01.pddl")
    context = problem.context(tag)

    stuck = prove(tag, context, problem.parse(GRIPPER_BROKEN["rule removed"]), options(tag, 2))
    assert stuck.status == Status.FAILURE and stuck.open_states and stuck.cycle == []
    graph = stuck.graph
    for v in stuck.open_states:
        assert graph.get_out_degree(v) == 0 and not graph.get_vertex_property(v).is_goal

    looping = prove(tag, context, problem.parse(GRIPPER_BROKEN["wrong effect"]), options(tag, 1))
    assert looping.status == Status.FAILURE
    cycle = looping.cycle
    assert len(cycle) >= 3 and cycle[0] == cycle[-1]
    graph = looping.graph
    steps = {(graph.get_source(e), graph.get_target(e)) for e in graph.get_edge_indices()}
    assert all((a, b) in steps for a, b in zip(cycle, cycle[1:]))

    # find follows the looping sketch until a subgoal repeats.
    found = find(tag, context, problem.parse(GRIPPER_BROKEN["wrong effect"]), options(tag, 1))
    assert found.status == Status.FAILURE


# A switch that is turned on, then a lamp that is lit once the switch is on; `off` can
# undo the switch.
TINY_DOMAIN = '''(define (domain tiny)
  (:predicates (on) (lit))
  (:action turn-on :parameters () :precondition (not (on)) :effect (on))
  (:action turn-off :parameters () :precondition (on) :effect (not (on)))
  (:action light :parameters () :precondition (and (on) (not (lit))) :effect (lit)))'''


def tiny(init, goal="(lit)"):
    return Problem(None, domain_text=TINY_DOMAIN,
                   problem_text=f"(define (problem p) (:domain tiny) (:init {init}) (:goal {goal}))")


def features(rules):
    return f'''(sketch
    (:features
        (boolean b_0 "" "" (b_atomic_state "on" true))
        (boolean b_1 "" "" (b_atomic_state "lit" true))
    )
    (:rules
{rules}
    )
)'''


CHAIN = features('''        ((:conditions (negative b_0)) (:effects (positive b_0) (unchanged b_1)))
        ((:conditions (positive b_0) (negative b_1)) (:effects (positive b_1)))''')
LOOP = features('''        ((:conditions (negative b_0)) (:effects (positive b_0) (unchanged b_1)))
        ((:conditions (positive b_0) (negative b_1)) (:effects (negative b_0) (unchanged b_1)))''')


@pytest.mark.parametrize("tag", ["ground", "lifted"])
def test_prove_and_find_scenarios_on_a_tiny_task(tag):
    # Goal at the start: one vertex, nothing expanded.
    at_goal = tiny("(lit)")
    for procedure in (prove, find):
        results = procedure(tag, at_goal.context(tag), at_goal.parse(features("")), options(tag, 0))
        assert summary(results) == (Status.SUCCESS, 1, [], [], [])
        label = results.graph.get_vertex_property(0)
        assert label.is_initial and label.is_goal and label.goal_distance == 0.0 and label.is_alive and not label.is_unsolvable

    problem = tiny("")
    context = problem.context(tag)
    # No rules: the first sub-search accepts nothing.
    for procedure in (prove, find):
        results = procedure(tag, context, problem.parse(features("")), options(tag, 0))
        assert summary(results) == (Status.FAILURE, 1, [], [0], [])
        assert results.graph.get_vertex_property(0).goal_distance == float("inf")

    # A chain: switch on, then light.
    chain = problem.parse(CHAIN)
    rules = [r.get_index() for r in chain.get_rules()]
    proved = prove(tag, context, chain, options(tag, 0))
    assert summary(proved) == (Status.SUCCESS, 3, [(0, 1, rules[0]), (1, 2, rules[1])], [], [])
    graph = proved.graph
    step = graph.get_edge_property(0)
    assert step.transition.cost == 1.0 and "turn-on" in str(step.transition) and step.rule == chain.get_rules()[0]
    assert graph.get_vertex_property(2).is_goal and "digraph" in str(graph) and "rule=" in str(graph)
    found = find(tag, context, chain, options(tag, 0))
    assert summary(found) == summary(proved)

    # The second rule leads back to the start: a cycle, nothing open.
    loop = problem.parse(LOOP)
    proved = prove(tag, context, loop, options(tag, 0))
    loop_rules = [r.get_index() for r in loop.get_rules()]
    assert summary(proved) == (Status.FAILURE, 2, [(0, 1, loop_rules[0]), (1, 0, loop_rules[1])], [], [0, 1, 0])


def test_limits_stop_the_proof_with_their_status():
    problem = Problem("gripper", "p01.pddl")
    context = problem.context("ground")
    sketch = problem.named(Spec.GRIPPER_MELVANE_ET_AL_AAAI2021)
    opts = options("ground", 1)
    opts.brfs_options.max_num_states = 1
    results = base.prove_ground_solution(context, sketch, opts)
    assert results.status == Status.OUT_OF_STATES and results.cycle == [] and results.open_states == []
    assert not results.is_successful()
    found = base.find_ground_solution(context, sketch, opts)
    assert summary(found) == (Status.OUT_OF_STATES, 1, [], [], [])


@pytest.mark.parametrize("tag", ["ground", "lifted"])
@pytest.mark.parametrize("procedure", ["prove", "find"])
def test_a_context_without_its_members_is_refused(tag, procedure):
    problem = Problem("gripper", "p01.pddl")
    sketch = problem.named(Spec.GRIPPER_MELVANE_ET_AL_AAAI2021)
    empty = datasets.GroundTaskSearchContext() if tag == "ground" else datasets.LiftedTaskSearchContext()
    with pytest.raises(ValueError, match="has no task"):
        getattr(base, f"{procedure}_{tag}_solution")(empty, sketch, options(tag, 1))
    # A complete context still works.
    assert getattr(base, f"{procedure}_{tag}_solution")(problem.context(tag), sketch, options(tag, 2)).status == Status.SUCCESS


@pytest.mark.parametrize("tag", ["ground", "lifted"])
def test_keyboard_interrupt_stops_a_proof_that_released_the_interpreter_lock(tag, assert_interrupted):
    # The proof of 20-ball gripper runs far longer than this test; the procedure releases the
    # interpreter lock, so the signal handler can only run through the procedure's own polling.
    problem = Problem("gripper", "bench-20.pddl")
    context = problem.context(tag)
    sketch = problem.named(Spec.GRIPPER_MELVANE_ET_AL_AAAI2021)
    assert_interrupted(lambda: prove(tag, context, sketch, options(tag, 2)), within=4.8)

    opts = options(tag, 2)
    opts.brfs_options.max_num_states = 1
    assert prove(tag, context, sketch, opts).status == Status.OUT_OF_STATES


def test_options_results_and_graph_classes():
    opts = base.GroundSketchSearchOptions()
    assert opts.max_arity == 0
    opts.max_arity = 4294967295
    with pytest.raises(TypeError):
        opts.max_arity = -1
    first, second = opts.brfs_options, opts.brfs_options
    first.max_num_states = 5
    assert second.max_num_states == 5 and opts.brfs_options.max_num_states == 5
    record = pydremo.GroundIWOptions()
    record.max_num_states = 9
    opts.iw_options = record
    record.max_num_states = 10
    assert opts.iw_options.max_num_states == 9
    opts.siw_options.max_num_subsearches = 0

    empty = base.GroundSketchProofGraph()
    assert empty.get_num_vertices() == 0 and empty.get_num_edges() == 0 and list(empty.get_vertex_indices()) == []
    for cls in [base.SketchProofEdgeLabel, base.GroundSketchProofResults, base.LiftedSketchProofResults]:
        with pytest.raises(TypeError):
            cls()

    # Zero sub-searches: find starts at the initial node, which is no goal.
    problem = tiny("")
    found = base.find_ground_solution(problem.context("ground"), problem.parse(CHAIN), opts)
    assert summary(found) == (Status.FAILURE, 1, [], [0], [])

    results = base.prove_ground_solution(problem.context("ground"), problem.parse(CHAIN))
    graph = results.graph
    opens = results.open_states
    opens.append(7)
    assert results.open_states == []
    del results
    assert graph.get_num_vertices() == 3 and list(graph.get_out_edge_indices(0)) == [0] and graph.get_out_degree(2) == 0


# blocks-derived reaches its goal through derived atoms: a above c (the closure of on), and b apart
# from c. Ground states evaluate their derived atoms when read, lifted ones store them.
DERIVED_SKETCH = '''(sketch
    (:features
        (numerical n_0 "" "" (n_count (r_and (r_atomic_goal "above" true) (r_atomic_state "above"))))
        (boolean b_0 "" "" (b_nonempty (r_and (r_atomic_goal "apart" true) (r_atomic_state "apart"))))
    )
    (:rules
        ((:conditions (equal_zero n_0)) (:effects (increases n_0)))
        ((:conditions (greater_zero n_0) (negative b_0)) (:effects (positive b_0) (unchanged n_0)))
        ((:conditions (positive b_0)) (:effects (decreases n_0)))
    )
)'''


@pytest.mark.parametrize("problem_file", ["p01.pddl", "p02.pddl"])
def test_sketch_proof_and_search_over_derived_atoms_agree_ground_and_lifted(problem_file):
    problem = Problem("blocks-derived", problem_file)
    sketch = problem.parse(DERIVED_SKETCH)
    outcomes = {}
    for tag in ["ground", "lifted"]:
        context = problem.context(tag)
        proved, found = prove(tag, context, sketch, options(tag, 2)), find(tag, context, sketch, options(tag, 2))
        outcomes[tag] = summary(proved), summary(found)
    assert outcomes["ground"] == outcomes["lifted"]
    assert outcomes["ground"][0][1] > 2


def all_transitions(task):
    """(source, target) of every transition reachable from the initial state, breadth-first."""
    prefix = "Ground" if isinstance(task, pydremo.GroundTask) else "Lifted"
    context = pydremo.ExecutionContext()
    states = getattr(pydremo, prefix + "StateRepository")(0, task, getattr(pydremo, prefix + "AxiomEvaluator")(0, task, context))
    generator = getattr(pydremo, prefix + "SuccessorGenerator")(0, task, context, states)
    order, seen, pairs = [generator.get_initial_node()], set(), []
    for node in order:
        for labeled in generator.get_labeled_successor_nodes(node):
            target = labeled.get_node()
            pairs.append((node.get_state(), target.get_state()))
            if target.get_state().get_index() not in seen:
                seen.add(target.get_state().get_index())
                order.append(target)
    return pairs


def test_rule_tests_over_derived_atoms_agree_ground_and_lifted():
    problem = Problem("blocks-derived", "p01.pddl")
    rules = problem.parse(DERIVED_SKETCH).get_rules()
    verdicts = {}
    for tag, task in [("Ground", problem.ground), ("Lifted", problem.lifted)]:
        builder, denotations = semantics.Builder(), semantics.DenotationRepositoryFactory().create()
        contexts = [getattr(dl, tag + "EvaluationContext")(source, target, builder, denotations)
                    for source, target in all_transitions(task)]
        # Every context is tested before any is tested again, so no two consecutive tests share a state.
        verdicts[tag] = [[rule.is_compatible_with(context) for context in contexts] for rule in rules]
    assert verdicts["Ground"] == verdicts["Lifted"]
    assert all(True in row and False in row for row in verdicts["Ground"])
