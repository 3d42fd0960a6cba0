import gc

import pytest

from roravoz import datasets

from .conftest import load

TAGS = ["Ground", "Lifted"]


def task_of(planning, prefix):
    return planning.ground if prefix == "Ground" else planning.lifted


@pytest.mark.parametrize("prefix", TAGS)
def test_empty_objects(prefix):
    context = getattr(datasets, f"{prefix}TaskSearchContext")()
    for name in ["task", "execution_context", "axiom_evaluator", "state_repository", "successor_generator"]:
        assert getattr(context, name) is None
    assert getattr(datasets, f"{prefix}TaskClass")().tasks == []
    assert getattr(datasets, f"{prefix}TaskClassSearchContexts")().contexts == []


@pytest.mark.parametrize("prefix", TAGS)
def test_full_context_returns_what_it_was_built_from(switch, prefix):
    cls = getattr(datasets, f"{prefix}TaskSearchContext")
    task = task_of(switch, prefix)
    context = cls(task=task, execution_context=switch.execution_context)
    assert context.task is task and context.execution_context is switch.execution_context
    repository = context.state_repository
    assert context.state_repository is repository
    other = cls(task, switch.execution_context)
    assert other.state_repository is not repository
    assert other.axiom_evaluator is not context.axiom_evaluator
    assert other.successor_generator is not context.successor_generator

    generator = context.successor_generator
    replacement = task_of(load("blocks4", "p01.pddl"), prefix)
    context.task = replacement
    assert context.task is replacement
    assert context.successor_generator is generator and context.state_repository is repository
    for name in ["task", "execution_context", "state_repository"]:
        with pytest.raises(TypeError):
            setattr(context, name, None)


@pytest.mark.parametrize("prefix", TAGS)
def test_both_new_overloads_take_the_class_as_cls(switch, prefix):
    cls = getattr(datasets, f"{prefix}TaskSearchContext")

    class Context(cls):
        pass

    empty = cls.__new__(cls=cls)
    assert type(empty) is cls and empty.task is None
    assert type(cls.__new__(cls=Context)) is Context
    task = task_of(switch, prefix)
    full = cls.__new__(cls=cls, task=task, execution_context=switch.execution_context)
    assert full.task is task
    signatures = [line for line in cls.__new__.__doc__.splitlines() if line.startswith("__new__(")]
    parameter_names = [[p.split(":")[0].strip() for p in line.split("(")[1].split(")")[0].split(",")] for line in signatures]
    assert parameter_names == [["cls"], ["cls", "task", "execution_context"]]


def test_contexts_do_not_accept_the_other_tag(switch):
    with pytest.raises(TypeError):
        datasets.GroundTaskSearchContext(switch.lifted, switch.execution_context)
    with pytest.raises(TypeError):
        datasets.LiftedTaskSearchContext(switch.ground, switch.execution_context)
    with pytest.raises(TypeError):
        datasets.GroundTaskSearchContext(switch.ground, None)


def test_subclass_construction_gives_a_subclass_instance(switch):
    class Context(datasets.GroundTaskSearchContext):
        pass

    context = Context(switch.ground, switch.execution_context)
    assert isinstance(context, Context)
    assert context.task is switch.ground
    assert datasets.generate_ground_state_graph(context).get_forward_graph().get_num_vertices() == 4


@pytest.mark.parametrize("prefix", TAGS)
def test_task_class_lists(switch, prefix):
    task_class = getattr(datasets, f"{prefix}TaskClass")()
    task = task_of(switch, prefix)
    task_class.tasks.append(task)
    assert task_class.tasks == []
    task_class.tasks = (task, task, task)
    assert [t is task for t in task_class.tasks] == [True] * 3
    with pytest.raises(TypeError):
        task_class.tasks = "abc"
    with pytest.raises(TypeError):
        task_class.tasks = [task, 5]
    assert len(task_class.tasks) == 3

    contexts = getattr(datasets, f"{prefix}TaskClassSearchContexts")(task_class, switch.execution_context)
    listed = contexts.contexts
    assert len(listed) == 3
    assert all(c.task is task and c.execution_context is switch.execution_context for c in listed)
    repositories = [c.state_repository for c in listed]
    assert len({id(r) for r in repositories}) == 3
    del listed
    gc.collect()
    assert contexts.contexts[1].successor_generator is not None
    empty = getattr(datasets, f"{prefix}TaskClass")()
    assert getattr(datasets, f"{prefix}TaskClassSearchContexts")(empty, switch.execution_context).contexts == []


@pytest.mark.parametrize("prefix", TAGS)
def test_task_class_with_an_empty_entry_raises_value_error(switch, prefix):
    task_class = getattr(datasets, f"{prefix}TaskClass")()
    task_class.tasks = [task_of(switch, prefix), None]
    assert task_class.tasks[1] is None
    with pytest.raises(ValueError):
        getattr(datasets, f"{prefix}TaskClassSearchContexts")(task_class, switch.execution_context)
