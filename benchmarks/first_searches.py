"""Times first lifted searches of a task just read, at several lengths, under several configurations.

    python benchmarks/first_searches.py --build old=/path/to/python
                                        --build old-eager=/path/to/python,DREMO_BINDING_TREE=eager
                                        --build new=/other/path/to/python [--best-of old,old-eager]
                                        [--lengths 10,100,whole] [--repeat N] [--only PATTERN] [--shared DIR]
                                        [--busy K] [--cpus LIST] [folder/problem | shared:folder/problem ...]

A first search is a search context of a task just read and its state graph up to a number of states (compare.py's
"lifted state graph" rows). Every problem runs at the lengths of --lengths; without it at 10, 100, 1,000, 3,000,
10,000 and 50,000 states and the whole space, except the default problems that carry lengths of their own
(timed-trucks/bench-1 and petri-net-alignment/bench-2 and bench-3: 10, 100, 1,000 and 3,000 states), whether they
run by default or are named. A length of at least the space's size gives the whole space: the row says so ("every
state (N)") and longer rows of that problem are left out. A whole space larger than 500,000 states is not searched:
its row is left out with a note. The problems are the given ones, by default a problem of each of the data/ shapes
free-cells, tidy-arm, power-feed, philosophers, sokoban, petri-net-alignment (bench-1, and bench-2 and bench-3 of
other net sizes), mystery, petri-alignment and timed-trucks, and every problem of --shared (by default compare.py's
folder; none when it is missing).

A configuration is LABEL=PYTHON[,NAME=VALUE...]: an interpreter with roravoz and pydremo and variables added to this
program's environment (which the children inherit). Every run is a fresh process of the configuration's interpreter
(`first_searches.py --child ...`), started in the repository root, that reads the files of this repository's data/,
reads the task anew for each copy before the clock starts, then measures the CPU time (time.process_time, all
threads) of the searches only and prints one JSON line. First runs of each row (not counted; the first
configuration that succeeds) find its number of states and how many fresh copies make a run of some 50 ms; every
configuration then searches that many copies.
The table shows milliseconds per search: the best of --repeat N runs (default 3) made in N passes over the rows,
each row run by every configuration in turn, so the runs of the configurations interleave. Then each
configuration's time over the first one's, and the last configuration's over the best of those named by
--best-of (by default all but the last; the column is left out for two configurations unless --best-of is given).
A run that fails shows "n/a" for its configuration, with its error below the table; so does one that gives another
number of states than the first run of its row.

--busy K starts K processes that spin for as long as the program runs and pins them and every measuring child to
the cores of --cpus (a list such as 0 or 0,2-3; default core 0), so that the measured process shares its core
with them; they are stopped at the end, on Ctrl-C and on errors. --cpus without --busy only pins the children.

To compare a build's lifted search with its binding tree made never, made at once and made on its default schedule,
and the default against the better of the other two:

    python benchmarks/first_searches.py --build never=.venv/bin/python,DREMO_BINDING_TREE=never
                                        --build eager=.venv/bin/python,DREMO_BINDING_TREE=eager
                                        --build default=.venv/bin/python --best-of never,eager

(with DREMO_BINDING_TREE unset in this program's environment, which the default configuration inherits).

Exit status: 1 when any run failed, else 0.
"""

import argparse
import json
import math
import os
import pathlib
import re
import signal
import subprocess
import sys
import time

import compare

DEFAULT_LENGTHS = [10, 100, 1000, 3000, 10_000, 50_000, None]
SHORT_LENGTHS = [10, 100, 1000, 3000]
# The default problems, each with the lengths it runs at without --lengths (None: DEFAULT_LENGTHS).
DEFAULT_PROBLEMS = {"free-cells/bench-1": None, "tidy-arm/bench-1": None, "power-feed/bench-1": None,
                    "philosophers/bench-1": None, "sokoban/bench-1": None, "petri-net-alignment/bench-1": None,
                    "petri-net-alignment/bench-2": SHORT_LENGTHS, "petri-net-alignment/bench-3": SHORT_LENGTHS,
                    "mystery/bench-1": None, "petri-alignment/bench-1": None, "timed-trucks/bench-1": SHORT_LENGTHS}
WHOLE_LIMIT = 500_000  # states of the largest whole space searched
TARGET_SECONDS = 0.05  # of the searches of one run
MAX_COPIES = 300


# ---------------------------------------------------------------------------------------------------------
# The child: one run

