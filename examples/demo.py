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

# Planning: ground the task and find plans with breadth-first search and iterated width.
lifted = pydremo.LiftedTask(problem)
ground = pydremo.ground(lifted)
context = pydremo.ExecutionContext()
evaluator = pydremo.GroundAxiomEvaluator(0, ground, context)
states = pydremo.GroundStateRepository(0, ground, evaluator)
generator = pydremo.GroundSuccessorGenerator(0, ground, context, states)
result = pydremo.find_solution_brfs(ground, generator)
print("BrFS:", result.status, result.plan.get_actions())
print("IW(2):", pydremo.find_solution_iw(ground, generator, 2).status)

# The state graph of the task, annotated with goal distances.
from roravoz import datasets, kr

search_context = datasets.GroundTaskSearchContext(ground, pydremo.ExecutionContext())
state_graph = datasets.generate_ground_state_graph(search_context)
annotated = datasets.annotate_ground_state_graph(search_context, state_graph, datasets.StateGraphCostMode.UNIT_COST)
forward = annotated.get_forward_graph()
print("state graph:", forward.get_num_vertices(), "states,", forward.get_num_edges(), "transitions")
initial = forward.get_vertex_property(0)
print("initial state: goal distance", initial.goal_distance, "alive", initial.is_alive)

# A feature grammar for the domain.
grammar_module = kr.dl.base.grammar
repository = grammar_module.ConstructorRepositoryFactory().create(domain)
grammar = grammar_module.GrammarFactory.create(grammar_module.GrammarSpecification.MELVANE_ET_AL_AAAI2021, domain.get_domain(), repository)
print(grammar)
