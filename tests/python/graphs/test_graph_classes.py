import gc
import re

import pytest

from roravoz import graphs

from .conftest import make_builder, make_dynamic

PHMAP = re.escape("phmap at(): lookup non-existent key")


def test_static_graph_renumbers_edges_by_source_and_backward_view_reverses_them():
    builder = make_builder(2, [(1, 0), (0, 1), (0, 0)])
    bidirectional = graphs.BidirectionalStaticGraph(builder)
    forward = bidirectional.get_forward_graph()
    backward = bidirectional.get_backward_graph()

    assert [(forward.get_source(e), forward.get_target(e)) for e in forward.get_edge_indices()] == [(0, 1), (0, 0), (1, 0)]
    assert [forward.get_edge_property(e) for e in range(3)] == ["e1", "e2", "e0"]
    assert list(forward.get_out_edge_indices(0)) == [0, 1]
    assert forward.get_out_degree(1) == 1
    assert list(backward.get_out_edge_indices(0)) == [1, 2]
    assert list(backward.get_out_edge_indices(1)) == [0]
    assert (backward.get_source(2), backward.get_target(2)) == (0, 1)
    assert backward.get_edge_property(2) == "e0"
    assert list(backward.get_vertex_indices()) == [0, 1]
    assert backward.get_num_edges() == 3


def test_backward_out_edges_are_the_forward_in_edges_in_increasing_order():
    builder = make_builder(4, [(3, 1), (0, 1), (2, 1), (1, 1), (0, 2)])
    bidirectional = graphs.BidirectionalStaticGraph(builder)
    forward = bidirectional.get_forward_graph()
    backward = bidirectional.get_backward_graph()
    for v in range(4):
        expected = [e for e in forward.get_edge_indices() if forward.get_target(e) == v]
        assert list(backward.get_out_edge_indices(v)) == expected


@pytest.mark.parametrize("graph", [graphs.StaticGraph(), graphs.StaticGraph(graphs.StaticGraphBuilder())])
def test_empty_static_graphs(graph):
    assert graph.get_num_vertices() == 0
    assert graph.get_num_edges() == 0
    assert list(graph.get_vertex_indices()) == []
    assert list(graph.get_edge_indices()) == []


def test_graph_is_independent_of_its_builder():
    builder = make_builder(2, [(0, 1)])
    graph = graphs.StaticGraph(builder)
    builder.add_vertex("late")
    builder.clear()
    assert graph.get_num_vertices() == 2
    assert graph.get_edge_property(0) == "e0"


def test_builder_numbers_and_interning():
    builder = graphs.StaticGraphBuilder()
    assert builder.add_vertex() == 0
    assert builder.get_vertex_property(0) is None
    first = (1, 2)
    assert builder.add_vertex(first) == 1
    assert builder.add_vertex((1, 2)) == 2
    assert builder.get_vertex_property(2) is first
    p = object()
    assert builder.add_undirected_edge(0, 1, p) == (0, 1)
    assert builder.get_edge_property(1) is p
    assert (builder.get_source(1), builder.get_target(1)) == (1, 0)
    builder.clear()
    assert builder.get_num_vertices() == 0
    assert builder.add_vertex("x") == 0


def test_builder_index_iterator_is_fixed_at_the_call():
    builder = make_builder(2, [])
    it = builder.get_vertex_indices()
    builder.add_vertex()
    assert list(it) == [0, 1]


def test_numeric_tower_properties_share_the_first_object():
    graph = graphs.DynamicGraph()
    vertices = [graph.add_vertex(p) for p in (1, 1.0, True)]
    assert len(set(vertices)) == 3
    for v in vertices:
        value = graph.get_vertex_property(v)
        assert value == 1 and type(value) is int


@pytest.mark.parametrize("cls", [graphs.DynamicGraph, graphs.StaticGraphBuilder])
def test_unhashable_property_raises_type_error_and_leaves_graph_unchanged(cls):
    graph = cls()
    graph.add_vertex("a")
    with pytest.raises(TypeError):
        graph.add_vertex([1, 2])
    with pytest.raises(TypeError):
        graph.add_directed_edge(0, 0, {})
    assert graph.get_num_vertices() == 1
    assert graph.get_num_edges() == 0
    assert graph.add_vertex("b") == 1


