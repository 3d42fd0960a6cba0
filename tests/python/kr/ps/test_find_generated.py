"""Serialized searches on generated problems larger than data/: the plans replay step by step to a goal, and
ground and lifted searches find the same plans."""

import pydremo
import pytest
from roravoz import datasets, kr

base, dl, semantics = kr.ps.base, kr.ps.base.dl, kr.dl.base.semantics
ext, dl_ext = kr.ps.ext, kr.dl.ext


def contexts(instances, name, text):
    domain = pydremo.PlanningDomain.from_file(str(instances.DOMAINS[name]))
    lifted = pydremo.LiftedTask.from_text(domain, text)
    return domain, {
        "ground": datasets.GroundTaskSearchContext(pydremo.ground(lifted), pydremo.ExecutionContext()),
        "lifted": datasets.LiftedTaskSearchContext(lifted, pydremo.ExecutionContext()),
    }


def replay_to_goal(context, plan):
    """Every step is a successor of the step before, and the task's goal holds at the end."""
    generator = context.successor_generator
    node = generator.get_initial_node()
    assert plan.get_start_node().get_state() == node.get_state()
    for step in plan.get_labeled_succ_nodes():
        successors = [(str(n.get_label()), n.get_node().get_state()) for n in generator.get_labeled_successor_nodes(node)]
        assert (str(step.get_label()), step.get_node().get_state()) in successors
        node = step.get_node()
    goal = (pydremo.GroundConjunctiveGoalStrategy if isinstance(context, datasets.GroundTaskSearchContext)
            else pydremo.LiftedConjunctiveGoalStrategy)(context.task)
    assert goal.test_dynamic_goal(plan.get_start_node().get_state(), node.get_state())


def test_siw_on_30_ball_gripper_replays_to_the_goal_alike_ground_and_lifted(instances):
    _, both = contexts(instances, "gripper", instances.gripper(30))
    plans = {}
    for flavour, context in both.items():
        result = pydremo.find_solution_siw(context.task, context.successor_generator, 2)
        assert result.status == pydremo.SearchStatus.SOLVED
        replay_to_goal(context, result.plan)
        plans[flavour] = result.plan.get_actions()
    assert plans["ground"] == plans["lifted"]


def test_sketch_find_on_30_ball_gripper_reaches_the_goal_alike_ground_and_lifted(instances):
    domain, both = contexts(instances, "gripper", instances.gripper(30))
    repository = base.RepositoryFactory().create(semantics.ConstructorRepositoryFactory().create(domain))
    sketch = dl.SketchFactory.create(dl.SketchSpecification.GRIPPER_MELVANE_ET_AL_AAAI2021, domain, repository)
    paths = {}
    for flavour, context in both.items():
        options = base.GroundSketchSearchOptions() if flavour == "ground" else base.LiftedSketchSearchOptions()
        options.max_arity = 2
        found = getattr(base, f"find_{flavour}_solution")(context, sketch, options)
        assert found.status == base.SketchProofStatus.SUCCESS
        graph = found.graph
        # The replay records the subgoals as a path from the initial state to a goal state.
        assert graph.get_num_edges() == graph.get_num_vertices() - 1 == 30
        last = graph.get_vertex_property(graph.get_num_vertices() - 1)
        assert last.is_goal
        paths[flavour] = [(str(graph.get_edge_property(e).transition.action), graph.get_edge_property(e).transition.cost)
                          for e in graph.get_edge_indices()]
    assert paths["ground"] == paths["lifted"]


def test_program_find_on_20_blocks_replays_to_the_goal_alike_ground_and_lifted(instances):
    domain, both = contexts(instances, "blocks4", instances.blocks(4, 20, 3))
    repository = ext.RepositoryFactory().create(dl_ext.ConstructorRepositoryFactory().create(domain))
    program = ext.ModuleFactory.create_quista_et_al_icaps2024_program(domain, repository)
    plans = {}
    for flavour, context in both.items():
        options = ext.GroundModuleProgramSearchOptions() if flavour == "ground" else ext.LiftedModuleProgramSearchOptions()
        options.max_arity = 1
        results = getattr(ext, f"find_{flavour}_solution")(context, program, options)
        assert results.status == ext.ModuleProgramProofStatus.SUCCESS
        replay_to_goal(context, results.plan)
        plans[flavour] = results.plan.get_actions()
    assert plans["ground"] == plans["lifted"]
