"""Adds the facts of the listed problems to facts.json by walking their state
spaces with pydremo: `python data/add_facts.py folder/problem ...`. Problems of
more than 20,000 states get only their state and transition counts (from the
ground task); smaller ones also their goal and unsolvable states, shortest plan
length and least cost, and must agree between the ground and the lifted task."""

import heapq
import json
import pathlib
import sys

import pydremo

DATA = pathlib.Path(__file__).resolve().parent
FULL_FACTS_LIMIT = 20000


def walk(task):
    """States in discovery order, with per state its (action cost, successor) pairs and whether it is a goal."""
    ground = isinstance(task, pydremo.GroundTask)
    prefix = "Ground" if ground else "Lifted"
    context = pydremo.ExecutionContext()
    evaluator = getattr(pydremo, prefix + "AxiomEvaluator")(0, task, context)
    repository = getattr(pydremo, prefix + "StateRepository")(0, task, evaluator)
    generator = getattr(pydremo, prefix + "SuccessorGenerator")(0, task, context, repository)
    goal = getattr(pydremo, prefix + "ConjunctiveGoalStrategy")(task)
    start = generator.get_initial_node()
    seen = {start.get_state().get_index(): 0}
    order = [start.get_state().get_index()]
    edges, goals = [], []
    i = 0
    while i < len(order):
        node = generator.get_node(order[i])
        goals.append(goal.test_dynamic_goal(node.get_state(), node.get_state()))
        out = []
        for labeled in generator.get_labeled_successor_nodes(node):
            index = labeled.get_node().get_state().get_index()
            if index not in seen:
                seen[index] = len(order)
                order.append(index)
            out.append((labeled.get_node().get_g(), seen[index]))
        edges.append(out)
        i += 1
    return edges, goals


def facts_of(edges, goals):
    n = len(edges)
    facts = {"num_states": n, "num_transitions": sum(len(e) for e in edges), "num_goal_states": sum(goals)}
    backward = [[] for _ in range(n)]
    for s, out in enumerate(edges):
        for _, t in out:
            backward[t].append(s)
    solvable = [False] * n
    stack = [s for s in range(n) if goals[s]]
    for s in stack:
        solvable[s] = True
    while stack:
        t = stack.pop()
        for s in backward[t]:
            if not solvable[s]:
                solvable[s] = True
                stack.append(s)
    facts["num_unsolvable_states"] = n - sum(solvable)
    if not solvable[0]:
        return {"solvable": False, **facts}
    depth = {0: 0}
    frontier = [0]
    length = None
    while length is None:
        following = []
        for s in frontier:
            if goals[s]:
                length = depth[s]
                break
            for _, t in edges[s]:
                if t not in depth:
                    depth[t] = depth[s] + 1
                    following.append(t)
        frontier = following
    cost = {0: 0.0}
    queue = [(0.0, 0)]
    best = None
    while queue:
        c, s = heapq.heappop(queue)
        if c > cost[s]:
            continue
        if goals[s]:
            best = c
            break
        for g, t in edges[s]:
            if t not in cost or c + g < cost[t]:
                cost[t] = c + g
                heapq.heappush(queue, (c + g, t))
    best = int(best) if float(best).is_integer() else best
    return {"solvable": True, "optimal_plan_length": length, "optimal_cost": best, **facts}


def main():
    path = DATA / "facts.json"
    data = json.loads(path.read_text())
    for name in sys.argv[1:]:
        folder, problem = name.split("/")
        domain = pydremo.PlanningDomain.from_file(str(DATA / folder / "domain.pddl"))
        load = lambda: pydremo.LiftedTask.from_file(domain, str(DATA / folder / f"{problem}.pddl"))
        ground_edges, ground_goals = walk(pydremo.ground(load()))
        if len(ground_edges) > FULL_FACTS_LIMIT:
            facts = {"num_states": len(ground_edges), "num_transitions": sum(len(e) for e in ground_edges)}
        else:
            facts = facts_of(ground_edges, ground_goals)
            lifted = facts_of(*walk(load()))
            assert facts == lifted, (name, facts, lifted)
        entry = data["domains"].setdefault(folder, {"domain": f"{folder}/domain.pddl", "features": [], "problems": {}})
        entry["problems"][problem] = {"problem": f"{folder}/{problem}.pddl", **facts}
        print(name, facts)
    path.write_text(json.dumps(data, indent=2) + "\n")


if __name__ == "__main__":
    main()
