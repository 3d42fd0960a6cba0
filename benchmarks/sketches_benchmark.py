"""Proving and finding with the named gripper and blocks sketches.

A proof runs one iterated-width sub-search from every non-goal state the sketch can lead
to, so its cost follows the number of those states, which grows exponentially with the
number of balls or blocks. It is measured on gripper with 2 to 6 balls and on blocks with
4 and 5 blocks (a reversed tower), printing the time, the proof graph's vertices and edges, and the number of
sub-searches with their mean time. `find` (serialized iterated width with the sketch as
subgoal strategy) is measured on 20-ball gripper (data/gripper/bench-20.pddl) and 10-block
3-operator blocks (data/blocks3/bench-10.pddl) against the planning library's plain
breadth-first search under a state limit, and alone on generated problems (instances.py):
100-ball gripper and 50-block 3-operator blocks whose goals hold only `on` atoms.

    .venv/bin/python benchmarks/sketches_benchmark.py [max_brfs_states]
"""

import pathlib
import sys
import tempfile
import time

import pydremo
from roravoz import datasets, kr

import instances

DATA = pathlib.Path(__file__).resolve().parents[1] / "data"
base, dl, semantics = kr.ps.base, kr.ps.base.dl, kr.dl.base.semantics
Spec = dl.SketchSpecification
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
    def __init__(self, folder, specification):
        self.folder = folder
        self.domain = pydremo.PlanningDomain.from_file(str(DATA / folder / "domain.pddl"))
        repository = base.RepositoryFactory().create(semantics.ConstructorRepositoryFactory().create(self.domain))
        self.sketch = dl.SketchFactory.create(specification, self.domain, repository)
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

    def find_only(self, label, problem_text):
        context = self.context(problem_text)
        seconds, found = timed(lambda: base.find_ground_solution(context, self.sketch, self.options))
        graph = found.graph
        steps = sum(graph.get_edge_property(e).transition.cost for e in graph.get_edge_indices())
        print(f"  find {label} (SIW, width {WIDTH}): {found.status.name} in {seconds:.3f} s, plan length {steps:.0f}, "
              f"{graph.get_num_vertices() - 1} subgoals")
        return context

    def find(self, problem_file, max_brfs_states):
        context = self.find_only(problem_file, (DATA / self.folder / problem_file).read_text())
        options = pydremo.GroundBrFSOptions()
        options.max_num_states = max_brfs_states
        seconds, result = timed(lambda: pydremo.find_solution_brfs(context.task, context.successor_generator, options))
        length = f"plan length {result.plan.get_length()}" if result.plan is not None else "no plan"
        print(f"  BrFS {problem_file}: {result.status.name} in {seconds:.3f} s, {length} (at most {max_brfs_states} states)")


def main():
    max_brfs_states = int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000
    gripper = Domain("gripper", Spec.GRIPPER_MELVANE_ET_AL_AAAI2021)
    print(f"gripper, width {WIDTH}")
    for balls in range(2, 7):
        gripper.prove(f"{balls} balls", gripper_problem(balls))
    gripper.find("bench-20.pddl", max_brfs_states)
    gripper.find_only("100 balls", instances.gripper(100))

    blocks = Domain("blocks3", Spec.BLOCKS3OPS_MELVANE_ET_AL_AAAI2021)
    print(f"blocks3, width {WIDTH}")
    for n in range(4, 7):
        blocks.prove(f"{n} blocks", blocks_problem(n))
    blocks.find("bench-10.pddl", max_brfs_states)
    for seed in range(3):
        blocks.find_only(f"50 blocks, seed {seed}", instances.blocks(3, 50, seed))


if __name__ == "__main__":
    main()