class RaisingEq:
    def __hash__(self):
        return 7

    def __eq__(self, other):
        raise KeyError("eq")


class HashSeven:
    def __hash__(self):
        return 7


def test_property_whose_eq_raises_propagates_on_hash_collision():
    graph = graphs.DynamicGraph()
    graph.add_vertex(RaisingEq())
    with pytest.raises(KeyError, match="eq"):
        graph.add_vertex(HashSeven())
    assert graph.get_num_vertices() == 1
    assert graph.add_vertex("x") == 1


@pytest.mark.parametrize(
    "call",
    [
        lambda g: g.get_out_degree(-1),
        lambda g: g.get_source(2**32),
        lambda g: g.get_vertex_property(0.0),
    ],
)
def test_out_of_range_numbers_are_type_errors(path_graph, call):
    with pytest.raises(TypeError):
        call(path_graph)


def test_keyword_arguments(path_graph):
    assert path_graph.get_source(edge=1) == 1
    assert path_graph.get_out_degree(vertex=0) == 1
    with pytest.raises(TypeError):
        graphs.StaticGraph(builder=graphs.StaticGraphBuilder())


@pytest.mark.parametrize(
    "call",
    [
        lambda g: g.get_source(2),
        lambda g: g.get_target(5),
        lambda g: g.get_edge_property(2),
        lambda g: g.get_vertex_property(3),
        lambda g: g.get_out_degree(3),
        lambda g: g.get_out_edge_indices(2**32 - 1),
    ],
)
def test_static_numbers_beyond_the_counts_raise_index_error(path_graph, call):
    bidirectional = graphs.BidirectionalStaticGraph(make_builder(3, [(0, 1), (1, 2)]))
    for graph in (path_graph, bidirectional.get_backward_graph()):
        with pytest.raises(IndexError):
            call(graph)


def test_builder_numbers_beyond_the_counts_raise_index_error():
    builder = make_builder(1, [(0, 0)])
    with pytest.raises(IndexError):
        builder.get_vertex_property(1)
    with pytest.raises(IndexError):
        builder.get_source(1)


@pytest.mark.parametrize("cls", [graphs.StaticGraph, graphs.BidirectionalStaticGraph])
def test_building_from_edges_to_missing_vertices_raises_index_error(cls):
    builder = make_builder(2, [(0, 1)])
    builder.add_directed_edge(0, 99)
    assert "v0 -> v99" in str(builder)
    with pytest.raises(IndexError):
        cls(builder)
    builder.add_vertex()
    with pytest.raises(IndexError):
        cls(builder)


def test_backward_view_has_no_constructor():
    with pytest.raises(TypeError):
        graphs.BackwardStaticGraphView()


def test_views_keep_the_bidirectional_graph_alive():
    bidirectional = graphs.BidirectionalStaticGraph(make_builder(2, [(0, 1)]))
    backward = bidirectional.get_backward_graph()
    forward = bidirectional.get_forward_graph()
    del bidirectional
    gc.collect()
    assert list(backward.get_out_edge_indices(1)) == [0]
    assert forward.get_vertex_property(1) == "v1"


def test_iterators_keep_their_graph_alive():
    graph = graphs.StaticGraph(make_builder(3, [(0, 1), (0, 2)]))
    vertices = graph.get_vertex_indices()
    out_edges = graph.get_out_edge_indices(0)
    del graph
    gc.collect()
    assert list(vertices) == [0, 1, 2]
    assert list(out_edges) == [0, 1]


def test_iterator_protocol(path_graph):
    it = path_graph.get_edge_indices()
    assert iter(it) is it
    assert next(it) == 0
    assert next(it) == 1
    with pytest.raises(StopIteration):
        next(it)


def test_dynamic_graph_numbers_are_reused_most_recently_freed_first():
    graph = graphs.DynamicGraph()
    for v in range(3):
        graph.add_vertex(v)
    graph.remove_vertex(0)
    graph.remove_vertex(2)
    assert [graph.add_vertex(), graph.add_vertex(), graph.add_vertex()] == [2, 0, 3]
    graph.clear()
    assert graph.get_num_vertices() == 0
    assert graph.add_vertex() == 0


