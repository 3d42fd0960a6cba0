"""The benchmark's seeded problem generators give reproducible, well-formed, solvable problems."""

import pydremo
import pytest

CASES = [
    ("gripper", (3,)),
    ("blocks3", (5,)),
    ("blocks4", (5,)),
    ("spanner", (3, 2, 3)),
    ("delivery", (3, 2)),
]


@pytest.mark.parametrize("name, sizes", CASES)
def test_generated_problems_are_reproducible_and_solvable(instances, name, sizes):
    texts = [instances.GENERATORS[name](sizes, seed) for seed in (0, 0, 1)]
    assert texts[0] == texts[1]
    domain = pydremo.PlanningDomain.from_file(str(instances.DOMAINS[name]))
    for text in texts:
        task = pydremo.ground(pydremo.LiftedTask.from_text(domain, text))
        context = pydremo.ExecutionContext()
        states = pydremo.GroundStateRepository(0, task, pydremo.GroundAxiomEvaluator(0, task, context))
        result = pydremo.find_solution_brfs(task, pydremo.GroundSuccessorGenerator(0, task, context, states))
        assert result.status == pydremo.SearchStatus.SOLVED


@pytest.mark.parametrize("operators", [3, 4])
def test_blocks_goals_name_only_on_atoms(instances, operators):
    for seed in range(20):
        text = instances.blocks(operators, 6, seed)
        goal = text[text.index("(:goal"):]
        assert "table" not in goal and "(on " in goal
