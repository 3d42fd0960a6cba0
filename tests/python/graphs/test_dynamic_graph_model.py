"""Random operations on a DynamicGraph, checked against a plain Python model."""

import random

import pytest

from roravoz import graphs


class Model:
    """Free numbers form a stack of groups: the edges freed by one vertex removal are freed
    in the graph's own order, so only their group is known."""

    def __init__(self):
        self.vertices = {}
        self.edges = {}
        self.free_vertices = []
        self.free_edges = []
        self.next_vertex = 0
        self.next_edge = 0

    def take_vertex(self, v):
        if self.free_vertices:
            assert v == self.free_vertices.pop()
        else:
            assert v == self.next_vertex
            self.next_vertex += 1

    def take_edge(self, e):
        if self.free_edges:
            group = self.free_edges[-1]
            assert e in group
            group.remove(e)
            if not group:
                self.free_edges.pop()
        else:
            assert e == self.next_edge
            self.next_edge += 1

    def remove_edges(self, numbers):
        for e in numbers:
            del self.edges[e]
        if numbers:
            self.free_edges.append(set(numbers))


@pytest.mark.parametrize("seed", range(5))
def test_random_operations_match_the_model(seed):
    rng = random.Random(seed)
    graph, model = graphs.DynamicGraph(), Model()
    for _ in range(600):
        action = rng.random()
        if action < 0.3 or not model.vertices:
            property = rng.randrange(20)
            v = graph.add_vertex(property)
            model.take_vertex(v)
            model.vertices[v] = property
        elif action < 0.7:
            s, t = rng.choice(list(model.vertices)), rng.choice(list(model.vertices))
            e = graph.add_directed_edge(s, t, (s, t))
            model.take_edge(e)
            model.edges[e] = (s, t)
        elif action < 0.85 and model.edges:
            e = rng.choice(list(model.edges))
            graph.remove_edge(e)
            model.remove_edges([e])
        elif action < 0.98:
            v = rng.choice(list(model.vertices))
            graph.remove_vertex(v)
            model.remove_edges([e for e, (s, t) in model.edges.items() if v in (s, t)])
            del model.vertices[v]
            model.free_vertices.append(v)
        else:
            graph.clear()
            model = Model()
        check(graph, model)


def check(graph, model):
    assert sorted(graph.get_vertex_indices()) == sorted(model.vertices)
    assert sorted(graph.get_edge_indices()) == sorted(model.edges)
    for v, property in model.vertices.items():
        assert graph.get_vertex_property(v) == property
        out_edges = sorted(e for e, (s, _) in model.edges.items() if s == v)
        in_edges = sorted(e for e, (_, t) in model.edges.items() if t == v)
        assert sorted(graph.get_out_edge_indices(v)) == out_edges
        assert sorted(graph.get_in_edge_indices(v)) == in_edges
        assert (graph.get_out_degree(v), graph.get_in_degree(v)) == (len(out_edges), len(in_edges))
    for e, (s, t) in model.edges.items():
        assert (graph.get_source(e), graph.get_target(e)) == (s, t)
        assert graph.get_edge_property(e) == (s, t)
