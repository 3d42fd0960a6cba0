"""Fixtures shared by every Python test: stopping long native calls with KeyboardInterrupt."""

import contextlib
import signal
import time

import pytest


@contextlib.contextmanager
def _keyboard_interrupt_after(seconds):
    def raise_keyboard_interrupt(signum, frame):
        raise KeyboardInterrupt

    previous = signal.signal(signal.SIGALRM, raise_keyboard_interrupt)
    signal.setitimer(signal.ITIMER_REAL, seconds)
    try:
        yield
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, previous)


@pytest.fixture
def keyboard_interrupt_after():
    """A context manager that raises KeyboardInterrupt `seconds` after it is entered and puts the
    previous signal handler back when left."""
    return _keyboard_interrupt_after


@pytest.fixture
def assert_interrupted():
    """Runs `call` with KeyboardInterrupt raised `signal_after` seconds in, asserts that it arrived
    within `within` seconds more (a native call that polls for it), and returns the time taken."""

    def check(call, signal_after=0.2, within=1.5):
        start = time.monotonic()
        with pytest.raises(KeyboardInterrupt):
            with _keyboard_interrupt_after(signal_after):
                call()
        elapsed = time.monotonic() - start
        assert elapsed < signal_after + within
        return elapsed

    return check


@pytest.fixture(scope="session")
def instances():
    """The seeded problem generators of benchmarks/instances.py."""
    import importlib.util
    import pathlib

    path = pathlib.Path(__file__).resolve().parents[2] / "benchmarks" / "instances.py"
    spec = importlib.util.spec_from_file_location("roravoz_benchmark_instances", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module
