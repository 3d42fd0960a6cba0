"""Compares two installed builds on a quick, fixed set of timings and prints new/old per row.

    python benchmarks/compare.py --old /path/to/old/.venv/bin/python --new /path/to/new/.venv/bin/python
                                 [--repeat N] [--only PATTERN] [--shared DIR]

Each row is one measurement: grounding generated blocks towers; making a lifted successor generator and
expanding the first 100 states on problems of data/ and of --shared (and a second generator on a task that
has already been searched; and every state of a few problems of --shared); first lifted searches (a search
context and its state graph) from 10 states to whole spaces, and search contexts made in turn on one task;
grounding plus ground set-up and the first 100 states; breadth-first search over whole state spaces (the goal replaced by one that cannot hold), ground and lifted; sketch finds on gripper and
3-operator blocks; a module program find on blocks; feature generation at one bound.

Every run of a row is a fresh process of the given interpreter (`python compare.py --row NAME`), started
with the repository root as working directory, that reads the files of this repository's data/ (both builds
read the same files) and prints one JSON line. It prepares what the row needs (its inputs, and the modules the
measured part calls), then measures the CPU time (time.process_time, all threads) of the measured part only. Rows
whose part takes a few milliseconds run it on several fresh copies (read again outside the measurement) and report
the total. The comparison makes N
passes (--repeat, default 3) over the rows, running each row old, new in turn, so runs alternate old, new,
old, new, ... and the runs of one row are spread over the whole comparison; each build's best of its N runs
counts. The Markdown table lists per row the best old and new seconds and new/old, and marks rows above 1.2.
On a busy machine a row can vary by a third between runs: run the rows it marks again (--only, a larger
--repeat) before trusting a mark.

A row that fails in a build (for instance an older build without a call the row needs) shows "n/a" for that
build; its error is printed below the table and the other rows go on. --only PATTERN runs the rows whose
name the regular expression matches (re.search). --shared names the folder of extra problems (one folder per
domain, each with domain.pddl and one problem); by default ../shared/ipc-shapes next to the repository, and
its rows are left out, with a note, when it does not exist.

Exit status: 1 when a row fails in the new build, else 0 (rows marked slower do not change it).
"""

import argparse
import json
import pathlib
import re
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[1]
DATA = ROOT / "data"
DEFAULT_SHARED = ROOT.parent / "shared" / "ipc-shapes"
SLOWER = 1.2
FIRST_STATES = 100
CHILD_TIMEOUT = 300

# Problems of the native planning benchmark's default rows, a dozen of varied shapes, with the number of fresh
# copies each measurement runs: set-up and the first states take well under a millisecond on small tasks, and
# a row of some 50 ms or more is less at the mercy of a moment's load on the machine.
LIFTED_DATA = {"blocks4/bench-7": 200, "blocks-derived/p03": 200, "childsnack/p03": 200, "logistics/p03": 300,
               "transport-fuel/bench-1": 120, "pieces/bench-1": 50, "tetris/bench-1": 6, "folding/bench-1": 50,
               "folding-passes/bench-1": 40, "sliding-robots/bench-1": 30, "farm-rounds/bench-1": 40,
               "settlements/bench-1": 20}
SHARED_COPIES = {"agricola-opt18-strips": 50, "assembly": 30, "data-network-opt18-strips": 50, "flashfill-sat18-adl": 12,
                 "folding-opt23-adl": 40, "organic-synthesis-opt18-strips": 160, "ricochet-robots-opt23-adl": 40,
                 "settlers-opt18-adl": 30, "spider-opt18-strips": 20, "psr-small": 160, "airport": 80}  # folders of --shared; others: 20
