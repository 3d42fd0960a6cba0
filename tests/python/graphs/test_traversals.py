import pytest

from roravoz import graphs

from .conftest import make_builder, make_dynamic

NONE = 4294967295


def static_graph(n, edges):
    return graphs.StaticGraph(make_builder(n, edges))


def backward_view(n, edges):
    return graphs.BidirectionalStaticGraph(make_builder(n, edges)).get_backward_graph()


def dynamic_graph(n, edges):
    return make_dynamic(n, edges)[0]


def as_list(result, n):
    """Per-vertex results of dynamic graphs are dicts; compare them as lists."""
    if isinstance(result, dict):
        assert sorted(result) == list(range(n))
        return [result[v] for v in range(n)]
    return result


ALL_KINDS = [static_graph, dynamic_graph]


@pytest.mark.parametrize("make", ALL_KINDS)
@pytest.mark.parametrize(
    "sources, predecessors, distances",
    [
        ([0], [NONE, 0, 1], [0, 1, 2]),
        ([0, 2], [NONE, 0, NONE], [0, 1, 0]),
        ([], [NONE] * 3, [NONE] * 3),
        ([1], [NONE, NONE, 1], [NONE, 0, 1]),
    ],
)
def test_breadth_first_search_on_a_path(make, sources, predecessors, distances):
    graph = make(3, [(0, 1), (1, 2)])
    result = graphs.breadth_first_search(graph, sources)
    assert isinstance(result, tuple)
    assert as_list(result[0], 3) == predecessors
    assert as_list(result[1], 3) == distances


def test_breadth_first_search_on_a_backward_view_follows_edges_against_their_direction():
    view = backward_view(3, [(0, 1), (1, 2)])
    assert graphs.breadth_first_search(view, [2]) == ([1, 2, NONE], [2, 1, 0])


@pytest.mark.parametrize("make", ALL_KINDS)
def test_depth_first_search_searches_the_whole_graph_from_the_first_source(make):
    graph = make(3, [(0, 1), (2, 1)])
    assert as_list(graphs.depth_first_search(graph, [2]), 3) == [NONE, 2, NONE]
    assert as_list(graphs.depth_first_search(graph, [2, 0, 1]), 3) == [NONE, 2, NONE]
    assert as_list(graphs.depth_first_search(graph, []), 3) == [NONE] * 3


@pytest.mark.parametrize("make", ALL_KINDS + [backward_view])
@pytest.mark.parametrize(
    "call",
    [
        lambda g: graphs.depth_first_search(g, [0, 7]),
        lambda g: graphs.breadth_first_search(g, [7]),
        lambda g: graphs.depth_first_visit(g, [7], type(g).__name__ and visitor_for(g)),
        lambda g: graphs.breadth_first_visit(g, [0, 7], visitor_for(g)),
        lambda g: graphs.dijkstra_shortest_paths(g, weights_for(g), [7]),
    ],
)
def test_sources_that_are_not_vertices_raise_index_error(make, call):
    graph = make(3, [(0, 1), (1, 2)])
    with pytest.raises(IndexError):
        call(graph)


def visitor_for(graph):
    return {
        graphs.DynamicGraph: graphs.DynamicGraphTraversalVisitor,
        graphs.StaticGraph: graphs.StaticGraphTraversalVisitor,
        graphs.BackwardStaticGraphView: graphs.BackwardStaticGraphViewTraversalVisitor,
    }[type(graph)]()


def weights_for(graph):
    if isinstance(graph, graphs.DynamicGraph):
        return {e: 1.0 for e in graph.get_edge_indices()}
    return [1.0] * graph.get_num_edges()


@pytest.mark.parametrize("make", ALL_KINDS)
def test_topological_sort_returns_the_finish_order(make):
    assert graphs.topological_sort(make(3, [(0, 1), (1, 2)])) == [2, 1, 0]
    assert graphs.topological_sort(make(0, [])) == []


@pytest.mark.parametrize("make", ALL_KINDS + [backward_view])
@pytest.mark.parametrize("edges", [[(0, 0)], [(0, 1), (1, 2), (2, 0)]])
def test_topological_sort_of_a_cycle_raises_value_error(make, edges):
    with pytest.raises(ValueError, match=r"^The graph must be a DAG\.$"):
        graphs.topological_sort(make(3, edges))


def test_topological_sort_of_a_backward_view_reverses_the_order():
    assert graphs.topological_sort(backward_view(3, [(0, 1), (1, 2)])) == [0, 1, 2]


@pytest.mark.parametrize("make", ALL_KINDS)
def test_strong_components(make):
    count, components = graphs.strong_components(make(3, [(0, 1), (1, 0), (1, 2)]))
    assert (count, as_list(components, 3)) == (2, [1, 1, 0])
    count, components = graphs.strong_components(make(3, []))
    assert (count, as_list(components, 3)) == (3, [0, 1, 2])


def test_strong_components_result_types():
    assert graphs.strong_components(graphs.StaticGraph()) == (0, [])
    assert graphs.strong_components(graphs.DynamicGraph()) == (0, {})
    count, components = graphs.strong_components(backward_view(3, [(0, 1), (1, 0), (1, 2)]))
    assert count == 2 and components[0] == components[1] != components[2]


def test_empty_graphs():
    for graph in (graphs.StaticGraph(), graphs.DynamicGraph()):
        empty = {} if isinstance(graph, graphs.DynamicGraph) else []
        assert graphs.breadth_first_search(graph, []) == (empty, empty)
        assert graphs.depth_first_search(graph, []) == empty
        with pytest.raises(IndexError):
            graphs.depth_first_search(graph, [0])


def test_dynamic_graph_results_follow_removed_vertices():
    graph, _ = make_dynamic(3, [(0, 1), (1, 2)])
    graph.remove_vertex(0)
    predecessors, distances = graphs.breadth_first_search(graph, [1])
    assert predecessors == {1: NONE, 2: 1}
    assert distances == {1: 0, 2: 1}
    with pytest.raises(IndexError, match="phmap"):
        graphs.depth_first_search(graph, [0])


@pytest.mark.parametrize(
    "call",
    [
        lambda g: graphs.breadth_first_search(g, [-1]),
        lambda g: graphs.breadth_first_search(g, 0),
        lambda g: graphs.breadth_first_search(graphs.StaticGraphBuilder(), [0]),
        lambda g: graphs.topological_sort(graphs.BidirectionalStaticGraph()),
    ],
)
def test_arguments_that_do_not_convert_are_type_errors(path_graph, call):
    with pytest.raises(TypeError):
        call(path_graph)


def test_argument_names(path_graph):
    assert graphs.breadth_first_search(graph=path_graph, sources=(0,))[1] == [0, 1, 2]
    assert graphs.topological_sort(graph=path_graph) == [2, 1, 0]
