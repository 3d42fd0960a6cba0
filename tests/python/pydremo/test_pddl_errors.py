"""Malformed PDDL: every error names the source, the line and the offending token."""

import re

import pytest

import pydremo

DOMAIN = """(define (domain d)
  (:requirements :strips :typing)
  (:types block)
  (:constants k - block)
  (:predicates (on ?x ?y - block) (clear ?x - block))
  (:action move
    :parameters (?x ?y - block)
    :precondition (and (clear ?x) (clear ?y))
    :effect (and (on ?x ?y) (not (clear ?y)))))
"""


@pytest.fixture(scope="module")
def domain():
    return pydremo.PlanningDomain.from_text(DOMAIN)


def problem(body, objects="a b - block", init="(clear a)", goal="(on a b)", domain="d"):
    return f"""(define (problem p) (:domain {domain})
  (:objects {objects})
  (:init {init})
  (:goal {goal}){body})"""


DOMAIN_ERRORS = [
    # (text, line, message fragment)
    ("(define (domain d)\n  (:predicates (p))", 1, "'(' is never closed"),
    ("(define (domain d))\n)", 2, "unexpected ')'"),
    ("", 1, "Empty input"),
    ("define", 1, "Expected '(' but found 'define'"),
    ("(define (problem d))", 1, "Expected '(domain NAME)'"),
    ("(define (domain d)\n (:requirements :strips :durative-actions))", 2, "Unsupported requirement ':durative-actions'"),
    ("(define (domain d)\n (:requirements :fancy))", 2, "Unknown requirement ':fancy'"),
    ("(define (domain d)\n (:requirements :numeric-fluents))", 2, "Unsupported requirement ':numeric-fluents'"),
    ("(define (domain d)\n (:types a - b b - a))", 2, "Cyclic type hierarchy"),
    ("(define (domain d)\n (:constants c - truck))", 2, "Undeclared type 'truck'"),
    ("(define (domain d)\n (:constants c c))", 2, "Duplicate constant 'c'"),
    ("(define (domain d)\n (:predicates (p ?x)\n (p ?y)))", 3, "Duplicate predicate 'p'"),
    ("(define (domain d)\n (:predicates (p ?x - vehicle)))", 2, "Undeclared type 'vehicle'"),
    # Declarations may repeat a placeholder; parameter lists and quantifiers may not.
    ("(define (domain d) (:predicates (p ?x ?x))\n (:action a :parameters (?x ?x) :effect (p ?x ?x)))", 2, "Duplicate variable '?x'"),
    ("(define (domain d) (:predicates (p ?x) (q ?x ?y))\n (:derived (q ?x ?x) (p ?x)))", 2, "Duplicate variable '?x'"),
    ("(define (domain d) (:predicates (p ?x))\n (:action a :parameters ()\n :precondition (exists (?y ?y) (p ?y)) :effect (p ?y)))", 3,
     "Duplicate variable '?y'"),
    ("(define (domain d)\n (:predicates (p x)))", 2, "Expected a variable such as '?x' but found 'x'"),
    ("(define (domain d)\n (:predicates (p))\n (:predicates (q)))", 3, "Duplicate section ':predicates'"),
    ("(define (domain d)\n (:strange))", 2, "Unknown section ':strange'"),
    ("(define (domain d)\n (:durative-action a))", 2, "Unsupported construct ':durative-action'"),
    ("(define (domain d) (:predicates (p))\n (:action a :parameters () :precondition (q) :effect (p)))", 2, "Unknown predicate 'q'"),
    ("(define (domain d) (:predicates (p ?x))\n (:action a :parameters (?x) :precondition (p ?x ?x) :effect (p ?x)))", 2,
     "Wrong number of arguments for predicate 'p': expected 1, got 2"),
    ("(define (domain d) (:predicates (p ?x))\n (:action a :parameters (?x)\n :effect (p ?y)))", 3, "Undeclared variable '?y'"),
    ("(define (domain d) (:predicates (p ?x))\n (:action a :parameters ()\n :effect (p c)))", 3, "Undeclared object 'c'"),
    ("(define (domain d) (:predicates (p))\n (:action a :parameters () :effect (p))\n (:action a :parameters () :effect (p)))", 3,
     "Duplicate action 'a'"),
    ("(define (domain d) (:predicates (p))\n (:action a :parameters ()\n :precondition (< 1 2) :effect (p)))", 3,
     "Unsupported construct: numeric comparison '<'"),
    ("(define (domain d) (:predicates (p)) (:functions (f))\n (:action a :parameters ()\n :effect (and (p) (assign (f) 1))))", 3,
     "Unsupported construct: numeric effect 'assign'"),
    ("(define (domain d) (:predicates (p))\n (:action a :parameters ()\n :effect (increase (total-cost) 1)))", 3,
     "Undeclared function 'total-cost'"),
    ("(define (domain d) (:predicates (p)) (:functions (total-cost))\n (:action a :parameters ()\n :effect (increase (total-cost) -2)))",
     3, "Negative action cost '-2'"),
    ("(define (domain d) (:predicates (p)) (:functions (total-cost))\n (:action a :parameters ()\n :effect (increase (total-cost) (g))))",
     3, "Unknown function 'g'"),
    ("(define (domain d) (:predicates (p ?x) (q ?x))\n (:derived (p ?x) (q ?x))\n (:action a :parameters (?x)\n :effect (p ?x)))", 4,
     "Derived predicate 'p' cannot appear in an effect"),
    ("(define (domain d) (:predicates (p) (q))\n (:derived (p) (not (q)))\n (:derived (q) (not (p))))", 3,
     "Derived predicates are not stratified: 'q' depends on itself through negation"),
    ("(define (domain d) (:predicates (p ?x))\n (:derived (r ?x) (p ?x)))", 2, "Unknown predicate 'r'"),
    ("(define (domain d) (:predicates (p))\n (:action a :parameters ()\n :effect (= a a)))", 3, "Equality cannot be an effect"),
    ("(define (domain d) (:predicates (p))\n (:action a :parameters () :precondition (not (p) (p))\n :effect (p)))", 2,
     "'not' takes 1 argument, got 2"),
    ("(define (domain d) (:predicates (p))\n (:action a :parameters () :precondition (p)\n :effect (p) :cost 3))", 3,
     "Expected ':parameters', ':precondition' or ':effect' but found ':cost'"),
    ("(define (domain d) (:predicates (p)) (:functions (f) - object))", 1, "Unsupported function type 'object'"),
]


