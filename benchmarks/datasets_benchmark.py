"""State-graph generation and annotation speed on 4-operator blocks with 7 blocks.

Prints, for ground and lifted tasks, the vertices generated per second, the vertices
annotated per second, and the ratio of generation time to the planning library's own
exhaustive breadth-first expansion of the same state space (a copy of the problem whose
goal cannot be reached, so the search expands every reachable state).

    .venv/bin/python benchmarks/datasets_benchmark.py [problem.pddl]
"""

import pathlib
import re
import sys
import tempfile
import time

import pydremo
from roravoz import datasets

DATA = pathlib.Path(__file__).resolve().parents[1] / "data" / "blocks4"


def best_of(repetitions, run):
    """Smallest wall time of `run()` over the repetitions, and the last result."""
    best, result = float("inf"), None
    for _ in range(repetitions):
        start = time.perf_counter()
        result = run()
        best = min(best, time.perf_counter() - start)
    return best, result


def main():
    problem = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else DATA / "bench-7.pddl"
    domain = pydremo.PlanningDomain.from_file(str(DATA / "domain.pddl"))
    with tempfile.TemporaryDirectory() as folder:
        unreachable = pathlib.Path(folder) / "unreachable.pddl"
        text = problem.read_text()
        unreachable.write_text(re.sub(r"\(:goal .*\)\)\s*$", "(:goal (and (on a b) (on b a))))\n", text, flags=re.S))
        lifted = pydremo.LiftedTask.from_file(domain, str(problem))
        lifted_unreachable = pydremo.LiftedTask.from_file(domain, str(unreachable))
    tasks = {
        "ground": (pydremo.ground(lifted), pydremo.ground(lifted_unreachable)),
        "lifted": (lifted, lifted_unreachable),
    }
    execution_context = pydremo.ExecutionContext()

    print(f"problem: {problem.name}")
    print(f"{'tag':8}{'vertices':>10}{'edges':>10}{'generate/s':>14}{'annotate/s':>14}{'library/s':>14}{'ratio':>8}")
    for tag, (task, task_unreachable) in tasks.items():
        context_class = getattr(datasets, f"{tag.capitalize()}TaskSearchContext")
        generate = getattr(datasets, f"generate_{tag}_state_graph")
        annotate = getattr(datasets, f"annotate_{tag}_state_graph")
        search = pydremo.find_solution_brfs

        generation_time, graph = best_of(3, lambda: generate(context_class(task, execution_context)))
        context = context_class(task, execution_context)
        graph = generate(context)
        annotation_time, _ = best_of(3, lambda: annotate(context, graph, datasets.StateGraphCostMode.UNIT_COST))
        forward = graph.get_forward_graph()
        vertices, edges = forward.get_num_vertices(), forward.get_num_edges()

        def expand():
            library_context = context_class(task_unreachable, execution_context)
            return search(library_context.task, library_context.successor_generator)

        library_time, result = best_of(3, expand)
        print(
            f"{tag:8}{vertices:>10}{edges:>10}{vertices / generation_time:>14.0f}{vertices / annotation_time:>14.0f}"
            f"{vertices / library_time:>14.0f}{generation_time / library_time:>8.2f}"
        )
        print(f"         library search status: {result.status.name}")


if __name__ == "__main__":
    main()
