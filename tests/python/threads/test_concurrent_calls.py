"""Procedures that release the interpreter lock, run from several Python threads: separate
search contexts over one task (they share the task's ground actions, atoms and formalism
records) give the results of a single-thread run; a context already held by a running call
refuses a second call with RuntimeError and is usable afterwards; waiting for another
thread's use of a task stops on Ctrl-C."""

import pathlib
import re
import threading

import pydremo
import pytest
from roravoz import datasets, kr

DATA = pathlib.Path(__file__).resolve().parents[3] / "data"
BUSY = "in use by (another call|a running procedure)"
IDLE = '(program (:entry "idle") (module "idle" (:arguments) (:registers) (:entry "m0") (:memory "m0") (:features) (:transitions)))'

sketches = kr.ps.base
programs = kr.ps.ext
cnf = kr.dl.base.cnf_grammar


class Task:
    def __init__(self, domain_dir, problem_file=None, problem_text=None):
        self.domain = pydremo.PlanningDomain.from_file(str(DATA / domain_dir / "domain.pddl"))
        if problem_text is None:
            self.lifted = pydremo.LiftedTask.from_file(self.domain, str(DATA / domain_dir / problem_file))
        else:
            self.lifted = pydremo.LiftedTask.from_text(self.domain, problem_text)
        self.ground = pydremo.ground(self.lifted)
        self.execution_context = pydremo.ExecutionContext()

    def context(self, tag):
        if tag == "ground":
            return datasets.GroundTaskSearchContext(self.ground, self.execution_context)
        return datasets.LiftedTaskSearchContext(self.lifted, self.execution_context)


def graph_summary(graph):
    # The DOT text carries every vertex's and edge's label text.
    return graph.get_num_vertices(), sorted(str(graph).splitlines())


def sketch_procedure(name, tag, task=None):
    task = task or Task("gripper", "p03.pddl" if name == "prove" else "bench-20.pddl")
    repository = sketches.RepositoryFactory().create(kr.dl.base.semantics.ConstructorRepositoryFactory().create(task.domain))
    sketch = sketches.dl.SketchFactory.create(sketches.dl.SketchSpecification.GRIPPER_MELVANE_ET_AL_AAAI2021, task.domain, repository)
    options = sketches.GroundSketchSearchOptions() if tag == "ground" else sketches.LiftedSketchSearchOptions()
    options.max_arity = 2
    procedure = getattr(sketches, f"{name}_{tag}_solution")

    def run(context):
        results = procedure(context, sketch, options)
        return results.status, graph_summary(results.graph), results.open_states, results.cycle

    return task, run


def program_procedure(name, tag):
    task = Task("blocks4", "bench-20.pddl")
    repository = programs.RepositoryFactory().create(kr.dl.ext.ConstructorRepositoryFactory().create(task.domain))
    program = programs.ModuleFactory.create_quista_et_al_icaps2024_program(task.domain, repository)
    options = programs.GroundModuleProgramSearchOptions() if tag == "ground" else programs.LiftedModuleProgramSearchOptions()
    options.max_arity = 1
    procedure = getattr(programs, f"{name}_{tag}_solution")

    def run(context):
        results = procedure(context, program, options)
        plan = results.plan.get_actions() if results.plan is not None else None
        return results.status, graph_summary(results.graph), plan

    return task, run


def state_graph_procedure(tag, task=None):
    task = task or Task("blocks4", "p03.pddl")
    generate = getattr(datasets, f"generate_{tag}_state_graph_result")

    def run(context):
        result = generate(context)
        graph = result.graph.get_forward_graph()
        states = [tuple(sorted(graph.get_vertex_property(v).state.get_fluent_atoms())) for v in graph.get_vertex_indices()]
        return result.status, graph.get_num_edges(), states

    return task, run


def feature_procedure(tag, task=None):
    # Generation evaluates over states of the context's own repository, made just before.
    task = task or Task("blocks4", "p01.pddl")
    grammar = kr.dl.base.grammar
    description = grammar.GrammarFactory.create(grammar.GrammarSpecification.MELVANE_ET_AL_AAAI2021, task.domain.get_domain(),
                                                grammar.ConstructorRepositoryFactory().create(task.domain))
    normal_form = cnf.translate(description, cnf.ConstructorRepositoryFactory().create(task.domain))
    options = cnf.GenerateOptions()
    options.max_syntactic_complexity = 4
    generate = getattr(cnf, f"generate_{tag}")
    states_of = getattr(datasets, f"generate_{tag}_state_graph_result")

    def run(context):
        graph = states_of(context).graph.get_forward_graph()
        states = [graph.get_vertex_property(v).state for v in graph.get_vertex_indices()]
        output = kr.dl.base.semantics.ConstructorRepositoryFactory().create(task.domain)
        results = generate(normal_form, states, output, options)
        return [str(f) for f in results.concepts + results.roles + results.booleans + results.numericals]

    return task, run


PROCEDURES = {f"sketch-{name}-{tag}": (lambda name=name, tag=tag: sketch_procedure(name, tag))
              for name in ["prove", "find"] for tag in ["ground", "lifted"]}
PROCEDURES.update({f"program-{name}-{tag}": (lambda name=name, tag=tag: program_procedure(name, tag))
                   for name in ["prove", "find"] for tag in ["ground", "lifted"]})
PROCEDURES.update({f"state-graph-{tag}": (lambda tag=tag: state_graph_procedure(tag)) for tag in ["ground", "lifted"]})
PROCEDURES.update({f"features-{tag}": (lambda tag=tag: feature_procedure(tag)) for tag in ["ground", "lifted"]})


