import pathlib

import pytest

import pydremo
from roravoz import kr

DATA = pathlib.Path(__file__).resolve().parents[4] / "data"


@pytest.fixture
def load_domain():
    return lambda folder: pydremo.PlanningDomain.from_file(str(DATA / folder / "domain.pddl"))


# Predicates of every kind: static block/1, above/2, ready/0; fluent clear/1, on/2,
# handempty/0, holding/1; derived tower/1, reach/2, done/0; constants a and b.
TOY = """
(define (domain toy)
  (:requirements :strips :typing :derived-predicates)
  (:types block)
  (:constants a b - block)
  (:predicates (block ?x - block) (above ?x ?y - block) (ready)
               (clear ?x - block) (on ?x ?y - block) (handempty) (holding ?x - block)
               (tower ?x - block) (reach ?x ?y - block) (done))
  (:derived (tower ?x - block) (clear ?x))
  (:derived (reach ?x ?y - block) (on ?x ?y))
  (:derived (done) (handempty))
  (:action pick
    :parameters (?x - block)
    :precondition (and (block ?x) (clear ?x) (handempty) (ready))
    :effect (and (holding ?x) (not (clear ?x)) (not (handempty))))
  (:action stack
    :parameters (?x ?y - block)
    :precondition (and (holding ?x) (above ?x ?y))
    :effect (and (on ?x ?y) (clear ?x) (handempty) (not (holding ?x)))))
"""


@pytest.fixture
def toy():
    return pydremo.PlanningDomain.from_text(TOY)


@pytest.fixture
def blocks(load_domain):
    return load_domain("blocks4")


@pytest.fixture
def translate_text(toy):
    """Parses a grammar description over blocks and translates it into a new repository."""
    def run(description, domain=toy):
        grammars = kr.dl.base.grammar.ConstructorRepositoryFactory().create(domain)
        grammar = kr.dl.base.parse_grammar(description, domain.get_domain(), grammars)
        normal_forms = kr.dl.base.cnf_grammar.ConstructorRepositoryFactory().create(domain)
        return kr.dl.base.cnf_grammar.translate(grammar, normal_forms)
    return run