def run_child_searches(spec, length, copies, shared):
    """Reads `copies` fresh tasks of `spec`, then times a first search of each up to `length` states (None: the
    whole space, up to one state past WHOLE_LIMIT); prints the CPU seconds of the searches and the states found."""
    files = compare.problem_files(spec, shared)
    tasks = [compare.read_task_to_search(files) for _ in range(copies)]
    limit = WHOLE_LIMIT + 1 if length is None else length
    start = time.process_time()
    found = [compare.first_search(task, limit) for task in tasks]
    seconds = time.process_time() - start
    if len(set(found)) != 1:
        raise RuntimeError(f"copies found different numbers of states: {sorted(set(found))}")
    print(json.dumps({"seconds": seconds, "states": found[0]}))


# ---------------------------------------------------------------------------------------------------------
# The parent

class Build:
    def __init__(self, text):
        label, sep, rest = text.partition("=")
        parts = rest.split(",")
        if not sep or not label or not parts[0]:
            raise ValueError(f"--build {text!r}: expected LABEL=PYTHON[,NAME=VALUE...]")
        self.label, self.python, self.variables = label, parts[0], {}
        for part in parts[1:]:
            name, sep, value = part.partition("=")
            if not sep or not name:
                raise ValueError(f"--build {text!r}: {part!r} is not NAME=VALUE")
            self.variables[name] = value
        self.env = {**os.environ, **self.variables}

    def __str__(self):
        extra = "".join(f" {name}={value}" for name, value in self.variables.items())
        return f"{self.label}: {self.python}{extra}"


class Row:
    def __init__(self, spec, length):
        self.spec, self.length = spec, length
        self.copies, self.states = None, None  # set by the first run
        self.best = {}  # label -> seconds per search

    @property
    def name(self):
        return f"{self.spec} " + ("every state" if self.length is None else f"{self.length:,} states")

    @property
    def whole(self):
        return self.states is not None and (self.length is None or self.states < self.length)

    def length_text(self):
        if self.states is None:
            return "every state" if self.length is None else f"{self.length:,}"
        return f"every state ({self.states:,})" if self.whole else f"{self.length:,}"


def parse_lengths(text):
    lengths = []
    for part in text.split(","):
        part = part.strip().replace("_", "")
        if part == "whole":
            lengths.append(None)
        elif part.isdigit() and int(part) > 0:
            lengths.append(int(part))
        else:
            raise ValueError(f"--lengths: {part!r} is neither a positive number nor 'whole'")
    return sorted(set(lengths), key=lambda n: math.inf if n is None else n)


def parse_cpus(text):
    cpus = set()
    for part in text.split(","):
        first, _, last = part.strip().partition("-")
        if not first.isdigit() or (last and not last.isdigit()):
            raise ValueError(f"--cpus: {part!r} is neither a core nor a range of cores")
        cpus.update(range(int(first), int(last or first) + 1))
    unknown = cpus - os.sched_getaffinity(0)
    if unknown:
        raise ValueError(f"--cpus: cores {sorted(unknown)} are not available here")
    return cpus


def shared_problems(shared):
    """Every problem of each domain folder of `shared`, as "shared:folder/problem"."""
    folder = pathlib.Path(shared)
    if not folder.is_dir():
        return []
    return [f"shared:{domain.name}/{p.stem}" for domain in sorted(folder.iterdir()) if domain.is_dir()
            for p in sorted(domain.glob("*.pddl")) if "domain" not in p.stem]


class BusyLoops:
    """K processes spinning on the given cores until stopped."""

    def __init__(self, count, cpus):
        self.processes = []
        try:
            for _ in range(count):
                self.processes.append(subprocess.Popen([sys.executable, "-c", "while True: pass"],
                                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                                       stderr=subprocess.DEVNULL, preexec_fn=pin(cpus)))
        except BaseException:
            self.stop()
            raise

    def stop(self):
        for process in self.processes:
            if process.poll() is None:
                process.terminate()
        for process in self.processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes = []


def pin(cpus):
    return None if cpus is None else (lambda: os.sched_setaffinity(0, cpus))


def run_once(build, row, copies, shared, cpus):
    """One run of a row: (seconds per search, states, None) or (None, None, error)."""
    length = "whole" if row.length is None else str(row.length)
    command = [build.python, str(pathlib.Path(__file__).resolve()), "--child", row.spec, "--length", length,
               "--copies", str(copies), "--shared", str(shared)]
    result, error = compare.run_json(command, env=build.env, preexec_fn=pin(cpus))
    if error is None and not (isinstance(result.get("seconds"), (int, float)) and isinstance(result.get("states"), int)):
        error = f"unreadable output: {result!r}"[:160]
    if error is not None:
        return None, None, error
    return result["seconds"] / copies, result["states"], None


