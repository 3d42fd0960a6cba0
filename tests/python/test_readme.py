"""The README's Python examples run as written: every ```python block, in order, in one namespace, from the
repository root. A statement may raise only an exception whose name a comment on its lines gives. The demo runs
to its end."""

import ast
import contextlib
import io
import re
import subprocess
import sys
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
FENCED_PYTHON = re.compile(r"^```python\n(.*?)^```", re.MULTILINE | re.DOTALL)


def python_blocks(markdown):
    """(first line number, source) of every ```python block."""
    return [(markdown.count("\n", 0, match.start(1)) + 1, match.group(1)) for match in FENCED_PYTHON.finditer(markdown)]


def run_block(source, first_line, namespace):
    """Runs the block statement by statement; a statement that raises must name the exception in a comment."""
    lines = source.splitlines()
    for statement in ast.parse(source).body:
        text = "\n".join(lines[statement.lineno - 1 : statement.end_lineno])
        code = compile(ast.Module([statement], []), f"README.md:{first_line + statement.lineno - 1}", "exec")
        try:
            exec(code, namespace)
        except Exception as error:
            comments = " ".join(line.partition("#")[2] for line in text.splitlines())
            if not re.search(rf"\b{type(error).__name__}\b", comments):
                raise AssertionError(f"README.md line {first_line + statement.lineno - 1} raised unannounced: {text}") from error


@pytest.mark.parametrize(
    "source, raises",
    [
        ("x = 1\nassert x == 1", None),
        ("int('a')   # ValueError: not a number", None),
        ("int('a')", AssertionError),
        ("int('a')   # TypeError", AssertionError),
        ("import nonexistent_module_of_readme", AssertionError),
    ],
)
def test_runner_lets_only_announced_errors_pass(source, raises):
    with pytest.raises(raises) if raises else contextlib.nullcontext():
        run_block(source, 1, {})


def test_readme_python_blocks_run_in_order_from_the_repository_root(monkeypatch):
    monkeypatch.chdir(ROOT)
    blocks = python_blocks((ROOT / "README.md").read_text())
    assert blocks, "the README shows no Python"
    namespace = {"__name__": "readme"}
    with contextlib.redirect_stdout(io.StringIO()):
        for first_line, source in blocks:
            run_block(source, first_line, namespace)


def test_demo_runs_the_main_job_to_its_end():
    demo = subprocess.run([sys.executable, str(ROOT / "examples" / "demo.py")], capture_output=True, text=True, timeout=120)
    assert demo.returncode == 0, demo.stderr
    assert demo.stdout.count(".SUCCESS") == 3, demo.stdout
