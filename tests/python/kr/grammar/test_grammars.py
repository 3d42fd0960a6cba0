"""Grammar repositories, parse_grammar, the Grammar view and the grammar factory."""

import gc

import pytest

import pydremo
from roravoz import kr

g = kr.dl.base.grammar
parse_grammar = kr.dl.base.parse_grammar


def listing(*rules):
    return "(\n" + "".join(f"    {rule}\n" for rule in rules) + ")\n"


def test_factory_numbers_its_repositories(toy_domain):
    factory = g.ConstructorRepositoryFactory()
    first, second = factory.create(toy_domain), factory.create(planning_domain=toy_domain)
    assert (first.get_index(), second.get_index()) == (0, 1)
    with pytest.raises(TypeError):
        factory.create(None)
    assert factory.create(toy_domain).get_index() == 2
    assert g.ConstructorRepositoryFactory().create(toy_domain).get_index() == 0
    first.clear()
    assert first.get_index() == 0
    with pytest.raises(TypeError):
        g.ConstructorRepository()


ROUND_TRIPS = [
    ("()", "(\n)\n"),
    ("((C (c_bot or c_and C (c_top) or D)) (D (c_not (c_and (c_top) (c_top)))))",
     listing("(C (c_bot or c_and C (c_top) or D))", "(D (c_not (c_and (c_top) (c_top))))")),
    ('((C (c_bot or c_top or c_atomic_state "block" or c_atomic_state "clear" or c_atomic_state "tower" true'
     ' or c_atomic_goal "block" false or c_atomic_goal "clear" true or c_atomic_goal "tower" true'
     ' or c_or C (c_bot) or c_not C or c_all R C or c_some R (c_atomic_state "clear") or c_subset R (r_universal)'
     ' or c_same_as R R or c_nominal "a")) (R (r_universal)))',
     listing('(C (c_bot or c_top or c_atomic_state "block" or c_atomic_state "clear" or c_atomic_state "tower"'
             ' or c_atomic_goal "block" false or c_atomic_goal "clear" true or c_atomic_goal "tower" true'
             ' or c_or C (c_bot) or c_not C or c_all R C or c_some R (c_atomic_state "clear") or c_subset R (r_universal)'
             ' or c_same_as R R or c_nominal "a"))', "(R (r_universal))")),
    ('((C (c_at_least 2 R or c_at_least 2 R C or c_at_most 0 R or c_at_most 1 R (c_top) or c_exactly 4294967295 R'
     ' or c_exactly 3 (r_inverse R) C or c_one_of "a" "b" or c_one_of or c_fillers R "b" or c_fillers R)) (R (r_universal)))',
     listing('(C (c_at_least 2 R or c_at_least 2 R C or c_at_most 0 R or c_at_most 1 R (c_top) or c_exactly 4294967295 R'
             ' or c_exactly 3 (r_inverse R) C or c_one_of "a" "b" or c_one_of  or c_fillers R "b" or c_fillers R ))',
             "(R (r_universal))")),
    ('((R (r_universal or r_atomic_state "above" or r_atomic_state "on" or r_atomic_state "reach"'
     ' or r_atomic_goal "above" true or r_atomic_goal "on" false or r_atomic_goal "reach" true or r_and R R'
     ' or r_or R (r_universal) or r_complement R or r_inverse R or r_composition (r_inverse R) R'
     ' or r_transitive_closure R or r_reflexive_transitive_closure R or r_restriction R C or r_identity (c_top)))'
     ' (C (c_top)))',
     listing("(C (c_top))",
             '(R (r_universal or r_atomic_state "above" or r_atomic_state "on" or r_atomic_state "reach"'
             ' or r_atomic_goal "above" true or r_atomic_goal "on" false or r_atomic_goal "reach" true or r_and R R'
             ' or r_or R (r_universal) or r_complement R or r_inverse R or r_composition (r_inverse R) R'
             ' or r_transitive_closure R or r_reflexive_transitive_closure R or r_restriction R C or r_identity (c_top)))')),
    ('((numerical N (n_count C or n_count (r_composition R R) or n_distance C R (c_top)))'
     ' (B (b_atomic_state "ready" true or b_atomic_state "handempty" false or b_atomic_state "done" true'
     ' or b_atomic_goal "ready" false or b_atomic_goal "handempty" true or b_atomic_goal "done" false'
     ' or b_nonempty C or b_nonempty R)) (C (c_top)) (R (r_universal)))',
     listing("(C (c_top))", "(R (r_universal))",
             '(B (b_atomic_state "ready" true or b_atomic_state "handempty" false or b_atomic_state "done" true'
             ' or b_atomic_goal "ready" false or b_atomic_goal "handempty" true or b_atomic_goal "done" false'
             ' or b_nonempty C or b_nonempty R))',
             "(N (n_count C or n_count (r_composition R R) or n_distance C R (c_top)))")),
]