@pytest.mark.parametrize("text,line,message", DOMAIN_ERRORS)
def test_malformed_domains_name_line_and_token(text, line, message):
    with pytest.raises(ValueError) as error:
        pydremo.PlanningDomain.from_text(text)
    assert str(error.value).startswith(f"<domain>:{line}: "), str(error.value)
    assert message in str(error.value)


PROBLEM_ERRORS = [
    (problem("", domain="other"), 1, "The problem is for domain 'other', not for domain 'd'"),
    (problem("", objects="a a - block"), 2, "Duplicate object 'a'"),
    (problem("", objects="a - crate"), 2, "Undeclared type 'crate'"),
    (problem("", init="(clear z)"), 3, "Undeclared object 'z'"),
    (problem("", init="(on a)"), 3, "Wrong number of arguments for predicate 'on': expected 2, got 1"),
    (problem("", init="(holding a)"), 3, "Unknown predicate 'holding'"),
    (problem("", goal="(on a ?x)"), 4, "Undeclared variable '?x'"),
    (problem("", goal="(> (f) 1)"), 4, "Unsupported construct: numeric comparison '>'"),
    (problem("\n (:metric maximize (total-cost))"), 5, "only '(:metric minimize (total-cost))' is supported"),
    (problem("\n (:constraints (p))"), 5, "Unsupported construct ':constraints'"),
    ("(define (problem p) (:domain d)\n (:objects a - block)\n (:init))", 1, "Missing section '(:goal ...)'"),
    ("(define (problem p)\n (:objects a - block) (:goal (clear a)))", 1, "Missing section '(:domain NAME)'"),
    (problem("", init="(= (weight a) 2)"), 3, "Unknown function 'weight'"),
    (problem("", goal="(and (on a b)"), 1, "'(' is never closed"),
]


