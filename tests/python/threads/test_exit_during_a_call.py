"""Threads inside calls that release the interpreter lock when the interpreter exits: the
process ends as it does around pure-Python daemon threads, with Python's own exit status,
whether the main thread ends, calls sys.exit, raises or is stopped by Ctrl-C inside a call of
its own; a call made during teardown on the thread that finalizes still runs. The threads
keep running while the atexit handlers run, whatever the order of the handlers and the
import, so that a handler can wait for them; Ctrl-C in the last handlers does not let them
run into finalization; a child forked while they run exits; the objects they hold are not
reported as leaked. The same holds with the package folders alone on PYTHONPATH, without the
start-up hook's module, with an older module of its name first on the path, and when the program
ran the atexit handlers itself, from a signal handler inside a call of its own too, which goes
on; an error importing the hook's module propagates, the start-up hook says nothing where its
module is missing, and its handler calls every closer. Each case runs in child processes.
Exits race with threads that take the interpreter lock back, so every case runs its child many
times."""

import concurrent.futures
import importlib.util
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import textwrap

import pytest

DATA = pathlib.Path(__file__).resolve().parents[3] / "data"

STDLIB = textwrap.dedent(
    """
    import os, random, signal, sys, threading, time

    data = sys.argv[1]
    """
)

LIBRARY = textwrap.dedent(
    """
    import pydremo
    from roravoz import datasets, kr

    sketches, programs = kr.ps.base, kr.ps.ext
    """
)