@pytest.mark.parametrize("description, expected", ROUND_TRIPS)
def test_descriptions_print_back_as_listings(toy_domain, repository, description, expected):
    grammar = parse_grammar(description, toy_domain.get_domain(), repository)
    assert str(grammar) == repr(grammar) == expected
    again = parse_grammar(description=str(grammar), domain=toy_domain.get_domain(), repository=repository)
    assert again == grammar and hash(again) == hash(grammar)


MALFORMED = [
    ("", "line 1, column 1: expected '(' opening the grammar, found end of input"),
    ("((C (c_and C)))", "line 1, column 13: expected '(' opening a concept constructor, found ')'"),
    ("((C (c_top c_bot)))", "line 1, column 12: expected 'or' or ')' after an alternative, found 'c_bot'"),
    ('((C (c_atomic_state "nope")))', 'line 1, column 21: the planning domain has no predicate "nope"'),
    ('((C (c_nominal "kitchen")))', 'line 1, column 16: the planning domain has no object "kitchen"'),
    ("((C (c_not X)))", "line 1, column 12: no rule defines the non-terminal 'X'"),
    ("((X (Y)) (Y ()))", "line 1, column 3: cannot tell whether the non-terminal 'X'"),
    ("((A (B)) (B (A)))", "line 1, column 3: cannot tell whether the non-terminal 'A'"),
    # One category word tells a whole group of rules deriving each other, so every other word or use must agree.
    ("((concept A (B)) (role B ()))", "line 1, column 14: the concept 'A' cannot derive the role 'B'"),
    ("((concept A (B)) (B ()) (R (r_inverse B)))",
     "line 1, column 39: the non-terminal 'B' is used as a role here but is a concept at line 1, column 11"),
    ("((C (c_top)) (R (r_universal or C)))", "line 1, column 33: the role 'R' cannot derive the concept 'C'"),
    ("((D (c_some C C)) (C (c_top)))",
     "line 1, column 13: the non-terminal 'C' is used as a role here but is a concept at line 1, column 23"),
    ("((C\x00D (c_top)))",
     "line 1, column 3: expected a category (concept, role, boolean or numerical) before the non-terminal '\\x00', found 'C'"),
    ('((C (c_atomic_state "a\x00b")))', 'line 1, column 21: the planning domain has no predicate "a\\x00b"'),
    ("((C (" + "c_not (" * 1000 + "c_top" + ")" * 1000 + ")))",
     "line 1, column 7006: constructors may be nested at most 1000 levels deep, found 'c_top'"),
]


@pytest.mark.parametrize("description, message", MALFORMED)
def test_malformed_descriptions_raise_value_error(toy_domain, repository, description, message):
    with pytest.raises(ValueError) as error:
        parse_grammar(description, toy_domain.get_domain(), repository)
    assert str(error.value).startswith(message)
    assert str(parse_grammar("()", toy_domain.get_domain(), repository)) == "(\n)\n"


def test_arguments_of_other_types_raise_type_error(toy_domain, repository):
    ext_repository = kr.dl.ext.ConstructorRepositoryFactory().create(toy_domain)
    for description, domain, repo in [("()", toy_domain.get_domain(), ext_repository),(b"()", toy_domain.get_domain(), repository), (None, toy_domain.get_domain(), repository),
                                      ("()", toy_domain, repository), ("()", toy_domain.get_domain(), None)]:
        with pytest.raises(TypeError):
            parse_grammar(description, domain, repo)


