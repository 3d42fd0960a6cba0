"""Lifted successors of schemas whose static literals are joined once per task,
and whose bindings are remembered per state, agree with ground ones: the same
states and transitions in the same order."""

import pathlib
import sys

import pytest

import pydremo

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from planning_helpers import explore, explore_lifted_and_ground, make_context

DOMAIN = """
(define (domain relay)
  (:requirements :typing :equality :negative-preconditions)
  (:types node token colour)
  (:constants hub - node)
  (:predicates (link ?a ?b - node) (paint ?n - node ?c - colour) (blocked ?a ?b - node)
               (matches ?c ?d - colour)
               (at ?t - token ?n - node) (lit ?n - node) (holding ?t - token ?c - colour)
               (paired ?a ?b - node))
  ; link, paint, blocked and the inequality form one table; holding is tested on its rows
  (:action move
    :parameters (?t - token ?a ?b - node ?c - colour)
    :precondition (and (at ?t ?a) (link ?a ?b) (paint ?b ?c) (not (blocked ?a ?b))
                       (not (= ?a ?b)) (not (holding ?t ?c)))
    :effect (and (not (at ?t ?a)) (at ?t ?b) (lit ?b)))
  (:action dim
    :parameters (?a - node)
    :precondition (and (lit ?a) (link ?a hub))
    :effect (not (lit ?a)))
  ; two tables that share no parameter, one of them over a constant
  (:action repaint
    :parameters (?t - token ?a ?b - node ?c ?d - colour)
    :precondition (and (at ?t ?a) (holding ?t ?c) (matches ?c ?d) (matches ?d ?c)
                       (link hub ?b) (paint ?b ?d) (lit ?b))
    :effect (and (not (holding ?t ?c)) (holding ?t ?d)))
  ; a fluent literal binds every parameter of the table before it is read: a check
  (:action pair
    :parameters (?a ?b - node)
    :precondition (and (lit ?a) (lit ?b) (link ?a ?b) (link ?b ?a) (not (paired ?a ?b)))
    :effect (paired ?a ?b))
  ; no node links to itself: an empty table, never applicable
  (:action loop
    :parameters (?t - token ?a - node ?c - colour)
    :precondition (and (at ?t ?a) (link ?a ?a) (paint ?a ?c))
    :effect (not (at ?t ?a))))
"""

PROBLEM = """
(define (problem relay-{name})
  (:domain relay)
  (:objects n1 n2 n3 n4 - node t1 - token red blue green - colour)
  (:init (link hub n1) (link n1 hub) (link n1 n2) (link n2 n1) (link n2 n3) (link n3 n4) (link n4 hub)
         (link hub n3) (link n3 hub) {links}
         (paint hub red) (paint n1 blue) (paint n2 red) (paint n3 green) (paint n4 blue)
         (blocked n2 n3) {blocked}
         (matches red blue) (matches blue red) (matches blue green) (matches green blue)
         (at t1 hub) (holding t1 blue) (lit hub))
  (:goal (and (lit n4) (paired n1 hub))))
"""


@pytest.mark.parametrize("name, links, blocked", [
    ("open", "", ""),
    # More links and fewer blocked ones: tables of several rows per key.
    ("dense", "(link n2 n4) (link n1 n3) (link n4 n2)", ""),
    # Blocking every link out of one node empties that node's keys.
    ("blocked", "(link n1 n3)", "(blocked n1 n2) (blocked n1 hub) (blocked n1 n3)"),
])
def test_ground_and_lifted_successors_agree_in_order(tmp_path, name, links, blocked):
    (tmp_path / "domain.pddl").write_text(DOMAIN)
    (tmp_path / "problem.pddl").write_text(PROBLEM.format(name=name, links=links, blocked=blocked))
    def load():
        domain = pydremo.PlanningDomain.from_file(str(tmp_path / "domain.pddl"))
        return pydremo.LiftedTask.from_file(domain, str(tmp_path / "problem.pddl"))
    lifted_states, lifted_transitions = explore(make_context(load())[2])
    ground_states, ground_transitions = explore(make_context(pydremo.ground(load()))[2])
    # Enough states that remembered bindings are both found and given up on.
    assert len(lifted_states) > 300
    assert lifted_states == ground_states
    assert lifted_transitions == ground_transitions
    assert any(a.startswith("(pair") for _, a, _ in lifted_transitions)
    assert any(a.startswith("(repaint") for _, a, _ in lifted_transitions)
    assert not any(a.startswith("(loop") for _, a, _ in lifted_transitions)