# Whole first searches (set-up and every reachable state) of a task just read, on tasks of a few hundred to a few
# thousand states: the shared-folder problems, with their number of copies.
WHOLE_FIRST_SHARED = {"psr-small": 20, "airport": 60}
SECOND_CONTEXT = {"farm-rounds/bench-1": 80}  # and the first problem of --shared, 80 copies
# First lifted searches (a search context and its state graph) of the shapes written by data/make_shapes.py, at
# several lengths from 10 states to whole spaces, keyed (problem, states or None for every state): free cells and a
# tidying arm (binding trees of some thousand items whose estimate errs high), petri-net alignment (hundreds of
# schemas without parameters: a binding tree that costs more than a short search) and mystery (three schemas of
# five parameters over fuel and space levels), power restoration with derived feeds, compiled dining philosophers
# and sokoban (small whole spaces), and trucks with time steps written out ground (321 schemas without parameters
# over nullary predicates, a clock that every drive advances).
STATE_GRAPHS = {("free-cells/bench-1", 10): 150, ("free-cells/bench-1", 100): 80, ("free-cells/bench-1", 1000): 16,
                ("free-cells/bench-1", 3000): 6, ("free-cells/bench-1", 50_000): 1,
                ("free-cells/bench-2", None): 1, ("free-cells/p02", None): 12,
                ("tidy-arm/bench-1", 10): 40, ("tidy-arm/bench-1", 100): 30, ("tidy-arm/bench-1", 1000): 10,
                ("tidy-arm/bench-1", 3000): 4, ("tidy-arm/bench-1", 50_000): 1,
                ("tidy-arm/bench-2", None): 1, ("tidy-arm/p02", None): 12,
                ("petri-net-alignment/bench-1", 10): 8, ("petri-net-alignment/bench-1", 100): 8,
                ("petri-net-alignment/bench-1", 1000): 6, ("petri-net-alignment/bench-1", 3000): 5,
                ("mystery/bench-1", 10): 250, ("mystery/bench-1", 100): 200, ("mystery/bench-1", 1000): 60,
                ("mystery/bench-1", 3000): 12,
                ("timed-trucks/bench-1", 10): 40, ("timed-trucks/bench-1", 100): 40,
                ("timed-trucks/bench-1", 1000): 20, ("timed-trucks/bench-1", 3000): 10,
                ("power-feed/p02", None): 8, ("power-feed/bench-1", 300_000): 1,
                ("philosophers/p02", None): 30, ("philosophers/bench-1", None): 3, ("sokoban/p03", None): 20}
# The same on problems of --shared (left out where the folder is missing).
SHARED_STATE_GRAPHS = {("shared:freecell/p03", 50_000): 1, ("shared:tidybot-opt11-strips/p03", 50_000): 1,
                       ("shared:psr-small/p22", 300_000): 1,
                       ("shared:petri-net-alignment-opt18-strips/p02", 10): 8,
                       ("shared:petri-net-alignment-opt18-strips/p02", 100): 8,
                       ("shared:petri-net-alignment-opt18-strips/p02", 1000): 6,
                       ("shared:petri-net-alignment-opt18-strips/p02", 3000): 5,
                       ("shared:mystery/prob02", 10): 250, ("shared:mystery/prob02", 100): 200,
                       ("shared:mystery/prob02", 1000): 60, ("shared:mystery/prob02", 3000): 12,
                       ("shared:trucks-strips/p02", 10): 60, ("shared:trucks-strips/p02", 100): 45,
                       ("shared:trucks-strips/p02", 1000): 25, ("shared:trucks-strips/p02", 3000): 15}
# Search contexts made in turn on one task: (problem, contexts, states each or None for every state).
CONTEXTS_IN_TURN = {("reactions/p06", 40, None): 15, ("tetris/bench-1", 20, 100): 6}
SHARED_CONTEXTS_IN_TURN = {("shared:organic-synthesis-opt18-strips/p03", 40, None): 2}
GROUND_DATA = {"blocks4/bench-7": 150, "pieces/bench-1": 25, "folding-passes/bench-1": 4, "farm-rounds/bench-1": 1}
GROUND_SHARED = {"agricola-opt18-strips": 1, "assembly": 50}  # folders of --shared
# Whole state spaces: each problem's goal is replaced by one that cannot hold, so the search expands every
# reachable state; the row checks their number (data/facts.json).
BRFS = {
    "blocks4/bench-7": ("(and (on a b) (on b a))", 65_990),
    "miconic/bench-8": ("(and (lift-at f0) (lift-at f1))", 52_488),
    "lights/bench-1": ("(and (robot-at c0-0) (robot-at c1-0))", 64_512),   # derived predicates
    "elevators/bench-1": ("(and (lift-at s0 f0) (lift-at s0 f1))", 215_625),
}


