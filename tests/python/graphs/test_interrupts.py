"""Graph algorithms whose time grows faster than the graph stop on KeyboardInterrupt."""

import pytest

from roravoz import graphs

from .conftest import make_builder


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
def test_long_graph_algorithms_stop_on_keyboard_interrupt(call, assert_interrupted):
    # Uninterrupted, each call takes many seconds.
    assert_interrupted(call)
    # The module still answers.
    assert graphs.floyd_warshall_all_pairs_shortest_paths(cycle(3), [1.0] * 3)[0] == [0.0, 1.0, 2.0]
