"""Every text the DL layer prints reads back as the same thing: constructors of every kind in both polarities
through grammars, sketches and modules (and as the normal-form and semantics texts print them), grammar rules
whose category only a marker can tell, and features generated on domains whose conditions make the PDDL reader
add predicates of its own, written into sketches."""

import re

import pydremo
import pytest
from roravoz import kr

from .conftest import DATA, TOY

grammar_flavour, cnf, semantics = kr.dl.base.grammar, kr.dl.base.cnf_grammar, kr.dl.base.semantics
sketches, modules = kr.ps.base, kr.ps.ext

# Predicates of the toy domain by kind: (static, fluent, derived) of arity 1, 2 and 0.
CONCEPT_PREDICATES, ROLE_PREDICATES, BOOLEAN_PREDICATES = ("block", "clear", "tower"), ("above", "on", "reach"), ("ready", "handempty", "done")


def atomic(keyword, predicates):
    return [f'({keyword} "{p}" {polarity})' for p in predicates for polarity in ("true", "false")]


def state_text(keyword, predicates):
    # A true polarity of the state kinds is the default and is not printed.
    return [f'({keyword} "{p}")' for p in predicates] + [f'({keyword} "{p}" false)' for p in predicates]


# (category, constructor text as printed): the 49 kinds, every atomic kind over a static, a fluent and a
# derived predicate in both polarities.
CONSTRUCTORS = (
    [("concept", t) for t in ["(c_bot)", "(c_top)"] + state_text("c_atomic_state", CONCEPT_PREDICATES) + atomic("c_atomic_goal", CONCEPT_PREDICATES)
     + ['(c_and (c_top) (c_atomic_state "clear" false))', "(c_or (c_bot) (c_top))", '(c_not (c_atomic_state "tower" false))',
        '(c_all (r_atomic_state "on" false) (c_top))', '(c_some (r_atomic_state "reach") (c_atomic_state "block" false))',
        '(c_at_least 1 (r_atomic_state "on"))', '(c_at_most 2 (r_atomic_state "on" false))', "(c_exactly 0 (r_universal))",
        '(c_at_least 1 (r_atomic_state "on") (c_atomic_state "clear" false))', '(c_at_most 2 (r_universal) (c_top))',
        '(c_exactly 1 (r_atomic_state "above" false) (c_top))', '(c_subset (r_atomic_state "on" false) (r_atomic_goal "on" true))',
        '(c_same_as (r_atomic_state "reach" false) (r_atomic_state "on"))', '(c_fillers (r_atomic_state "on" false) "a" "b")',
        '(c_one_of "b" "a")', '(c_nominal "a")']]
    + [("role", t) for t in ["(r_universal)"] + state_text("r_atomic_state", ROLE_PREDICATES) + atomic("r_atomic_goal", ROLE_PREDICATES)
       + ['(r_and (r_universal) (r_atomic_state "on" false))', '(r_or (r_atomic_state "above" false) (r_universal))',
          '(r_complement (r_atomic_state "reach" false))', '(r_inverse (r_atomic_state "on" false))',
          '(r_composition (r_atomic_state "on") (r_atomic_state "on" false))', '(r_transitive_closure (r_atomic_state "on" false))',
          '(r_reflexive_transitive_closure (r_atomic_state "reach"))', '(r_restriction (r_universal) (c_atomic_state "clear" false))',
          '(r_identity (c_atomic_state "tower" false))']]
    + [("boolean", t) for t in atomic("b_atomic_state", BOOLEAN_PREDICATES) + atomic("b_atomic_goal", BOOLEAN_PREDICATES)
       + ['(b_nonempty (c_atomic_state "clear" false))', '(b_nonempty (r_atomic_state "on" false))']]
    + [("numerical", t) for t in ['(n_count (c_atomic_state "clear" false))', '(n_count (r_atomic_state "above" false))',
                                  '(n_distance (c_atomic_state "clear" false) (r_atomic_state "on" false) (c_top))']]
)

TOY_PROBLEM = """(define (problem toy-1) (:domain toy)
  (:objects c - block)
  (:init (block a) (block b) (block c) (above a b) (above c a) (ready) (clear a) (clear c) (handempty) (on a b) (on b c))
  (:goal (and (on b c) (not (clear b)) (done))))"""