def test_dynamic_graph_edges_and_degrees():
    graph, _ = make_dynamic(2, [])
    assert graph.add_undirected_edge(0, 1, "p") == (0, 1)
    assert graph.get_out_degree(0) == 1 and graph.get_in_degree(0) == 1
    loop = graph.add_directed_edge(1, 1)
    assert graph.get_out_degree(1) == 2 and graph.get_in_degree(1) == 2
    assert sorted(graph.get_out_edge_indices(1)) == [1, loop]
    assert sorted(graph.get_in_edge_indices(1)) == [0, loop]
    graph.remove_edge(0)
    assert not graph.contains_edge(0)
    with pytest.raises(IndexError, match=PHMAP):
        graph.get_source(0)
    assert graph.add_directed_edge(0, 1) == 0
    property_before = graph.get_vertex_property(1)
    graph.remove_vertex(1)
    assert graph.get_num_edges() == 0
    assert sorted(graph.get_edge_indices()) == []
    assert graph.get_out_degree(0) == 0 and graph.get_in_degree(0) == 0
    assert sorted([graph.add_directed_edge(0, 0) for _ in range(3)]) == [0, 1, 2]
    assert property_before == "v1"


@pytest.mark.parametrize(
    "call",
    [
        lambda g: g.get_source(0),
        lambda g: g.get_target(0),
        lambda g: g.get_vertex_property(0),
        lambda g: g.get_edge_property(0),
        lambda g: g.get_out_edge_indices(0),
        lambda g: g.get_in_edge_indices(0),
        lambda g: g.get_out_degree(0),
        lambda g: g.get_in_degree(0),
    ],
)
def test_dynamic_graph_missing_numbers_raise_index_error(call):
    graph = graphs.DynamicGraph()
    with pytest.raises(IndexError, match=PHMAP):
        call(graph)
    assert not graph.contains_vertex(0)
    assert not graph.contains_edge(0)


@pytest.mark.parametrize(
    "remove, number, message",
    [
        ("remove_vertex", 2, "The graph has no vertex 2."),
        ("remove_vertex", 7, "The graph has no vertex 7."),
        ("remove_vertex", 4294967295, "The graph has no vertex 4294967295."),
        ("remove_edge", 1, "The graph has no edge 1."),
        ("remove_edge", 5, "The graph has no edge 5."),
    ],
)
def test_dynamic_graph_remove_names_what_is_missing_and_changes_nothing(remove, number, message):
    # Vertex 2 and edge 1 (1 -> 2) were live once and are gone.
    graph, _ = make_dynamic(3, [(0, 1), (1, 2)])
    graph.remove_vertex(2)
    with pytest.raises(IndexError, match=f"^{re.escape(message)}$"):
        getattr(graph, remove)(number)
    assert sorted(graph.get_vertex_indices()) == [0, 1]
    assert sorted(graph.get_edge_indices()) == [0]
    assert graph.add_vertex("new") == 2


@pytest.mark.parametrize("add", [lambda g, a: g.add_directed_edge(a, 9), lambda g, a: g.add_directed_edge(9, a),
                                 lambda g, a: g.add_undirected_edge(a, 9), lambda g, a: g.add_undirected_edge(9, a)])
def test_dynamic_graph_failed_edge_leaves_nothing_half_linked(add):
    graph = graphs.DynamicGraph()
    a = graph.add_vertex()
    with pytest.raises(IndexError, match=PHMAP):
        add(graph, a)
    assert graph.get_num_edges() == 0
    assert list(graph.get_out_edge_indices(a)) == []
    assert list(graph.get_in_edge_indices(a)) == []
    assert graph.add_directed_edge(a, a) == 0
    graph.remove_vertex(a)
    assert graph.get_num_edges() == 0


def test_dynamic_graph_iterators_survive_changes():
    graph, _ = make_dynamic(3, [(0, 1), (0, 2)])
    vertices = graph.get_vertex_indices()
    out_edges = graph.get_out_edge_indices(0)
    graph.clear()
    for _ in range(100):
        graph.add_vertex(object())
    assert sorted(vertices) == [0, 1, 2]
    assert sorted(out_edges) == [0, 1]


def test_no_copy_no_equality_beyond_identity(path_graph):
    other = graphs.StaticGraph(make_builder(3, [(0, 1), (1, 2)]))
    assert path_graph != other
    assert path_graph == path_graph
    assert hash(path_graph) != hash(other)