HELPERS = textwrap.dedent(
    """
    def contexts(domain_dir, problem):
        # `problem` is a file of the domain's folder, or a path of its own.
        domain = pydremo.PlanningDomain.from_file(os.path.join(data, domain_dir, "domain.pddl"))
        lifted = pydremo.LiftedTask.from_file(domain, os.path.join(data, domain_dir, problem))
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

    def search_call():
        domain = pydremo.PlanningDomain.from_file(data + "/blocks4/domain.pddl")
        task = pydremo.LiftedTask.from_file(domain, data + "/blocks4/p02.pddl")
        context = pydremo.ExecutionContext()
        states = pydremo.LiftedStateRepository(0, task, pydremo.LiftedAxiomEvaluator(0, task, context))
        generator = pydremo.LiftedSuccessorGenerator(0, task, context, states)
        return lambda: pydremo.find_solution_brfs(task, generator)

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

SETUP = STDLIB + LIBRARY + HELPERS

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


def run_children(script, args, runs, flags=(), env=None):
    """Runs the script in `runs` children; a child that has not exited within 30 seconds is
    killed and given the status "hang"."""

    def run(_):
        command = [sys.executable, *flags, "-c", script, str(DATA), *args]
        try:
            return subprocess.run(command, capture_output=True, text=True, timeout=30, env=env)
        except subprocess.TimeoutExpired as expired:
            output = [text.decode(errors="replace") if isinstance(text, bytes) else text or "" for text in (expired.stdout, expired.stderr)]
            return subprocess.CompletedProcess(command, "hang", *output)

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


# A handler registered before the library is imported (with atexit, or by weakref.finalize,
# whose one atexit handler comes with its first finalizer) waits for a daemon thread that
# loops sketch proofs: it stops the thread and joins it, takes the lock the thread holds
# around each proof, or runs a last proof in a helper thread and joins that. Under python -S,
# which runs no start-up hooks, the handler is registered after the import.
WAITING_HANDLER = STDLIB + textwrap.dedent(
    """
    how, registration, when = sys.argv[2:5]
    stop, lock = threading.Event(), threading.Lock()

    def handler():
        if how == "join":
            stop.set()
            worker.join()
        elif how == "lock":
            lock.acquire()
        else:
            helper = threading.Thread(target=last_proof)
            helper.start()
            helper.join()
        print("the handler is done", flush=True)

    class Owner:
        pass

    def register():
        global owner
        if registration == "atexit":
            import atexit
            atexit.register(handler)
        else:
            import weakref
            owner = Owner()
            weakref.finalize(owner, handler)

    if when == "before":
        register()
    """
) + LIBRARY + HELPERS + textwrap.dedent(
    """
    if when == "after":
        register()
    proof, last_proof = sketch_call("prove", "lifted", "p03.pddl"), sketch_call("prove", "ground", "p02.pddl")
    started = threading.Event()

    def loop():
        started.set()
        while not stop.is_set():
            with lock:
                proof()
            # Python's locks are not fair: a thread waiting for this one gets it in the pause,
            # which is short beside a proof.
            time.sleep(0.001)

    worker = threading.Thread(target=loop, daemon=True)
    worker.start()
    started.wait()
    time.sleep(random.uniform(0.0, 0.05))
    """
)

# Under python -S the packages are found through PYTHONPATH, whose .pth files Python does not run.
WITHOUT_SITE = {"flags": ["-S"], "env": {**os.environ, "PYTHONPATH": str(pathlib.Path(importlib.util.find_spec("pydremo").origin).parents[1])}}


@pytest.mark.parametrize(
    "how, registration, when, interpreter",
    [(how, registration, "before", {}) for how in ("join", "lock", "helper") for registration in ("atexit", "finalize")]
    + [(how, "atexit", "after", WITHOUT_SITE) for how in ("join", "lock", "helper")],
)
def test_an_atexit_handler_gets_back_a_thread_that_is_inside_calls(how, registration, when, interpreter):
    for done in run_children(WAITING_HANDLER, [how, registration, when], 4, **interpreter):
        assert outcome(done) == (0, "the handler is done\n", []), done.stderr[-3000:]


# Children forked while daemon threads loop calls, and take the interpreter lock back around
# the fork, end with sys.exit: at once, or after a call of their own on a task of their own.
# The parent kills a child that has not exited within five seconds.
FORKS = SETUP + textwrap.dedent(
    """
    child = sys.argv[2]
    own_call = sketch_call("prove", "ground", "p01.pddl")
    start_daemons(short_calls(), 1)
    statuses = set()
    for _ in range(int(sys.argv[3])):
        time.sleep(random.uniform(0.0, 0.01))
        pid = os.fork()
        if pid == 0:
            if child == "calls":
                own_call()
            sys.exit(0)
        for _ in range(500):
            done, status = os.waitpid(pid, os.WNOHANG)
            if done:
                statuses.add(str(os.waitstatus_to_exitcode(status)))
                break
            time.sleep(0.01)
        else:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            statuses.add("hang")
    print("children:", *sorted(statuses), flush=True)
    """
)


# A child forked while another thread holds the sanitizer's allocator lock waits on it for
# good at its first allocation: the sanitizer does not renew its allocator in a forked child.
@pytest.mark.skipif("libasan" in os.environ.get("LD_PRELOAD", ""), reason="AddressSanitizer's allocator is not safe to fork while other threads allocate")
@pytest.mark.parametrize("child", ["exits", "calls"])
def test_a_child_forked_while_threads_are_inside_calls_exits(child):
    for done in run_children(FORKS, [child, "10"], 3):
        assert outcome(done) == (0, "children: 0\n", []), done.stderr[-3000:]


# KeyboardInterrupt is pending when an atexit handler starts. With start-up hooks, the
# handlers that raise it run just before the one that closes the gate when registered before
# the import, and first when registered after it; under python -S, registered after the
# import, they run just before the one that closes the gate. Daemon threads loop sketch and
# program calls, or, when the process imports pydremo alone, searches that keep the
# interpreter lock.
INTERRUPTED_CLOSE = STDLIB + textwrap.dedent(
    """
    import atexit
    modules, when = sys.argv[2:4]

    def interrupt_the_next_handler():
        # Handlers run last registered first: the alarm goes off while sum keeps the interpreter
        # in native code, and KeyboardInterrupt is pending when the next handler starts.
        signal.signal(signal.SIGALRM, signal.default_int_handler)
        atexit.register(sum, range(10**7))
        atexit.register(signal.setitimer, signal.ITIMER_REAL, 0.001)

    if when == "before":
        interrupt_the_next_handler()
    import pydremo
    if modules == "roravoz":
        from roravoz import datasets, kr
        sketches, programs = kr.ps.base, kr.ps.ext
    """
) + HELPERS + textwrap.dedent(
    """
    start_daemons(short_calls() if modules == "roravoz" else [search_call() for _ in range(4)], 1)
    if when == "after":
        interrupt_the_next_handler()
    time.sleep(random.uniform(0.0, 0.05))
    print("main thread ends", flush=True)
    """
)


@pytest.mark.parametrize(
    "modules, when, interpreter",
    [(modules, when, {}) for modules in ("pydremo", "roravoz") for when in ("before", "after")]
    + [(modules, "after", WITHOUT_SITE) for modules in ("pydremo", "roravoz")],
)
def test_ctrl_c_in_the_last_atexit_handlers_leaves_the_gate_closed(modules, when, interpreter):
    for done in run_children(INTERRUPTED_CLOSE, [modules, when], 6, **interpreter):
        assert outcome(done) == (0, "main thread ends\n", []), done.stderr[-3000:]


# Threads that Python does not stop at exit hold library objects in their calls: threads
# started with _thread, and non-daemon threads whose join at exit Ctrl-C ends. The process
# exits around them, and does not report their objects as leaked.
LEFT_RUNNING = SETUP + textwrap.dedent(
    """
    import _thread

    def loop(call):
        while True:
            call()

    for call in short_calls():
        if sys.argv[2] == "_thread":
            _thread.start_new_thread(loop, (call,))
        else:
            threading.Thread(target=loop, args=(call,)).start()
    time.sleep(random.uniform(0.0, 0.05))
    if sys.argv[2] == "abandoned":
        signal.signal(signal.SIGALRM, signal.default_int_handler)
        signal.setitimer(signal.ITIMER_REAL, 0.2)
    print("main thread ends", flush=True)
    """
)


@pytest.mark.parametrize("threads", ["_thread", "abandoned"])
def test_threads_left_running_at_exit_are_not_reported_as_leaks(threads):
    for done in run_children(LEFT_RUNNING, [threads], 4):
        assert outcome(done) == (0, "main thread ends\n", []), done.stderr[-3000:]


# Where the packages are found without the start-up hook and its module: copies of the
# installed package folders alone on PYTHONPATH of python -S, which adds no site directory.
SITE_PACKAGES = pathlib.Path(importlib.util.find_spec("pydremo").origin).parents[1]


@pytest.fixture(scope="module")
def copied_packages(tmp_path_factory):
    folder = tmp_path_factory.mktemp("packages")
    for name in ("roravoz", "pydremo"):
        shutil.copytree(SITE_PACKAGES / name, folder / name)
    return {"flags": ["-S"], "env": {**os.environ, "PYTHONPATH": str(folder)}}


COPIED_IMPORT = SETUP + textwrap.dedent(
    """
    print("_roravoz_exit_gate" in sys.modules, search_call()(), flush=True)
    """
)


def test_package_copies_on_pythonpath_import_and_run_a_search(copied_packages):
    [done] = run_children(COPIED_IMPORT, [], 1, **copied_packages)
    assert (done.returncode, done.stdout, done.stderr) == (0, "False LiftedSearchResult(status=SOLVED, plan length=8)\n", "")


# A daemon thread is inside a long sketch proof when the main thread ends, after a search of
# its own: with the packages copied onto PYTHONPATH, or when the program ran the atexit
# handlers itself before the import, or while the daemon thread was inside its call (the gate
# is closed from then on: the daemon thread stops at its next interrupt poll, and the main
# thread's own calls run).
RUN_EXITFUNCS = STDLIB + textwrap.dedent(
    """
    import atexit
    when = sys.argv[2]
    if when == "before the import":
        atexit._run_exitfuncs()
    """
) + LIBRARY + HELPERS + textwrap.dedent(
    """
    start_daemons([sketch_call("prove", "lifted", "bench-20.pddl")], 1)
    if when == "during a call":
        atexit._run_exitfuncs()
    search_call()()
    time.sleep(random.uniform(0.0, 0.05))
    print("main thread ends", flush=True)
    """
)


@pytest.mark.parametrize(
    "when, copied",
    [("never", True), ("before the import", True), ("before the import", False), ("during a call", False)],
)
def test_a_daemon_thread_inside_a_long_call_stops_at_exit(request, when, copied):
    interpreter = request.getfixturevalue("copied_packages") if copied else {}
    for done in run_children(RUN_EXITFUNCS, [when], 12, **interpreter):
        assert (*outcome(done), "Traceback" in done.stderr) == (0, "main thread ends\n", [], False), done.stderr[-3000:]


# A signal handler runs the atexit handlers while the main thread is inside a lifted sketch find
# that released the interpreter lock: the find's interrupt poll runs the handler on that thread,
# which closes the gate while it counts as entering it. Closing waits for the other threads
# only (daemon threads looping short calls, when there are some); the handler returns, the find
# goes on to its end, and the process exits.
CLOSED_BY_A_SIGNAL_HANDLER = SETUP + textwrap.dedent(
    """
    import atexit
    problem, daemons = sys.argv[2], int(sys.argv[3])

    def run_exit_handlers(signum, frame):
        atexit._run_exitfuncs()
        print("the handlers ran", flush=True)

    find = sketch_call("find", "lifted", problem)
    start_daemons(short_calls(), daemons)
    signal.signal(signal.SIGALRM, run_exit_handlers)
    signal.setitimer(signal.ITIMER_REAL, random.uniform(0.05, 0.15))
    print(find().status, flush=True)
    """
)


@pytest.fixture(scope="module")
def gripper_with_100_balls(tmp_path_factory):
    """A gripper problem whose lifted sketch find runs for a fraction of a second."""
    balls = [f"ball{i}" for i in range(1, 101)]
    path = tmp_path_factory.mktemp("gripper") / "balls-100.pddl"
    path.write_text(
        "(define (problem gripper-100) (:domain gripper)\n"
        f"  (:objects rooma roomb - room {' '.join(balls)} - ball left right - gripper)\n"
        f"  (:init (at-robby rooma) (free left) (free right) {' '.join(f'(at {ball} rooma)' for ball in balls)})\n"
        f"  (:goal (and {' '.join(f'(at {ball} roomb)' for ball in balls)})))\n"
    )
    return path


@pytest.mark.parametrize("daemons", [0, 1])
def test_a_signal_handler_inside_a_call_runs_the_atexit_handlers_and_the_call_goes_on(gripper_with_100_balls, daemons):
    for done in run_children(CLOSED_BY_A_SIGNAL_HANDLER, [str(gripper_with_100_balls), str(daemons)], 8):
        assert outcome(done) == (0, "the handlers ran\nSketchProofStatus.SUCCESS\n", []), done.stderr[-3000:]


# The start-up hook in the site directory of a bare virtual environment, with its module
# beside it, missing, or failing to import: the interpreter starts without a word, and has
# the module when it imports.
@pytest.mark.parametrize(
    "module, imported",
    [("installed", True), ("missing", False), ("failing", False)],
)
def test_the_start_up_hook_is_silent_without_its_module(tmp_path, module, imported):
    subprocess.run([sys.executable, "-m", "venv", "--without-pip", str(tmp_path / "env")], check=True)
    [site] = (tmp_path / "env").glob("lib/python*/site-packages")
    shutil.copy(SITE_PACKAGES / "_roravoz_exit_gate.pth", site)
    if module == "installed":
        shutil.copy(SITE_PACKAGES / "_roravoz_exit_gate.py", site)
    elif module == "failing":
        (site / "_roravoz_exit_gate.py").write_text("import _roravoz_exit_gate_needs_this_module\n")
    python = tmp_path / "env" / "bin" / "python"
    done = subprocess.run([str(python), "-c", "import sys; print('_roravoz_exit_gate' in sys.modules)"], capture_output=True, text=True)
    assert (done.returncode, done.stdout, done.stderr) == (0, f"{imported}\n", "")


# A module _roravoz_exit_gate first on PYTHONPATH, which the start-up hook and the extensions
# import, without the lists the extensions use: an earlier release's, which has `closers` and
# registers its handler but has no `ran`, and modules whose lists are missing or not lists. The
# extensions import and run a search, and register their closers with atexit themselves: a
# daemon thread inside a long call at exit stops there. Under python -S the extensions'
# import loads the module.
OLDER_GATE_MODULES = {
    "earlier release": "import atexit\n\nclosers = []\n\ndef close():\n    for closer in closers:\n        closer()\n\natexit.register(close)\n",
    "ran not a list": "closers = []\nran = ()\n",
    "closers not a list": "closers = ()\nran = []\n",
    "empty": "",
}


@pytest.mark.parametrize(
    "module, flags",
    [(module, []) for module in OLDER_GATE_MODULES] + [("earlier release", ["-S"])],
)
def test_an_older_exit_gate_module_first_on_the_path_counts_as_missing(tmp_path, module, flags):
    (tmp_path / "_roravoz_exit_gate.py").write_text(OLDER_GATE_MODULES[module])
    env = {**os.environ, "PYTHONPATH": os.pathsep.join([str(tmp_path), *([str(SITE_PACKAGES)] if flags else [])])}
    for done in run_children(RUN_EXITFUNCS, ["never"], 6, flags=flags, env=env):
        assert (*outcome(done), "Traceback" in done.stderr) == (0, "main thread ends\n", [], False), done.stderr[-3000:]


# A module _roravoz_exit_gate that fails to import, first on PYTHONPATH under python -S: the
# import of the extension fails with the module's error.
@pytest.mark.parametrize(
    "source, error",
    [("import _roravoz_exit_gate_needs_this_module\n", "No module named '_roravoz_exit_gate_needs_this_module'"),
     ("raise RuntimeError('the module fails')\n", "RuntimeError: the module fails")],
)
def test_an_error_raised_while_importing_the_exit_gate_module_propagates(tmp_path, source, error):
    (tmp_path / "_roravoz_exit_gate.py").write_text(source)
    done = subprocess.run([sys.executable, "-S", "-c", "import pydremo"], capture_output=True, text=True,
                          env={**os.environ, "PYTHONPATH": os.pathsep.join([str(tmp_path), str(SITE_PACKAGES)])})
    assert (done.returncode, error in done.stderr) == (1, True), done.stderr[-3000:]


# The module's handler calls each closer, whatever they return, once at exit or once when
# the program runs the atexit handlers itself, and records that it ran.
CLOSERS = textwrap.dedent(
    """
    import atexit, sys
    import _roravoz_exit_gate as gate

    gate.closers.append(lambda: print("first closer") or True)
    gate.closers.append(lambda: print("second closer"))
    if sys.argv[1] == "run_exitfuncs":
        atexit._run_exitfuncs()
        print("ran:", gate.ran, flush=True)
    """
)


@pytest.mark.parametrize(
    "how, printed",
    [("exit", "first closer\nsecond closer\n"), ("run_exitfuncs", "first closer\nsecond closer\nran: [True]\n")],
)
def test_the_exit_handler_calls_every_closer(how, printed):
    module_folder = pathlib.Path(__file__).resolve().parents[3] / "python"
    done = subprocess.run([sys.executable, "-S", "-c", CLOSERS, how], capture_output=True, text=True,
                          env={**os.environ, "PYTHONPATH": str(module_folder)})
    assert (done.returncode, done.stdout, done.stderr) == (0, printed, "")
