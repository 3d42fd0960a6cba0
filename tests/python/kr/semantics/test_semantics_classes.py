"""kr.dl.base.semantics: its classes in their order, index and data classes,
repositories, factories, builder and evaluation contexts over real planning states.

Python has no call yet that stores a semantics constructor or returns a semantics view
(feature generation and sketches bring them), so the view classes are checked here for
their registration and method sets; what they compute is tested natively."""

import gc
import pathlib

import pydremo
import pytest
from roravoz import kr

from ..conftest import BASE_KINDS as KINDS

s = kr.dl.base.semantics
g = kr.dl.base.grammar

DATA = pathlib.Path(__file__).resolve().parents[4] / "data"

CATEGORIES = ["Concept", "Role", "Boolean", "Numerical"]
DENOTATIONS = ["BooleanDenotation", "NumericalDenotation", "ConceptDenotation", "RoleDenotation"]
INDEX_CLASSES = [n + "Index" for n in DENOTATIONS + KINDS + CATEGORIES]
DATA_CLASSES = [n + "Data" for n in KINDS + CATEGORIES]
VIEW_CLASSES = DENOTATIONS + CATEGORIES + KINDS
REPOSITORY_CLASSES = ["Builder", "DenotationRepository", "DenotationRepositoryFactory", "GroundEvaluationContext",
                      "LiftedEvaluationContext", "ConstructorRepository", "ConstructorRepositoryFactory"]
NO_INDEX = 4294967295


def methods(cls):
    return [name for name in vars(cls) if not name.startswith("__") or name in
            ("__str__", "__repr__", "__eq__", "__hash__")]


def test_module_holds_its_classes_in_order():
    assert len(KINDS) == 49 and len(INDEX_CLASSES) == 57 and len(DATA_CLASSES) == 53 and len(VIEW_CLASSES) == 57
    names = [n for n in vars(s) if not n.startswith("_")]
    assert names == INDEX_CLASSES + DATA_CLASSES + VIEW_CLASSES + ["syntactic_complexity"] + REPOSITORY_CLASSES
    for name in names[:-8]:
        assert getattr(s, name).__name__ == name
        assert getattr(s, name) is not getattr(g, name, None)


@pytest.mark.parametrize("name, expected", [
    ("BooleanDenotation", ["get_index", "__str__", "__repr__", "__eq__", "__hash__", "get"]),
    ("NumericalDenotation", ["get_index", "__str__", "__repr__", "__eq__", "__hash__", "get"]),
    ("ConceptDenotation", ["get_index", "__str__", "__repr__", "__eq__", "__hash__"]),
    ("Concept", ["get_index", "__str__", "__repr__", "__eq__", "__hash__", "evaluate", "syntactic_complexity"]),
    ("Numerical", ["get_index", "__str__", "__repr__", "__eq__", "__hash__", "evaluate", "syntactic_complexity"]),
    ("ConceptBot", ["get_index", "__str__", "__repr__", "__eq__", "__hash__", "syntactic_complexity"]),
    ("ConceptAtomicGoalFluent", ["get_index", "__str__", "__repr__", "__eq__", "__hash__", "get_predicate",
                                 "get_polarity", "syntactic_complexity"]),
    ("ConceptQualifiedAtMostNumberRestriction", ["get_index", "__str__", "__repr__", "__eq__", "__hash__", "get_n",
                                                 "get_role", "get_concept", "syntactic_complexity"]),
    ("ConceptRoleFillers", ["get_index", "__str__", "__repr__", "__eq__", "__hash__", "get_objects", "get_role",
                            "syntactic_complexity"]),
    ("ConceptNominal", ["get_index", "__str__", "__repr__", "__eq__", "__hash__", "get_object", "syntactic_complexity"]),
    ("BooleanNonempty", ["get_index", "__str__", "__repr__", "__eq__", "__hash__", "get_arg", "syntactic_complexity"]),
    ("NumericalDistance", ["get_index", "__str__", "__repr__", "__eq__", "__hash__", "get_lhs", "get_mid", "get_rhs",
                           "syntactic_complexity"]),
])
def test_view_classes_have_their_methods_in_order(name, expected):
    assert methods(getattr(s, name)) == expected


@pytest.mark.parametrize("name", VIEW_CLASSES + ["DenotationRepository", "ConstructorRepository"])
def test_classes_without_constructor_cannot_be_called(name):
    with pytest.raises(TypeError):
        getattr(s, name)()


@pytest.mark.parametrize("argument", [None, 1, s.ConceptIndex(0), g.Concept])
def test_module_syntactic_complexity_refuses_non_views(argument):
    with pytest.raises(TypeError):
        s.syntactic_complexity(argument)


