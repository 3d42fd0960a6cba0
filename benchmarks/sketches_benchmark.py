"""Proving and finding with the named gripper and blocks sketches.

A proof runs one iterated-width sub-search from every non-goal state the sketch can lead
to, so its cost follows the number of those states, which grows exponentially with the
number of balls or blocks. It is measured on gripper with 2 to 6 balls and on blocks with
4 to 6 blocks (a reversed tower), printing the time, the proof graph's vertices and edges, and the number of
sub-searches with their mean time. `find` (serialized iterated width with the sketch as
subgoal strategy) is measured on 20-ball gripper (data/gripper/bench-20.pddl) and 10-block
3-operator blocks (data/blocks3/bench-10.pddl) against the planning library's plain
breadth-first search under a state limit.

Then `find` at scale, on problems of benchmarks/instances.py (seed 0) of growing size, ground and lifted, each in
a fresh process: gripper (width 2), spanner, 3-operator blocks and delivery with their sketches, and the
planning library's serialized iterated width SIW(2) without a sketch on gripper. Each row gives the time, the
process's peak memory, the plan length, the number of sub-searches and the states the context's state
repository holds afterwards; below each table, the growth exponent of the time between the two largest sizes.

    .venv/bin/python benchmarks/sketches_benchmark.py [max_brfs_states] [--max-seconds S] [--skip-proofs]
"""

import argparse
import json
import pathlib
import sys
import tempfile
import time

import instances
import pydremo
import scaling
from roravoz import datasets, kr

DATA = pathlib.Path(__file__).resolve().parents[1] / "data"
base, dl, semantics = kr.ps.base, kr.ps.base.dl, kr.dl.base.semantics
NamedSketch = dl.SketchSpecification
WIDTH = 2


def gripper_problem(balls):
    names = " ".join(f"ball{i}" for i in range(1, balls + 1))
    at = " ".join(f"(at ball{i} rooma)" for i in range(1, balls + 1))
    goal = " ".join(f"(at ball{i} roomb)" for i in range(1, balls + 1))
    return (f"(define (problem gripper-{balls}) (:domain gripper) (:objects rooma roomb - room {names} - ball left right - gripper)"
            f" (:init (at-robby rooma) (free left) (free right) {at}) (:goal (and {goal})))")


def blocks_problem(blocks):
    """One tower a1 (bottom) .. an, to be reversed."""
    names = [f"b{i}" for i in range(1, blocks + 1)]
    init = [f"(on-table {names[0]})", f"(clear {names[-1]})"] + [f"(on {names[i + 1]} {names[i]})" for i in range(blocks - 1)]
    goal = [f"(on-table {names[-1]})"] + [f"(on {names[i]} {names[i + 1]})" for i in range(blocks - 1)]
    return (f"(define (problem blocks3-{blocks}) (:domain blocks3) (:objects {' '.join(names)})"
            f" (:init {' '.join(init)}) (:goal (and {' '.join(goal)})))")


def timed(run):
    start = time.perf_counter()
    result = run()
    return time.perf_counter() - start, result


class Domain:
    def __init__(self, folder, named_sketch):
        self.folder = folder
        self.domain = pydremo.PlanningDomain.from_file(str(DATA / folder / "domain.pddl"))
        repository = base.RepositoryFactory().create(semantics.ConstructorRepositoryFactory().create(self.domain))
        self.sketch = dl.SketchFactory.create(named_sketch, self.domain, repository)
        self.options = base.GroundSketchSearchOptions()
        self.options.max_arity = WIDTH

    def context(self, problem_text):
        with tempfile.NamedTemporaryFile("w", suffix=".pddl") as file:
            file.write(problem_text)
            file.flush()
            task = pydremo.ground(pydremo.LiftedTask.from_file(self.domain, file.name))
        return datasets.GroundTaskSearchContext(task, pydremo.ExecutionContext())

    def prove(self, label, problem_text):
        context = self.context(problem_text)
        seconds, proved = timed(lambda: base.prove_ground_solution(context, self.sketch, self.options))
        graph = proved.graph
        goals = sum(graph.get_vertex_property(v).is_goal for v in graph.get_vertex_indices())
        searches = graph.get_num_vertices() - goals
        print(f"  prove {label:10} {proved.status.name:8} {seconds:8.3f} s  {graph.get_num_vertices():6} vertices  "
              f"{graph.get_num_edges():7} edges  {searches:6} sub-searches, {1000 * seconds / max(searches, 1):.2f} ms each")

    def find(self, problem_file, max_brfs_states):
        context = self.context((DATA / self.folder / problem_file).read_text())
        seconds, found = timed(lambda: base.find_ground_solution(context, self.sketch, self.options))
        graph = found.graph
        steps = sum(graph.get_edge_property(e).transition.cost for e in graph.get_edge_indices())
        print(f"  find {problem_file} (SIW, width {WIDTH}): {found.status.name} in {seconds:.3f} s, plan length {steps:.0f}, "
              f"{graph.get_num_vertices() - 1} subgoals")
        options = pydremo.GroundBrFSOptions()
        options.max_num_states = max_brfs_states
        seconds, result = timed(lambda: pydremo.find_solution_brfs(context.task, context.successor_generator, options))
        length = f"plan length {result.plan.get_length()}" if result.plan is not None else "no plan"
        print(f"  BrFS {problem_file}: {result.status.name} in {seconds:.3f} s, {length} (at most {max_brfs_states} states)")


