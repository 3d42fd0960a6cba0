import pytest

from roravoz import _roravoz

base = _roravoz.kr.dl.base
ext = _roravoz.kr.dl.ext

CONCEPTS = [
    "(c_bot)",
    "c_top",
    '(c_atomic_state "on")',
    '(c_atomic_state "on" false)',
    '(c_atomic_goal "on-table" true)',
    '(c_and (c_atomic_state "clear") (c_not (c_top)))',
    '(c_or (c_bot) (c_top))',
    '(c_all (r_atomic_state "on") (c_bot))',
    '(c_some (r_inverse (r_atomic_goal "on" false)) (c_top))',
    '(c_at_least 2 (r_universal))',
    '(c_at_most 0 (r_universal) (c_top))',
    '(c_exactly 4294967295 (r_universal))',
    '(c_subset (r_universal) (r_universal))',
    '(c_same_as (r_universal) (r_universal))',
    '(c_fillers (r_universal))',
    '(c_fillers (r_universal) "a" "b")',
    "(c_one_of )",
    '(c_one_of "a" "b c")',
    '(c_nominal "a")',
    '\n  ( c_and\t(c_top)\n (c_bot) )  ',
    'c_and (c_top) (c_bot)',
]

ROLES = [
    "(r_universal)",
    '(r_atomic_state "on")',
    '(r_atomic_goal "on" true)',
    "(r_and (r_universal) (r_universal))",
    "(r_or (r_universal) (r_universal))",
    "(r_complement (r_universal))",
    "(r_composition (r_universal) (r_inverse (r_universal)))",
    "(r_transitive_closure (r_universal))",
    "(r_reflexive_transitive_closure (r_universal))",
    "(r_restriction (r_universal) (c_top))",
    "(r_identity (c_top))",
]

EXT_CONCEPTS = ["(c_register 0)", "(c_register 3)", "(c_argument 12)", "(c_and (c_register 1) (c_argument 0))"]
EXT_ROLES = ["(r_register 2)", "(r_argument 0)", "(r_restriction (r_argument 1) (c_register 0))"]

MALFORMED_CONCEPTS = [
    ("", "line 1, column 1: expected the keyword of a concept constructor, found end of input"),
    ("(c_and (c_top))", "line 1, column 15: expected '(' opening a concept constructor, found ')'"),
    ("(c_and (c_top) (c_top) (c_top))", "line 1, column 24: expected ')' closing c_and, found '('"),
    ("(c_top", "line 1, column 7: expected ')' closing c_top, found end of input"),
    ("(c_top))", "line 1, column 8: expected the end of the description, found ')'"),
    ("(r_universal)", "line 1, column 2: expected a concept constructor, found 'r_universal'"),
    ("(c_and (c_top) (r_universal))", "line 1, column 17: expected a concept constructor, found 'r_universal'"),
    ("(c_some (c_top) (c_top))", "line 1, column 10: expected a role constructor, found 'c_top'"),
    ("(c_atomic_state on)", "line 1, column 17: expected a predicate name in double quotes, found 'on'"),
    ('(c_atomic_goal "on")', "line 1, column 20: expected a polarity, true or false, found ')'"),
    ('(c_atomic_goal "on" maybe)', "line 1, column 21: expected a polarity, true or false, found 'maybe'"),
    ("(c_at_least -1 (r_universal))", "line 1, column 13: expected a number, found '-1'"),
    ("(c_at_least 4294967296 (r_universal))",
     "line 1, column 13: expected a number from 0 to 4294967295, found '4294967296'"),
    ("(c_nominal)", "line 1, column 11: expected an object name in double quotes, found ')'"),
    ('(c_one_of "a)', "line 1, column 11: unterminated name: no closing '\"'"),
    ("(c_and (c_top)\n  (c_tpo))", "line 2, column 4: expected the keyword of a concept constructor, found 'c_tpo'"),
    ("(c_and C (c_top))", "line 1, column 8: expected '(' opening a concept constructor, found 'C'"),
    ("(c_top\0)", "line 1, column 7: expected ')' closing c_top, found '\\x00'"),
]

