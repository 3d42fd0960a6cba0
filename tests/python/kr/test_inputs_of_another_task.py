"""Start nodes and goal strategies of another task: every procedure whose options take them
refuses one made for another task object (another problem, or the same problem read again),
ground and lifted, in whichever of its option records it is put, even one whose start node
or strategy the procedure replaces; a whole context of a problem read again, given its own
start node and goal strategy, is accepted and gives what the first reading gives. A strategy
asked directly about another task, or about a state of another task, refuses too."""

import pathlib

import pydremo
import pytest
from roravoz import datasets, kr

base = kr.ps.base
ext = kr.ps.ext

DATA = pathlib.Path(__file__).resolve().parents[3] / "data"
TAGS = ["ground", "lifted"]

MESSAGES = {
    "start_node": r"^The start node's state belongs to another state repository than the successor generator's\.$",
    "goal_strategy": r"^The goal strategy belongs to another task than the search's task\.$",
    "subgoal_strategy": r"^The subgoal strategy belongs to another task than the search's task\.$",
}


class Problem:
    """A problem read from its files, with a whole search context per tag."""

    def __init__(self, domain, problem_file):
        self.domain = pydremo.PlanningDomain.from_file(str(DATA / domain / "domain.pddl"))
        lifted = pydremo.LiftedTask.from_file(self.domain, str(DATA / domain / problem_file))
        self.tasks = {"lifted": lifted, "ground": pydremo.ground(lifted)}
        execution_context = pydremo.ExecutionContext()
        self.contexts = {
            "ground": datasets.GroundTaskSearchContext(self.tasks["ground"], execution_context),
            "lifted": datasets.LiftedTaskSearchContext(lifted, execution_context),
        }

    def sketch(self):
        repository = base.RepositoryFactory().create(kr.dl.base.semantics.ConstructorRepositoryFactory().create(self.domain))
        return base.dl.SketchFactory.create(base.dl.SketchSpecification.BLOCKS3OPS_MELVANE_ET_AL_AAAI2021, self.domain, repository)

    def program(self):
        repository = ext.RepositoryFactory().create(kr.dl.ext.ConstructorRepositoryFactory().create(self.domain))
        return ext.ModuleFactory.create_quista_et_al_icaps2024_program(self.domain, repository)

    def inputs(self, tag):
        """The start node and strategies a search of this problem's context may be given."""
        prefix = tag.capitalize()
        return {
            "start_node": self.contexts[tag].successor_generator.get_initial_node(),
            "goal_strategy": getattr(pydremo, prefix + "ConjunctiveGoalStrategy")(self.tasks[tag]),
            "subgoal_strategy": getattr(pydremo, prefix + "SerializedGoalStrategy")(self.tasks[tag]),
        }


def procedure(module, options_name, policy, name):
    """A prove or find of `module` on a problem's context, with the given fields set in the option records."""
    def run(tag, problem, records):
        options = getattr(module, tag.capitalize() + options_name)()
        options.max_arity = 2
        for record, fields in records.items():
            for field, value in fields.items():
                setattr(getattr(options, record), field, value)
        return getattr(module, f"{name}_{tag}_solution")(problem.contexts[tag], policy(problem), options)

    return run


def sketch_procedure(name):
    return procedure(base, "SketchSearchOptions", lambda problem: problem.sketch(), name)


def program_procedure(name):
    return procedure(ext, "ModuleProgramSearchOptions", lambda problem: problem.program(), name)


def planning_search(name, max_arity, classes):
    """A pydremo search; `classes` names the option class of each keyword argument."""

    def run(tag, problem, records):
        prefix = tag.capitalize()
        options = {record: getattr(pydremo, prefix + cls)() for record, cls in classes.items()}
        for record, fields in records.items():
            for field, value in fields.items():
                setattr(options[record], field, value)
        context = problem.contexts[tag]
        return getattr(pydremo, name)(context.task, context.successor_generator, *max_arity, **options)

    return run


# Name, domain, procedure, and the option records with the strategies each takes.
PROCEDURES = [
    ("sketch prove", "blocks3", sketch_procedure("prove"),
     {"brfs_options": ["goal_strategy"], "iw_options": ["goal_strategy"], "siw_options": ["goal_strategy", "subgoal_strategy"]}),
    ("sketch find", "blocks3", sketch_procedure("find"),
     {"brfs_options": ["goal_strategy"], "iw_options": ["goal_strategy"], "siw_options": ["goal_strategy", "subgoal_strategy"]}),
    ("program prove", "blocks4", program_procedure("prove"), {"brfs_options": ["goal_strategy"], "iw_options": ["goal_strategy"]}),
    ("program find", "blocks4", program_procedure("find"), {"brfs_options": ["goal_strategy"], "iw_options": ["goal_strategy"]}),
    ("brfs", "blocks3", planning_search("find_solution_brfs", (), {"options": "BrFSOptions"}), {"options": ["goal_strategy"]}),
    ("iw", "blocks3", planning_search("find_solution_iw", (2,), {"options": "IWOptions", "brfs_options": "BrFSOptions"}),
     {"options": ["goal_strategy"], "brfs_options": ["goal_strategy"]}),
    ("siw", "blocks3",
     planning_search("find_solution_siw", (2,), {"options": "SIWOptions", "iw_options": "IWOptions", "brfs_options": "BrFSOptions"}),
     {"options": ["goal_strategy", "subgoal_strategy"], "iw_options": ["goal_strategy"], "brfs_options": ["goal_strategy"]}),
]

