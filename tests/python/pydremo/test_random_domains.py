"""Randomly written small domains: ground and lifted successor generation agree on
every state (fluent and derived atoms) and every transition, in order. The domains
mix static, fluent and derived literals of both polarities, constants, equalities,
derived predicates read beside each other, derived predicates that static atoms alone
decide (read by actions, effects and other axioms, negated too), and conditional effects
with and without quantified parameters, which exercises the lifted shortcuts (remembered bindings,
effect tables, compiled and substituted axioms) against the ground tasks."""

import itertools
import pathlib
import random
import sys

import pytest

import pydremo

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from planning_helpers import explore, explore_lifted_and_ground, make_context

PREDICATES = {  # name: (kind, argument types)
    "s1": ("static", ["a", "a"]),
    "s2": ("static", ["a", "b"]),
    "f1": ("fluent", ["a"]),
    "f2": ("fluent", ["a", "b"]),
    "f3": ("fluent", ["b"]),
    "g0": ("fluent", []),
    "d1": ("derived", ["a"]),
    "d3": ("derived", ["a"]),
    "d2": ("derived", []),
    "e1": ("derived", ["a"]),
    "e2": ("derived", ["a", "a"]),
}


class DomainWriter:
    def __init__(self, seed, num_a):
        self.random = random.Random(seed)
        self.objects = {"a": ["a%d" % i for i in range(1, num_a + 1)], "b": ["b1", "b2"]}

    def literal(self, kinds, scope, negatable=True):
        r = self.random
        name = r.choice([p for p, (kind, _) in PREDICATES.items() if kind in kinds])
        arguments = []
        for t in PREDICATES[name][1]:
            variables = [v for v, vt in scope if vt == t]
            arguments.append(r.choice(variables) if variables and r.random() < 0.8 else r.choice(self.objects[t]))
        text = "(%s)" % " ".join([name] + arguments)
        return "(not %s)" % text if negatable and r.random() < 0.3 else text

    def effects(self, scope):
        out = []
        for _ in range(self.random.randint(1, 2)):
            atom = self.literal(("fluent",), scope, negatable=False)
            out.append(atom if self.random.random() < 0.6 else "(not %s)" % atom)
        return out

    def action(self, number):
        r = self.random
        parameters = [("?p%d" % j, r.choice("ab")) for j in range(r.randint(0, 2))]
        precondition = [self.literal(("fluent", "static", "derived"), parameters) for _ in range(r.randint(0, 2))]
        if len(parameters) == 2 and parameters[0][1] == parameters[1][1] == "a" and r.random() < 0.3:
            # A disjunction over static atoms and equalities, which the reader turns into a derived predicate.
            precondition.append("(or (and (= ?p0 ?p1) (s1 ?p0 a1)) (and (s1 ?p0 ?p1) (not (s1 ?p1 ?p0))))")
        if len(parameters) == 2 and parameters[0][1] == parameters[1][1] and r.random() < 0.3:
            precondition.append("(not (= ?p0 ?p1))")
        effect = self.effects(parameters)
        for _ in range(r.randint(0, 2)):
            z_type = r.choice("ab")
            plain = r.random() < 0.2
            scope = parameters if plain else parameters + [("?z", z_type)]
            condition = [self.literal(("fluent", "static", "derived"), scope) for _ in range(r.randint(1, 3))]
            same_type = [v for v, t in parameters if t == z_type]
            if not plain and same_type and r.random() < 0.3:
                condition.append("(not (= ?z %s))" % same_type[0])
            when = "(when (and %s) (and %s))" % (" ".join(condition), " ".join(self.effects(scope)))
            effect.append(when if plain else "(forall (?z - %s) %s)" % (z_type, when))
        return "(:action act%d :parameters (%s) :precondition (and %s) :effect (and %s))" % (
            number, " ".join("%s - %s" % p for p in parameters), " ".join(precondition), " ".join(effect))

    def domain(self):
        r = self.random
        axioms = [
            # e1 and e2 read static atoms and equalities only.
            "(:derived (e1 ?x - a) %s)" % r.choice([
                "(exists (?y - b) (s2 ?x ?y))", "(or (s1 ?x a1) (= ?x a2))", "(not (exists (?z - a) (s1 ?z ?x)))"]),
            "(:derived (e2 ?x ?y - a) %s)" % r.choice([
                "(or (and (s1 ?x ?y) (not (= ?x ?y))) (e1 ?x))", "(and (not (e1 ?y)) (s1 ?y ?x))", "(= ?x ?y)"]),
            "(:derived (d1 ?x - a) (exists (?y - b) (and %s %s)))"
            % (r.choice(["(f2 ?x ?y)", "(s2 ?x ?y)"]), r.choice(["(not (f3 ?y))", "(f3 ?y)", "(f1 ?x)"])),
            "(:derived (d3 ?x - a) %s)" % r.choice(["(f1 ?x)", "(exists (?z - a) (and (s1 ?x ?z) (f1 ?z)))", "(or (f1 ?x) (g0))",
                                                    "(and (f1 ?x) (not (e1 ?x)))"]),
            "(:derived (d2) %s)" % r.choice([
                "(exists (?x - a) (and (d1 ?x) (d3 ?x)))",
                "(exists (?x ?z - a) (and (d1 ?x) (d3 ?x) (s1 ?x ?z)))",
                "(exists (?x - a) (and (d3 ?x) (f1 ?x) (not (= ?x a1))))",
                "(and (g0) (exists (?x - a) (d1 ?x)))",
            ]),
        ]
        actions = [self.action(i) for i in range(r.randint(3, 6))]
        predicates = " ".join("(%s)" % " ".join([p] + ["?v%d - %s" % (k, t) for k, t in enumerate(types)])
                              for p, (_, types) in PREDICATES.items())
        constants = " ".join(self.objects["a"]) + " - a " + " ".join(self.objects["b"]) + " - b"
        return """(define (domain random)
  (:requirements :typing :negative-preconditions :conditional-effects :derived-predicates :equality
                 :existential-preconditions :universal-preconditions :disjunctive-preconditions)
  (:types a b) (:constants %s) (:predicates %s)
  %s
  %s)""" % (constants, predicates, "\n  ".join(axioms), "\n  ".join(actions))

    def problem(self):
        init = []
        for name, (kind, types) in PREDICATES.items():
            if kind != "derived":
                for arguments in itertools.product(*[self.objects[t] for t in types]):
                    if self.random.random() < 0.4:
                        init.append("(%s)" % " ".join((name,) + arguments))
        return "(define (problem random-1) (:domain random) (:init %s) (:goal (g0)))" % " ".join(init)