def ms_text(seconds):
    return "n/a" if seconds is None else f"{seconds * 1000:.2f}"


def ratio_text(numerator, denominator):
    return "n/a" if numerator is None or not denominator else f"{numerator / denominator:.2f}"


def copies_for(build, row, seconds, shared, cpus):
    """The number of copies whose searches take about TARGET_SECONDS, from a first run of one copy that took
    `seconds` a search; the first search of a process is slower than the next, so a run of the copies estimated
    (up to three) corrects the estimate while they give less than half the target."""
    copies = 1
    for _ in range(3):
        wanted = max(1, min(MAX_COPIES, math.ceil(TARGET_SECONDS / max(seconds, 1e-6))))
        if seconds * copies >= TARGET_SECONDS / 2 or wanted == copies or copies == MAX_COPIES:
            return wanted
        copies = wanted
        seconds, _, error = run_once(build, row, copies, shared, cpus)
        if error is not None:
            return copies
    return max(1, min(MAX_COPIES, math.ceil(TARGET_SECONDS / max(seconds, 1e-6))))


def measure(rows, builds, args, cpus, log):
    """Fills in each row's copies, states and best times; returns the errors and notes."""
    errors, notes, failed = [], [], set()
    whole_at = {}  # problem -> its number of states, once a row has searched the whole space
    measured = []
    log("first runs")
    for row in rows:
        if row.spec in whole_at:
            continue  # a shorter row of this problem has searched the whole space already
        for build in builds:
            if (row.name, build.label) in failed:
                continue
            seconds, states, error = run_once(build, row, 1, args.shared, cpus)
            if error is None:
                break
            failed.add((row.name, build.label))
            errors.append(f"{row.name} [{build.label}]: {error}")
            log(f"  {row.name} [{build.label}]: {error}")
        else:
            measured.append(row)  # every configuration failed: n/a throughout
            continue
        if row.length is None and states > WHOLE_LIMIT:
            notes.append(f"{row.spec}: more than {WHOLE_LIMIT:,} states; no whole-space row")
            continue
        row.states = states
        row.copies = copies_for(build, row, seconds, args.shared, cpus)
        if row.whole:
            whole_at[row.spec] = states
        measured.append(row)
    for number in range(1, args.repeat + 1):
        log(f"pass {number} of {args.repeat}")
        for row in measured:
            if row.copies is None:
                continue
            for build in builds:
                if (row.name, build.label) in failed:
                    continue
                seconds, states, error = run_once(build, row, row.copies, args.shared, cpus)
                if error is None and states != row.states:
                    error = f"{states:,} states, not {row.states:,}"
                if error is not None:
                    failed.add((row.name, build.label))
                    row.best[build.label] = None
                    errors.append(f"{row.name} [{build.label}]: {error}")
                    log(f"  {row.name} [{build.label}]: {error}")
                    continue
                if row.best.get(build.label) is None or seconds < row.best[build.label]:
                    row.best[build.label] = seconds
    for row in measured:
        for build in builds:
            if (row.name, build.label) in failed:
                row.best[build.label] = None
    return measured, errors, notes


