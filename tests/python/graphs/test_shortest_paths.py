import math

import pytest

from roravoz import graphs

from .conftest import make_builder, make_dynamic

INF = 1.7976931348623157e308


def weighted_triangle():
    """Builder edges 0->1 (2.0), 1->2 (1.0), 0->2 (5.0); static order 0->1, 0->2, 1->2."""
    return make_builder(3, [(0, 1), (1, 2), (0, 2)])


def test_dijkstra_on_a_static_graph_uses_static_edge_numbers():
    graph = graphs.StaticGraph(weighted_triangle())
    assert graphs.dijkstra_shortest_paths(graph, [2.0, 5.0, 1.0], [0]) == ([0, 0, 1], [0.0, 2.0, 3.0])
    assert graphs.dijkstra_shortest_paths(graph, [2, 5, 1], [0]) == ([0, 0, 1], [0.0, 2.0, 3.0])


def test_dijkstra_on_a_dynamic_graph():
    graph, edges = make_dynamic(3, [(0, 1), (1, 2), (0, 2)])
    weights = dict(zip(edges, [2.0, 1.0, 5.0]))
    assert graphs.dijkstra_shortest_paths(graph, weights, [0]) == ({0: 0, 1: 0, 2: 1}, {0: 0.0, 1: 2.0, 2: 3.0})
    with pytest.raises(IndexError, match="phmap"):
        graphs.dijkstra_shortest_paths(graph, {edges[0]: 1.0}, [0])


def test_dijkstra_on_a_backward_view_gives_distances_to_the_sources():
    view = graphs.BidirectionalStaticGraph(weighted_triangle()).get_backward_graph()
    assert graphs.dijkstra_shortest_paths(view, [2.0, 5.0, 1.0], [2]) == ([1, 2, 2], [3.0, 1.0, 0.0])


def test_dijkstra_conventions_for_sources_and_unreached_vertices():
    graph = graphs.StaticGraph(make_builder(4, [(0, 1)]))
    assert graphs.dijkstra_shortest_paths(graph, [1.0], []) == ([0, 1, 2, 3], [INF] * 4)
    assert graphs.dijkstra_shortest_paths(graph, [1.0], [0, 2]) == ([0, 0, 2, 3], [0.0, 1.0, 0.0, INF])


def test_dijkstra_edge_of_infinite_weight_never_shortens_a_path():
    graph = graphs.StaticGraph(make_builder(2, [(0, 1)]))
    assert graphs.dijkstra_shortest_paths(graph, [math.inf], [0]) == ([0, 1], [0.0, INF])


NAN_MESSAGE = r"^The graph may not contain an edge with a NaN weight\.$"


@pytest.mark.parametrize(
    "make_graph, weights",
    [
        (lambda: graphs.StaticGraph(make_builder(3, [(0, 1), (1, 2)])), [1.0, math.nan]),
        (lambda: graphs.BidirectionalStaticGraph(make_builder(3, [(1, 0), (2, 1)])).get_backward_graph(), [1.0, -math.nan]),
        (lambda: make_dynamic(3, [(0, 1), (1, 2)])[0], {0: 1.0, 1: math.nan}),
    ],
)
def test_dijkstra_refuses_a_nan_weight_of_an_examined_edge(make_graph, weights):
    graph = make_graph()
    with pytest.raises(ValueError, match=NAN_MESSAGE):
        graphs.dijkstra_shortest_paths(graph, weights, [0])
    # An edge that no source reaches is never examined, as with a negative weight.
    assert graphs.dijkstra_shortest_paths(graph, weights, [2])[1][2] == 0.0


def test_dijkstra_negative_weights_raise_only_when_examined():
    graph = graphs.StaticGraph(make_builder(3, [(0, 1), (2, 1)]))
    with pytest.raises(ValueError, match=r"^The graph may not contain an edge with negative weight\.$"):
        graphs.dijkstra_shortest_paths(graph, [-1.0, 1.0], [0])
    assert graphs.dijkstra_shortest_paths(graph, [1.0, -1.0], [0]) == ([0, 0, 2], [0.0, 1.0, INF])


def test_dijkstra_reads_only_weights_of_examined_edges():
    graph = graphs.StaticGraph(make_builder(3, [(0, 1), (2, 1)]))
    assert graphs.dijkstra_shortest_paths(graph, [1.0], [0])[1] == [0.0, 1.0, INF]
    with pytest.raises(IndexError):
        graphs.dijkstra_shortest_paths(graph, [1.0], [2])


def test_floyd_warshall_without_edges():
    graph = graphs.StaticGraph(make_builder(2, []))
    assert graphs.floyd_warshall_all_pairs_shortest_paths(graph, []) == [[0.0, INF], [INF, 0.0]]


@pytest.mark.parametrize(
    "edges, weights, expected",
    [
        ([(0, 1), (0, 1)], [3.0, 1.0], [[0.0, 1.0], [INF, 0.0]]),
        ([(0, 0)], [4.0], [[0.0, INF], [INF, 0.0]]),
    ],
)
def test_floyd_warshall_parallel_edges_and_self_loops(edges, weights, expected):
    graph = graphs.StaticGraph(make_builder(2, edges))
    assert graphs.floyd_warshall_all_pairs_shortest_paths(graph, weights) == expected


def test_floyd_warshall_negative_self_loop_is_reported_on_the_diagonal_without_error():
    # The pivot step combines the loop with itself once more, as the algorithm does.
    graph = graphs.StaticGraph(make_builder(2, [(0, 0)]))
    assert graphs.floyd_warshall_all_pairs_shortest_paths(graph, [-1.0]) == [[-2.0, INF], [INF, 0.0]]


def test_floyd_warshall_short_weights_raise_index_error():
    graph = graphs.StaticGraph(make_builder(3, [(0, 1), (2, 2)]))
    with pytest.raises(IndexError):
        graphs.floyd_warshall_all_pairs_shortest_paths(graph, [1.0])


def test_floyd_warshall_backward_view_is_the_transpose():
    bidirectional = graphs.BidirectionalStaticGraph(weighted_triangle())
    weights = [2.0, 5.0, 1.0]
    forward = graphs.floyd_warshall_all_pairs_shortest_paths(bidirectional.get_forward_graph(), weights)
    backward = graphs.floyd_warshall_all_pairs_shortest_paths(bidirectional.get_backward_graph(), weights)
    assert forward == [[0.0, 2.0, 3.0], [INF, 0.0, 1.0], [INF, INF, 0.0]]
    assert backward == [list(row) for row in zip(*forward)]


def test_floyd_warshall_on_a_dynamic_graph():
    graph, edges = make_dynamic(3, [(0, 1), (1, 2)])
    graph.remove_vertex(0)
    result = graphs.floyd_warshall_all_pairs_shortest_paths(graph, {edges[1]: 2.5, 99: 1.0})
    assert result == {1: {1: 0.0, 2: 2.5}, 2: {1: INF, 2: 0.0}}


def test_weight_arguments_that_do_not_convert_are_type_errors():
    graph = graphs.StaticGraph(make_builder(2, [(0, 1)]))
    with pytest.raises(TypeError):
        graphs.dijkstra_shortest_paths(graph, {0: 1.0}, [0])
    with pytest.raises(TypeError):
        graphs.floyd_warshall_all_pairs_shortest_paths(graphs.DynamicGraph(), [1.0])
    assert graphs.dijkstra_shortest_paths(graph=graph, weights=(1.0,), sources=[0])[1] == [0.0, 1.0]