# ---------------------------------------------------------------------------------------------------------
# Rows (run in the child)

def tower_problem(operators, blocks):
    """One tower b1 (bottom) .. bn, to be reversed."""
    names = [f"b{i}" for i in range(1, blocks + 1)]
    on_table = "on-table" if operators == 3 else "ontable"
    init = [f"({on_table} {names[0]})", f"(clear {names[-1]})"] + [f"(on {names[i + 1]} {names[i]})" for i in range(blocks - 1)]
    if operators == 4:
        init.append("(handempty)")
    goal = [f"({on_table} {names[-1]})"] + [f"(on {names[i]} {names[i + 1]})" for i in range(blocks - 1)]
    return (f"(define (problem tower-{blocks}) (:domain blocks{operators}) (:objects {' '.join(names)})"
            f" (:init {' '.join(init)}) (:goal (and {' '.join(goal)})))")


def replace_goal(text, goal):
    start = text.index("(:goal")
    depth = 0
    for end in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[end], 0)
        if depth == 0:
            return f"{text[:start]}(:goal {goal}){text[end + 1:]}"
    raise ValueError("unbalanced goal")


def read_task(domain_file, problem):
    """A lifted task of a domain read afresh, so that no other task's records help it; `problem` is a path or
    the problem's text."""
    import pydremo
    domain = pydremo.PlanningDomain.from_file(str(domain_file))
    if isinstance(problem, pathlib.Path):
        return pydremo.LiftedTask.from_file(domain, str(problem))
    return pydremo.LiftedTask.from_text(domain, problem)


def problem_files(spec, shared):
    """(domain file, problem file) of "folder/problem" in data/, or of "shared:folder/problem" in --shared, where
    a problem may have a domain file of its own (NAME-domain.pddl, domain-NAME.pddl or domain_NAME.pddl)."""
    if spec.startswith("shared:"):
        folder, name = spec[len("shared:"):].split("/")
        base = pathlib.Path(shared) / folder
    else:
        folder, name = spec.split("/")
        base = DATA / folder
    domain = next((base / own for own in (f"{name}-domain.pddl", f"domain-{name}.pddl", f"domain_{name}.pddl") if (base / own).is_file()),
                  base / "domain.pddl")
    return domain, base / f"{name}.pddl"


def expand_first(generator, states, count=FIRST_STATES):
    """Expands the first `count` states breadth-first: states are numbered in creation order."""
    generator.get_initial_node()
    expanded = 0
    while expanded < count and expanded < states.get_num_states():
        generator.get_labeled_successor_nodes(generator.get_node(expanded))
        expanded += 1
    return states.get_num_states()


def search_objects(kind, task):
    import pydremo
    prefix = "Ground" if kind == "ground" else "Lifted"
    context = pydremo.ExecutionContext()
    evaluator = getattr(pydremo, f"{prefix}AxiomEvaluator")(0, task, context)
    states = getattr(pydremo, f"{prefix}StateRepository")(0, task, evaluator)
    generator = getattr(pydremo, f"{prefix}SuccessorGenerator")(0, task, context, states)
    return generator, states


class Row:
    """A named measurement: `prepare()` makes the input of one run outside the measurement, `measure(input)`
    is the measured part; `copies` fresh inputs are measured one after the other and their times add up."""

    def __init__(self, name, prepare, measure, copies=1):
        self.name = name + (f" (x{copies})" if copies > 1 else "")
        self.prepare, self.measure, self.copies = prepare, measure, copies


