"""The classes of kr.dl.base.cnf_grammar: names in order, index classes and data classes."""

import pytest
from roravoz import kr

from ..conftest import BASE_KINDS as KINDS

c = kr.dl.base.cnf_grammar

CATEGORIES = ["Concept", "Role", "Boolean", "Numerical"]
NON_TERMINALS = [name + "NonTerminal" for name in CATEGORIES]
INDEX_CLASSES = [n + "Index" for n in KINDS + CATEGORIES + NON_TERMINALS] + ["GrammarIndex"]
DATA_CLASSES = [n + "Data" for n in KINDS + CATEGORIES + NON_TERMINALS]
VIEW_CLASSES = CATEGORIES + NON_TERMINALS + KINDS
OTHERS = ["ConstructorRepository", "ConstructorRepositoryFactory", "Grammar", "translate", "GenerateStatistics",
          "GenerateOptions", "GenerateStatus", "GenerateResults", "generate_ground", "generate_lifted"]


def test_module_holds_its_names_in_registration_order():
    assert (len(INDEX_CLASSES), len(DATA_CLASSES), len(VIEW_CLASSES)) == (58, 57, 57)
    names = [name for name in vars(c) if not name.startswith("_")]
    assert names == INDEX_CLASSES + DATA_CLASSES + VIEW_CLASSES + OTHERS


def test_classes_are_distinct_from_the_other_flavours():
    for name in ["ConceptBotIndex", "ConceptBotData", "ConceptBot", "Grammar", "ConstructorRepository"]:
        assert getattr(c, name) is not getattr(kr.dl.base.grammar, name)


@pytest.mark.parametrize("name", INDEX_CLASSES)
def test_index_classes(name):
    cls = getattr(c, name)
    assert repr(cls()) == f"{name}(4294967295)"
    assert int(cls(5)) == hash(cls(5)) == 5
    assert cls(4) < cls(2**31) < cls()
    with pytest.raises(TypeError):
        cls(1) == 1


@pytest.mark.parametrize("name, defaults", [
    ("ConceptBotData", {"index": 4294967295}),
    ("ConceptIntersectionData", {"index": 4294967295, "lhs": 4294967295, "rhs": 4294967295}),
    ("ConceptQualifiedAtLeastNumberRestrictionData", {"n": 0, "role": 4294967295, "concept": 4294967295}),
    ("RoleAtomicGoalDerivedData", {"polarity": False, "predicate": 4294967295}),
    ("NumericalDistanceData", {"lhs": 4294967295, "mid": 4294967295, "rhs": 4294967295}),
    ("ConceptNonTerminalData", {"name": ""}),
    ("ConceptOneOfData", {"objects": []}),
])
def test_data_class_defaults(name, defaults):
    record = getattr(c, name)()
    for field, value in defaults.items():
        read = getattr(record, field)
        assert (read if isinstance(read, (bool, str, list)) else int(read)) == value


def test_data_class_properties_and_conversions():
    assert [n for n in vars(c.ConceptRoleFillersData) if not n.startswith("_")] == ["index", "objects", "role"]
    assert not hasattr(c.ConceptData(), "value")
    record = c.ConceptQualifiedAtLeastNumberRestrictionData()
    record.n = 4294967295
    record.n = True
    assert record.n == 1
    for bad in [-1, 2**32, 2.0, None]:
        with pytest.raises(TypeError):
            record.n = bad
    record.role = c.RoleNonTerminalIndex(3)
    assert int(record.role) == 3
    with pytest.raises(TypeError):
        record.role = c.ConceptNonTerminalIndex(3)
    with pytest.raises(TypeError):
        record.role = kr.dl.base.grammar.RoleNonTerminalIndex(3)

    count = c.NumericalCountData()
    with pytest.raises(RuntimeError, match="variant::apply: no value"):
        count.arg
    count.arg = c.RoleNonTerminalIndex(5)
    assert isinstance(count.arg, c.RoleNonTerminalIndex) and int(count.arg) == 5
    count.arg = c.ConceptNonTerminalIndex(0)
    assert isinstance(count.arg, c.ConceptNonTerminalIndex)
    with pytest.raises(TypeError):
        count.arg = 4

    name = c.RoleNonTerminalData()
    name.name = "x" * 16
    assert name.name == "x" * 16
    with pytest.raises(TypeError):
        name.name = None


def test_views_and_results_have_no_constructor():
    for cls in [c.Concept, c.ConceptBot, c.RoleNonTerminal, c.Grammar, c.GenerateResults, c.GenerateStatistics]:
        with pytest.raises(TypeError):
            cls()
