"""Shared by the sketch and program benchmarks: runs one measurement in a fresh process, so that its peak
memory is its own, and prints rows with the fitted growth exponent between the two largest sizes."""

import math
import json
import resource
import subprocess
import sys
import time


def peak_mb():
    """The process's peak resident memory in MB. Linux keeps ru_maxrss across exec, so a child started by a
    large parent would report the parent's peak; the VmHWM line of /proc/self/status is the process's own."""
    try:
        with open("/proc/self/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024


def measure(run):
    """Runs `run()` (which returns a dict of figures), adding seconds and the process's peak memory in MB."""
    start = time.perf_counter()
    figures = run()
    figures["seconds"] = time.perf_counter() - start
    figures["peak_mb"] = peak_mb()
    return figures


def in_child(script, args, timeout):
    """The figures that `script --one args...` prints as its last line, or None when it fails or runs out of time."""
    try:
        done = subprocess.run([sys.executable, script, "--one", *map(str, args)], capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return {"error": f"over {timeout} s"}
    if done.returncode != 0:
        lines = (done.stderr.strip() or "failed").splitlines()
        return {"error": lines[-1][:60]}
    return json.loads(done.stdout.strip().splitlines()[-1])


def exponent(rows, size_key):
    """log(t2 / t1) / log(n2 / n1) between the two largest sizes that finished."""
    done = [r for r in rows if "seconds" in r]
    if len(done) < 2:
        return None
    a, b = done[-2], done[-1]
    if a["seconds"] <= 0 or a[size_key] == b[size_key]:
        return None
    return math.log(b["seconds"] / a["seconds"]) / math.log(b[size_key] / a[size_key])


def print_table(title, rows, size_key, columns):
    print(f"\n{title}")
    header = f"  {size_key:>8} {'flavour':>8} " + " ".join(f"{c:>12}" for c in columns)
    print(header)
    for flavour in ("ground", "lifted"):
        mine = [r for r in rows if r["flavour"] == flavour]
        for r in mine:
            if "error" in r:
                print(f"  {r[size_key]:>8} {flavour:>8}   {r['error']}")
                continue
            cells = []
            for c in columns:
                v = r.get(c, "-")
                cells.append(f"{v:>12.3f}" if isinstance(v, float) else f"{v!s:>12}")
            print(f"  {r[size_key]:>8} {flavour:>8} " + " ".join(cells))
        e = exponent(mine, size_key)
        if e is not None:
            print(f"  {flavour}: time grows as {size_key}^{e:.2f} between the two largest sizes")
    sys.stdout.flush()
