"""A short tour of roravoz: graphs with Python-object properties, traversals,
shortest paths and certificates, and reading a PDDL domain."""

from pathlib import Path

import pydremo
from roravoz import graphs

DATA = Path(__file__).resolve().parent.parent / "data"

builder = graphs.StaticGraphBuilder()
a, b, c = (builder.add_vertex(name) for name in "abc")
builder.add_directed_edge(a, b, "a->b")
builder.add_directed_edge(b, c, "b->c")
builder.add_directed_edge(a, c, "a->c")
graph = graphs.StaticGraph(builder)
print(graph)
print("breadth-first search from a:", graphs.breadth_first_search(graph, [a]))
print("Dijkstra from a:", graphs.dijkstra_shortest_paths(graph, [1.0, 5.0, 1.5], [a]))
print("colour refinement:", graphs.color_refinement_certificate(graph))

domain = pydremo.PlanningDomain.from_file(str(DATA / "blocks4" / "domain.pddl"))
problem = pydremo.Problem.from_file(domain, str(DATA / "blocks4" / "p01.pddl"))
print("blocks objects:", [str(o) for o in problem.get_objects()])
