"""Proving and running the predefined blocks module program.

A proof explores every execution of the program: its cost follows the number of execution
states (planning state, module, memory state and registers) the program can reach, and
the sketch sub-searches run from them, not the size of the planning state space. It is
measured on the 4-operator blocks problems data/blocks4/bench-5 .. bench-10, printing the
time and the proof graph's vertices and edges. `find` follows the program's one execution
and is measured on data/blocks4/bench-20, printing its time and plan length.

Then `find` and `prove` at scale, width 1, on random 4-operator blocks problems of benchmarks/instances.py
(seed 0) with growing numbers of blocks, ground and lifted, each in a fresh process: time, the process's peak
memory, plan length, the number of sketch sub-searches (the proof graph's edges of sketch rules), the proof
graph's vertices and the states the context's state repository holds; below each table, the growth exponent
of the time between the two largest sizes.

    .venv/bin/python benchmarks/programs_benchmark.py [--max-seconds S] [--skip-small]
"""

import argparse
import json
import pathlib
import sys
import time

import instances
import pydremo
import scaling
from roravoz import datasets, kr

DATA = pathlib.Path(__file__).resolve().parents[1] / "data" / "blocks4"
ext, dl_ext = kr.ps.ext, kr.dl.ext
WIDTH = 1


def setup(problem_file):
    domain = pydremo.PlanningDomain.from_file(str(DATA / "domain.pddl"))
    task = pydremo.LiftedTask.from_file(domain, str(DATA / problem_file))
    context = datasets.LiftedTaskSearchContext(task, pydremo.ExecutionContext())
    repository = ext.RepositoryFactory().create(dl_ext.ConstructorRepositoryFactory().create(domain))
    program = ext.ModuleFactory.create_quista_et_al_icaps2024_program(domain, repository)
    options = ext.LiftedModuleProgramSearchOptions()
    options.max_arity = WIDTH
    return context, program, options


SCALE = [("find", [20, 40, 60, 80, 100]), ("prove", [20, 40, 60])]


def run_one(procedure, flavour, blocks):
    domain = pydremo.PlanningDomain.from_file(str(instances.DOMAINS["blocks4"]))
    task = pydremo.LiftedTask.from_text(domain, instances.blocks(4, blocks, 0))
    ground = flavour == "ground"
    if ground:
        task = pydremo.ground(task)
    context = (datasets.GroundTaskSearchContext if ground else datasets.LiftedTaskSearchContext)(task, pydremo.ExecutionContext())
    repository = ext.RepositoryFactory().create(dl_ext.ConstructorRepositoryFactory().create(domain))
    program = ext.ModuleFactory.create_quista_et_al_icaps2024_program(domain, repository)
    options = ext.GroundModuleProgramSearchOptions() if ground else ext.LiftedModuleProgramSearchOptions()
    options.max_arity = WIDTH
    run_procedure = getattr(ext, f"{procedure}_{flavour}_solution")

    def run():
        results = run_procedure(context, program, options)
        graph = results.graph
        rules = (graph.get_edge_property(e).rule for e in graph.get_edge_indices())
        sketch_edges = sum(1 for rule in rules if rule is not None and str(rule).startswith("(sketch"))
        return {"status": results.status.name, "plan": results.plan.get_length() if results.plan is not None else "-",
                "subsearches": sketch_edges, "vertices": graph.get_num_vertices()}
    figures = {"blocks": blocks, "flavour": flavour}
    figures.update(scaling.measure(run))
    figures["states"] = context.state_repository.get_num_states()
    return figures


def scale(max_seconds):
    script = str(pathlib.Path(__file__).resolve())
    for procedure, sizes in SCALE:
        rows = []
        for flavour in ("ground", "lifted"):
            for blocks in sizes:
                row = scaling.in_child(script, [procedure, flavour, blocks], max_seconds)
                row.setdefault("blocks", blocks)
                row.setdefault("flavour", flavour)
                rows.append(row)
                if "error" in row:
                    break
        scaling.print_table(f"blocks program {procedure}, width {WIDTH} (blocks)", rows, "blocks",
                            ["status", "seconds", "peak_mb", "plan", "subsearches", "vertices", "states"])


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--one":
        procedure, flavour, blocks = sys.argv[2:]
        print(json.dumps(run_one(procedure, flavour, int(blocks))))
        return
    parser = argparse.ArgumentParser()
    parser.add_argument("--max-seconds", type=float, default=60.0, help="time limit of each run at scale")
    parser.add_argument("--skip-small", action="store_true", help="only the runs at scale")
    args = parser.parse_args()
    if not args.skip_small:
        small()
    scale(args.max_seconds)


def small():
    print(f"{'problem':<10} {'procedure':<6} {'status':<16} {'seconds':>9} {'vertices':>9} {'edges':>9} {'plan':>6}")
    for procedure, problems in [(ext.prove_lifted_solution, [f"bench-{n}.pddl" for n in range(5, 11)]),
                                (ext.find_lifted_solution, ["bench-20.pddl"])]:
        for problem_file in problems:
            context, program, options = setup(problem_file)
            start = time.perf_counter()
            results = procedure(context, program, options)
            seconds = time.perf_counter() - start
            plan = results.plan.get_length() if results.plan is not None else "-"
            name = "prove" if procedure is ext.prove_lifted_solution else "find"
            print(f"{problem_file[:-5]:<10} {name:<6} {str(results.status):<16} {seconds:>9.3f} "
                  f"{results.graph.get_num_vertices():>9} {results.graph.get_num_edges():>9} {plan:>6}")


if __name__ == "__main__":
    main()
