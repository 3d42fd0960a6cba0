"""The main job of roravoz on the problems in data/: the state spaces of a few gripper problems, description-logic
features generated over their states and evaluated, a policy sketch proved and used to solve a large problem, and a
module program that stacks blocks."""

import time
from pathlib import Path

import pydremo
from roravoz import datasets, kr

DATA = Path(__file__).resolve().parent.parent / "data"
started = time.monotonic()


def ground_task(domain, problem):
    return pydremo.ground(pydremo.LiftedTask.from_file(domain, str(DATA / problem)))


# 1. State graphs: every reachable state of three gripper problems, with its transitions. A vertex's property holds
#    the state; vertex 0 is the initial state.
gripper = pydremo.PlanningDomain.from_file(str(DATA / "gripper" / "domain.pddl"))
states = []
for problem in ["p01", "p02", "p03"]:
    task = ground_task(gripper, f"gripper/{problem}.pddl")
    context = datasets.GroundTaskSearchContext(task, pydremo.ExecutionContext())
    forward = datasets.generate_ground_state_graph(context).get_forward_graph()
    problem_states = [forward.get_vertex_property(vertex).state for vertex in range(forward.get_num_vertices())]
    print(f"gripper/{problem}: {forward.get_num_vertices()} states, {forward.get_num_edges()} transitions")
    states += problem_states
p03_states = problem_states

# 2. Feature generation: the default grammar, put into normal form, derives features up to 5 constructors; a feature
#    is kept only when its values on the states differ from those of every feature kept before it.
grammar, cnf_grammar, semantics = kr.dl.base.grammar, kr.dl.base.cnf_grammar, kr.dl.base.semantics
usual = grammar.GrammarFactory.create(
    grammar.GrammarSpecification.MELVANE_ET_AL_AAAI2021, gripper.get_domain(), grammar.ConstructorRepositoryFactory().create(gripper)
)
normal_form = cnf_grammar.translate(usual, cnf_grammar.ConstructorRepositoryFactory().create(gripper))
options = cnf_grammar.GenerateOptions()
options.max_syntactic_complexity = 5
features = cnf_grammar.generate_ground(normal_form, states, semantics.ConstructorRepositoryFactory().create(gripper), options)
print(
    f"\nfeatures over {len(states)} states: {features.status}, {features.statistics.num_generated} candidates, "
    f"{features.statistics.num_kept} kept ({len(features.booleans)} booleans, {len(features.numericals)} numericals)"
)

# 3. Evaluation: the value of a feature in a state is a denotation (objects, pairs, a truth value or a number). Shown
#    here: the first kept features whose values differ across the initial state of p03 and the states one move away.
builder, denotations = semantics.Builder(), semantics.DenotationRepositoryFactory().create()
sample = p03_states[:6]


def values(feature):
    return [str(feature.evaluate(semantics.GroundEvaluationContext(state, builder, denotations))) for state in sample]


def varying(candidates):
    return [feature for feature in candidates if len(set(values(feature))) > 1]


print(f"  {'feature':68} values in states 0 to {len(sample) - 1} of gripper/p03")
for feature in varying(features.numericals)[:4] + varying(features.booleans)[:2]:
    print(f"  {str(feature):68} {' '.join(values(feature))}")

# 4. A named policy sketch: one rule, "decrease the number of balls not at their goal room". Proving checks that
#    from every state the sketch can lead to, a search of width 2 reaches a state a rule accepts, without loops.
policies = kr.ps.base
repository = policies.RepositoryFactory().create(semantics.ConstructorRepositoryFactory().create(gripper))
sketch = policies.dl.SketchFactory.create(policies.dl.SketchSpecification.GRIPPER_MELVANE_ET_AL_AAAI2021, gripper, repository)
sketch_options = policies.GroundSketchSearchOptions()
sketch_options.max_arity = 2
small = datasets.GroundTaskSearchContext(ground_task(gripper, "gripper/p03.pddl"), pydremo.ExecutionContext())
proof = policies.prove_ground_solution(small, sketch, sketch_options)
print(f"\nsketch proved on gripper/p03: {proof.status}, {proof.graph.get_num_vertices()} states in the proof")

# 5. The same sketch solves a task whose state space is far too large to enumerate (20 balls, about 243 million
#    states): serialized iterated width moves from subgoal to subgoal, each a state a rule accepts.
large = datasets.GroundTaskSearchContext(ground_task(gripper, "gripper/bench-20.pddl"), pydremo.ExecutionContext())
found = policies.find_ground_solution(large, sketch, sketch_options)
chain = found.graph
plan_length = sum(chain.get_edge_property(edge).transition.cost for edge in chain.get_edge_indices())
print(f"sketch find on gripper/bench-20: {found.status}, a plan of {plan_length:.0f} steps through {chain.get_num_edges()} subgoals")

# 6. A module program: modules that call each other and follow sketches of their own, here the program that builds
#    towers of blocks, run on 20 blocks.
blocks = pydremo.PlanningDomain.from_file(str(DATA / "blocks4" / "domain.pddl"))
module_repository = kr.ps.ext.RepositoryFactory().create(kr.dl.ext.ConstructorRepositoryFactory().create(blocks))
program = kr.ps.ext.ModuleFactory.create_quista_et_al_icaps2024_program(blocks, module_repository)
program_options = kr.ps.ext.LiftedModuleProgramSearchOptions()
program_options.max_arity = 1
blocks_task = pydremo.LiftedTask.from_file(blocks, str(DATA / "blocks4" / "bench-20.pddl"))
run = kr.ps.ext.find_lifted_solution(datasets.LiftedTaskSearchContext(blocks_task, pydremo.ExecutionContext()), program, program_options)
actions = [str(step.get_label()) for step in run.plan.get_labeled_succ_nodes()]
print(f"\nblocks program find on blocks4/bench-20: {run.status}, a plan of {len(actions)} steps: {' '.join(actions[:4])} ...")

print(f"\ndone in {time.monotonic() - started:.1f} s")
