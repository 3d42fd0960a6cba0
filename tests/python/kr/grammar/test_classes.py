"""The classes of kr.dl.base.grammar: names, index classes and data classes."""

import pydremo
import pytest
from roravoz import kr

from ..conftest import BASE_KINDS as KINDS

g = kr.dl.base.grammar

CATEGORIES = ["Concept", "Role", "Boolean", "Numerical"]
RECORDS = (KINDS + CATEGORIES + [c + "NonTerminal" for c in CATEGORIES]
           + [c + "ConstructorOrNonTerminal" for c in CATEGORIES])


def test_module_holds_exactly_the_flavours_classes():
    expected = ({n + "Index" for n in RECORDS} | {"GrammarIndex"} | {n + "Data" for n in RECORDS} | set(RECORDS)
                | {"ConstructorRepository", "ConstructorRepositoryFactory", "Grammar", "GrammarSpecification",
                   "GrammarFactory"})
    assert len(KINDS) == 49 and len(expected) == 62 + 61 + 61 + 5
    assert {n for n in dir(g) if not n.startswith("_")} == expected
    for name in expected:
        assert getattr(g, name).__name__ == name
    assert not hasattr(g, "DerivationRuleIndex")


def test_index_classes_are_distinct_and_print_their_name():
    assert repr(g.ConceptBotIndex()) == "ConceptBotIndex(4294967295)"
    assert repr(g.GrammarIndex(7)) == "GrammarIndex(7)"
    assert int(g.NumericalDistanceIndex(12)) == hash(g.NumericalDistanceIndex(12)) == 12
    assert not isinstance(g.ConceptBotIndex(0), g.ConceptIndex)
    with pytest.raises(TypeError):
        g.ConceptBotIndex(0) == g.ConceptIndex(0)
    assert int(g.ConceptIndex(g.ConceptBotIndex(4))) == 4


def atomic_data_classes():
    return [n + "Data" for n in KINDS if "Atomic" in n]


@pytest.mark.parametrize(
    "name, defaults",
    [
        ("ConceptBotData", {"index": 4294967295}),
        ("ConceptIntersectionData", {"index": 4294967295, "lhs": 4294967295, "rhs": 4294967295}),
        ("ConceptAtLeastNumberRestrictionData", {"n": 0, "role": 4294967295}),
        ("ConceptQualifiedExactNumberRestrictionData", {"n": 0, "role": 4294967295, "concept": 4294967295}),
        ("NumericalDistanceData", {"lhs": 4294967295, "mid": 4294967295, "rhs": 4294967295}),
        ("ConceptOneOfData", {"objects": []}),
        ("ConceptRoleFillersData", {"objects": [], "role": 4294967295}),
        ("ConceptNominalData", {"object": 4294967295}),
        ("RoleNonTerminalData", {"name": ""}),
    ] + [(name, {"polarity": False, "predicate": 4294967295}) for name in atomic_data_classes()],
)
def test_data_class_defaults(name, defaults):
    data = getattr(g, name)()
    for field, value in defaults.items():
        read = getattr(data, field)
        assert (read if isinstance(read, (bool, str, list)) else int(read)) == value


def test_data_class_properties_in_registration_order():
    props = lambda cls: [k for k, v in vars(cls).items() if isinstance(v, property)]
    assert props(g.ConceptBotData) == ["index"]
    assert props(g.ConceptRoleFillersData) == ["index", "objects", "role"]
    assert props(g.NumericalDistanceData) == ["index", "lhs", "mid", "rhs"]
    assert props(g.ConceptQualifiedAtMostNumberRestrictionData) == ["index", "n", "role", "concept"]
    assert props(g.RoleAtomicGoalFluentData) == ["index", "predicate", "polarity"]
    assert props(g.ConceptData) == ["index", "value"]


