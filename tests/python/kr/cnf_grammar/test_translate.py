"""translate, the normal-form Grammar view and its listing."""

import gc
import pathlib
import subprocess
import sys

import pytest
from roravoz import kr

c = kr.dl.base.cnf_grammar
g = kr.dl.base.grammar
HERE = pathlib.Path(__file__).resolve().parent


def listing(*rules):
    return "(\n" + "".join(f"    {rule}\n" for rule in rules) + ")\n"


# Helper non-terminals are named by the index of the normal-form constructor they derive;
# their rules come before the rule that uses them, deepest first; substitution rules last.
TRANSLATIONS = [
    ("()", listing()),
    ("((C (c_bot or c_top)))", listing("(C (c_bot))", "(C (c_top))")),
    ('((C (c_and C (c_not (c_atomic_state "clear")) or c_at_least 2 R (c_atomic_goal "tower" false)'
     ' or c_fillers (r_inverse R) "a" "b" or D))'
     ' (D (c_one_of or c_nominal "a" or C))'
     ' (R (r_atomic_state "on" or r_atomic_goal "reach" true or r_restriction R (c_not (c_atomic_state "clear"))))'
     ' (boolean B (b_atomic_state "ready" true or b_nonempty (r_composition R R)))'
     ' (numerical N (n_distance (c_top) R D or n_count C)))',
     listing('(0 (c_atomic_state "clear"))', "(1 (c_not 0))", "(C (c_and C 1))",
             '(3 (c_atomic_goal "tower" false))', "(C (c_at_least 2 R 3))", '(C (c_fillers 0 "a" "b"))',
             "(D (c_one_of ))", '(D (c_nominal "a"))', "(8 (c_top))",
             "(0 (r_inverse R))", '(R (r_atomic_state "on"))', '(R (r_atomic_goal "reach" true))',
             "(R (r_restriction R 1))", "(4 (r_composition R R))",
             '(B (b_atomic_state "ready" true))', "(B (b_nonempty 4))",
             "(N (n_distance 8 R D))", "(N (n_count C))",
             "(C (D))", "(D (C))")),
    # A constructor nested twice, and nested as deep as two levels, gets one helper.
    ('((C (c_and (c_not (c_not (c_atomic_state "clear"))) (c_not (c_not (c_atomic_state "clear"))))))',
     listing('(0 (c_atomic_state "clear"))', "(1 (c_not 0))", "(2 (c_not 1))", "(C (c_and 2 2))")),
]


@pytest.mark.parametrize("description, expected", TRANSLATIONS)
def test_translation_listing(translate_text, description, expected):
    grammar = translate_text(description)
    assert str(grammar) == repr(grammar) == expected


# One alternative per kind: the line of each kind in the listing.
EVERY_KIND = [
    ("C", "c_bot", "(c_bot)"), ("C", "c_top", "(c_top)"),
    ("C", 'c_atomic_state "block"', '(c_atomic_state "block")'),
    ("C", 'c_atomic_state "clear"', '(c_atomic_state "clear")'),
    ("C", 'c_atomic_state "tower" false', '(c_atomic_state "tower" false)'),
    ("C", 'c_atomic_goal "block" true', '(c_atomic_goal "block" true)'),
    ("C", 'c_atomic_goal "clear" false', '(c_atomic_goal "clear" false)'),
    ("C", 'c_atomic_goal "tower" true', '(c_atomic_goal "tower" true)'),
    ("C", "c_and C C", "(c_and C C)"), ("C", "c_or C C", "(c_or C C)"), ("C", "c_not C", "(c_not C)"),
    ("C", "c_all R C", "(c_all R C)"), ("C", "c_some R C", "(c_some R C)"),
    ("C", "c_at_least 1 R", "(c_at_least 1 R)"), ("C", "c_at_most 2 R", "(c_at_most 2 R)"),
    ("C", "c_exactly 3 R", "(c_exactly 3 R)"), ("C", "c_at_least 4 R C", "(c_at_least 4 R C)"),
    ("C", "c_at_most 5 R C", "(c_at_most 5 R C)"), ("C", "c_exactly 4294967295 R C", "(c_exactly 4294967295 R C)"),
    ("C", "c_subset R R", "(c_subset R R)"), ("C", "c_same_as R R", "(c_same_as R R)"),
    ("C", 'c_fillers R "a" "a"', '(c_fillers R "a" "a")'), ("C", "c_fillers R", "(c_fillers R )"),
    ("C", 'c_one_of "b" "a"', '(c_one_of "b" "a")'), ("C", 'c_nominal "b"', '(c_nominal "b")'),
    ("R", "r_universal", "(r_universal)"),
    ("R", 'r_atomic_state "above"', '(r_atomic_state "above")'),
    ("R", 'r_atomic_state "on" false', '(r_atomic_state "on" false)'),
    ("R", 'r_atomic_state "reach"', '(r_atomic_state "reach")'),
    ("R", 'r_atomic_goal "above" false', '(r_atomic_goal "above" false)'),
    ("R", 'r_atomic_goal "on" true', '(r_atomic_goal "on" true)'),
    ("R", 'r_atomic_goal "reach" false', '(r_atomic_goal "reach" false)'),
    ("R", "r_and R R", "(r_and R R)"), ("R", "r_or R R", "(r_or R R)"),
    ("R", "r_complement R", "(r_complement R)"), ("R", "r_inverse R", "(r_inverse R)"),
    ("R", "r_composition R R", "(r_composition R R)"), ("R", "r_transitive_closure R", "(r_transitive_closure R)"),
    ("R", "r_reflexive_transitive_closure R", "(r_reflexive_transitive_closure R)"),
    ("R", "r_restriction R C", "(r_restriction R C)"), ("R", "r_identity C", "(r_identity C)"),
    ("B", 'b_atomic_state "ready" true', '(b_atomic_state "ready" true)'),
    ("B", 'b_atomic_state "handempty" false', '(b_atomic_state "handempty" false)'),
    ("B", 'b_atomic_state "done" true', '(b_atomic_state "done" true)'),
    ("B", 'b_atomic_goal "ready" false', '(b_atomic_goal "ready" false)'),
    ("B", 'b_atomic_goal "handempty" true', '(b_atomic_goal "handempty" true)'),
    ("B", 'b_atomic_goal "done" false', '(b_atomic_goal "done" false)'),
    ("B", "b_nonempty C", "(b_nonempty C)"), ("B", "b_nonempty R", "(b_nonempty R)"),
    ("N", "n_count C", "(n_count C)"), ("N", "n_count R", "(n_count R)"),
    ("N", "n_distance C R C", "(n_distance C R C)"),
]