FOREIGN = [
    pytest.param(name, domain, run, record, field, id=f"{name}-{record}-{field}")
    for name, domain, run, records in PROCEDURES
    for record, strategies in records.items()
    for field in ["start_node", *strategies]
]


def outcome(result):
    plan = getattr(result, "plan", None)
    graph = getattr(result, "graph", None)
    return (str(result.status), plan.get_length() if plan is not None else None,
            graph.get_num_vertices() if graph is not None else None)


@pytest.mark.parametrize("tag", TAGS)
@pytest.mark.parametrize("other_file", ["p02.pddl", "p01.pddl"], ids=["other problem", "same problem read again"])
@pytest.mark.parametrize("name, domain, run, record, field", FOREIGN)
def test_a_start_node_or_strategy_of_another_task_is_refused(name, domain, run, record, field, other_file, tag):
    # p02's initial node given to a sketch find on p01 was goal-tested, read in p01's
    # numbering, as p01's goal: SUCCESS with an empty plan. A strategy of p02 read p01's
    # states by p02's proposition numbers.
    problem, other = Problem(domain, "p01.pddl"), Problem(domain, other_file)
    expected = outcome(run(tag, problem, {}))
    with pytest.raises(ValueError, match=MESSAGES[field]):
        run(tag, problem, {record: {field: other.inputs(tag)[field]}})
    assert outcome(run(tag, problem, {})) == expected


@pytest.mark.parametrize("tag", TAGS)
@pytest.mark.parametrize("name, domain, run, records", PROCEDURES, ids=[p[0] for p in PROCEDURES])
def test_a_context_read_again_with_its_own_start_node_and_goal_strategy_is_accepted(name, domain, run, records, tag):
    expected = outcome(run(tag, Problem(domain, "p01.pddl"), {}))
    again = Problem(domain, "p01.pddl")
    own = again.inputs(tag)
    # The initial node and the task's goal are what every procedure uses when given none;
    # a sketch find's subgoals come from its sketch, so only the planning search gets a
    # subgoal strategy here, its default.
    given = {record: {field: own[field] for field in ["start_node", "goal_strategy"]} for record in records}
    if name == "siw":
        given["options"]["subgoal_strategy"] = own["subgoal_strategy"]
    assert outcome(run(tag, again, given)) == expected
    assert expected[0] in ("SearchStatus.SOLVED", "SketchProofStatus.SUCCESS", "ModuleProgramProofStatus.SUCCESS")


@pytest.mark.parametrize("tag", TAGS)
@pytest.mark.parametrize("strategy", ["ConjunctiveGoalStrategy", "SerializedGoalStrategy"])
@pytest.mark.parametrize("other_file", ["p02.pddl", "p01.pddl"], ids=["other problem", "same problem read again"])
def test_a_strategy_asked_about_another_task_or_its_states_refuses(strategy, other_file, tag):
    # A strategy of p02 asked directly about p01, or about a state of p01, read them by
    # p02's proposition numbers.
    problem, other = Problem("blocks3", "p01.pddl"), Problem("blocks3", other_file)
    make = getattr(pydremo, tag.capitalize() + strategy)
    own, foreign = make(problem.tasks[tag]), make(other.tasks[tag])
    state = problem.contexts[tag].successor_generator.get_initial_node().get_state()
    other_state = other.contexts[tag].successor_generator.get_initial_node().get_state()
    with pytest.raises(ValueError, match=r"^The goal strategy belongs to another task than the given task\.$"):
        foreign.test_static_goal(problem.tasks[tag])
    for source, target, role in [(state, state, "source"), (state, other_state, "target")]:
        with pytest.raises(ValueError, match=rf"^The {role} state belongs to another task than the goal strategy's\.$"):
            (foreign if role == "source" else own).test_dynamic_goal(source, target)
    # Each still answers about its own task: the goal can hold, and no initial state is a goal.
    for asked, task, start in [(own, problem.tasks[tag], state), (foreign, other.tasks[tag], other_state)]:
        assert (asked.test_static_goal(task), asked.test_dynamic_goal(start, start)) == (True, False)
