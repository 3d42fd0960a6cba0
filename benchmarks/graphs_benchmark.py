"""Times the graph algorithms of roravoz.graphs against networkx on one random graph.

Usage: python benchmarks/graphs_benchmark.py [--vertices N] [--edges M] [--seed S]

Needs networkx (pip install networkx==3.6.1). Prints seconds per algorithm and the
ratio networkx / roravoz (above 1 means roravoz is faster).
"""

import argparse
import random
import time

import networkx as nx

from roravoz import graphs


def timed(function):
    start = time.perf_counter()
    result = function()
    return time.perf_counter() - start, result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--vertices", type=int, default=200_000)
    parser.add_argument("--edges", type=int, default=1_000_000)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    n, m = args.vertices, args.edges
    edges = [(rng.randrange(n), rng.randrange(n)) for _ in range(m)]
    raw_weights = [rng.uniform(1.0, 10.0) for _ in range(m)]

    def build_roravoz():
        builder = graphs.StaticGraphBuilder()
        for v in range(n):
            builder.add_vertex(v)
        for i, (s, t) in enumerate(edges):
            builder.add_directed_edge(s, t, i)
        return graphs.StaticGraph(builder)

    def build_networkx():
        graph = nx.MultiDiGraph()
        graph.add_nodes_from(range(n))
        for i, (s, t) in enumerate(edges):
            graph.add_edge(s, t, key=i, weight=raw_weights[i])
        return graph

    build_time, graph = timed(build_roravoz)
    nx_build_time, nx_graph = timed(build_networkx)
    # The static graph renumbers edges by source; its edge property is the builder's number.
    weights = [raw_weights[graph.get_edge_property(e)] for e in range(graph.get_num_edges())]

    rows = [("build (Python loop)", build_time, nx_build_time)]

    t, (_, distances) = timed(lambda: graphs.breadth_first_search(graph, [0]))
    nx_t, nx_distances = timed(lambda: nx.single_source_shortest_path_length(nx_graph, 0))
    assert sum(d != 4294967295 for d in distances) == len(nx_distances)
    rows.append(("breadth-first search", t, nx_t))

    t, (_, distances) = timed(lambda: graphs.dijkstra_shortest_paths(graph, weights, [0]))
    nx_t, nx_distances = timed(lambda: nx.single_source_dijkstra_path_length(nx_graph, 0))
    assert sum(d < 1.7976931348623157e308 for d in distances) == len(nx_distances)
    rows.append(("Dijkstra", t, nx_t))

    t, (count, _) = timed(lambda: graphs.strong_components(graph))
    nx_t, nx_count = timed(lambda: nx.number_strongly_connected_components(nx_graph))
    assert count == nx_count
    rows.append(("strong components", t, nx_t))

    if hasattr(graphs, "color_refinement_certificate"):
        t, _ = timed(lambda: graphs.color_refinement_certificate(graph))
        # networkx hashes only simple graphs; the conversion is not timed.
        simple = nx.DiGraph(nx_graph)
        nx_t, _ = timed(lambda: nx.weisfeiler_lehman_graph_hash(simple, iterations=3))
        rows.append(("colour refinement (nx: WL hash, 3 rounds)", t, nx_t))
    else:
        print("colour refinement: not available, skipped")

    print(f"random directed multigraph: {n} vertices, {m} edges, seed {args.seed}")
    print(f"{'algorithm':<44}{'roravoz s':>12}{'networkx s':>12}{'ratio':>9}")
    for name, ours, theirs in rows:
        print(f"{name:<44}{ours:>12.3f}{theirs:>12.3f}{theirs / ours:>9.1f}")


if __name__ == "__main__":
    main()