def print_table(rows, builds, best_of):
    first, last = builds[0].label, builds[-1].label
    header = ["problem", "states", "copies"] + [f"{b.label} ms" for b in builds]
    header += [f"{b.label} / {first}" for b in builds[1:]]
    if best_of:
        header.append(f"{last} / best of {{{', '.join(best_of)}}}")
    print("| " + " | ".join(header) + " |")
    print("| --- | ---: | ---: |" + " ---: |" * (len(header) - 3))
    for row in rows:
        times = [row.best.get(b.label) for b in builds]
        cells = [row.spec, row.length_text(), "n/a" if row.copies is None else str(row.copies)]
        cells += [ms_text(t) for t in times]
        cells += [ratio_text(t, times[0]) for t in times[1:]]
        if best_of:
            others = [row.best.get(label) for label in best_of]
            cells.append(ratio_text(times[-1], None if None in others else min(others)))
        print("| " + " | ".join(cells) + " |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("problems", nargs="*", help="folder/problem of data/ or shared:folder/problem of --shared "
                                                    "(default: a problem of each of several shapes and every problem of --shared)")
    parser.add_argument("--build", action="append", default=[], metavar="LABEL=PYTHON[,NAME=VALUE...]",
                        help="a configuration: an interpreter and variables added to its environment (repeat)")
    parser.add_argument("--best-of", help="labels, comma-separated, whose best time the last configuration is compared "
                                          "with (default: all but the last, with three or more configurations)")
    parser.add_argument("--lengths", help="states per search, comma-separated; 'whole' for the whole space, for every "
                                          "problem (default: a default problem's own lengths, else "
                                          "10,100,1000,3000,10000,50000,whole)")
    parser.add_argument("--repeat", type=int, default=3, help="runs per configuration and row; the best counts (default 3)")
    parser.add_argument("--only", help="run only the rows whose name ('PROBLEM N states', 'PROBLEM every state') "
                                       "this regular expression matches")
    parser.add_argument("--shared", default=str(compare.DEFAULT_SHARED), help="folder of extra problems (default: %(default)s)")
    parser.add_argument("--busy", type=int, default=0, metavar="K", help="spinning processes sharing the measured cores")
    parser.add_argument("--cpus", help="cores to pin the measuring children (and the busy processes) to, e.g. 0 or 0,2-3 "
                                       "(default with --busy: 0)")
    parser.add_argument("--child", metavar="PROBLEM", help=argparse.SUPPRESS)
    parser.add_argument("--length", help=argparse.SUPPRESS)
    parser.add_argument("--copies", type=int, default=1, help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.child is not None:
        run_child_searches(args.child, None if args.length == "whole" else int(args.length), args.copies, args.shared)
        return 0

    try:
        builds = [Build(text) for text in args.build]
        lengths = None if args.lengths is None else parse_lengths(args.lengths)
        cpus = parse_cpus(args.cpus) if args.cpus else ({0} if args.busy else None)
    except ValueError as error:
        parser.error(str(error))
    if not builds:
        parser.error("at least one --build is required")
    labels = [b.label for b in builds]
    if len(set(labels)) != len(labels):
        parser.error("--build labels must differ")
    if args.best_of is not None:
        best_of = [label.strip() for label in args.best_of.split(",") if label.strip()]
        unknown = [label for label in best_of if label not in labels]
        if unknown or not best_of:
            parser.error(f"--best-of: unknown labels {unknown}" if unknown else "--best-of: no labels")
    else:
        best_of = labels[:-1] if len(labels) >= 3 else []
    if args.repeat < 1:
        parser.error("--repeat must be at least 1")
    if args.busy < 0:
        parser.error("--busy must not be negative")
    problems = args.problems or list(DEFAULT_PROBLEMS) + shared_problems(args.shared)
    for spec in problems:
        if not compare.problem_files(spec, args.shared)[1].is_file():
            parser.error(f"no problem file for {spec}")
    rows = [Row(spec, length) for spec in problems for length in lengths or DEFAULT_PROBLEMS.get(spec) or DEFAULT_LENGTHS]
    if args.only:
        rows = [row for row in rows if re.search(args.only, row.name)]
    if not rows:
        parser.error("no row matches --only")

    log = lambda text: print(text, file=sys.stderr, flush=True)
    # SIGTERM ends the program as Ctrl-C does, through the clean-up below.
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(128 + signum))
    busy = None
    wall_start = time.perf_counter()
    try:
        if args.busy:
            busy = BusyLoops(args.busy, cpus)
            log(f"{args.busy} busy processes on cores {sorted(cpus)}")
        measured, errors, notes = measure(rows, builds, args, cpus, log)
    except KeyboardInterrupt:
        log("interrupted")
        return 130
    finally:
        if busy is not None:
            busy.stop()

    print()
    for build in builds:
        print(f"- {build}")
    where = f"; {args.busy} busy processes" if args.busy else ""
    where += f"; children pinned to cores {','.join(map(str, sorted(cpus)))}" if cpus is not None else ""
    print(f"\nCPU milliseconds per first search (process time of the searches only), best of {args.repeat} interleaved "
          f"runs{where} (whole program {time.perf_counter() - wall_start:.0f} s wall)\n")
    print_table(measured, builds, best_of)
    if notes:
        print("\nnotes:")
        for note in notes:
            print(f"- {note}")
    if errors:
        print("\nerrors:")
        for error in errors:
            print(f"- {error}")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