YARD = """
(define (domain yard)
  (:requirements :typing :negative-preconditions)
  (:types truck crate spot)
  (:constants gate - spot)
  (:predicates (at ?x - (either truck crate) ?s - spot) (road ?a ?b - spot) (open ?s - spot)
               (free ?t - truck) (in ?c - crate ?t - truck))
  (:action drive
    :parameters (?t - truck ?a ?b - spot)
    :precondition (and (at ?t ?a) (road ?a ?b) {extra})
    :effect (and (not (at ?t ?a)) (at ?t ?b)))
  (:action load
    :parameters (?c - crate ?t - truck ?s - spot)
    :precondition (and (at ?c ?s) (at ?t ?s) (free ?t))
    :effect (and (not (at ?c ?s)) (in ?c ?t) (not (free ?t))))
  (:action unload
    :parameters (?c - crate ?t - truck ?s - spot)
    :precondition (and (in ?c ?t) (at ?t ?s))
    :effect (and (at ?c ?s) (not (in ?c ?t)) (free ?t)))
  (:action switch-on
    :parameters (?s - spot)
    :precondition (not (open ?s))
    :effect (open ?s))
  (:action switch-off
    :parameters (?s - spot)
    :precondition (open ?s)
    :effect (not (open ?s))))
"""

YARD_PROBLEM = """
(define (problem yard-1)
  (:domain yard)
  (:objects s1 s2 - spot t1 t2 - truck c1 - crate)
  (:init (road gate s1) (road s1 gate) (road s1 s2) (road s2 s1) (road s2 gate)
         (at t1 gate) (at t2 s1) (at c1 s2) (free t1) (free t2) (open s1))
  (:goal (at c1 gate)))
"""


# Drive's bindings are remembered by the atoms its literals can match (where the trucks
# are, which spots are open, ...), not by where the crate is: each literal it adds must
# still tell states apart, or a remembered binding would be reused where it does not hold.
@pytest.mark.parametrize("extra", [
    "",
    "(open ?b)",
    "(not (open ?b))",
    "(free ?t)",
    "(not (at ?t gate))",
    "(open gate)",
])
def test_remembered_bindings_agree_ground_and_lifted(extra):
    domain = pydremo.PlanningDomain.from_text(YARD.replace("{extra}", extra))
    lifted, ground = explore_lifted_and_ground(lambda: pydremo.LiftedTask.from_text(domain, YARD_PROBLEM))
    assert len(lifted[0]) > 80
    assert any(a.startswith("(drive ") for _, a, _ in lifted[1])
    assert lifted == ground


PANEL = """
(define (domain panel)
  (:requirements :negative-preconditions :derived-predicates)
  (:constants l1 l2 l3 - object)
  (:predicates (wired ?l) (broken ?l) (on ?l) (live ?l))
  (:derived (live ?l) (wired ?l))
  ; static literals without parameters: true, false, and negated either way
  (:action on-1 :parameters () :precondition (and (wired l1) (not (on l1))) :effect (on l1))
  (:action on-2 :parameters () :precondition (and (wired l2) (not (on l2))) :effect (on l2))
  (:action on-3 :parameters () :precondition (and (not (broken l3)) (not (on l3))) :effect (on l3))
  (:action off-1 :parameters () :precondition (and (on l1) (not (broken l1))) :effect (not (on l1)))
  ; a derived literal static atoms decide, then a fluent one
  (:action off-all :parameters () :precondition (and (live l1) (on l1) (on l3))
    :effect (and (not (on l1)) (not (on l3))))
  (:action off-2 :parameters () :precondition (and (live l2) (on l2)) :effect (not (on l2))))
"""

PANEL_PROBLEM = """
(define (problem panel-1)
  (:domain panel)
  (:init (wired l1) (wired l3) (broken l1))
  (:goal (on l3)))
"""


def test_schemas_without_parameters_joined_agree_ground_and_lifted(monkeypatch):
    # Joined, not matched through the binding tree: their static literals are decided
    # when their joins are prepared.
    monkeypatch.setenv("DREMO_BINDING_TREE", "never")
    domain = pydremo.PlanningDomain.from_text(PANEL)
    lifted = explore(make_context(pydremo.LiftedTask.from_text(domain, PANEL_PROBLEM))[2])
    ground = explore(make_context(pydremo.ground(pydremo.LiftedTask.from_text(domain, PANEL_PROBLEM)))[2])
    assert lifted == ground
    actions = {a.split()[0].strip("()") for _, a, _ in lifted[1]}
    assert actions == {"on-1", "on-3", "off-all"}