def ground(task):
    import pydremo
    return pydremo.ground(task)


def grounding_rows():
    rows = []
    for operators, sizes in ((4, {20: 40, 40: 8, 60: 3}), (3, {20: 4, 30: 1, 40: 1})):
        domain = DATA / f"blocks{operators}" / "domain.pddl"
        for blocks, copies in sizes.items():
            rows.append(Row(f"ground blocks{operators} tower {blocks}",
                            lambda d=domain, o=operators, b=blocks: read_task(d, tower_problem(o, b)), ground, copies))
    return rows


def lifted_first_rows(specs, shared):
    def measure(task):
        return expand_first(*search_objects("lifted", task))
    return [Row(f"lifted set-up + {FIRST_STATES} states {spec}", lambda f=problem_files(spec, shared): read_task(*f),
                measure, copies) for spec, copies in specs.items()]


def whole_first_rows(specs, shared):
    def measure(task):
        return expand_first(*search_objects("lifted", task), count=float("inf"))
    return [Row(f"lifted set-up + every state {spec}", lambda f=problem_files(spec, shared): read_task(*f), measure, copies)
            for spec, copies in specs.items()]


def read_task_to_search(files):
    """read_task of (domain file, problem file) with the state graph module loaded, so that the first search of a
    run does not pay for loading it."""
    from roravoz import datasets  # noqa: F401
    return read_task(*files)


def first_search(task, max_states):
    """A search context of a task and its state graph up to `max_states` states (None: every reachable state)."""
    import pydremo
    from roravoz import datasets
    options = datasets.StateGraphGenerationOptions()
    if max_states is not None:
        options.max_num_states = max_states
    context = datasets.LiftedTaskSearchContext(task, pydremo.ExecutionContext())
    graph = datasets.generate_lifted_state_graph_result(context, options).graph
    return graph.get_forward_graph().get_num_vertices()


def state_graph_rows(specs, shared):
    """First lifted searches of a task just read: a search context and its state graph, up to a number of states or
    whole; `specs` maps (problem, number of states or None) to copies."""
    rows = []
    for (spec, states), copies in specs.items():
        length = "every state" if states is None else f"{states:,} states"
        rows.append(Row(f"lifted state graph, {length} {spec}", lambda f=problem_files(spec, shared): read_task_to_search(f),
                        lambda task, n=states: first_search(task, n), copies))
    return rows


def contexts_in_turn_rows(specs, shared):
    """Search contexts made one after another on one task, each with its state graph up to a number of states or
    whole; `specs` maps (problem, contexts, states or None) to copies."""
    rows = []
    for (spec, contexts, states), copies in specs.items():
        length = "every state" if states is None else f"{states:,} states"
        rows.append(Row(f"{contexts} lifted contexts in turn, {length} each {spec}",
                        lambda f=problem_files(spec, shared): read_task_to_search(f),
                        lambda task, c=contexts, n=states: [first_search(task, n) for _ in range(c)], copies))
    return rows


def second_context_rows(specs, shared):
    def prepare(files):
        task = read_task(*files)
        expand_first(*search_objects("lifted", task))
        return task

    def measure(task):
        return expand_first(*search_objects("lifted", task))
    return [Row(f"second lifted set-up + {FIRST_STATES} states {spec}", lambda f=problem_files(spec, shared): prepare(f),
                measure, copies) for spec, copies in specs.items()]


def ground_first_rows(specs, shared):
    def measure(task):
        return expand_first(*search_objects("ground", ground(task)))
    return [Row(f"grounding + ground set-up + {FIRST_STATES} states {spec}", lambda f=problem_files(spec, shared): read_task(*f),
                measure, copies) for spec, copies in specs.items()]


