"""Failures while an extension's module body runs end the import, never the interpreter.

Each case runs in a fresh interpreter, since an extension initialises once per process."""

import os
import subprocess
import sys
import textwrap

import pytest

MESSAGE = "Encountered an error while initializing the extension."


def run(code):
    """Runs `code` in a new interpreter; returns (exit code, the lines it printed)."""
    completed = subprocess.run([sys.executable, "-c", textwrap.dedent(code)], capture_output=True, text=True, timeout=120)
    assert "terminate called" not in completed.stderr and "Critical nanobind error" not in completed.stderr, completed.stderr
    return completed.returncode, completed.stdout.splitlines()


HOSTILE = """
import sys, types

class Hostile(types.ModuleType):
    def __setattr__(self, name, value):
        raise RuntimeError("no attributes here")

sys.modules["roravoz._roravoz.{name}"] = Hostile("roravoz._roravoz.{name}")
for attempt in range(2):
    try:
        import roravoz
        print("imported")
    except ImportError as error:
        print(type(error.__cause__).__name__, error.__cause__ is error.__context__, "|", error)
print("alive")
"""


@pytest.mark.parametrize("name", ["graphs", "datasets", "kr", "kr.dl.base.grammar", "kr.dl.ext"])
def test_a_raising_submodule_object_gives_import_error_with_its_error_as_cause(name):
    code, lines = run(HOSTILE.format(name=name))
    assert code == 0
    assert lines[0] == f"RuntimeError True | {MESSAGE}"
    # A second attempt is refused with its own message: nanobind cannot register the types twice.
    assert lines[1].startswith("NoneType True | The extension roravoz._roravoz was already initialised in this process")
    assert lines[2] == "alive"


def test_a_module_subclass_in_sys_modules_receives_the_contents():
    code, lines = run(
        """
        import sys, types

        class Plain(types.ModuleType):
            pass

        standing = Plain("roravoz._roravoz.graphs")
        sys.modules["roravoz._roravoz.graphs"] = standing
        import roravoz
        from roravoz import _roravoz
        print(sys.modules["roravoz._roravoz.graphs"] is standing, _roravoz.graphs is standing, roravoz.graphs is standing)
        graph = standing.DynamicGraph()
        graph.add_vertex()
        print(standing.DynamicGraph.__module__, graph.get_num_vertices(), standing.dijkstra_shortest_paths.__module__)
        """
    )
    assert code == 0
    assert lines == ["True True True", "roravoz._roravoz.graphs 1 roravoz._roravoz.graphs"]


def test_importing_again_after_removal_raises_import_error():
    code, lines = run(
        """
        import sys
        import roravoz
        for name in [name for name in sys.modules if name.startswith("roravoz")]:
            del sys.modules[name]
        try:
            import roravoz
        except ImportError as error:
            print(error)
        print("alive")
        """
    )
    assert code == 0
    assert lines[0].startswith("The extension roravoz._roravoz was already initialised in this process and cannot be initialised again")
    assert lines[1] == "alive"


LIMITED = """
import resource

def address_space():
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith("VmSize"):
                return int(line.split()[1]) * 1024

resource.setrlimit(resource.RLIMIT_AS, (address_space() + {headroom}, resource.RLIM_INFINITY))
try:
    import {package}
    print("imported")
except (ImportError, MemoryError) as error:
    print("refused")
resource.setrlimit(resource.RLIMIT_AS, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
print("alive")
"""


# Limits from too small to load the shared libraries, through the few MiB where registration
# used to run out of memory inside nanobind, to enough for the whole import.
@pytest.mark.skipif("libasan" in os.environ.get("LD_PRELOAD", ""), reason="AddressSanitizer cannot run under an address-space limit")
@pytest.mark.parametrize("package", ["pydremo", "roravoz"])
@pytest.mark.parametrize("mib", [1, 5, 6.25, 6.5, 7, 8, 12, 24, 256])
def test_memory_running_out_during_import_gives_import_error(package, mib):
    code, lines = run(LIMITED.format(headroom=int(mib * 2**20), package=package))
    assert code == 0
    assert lines[-1] == "alive"
    if mib >= 256:
        assert lines[0] == "imported"


def test_an_object_that_is_no_module_is_replaced_by_the_submodule():
    code, lines = run(
        """
        import sys
        sys.modules["roravoz._roravoz.datasets"] = object()
        import roravoz
        from roravoz import _roravoz
        print(type(sys.modules["roravoz._roravoz.datasets"]).__name__, sys.modules["roravoz._roravoz.datasets"] is _roravoz.datasets)
        print(_roravoz.datasets.StateGraphGenerationOptions().max_num_states)
        """
    )
    assert code == 0
    assert lines == ["module True", "4294967295"]