@pytest.mark.parametrize(
    "name, field, accepted, refused",
    [
        ("ConceptIntersectionData", "lhs", g.ConceptConstructorOrNonTerminalIndex(5), [5, g.ConceptIntersectionIndex(5), None]),
        ("ConceptValueRestrictionData", "lhs", g.RoleConstructorOrNonTerminalIndex(1), [g.ConceptConstructorOrNonTerminalIndex(1)]),
        ("RoleIdentityData", "arg", g.ConceptConstructorOrNonTerminalIndex(2), [g.RoleConstructorOrNonTerminalIndex(2)]),
        ("RoleRestrictionData", "rhs", g.ConceptConstructorOrNonTerminalIndex(3), [g.RoleConstructorOrNonTerminalIndex(3)]),
        ("NumericalDistanceData", "mid", g.RoleConstructorOrNonTerminalIndex(4), [g.ConceptConstructorOrNonTerminalIndex(4)]),
        ("ConceptBotData", "index", g.ConceptBotIndex(6), [kr.dl.base.semantics.__dict__.get("ConceptBotIndex", int)(6), 6]),
        ("ConceptAtomicStateFluentData", "polarity", True, [1, 0, None]),
        ("ConceptAtLeastNumberRestrictionData", "n", 4294967295, [-1, 4294967296, 2.0, None]),
        ("ConceptNonTerminalData", "name", "ünïcode-name-of-16", [b"bytes", None, 3]),
        ("ConceptAtomicGoalStaticData", "predicate", pydremo.StaticPredicateIndex(2), [pydremo.FluentPredicateIndex(2), 2]),
        ("ConceptNominalData", "object", pydremo.ObjectIndex(1), [1, None]),
    ],
)
def test_field_rules(name, field, accepted, refused):
    data = getattr(g, name)()
    before = getattr(data, field)
    before = before if isinstance(before, (bool, int, str)) else int(before)
    for value in refused:
        with pytest.raises(TypeError):
            setattr(data, field, value)
        after = getattr(data, field)
        assert (after if isinstance(after, (bool, int, str)) else int(after)) == before
    setattr(data, field, accepted)
    read = getattr(data, field)
    if isinstance(accepted, (bool, int, str)):
        assert read == accepted
    else:
        assert type(read) is type(accepted) and int(read) == int(accepted)


def test_index_fields_are_references_into_the_record():
    data = g.ConceptIntersectionData()
    lhs = data.lhs
    assert lhs is data.lhs
    data.lhs = g.ConceptConstructorOrNonTerminalIndex(7)
    assert int(lhs) == 7 and lhs is data.lhs
    given = g.ConceptConstructorOrNonTerminalIndex(8)
    data.lhs = given
    data.lhs = g.ConceptConstructorOrNonTerminalIndex(9)
    assert int(given) == 8
    index = g.ConceptBotData().index
    assert int(index) == 4294967295  # keeps its record alive
    with pytest.raises(AttributeError):
        del data.rhs


def test_numbers_convert_like_int():
    data = g.ConceptExactNumberRestrictionData()
    data.n = True
    assert data.n == 1
    data.n = "12"
    assert data.n == 12


def test_object_lists():
    data = g.ConceptOneOfData()
    data.objects = (pydremo.ObjectIndex(4), pydremo.ObjectIndex(2), pydremo.ObjectIndex(4))
    assert [int(o) for o in data.objects] == [4, 2, 4]
    for bad in ["", {pydremo.ObjectIndex(1)}, [pydremo.ObjectIndex(1), None]]:
        with pytest.raises(TypeError):
            data.objects = bad
    assert [int(o) for o in data.objects] == [4, 2, 4]
    data.objects = []
    assert data.objects == []


@pytest.mark.parametrize(
    "name, field, accepted, refused",
    [
        ("ConceptData", "value", [(g.ConceptTopIndex(7), 1), (g.ConceptNominalIndex(255), 23)],
         [g.ConceptIndex(3), g.RoleUniversalIndex(3), 3, None]),
        ("RoleData", "value", [(g.RoleIdentityIndex(1), 15)], [g.ConceptBotIndex(1)]),
        ("BooleanData", "value", [(g.BooleanNonemptyIndex(4), 6)], [g.NumericalCountIndex(4)]),
        ("NumericalData", "value", [(g.NumericalCountIndex(0), 0), (g.NumericalDistanceIndex(4294967295), 1)], [g.BooleanIndex(0)]),
        ("ConceptConstructorOrNonTerminalData", "value", [(g.ConceptIndex(2), 0), (g.ConceptNonTerminalIndex(2), 1)],
         [g.ConceptBotIndex(2), g.RoleIndex(2)]),
        ("BooleanNonemptyData", "arg", [(g.RoleConstructorOrNonTerminalIndex(5), 1), (g.ConceptConstructorOrNonTerminalIndex(5), 0)],
         [g.RoleIndex(5)]),
        ("NumericalCountData", "arg", [(g.ConceptConstructorOrNonTerminalIndex(1), 0)], [None]),
    ],
)
def test_variant_fields(name, field, accepted, refused):
    data = getattr(g, name)()
    with pytest.raises(RuntimeError, match="variant::apply: no value"):
        getattr(data, field)
    for value, _tag in accepted:
        setattr(data, field, value)
        read = getattr(data, field)
        assert type(read) is type(value) and int(read) == int(value)
    last = getattr(data, field)
    for value in refused:
        with pytest.raises(TypeError):
            setattr(data, field, value)
        assert type(getattr(data, field)) is type(last) and int(getattr(data, field)) == int(last)