@pytest.mark.parametrize("text,line,message", PROBLEM_ERRORS)
def test_malformed_problems_name_line_and_token(domain, text, line, message):
    with pytest.raises(ValueError) as error:
        pydremo.Problem.from_text(domain, text)
    assert str(error.value).startswith(f"<problem>:{line}: "), str(error.value)
    assert message in str(error.value)


def test_errors_from_files_name_the_file(tmp_path, domain):
    domain_file = tmp_path / "domain.pddl"
    domain_file.write_text("(define (domain d)\n\n  (:predicates (p ?x) (p ?y)))\n")
    with pytest.raises(ValueError, match=re.escape(f"{domain_file}:3: Duplicate predicate 'p'")):
        pydremo.PlanningDomain.from_file(str(domain_file))
    problem_file = tmp_path / "p01.pddl"
    problem_file.write_text(problem("", init="(clear nowhere)"))
    with pytest.raises(ValueError, match=re.escape(f"{problem_file}:3: Undeclared object 'nowhere'")):
        pydremo.Problem.from_file(domain, str(problem_file))


def test_missing_file_is_a_clear_error(tmp_path):
    with pytest.raises(ValueError, match="Cannot open file"):
        pydremo.PlanningDomain.from_file(str(tmp_path / "absent.pddl"))


def test_deep_nesting_is_refused_not_crashing():
    text = "(define (domain d) (:predicates (p)) (:action a :parameters () :precondition " + "(not " * 5000 + "(p)" + ")" * 5000 + " :effect (p)))"
    with pytest.raises(ValueError, match="nested deeper"):
        pydremo.PlanningDomain.from_text(text)


def test_a_failed_problem_leaves_the_domain_usable(domain):
    with pytest.raises(ValueError):
        pydremo.Problem.from_text(domain, problem("", init="(clear z)"))
    good = pydremo.Problem.from_text(domain, problem(""))
    assert [o.get_name() for o in good.get_objects()] == ["k", "a", "b"]


def test_mutated_input_loads_or_raises_value_error():
    """Nothing crashes: every mutation either loads or raises ValueError naming the source."""
    import random

    domain_text, problem_text = DOMAIN, problem("", goal="(and (on a b) (not (clear b)))")
    rng = random.Random(7)
    tokens = ["(", ")", "and", "or", "not", "forall", "exists", "when", "=", "-", "?x", "either", "object", ":parameters", "imply", "1e999"]
    for _ in range(300):
        mutate_domain = rng.random() < 0.5
        parts = (domain_text if mutate_domain else problem_text).split(" ")
        for _ in range(rng.randint(1, 3)):
            i = rng.randrange(len(parts))
            if rng.random() < 0.5:
                parts.insert(i, rng.choice(tokens))
            else:
                del parts[i]
        text = " ".join(parts)
        try:
            domain = pydremo.PlanningDomain.from_text(text if mutate_domain else domain_text)
            pydremo.Problem.from_text(domain, problem_text if mutate_domain else text)
        except ValueError as error:
            assert str(error).startswith("<domain>:" if mutate_domain else "<problem>:"), str(error)


def test_paths_with_a_nul_byte_are_refused(tmp_path, domain):
    domain_file = tmp_path / "domain.pddl"
    domain_file.write_text(DOMAIN)
    problem_file = tmp_path / "p01.pddl"
    problem_file.write_text(problem(""))
    # The truncated path names an existing, readable file: it must not be opened.
    with pytest.raises(ValueError, match="embedded null byte"):
        pydremo.PlanningDomain.from_file(str(domain_file) + "\0.anything")
    with pytest.raises(ValueError, match="embedded null byte"):
        pydremo.Problem.from_file(domain, str(problem_file) + "\0.anything")
    with pytest.raises(ValueError, match="embedded null byte"):
        pydremo.LiftedTask.from_file(domain, str(problem_file) + "\0.anything")


@pytest.mark.parametrize("text,message", [
    ("\0(define (domain d))", "<domain>:1: Expected '(' but found '\\x00'"),
    ("\x01abc", "<domain>:1: Expected '(' but found '\\x01abc'"),
    ("(define (domain d)) \0 tail", "<domain>:1: Unexpected text after the closing ')': '\\x00'"),
])
def test_control_characters_are_spelled_out_in_messages(text, message):
    with pytest.raises(ValueError) as error:
        pydremo.PlanningDomain.from_text(text)
    assert str(error.value) == message