@pytest.fixture(scope="module")
def toy():
    domain = pydremo.PlanningDomain.from_text(TOY)
    ground = pydremo.ground(pydremo.LiftedTask.from_text(domain, TOY_PROBLEM))
    context = pydremo.ExecutionContext()
    states = pydremo.GroundStateRepository(0, ground, pydremo.GroundAxiomEvaluator(0, ground, context))
    generator = pydremo.GroundSuccessorGenerator(0, ground, context, states)
    order = [generator.get_initial_node()]
    seen = {order[0].get_state().get_index()}
    for node in order:
        for successor in generator.get_labeled_successor_nodes(node):
            if successor.get_node().get_state().get_index() not in seen:
                seen.add(successor.get_node().get_state().get_index())
                order.append(successor.get_node())
    return domain, [node.get_state() for node in order]


def as_feature(category, text):
    """The constructor as a sketch feature of its category (concepts and roles counted)."""
    if category in ("concept", "role"):
        return "numerical", f"(n_count {text})"
    return category, text


def one_feature_sketch(category, text):
    kind, feature = as_feature(category, text)
    condition = "(positive f)" if kind == "boolean" else "(greater_zero f)"
    return f'(sketch (:features ({kind} f "f" "the feature" {feature})) (:rules ((:conditions {condition}) (:effects ))))'


def semantics_text(text):
    """The semantics flavour's prefix form of a constructor text: "@" before each keyword, no parentheses."""
    return " ".join(re.sub(r"\((?=[cnbr]_)", "@", text).replace(")", " ").split())


def values(feature, states):
    builder, denotations = semantics.Builder(), semantics.DenotationRepositoryFactory().create()
    return [str(feature.evaluate(semantics.GroundEvaluationContext(state, builder, denotations))) for state in states]


def sketch_feature(sketch):
    return sketch.get_rules()[0].get_conditions()[0].get_variant().get_variant().get_feature().get_variant().get_feature()


@pytest.mark.parametrize("category, text", CONSTRUCTORS, ids=[f"{c}-{t}" for c, t in CONSTRUCTORS])
def test_constructors_read_back_as_printed_in_every_flavour(toy, category, text):
    domain, states = toy
    # Grammar flavour: the listing prints the constructor as written and reads back as the same grammar.
    grammars = grammar_flavour.ConstructorRepositoryFactory().create(domain)
    grammar = kr.dl.base.parse_grammar(f"(({category} X ({text[1:-1]})))", domain.get_domain(), grammars)
    assert str(grammar) == f"(\n    (X ({text[1:-1]}))\n)\n"
    assert kr.dl.base.parse_grammar(str(grammar), domain.get_domain(), grammars) == grammar

    # Normal form: the constructor's own rule prints it as written.
    normal_form = cnf.translate(grammar, cnf.ConstructorRepositoryFactory().create(domain))
    if "(" not in text[1:]:
        assert f"({text[1:-1]})" in str(normal_form)

    # Sketches: the feature prints as written, reads back as the same record, and has the same values.
    repository = sketches.RepositoryFactory().create(semantics.ConstructorRepositoryFactory().create(domain))
    sketch = sketches.dl.parse_sketch(one_feature_sketch(category, text), domain, repository)
    assert text in str(sketch)
    again = sketches.dl.parse_sketch(str(sketch), domain, repository)
    assert again == sketch and str(again) == str(sketch)
    other = sketches.dl.parse_sketch(str(sketch), domain, sketches.RepositoryFactory().create(semantics.ConstructorRepositoryFactory().create(domain)))
    assert values(sketch_feature(other), states) == values(sketch_feature(sketch), states)
    # Semantics flavour: the feature's own text.
    assert str(sketch_feature(sketch)) == semantics_text(as_feature(category, text)[1])

    # Modules (extension flavour): a feature of the constructor's category (a role through b_nonempty).
    kind, feature = ("boolean", f"(b_nonempty {text})") if category == "role" else (category, text)
    condition = "(positive f)" if kind == "boolean" else "(greater_zero f)"
    module_text = (f'(module "m" (:arguments) (:registers) (:entry "s") (:memory "s") (:features ({kind} f "f" "the feature" {feature}))'
                   f' (:transitions ("s" "s" (sketch (:conditions {condition}) (:effects )))))')
    repository = modules.RepositoryFactory().create(kr.dl.ext.ConstructorRepositoryFactory().create(domain))
    module = modules.parse_module(module_text, domain, repository)
    assert text in str(module)
    assert modules.parse_module(str(module), domain, repository) == module


