import pytest

from roravoz import datasets

EMPTY_DOT = "digraph G {\n  rankdir=LR;\n}\n"


@pytest.mark.parametrize("prefix", ["", "Annotated"])
def test_equivalence_graph_family_is_empty_and_prints_empty_dot(prefix):
    builder_cls = getattr(datasets, f"{prefix}EquivalenceGraphBuilder")
    static_cls = getattr(datasets, f"Static{prefix}EquivalenceGraph")
    bidirectional_cls = getattr(datasets, f"{prefix}EquivalenceGraph")
    backward_cls = getattr(datasets, f"Backward{prefix}EquivalenceGraphView")

    builder = builder_cls()
    builder.clear()
    assert builder.get_num_vertices() == 0 and list(builder.get_vertex_indices()) == []
    assert not hasattr(builder, "add_vertex")
    static = static_cls(builder)
    assert static.get_num_edges() == 0 and str(static) == repr(static) == EMPTY_DOT

    graph = bidirectional_cls()
    assert str(graph) == repr(graph) == EMPTY_DOT
    assert not hasattr(graph, "get_num_vertices")
    forward = graph.get_forward_graph()
    assert isinstance(forward, static_cls) and forward.get_num_vertices() == 0
    backward = graph.get_backward_graph()
    assert isinstance(backward, backward_cls) and backward.get_num_edges() == 0
    del graph
    assert str(backward) == EMPTY_DOT
    assert bidirectional_cls(builder_cls()).get_forward_graph().get_num_vertices() == 0

    with pytest.raises(TypeError):
        backward_cls()


def test_builders_of_the_other_family_do_not_convert():
    with pytest.raises(TypeError):
        datasets.StaticEquivalenceGraph(datasets.AnnotatedEquivalenceGraphBuilder())
    with pytest.raises(TypeError):
        datasets.EquivalenceGraph(datasets.StaticEquivalenceGraph())