def brfs_rows():
    rows = []
    for spec, (goal, num_states) in BRFS.items():
        domain, problem = problem_files(spec, None)
        for kind in ("ground", "lifted"):
            def prepare(d=domain, p=problem, g=goal, k=kind):
                import pydremo
                task = read_task(d, replace_goal(p.read_text(), g))
                if k == "ground":
                    task = pydremo.ground(task)
                generator, _ = search_objects(k, task)
                return task, generator

            def measure(objects, expected=num_states):
                import pydremo
                task, generator = objects
                result = pydremo.find_solution_brfs(task, generator)
                reached = generator.get_state_repository().get_num_states()
                if result.plan is not None or reached != expected:
                    raise RuntimeError(f"search ended {result.status.name} with {reached} states, not {expected}")
            rows.append(Row(f"brfs {kind} whole space {spec}", prepare, measure))
    return rows


def sketch_rows():
    rows = []
    for domain_name, sizes, specification in (("gripper", ((40, 2), (80, 1)), "GRIPPER_MELVANE_ET_AL_AAAI2021"),
                                              ("blocks3", ((10, 100), (20, 10)), "BLOCKS3OPS_MELVANE_ET_AL_AAAI2021")):
        for size, copies in sizes:
            for kind in ("ground", "lifted"):
                def prepare(name=domain_name, n=size, k=kind, spec=specification):
                    import instances
                    import pydremo
                    from roravoz import datasets, kr
                    base = kr.ps.base
                    domain = pydremo.PlanningDomain.from_file(str(instances.DOMAINS[name]))
                    task = pydremo.LiftedTask.from_text(domain, instances.GENERATORS[name]([n], 0))
                    if k == "ground":
                        task = pydremo.ground(task)
                    context = getattr(datasets, f"{k.capitalize()}TaskSearchContext")(task, pydremo.ExecutionContext())
                    repository = base.RepositoryFactory().create(kr.dl.base.semantics.ConstructorRepositoryFactory().create(domain))
                    sketch = base.dl.SketchFactory.create(getattr(base.dl.SketchSpecification, spec), domain, repository)
                    options = getattr(base, f"{k.capitalize()}SketchSearchOptions")()
                    options.max_arity = 2
                    return getattr(base, f"find_{k}_solution"), context, sketch, options

                def measure(objects):
                    return successful_find(objects).graph.get_num_vertices()
                label = "blocks3ops" if domain_name == "blocks3" else domain_name
                rows.append(Row(f"sketch find {label} {size} {kind}", prepare, measure, copies))
    return rows


def successful_find(objects):
    """Runs find(context, sketch or program, options); its results, or an error unless it succeeded."""
    find, context, policy, options = objects
    found = find(context, policy, options)
    if found.status.name != "SUCCESS":
        raise RuntimeError(f"find ended {found.status.name}")
    return found


def program_rows():
    rows = []
    for kind in ("ground", "lifted"):
        def prepare(k=kind):
            import instances
            import pydremo
            from roravoz import datasets, kr
            ext = kr.ps.ext
            domain = pydremo.PlanningDomain.from_file(str(instances.DOMAINS["blocks4"]))
            task = pydremo.LiftedTask.from_text(domain, instances.blocks(4, 40, 0))
            if k == "ground":
                task = pydremo.ground(task)
            context = getattr(datasets, f"{k.capitalize()}TaskSearchContext")(task, pydremo.ExecutionContext())
            repository = ext.RepositoryFactory().create(kr.dl.ext.ConstructorRepositoryFactory().create(domain))
            program = ext.ModuleFactory.create_quista_et_al_icaps2024_program(domain, repository)
            options = getattr(ext, f"{k.capitalize()}ModuleProgramSearchOptions")()
            options.max_arity = 1
            return getattr(ext, f"find_{k}_solution"), context, program, options

        def measure(objects):
            return successful_find(objects).plan.get_length()
        rows.append(Row(f"program find blocks 40 {kind}", prepare, measure))
    return rows