def test_false_and_true_polarities_are_different_features(toy):
    domain, states = toy
    repository = sketches.RepositoryFactory().create(semantics.ConstructorRepositoryFactory().create(domain))
    clear, not_clear = (sketch_feature(sketches.dl.parse_sketch(one_feature_sketch("concept", t), domain, repository))
                        for t in ['(c_atomic_state "clear")', '(c_atomic_state "clear" false)'])
    assert clear != not_clear
    assert [int(a) + int(b) for a, b in zip(values(clear, states), values(not_clear, states))] == [3] * len(states)


def listing(*rules):
    return "(\n" + "".join(f"    {rule}\n" for rule in rules) + ")\n"


MARKED = [
    # A rule without alternatives, and rules that only name each other, need their category named.
    ("((numerical N ()))", listing("(numerical N ())")),
    ("((boolean B ()) (role R ()))", listing("(role R ())", "(boolean B ())")),
    ("((concept X (Y)) (concept Y (X or Y)))", listing("(concept X (Y))", "(Y (X or Y))")),
    # n_count reads concepts and roles alike, so its argument does not tell.
    ("((numerical N (n_count C)) (concept C ()))", listing("(concept C ())", "(N (n_count C))")),
    # A constructor alternative, a use as a concept or role argument, or a rule of a told non-terminal tells.
    ("((concept C ()) (concept C (c_top)))", listing("(C ())", "(C (c_top))")),
    ("((role R ()) (concept C (c_some R (c_not D))) (concept D (E)) (concept E ()))",
     listing("(C (c_some R (c_not D)))", "(D (E))", "(E ())", "(R ())")),
    ("((concept X (Y)) (concept Y (Z)) (concept Z (c_bot)))", listing("(X (Y))", "(Y (Z))", "(Z (c_bot))")),
    ("((numerical N (n_distance C R D)) (concept C ()) (role R ()) (concept D ()))",
     listing("(C ())", "(D ())", "(R ())", "(N (n_distance C R D))")),
]


@pytest.mark.parametrize("description, expected", MARKED)
def test_grammar_listing_names_the_categories_the_text_cannot_tell(toy, description, expected):
    domain = toy[0]
    repository = grammar_flavour.ConstructorRepositoryFactory().create(domain)
    grammar = kr.dl.base.parse_grammar(description, domain.get_domain(), repository)
    assert str(grammar) == expected
    assert kr.dl.base.parse_grammar(str(grammar), domain.get_domain(), repository) == grammar


CATEGORY_WORDS = ("concept", "role", "boolean", "numerical")

# (description, the heads of the listing's rules that name their category, in listing order). Rules that derive
# each other's non-terminals share a category, so one marker tells the whole group: it goes on the group's first
# rule in listing order (concept rules first, then role, boolean and numerical rules, each in stored order).
GROUPS = [
    ("((concept A (B)) (B (C)) (C ()))", ["A"]),
    ("((concept A (A)))", ["A"]),
    # Cycles: the first rule stored carries the marker, wherever the description put it.
    ("((concept A (B)) (concept B (C)) (concept C (A)))", ["A"]),
    ("((C (A)) (role A (B)) (B (C or A)))", ["C"]),
    # Several rules of one non-terminal, and chains joined into one group by a later rule.
    ("((concept A ()) (A (B)) (B (A)))", ["A"]),
    ("((concept A (B)) (concept C (D)) (D (B)) (B ()))", ["A"]),
    # Separate groups of one category and of different categories; concept rules are listed first.
    ("((concept A (B)) (B ()) (concept C (D)) (D ()))", ["A", "C"]),
    ("((role R (S)) (S ()) (numerical N (M)) (M (N)) (concept A (B)) (B ()) (boolean P ()))", ["A", "R", "P", "N"]),
    # One use as a concept or role argument, anywhere, tells a whole group; n_count reads either and tells nothing.
    ("((A (B)) (B (C)) (C ()) (D (c_not C)))", []),
    ("((A (B)) (B ()) (R (S)) (S ()) (numerical N (n_distance B S A)))", []),
    ("((concept A (B)) (B ()) (numerical N (n_count B)))", ["A"]),
    ("((concept A (B)) (B ()) (role R (S)) (S ()) (boolean P (b_nonempty (r_restriction R (c_top)))))", ["A"]),
]


