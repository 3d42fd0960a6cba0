"""kr.ps.ext module-program search: the predefined blocks program proved on the 4-operator
blocks problems (ground and lifted agree) and run by find to a plan that replays to the
goal; a broken program that fails; the procedure scenarios; options, results and graphs."""

import pathlib

import pydremo
import pytest
from roravoz import datasets, kr

ext = kr.ps.ext
dl_ext = kr.dl.ext
Status = ext.ModuleProgramProofStatus

DATA = pathlib.Path(__file__).resolve().parents[4] / "data"
PROBLEMS = ["p01.pddl", "p02.pddl", "p03.pddl", "p04.pddl"]

IDLE = '(program (:entry "idle") (module "idle" (:arguments) (:registers) (:entry "m0") (:memory "m0") (:features) (:transitions)))'


class Blocks:
    def __init__(self, problem_file=None, problem_text=None):
        domain_file = DATA / "blocks4" / "domain.pddl"
        self.domain = pydremo.PlanningDomain.from_file(str(domain_file))
        if problem_text is None:
            self.lifted = pydremo.LiftedTask.from_file(self.domain, str(DATA / "blocks4" / problem_file))
        else:
            self.lifted = pydremo.LiftedTask.from_text(self.domain, problem_text)
        self.ground = pydremo.ground(self.lifted)
        self.execution_context = pydremo.ExecutionContext()
        self.repository = ext.RepositoryFactory().create(dl_ext.ConstructorRepositoryFactory().create(self.domain))

    def context(self, tag):
        if tag == "ground":
            return datasets.GroundTaskSearchContext(self.ground, self.execution_context)
        return datasets.LiftedTaskSearchContext(self.lifted, self.execution_context)

    def program(self, text=None):
        if text is None:
            return ext.ModuleFactory.create_quista_et_al_icaps2024_program(self.domain, self.repository)
        return ext.parse_module_program(text, self.domain, self.repository)


def options(tag, max_arity=2):
    result = ext.GroundModuleProgramSearchOptions() if tag == "ground" else ext.LiftedModuleProgramSearchOptions()
    result.max_arity = max_arity
    return result


def prove(tag, *args):
    return (ext.prove_ground_solution if tag == "ground" else ext.prove_lifted_solution)(*args)


def find(tag, *args):
    return (ext.find_ground_solution if tag == "ground" else ext.find_lifted_solution)(*args)


def summary(results):
    graph = results.graph
    return (results.status, graph.get_num_vertices(), graph.get_num_edges(), results.open_states, results.cycle)


@pytest.mark.parametrize("problem_file", PROBLEMS)
def test_blocks_program_proves_and_finds_a_plan(problem_file):
    blocks = Blocks(problem_file)
    program = blocks.program()
    proofs = {}
    for tag in ["ground", "lifted"]:
        results = prove(tag, blocks.context(tag), program, options(tag))
        assert results.status == Status.SUCCESS, (results.open_states, results.cycle, str(results.graph))
        assert results.is_successful() and results.plan is None and results.final_state is None
        proofs[tag] = summary(results)

        context = blocks.context(tag)
        found = find(tag, context, program, options(tag))
        assert found.status == Status.SUCCESS
        plan = found.plan
        assert plan is not None and found.final_state is not None
        assert len(plan.get_labeled_succ_nodes()) == plan.get_length()
        steps = plan.get_labeled_succ_nodes()
        last = steps[-1].get_node().get_state() if steps else found.graph.get_vertex_property(0).state
        assert last.get_index() == found.final_state.get_index()
        assert found.graph.get_vertex_property(found.graph.get_num_vertices() - 1).is_goal
    assert proofs["ground"] == proofs["lifted"]


def test_program_without_the_tower_call_fails():
    blocks_text = ext.ModuleFactory.create_blocks_quista_et_al_icaps2024_description()
    start = blocks_text.index('("m0" "m2"')
    end = blocks_text.index(")\n        )\n", blocks_text.index('(:callee "tower")')) + len(")\n        )\n")
    broken = blocks_text[:start] + blocks_text[end:]
    modules = ext.ModuleFactory.create_quista_et_al_icaps2024_descriptions()[:-1] + [broken]
    blocks = Blocks("p01.pddl")
    program = blocks.program('(program (:entry "blocks")\n' + "".join(modules) + ")")
    for tag in ["ground", "lifted"]:
        proof = prove(tag, blocks.context(tag), program, options(tag))
        assert proof.status == Status.FAILURE
        assert proof.open_states and len(proof.open_states) == len(proof.deadend_transitions)
        found = find(tag, blocks.context(tag), program, options(tag))
        assert found.status == Status.FAILURE and found.plan is None
        assert found.open_states or found.cycle