def generation_rows():
    def prepare():
        import pydremo
        from roravoz import datasets, kr
        grammar, cnf = kr.dl.base.grammar, kr.dl.base.cnf_grammar
        domain = pydremo.PlanningDomain.from_file(str(DATA / "blocks4" / "domain.pddl"))
        task = pydremo.ground(pydremo.LiftedTask.from_file(domain, str(DATA / "blocks4" / "bench-6.pddl")))
        context = datasets.GroundTaskSearchContext(task, pydremo.ExecutionContext())
        forward = datasets.generate_ground_state_graph(context).get_forward_graph()
        states = [forward.get_vertex_property(v).state for v in range(forward.get_num_vertices())]
        usual = grammar.GrammarFactory.create(grammar.GrammarSpecification.MELVANE_ET_AL_AAAI2021, domain.get_domain(),
                                              grammar.ConstructorRepositoryFactory().create(domain))
        normal_form = cnf.translate(usual, cnf.ConstructorRepositoryFactory().create(domain))
        options = cnf.GenerateOptions()
        options.max_syntactic_complexity = 6
        return normal_form, states, kr.dl.base.semantics.ConstructorRepositoryFactory().create(domain), options

    def measure(objects):
        from roravoz import kr
        results = kr.dl.base.cnf_grammar.generate_ground(*objects)
        if results.status.name != "COMPLETED":
            raise RuntimeError(f"generation ended {results.status.name}")
        return results.statistics.num_kept
    return [Row("generate features bound 6 ground blocks4/bench-6", prepare, measure)]


def shared_specs(shared):
    """The first problem of each domain folder of `shared`, with its number of copies."""
    folder = pathlib.Path(shared)
    if not folder.is_dir():
        return {}
    specs = {}
    for domain in sorted(p for p in folder.iterdir() if (p / "domain.pddl").is_file()):
        problems = sorted(p.stem for p in domain.glob("*.pddl") if "domain" not in p.stem)
        if problems:
            specs[f"shared:{domain.name}/{problems[0]}"] = SHARED_COPIES.get(domain.name, 20)
    return specs


def all_rows(shared):
    specs = shared_specs(shared)
    first_shared = {spec: 80 for spec in list(specs)[:1]}
    ground_shared = {spec: GROUND_SHARED[spec.split(":")[1].split("/")[0]] for spec in specs
                     if spec.split(":")[1].split("/")[0] in GROUND_SHARED}
    whole_shared = {spec: WHOLE_FIRST_SHARED[spec.split(":")[1].split("/")[0]] for spec in specs
                    if spec.split(":")[1].split("/")[0] in WHOLE_FIRST_SHARED}
    present = lambda spec: not spec.startswith("shared:") or problem_files(spec, shared)[1].is_file()
    graphs = {key: copies for key, copies in (STATE_GRAPHS | SHARED_STATE_GRAPHS).items() if present(key[0])}
    contexts = {key: copies for key, copies in (CONTEXTS_IN_TURN | SHARED_CONTEXTS_IN_TURN).items() if present(key[0])}
    return (grounding_rows()
            + lifted_first_rows(LIFTED_DATA | specs, shared)
            + whole_first_rows(whole_shared, shared)
            + second_context_rows(SECOND_CONTEXT | first_shared, shared)
            + state_graph_rows(graphs, shared)
            + contexts_in_turn_rows(contexts, shared)
            + ground_first_rows(GROUND_DATA | ground_shared, shared)
            + brfs_rows() + sketch_rows() + program_rows() + generation_rows())


def run_row(name, shared):
    """In the child: prepares and measures one row and prints its figures as one JSON line."""
    row = next(r for r in all_rows(shared) if r.name == name)
    inputs = [row.prepare() for _ in range(row.copies)]
    start = time.process_time()
    for item in inputs:
        row.measure(item)
    seconds = time.process_time() - start
    print(json.dumps({"seconds": seconds}))


# ---------------------------------------------------------------------------------------------------------
# The parent: runs the children and prints the table