@pytest.mark.parametrize("description, marked", GROUPS)
def test_grammar_listing_names_each_untold_group_once_and_reads_back(toy, description, marked):
    domain = toy[0]
    repository = grammar_flavour.ConstructorRepositoryFactory().create(domain)
    grammar = kr.dl.base.parse_grammar(description, domain.get_domain(), repository)
    text = str(grammar)
    named = [line.split()[1] for line in text.splitlines()[1:-1] if line.split()[0][1:] in CATEGORY_WORDS]
    assert named == marked
    again = kr.dl.base.parse_grammar(text, domain.get_domain(), repository)
    assert again == grammar and str(again) == text


# Keywords and the number of constructor arguments each takes, for turning a generated feature's prefix text
# into the parenthesised form sketches read. Names and polarities come right after the keyword in every kind
# the factory grammar generates.
ARGUMENTS = {"c_not": 1, "c_and": 2, "c_or": 2, "c_some": 2, "c_all": 2, "c_subset": 2, "c_same_as": 2, "r_inverse": 1,
             "r_transitive_closure": 1, "r_reflexive_transitive_closure": 1, "r_and": 2, "r_or": 2, "r_composition": 2,
             "r_complement": 1, "r_restriction": 2, "r_identity": 1, "b_nonempty": 1, "n_count": 1, "n_distance": 3}


def parenthesised(prefix_text):
    tokens = re.findall(r'"[^"]*"|\S+', prefix_text)
    position = 0

    def read():
        nonlocal position
        keyword = tokens[position][1:]
        position += 1
        parts = [keyword]
        while position < len(tokens) and not tokens[position].startswith("@"):
            parts.append(tokens[position])
            position += 1
        for _ in range(ARGUMENTS.get(keyword, 0)):
            parts.append(read())
        return "(" + " ".join(parts) + ")"

    text = read()
    assert position == len(tokens)
    return text


def size(denotation):
    """The number of objects or pairs in a concept or role denotation's text."""
    inner = denotation[denotation.index("{") + 1:-1]
    if not inner:
        return 0
    return inner.count("(") if denotation.startswith("role") else inner.count(",") + 1


# Quantifiers and disjunctions in preconditions, goals and axioms, which the reader turns into predicates of its own.
SWITCHES = """(define (domain switches)
  (:requirements :strips :negative-preconditions :disjunctive-preconditions :existential-preconditions
                 :universal-preconditions :derived-predicates)
  (:predicates (on ?s) (wired ?s ?t) (lit ?s) (master ?s))
  (:derived (lit ?s) (or (on ?s) (exists (?t) (and (wired ?t ?s) (lit ?t)))))
  (:action press
    :parameters (?s)
    :precondition (or (master ?s) (exists (?t) (and (wired ?t ?s) (on ?t))))
    :effect (on ?s))
  (:action release
    :parameters (?s)
    :precondition (and (on ?s) (forall (?t) (or (not (wired ?s ?t)) (lit ?t))))
    :effect (not (on ?s))))"""

SWITCHES_PROBLEM = """(define (problem three) (:domain switches)
  (:objects s1 s2 s3 s4)
  (:init (master s1) (wired s1 s2) (wired s2 s3) (wired s4 s3))
  (:goal (or (lit s3) (on s4))))"""


def domain_and_problem(case):
    if case == "switches":
        domain = pydremo.PlanningDomain.from_text(SWITCHES)
        return domain, pydremo.LiftedTask.from_text(domain, SWITCHES_PROBLEM)
    domain = pydremo.PlanningDomain.from_file(str(DATA / case / "domain.pddl"))
    return domain, pydremo.LiftedTask.from_file(domain, str(DATA / case / "p01.pddl"))