@pytest.mark.parametrize("tag", ["ground", "lifted"])
def test_goal_at_start_and_immediate_dead_end(tag):
    done = Blocks(problem_text="(define (problem done) (:domain blocks4) (:objects a b) "
                               "(:init (clear a) (on a b) (ontable b) (handempty)) (:goal (on a b)))")
    for procedure in [prove, find]:
        results = procedure(tag, done.context(tag), done.program(IDLE), options(tag))
        assert summary(results) == (Status.SUCCESS, 1, 0, [], [])
        label = results.graph.get_vertex_property(0)
        assert label.is_goal and label.is_initial and label.goal_distance == 0.0
    found = find(tag, done.context(tag), done.program(IDLE))
    assert found.plan.get_length() == 0 and found.final_state.get_index() == found.graph.get_vertex_property(0).state.get_index()

    stuck = Blocks("p01.pddl")
    for procedure in [prove, find]:
        results = procedure(tag, stuck.context(tag), stuck.program(IDLE), options(tag))
        assert summary(results) == (Status.FAILURE, 1, 1, [0], [0, 0])
        assert results.deadend_transitions == [0]
        label = results.graph.get_vertex_property(0)
        assert label.is_alive and not label.is_unsolvable
        assert isinstance(label.memory_state, ext.ExternalMemoryState)
        assert label.concept_registers == [None] * 4 and label.role_registers == [None] * 4
        edge = results.graph.get_edge_property(0)
        assert edge.rule is None and edge.state_transition is None
        assert str(results.graph) == repr(results.graph) == (
            "digraph G {\n  rankdir=LR;\n"
            f'  v0 [label="state={label.state.get_index()} module={int(label.module_.get_index())} '
            'initial=true goal=false alive=true unsolvable=false"];\n'
            '  v0 -> v0 [label="rule=<none>"];\n}\n')


# A memory state whose only sketch rule's conditions fail at the start: no state the sub-search reaches can be accepted.
NEVER = ('(program (:entry "never") (module "never" (:arguments) (:registers) (:entry "m0") (:memory "m0" "m1")'
         ' (:features (concept c_0 "objects" "every object" (c_top)))'
         ' (:transitions ("m0" "m1" (sketch (:conditions (equal_zero c_0)) (:effects (decreases c_0)))))))')


@pytest.mark.parametrize("tag", ["ground", "lifted"])
@pytest.mark.parametrize("text", [IDLE, NEVER], ids=["no rules", "conditions fail"])
@pytest.mark.parametrize("limit", [None, "iw_options", "brfs_options"])
def test_a_sub_search_that_accepts_no_state_ends_the_module_unless_its_state_limit_stops_it(tag, text, limit):
    blocks = Blocks("p01.pddl")
    opts = options(tag, 1)
    if limit is not None:
        getattr(opts, limit).max_num_states = 2
    for procedure in [prove, find]:
        results = procedure(tag, blocks.context(tag), blocks.program(text), opts)
        if limit is None:
            assert summary(results) == (Status.FAILURE, 1, 1, [0], [0, 0])
        else:
            assert summary(results) == (Status.OUT_OF_STATES, 1, 0, [], [])


def test_options_are_copied_and_defaults_stay_unchanged():
    opts = ext.LiftedModuleProgramSearchOptions()
    assert opts.max_arity == 0
    opts.iw_options.max_time = 5.0
    assert opts.iw_options.max_time is not None
    blocks = Blocks("p01.pddl")
    before = (opts.max_arity, opts.brfs_options.max_num_states, opts.iw_options.max_num_states)
    ext.find_lifted_solution(blocks.context("lifted"), blocks.program(), opts)
    assert (opts.max_arity, opts.brfs_options.max_num_states, opts.iw_options.max_num_states) == before
    assert opts.iw_options.start_node is None and opts.iw_options.goal_strategy is None
    assert ext.GroundModuleProgramSearchOptions().max_arity == 0
    assert str(ext.GroundModuleProgramProofGraph()) == "digraph G {\n  rankdir=LR;\n}\n"


@pytest.mark.parametrize("tag", ["ground", "lifted"])
def test_procedures_take_no_none_and_default_the_omitted_options(tag):
    blocks = Blocks("p01.pddl")
    context, program = blocks.context(tag), blocks.program()
    for procedure in (prove, find):
        for arguments in [(None, program, options(tag)), (context, None, options(tag)), (context, program, None)]:
            with pytest.raises(TypeError):
                procedure(tag, *arguments)
        assert summary(procedure(tag, context, program)) == summary(procedure(tag, context, program, options(tag, 0)))
    with pytest.raises(TypeError):
        ext.find_lifted_solution(context=blocks.context("lifted"), program=program, options=None)


