import pytest

from roravoz import graphs


def make_builder(num_vertices, edges, edge_properties=None):
    builder = graphs.StaticGraphBuilder()
    for v in range(num_vertices):
        builder.add_vertex(f"v{v}")
    for i, (source, target) in enumerate(edges):
        builder.add_directed_edge(source, target, edge_properties[i] if edge_properties else f"e{i}")
    return builder


def make_dynamic(num_vertices, edges):
    graph = graphs.DynamicGraph()
    vertices = [graph.add_vertex(f"v{v}") for v in range(num_vertices)]
    edge_indices = [graph.add_directed_edge(vertices[s], vertices[t], f"e{i}") for i, (s, t) in enumerate(edges)]
    return graph, edge_indices


@pytest.fixture
def path_graph():
    """0 -> 1 -> 2 as a static graph."""
    return graphs.StaticGraph(make_builder(3, [(0, 1), (1, 2)]))