MALFORMED_ROLES = [
    ("(c_top)", "line 1, column 2: expected a role constructor, found 'c_top'"),
    ("(r_identity (r_universal))", "line 1, column 14: expected a concept constructor, found 'r_universal'"),
    ("(r_and (r_universal))", "line 1, column 21: expected '(' opening a role constructor, found ')'"),
]


@pytest.mark.parametrize("flavour", [base, ext], ids=["base", "ext"])
@pytest.mark.parametrize("description", CONCEPTS)
def test_well_formed_concepts(flavour, description):
    assert flavour.parse_concept(description) is None
    assert flavour.parse_concept(description=description) is None


@pytest.mark.parametrize("flavour", [base, ext], ids=["base", "ext"])
@pytest.mark.parametrize("description", ROLES)
def test_well_formed_roles(flavour, description):
    assert flavour.parse_role(description) is None


@pytest.mark.parametrize("flavour", [base, ext], ids=["base", "ext"])
@pytest.mark.parametrize("description, message", MALFORMED_CONCEPTS)
def test_malformed_concepts_name_position_and_token(flavour, description, message):
    with pytest.raises(ValueError) as error:
        flavour.parse_concept(description)
    assert str(error.value) == message


@pytest.mark.parametrize("flavour", [base, ext], ids=["base", "ext"])
@pytest.mark.parametrize("description, message", MALFORMED_ROLES)
def test_malformed_roles_name_position_and_token(flavour, description, message):
    with pytest.raises(ValueError) as error:
        flavour.parse_role(description)
    assert str(error.value) == message


@pytest.mark.parametrize("description", EXT_CONCEPTS)
def test_extension_concepts(description):
    assert ext.parse_concept(description) is None
    with pytest.raises(ValueError, match="belong to the extension language"):
        base.parse_concept(description)


@pytest.mark.parametrize("description", EXT_ROLES)
def test_extension_roles(description):
    assert ext.parse_role(description) is None
    with pytest.raises(ValueError, match="belong to the extension language"):
        base.parse_role(description)


@pytest.mark.parametrize("description, message", [
    ("(c_register 4)", "line 1, column 13: expected a register identifier from 0 to 3, found '4'"),
    ("(c_register)", "line 1, column 12: expected a number, found ')'"),
    ("(b_argument 0)", "line 1, column 2: expected a concept constructor, found 'b_argument'"),
])
def test_malformed_extension_concepts(description, message):
    with pytest.raises(ValueError) as error:
        ext.parse_concept(description)
    assert str(error.value) == message


@pytest.mark.parametrize("check", [base.parse_concept, base.parse_role, ext.parse_concept, ext.parse_role])
@pytest.mark.parametrize("argument", [b"(c_top)", None, "(c_top \udc80)"])
def test_non_text_descriptions_raise_type_error(check, argument):
    with pytest.raises(TypeError):
        check(argument)


def test_columns_count_characters():
    with pytest.raises(ValueError, match="column 21"):
        base.parse_concept('(c_one_of "äöü" "é" x)')


def nested_negations(depth):
    return "(c_not " * (depth - 1) + "(c_top)" + ")" * (depth - 1)


@pytest.mark.parametrize("flavour", [base, ext], ids=["base", "ext"])
def test_nesting_is_bounded_instead_of_exhausting_the_stack(flavour):
    assert flavour.parse_concept(nested_negations(1000)) is None
    with pytest.raises(ValueError, match="line 1, column 7002: constructors may be nested at most 1000 levels deep, found .c_top."):
        flavour.parse_concept(nested_negations(1001))
    with pytest.raises(ValueError, match="nested at most 1000 levels"):
        flavour.parse_concept(nested_negations(200000))