@pytest.mark.parametrize("case, bound", [("switches", 6), ("pieces", 5), ("lights", 5)])
def test_generated_features_name_only_the_domains_predicates_and_read_back_in_sketches(case, bound):
    domain, lifted = domain_and_problem(case)
    assert domain.get_domain().get_auxiliary_predicates()  # the reader did make predicates of its own
    auxiliary = {p.get_name() for p in domain.get_domain().get_auxiliary_predicates()}
    assert not auxiliary & {p.get_name() for p in domain.get_domain().get_derived_predicates()}
    description = grammar_flavour.GrammarFactory.create_description(grammar_flavour.GrammarSpecification.MELVANE_ET_AL_AAAI2021,
                                                                    domain.get_domain())
    assert '"@' not in description

    context = pydremo.ExecutionContext()
    states = pydremo.LiftedStateRepository(0, lifted, pydremo.LiftedAxiomEvaluator(0, lifted, context))
    generator = pydremo.LiftedSuccessorGenerator(0, lifted, context, states)
    order = [generator.get_initial_node()]
    seen = {order[0].get_state().get_index()}
    for node in order:
        if len(order) >= 200:
            break
        for successor in generator.get_labeled_successor_nodes(node):
            if successor.get_node().get_state().get_index() not in seen:
                seen.add(successor.get_node().get_state().get_index())
                order.append(successor.get_node())
    sample = [node.get_state() for node in order[:200]]

    grammars = grammar_flavour.ConstructorRepositoryFactory().create(domain)
    normal_form = cnf.translate(grammar_flavour.GrammarFactory.create(grammar_flavour.GrammarSpecification.MELVANE_ET_AL_AAAI2021,
                                                                     domain.get_domain(), grammars),
                                cnf.ConstructorRepositoryFactory().create(domain))
    options = cnf.GenerateOptions()
    options.max_syntactic_complexity = bound
    results = cnf.generate_lifted(normal_form, sample, semantics.ConstructorRepositoryFactory().create(domain), options)
    kept = [("boolean", f) for f in results.booleans] + [("numerical", f) for f in results.numericals]
    kept += [("concept", f) for f in results.concepts] + [("role", f) for f in results.roles]
    assert len(kept) > 20
    assert not [str(f) for _, f in kept if '"@' in str(f)]

    builder, denotations = semantics.Builder(), semantics.DenotationRepositoryFactory().create()

    def lifted_values(feature):
        return [str(feature.evaluate(semantics.LiftedEvaluationContext(s, builder, denotations))) for s in sample]

    repository = sketches.RepositoryFactory().create(semantics.ConstructorRepositoryFactory().create(domain))
    for category, feature in kept:
        text = one_feature_sketch(category, parenthesised(str(feature)))
        sketch = sketches.dl.parse_sketch(text, domain, repository)
        assert sketches.dl.parse_sketch(str(sketch), domain, repository) == sketch
        written = sketch_feature(sketch)
        if category in ("concept", "role"):  # written as a count
            assert lifted_values(written) == [str(size(v)) for v in lifted_values(feature)]
        else:
            assert lifted_values(written) == lifted_values(feature)


@pytest.mark.parametrize("reader", ["grammar", "sketch", "module"])
def test_readers_refuse_the_readers_own_predicates(reader):
    domain = pydremo.PlanningDomain.from_file(str(DATA / "pieces" / "domain.pddl"))
    name = domain.get_domain().get_auxiliary_predicates()[0].get_name()
    with pytest.raises(ValueError, match=f'has no predicate "{name}"'):
        if reader == "grammar":
            kr.dl.base.parse_grammar(f'((concept C (c_atomic_state "{name}")))', domain.get_domain(),
                                     grammar_flavour.ConstructorRepositoryFactory().create(domain))
        elif reader == "sketch":
            sketches.dl.parse_sketch(one_feature_sketch("concept", f'(c_atomic_state "{name}")'), domain,
                                     sketches.RepositoryFactory().create(semantics.ConstructorRepositoryFactory().create(domain)))
        else:
            modules.parse_module(f'(module "m" (:arguments) (:registers) (:entry "s") (:memory "s")'
                                 f' (:features (concept f "f" "f" (c_atomic_state "{name}"))) (:transitions))', domain,
                                 modules.RepositoryFactory().create(kr.dl.ext.ConstructorRepositoryFactory().create(domain)))