@pytest.mark.filterwarnings("ignore:nanobind. attempted to initialize an already-initialized instance")
def test_index_classes():
    assert repr(s.ConceptBotIndex()) == str(s.ConceptBotIndex()) == "ConceptBotIndex(4294967295)"
    assert repr(s.NumericalIndex(12)) == "NumericalIndex(12)"
    assert repr(s.RoleDenotationIndex(index=3)) == "RoleDenotationIndex(3)"
    assert int(s.ConceptBotIndex(index=7)) == int(s.ConceptBotIndex(7)) == hash(s.ConceptBotIndex(7)) == 7
    for bad in [None, -1, 4294967296, 1.5]:
        with pytest.raises(TypeError):
            s.ConceptBotIndex(bad)
    for other in [1, None, s.ConceptTopIndex(1), g.ConceptBotIndex(1)]:
        with pytest.raises(TypeError):
            s.ConceptBotIndex(1) == other
        with pytest.raises(TypeError):
            s.ConceptBotIndex(1) < other
    with pytest.raises(TypeError):
        {s.ConceptBotIndex(1), s.ConceptTopIndex(1)}

    class Sub(s.RoleIndex):
        pass

    assert repr(Sub(2)) == "RoleIndex(2)" and Sub(2) == s.RoleIndex(2)
    with pytest.raises(AttributeError):
        s.ConceptBotIndex(3).index
    with pytest.raises(AttributeError):
        s.ConceptBotIndex(3).extra = 1
    index = s.ConceptBotIndex(3)
    with pytest.raises(TypeError):
        index.__init__(4)
    assert int(index) == 3


@pytest.mark.parametrize("name, defaults", [
    ("ConceptBotData", {"index": NO_INDEX}),
    ("ConceptAtomicGoalFluentData", {"index": NO_INDEX, "predicate": NO_INDEX, "polarity": False}),
    ("RoleRestrictionData", {"index": NO_INDEX, "lhs": NO_INDEX, "rhs": NO_INDEX}),
    ("ConceptQualifiedExactNumberRestrictionData", {"index": NO_INDEX, "n": 0, "role": NO_INDEX, "concept": NO_INDEX}),
    ("ConceptOneOfData", {"objects": []}),
    ("ConceptRoleFillersData", {"objects": [], "role": NO_INDEX}),
    ("ConceptNominalData", {"object": NO_INDEX}),
    ("NumericalDistanceData", {"lhs": NO_INDEX, "mid": NO_INDEX, "rhs": NO_INDEX}),
    ("ConceptData", {"index": NO_INDEX}),
])
def test_data_class_defaults(name, defaults):
    data = getattr(s, name)()
    for field, value in defaults.items():
        read = getattr(data, field)
        assert (read if isinstance(read, (bool, list)) else int(read)) == value


def test_data_class_properties_in_registration_order():
    props = lambda cls: [k for k, v in vars(cls).items() if isinstance(v, property)]
    assert props(s.ConceptRoleFillersData) == ["index", "objects", "role"]
    assert props(s.NumericalDistanceData) == ["index", "lhs", "mid", "rhs"]
    assert props(s.RoleAtomicStateDerivedData) == ["index", "predicate", "polarity"]
    assert props(s.BooleanNonemptyData) == ["index", "arg"]
    for category in CATEGORIES:
        assert props(getattr(s, category + "Data")) == ["index"]
    assert type(s.ConceptData().index) is s.ConceptIndex


@pytest.mark.parametrize("name, field, accepted, refused", [
    ("ConceptIntersectionData", "lhs", s.ConceptIndex(5), [5, None, s.ConceptBotIndex(5), g.ConceptIndex(5),
                                                           g.ConceptConstructorOrNonTerminalIndex(5)]),
    ("ConceptValueRestrictionData", "lhs", s.RoleIndex(1), [s.ConceptIndex(1)]),
    ("RoleIdentityData", "arg", s.ConceptIndex(2), [s.RoleIndex(2)]),
    ("NumericalDistanceData", "mid", s.RoleIndex(4), [s.ConceptIndex(4)]),
    ("ConceptBotData", "index", s.ConceptBotIndex(6), [g.ConceptBotIndex(6), 6]),
    ("ConceptAtomicStateFluentData", "polarity", True, [1, 0, None]),
    ("ConceptAtLeastNumberRestrictionData", "n", 4294967295, [-1, 4294967296, 2.0, None]),
    ("ConceptAtomicGoalStaticData", "predicate", pydremo.StaticPredicateIndex(2), [pydremo.FluentPredicateIndex(2), 2]),
    ("ConceptNominalData", "object", pydremo.ObjectIndex(1), [1, None]),
])
def test_field_rules(name, field, accepted, refused):
    data = getattr(s, name)()
    value_of = lambda v: v if isinstance(v, (bool, int)) else int(v)
    before = value_of(getattr(data, field))
    for value in refused:
        with pytest.raises(TypeError):
            setattr(data, field, value)
        assert value_of(getattr(data, field)) == before
    setattr(data, field, accepted)
    read = getattr(data, field)
    assert type(read) is type(accepted) and value_of(read) == value_of(accepted)


