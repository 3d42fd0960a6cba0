import pytest

from roravoz import graphs

from .conftest import make_builder

HEADER = "digraph G {\n  rankdir=LR;\n"


def test_empty_graphs_print_only_the_frame():
    for graph in (graphs.DynamicGraph(), graphs.StaticGraphBuilder(), graphs.StaticGraph(), graphs.BidirectionalStaticGraph()):
        assert str(graph) == HEADER + "}\n"
        assert repr(graph) == str(graph)


def test_builder_prints_edges_as_received_and_static_graph_grouped_by_tail():
    builder = make_builder(3, [(0, 1), (1, 0), (0, 2)])
    vertices = "  v0 [label=\"'v0'\"];\n  v1 [label=\"'v1'\"];\n  v2 [label=\"'v2'\"];\n"
    assert str(builder) == (
        HEADER + vertices + "  v0 -> v1 [label=\"'e0'\"];\n  v1 -> v0 [label=\"'e1'\"];\n  v0 -> v2 [label=\"'e2'\"];\n}\n"
    )
    static_text = HEADER + vertices + "  v0 -> v1 [label=\"'e0'\"];\n  v0 -> v2 [label=\"'e2'\"];\n  v1 -> v0 [label=\"'e1'\"];\n}\n"
    assert str(graphs.StaticGraph(builder)) == static_text
    bidirectional = graphs.BidirectionalStaticGraph(builder)
    assert str(bidirectional) == static_text
    assert repr(bidirectional) == static_text
    assert str(bidirectional.get_forward_graph()) == static_text


def test_backward_view_prints_reversed_edges_with_their_labels():
    backward = graphs.BidirectionalStaticGraph(make_builder(2, [(0, 1)])).get_backward_graph()
    assert str(backward) == HEADER + "  v0 [label=\"'v0'\"];\n  v1 [label=\"'v1'\"];\n  v1 -> v0 [label=\"'e0'\"];\n}\n"
    assert repr(backward) == str(backward)


@pytest.mark.parametrize(
    "value, label",
    [
        ('say "hi"', "'say \\\"hi\\\"'"),
        ("back\\slash", "'back\\\\\\\\slash'"),
        (1.0, "1.0"),
        (None, "None"),
        ("é", "'é'"),
    ],
)
def test_labels_are_escaped_reprs(value, label):
    builder = graphs.StaticGraphBuilder()
    builder.add_vertex(value)
    assert str(builder) == HEADER + f'  v0 [label="{label}"];\n}}\n'


class MultiLine:
    def __repr__(self):
        return 'line one\r\nline "two"\\'


def test_newlines_are_escaped_and_carriage_returns_dropped():
    builder = graphs.StaticGraphBuilder()
    builder.add_vertex(MultiLine())
    assert str(builder) == HEADER + '  v0 [label="line one\\nline \\"two\\"\\\\"];\n}\n'


def test_equal_properties_print_the_first_stored_object():
    builder = graphs.StaticGraphBuilder()
    builder.add_vertex(1)
    builder.add_vertex(1.0)
    assert str(builder) == HEADER + '  v0 [label="1"];\n  v1 [label="1"];\n}\n'


def test_dynamic_graph_prints_live_vertices_under_their_own_numbers():
    graph = graphs.DynamicGraph()
    for name in "abc":
        graph.add_vertex(name)
    graph.add_directed_edge(1, 2, "x")
    graph.remove_vertex(0)
    lines = str(graph).splitlines()
    assert lines[:2] == ["digraph G {", "  rankdir=LR;"]
    assert sorted(lines[2:4]) == ["  v1 [label=\"'b'\"];", "  v2 [label=\"'c'\"];"]
    assert lines[4:] == ["  v1 -> v2 [label=\"'x'\"];", "}"]
    graph.add_vertex("d")
    assert "  v0 [label=\"'d'\"];" in str(graph).splitlines()


class RaisingRepr:
    def __repr__(self):
        raise ValueError("no repr")


class SurrogateRepr:
    def __repr__(self):
        return "\udcff"


def test_repr_failures_propagate():
    builder = graphs.StaticGraphBuilder()
    builder.add_vertex(RaisingRepr())
    with pytest.raises(ValueError, match="no repr"):
        str(builder)
    other = graphs.DynamicGraph()
    other.add_vertex(SurrogateRepr())
    with pytest.raises(RuntimeError):
        repr(other)
