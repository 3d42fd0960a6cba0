"""The algorithms on random graphs of all three kinds, checked against plain Python."""

import heapq
import random
from collections import deque

import pytest

from roravoz import graphs

from .conftest import make_builder, make_dynamic

NONE = 4294967295
INF = 1.7976931348623157e308


def random_graph(seed, n=12, m=30, dag=False):
    rng = random.Random(seed)
    edges = []
    while len(edges) < m:
        s, t = rng.randrange(n), rng.randrange(n)
        if dag and s >= t:
            continue
        edges.append((s, t))
    weights = [float(rng.randrange(1, 10)) for _ in edges]
    return n, edges, weights


def kinds(n, edges, weights):
    """(graph, weights argument, edge list as (source, target, weight) per graph edge number) per kind."""
    static = graphs.StaticGraph(make_builder(n, edges, list(range(len(edges)))))
    static_weights = [weights[static.get_edge_property(e)] for e in static.get_edge_indices()]
    yield static, static_weights, [(static.get_source(e), static.get_target(e), static_weights[e]) for e in static.get_edge_indices()]
    backward = graphs.BidirectionalStaticGraph(make_builder(n, edges, list(range(len(edges))))).get_backward_graph()
    backward_weights = [weights[backward.get_edge_property(e)] for e in backward.get_edge_indices()]
    yield backward, backward_weights, [(backward.get_source(e), backward.get_target(e), backward_weights[e])
                                       for e in backward.get_edge_indices()]
    dynamic, numbers = make_dynamic(n, edges)
    yield dynamic, dict(zip(numbers, weights)), [(s, t, w) for (s, t), w in zip(edges, weights)]


def per_vertex(result, n):
    return [result[v] for v in range(n)]


def reference_bfs(n, arcs, source):
    distances = [NONE] * n
    distances[source] = 0
    queue = deque([source])
    while queue:
        u = queue.popleft()
        for s, t, _ in arcs:
            if s == u and distances[t] == NONE:
                distances[t] = distances[u] + 1
                queue.append(t)
    return distances


def reference_dijkstra(n, arcs, source):
    distances = [INF] * n
    distances[source] = 0.0
    heap = [(0.0, source)]
    while heap:
        d, u = heapq.heappop(heap)
        if d > distances[u]:
            continue
        for s, t, w in arcs:
            if s == u and d + w < distances[t]:
                distances[t] = d + w
                heapq.heappush(heap, (d + w, t))
    return distances


def reachable(n, arcs, source):
    return {v for v, d in enumerate(reference_bfs(n, arcs, source)) if d != NONE}


@pytest.mark.parametrize("seed", range(6))
def test_traversals_and_shortest_paths(seed):
    n, edges, weights = random_graph(seed)
    for graph, graph_weights, arcs in kinds(n, edges, weights):
        source = seed % n
        predecessors, distances = graphs.breadth_first_search(graph, [source])
        distances = per_vertex(distances, n)
        assert distances == reference_bfs(n, arcs, source)
        for v, p in enumerate(per_vertex(predecessors, n)):
            if p != NONE:
                assert distances[v] == distances[p] + 1 and any(s == p and t == v for s, t, _ in arcs)

        predecessors, distances = graphs.dijkstra_shortest_paths(graph, graph_weights, [source])
        distances = per_vertex(distances, n)
        assert distances == reference_dijkstra(n, arcs, source)
        for v, p in enumerate(per_vertex(predecessors, n)):
            if p != v:
                assert any(s == p and t == v and distances[p] + w == distances[v] for s, t, w in arcs)

        matrix = graphs.floyd_warshall_all_pairs_shortest_paths(graph, graph_weights)
        for i in range(n):
            assert per_vertex(matrix[i], n) == reference_dijkstra(n, arcs, i)

        dfs_predecessors = per_vertex(graphs.depth_first_search(graph, [source]), n)
        assert dfs_predecessors[source] == NONE
        for v, p in enumerate(dfs_predecessors):
            if p != NONE:
                assert any(s == p and t == v for s, t, _ in arcs)


@pytest.mark.parametrize("seed", range(6))
def test_strong_components(seed):
    n, edges, weights = random_graph(seed, m=16)
    for graph, _, arcs in kinds(n, edges, weights):
        count, components = graphs.strong_components(graph)
        components = per_vertex(components, n)
        reach = [reachable(n, arcs, v) for v in range(n)]
        for u in range(n):
            for v in range(n):
                assert (components[u] == components[v]) == (v in reach[u] and u in reach[v])
        assert sorted(set(components)) == list(range(count))
        for s, t, _ in arcs:
            assert components[t] <= components[s]


@pytest.mark.parametrize("seed", range(6))
def test_topological_sort_of_random_dags(seed):
    n, edges, weights = random_graph(seed, dag=True)
    for graph, _, arcs in kinds(n, edges, weights):
        order = graphs.topological_sort(graph)
        assert sorted(order) == list(range(n))
        position = {v: i for i, v in enumerate(order)}
        for s, t, _ in arcs:
            assert position[t] < position[s]
