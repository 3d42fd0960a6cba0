"""Fixtures shared by the DL tests: data/ domains and a toy domain with predicates of every kind."""

import pathlib

import pytest

import pydremo

DATA = pathlib.Path(__file__).resolve().parents[3] / "data"

# The Python names of the 49 kinds every DL flavour binds, in registration order.
BASE_KINDS = [
    "ConceptBot", "ConceptTop",
    "ConceptAtomicStateStatic", "ConceptAtomicStateFluent", "ConceptAtomicStateDerived",
    "ConceptAtomicGoalStatic", "ConceptAtomicGoalFluent", "ConceptAtomicGoalDerived",
    "ConceptIntersection", "ConceptUnion", "ConceptNegation", "ConceptValueRestriction",
    "ConceptExistentialQuantification", "ConceptAtLeastNumberRestriction", "ConceptAtMostNumberRestriction",
    "ConceptExactNumberRestriction", "ConceptQualifiedAtLeastNumberRestriction",
    "ConceptQualifiedAtMostNumberRestriction", "ConceptQualifiedExactNumberRestriction",
    "ConceptRoleValueMap", "ConceptAgreement", "ConceptRoleFillers", "ConceptOneOf", "ConceptNominal",
    "RoleUniversal", "RoleAtomicStateStatic", "RoleAtomicStateFluent", "RoleAtomicStateDerived",
    "RoleAtomicGoalStatic", "RoleAtomicGoalFluent", "RoleAtomicGoalDerived", "RoleIntersection", "RoleUnion",
    "RoleComplement", "RoleInverse", "RoleComposition", "RoleTransitiveClosure",
    "RoleReflexiveTransitiveClosure", "RoleRestriction", "RoleIdentity",
    "BooleanAtomicStateStatic", "BooleanAtomicStateFluent", "BooleanAtomicStateDerived",
    "BooleanAtomicGoalStatic", "BooleanAtomicGoalFluent", "BooleanAtomicGoalDerived", "BooleanNonempty",
    "NumericalCount", "NumericalDistance",
]

# Predicates of every kind and of the arities the grammar uses: static block/1, above/2,
# ready/0; fluent clear/1, on/2, handempty/0, holding/1; derived tower/1, reach/2, done/0.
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
def toy_domain():
    return pydremo.PlanningDomain.from_text(TOY)


@pytest.fixture
def toy_text():
    return TOY


@pytest.fixture
def load_domain():
    return lambda folder: pydremo.PlanningDomain.from_file(str(DATA / folder / "domain.pddl"))