def test_every_kind_prints_in_the_listing(translate_text):
    rules = {}
    for head, alternative, _ in EVERY_KIND:
        rules.setdefault(head, []).append(alternative)
    categories = {"C": "concept", "R": "role", "B": "boolean", "N": "numerical"}
    description = "(" + " ".join(f"({categories[h]} {h} ({' or '.join(a)}))" for h, a in rules.items()) + ")"
    expected = listing(*[f"({head} {text})" for head, _, text in EVERY_KIND])
    assert str(translate_text(description)) == expected


def test_helper_names_are_reserved(translate_text, toy_domain):
    grammar = translate_text('((C (c_not (c_not (c_atomic_state "clear")))))')
    helpers = [line.split()[0][1:] for line in str(grammar).splitlines()[1:-1]]
    assert helpers == ["0", "1", "C"]
    repository = g.ConstructorRepositoryFactory().create(toy_domain)
    for name in helpers[:2]:
        with pytest.raises(ValueError):
            kr.dl.base.parse_grammar(f"((C (c_bot or {name})) ({name} (c_top)))", toy_domain.get_domain(), repository)
        with pytest.raises(ValueError):
            kr.dl.base.parse_grammar(f"((concept {name} (c_top)))", toy_domain.get_domain(), repository)


def factory_listing(folder):
    import pydremo
    domain = pydremo.PlanningDomain.from_file(folder)
    grammars = g.ConstructorRepositoryFactory().create(domain)
    grammar = g.GrammarFactory.create(g.GrammarSpecification.MELVANE_ET_AL_AAAI2021, domain.get_domain(), grammars)
    return str(c.translate(grammar, c.ConstructorRepositoryFactory().create(domain)))


def test_listing_is_stable_from_run_to_run():
    path = str(HERE.parents[3] / "data" / "gripper" / "domain.pddl")
    here = factory_listing(path)
    assert here == factory_listing(path)
    code = ("import sys; sys.path.insert(0, sys.argv[1]); from test_translate import factory_listing; "
            "print(factory_listing(sys.argv[2]), end='')")
    other = subprocess.run([sys.executable, "-c", code, str(HERE), path],
                           capture_output=True, text=True, check=True).stdout
    assert other == here
    lines = here.splitlines()
    assert lines[0] == "(" and lines[-1] == ")" and len(lines) > 20
    assert all(line.startswith("    (") and line.endswith(")") for line in lines[1:-1])


def test_translating_twice_into_one_repository_gives_one_grammar(toy_domain):
    grammars = g.ConstructorRepositoryFactory().create(toy_domain)
    plain = kr.dl.base.parse_grammar('((C (c_not (c_atomic_state "clear"))))', toy_domain.get_domain(), grammars)
    factory = c.ConstructorRepositoryFactory()
    repository = factory.create(toy_domain)
    first, second = c.translate(plain, repository), c.translate(grammar=plain, repository=repository)
    assert first == second and hash(first) == hash(second)
    assert isinstance(first.get_index(), c.GrammarIndex) and int(first.get_index()) == 0
    other = c.translate(plain, factory.create(toy_domain))
    assert first != other and str(first) == str(other)
    with pytest.raises(TypeError):
        first == None  # noqa: E711


def test_grammar_keeps_its_repository_alive(translate_text):
    grammar = translate_text("((C (c_bot)))")
    gc.collect()
    assert str(grammar) == listing("(C (c_bot))")


def test_translate_refuses_wrong_arguments(toy_domain, load_domain):
    grammars = g.ConstructorRepositoryFactory().create(toy_domain)
    plain = kr.dl.base.parse_grammar("((C (c_bot)))", toy_domain.get_domain(), grammars)
    repository = c.ConstructorRepositoryFactory().create(toy_domain)
    for arguments in [(repository, plain), (plain, grammars), (plain,), (plain, repository, repository)]:
        with pytest.raises(TypeError):
            c.translate(*arguments)
    foreign = c.ConstructorRepositoryFactory().create(load_domain("gripper"))
    with pytest.raises(ValueError, match="different planning domains"):
        c.translate(plain, foreign)
