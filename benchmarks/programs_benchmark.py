"""Proving and running the predefined blocks module program.

A proof explores every execution of the program: its cost follows the number of execution
states (planning state, module, memory state and registers) the program can reach, and
the sketch sub-searches run from them, not the size of the planning state space. It is
measured on the 4-operator blocks problems data/blocks4/bench-5 .. bench-10, printing the
time and the proof graph's vertices and edges. `find` follows the program's one execution
and is measured on data/blocks4/bench-20, printing its time and plan length.

    .venv/bin/python benchmarks/programs_benchmark.py
"""

import pathlib
import time

import pydremo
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


def main():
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