def test_data_classes_take_no_arguments():
    with pytest.raises(TypeError):
        g.ConceptData(0)


def test_variant_fields_are_references_into_the_record():
    data = g.BooleanData()
    data.value = g.BooleanNonemptyIndex(4)
    held = data.value
    data.value = g.BooleanNonemptyIndex(9)
    assert int(held) == 9 and held is data.value
    data.value = g.BooleanAtomicGoalFluentIndex(1)
    assert type(data.value) is g.BooleanAtomicGoalFluentIndex and int(data.value) == 1
    assert type(held) is g.BooleanNonemptyIndex and int(held) == 1
    given = g.NumericalDistanceIndex(6)
    numerical = g.NumericalData()
    numerical.value = given
    numerical.value = g.NumericalDistanceIndex(8)
    assert int(given) == 6


def accessors_of(name):
    if name in CATEGORIES or name.endswith("ConstructorOrNonTerminal"):
        return ["get_variant"]
    if name.endswith("NonTerminal"):
        return ["get_name"]
    if "Atomic" in name:
        return ["get_predicate", "get_polarity"]
    table = {
        "ConceptBot": [], "ConceptTop": [], "RoleUniversal": [],
        "ConceptNegation": ["get_arg"], "RoleComplement": ["get_arg"], "RoleInverse": ["get_arg"],
        "RoleTransitiveClosure": ["get_arg"], "RoleReflexiveTransitiveClosure": ["get_arg"], "RoleIdentity": ["get_arg"],
        "BooleanNonempty": ["get_arg"], "NumericalCount": ["get_arg"],
        "ConceptRoleFillers": ["get_objects", "get_role"], "ConceptOneOf": ["get_objects"], "ConceptNominal": ["get_object"],
        "NumericalDistance": ["get_lhs", "get_mid", "get_rhs"],
    }
    if name in table:
        return table[name]
    if "Qualified" in name:
        return ["get_n", "get_role", "get_concept"]
    if "NumberRestriction" in name:
        return ["get_n", "get_role"]
    return ["get_lhs", "get_rhs"]


@pytest.mark.parametrize("name", RECORDS)
def test_view_classes_have_the_common_methods_then_their_accessors(name):
    cls = getattr(g, name)
    methods = [k for k in vars(cls) if k in ("get_index", "__str__", "__repr__", "__eq__", "__hash__") or k.startswith("get_")]
    assert methods == ["get_index", "__str__", "__repr__", "__eq__", "__hash__"] + accessors_of(name)
    with pytest.raises(TypeError):
        cls()


def test_view_accessors_name_their_result_classes():
    assert g.Concept.get_variant.__doc__.count("|") == 23
    assert g.Role.get_variant.__doc__.count("|") == 15
    assert g.Boolean.get_variant.__doc__.count("|") == 6
    assert g.NumericalConstructorOrNonTerminal.get_variant.__doc__.endswith("Numerical | roravoz._roravoz.kr.dl.base.grammar.NumericalNonTerminal")
    assert g.NumericalDistance.get_mid.__doc__.endswith("RoleConstructorOrNonTerminal")
    assert g.RoleIdentity.get_arg.__doc__.endswith("ConceptConstructorOrNonTerminal")
    assert g.ConceptAtomicGoalDerived.get_predicate.__doc__.endswith("DerivedPredicate")
    assert g.ConceptOneOf.get_objects.__doc__.endswith("list[pydremo._pydremo.Object]")
    assert g.ConceptNominal.get_index.__doc__.endswith("ConceptNominalIndex")
