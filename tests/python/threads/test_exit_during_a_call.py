"""A daemon thread inside a long native call when the interpreter exits: the process ends
as it does around a pure-Python daemon thread (exit status 0, no abort), whether the main
thread simply ends or ends after Ctrl-C. Each case runs in a child process."""

import pathlib
import subprocess
import sys
import textwrap

import pytest

DATA = pathlib.Path(__file__).resolve().parents[3] / "data"

CHILD = textwrap.dedent(
    """
    import os, signal, sys, threading, time
    import pydremo
    from roravoz import datasets, kr

    data, tag, how = sys.argv[1], sys.argv[2], sys.argv[3]
    domain = pydremo.PlanningDomain.from_file(data + "/gripper/domain.pddl")
    lifted = pydremo.LiftedTask.from_file(domain, data + "/gripper/bench-20.pddl")
    context = (datasets.GroundTaskSearchContext(pydremo.ground(lifted), pydremo.ExecutionContext()) if tag == "ground"
               else datasets.LiftedTaskSearchContext(lifted, pydremo.ExecutionContext()))
    base = kr.ps.base
    repository = base.RepositoryFactory().create(kr.dl.base.semantics.ConstructorRepositoryFactory().create(domain))
    sketch = base.dl.SketchFactory.create(base.dl.SketchSpecification.GRIPPER_MELVANE_ET_AL_AAAI2021, domain, repository)
    options = base.GroundSketchSearchOptions() if tag == "ground" else base.LiftedSketchSearchOptions()
    options.max_arity = 2
    prove = base.prove_ground_solution if tag == "ground" else base.prove_lifted_solution

    started = threading.Event()
    def run():
        started.set()
        prove(context, sketch, options)
        os._exit(3)  # the proof of 20-ball gripper outlasts the main thread by far

    threading.Thread(target=run, daemon=True).start()
    started.wait()
    time.sleep(0.3)
    if how == "interrupt":
        try:
            os.kill(os.getpid(), signal.SIGINT)
            time.sleep(5)
        except KeyboardInterrupt:
            pass
    print("main thread ends", flush=True)
    """
)


@pytest.mark.parametrize("tag", ["ground", "lifted"])
@pytest.mark.parametrize("how", ["end", "interrupt"])
def test_the_process_exits_cleanly_around_a_daemon_thread_in_a_proof(tag, how):
    done = subprocess.run([sys.executable, "-c", CHILD, str(DATA), tag, how], capture_output=True, text=True, timeout=120)
    assert "terminate called" not in done.stderr
    assert (done.returncode, done.stdout) == (0, "main thread ends\n"), done.stderr