@pytest.mark.parametrize("tag", ["ground", "lifted"])
@pytest.mark.parametrize(
    "member, refused",
    [
        ("successor_generator", "successor generator"),
        ("state_repository", "state repository"),
        ("axiom_evaluator", "axiom evaluator"),
    ],
)
def test_a_context_with_a_member_of_another_task_is_refused(tag, member, refused):
    # p02's successor generator in a context of p01 would run the program on p02's states.
    blocks, other = Blocks("p01.pddl"), Blocks("p02.pddl")
    context, program = blocks.context(tag), blocks.program()
    expected = summary(prove(tag, context, program, options(tag)))
    own = getattr(context, member)
    setattr(context, member, getattr(other.context(tag), member))
    message = rf"^The task search context's {refused} belongs to another task than the context's task\.$"
    for procedure in (prove, find):
        with pytest.raises(ValueError, match=message):
            procedure(tag, context, program, options(tag))
    setattr(context, member, own)
    assert summary(prove(tag, context, program, options(tag))) == expected


@pytest.mark.parametrize("tag", ["ground", "lifted"])
def test_a_context_without_its_members_is_refused(tag):
    blocks = Blocks("p01.pddl")
    empty = datasets.GroundTaskSearchContext() if tag == "ground" else datasets.LiftedTaskSearchContext()
    for procedure in (prove, find):
        with pytest.raises(ValueError, match=r"^The task search context has no task\.$"):
            procedure(tag, empty, blocks.program(), options(tag))


def test_blocks_program_proof_edges_carry_rules_and_transitions():
    blocks = Blocks("p02.pddl")
    results = ext.prove_lifted_solution(blocks.context("lifted"), blocks.program(), options("lifted"))
    graph = results.graph
    labels = [graph.get_edge_property(e) for e in graph.get_edge_indices()]
    assert any(label.rule is not None and label.state_transition is not None for label in labels)
    internal = [graph.get_vertex_property(v) for v in graph.get_vertex_indices()
                if isinstance(graph.get_vertex_property(v).memory_state, ext.InternalMemoryState)]
    assert internal and all(label.concept_registers[0] is not None for label in internal)
    # Label texts appear only inside the graph's DOT text; the label classes keep Python's own text.
    dot = str(graph)
    assert '[label="rule=' in dot and '[label="state=' in dot
    for label in (labels[0], internal[0]):
        assert str(label) == repr(label) == object.__repr__(label)
        assert type(label).__str__ is object.__str__ and type(label).__repr__ is object.__repr__


def test_a_transition_copied_out_of_a_program_proof_outlives_everything_else():
    import gc

    blocks = Blocks("p02.pddl")
    results = ext.prove_lifted_solution(blocks.context("lifted"), blocks.program(), options("lifted"))
    graph = results.graph
    transitions = [graph.get_edge_property(e).state_transition for e in graph.get_edge_indices()]
    transitions = [t for t in transitions if t is not None]
    expected = [str(t.action) for t in transitions]
    del blocks, results, graph
    gc.collect()
    assert [str(t.action) for t in transitions] == expected and all(t.cost >= 0 for t in transitions)


@pytest.mark.parametrize("procedure", [prove, find], ids=["prove", "find"])
def test_keyboard_interrupt_stops_a_procedure_that_released_the_interpreter_lock(procedure, assert_interrupted, instances):
    # The rule's effect never holds (the number of objects stays), so its width-2 sub-search
    # on 30 blocks explores everything it can reach, for seconds; the procedure releases the
    # interpreter lock, so the signal handler runs only through the procedure's own polling.
    blocks = Blocks(problem_text=instances.blocks(4, 30, seed=0))
    context = blocks.context("lifted")
    unreachable = blocks.program('(program (:entry "grow") (module "grow" (:arguments) (:registers) (:entry "m0") (:memory "m0" "m1")'
                                 ' (:features (concept c_0 "objects" "every object" (c_top)))'
                                 ' (:transitions ("m0" "m1" (sketch (:conditions) (:effects (increases c_0)))))))')
    assert_interrupted(lambda: procedure("lifted", context, unreachable, options("lifted", 2)), within=4.8)

    # The context and the module repository are still usable.
    assert find("lifted", context, blocks.program(), options("lifted", 1)).status == Status.SUCCESS