def test_domain_must_be_the_repositorys(repository, toy_text):
    other = pydremo.PlanningDomain.from_text(toy_text)
    with pytest.raises(ValueError, match="not the planning domain"):
        parse_grammar("()", other.get_domain(), repository)


def test_grammar_keeps_its_repository_alive(toy_domain):
    repository = g.ConstructorRepositoryFactory().create(toy_domain)
    grammar = parse_grammar("((C (c_atomic_state \"clear\")))", toy_domain.get_domain(), repository)
    del repository, toy_domain
    gc.collect()
    assert str(grammar) == listing('(C (c_atomic_state "clear"))')
    assert int(grammar.get_index()) == 0 and isinstance(grammar.get_index(), g.GrammarIndex)


def test_grammar_equality_and_hash(toy_domain):
    factory = g.ConstructorRepositoryFactory()
    first, second = factory.create(toy_domain), factory.create(toy_domain)
    other = g.ConstructorRepositoryFactory().create(toy_domain)
    a = parse_grammar("()", toy_domain.get_domain(), first)
    b = parse_grammar("((C ()) (C (c_top)))", toy_domain.get_domain(), first)
    assert hash(a) == 511152643220
    assert hash(b) == 511152649940
    assert hash(parse_grammar("()", toy_domain.get_domain(), second)) == 511152643221
    assert a == parse_grammar("()", toy_domain.get_domain(), other)
    assert a != parse_grammar("()", toy_domain.get_domain(), second)
    assert not (a != a)
    with pytest.raises(TypeError):
        a == 5
    with pytest.raises(TypeError):
        g.Grammar()


def test_clear_restarts_numbering(toy_domain, repository):
    text = "((C (c_top or c_some R C)) (R (r_universal)))"
    fresh = g.ConstructorRepositoryFactory().create(toy_domain)
    parse_grammar("((D (c_bot or c_not D)))", toy_domain.get_domain(), repository)
    repository.clear()
    assert int(parse_grammar(text, toy_domain.get_domain(), repository).get_index()) == \
        int(parse_grammar(text, toy_domain.get_domain(), fresh).get_index())


def test_specification_enumeration():
    assert g.GrammarSpecification.MELVANE_ET_AL_AAAI2021.value == 0
    assert len(g.GrammarSpecification) == 1
    assert not isinstance(g.GrammarSpecification.MELVANE_ET_AL_AAAI2021, int)
    with pytest.raises(TypeError, match="no constructor defined"):
        g.GrammarFactory()


@pytest.mark.parametrize("folder", ["gripper", "blocks-derived"])
def test_factory_grammar_on_domains(folder, load_domain):
    domain = load_domain(folder)
    repository = g.ConstructorRepositoryFactory().create(domain)
    spec = g.GrammarSpecification.MELVANE_ET_AL_AAAI2021
    description = g.GrammarFactory.create_description(spec, domain.get_domain())
    assert description == g.GrammarFactory.create_melvane_et_al_aaai2021_description(domain.get_domain())
    grammar = g.GrammarFactory.create(specification=spec, domain=domain.get_domain(), repository=repository)
    assert g.GrammarFactory.create(0, domain.get_domain(), repository) == grammar
    assert g.GrammarFactory.create_melvane_et_al_aaai2021(domain.get_domain(), repository) == grammar
    assert parse_grammar(description, domain.get_domain(), repository) == grammar
    assert parse_grammar(str(grammar), domain.get_domain(), repository) == grammar
    with pytest.raises(TypeError):
        g.GrammarFactory.create(1, domain.get_domain(), repository)

    text = str(grammar)
    assert text.startswith("(\n    (Concept (c_bot or c_top or ")
    predicates = [p.get_name() for p in domain.get_domain().get_static_predicates() + domain.get_domain().get_fluent_predicates()
                  + domain.get_domain().get_derived_predicates()]
    for predicate in predicates:
        assert f'"{predicate}"' in text
    assert "(Numerical (n_count Concept or n_count Role or n_distance Concept Role Concept))" in text

    del repository
    gc.collect()
    assert str(grammar) == text