def run_together(calls):
    """Starts every call in its own thread at the same moment; their results or exceptions, in order."""
    barrier = threading.Barrier(len(calls))
    outcomes = [None] * len(calls)

    def worker(i):
        barrier.wait()
        try:
            outcomes[i] = ("result", calls[i]())
        except Exception as error:  # noqa: BLE001 - the test inspects it
            outcomes[i] = ("error", error)

    threads = [threading.Thread(target=worker, args=(i,)) for i in range(len(calls))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return outcomes


@pytest.mark.parametrize("name", list(PROCEDURES))
def test_separate_contexts_of_one_task_give_the_single_thread_results(name):
    task, run = PROCEDURES[name]()
    tag = name.rsplit("-", 1)[1]
    expected = run(task.context(tag))
    for _ in range(2):
        contexts = [task.context(tag) for _ in range(2)]
        outcomes = run_together([lambda c=c: run(c) for c in contexts])
        assert outcomes == [("result", expected)] * 2


@pytest.mark.parametrize("name", list(PROCEDURES))
def test_one_context_in_two_threads_is_refused_or_waited_for_and_stays_usable(name):
    task, run = PROCEDURES[name]()
    tag = name.rsplit("-", 1)[1]
    context = task.context(tag)
    expected = run(context)
    for _ in range(2):
        for kind, value in run_together([lambda: run(context)] * 2):
            if kind == "error":
                assert isinstance(value, RuntimeError) and re.search(BUSY, str(value))
            else:
                assert value == expected
    assert run(context) == expected


def test_different_procedures_on_one_task_give_the_single_thread_results():
    task = Task("gripper", "p03.pddl")
    runs = [("lifted", sketch_procedure("prove", "lifted", task)[1]),
            ("ground", sketch_procedure("find", "ground", task)[1]),
            ("lifted", state_graph_procedure("lifted", task)[1]),
            ("ground", feature_procedure("ground", task)[1])]
    expected = [run(task.context(tag)) for tag, run in runs]
    contexts = [task.context(tag) for tag, _ in runs]
    outcomes = run_together([lambda run=run, context=context: run(context) for (_, run), context in zip(runs, contexts)])
    assert outcomes == [("result", value) for value in expected]


def long_program_proof(instances):
    """A proof whose first width-2 sub-search on 60 blocks runs into its one-second limit on
    any machine (20 blocks can finish within it on a fast one)."""
    task = Task("blocks4", problem_text=instances.blocks(4, 60, seed=1))
    repository = programs.RepositoryFactory().create(kr.dl.ext.ConstructorRepositoryFactory().create(task.domain))
    program = programs.ModuleFactory.create_quista_et_al_icaps2024_program(task.domain, repository)
    options = programs.LiftedModuleProgramSearchOptions()
    options.max_arity = 2
    options.iw_options.max_time = 1.0
    options.brfs_options.max_time = 1.0
    return task, lambda context: programs.prove_lifted_solution(context, program, options), repository


def start_holding(context, call):
    """Runs `call(context)` in a thread and returns once the call holds the context."""
    outcome = {}
    thread = threading.Thread(target=lambda: outcome.setdefault("results", call(context)))
    thread.start()
    while thread.is_alive():
        try:
            context.task = context.task
        except RuntimeError:
            return thread, outcome
    thread.join()
    pytest.fail("the call ended before it was seen holding the context")


def test_a_held_context_and_program_refuse_every_change_and_call(instances):
    task, prove, repository = long_program_proof(instances)
    context = task.context("lifted")
    replacement = task.context("lifted").successor_generator
    thread, outcome = start_holding(context, prove)
    try:
        refused = [lambda: prove(context),
                   lambda: datasets.generate_lifted_state_graph_result(context),
                   lambda: setattr(context, "successor_generator", replacement),
                   lambda: programs.parse_module_program(IDLE, task.domain, repository),
                   repository.clear,
                   repository.get_dl_repository().clear]
        for call in refused:
            with pytest.raises(RuntimeError, match=BUSY):
                call()
    finally:
        thread.join()
    assert outcome["results"].status == programs.ModuleProgramProofStatus.OUT_OF_TIME
    assert context.successor_generator is not None
    assert few_states(context) == 10
    assert programs.parse_module_program(IDLE, task.domain, repository) is not None


def few_states(context):
    options = datasets.StateGraphGenerationOptions()
    options.max_num_states = 10
    return datasets.generate_lifted_state_graph_result(context, options).graph.get_forward_graph().get_num_vertices()


def contexts_of_a_class(task):
    task_class = datasets.LiftedTaskClass()
    task_class.tasks = [task.lifted]
    return datasets.LiftedTaskClassSearchContexts(task_class, task.execution_context)


# Making a context reads and grows the task's records as a call on one does.
@pytest.mark.parametrize("waiting", ["call", "context", "class contexts"])
def test_waiting_for_another_threads_use_of_the_task_stops_on_ctrl_c(assert_interrupted, instances, waiting):
    task, prove, _ = long_program_proof(instances)
    other = task.context("lifted")
    call = {"call": lambda: prove(other),
            "context": lambda: task.context("lifted"),
            "class contexts": lambda: contexts_of_a_class(task)}[waiting]
    thread, outcome = start_holding(task.context("lifted"), prove)
    try:
        assert_interrupted(call, signal_after=0.1, within=0.5)
    finally:
        thread.join()
    assert outcome["results"].status == programs.ModuleProgramProofStatus.OUT_OF_TIME
    assert few_states(other) == 10
