"""Graph algorithms whose time grows faster than the graph stop on KeyboardInterrupt."""

import contextlib
import signal
import time

import pytest

from roravoz import graphs

from .conftest import make_builder

SIGNAL_AFTER = 0.2
# Uninterrupted, each call below takes many seconds.
ARRIVES_WITHIN = 1.5


@contextlib.contextmanager
def keyboard_interrupt_after(seconds):
    def raise_keyboard_interrupt(signum, frame):
        raise KeyboardInterrupt

    previous = signal.signal(signal.SIGALRM, raise_keyboard_interrupt)
    signal.setitimer(signal.ITIMER_REAL, seconds)
    try:
        yield
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, previous)


def cycle(n):
    return graphs.StaticGraph(make_builder(n, [(v, (v + 1) % n) for v in range(n)]))


def unlabelled_cycle(n):
    """Equal vertex properties: Weisfeiler-Leman needs many rounds to tell the vertices apart."""
    builder = graphs.StaticGraphBuilder()
    for _ in range(n):
        builder.add_vertex("v")
    for v in range(n):
        builder.add_directed_edge(v, (v + 1) % n)
    return graphs.StaticGraph(builder)


@pytest.mark.parametrize(
    "call",
    [
        lambda: graphs.floyd_warshall_all_pairs_shortest_paths(cycle(2500), [1.0] * 2500),
        lambda: graphs.weisfeiler_leman_3_certificate(unlabelled_cycle(56)),
    ],
    ids=["floyd_warshall", "weisfeiler_leman_3"],
)
def test_long_graph_algorithms_stop_on_keyboard_interrupt(call):
    start = time.monotonic()
    with pytest.raises(KeyboardInterrupt):
        with keyboard_interrupt_after(SIGNAL_AFTER):
            call()
    assert time.monotonic() - start < SIGNAL_AFTER + ARRIVES_WITHIN
    # The module still answers.
    assert graphs.floyd_warshall_all_pairs_shortest_paths(cycle(3), [1.0] * 3)[0] == [0.0, 1.0, 2.0]