@pytest.mark.parametrize("num_a", [2, 3])
@pytest.mark.parametrize("first_seed", range(0, 400, 100))
def test_random_domains_agree_ground_and_lifted(first_seed, num_a):
    num_states = 0
    for seed in range(first_seed, first_seed + 100):
        writer = DomainWriter(seed, num_a)
        domain_text = writer.domain()
        problem = writer.problem()
        domain = pydremo.PlanningDomain.from_text(domain_text)
        lifted, ground = explore_lifted_and_ground(lambda: pydremo.LiftedTask.from_text(domain, problem))
        assert lifted == ground, "seed %d:\n%s\n%s" % (seed, domain_text, problem)
        num_states += len(lifted[0])
    # The domains do reach states beyond the initial one.
    assert num_states > 300


# Relaxed reachability reaches every binding of this schema (it ignores the negative
# precondition) but no state applies it: with it, a lifted generator has more reachable
# bindings than it instantiates, and matches the domain's schemas as it does then.
NEVER_APPLICABLE = """(:action never :parameters (?v ?w ?x ?y - c)
    :precondition (and (not (halted)) (c1 ?v) (c1 ?w) (c1 ?x) (c1 ?y)) :effect (and (not (c1 ?v))))"""


# Makes `c1` and `halted` fluent in both domains compared, and applies in no state either.
TOUCH = """(:action touch :parameters (?v - c) :precondition (and (not (halted))) :effect (and (not (c1 ?v)) (not (halted))))"""


def with_type_c(domain_text):
    return (domain_text.replace("(:types a b)", "(:types a b c)").replace("(:predicates", "(:predicates (c1 ?v - c) (halted)")[:-1]
            + TOUCH + ")")


@pytest.mark.parametrize("first_seed", [0, 100])
def test_random_domains_agree_when_lifted_generators_join(first_seed):
    for seed in range(first_seed, first_seed + 20):
        writer = DomainWriter(seed, 3)
        domain_text = writer.domain()
        problem = writer.problem()
        # 20 objects of type c: some 160,000 bindings of `never` are relaxed reachable.
        cs = " ".join("c%d" % i for i in range(20))
        problem = problem.replace("(:init", "(:objects %s - c) (:init (halted) %s" % (cs, " ".join("(c1 c%d)" % i for i in range(20))))
        with_never = pydremo.PlanningDomain.from_text(with_type_c(domain_text)[:-1] + NEVER_APPLICABLE + ")")
        without = pydremo.PlanningDomain.from_text(with_type_c(domain_text))
        lifted = explore(make_context(pydremo.LiftedTask.from_text(with_never, problem))[2])
        ground = explore(make_context(pydremo.ground(pydremo.LiftedTask.from_text(without, problem)))[2])
        assert lifted == ground, "seed %d:\n%s\n%s" % (seed, domain_text, problem)
