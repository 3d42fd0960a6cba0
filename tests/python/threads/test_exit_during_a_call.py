"""Daemon threads inside calls that release the interpreter lock when the interpreter exits:
the process ends as it does around pure-Python daemon threads, with Python's own exit
status, whether the main thread ends, calls sys.exit, raises or is stopped by Ctrl-C inside
a call of its own; a call made during teardown on the thread that finalizes still runs.
Each case runs in child processes. Exits race with threads that take the interpreter lock
back, so every case runs its child many times."""

import concurrent.futures
import pathlib
import signal
import subprocess
import sys
import textwrap

import pytest

DATA = pathlib.Path(__file__).resolve().parents[3] / "data"

SETUP = textwrap.dedent(
    """
    import os, random, signal, sys, threading, time
    import pydremo
    from roravoz import datasets, kr

    data = sys.argv[1]
    sketches, programs = kr.ps.base, kr.ps.ext

    def contexts(domain_dir, problem):
        domain = pydremo.PlanningDomain.from_file(data + "/" + domain_dir + "/domain.pddl")
        lifted = pydremo.LiftedTask.from_file(domain, data + "/" + domain_dir + "/" + problem)
        ground = pydremo.ground(lifted)
        return domain, {"ground": lambda: datasets.GroundTaskSearchContext(ground, pydremo.ExecutionContext()),
                        "lifted": lambda: datasets.LiftedTaskSearchContext(lifted, pydremo.ExecutionContext())}

    def sketch_call(name, tag, problem):
        domain, make = contexts("gripper", problem)
        repository = sketches.RepositoryFactory().create(kr.dl.base.semantics.ConstructorRepositoryFactory().create(domain))
        sketch = sketches.dl.SketchFactory.create(sketches.dl.SketchSpecification.GRIPPER_MELVANE_ET_AL_AAAI2021, domain, repository)
        options = getattr(sketches, tag.capitalize() + "SketchSearchOptions")()
        options.max_arity = 2
        procedure = getattr(sketches, name + "_" + tag + "_solution")
        return lambda: procedure(make[tag](), sketch, options)

    def program_call(name, tag, problem):
        domain, make = contexts("blocks4", problem)
        repository = programs.RepositoryFactory().create(kr.dl.ext.ConstructorRepositoryFactory().create(domain))
        program = programs.ModuleFactory.create_quista_et_al_icaps2024_program(domain, repository)
        options = getattr(programs, tag.capitalize() + "ModuleProgramSearchOptions")()
        options.max_arity = 1
        procedure = getattr(programs, name + "_" + tag + "_solution")
        return lambda: procedure(make[tag](), program, options)

    def short_calls():
        return [sketch_call(name, tag, "p02.pddl") for name in ("prove", "find") for tag in ("ground", "lifted")] + \\
               [program_call(name, tag, "p02.pddl") for name in ("prove", "find") for tag in ("ground", "lifted")]

    def start_daemons(calls, per_call):
        started = threading.Barrier(len(calls) * per_call + 1)
        def loop(call):
            started.wait()
            while True:
                call()
        for call in calls:
            for _ in range(per_call):
                threading.Thread(target=loop, args=(call,), daemon=True).start()
        started.wait()
    """
)

# The main thread ends in one of four ways while daemon threads loop short calls; Ctrl-C
# reaches it inside a long call of its own.
ENDINGS = SETUP + textwrap.dedent(
    """
    how = sys.argv[2]
    start_daemons(short_calls(), 1)
    time.sleep(random.uniform(0.0, 0.05))
    print("main thread ends", flush=True)
    if how == "exit":
        sys.exit(3)
    if how == "raise":
        raise RuntimeError("the main thread fails")
    if how == "interrupt":
        long_call = sketch_call("prove", "lifted", "bench-20.pddl")
        threading.Timer(0.2, os.kill, (os.getpid(), signal.SIGINT)).start()
        long_call()
    """
)

ENDING_STATUS = {"end": 0, "exit": 3, "raise": 1, "interrupt": -signal.SIGINT}


def run_children(script, args, runs):
    def run(_):
        return subprocess.run([sys.executable, "-c", script, str(DATA), *args], capture_output=True, text=True, timeout=30)

    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        return list(pool.map(run, range(runs)))


def outcome(done):
    """What a test compares: the status, what the main thread printed, and the kinds of fault
    the process reported (an abort, a fatal interpreter error, a leak report)."""
    faults = sorted(word for word in ("terminate called", "Fatal Python error", "leaked") if word in done.stderr)
    return done.returncode, done.stdout, faults


@pytest.mark.parametrize("how", sorted(ENDING_STATUS))
def test_the_process_exits_with_pythons_status_around_daemon_threads_in_calls(how):
    for done in run_children(ENDINGS, [how], 12):
        assert outcome(done) == (ENDING_STATUS[how], "main thread ends\n", []), done.stderr[-3000:]


# An object of a module is deleted while the interpreter is finalizing, on the thread that
# finalizes: its calls run, alone or while daemon threads loop calls on the same tasks and
# are stopped around them.
FINALIZER = SETUP + textwrap.dedent(
    """
    class CallsWhenDeleted:
        # Module globals may be gone by the time it is deleted: it keeps what it needs.
        def __init__(self, calls):
            self.calls, self.write = calls, os.write

        def __del__(self):
            for call in self.calls:
                call()
            self.write(1, b"calls made during teardown\\n")

    # Daemon threads keep __main__'s globals alive; a module of its own is dropped during teardown.
    import types
    holder = types.ModuleType("teardown_holder")
    holder.keeper = CallsWhenDeleted(short_calls())
    sys.modules[holder.__name__] = holder
    start_daemons(holder.keeper.calls, int(sys.argv[2]))
    del holder
    time.sleep(random.uniform(0.0, 0.05))
    """
)


@pytest.mark.parametrize("daemons_per_call", [0, 1])
def test_a_call_made_during_teardown_on_the_finalizing_thread_runs(daemons_per_call):
    for done in run_children(FINALIZER, [str(daemons_per_call)], 8):
        assert outcome(done) == (0, "calls made during teardown\n", []), done.stderr[-3000:]