SKETCHES = {
    "gripper": NamedSketch.GRIPPER_MELVANE_ET_AL_AAAI2021,
    "spanner": NamedSketch.SPANNER_MELVANE_ET_AL_AAAI2021,
    "blocks3": NamedSketch.BLOCKS3OPS_MELVANE_ET_AL_AAAI2021,
    "delivery": NamedSketch.DELIVERY_MELVANE_ET_AL_AAAI2021,
}

# (table title, what runs, domain, sizes of the generator; the first number is the size in the table)
SCALE = [
    ("gripper sketch find, width 2 (balls)", "sketch", "gripper", [[25], [50], [100], [200], [400]]),
    ("SIW(2) without a sketch, gripper (balls)", "siw", "gripper", [[25], [50], [100], [200]]),
    ("spanner sketch find, width 2 (spanners, nuts, locations)", "sketch", "spanner", [[100, 80, 50], [200, 160, 100], [300, 240, 150]]),
    ("blocks3ops sketch find, width 2 (blocks)", "sketch", "blocks3", [[25], [50], [100]]),
    ("delivery sketch find, width 2 (grid size, packages)", "sketch", "delivery", [[10, 5], [20, 10]]),
]


def count_subsearches(strategy, plan):
    """The sub-searches of a serialized search: each ends at the first state of its sub-plan that the subgoal
    strategy accepts from the sub-search's start."""
    current, count = plan.get_start_node().get_state(), 0
    for step in plan.get_labeled_succ_nodes():
        state = step.get_node().get_state()
        if strategy.test_dynamic_goal(current, state):
            current, count = state, count + 1
    return count


def run_one(kind, domain_name, flavour, sizes):
    """One find on a generated problem; the figures as a dict."""
    domain = pydremo.PlanningDomain.from_file(str(instances.DOMAINS[domain_name]))
    task = pydremo.LiftedTask.from_text(domain, instances.GENERATORS[domain_name](sizes, 0))
    ground = flavour == "ground"
    if ground:
        task = pydremo.ground(task)
    context = (datasets.GroundTaskSearchContext if ground else datasets.LiftedTaskSearchContext)(task, pydremo.ExecutionContext())
    figures = {"size": sizes[0], "flavour": flavour}
    if kind == "siw":
        serialized = (pydremo.GroundSerializedGoalStrategy if ground else pydremo.LiftedSerializedGoalStrategy)(task)

        def run():
            result = pydremo.find_solution_siw(task, context.successor_generator, WIDTH)
            plan = result.plan
            return {"status": result.status.name, "plan": plan.get_length() if plan is not None else "-",
                    "subsearches": count_subsearches(serialized, plan) if plan is not None else "-"}
    else:
        repository = base.RepositoryFactory().create(semantics.ConstructorRepositoryFactory().create(domain))
        sketch = dl.SketchFactory.create(SKETCHES[domain_name], domain, repository)
        options = base.GroundSketchSearchOptions() if ground else base.LiftedSketchSearchOptions()
        options.max_arity = WIDTH
        find = base.find_ground_solution if ground else base.find_lifted_solution

        def run():
            found = find(context, sketch, options)
            graph = found.graph
            steps = sum(graph.get_edge_property(e).transition.cost for e in graph.get_edge_indices())
            return {"status": found.status.name, "plan": int(steps), "subsearches": graph.get_num_vertices() - 1}
    figures.update(scaling.measure(run))
    figures["states"] = context.state_repository.get_num_states()
    return figures


def scale(max_seconds):
    script = str(pathlib.Path(__file__).resolve())
    for title, kind, domain_name, size_list in SCALE:
        rows = []
        for flavour in ("ground", "lifted"):
            for sizes in size_list:
                row = scaling.in_child(script, [kind, domain_name, flavour, *sizes], max_seconds)
                row.setdefault("size", sizes[0])
                row.setdefault("flavour", flavour)
                rows.append(row)
                if "error" in row:
                    break
        scaling.print_table(title, rows, "size", ["status", "seconds", "peak_mb", "plan", "subsearches", "states"])


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--one":
        kind, domain_name, flavour, *sizes = sys.argv[2:]
        print(json.dumps(run_one(kind, domain_name, flavour, [int(n) for n in sizes])))
        return
    parser = argparse.ArgumentParser()
    parser.add_argument("max_brfs_states", type=int, nargs="?", default=1_000_000)
    parser.add_argument("--max-seconds", type=float, default=60.0, help="time limit of each find at scale")
    parser.add_argument("--skip-proofs", action="store_true", help="only the finds at scale")
    args = parser.parse_args()
    if not args.skip_proofs:
        proofs(args.max_brfs_states)
    scale(args.max_seconds)


def proofs(max_brfs_states):
    gripper = Domain("gripper", NamedSketch.GRIPPER_MELVANE_ET_AL_AAAI2021)
    print(f"gripper, width {WIDTH}")
    for balls in range(2, 7):
        gripper.prove(f"{balls} balls", gripper_problem(balls))
    gripper.find("bench-20.pddl", max_brfs_states)

    blocks = Domain("blocks3", NamedSketch.BLOCKS3OPS_MELVANE_ET_AL_AAAI2021)
    print(f"blocks3, width {WIDTH}")
    for n in range(4, 7):
        blocks.prove(f"{n} blocks", blocks_problem(n))
    blocks.find("bench-10.pddl", max_brfs_states)


if __name__ == "__main__":
    main()