def test_index_fields_refer_into_their_record():
    data = s.ConceptIntersectionData()
    lhs = data.lhs
    data.lhs = s.ConceptIndex(7)
    assert int(lhs) == 7
    del data
    gc.collect()
    assert int(lhs) == 7  # the index keeps its record alive


@pytest.mark.parametrize("name", ["BooleanNonemptyData", "NumericalCountData"])
@pytest.mark.parametrize("value", [0, 3, NO_INDEX])
def test_concept_or_role_arguments(name, value):
    data = getattr(s, name)()
    with pytest.raises(RuntimeError, match="variant::apply: no value"):
        data.arg
    data.arg = s.RoleIndex(value)
    assert type(data.arg) is s.RoleIndex and int(data.arg) == value
    data.arg = s.ConceptIndex(value)
    assert type(data.arg) is s.ConceptIndex and int(data.arg) == value
    for bad in [None, value, s.BooleanIndex(value), g.ConceptConstructorOrNonTerminalIndex(value)]:
        with pytest.raises(TypeError):
            data.arg = bad
        assert type(data.arg) is s.ConceptIndex


def test_object_lists():
    data = s.ConceptRoleFillersData()
    data.objects = ()
    assert data.objects == []
    data.objects = [pydremo.ObjectIndex(4), pydremo.ObjectIndex(2)]
    held = data.objects
    data.objects = [pydremo.ObjectIndex(1)]
    assert [int(o) for o in held] == [4, 2] and [int(o) for o in data.objects] == [1]
    for bad in ["ab", b"ab", [pydremo.ObjectIndex(1), None], 3]:
        with pytest.raises(TypeError):
            data.objects = bad
    assert [int(o) for o in data.objects] == [1]


@pytest.fixture(scope="module")
def blocks():
    domain = pydremo.PlanningDomain.from_file(str(DATA / "blocks3" / "domain.pddl"))
    lifted = pydremo.LiftedTask.from_file(domain, str(DATA / "blocks3" / "p01.pddl"))
    return domain, lifted, pydremo.ground(lifted)


def initial_state(task):
    prefix = "Ground" if isinstance(task, pydremo.GroundTask) else "Lifted"
    evaluator = getattr(pydremo, prefix + "AxiomEvaluator")(0, task, pydremo.ExecutionContext())
    return getattr(pydremo, prefix + "StateRepository")(0, task, evaluator).get_initial_state()


@pytest.mark.parametrize("factory_class", [s.ConstructorRepositoryFactory, s.DenotationRepositoryFactory])
def test_factories_number_their_repositories_from_zero(blocks, factory_class):
    create = (lambda f: f.create(blocks[0])) if factory_class is s.ConstructorRepositoryFactory else (lambda f: f.create())
    factory = factory_class()
    assert [create(factory).get_index() for _ in range(3)] == [0, 1, 2]
    assert create(factory_class()).get_index() == 0


def test_constructor_repository_clear_keeps_its_number(blocks):
    factory = s.ConstructorRepositoryFactory()
    factory.create(blocks[0])
    repository = factory.create(blocks[0])
    assert repository.clear() is None
    assert repository.get_index() == 1
    with pytest.raises(TypeError):
        factory.create(None)
    with pytest.raises(TypeError):
        factory.create(blocks[1])


@pytest.mark.parametrize("tag", ["Ground", "Lifted"])
def test_evaluation_contexts_over_planning_states(blocks, tag):
    task = blocks[2] if tag == "Ground" else blocks[1]
    state = initial_state(task)
    context_class = getattr(s, tag + "EvaluationContext")
    context = context_class(state, s.Builder(), s.DenotationRepositoryFactory().create())
    gc.collect()  # the context keeps its builder and denotation repository alive
    held = context.get_state()
    assert held == state and held.get_index() == state.get_index()
    del context
    gc.collect()
    assert held.get_index() == state.get_index()  # the state keeps its context alive
    context = context_class(state=state, builder=s.Builder(), denotation_repository=s.DenotationRepositoryFactory().create())
    for bad in [(state, s.Builder(), None), (state, None, s.DenotationRepositoryFactory().create()),
                (None, s.Builder(), s.DenotationRepositoryFactory().create())]:
        with pytest.raises(TypeError):
            context_class(*bad)
    other = initial_state(blocks[1] if tag == "Ground" else blocks[2])
    with pytest.raises(TypeError):
        context_class(other, s.Builder(), s.DenotationRepositoryFactory().create())
