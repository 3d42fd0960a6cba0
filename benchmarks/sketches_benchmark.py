"""Proving and finding with the named sketches on 20-ball gripper and 10-block 3-operator
blocks.

Prints, per problem: the time to prove the sketch, the proof graph's vertices and edges
and the number of sub-searches (one per expanded non-goal vertex); the time and plan
length of `find` (serialized iterated width with the sketch as subgoal strategy); and
the planning library's plain breadth-first search on the same task under a state
limit, with its status and time.

    .venv/bin/python benchmarks/sketches_benchmark.py [max_brfs_states]
"""

import pathlib
import sys
import time

import pydremo
from roravoz import datasets, kr

DATA = pathlib.Path(__file__).resolve().parents[1] / "data"
base, dl, semantics = kr.ps.base, kr.ps.base.dl, kr.dl.base.semantics
Spec = dl.SketchSpecification

PROBLEMS = [("gripper", "bench-20.pddl", Spec.GRIPPER_MELVANE_ET_AL_AAAI2021, 2),
            ("blocks3", "bench-10.pddl", Spec.BLOCKS3OPS_MELVANE_ET_AL_AAAI2021, 2)]


def timed(run):
    start = time.perf_counter()
    result = run()
    return time.perf_counter() - start, result


def main():
    max_brfs_states = int(sys.argv[1]) if len(sys.argv) > 1 else 2_000_000
    for folder, problem_file, specification, width in PROBLEMS:
        domain = pydremo.PlanningDomain.from_file(str(DATA / folder / "domain.pddl"))
        lifted = pydremo.LiftedTask.from_file(domain, str(DATA / folder / problem_file))
        ground = pydremo.ground(lifted)
        repository = base.RepositoryFactory().create(semantics.ConstructorRepositoryFactory().create(domain))
        sketch = dl.SketchFactory.create(specification, domain, repository)
        print(f"{folder}/{problem_file}, width {width}")
        for tag, task in [("ground", ground), ("lifted", lifted)]:
            make_context = datasets.GroundTaskSearchContext if tag == "ground" else datasets.LiftedTaskSearchContext
            options = base.GroundSketchSearchOptions() if tag == "ground" else base.LiftedSketchSearchOptions()
            options.max_arity = width
            prove = base.prove_ground_solution if tag == "ground" else base.prove_lifted_solution
            find = base.find_ground_solution if tag == "ground" else base.find_lifted_solution

            seconds, proved = timed(lambda: prove(make_context(task, pydremo.ExecutionContext()), sketch, options))
            graph = proved.graph
            goals = sum(graph.get_vertex_property(v).is_goal for v in graph.get_vertex_indices())
            print(f"  {tag:6} prove: {proved.status.name:8} {seconds:7.3f} s  {graph.get_num_vertices():6} vertices  "
                  f"{graph.get_num_edges():6} edges  {graph.get_num_vertices() - goals:6} sub-searches")

            seconds, found = timed(lambda: find(make_context(task, pydremo.ExecutionContext()), sketch, options))
            fgraph = found.graph
            steps = sum(fgraph.get_edge_property(e).transition.cost for e in fgraph.get_edge_indices())
            print(f"  {tag:6} find (SIW): {found.status.name:8} {seconds:7.3f} s  plan length {steps:.0f}, "
                  f"{fgraph.get_num_vertices() - 1} subgoals")

            context = make_context(task, pydremo.ExecutionContext())
            brfs_options = getattr(pydremo, ("Ground" if tag == "ground" else "Lifted") + "BrFSOptions")()
            brfs_options.max_num_states = max_brfs_states
            seconds, result = timed(lambda: pydremo.find_solution_brfs(context.task, context.successor_generator, brfs_options)
                                    if hasattr(context, "task") else None)
            if result is None:
                print(f"  {tag:6} BrFS: (context does not expose its task)")
            else:
                print(f"  {tag:6} BrFS: {result.status.name:8} {seconds:7.3f} s  (at most {max_brfs_states} states)")


if __name__ == "__main__":
    main()