def run_json(command, env=None, preexec_fn=None):
    """Runs a child process in the repository root and reads the JSON object on the last line of its output:
    (object, None), or (None, the error in one line) when the child fails, times out or prints no such line."""
    try:
        done = subprocess.run(command, cwd=ROOT, capture_output=True, text=True, timeout=CHILD_TIMEOUT, env=env,
                              preexec_fn=preexec_fn)
    except subprocess.TimeoutExpired:
        return None, f"over {CHILD_TIMEOUT} s"
    except OSError as error:
        return None, str(error)
    if done.returncode != 0:
        lines = (done.stderr.strip() or done.stdout.strip() or f"exit status {done.returncode}").splitlines()
        return None, lines[-1][:160]
    try:
        result = json.loads(done.stdout.strip().splitlines()[-1])
    except (ValueError, IndexError):
        result = None
    if not isinstance(result, dict):
        return None, f"unreadable output: {done.stdout.strip()[-160:]!r}"
    return result, None


def run_child(python, name, shared):
    result, error = run_json([python, str(pathlib.Path(__file__).resolve()), "--row", name, "--shared", str(shared)])
    if error is not None:
        return None, error
    if "seconds" not in result:
        return None, f"unreadable output: {result!r}"[:160]
    return result["seconds"], None


def seconds_text(value):
    return "n/a" if value is None else f"{value:.4f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--old", help="Python interpreter of the old build")
    parser.add_argument("--new", help="Python interpreter of the new build")
    parser.add_argument("--repeat", type=int, default=3, help="runs per build and row; the best counts (default 3)")
    parser.add_argument("--only", help="run only the rows whose name this regular expression matches")
    parser.add_argument("--shared", default=str(DEFAULT_SHARED), help="folder of extra problems (default: %(default)s)")
    parser.add_argument("--row", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.row is not None:
        run_row(args.row, args.shared)
        return 0
    if not args.old or not args.new:
        parser.error("--old and --new are required")
    if args.repeat < 1:
        parser.error("--repeat must be at least 1")
    if not shared_specs(args.shared):
        print(f"note: no problems in {args.shared}; its rows are left out", file=sys.stderr)
    names = [row.name for row in all_rows(args.shared)]
    if args.only:
        names = [name for name in names if re.search(args.only, name)]
    if not names:
        parser.error("no row matches --only")

    builds = {"old": args.old, "new": args.new}
    best = {name: {"old": None, "new": None} for name in names}
    failed, errors = set(), []
    wall_start = time.perf_counter()
    # Each pass runs every row once per build, so the runs of one row are spread over the whole comparison and
    # a spell of load on the machine does not spoil all of them.
    for number in range(1, args.repeat + 1):
        print(f"pass {number} of {args.repeat}", file=sys.stderr, flush=True)
        for name in names:
            for build, python in builds.items():
                if (name, build) in failed:
                    continue
                seconds, error = run_child(python, name, args.shared)
                if error is not None:
                    failed.add((name, build))
                    best[name][build] = None
                    errors.append(f"{name} [{build}]: {error}")
                    print(f"  {name} [{build}]: {error}", file=sys.stderr, flush=True)
                    continue
                if best[name][build] is None or seconds < best[name][build]:
                    best[name][build] = seconds
    table = []
    for name in names:
        old, new = best[name]["old"], best[name]["new"]
        table.append((name, old, new, new / old if old and new is not None else None))

    print(f"\nold: {args.old}\nnew: {args.new}\nCPU seconds of the measured part, best of {args.repeat} interleaved runs "
          f"(whole comparison {time.perf_counter() - wall_start:.0f} s wall)\n")
    print("| row | old s | new s | new/old | |")
    print("| --- | ---: | ---: | ---: | --- |")
    for name, old, new, ratio in table:
        mark = "<-- slower" if ratio is not None and ratio > SLOWER else ""
        ratio_text = "n/a" if ratio is None else f"{ratio:.2f}"
        print(f"| {name} | {seconds_text(old)} | {seconds_text(new)} | {ratio_text} | {mark} |")
    if errors:
        print("\nerrors:")
        for error in errors:
            print(f"- {error}")
    return 1 if any(build == "new" for _, build in failed) else 0


if __name__ == "__main__":
    sys.exit(main())
