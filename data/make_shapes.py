"""Writes the domains and problems of data/ that are generated rather than written by hand:
ground-trucks, petri-alignment, tetris, nomystery, pathways, rovers, schedule, assembly,
sokoban, folding, folding-passes, sliding-robots, card-runs, farm-rounds, string-programs,
settlements, network-data, reactions, free-cells, tidy-arm, power-feed, philosophers,
petri-net-alignment, mystery and timed-trucks.
Each folder gets domain.pddl, small problems pNN.pddl and larger bench-N.pddl (for
reactions a problem of a few states too); petri-net-alignment's bench-2 and bench-3 align
with nets of other sizes, each read with its own domain-bench-N.pddl. The output is deterministic; run
`python data/make_shapes.py` from anywhere."""

import itertools
import pathlib
import random

DATA = pathlib.Path(__file__).resolve().parent


def write(folder, name, text):
    path = DATA / folder / name
    path.parent.mkdir(exist_ok=True)
    path.write_text(text.strip() + "\n")


def problem(domain, name, objects, init, goal, metric=False):
    """A problem text; `objects` maps a type (or None) to object names."""
    lines = [f"(define (problem {name}) (:domain {domain})"]
    if objects:
        lines.append("  (:objects")
        for type_, names in objects.items():
            lines.append("    " + " ".join(names) + (f" - {type_}" if type_ else ""))
        lines.append("  )")
    lines.append("  (:init")
    for i in range(0, len(init), 6):
        lines.append("    " + " ".join(init[i:i + 6]))
    lines.append("  )")
    lines.append("  (:goal (and " + " ".join(goal) + "))")
    if metric:
        lines.append("  (:metric minimize (total-cost))")
    lines.append(")")
    return "\n".join(lines)


# ---------------------------------------------------------------------------
# ground-trucks: a trucks domain its author has already ground. Every action is
# a schema without parameters over nullary predicates. A truck has cargo areas
# in a row; an area can be loaded only while the areas nearer the door are free,
# and unloaded only while they are free.


def ground_trucks(num_trucks, num_locations, num_packages, num_areas, seed):
    rng = random.Random(seed)
    trucks = [f"t{i}" for i in range(num_trucks)]
    locations = [f"l{i}" for i in range(num_locations)]
    packages = [f"p{i}" for i in range(num_packages)]
    areas = [f"a{i}" for i in range(num_areas)]
    roads = sorted({(a, b) for a in locations for b in locations if a != b and
                    (abs(locations.index(a) - locations.index(b)) == 1 or rng.random() < 0.3)})
    origin = {p: rng.choice(locations) for p in packages}
    destination = {p: rng.choice([l for l in locations if l != origin[p]]) for p in packages}

    predicates = set()
    actions = []

    def action(action_name, pre, add, delete):
        for atom in pre + add + delete:
            predicates.add(atom)
        effect = " ".join([f"({a})" for a in add] + [f"(not ({d}))" for d in delete])
        actions.append(f"  (:action {action_name}\n    :parameters ()\n"
                       f"    :precondition (and {' '.join(f'({p})' for p in pre)})\n"
                       f"    :effect (and {effect}))")

    for t in trucks:
        for a, b in roads:
            action(f"drive-{t}-{a}-{b}", [f"at-{t}-{a}"], [f"at-{t}-{b}"], [f"at-{t}-{a}"])
        for p in packages:
            for l in locations:
                for i, area in enumerate(areas):
                    nearer = [f"free-{t}-{x}" for x in areas[i + 1:]]
                    action(f"load-{p}-{t}-{area}-{l}", [f"at-{t}-{l}", f"at-{p}-{l}", f"free-{t}-{area}"] + nearer,
                           [f"in-{p}-{t}-{area}"], [f"at-{p}-{l}", f"free-{t}-{area}"])
                    action(f"unload-{p}-{t}-{area}-{l}", [f"at-{t}-{l}", f"in-{p}-{t}-{area}"] + nearer,
                           [f"at-{p}-{l}", f"free-{t}-{area}"], [f"in-{p}-{t}-{area}"])
            for i, area in enumerate(areas):
                nearer = [f"free-{t}-{x}" for x in areas[i + 1:]]
                l = destination[p]
                action(f"deliver-{p}-{t}-{area}-{l}", [f"at-{t}-{l}", f"in-{p}-{t}-{area}"] + nearer,
                       [f"delivered-{p}", f"free-{t}-{area}"], [f"in-{p}-{t}-{area}"])
    for p in packages:
        predicates.add(f"delivered-{p}")
    domain = ["; Trucks carry packages in cargo areas, every action already ground by hand: an area is",
              "; loaded and unloaded only while the areas nearer the door are free. A truck or package",
              "; without an initial location takes no part in a problem.",
              "(define (domain ground-trucks)", "  (:requirements :strips)",
              "  (:predicates " + " ".join(f"({p})" for p in sorted(predicates)) + ")"]
    domain += actions
    domain.append(")")

    def make_problem(name, used_trucks, used_packages):
        init = [f"(at-{t}-{locations[i % len(locations)]})" for i, t in enumerate(trucks[:used_trucks])]
        init += [f"(free-{t}-{a})" for t in trucks[:used_trucks] for a in areas]
        init += [f"(at-{p}-{origin[p]})" for p in packages[:used_packages]]
        goal = [f"(delivered-{p})" for p in packages[:used_packages]]
        return problem("ground-trucks", name, {}, init, goal)
    return "\n".join(domain), make_problem


# ---------------------------------------------------------------------------
# timed-trucks: the trucks domain with deadlines as a grounder writes it out.
# Every action is a schema without parameters over nullary predicates. One
# clock counts the steps: each drive of any truck advances it by one step.
# Cargo areas are loaded and unloaded only while the areas nearer the door are
# free. Delivering a package at a location from step 1 on takes it out of play
# and records the delivery as made by that step or by a later one of the
# action's choosing (delivered_<package>_<location>_<step>); goals ask for
# deliveries by deadlines, or at a destination at any time.


def timed_trucks(num_trucks, num_locations, num_packages, num_areas, num_steps, seed):
    """A domain of trucks on a random connected road map over `num_steps` steps of time, with make_problem(name,
    used_trucks, used_packages, first_step, deadlines): the first used trucks and packages at random places, the
    clock at `first_step`; a package's goal is its delivery at its destination by the step `deadlines` gives for
    it, or, where that is None, at any time."""
    rng = random.Random(seed)
    trucks = [f"truck{i + 1}" for i in range(num_trucks)]
    locations = [f"l{i + 1}" for i in range(num_locations)]
    packages = [f"package{i + 1}" for i in range(num_packages)]
    areas = [f"a{i + 1}" for i in range(num_areas)]  # a1 at the door
    steps = [f"t{i}" for i in range(num_steps + 1)]
    roads = sorted({(a, b) for i, a in enumerate(locations) for j, b in enumerate(locations)
                    if i != j and (abs(i - j) == 1 or rng.random() < 0.5)})
    truck_start = {t: rng.choice(locations) for t in trucks}
    origin = {p: rng.choice(locations) for p in packages}
    destination = {p: rng.choice([l for l in locations if l != origin[p]]) for p in packages}

    predicates = []
    actions = []

    def action(name, pre, add, delete):
        for atom in pre + add + delete:
            if atom not in predicates:
                predicates.append(atom)
        effect = [f"({a})" for a in add] + [f"(not ({d}))" for d in delete]
        actions.append(f"  (:action {name}\n    :parameters ()\n"
                       f"    :precondition (and {' '.join(f'({p})' for p in pre)})\n"
                       f"    :effect (and {' '.join(effect)}))")

    for p in packages:
        for l in locations:
            for first in range(1, num_steps + 1):
                for by in range(first, num_steps + 1):
                    action(f"deliver_{p}_{l}_{steps[first]}_{steps[by]}", [f"time-now_{steps[first]}", f"at_{p}_{l}"],
                           [f"delivered_{p}_{l}_{steps[by]}", f"at-destination_{p}_{l}"], [f"at_{p}_{l}"])
    for i in range(num_steps):
        now, after = steps[i], steps[i + 1]
        for t in trucks:
            for a, b in roads:
                action(f"drive_{t}_{a}_{b}_{now}_{after}", [f"time-now_{now}", f"at_{t}_{a}"],
                       [f"time-now_{after}", f"at_{t}_{b}"], [f"at_{t}_{a}", f"time-now_{now}"])
    for kind in ("load", "unload"):
        for p in packages:
            for t in trucks:
                for k, area in enumerate(areas):
                    nearer = [f"free_{x}_{t}" for x in reversed(areas[:k])]
                    for l in locations:
                        if kind == "load":
                            action(f"load_{p}_{t}_{area}_{l}", [f"at_{t}_{l}", f"at_{p}_{l}", f"free_{area}_{t}"] + nearer,
                                   [f"in_{p}_{t}_{area}"], [f"free_{area}_{t}", f"at_{p}_{l}"])
                        else:
                            action(f"unload_{p}_{t}_{area}_{l}", [f"at_{t}_{l}", f"in_{p}_{t}_{area}"] + nearer,
                                   [f"at_{p}_{l}", f"free_{area}_{t}"], [f"in_{p}_{t}_{area}"])
    domain = [f"; Trucks with {num_areas} cargo areas each carry packages between {num_locations} locations within "
              f"{num_steps} steps of time,",
              "; every action written out ground: a drive advances the clock (time-now) one step, an area is loaded",
              "; and unloaded only while the areas nearer the door are free, and a delivery from step 1 on records the",
              "; step by which it was made. A truck or package without an initial location takes no part in a problem.",
              "(define (domain timed-trucks)", "  (:requirements :strips)",
              "  (:predicates " + " ".join(f"({p})" for p in predicates) + ")"]
    domain += actions
    domain.append(")")

    def make_problem(name, used_trucks, used_packages, first_step, deadlines):
        init = [f"(time-now_{steps[first_step]})"]
        init += [f"(at_{p}_{origin[p]})" for p in packages[:used_packages]]
        init += [f"(free_{a}_{t})" for t in trucks[:used_trucks] for a in reversed(areas)]
        init += [f"(at_{t}_{truck_start[t]})" for t in trucks[:used_trucks]]
        goal = [f"(delivered_{p}_{destination[p]}_{steps[by]})" if by is not None else f"(at-destination_{p}_{destination[p]})"
                for p, by in reversed(list(zip(packages, deadlines)))]
        return problem("timed-trucks", name, {}, init, goal)
    return "\n".join(domain), make_problem


# ---------------------------------------------------------------------------
# petri-alignment: aligning a recorded trace with a Petri net. Each net
# transition moves a token within its component; a trace event is consumed by a
# log move alone (cost 1) or together with a transition of its label (cost 0);
# a transition may also fire alone (cost 1). Every move is a schema of its own.


def petri_alignment(num_components, num_places, num_targets, trace_length, seed):
    rng = random.Random(seed)
    transitions = []  # (name, component, from, to, label)
    for c in range(num_components):
        for i in range(num_places):
            for j in range(num_targets):
                to = (i + 1 + j) % num_places
                transitions.append((f"t{c}-{i}-{to}", c, i, to, f"c{c}p{to}"))
    labels = sorted({t[4] for t in transitions})
    trace = [rng.choice(labels) for _ in range(trace_length)]
    actions = []
    predicates = {f"token-c{c}p{i}" for c in range(num_components) for i in range(num_places)}
    predicates |= {f"trace-at-{k}" for k in range(trace_length + 1)}

    def action(action_name, pre, add, delete, cost):
        effect = " ".join([f"({a})" for a in add] + [f"(not ({d}))" for d in delete])
        actions.append(f"  (:action {action_name}\n    :parameters ()\n"
                       f"    :precondition (and {' '.join(f'({p})' for p in pre)})\n"
                       f"    :effect (and {effect} (increase (total-cost) {cost})))")

    for t, c, i, to, label in transitions:
        action(f"model-{t}", [f"token-c{c}p{i}"], [f"token-c{c}p{to}"], [f"token-c{c}p{i}"], 1)
    for k, label in enumerate(trace):
        action(f"log-{k}-{label}", [f"trace-at-{k}"], [f"trace-at-{k + 1}"], [f"trace-at-{k}"], 1)
        for t, c, i, to, l in transitions:
            if l == label:
                action(f"sync-{k}-{t}", [f"trace-at-{k}", f"token-c{c}p{i}"],
                       [f"trace-at-{k + 1}", f"token-c{c}p{to}"], [f"trace-at-{k}", f"token-c{c}p{i}"], 0)
    domain = [f"; Aligning a trace of {trace_length} events with a Petri net of {num_components} components "
              "(schemas without parameters, as a compiler",
              "; of alignment problems writes them). A component without a token takes no part in a problem.",
              "(define (domain petri-alignment)", "  (:requirements :strips :action-costs)",
              "  (:predicates " + " ".join(f"({p})" for p in sorted(predicates)) + ")",
              "  (:functions (total-cost))"]
    domain += actions
    domain.append(")")

    def make_problem(name, used_components, first_event):
        """Aligns the events from `first_event` on, with the first `used_components` components."""
        init = [f"(token-c{c}p0)" for c in range(used_components)] + [f"(trace-at-{first_event})", "(= (total-cost) 0)"]
        goal = [f"(token-c{c}p0)" for c in range(used_components)] + [f"(trace-at-{trace_length})"]
        return problem("petri-alignment", name, {}, init, goal, metric=True)
    return "\n".join(domain), make_problem


# ---------------------------------------------------------------------------
# tetris: pieces slide over the cells of a grid. Squares take one cell, bars two
# (lying or standing); each move names three things, and each direction has its
# own static connectivity. Moving a bar costs more than moving a square.

TETRIS_DOMAIN = """
; Pieces slide one cell at a time over a grid: squares (one cell) and bars of two
; cells lying (row) or standing (column). Each move names three things; the
; static right, down and two-apart relations describe the grid.
(define (domain tetris)
  (:requirements :typing :action-costs)
  (:types position square - object)
  (:predicates (clear ?p - position)
               (at-square ?s - square ?p - position)
               (lying ?left ?right - position)
               (standing ?top ?bottom - position)
               (right ?a ?b - position)
               (down ?a ?b - position))
  (:functions (total-cost))
  (:action move-square-right
    :parameters (?s - square ?from ?to - position)
    :precondition (and (at-square ?s ?from) (clear ?to) (right ?from ?to))
    :effect (and (not (at-square ?s ?from)) (at-square ?s ?to) (clear ?from) (not (clear ?to))
                 (increase (total-cost) 1)))
  (:action move-square-left
    :parameters (?s - square ?from ?to - position)
    :precondition (and (at-square ?s ?from) (clear ?to) (right ?to ?from))
    :effect (and (not (at-square ?s ?from)) (at-square ?s ?to) (clear ?from) (not (clear ?to))
                 (increase (total-cost) 1)))
  (:action move-square-down
    :parameters (?s - square ?from ?to - position)
    :precondition (and (at-square ?s ?from) (clear ?to) (down ?from ?to))
    :effect (and (not (at-square ?s ?from)) (at-square ?s ?to) (clear ?from) (not (clear ?to))
                 (increase (total-cost) 1)))
  (:action move-square-up
    :parameters (?s - square ?from ?to - position)
    :precondition (and (at-square ?s ?from) (clear ?to) (down ?to ?from))
    :effect (and (not (at-square ?s ?from)) (at-square ?s ?to) (clear ?from) (not (clear ?to))
                 (increase (total-cost) 1)))
  (:action move-lying-right
    :parameters (?left ?right ?to - position)
    :precondition (and (lying ?left ?right) (clear ?to) (right ?right ?to))
    :effect (and (not (lying ?left ?right)) (lying ?right ?to) (clear ?left) (not (clear ?to))
                 (increase (total-cost) 2)))
  (:action move-lying-left
    :parameters (?left ?right ?to - position)
    :precondition (and (lying ?left ?right) (clear ?to) (right ?to ?left))
    :effect (and (not (lying ?left ?right)) (lying ?to ?left) (clear ?right) (not (clear ?to))
                 (increase (total-cost) 2)))
  (:action move-standing-down
    :parameters (?top ?bottom ?to - position)
    :precondition (and (standing ?top ?bottom) (clear ?to) (down ?bottom ?to))
    :effect (and (not (standing ?top ?bottom)) (standing ?bottom ?to) (clear ?top) (not (clear ?to))
                 (increase (total-cost) 2)))
  (:action move-standing-up
    :parameters (?top ?bottom ?to - position)
    :precondition (and (standing ?top ?bottom) (clear ?to) (down ?to ?top))
    :effect (and (not (standing ?top ?bottom)) (standing ?to ?top) (clear ?bottom) (not (clear ?to))
                 (increase (total-cost) 2)))
  (:action move-lying-down
    :parameters (?left ?right ?to - position)
    :precondition (and (lying ?left ?right) (clear ?to) (down ?left ?to)
                       (exists (?to2 - position) (and (clear ?to2) (down ?right ?to2) (right ?to ?to2))))
    :effect (and (not (lying ?left ?right)) (clear ?left) (clear ?right) (not (clear ?to))
                 (forall (?to2 - position) (when (and (down ?right ?to2) (right ?to ?to2))
                                                 (and (lying ?to ?to2) (not (clear ?to2)))))
                 (increase (total-cost) 2)))
  (:action move-standing-right
    :parameters (?top ?bottom ?to - position)
    :precondition (and (standing ?top ?bottom) (clear ?to) (right ?top ?to)
                       (exists (?to2 - position) (and (clear ?to2) (right ?bottom ?to2) (down ?to ?to2))))
    :effect (and (not (standing ?top ?bottom)) (clear ?top) (clear ?bottom) (not (clear ?to))
                 (forall (?to2 - position) (when (and (right ?bottom ?to2) (down ?to ?to2))
                                                 (and (standing ?to ?to2) (not (clear ?to2)))))
                 (increase (total-cost) 2)))
)
"""


def tetris(name, width, height, squares, lying, standing, goal_row):
    cell = lambda x, y: f"c{x}-{y}"
    positions = [cell(x, y) for y in range(height) for x in range(width)]
    occupied = set()
    init = []
    names = [f"s{i}" for i in range(len(squares))]
    for s, (x, y) in zip(names, squares):
        init.append(f"(at-square {s} {cell(x, y)})")
        occupied.add((x, y))
    for x, y in lying:
        init.append(f"(lying {cell(x, y)} {cell(x + 1, y)})")
        occupied |= {(x, y), (x + 1, y)}
    for x, y in standing:
        init.append(f"(standing {cell(x, y)} {cell(x, y + 1)})")
        occupied |= {(x, y), (x, y + 1)}
    init += [f"(clear {cell(x, y)})" for y in range(height) for x in range(width) if (x, y) not in occupied]
    init += [f"(right {cell(x, y)} {cell(x + 1, y)})" for y in range(height) for x in range(width - 1)]
    init += [f"(down {cell(x, y)} {cell(x, y + 1)})" for y in range(height - 1) for x in range(width)]
    init.append("(= (total-cost) 0)")
    goal = [f"(clear {cell(x, goal_row)})" for x in range(width)]
    return problem("tetris", name, {"position": positions, "square": names}, init, goal, metric=True)


# ---------------------------------------------------------------------------
# nomystery: a truck with fuel levels; a road costs fuel levels, (sum ?a ?b ?c)
# says level a plus level b is level c.

NOMYSTERY_DOMAIN = """
; A truck carries packages between locations; driving a road burns the road's
; fuel levels and fuel never comes back. (sum ?a ?b ?c): level a plus level b is c.
(define (domain nomystery)
  (:requirements :typing)
  (:types location truck package level)
  (:predicates (at ?t - truck ?l - location)
               (pkg-at ?p - package ?l - location)
               (in ?p - package ?t - truck)
               (connected ?from ?to - location)
               (fuel-cost ?from ?to - location ?c - level)
               (fuel ?t - truck ?f - level)
               (sum ?a ?b ?c - level))
  (:action drive
    :parameters (?t - truck ?from ?to - location ?cost ?before ?after - level)
    :precondition (and (at ?t ?from) (connected ?from ?to) (fuel-cost ?from ?to ?cost)
                       (fuel ?t ?before) (sum ?after ?cost ?before))
    :effect (and (not (at ?t ?from)) (at ?t ?to) (not (fuel ?t ?before)) (fuel ?t ?after)))
  (:action load
    :parameters (?p - package ?t - truck ?l - location)
    :precondition (and (at ?t ?l) (pkg-at ?p ?l))
    :effect (and (not (pkg-at ?p ?l)) (in ?p ?t)))
  (:action unload
    :parameters (?p - package ?t - truck ?l - location)
    :precondition (and (at ?t ?l) (in ?p ?t))
    :effect (and (not (in ?p ?t)) (pkg-at ?p ?l)))
)
"""


def nomystery(name, num_locations, num_packages, num_trucks, fuel, seed):
    rng = random.Random(seed)
    locations = [f"l{i}" for i in range(num_locations)]
    packages = [f"p{i}" for i in range(num_packages)]
    trucks = [f"t{i}" for i in range(num_trucks)]
    levels = [f"f{i}" for i in range(fuel + 1)]
    init = []
    for i in range(num_locations):
        for j in range(num_locations):
            if i != j and (abs(i - j) == 1 or rng.random() < 0.25):
                cost = rng.randint(1, 2)
                init += [f"(connected l{i} l{j})", f"(fuel-cost l{i} l{j} f{cost})"]
    init += [f"(sum f{a} f{b} f{a + b})" for a in range(fuel + 1) for b in range(fuel + 1 - a)]
    init += [f"(at {t} l0)" for t in trucks] + [f"(fuel {t} f{fuel})" for t in trucks]
    origin = {p: rng.randrange(num_locations) for p in packages}
    init += [f"(pkg-at {p} l{origin[p]})" for p in packages]
    goal = [f"(pkg-at {p} l{(origin[p] + 1 + rng.randrange(num_locations - 1)) % num_locations})" for p in packages]
    return problem("nomystery", name, {"location": locations, "package": packages, "truck": trucks, "level": levels},
                   init, goal)


# ---------------------------------------------------------------------------
# pathways: chemical reactions. Up to a number of substances are chosen and made
# available; reactions combine available molecules into complexes. A molecule is
# present when it is available or part of an available complex (derived), and
# catalysed reactions need their catalyst present.

PATHWAYS_DOMAIN = """
; Reactions combine available molecules into complexes; at most as many
; substances can be chosen as the levels allow. (present ?m): ?m is available or
; a part of an available complex; catalysed reactions need their catalyst present.
(define (domain pathways)
  (:requirements :typing :derived-predicates :negative-preconditions)
  (:types level molecule - object simple complex - molecule)
  (:predicates (association-reaction ?x1 ?x2 - molecule ?x3 - complex)
               (catalyzed-association-reaction ?x1 ?x2 - molecule ?x3 - complex ?c - molecule)
               (part-of ?x - molecule ?c - complex)
               (chosen ?s - simple)
               (available ?x - molecule)
               (possible ?s - simple)
               (num-subs ?l - level)
               (next ?l1 ?l2 - level)
               (present ?x - molecule)
               (goal-reached))
  (:derived (present ?x - molecule) (available ?x))
  (:derived (present ?x - molecule) (exists (?c - complex) (and (part-of ?x ?c) (present ?c))))
  (:action choose
    :parameters (?x - simple ?l1 ?l2 - level)
    :precondition (and (possible ?x) (not (chosen ?x)) (num-subs ?l2) (next ?l1 ?l2))
    :effect (and (chosen ?x) (not (num-subs ?l2)) (num-subs ?l1)))
  (:action initialize
    :parameters (?x - simple)
    :precondition (and (chosen ?x) (not (available ?x)))
    :effect (available ?x))
  (:action associate
    :parameters (?x1 ?x2 - molecule ?x3 - complex)
    :precondition (and (association-reaction ?x1 ?x2 ?x3) (available ?x1) (available ?x2))
    :effect (and (not (available ?x1)) (not (available ?x2)) (available ?x3)))
  (:action associate-with-catalyze
    :parameters (?x1 ?x2 - molecule ?x3 - complex ?c - molecule)
    :precondition (and (catalyzed-association-reaction ?x1 ?x2 ?x3 ?c) (available ?x1) (available ?x2) (present ?c))
    :effect (and (not (available ?x1)) (not (available ?x2)) (available ?x3)))
)
"""


def pathways(name, num_simple, num_complex, num_levels, num_goals, seed):
    rng = random.Random(seed)
    simple = [f"s{i}" for i in range(num_simple)]
    complex_ = [f"c{i}" for i in range(num_complex)]
    levels = [f"n{i}" for i in range(num_levels + 1)]
    init = [f"(possible {s})" for s in simple]
    init += [f"(next n{i} n{i + 1})" for i in range(num_levels)] + [f"(num-subs n{num_levels})"]
    molecules = list(simple)
    for c in complex_:
        a, b = rng.sample(molecules, 2)
        if rng.random() < 0.35 and len(molecules) > 2:
            catalyst = rng.choice([m for m in molecules if m not in (a, b)])
            init.append(f"(catalyzed-association-reaction {a} {b} {c} {catalyst})")
        else:
            init.append(f"(association-reaction {a} {b} {c})")
        init += [f"(part-of {a} {c})", f"(part-of {b} {c})"]
        molecules.append(c)
    goal = [f"(present {c})" for c in rng.sample(complex_, num_goals)]
    return problem("pathways", name, {"simple": simple, "complex": complex_, "level": levels}, init, goal)


# ---------------------------------------------------------------------------
# rovers: rovers drive over their own static graphs, sample soil and rock, take
# images with calibrated cameras and send data to a lander they can see.

ROVERS_DOMAIN = """
; Rovers drive over their own traversal graphs, sample soil and rock into a
; store, calibrate cameras on targets, take images and send the data to the
; lander from a waypoint that sees it; the lander's channel takes one message.
(define (domain rovers)
  (:requirements :typing)
  (:types rover waypoint store camera mode lander objective)
  (:predicates (at ?x - rover ?y - waypoint) (at-lander ?x - lander ?y - waypoint)
               (can-traverse ?r - rover ?x - waypoint ?y - waypoint)
               (equipped-for-soil-analysis ?r - rover) (equipped-for-rock-analysis ?r - rover)
               (equipped-for-imaging ?r - rover)
               (empty ?s - store) (have-rock-analysis ?r - rover ?w - waypoint)
               (have-soil-analysis ?r - rover ?w - waypoint) (full ?s - store)
               (calibrated ?c - camera ?r - rover) (supports ?c - camera ?m - mode)
               (available ?r - rover) (visible ?w - waypoint ?p - waypoint)
               (have-image ?r - rover ?o - objective ?m - mode)
               (communicated-soil-data ?w - waypoint) (communicated-rock-data ?w - waypoint)
               (communicated-image-data ?o - objective ?m - mode)
               (at-soil-sample ?w - waypoint) (at-rock-sample ?w - waypoint)
               (visible-from ?o - objective ?w - waypoint)
               (store-of ?s - store ?r - rover) (calibration-target ?i - camera ?o - objective)
               (on-board ?i - camera ?r - rover) (channel-free ?l - lander))
  (:action navigate
    :parameters (?x - rover ?y - waypoint ?z - waypoint)
    :precondition (and (can-traverse ?x ?y ?z) (available ?x) (at ?x ?y) (visible ?y ?z))
    :effect (and (not (at ?x ?y)) (at ?x ?z)))
  (:action sample-soil
    :parameters (?x - rover ?s - store ?p - waypoint)
    :precondition (and (at ?x ?p) (at-soil-sample ?p) (equipped-for-soil-analysis ?x) (store-of ?s ?x) (empty ?s))
    :effect (and (not (empty ?s)) (full ?s) (have-soil-analysis ?x ?p) (not (at-soil-sample ?p))))
  (:action sample-rock
    :parameters (?x - rover ?s - store ?p - waypoint)
    :precondition (and (at ?x ?p) (at-rock-sample ?p) (equipped-for-rock-analysis ?x) (store-of ?s ?x) (empty ?s))
    :effect (and (not (empty ?s)) (full ?s) (have-rock-analysis ?x ?p) (not (at-rock-sample ?p))))
  (:action drop
    :parameters (?x - rover ?y - store)
    :precondition (and (store-of ?y ?x) (full ?y))
    :effect (and (not (full ?y)) (empty ?y)))
  (:action calibrate
    :parameters (?r - rover ?i - camera ?t - objective ?w - waypoint)
    :precondition (and (equipped-for-imaging ?r) (calibration-target ?i ?t) (at ?r ?w) (visible-from ?t ?w) (on-board ?i ?r))
    :effect (calibrated ?i ?r))
  (:action take-image
    :parameters (?r - rover ?p - waypoint ?o - objective ?i - camera ?m - mode)
    :precondition (and (calibrated ?i ?r) (on-board ?i ?r) (equipped-for-imaging ?r) (supports ?i ?m)
                       (visible-from ?o ?p) (at ?r ?p))
    :effect (and (have-image ?r ?o ?m) (not (calibrated ?i ?r))))
  (:action communicate-soil-data
    :parameters (?r - rover ?l - lander ?p - waypoint ?x - waypoint ?y - waypoint)
    :precondition (and (at ?r ?x) (at-lander ?l ?y) (have-soil-analysis ?r ?p) (visible ?x ?y) (available ?r) (channel-free ?l))
    :effect (communicated-soil-data ?p))
  (:action communicate-rock-data
    :parameters (?r - rover ?l - lander ?p - waypoint ?x - waypoint ?y - waypoint)
    :precondition (and (at ?r ?x) (at-lander ?l ?y) (have-rock-analysis ?r ?p) (visible ?x ?y) (available ?r) (channel-free ?l))
    :effect (communicated-rock-data ?p))
  (:action communicate-image-data
    :parameters (?r - rover ?l - lander ?o - objective ?m - mode ?x - waypoint ?y - waypoint)
    :precondition (and (at ?r ?x) (at-lander ?l ?y) (have-image ?r ?o ?m) (visible ?x ?y) (available ?r) (channel-free ?l))
    :effect (communicated-image-data ?o ?m))
)
"""


def rovers(name, num_rovers, num_waypoints, num_objectives, num_samples, seed):
    rng = random.Random(seed)
    rov = [f"r{i}" for i in range(num_rovers)]
    wps = [f"w{i}" for i in range(num_waypoints)]
    objectives = [f"o{i}" for i in range(num_objectives)]
    cameras = [f"cam{i}" for i in range(num_rovers)]
    stores = [f"st{i}" for i in range(num_rovers)]
    modes = ["colour", "high-res"]
    init = ["(at-lander lan w0)", "(channel-free lan)"]
    visible = set()
    for i in range(num_waypoints):
        for j in range(num_waypoints):
            if i != j and (abs(i - j) == 1 or rng.random() < 0.3):
                visible |= {(i, j), (j, i)}
    init += [f"(visible w{i} w{j})" for i, j in sorted(visible)]
    for k, r in enumerate(rov):
        init += [f"(at {r} w{rng.randrange(num_waypoints)})", f"(available {r})", f"(store-of {stores[k]} {r})",
                 f"(empty {stores[k]})", f"(equipped-for-soil-analysis {r})", f"(equipped-for-rock-analysis {r})",
                 f"(equipped-for-imaging {r})", f"(on-board {cameras[k]} {r})", f"(supports {cameras[k]} {modes[k % 2]})",
                 f"(calibration-target {cameras[k]} {objectives[k % num_objectives]})"]
        init += [f"(can-traverse {r} w{i} w{j})" for i, j in sorted(visible) if rng.random() < 0.8 or abs(i - j) == 1]
    samples = rng.sample(range(1, num_waypoints), num_samples)
    init += [f"(at-soil-sample w{w})" for w in samples[: (num_samples + 1) // 2]]
    init += [f"(at-rock-sample w{w})" for w in samples[(num_samples + 1) // 2:]]
    for o in objectives:
        init += [f"(visible-from {o} w{w})" for w in rng.sample(range(num_waypoints), 2)]
    goal = [f"(communicated-soil-data w{samples[0]})", f"(communicated-image-data o0 {modes[0]})"]
    if num_samples > 1:
        goal.append(f"(communicated-rock-data w{samples[-1]})")
    return problem("rovers", name, {"rover": rov, "waypoint": wps, "store": stores, "camera": cameras, "mode": modes,
                                    "lander": ["lan"], "objective": objectives}, init, goal)


# ---------------------------------------------------------------------------
# schedule: parts go through machines; each machine changes some properties and
# removes others through conditional and universal effects; a machine is busy
# until time steps on, and a part is scheduled for one machine per step.

def schedule_domain():
    machines = {
        # machine: (properties it sets, properties it removes, requirements)
        "polish": (["surface-polished"], ["surface-rough"], []),
        "roll": (["shape-cylindrical"], ["surface-polished", "painted-red", "painted-blue", "has-hole"], []),
        "lathe": (["shape-cylindrical", "surface-rough"], ["painted-red", "painted-blue", "surface-polished"], []),
        "grind": (["surface-smooth"], ["surface-rough", "painted-red", "painted-blue"], []),
        "punch": (["has-hole", "surface-rough"], ["surface-polished", "surface-smooth"], []),
        "drill": (["has-hole"], [], ["shape-cylindrical"]),
        "spray-red": (["painted-red"], ["painted-blue"], []),
        "spray-blue": (["painted-blue"], ["painted-red"], []),
        "immersion-red": (["painted-red"], ["painted-blue"], ["shape-cylindrical"]),
        "immersion-blue": (["painted-blue"], ["painted-red"], ["shape-cylindrical"]),
    }
    properties = sorted({p for sets, removes, needs in machines.values() for p in sets + removes + needs})
    lines = ["; Parts go through machines that set some properties of a part and remove others (conditional",
             "; effects); a machine works one part per time step, and a part is worked once per step.",
             "(define (domain schedule)",
             "  (:requirements :typing :negative-preconditions :conditional-effects)",
             "  (:types part machine)",
             "  (:constants " + " ".join(machines) + " - machine)",
             "  (:predicates (busy ?m - machine) (scheduled ?x - part) (objscheduled)",
             "               " + " ".join(f"({p} ?x - part)" for p in properties) + ")"]
    for m, (sets, removes, needs) in machines.items():
        pre = [f"(not (busy {m}))", "(not (scheduled ?x))"] + [f"({p} ?x)" for p in needs]
        effects = ["(busy " + m + ")", "(scheduled ?x)", "(objscheduled)"] + [f"({p} ?x)" for p in sets]
        effects += [f"(when ({p} ?x) (not ({p} ?x)))" for p in removes]
        lines.append(f"  (:action do-{m}\n    :parameters (?x - part)\n    :precondition (and {' '.join(pre)})\n"
                     f"    :effect (and {' '.join(effects)}))")
    lines.append("  (:action do-time-step\n    :parameters ()\n    :precondition (objscheduled)\n"
                 "    :effect (and (not (objscheduled))\n"
                 "                 (forall (?x - part) (when (scheduled ?x) (not (scheduled ?x))))\n"
                 "                 (forall (?m - machine) (when (busy ?m) (not (busy ?m))))))")
    lines.append(")")
    return "\n".join(lines), properties


def schedule(name, num_parts, seed, properties):
    rng = random.Random(seed)
    parts = [f"part{i}" for i in range(num_parts)]
    init, goal = [], []
    for p in parts:
        init.append(f"(surface-rough {p})")
        goal.append(rng.choice(["(has-hole {0})", "(surface-polished {0})", "(painted-red {0})", "(surface-smooth {0})"]).format(p))
        goal.append(rng.choice(["(painted-blue {0})", "(shape-cylindrical {0})"]).format(p))
    return problem("schedule", name, {"part": parts}, init, goal)


# ---------------------------------------------------------------------------
# assembly: an assembly takes its parts once every part it requires is
# available and committed to it (universal preconditions); a part removed
# again returns to being available (conditional effects).

ASSEMBLY_DOMAIN = """
; An assembly is built from the parts it requires: a part must be available to be
; committed, and the assembly is put together once every required part is
; committed to it. Taking an assembly apart frees its parts again.
(define (domain assembly)
  (:requirements :typing :negative-preconditions :universal-preconditions :conditional-effects)
  (:types assembly)
  (:predicates (available ?x - assembly) (complete ?x - assembly)
               (part-of ?x ?y - assembly) (committed ?x ?y - assembly) (incorporated ?x ?y - assembly)
               (before ?x ?y - assembly))
  (:action commit
    :parameters (?part ?whole - assembly)
    :precondition (and (part-of ?part ?whole) (available ?part) (not (complete ?whole))
                       (forall (?earlier - assembly) (imply (and (before ?earlier ?part) (part-of ?earlier ?whole))
                                                            (committed ?earlier ?whole))))
    :effect (and (committed ?part ?whole) (not (available ?part))))
  (:action release
    :parameters (?part ?whole - assembly)
    :precondition (and (committed ?part ?whole) (not (complete ?whole)))
    :effect (and (not (committed ?part ?whole)) (available ?part)))
  (:action assemble
    :parameters (?whole - assembly)
    :precondition (and (not (complete ?whole))
                       (forall (?part - assembly) (imply (part-of ?part ?whole) (committed ?part ?whole))))
    :effect (and (complete ?whole) (available ?whole)
                 (forall (?part - assembly) (when (part-of ?part ?whole)
                                                  (and (not (committed ?part ?whole)) (incorporated ?part ?whole))))))
  (:action disassemble
    :parameters (?whole - assembly)
    :precondition (and (complete ?whole) (available ?whole))
    :effect (and (not (complete ?whole)) (not (available ?whole))
                 (forall (?part - assembly) (when (incorporated ?part ?whole)
                                                  (and (not (incorporated ?part ?whole)) (available ?part))))))
)
"""


def assembly(name, tree, order):
    """`tree` maps each assembly to its parts; leaves start available."""
    names = sorted(set(tree) | {p for parts in tree.values() for p in parts})
    init = [f"(part-of {p} {w})" for w, parts in sorted(tree.items()) for p in parts]
    init += [f"(available {x})" for x in names if x not in tree]
    init += [f"(before {a} {b})" for a, b in order]
    root = [w for w in tree if all(w not in parts for parts in tree.values())][0]
    return problem("assembly", name, {"assembly": names}, init, [f"(complete {root})"])


# ---------------------------------------------------------------------------
# sokoban: a player walks and pushes stones over a grid with walls; pushing
# a stone onto a goal cell and off it are schemas of their own.

SOKOBAN_DOMAIN = """
; A player walks over the cells of a warehouse and pushes stones; a push costs 1,
; walking costs nothing. Pushing onto a goal cell, within goal cells or off them
; are schemas of their own, as each changes at-goal differently.
(define (domain sokoban)
  (:requirements :typing :action-costs)
  (:types thing location direction - object player stone - thing)
  (:predicates (clear ?l - location) (at ?t - thing ?l - location) (at-goal ?s - stone)
               (is-goal ?l - location) (is-nongoal ?l - location)
               (move-dir ?from ?to - location ?dir - direction))
  (:functions (total-cost))
  (:action move
    :parameters (?p - player ?from ?to - location ?dir - direction)
    :precondition (and (at ?p ?from) (clear ?to) (move-dir ?from ?to ?dir))
    :effect (and (not (at ?p ?from)) (not (clear ?to)) (at ?p ?to) (clear ?from)))
  (:action push-to-nongoal
    :parameters (?p - player ?s - stone ?ppos ?from ?to - location ?dir - direction)
    :precondition (and (at ?p ?ppos) (at ?s ?from) (clear ?to) (move-dir ?ppos ?from ?dir)
                       (move-dir ?from ?to ?dir) (is-nongoal ?to) (is-nongoal ?from))
    :effect (and (not (at ?p ?ppos)) (not (at ?s ?from)) (not (clear ?to)) (at ?p ?from) (at ?s ?to)
                 (clear ?ppos) (increase (total-cost) 1)))
  (:action push-to-goal
    :parameters (?p - player ?s - stone ?ppos ?from ?to - location ?dir - direction)
    :precondition (and (at ?p ?ppos) (at ?s ?from) (clear ?to) (move-dir ?ppos ?from ?dir)
                       (move-dir ?from ?to ?dir) (is-goal ?to) (is-nongoal ?from))
    :effect (and (not (at ?p ?ppos)) (not (at ?s ?from)) (not (clear ?to)) (at ?p ?from) (at ?s ?to)
                 (clear ?ppos) (at-goal ?s) (increase (total-cost) 1)))
  (:action push-off-goal
    :parameters (?p - player ?s - stone ?ppos ?from ?to - location ?dir - direction)
    :precondition (and (at ?p ?ppos) (at ?s ?from) (clear ?to) (move-dir ?ppos ?from ?dir)
                       (move-dir ?from ?to ?dir) (is-nongoal ?to) (is-goal ?from))
    :effect (and (not (at ?p ?ppos)) (not (at ?s ?from)) (not (clear ?to)) (at ?p ?from) (at ?s ?to)
                 (clear ?ppos) (not (at-goal ?s)) (increase (total-cost) 1)))
  (:action push-within-goals
    :parameters (?p - player ?s - stone ?ppos ?from ?to - location ?dir - direction)
    :precondition (and (at ?p ?ppos) (at ?s ?from) (clear ?to) (move-dir ?ppos ?from ?dir)
                       (move-dir ?from ?to ?dir) (is-goal ?to) (is-goal ?from))
    :effect (and (not (at ?p ?ppos)) (not (at ?s ?from)) (not (clear ?to)) (at ?p ?from) (at ?s ?to)
                 (clear ?ppos) (increase (total-cost) 1)))
)
"""


def sokoban(name, rows):
    """`rows`: '#' wall, ' ' floor, '.' goal, '$' stone, '*' stone on goal, '@' player."""
    cells = {(x, y): c for y, row in enumerate(rows) for x, c in enumerate(row) if c != "#"}
    loc = lambda x, y: f"pos-{x}-{y}"
    stones = [f"stone{i}" for i, (_, c) in enumerate(sorted(cells.items())) if c in "$*"]
    init = []
    k = 0
    for (x, y), c in sorted(cells.items()):
        init.append(f"(is-goal {loc(x, y)})" if c in ".*" else f"(is-nongoal {loc(x, y)})")
        if c == "@":
            init.append(f"(at player {loc(x, y)})")
        elif c in "$*":
            init.append(f"(at {stones[k]} {loc(x, y)})")
            if c == "*":
                init.append(f"(at-goal {stones[k]})")
            k += 1
        else:
            init.append(f"(clear {loc(x, y)})")
        for d, (dx, dy) in {"dir-left": (-1, 0), "dir-right": (1, 0), "dir-up": (0, -1), "dir-down": (0, 1)}.items():
            if (x + dx, y + dy) in cells:
                init.append(f"(move-dir {loc(x, y)} {loc(x + dx, y + dy)} {d})")
    init.append("(= (total-cost) 0)")
    goal = [f"(at-goal {s})" for s in stones]
    return problem("sokoban", name, {"direction": ["dir-left", "dir-right", "dir-up", "dir-down"], "player": ["player"],
                                     "stone": stones, "location": [loc(x, y) for x, y in sorted(cells)]},
                   init, goal, metric=True)


# ---------------------------------------------------------------------------
# folding: a chain of nodes on a grid. Each bond has a heading; a rotation at a
# node turns every bond after it. Node coordinates, collisions and contacts are
# derived from the headings, which makes many ground axioms.

FOLDING_DOMAIN = """
; A chain of nodes lies on a grid. Each bond has a heading; turning at a node
; turns every later bond a quarter clockwise or anticlockwise. Coordinates are
; derived along the chain, two nodes collide when both coordinates agree, and a
; contact is two nodes side by side.
(define (domain folding)
  (:requirements :typing :derived-predicates :negative-preconditions :conditional-effects)
  (:types node coord heading)
  (:predicates (heading ?n - node ?h - heading)
               (next ?n ?m - node) (after ?m ?n - node) (earlier ?n ?m - node)
               (cw ?h ?h2 - heading) (origin ?n - node ?x ?y - coord)
               (step-x ?h - heading ?x ?x2 - coord) (step-y ?h - heading ?y ?y2 - coord)
               (adjacent ?x ?x2 - coord) (want-contact ?n ?m - node)
               (at-x ?n - node ?x - coord) (at-y ?n - node ?y - coord)
               (same-x ?n ?m - node) (same-y ?n ?m - node)
               (near-x ?n ?m - node) (near-y ?n ?m - node)
               (collision) (contact ?n ?m - node))
  (:derived (at-x ?n - node ?x - coord) (exists (?y - coord) (origin ?n ?x ?y)))
  (:derived (at-y ?n - node ?y - coord) (exists (?x - coord) (origin ?n ?x ?y)))
  (:derived (at-x ?m - node ?x2 - coord)
            (exists (?n - node ?x - coord ?h - heading) (and (next ?n ?m) (at-x ?n ?x) (heading ?m ?h) (step-x ?h ?x ?x2))))
  (:derived (at-y ?m - node ?y2 - coord)
            (exists (?n - node ?y - coord ?h - heading) (and (next ?n ?m) (at-y ?n ?y) (heading ?m ?h) (step-y ?h ?y ?y2))))
  (:derived (same-x ?n ?m - node) (exists (?x - coord) (and (earlier ?n ?m) (at-x ?n ?x) (at-x ?m ?x))))
  (:derived (same-y ?n ?m - node) (exists (?y - coord) (and (earlier ?n ?m) (at-y ?n ?y) (at-y ?m ?y))))
  (:derived (near-x ?n ?m - node) (exists (?x ?x2 - coord) (and (want-contact ?n ?m) (at-x ?n ?x) (at-x ?m ?x2) (adjacent ?x ?x2))))
  (:derived (near-y ?n ?m - node) (exists (?y ?y2 - coord) (and (want-contact ?n ?m) (at-y ?n ?y) (at-y ?m ?y2) (adjacent ?y ?y2))))
  (:derived (collision) (exists (?n ?m - node) (and (same-x ?n ?m) (same-y ?n ?m))))
  (:derived (contact ?n ?m - node) (or (and (same-x ?n ?m) (near-y ?n ?m)) (and (same-y ?n ?m) (near-x ?n ?m))))
  (:action turn-clockwise
    :parameters (?n - node)
    :precondition (not (collision))
    :effect (forall (?m - node ?h ?h2 - heading)
              (when (and (after ?m ?n) (heading ?m ?h) (cw ?h ?h2)) (and (not (heading ?m ?h)) (heading ?m ?h2)))))
  (:action turn-anticlockwise
    :parameters (?n - node)
    :precondition (not (collision))
    :effect (forall (?m - node ?h ?h2 - heading)
              (when (and (after ?m ?n) (heading ?m ?h2) (cw ?h ?h2)) (and (not (heading ?m ?h2)) (heading ?m ?h)))))
)
"""


def folding(name, num_nodes, contacts):
    nodes = [f"n{i}" for i in range(num_nodes)]
    extent = num_nodes - 1
    coords = [f"k{i}" for i in range(2 * extent + 1)]
    headings = ["east", "south", "west", "north"]
    init = [f"(origin n0 k{extent} k{extent})"]
    init += [f"(next n{i} n{i + 1})" for i in range(num_nodes - 1)]
    init += [f"(after n{j} n{i})" for i in range(1, num_nodes - 1) for j in range(i + 1, num_nodes)]
    init += [f"(earlier n{i} n{j})" for i in range(num_nodes) for j in range(i + 2, num_nodes)]
    init += [f"(cw {headings[i]} {headings[(i + 1) % 4]})" for i in range(4)]
    init += [f"(heading n{i} east)" for i in range(1, num_nodes)]
    for i in range(len(coords)):
        if i + 1 < len(coords):
            init += [f"(step-x east k{i} k{i + 1})", f"(step-x west k{i + 1} k{i})",
                     f"(step-y south k{i} k{i + 1})", f"(step-y north k{i + 1} k{i})",
                     f"(adjacent k{i} k{i + 1})", f"(adjacent k{i + 1} k{i})"]
        init += [f"(step-x north k{i} k{i})", f"(step-x south k{i} k{i})",
                 f"(step-y east k{i} k{i})", f"(step-y west k{i} k{i})"]
    init += [f"(want-contact n{a} n{b})" for a, b in contacts]
    goal = ["(not (collision))"] + [f"(contact n{a} n{b})" for a, b in contacts]
    return problem("folding", name, {"node": nodes, "coord": coords, "heading": headings}, init, goal)



# ---------------------------------------------------------------------------
# folding-passes: beads strung on a grid, folded at a bead by a quarter turn.
# A fold only turns the pivot's bond and raises a busy flag; a lifting pass
# walks the later beads, turning their bonds and taking them off the grid, and
# a laying pass walks them again, putting each one next to the bead before it.
# Where a bead goes is read from a disjunction over the bond's direction, two
# coordinate equalities and a static successor relation on coordinates.

FOLDING_PASSES_DOMAIN = """
; Beads strung on a grid are folded at a bead: the pivot's bond turns a quarter,
; and two passes carry the turn along the string. The lifting pass turns every
; later bond and takes its bead off the grid; the laying pass puts each later
; bead back next to the bead before it, where its bond points, if that cell is
; empty. No other fold starts while the passes run. A fold costs 1, a pass step 0.
(define (domain folding-passes)
  (:requirements :typing :negative-preconditions :equality :disjunctive-preconditions :action-costs)
  (:types bead coord dir spin)
  (:constants north east south west - dir)
  (:predicates (turns ?d - dir ?s - spin ?d2 - dir)
               (succ ?c ?c2 - coord)
               (link ?a ?b - bead)
               (tail ?b - bead)
               (pos ?b - bead ?x ?y - coord)
               (bond ?b - bead ?d - dir)
               (empty ?x ?y - coord)
               (busy)
               (spinning ?s - spin)
               (pivot ?b - bead)
               (lifting ?b - bead)
               (laying ?b - bead))
  (:functions (total-cost))
  (:action fold
    :parameters (?b - bead ?s - spin ?d ?d2 - dir)
    :precondition (and (not (busy)) (bond ?b ?d) (turns ?d ?s ?d2))
    :effect (and (busy) (not (bond ?b ?d)) (bond ?b ?d2) (spinning ?s) (pivot ?b) (lifting ?b)
                 (increase (total-cost) 1)))
  (:action lift
    :parameters (?a ?b - bead ?s - spin ?x ?y - coord ?d ?d2 - dir)
    :precondition (and (lifting ?a) (link ?a ?b) (spinning ?s) (pos ?b ?x ?y) (bond ?b ?d) (turns ?d ?s ?d2))
    :effect (and (not (lifting ?a)) (lifting ?b) (not (pos ?b ?x ?y)) (empty ?x ?y)
                 (not (bond ?b ?d)) (bond ?b ?d2) (increase (total-cost) 0)))
  (:action lift-tail
    :parameters (?a ?b ?p - bead ?s - spin ?x ?y - coord)
    :precondition (and (lifting ?a) (link ?a ?b) (tail ?b) (pos ?b ?x ?y) (pivot ?p) (spinning ?s))
    :effect (and (not (lifting ?a)) (not (pos ?b ?x ?y)) (empty ?x ?y) (not (pivot ?p)) (not (spinning ?s))
                 (laying ?p) (increase (total-cost) 0)))
  (:action lay
    :parameters (?a - bead ?x ?y - coord ?d - dir ?b - bead ?x2 ?y2 - coord)
    :precondition (and (laying ?a) (link ?a ?b) (pos ?a ?x ?y) (bond ?a ?d) (empty ?x2 ?y2)
                       (or (and (= ?d north) (= ?x ?x2) (succ ?y2 ?y))
                           (and (= ?d south) (= ?x ?x2) (succ ?y ?y2))
                           (and (= ?d west) (= ?y ?y2) (succ ?x2 ?x))
                           (and (= ?d east) (= ?y ?y2) (succ ?x ?x2))))
    :effect (and (not (laying ?a)) (laying ?b) (pos ?b ?x2 ?y2) (not (empty ?x2 ?y2))
                 (increase (total-cost) 0)))
  (:action settle
    :parameters (?b - bead)
    :precondition (and (laying ?b) (tail ?b))
    :effect (and (not (laying ?b)) (not (busy)) (increase (total-cost) 0)))
)
"""

FOLD_STEP = {"north": (0, -1), "east": (1, 0), "south": (0, 1), "west": (-1, 0)}
FOLD_ORDER = ["north", "east", "south", "west"]


def folding_passes(name, num_beads, folds, seed):
    """A straight string of beads pointing east from the middle of the grid; the goal
    places every bead where `folds` random folds that keep the string apart put it."""
    rng = random.Random(seed)
    size = 2 * num_beads - 1
    mid = num_beads - 1
    bonds = ["east"] * (num_beads - 1)

    def cells(bonds):
        x, y = mid, mid
        out = [(x, y)]
        for d in bonds:
            x, y = x + FOLD_STEP[d][0], y + FOLD_STEP[d][1]
            out.append((x, y))
        return out

    done = 0
    while done < folds or bonds == ["east"] * (num_beads - 1):
        b = rng.randrange(num_beads - 1)
        turn = rng.choice([1, 3])
        new = bonds[:b] + [FOLD_ORDER[(FOLD_ORDER.index(d) + turn) % 4] for d in bonds[b:]]
        placed = cells(new)
        if len(set(placed)) == num_beads and all(0 <= c < size for xy in placed for c in xy):
            bonds, done = new, done + 1
    beads = [f"b{i}" for i in range(num_beads)]
    coords = [f"c{i}" for i in range(size)]
    init = [f"(turns {d} left {FOLD_ORDER[(i + 3) % 4]})" for i, d in enumerate(FOLD_ORDER)]
    init += [f"(turns {d} right {FOLD_ORDER[(i + 1) % 4]})" for i, d in enumerate(FOLD_ORDER)]
    init += [f"(succ c{i} c{i + 1})" for i in range(size - 1)]
    init += [f"(link b{i} b{i + 1})" for i in range(num_beads - 1)] + [f"(tail b{num_beads - 1})"]
    start = cells(["east"] * (num_beads - 1))
    init += [f"(pos b{i} c{x} c{y})" for i, (x, y) in enumerate(start)]
    init += [f"(bond b{i} east)" for i in range(num_beads - 1)]
    init += [f"(empty c{x} c{y})" for y in range(size) for x in range(size) if (x, y) not in start]
    init.append("(= (total-cost) 0)")
    goal = [f"(pos b{i} c{x} c{y})" for i, (x, y) in enumerate(cells(bonds))] + ["(not (busy))"]
    return problem("folding-passes", name, {"bead": beads, "coord": coords, "spin": ["left", "right"]},
                   init, goal, metric=True)


# ---------------------------------------------------------------------------
# sliding-robots: robots on a walled board. A push sets a robot sliding in a
# direction; it then glides one cell at a time until a wall or another robot
# stops it, and no other robot moves meanwhile.

SLIDING_ROBOTS_DOMAIN = """
; Robots on a board with walls. A push sets one robot sliding in a direction;
; it glides cell by cell and must halt once a wall or another robot is in its
; way, and only then can the next push come. A push costs 1, gliding and
; halting cost nothing.
(define (domain sliding-robots)
  (:requirements :typing :negative-preconditions :action-costs)
  (:types robot cell dir)
  (:predicates (adjacent ?c ?c2 - cell ?d - dir)
               (wall ?c - cell ?d - dir)
               (at ?r - robot ?c - cell)
               (vacant ?c - cell)
               (still)
               (sliding ?r - robot ?d - dir))
  (:functions (total-cost))
  (:action push
    :parameters (?r - robot ?d - dir)
    :precondition (still)
    :effect (and (not (still)) (sliding ?r ?d) (increase (total-cost) 1)))
  (:action glide
    :parameters (?r - robot ?d - dir ?c ?c2 - cell)
    :precondition (and (sliding ?r ?d) (at ?r ?c) (adjacent ?c ?c2 ?d) (not (wall ?c ?d)) (vacant ?c2))
    :effect (and (not (at ?r ?c)) (vacant ?c) (at ?r ?c2) (not (vacant ?c2)) (increase (total-cost) 0)))
  (:action halt-at-wall
    :parameters (?r - robot ?d - dir ?c - cell)
    :precondition (and (sliding ?r ?d) (at ?r ?c) (wall ?c ?d))
    :effect (and (not (sliding ?r ?d)) (still) (increase (total-cost) 0)))
  (:action halt-at-robot
    :parameters (?r - robot ?d - dir ?c ?c2 - cell)
    :precondition (and (sliding ?r ?d) (at ?r ?c) (adjacent ?c ?c2 ?d) (not (vacant ?c2)))
    :effect (and (not (sliding ?r ?d)) (still) (increase (total-cost) 0)))
)
"""


def sliding_robots(name, size, num_robots, num_walls, pushes, seed):
    """A size x size board with walls around it and `num_walls` inner walls; robot r0
    must stop on the cell it reaches last within `pushes` pushes (breadth-first)."""
    rng = random.Random(seed)
    cell = lambda x, y: f"x{x}y{y}"
    step = {"up": (0, -1), "right": (1, 0), "down": (0, 1), "left": (-1, 0)}
    back = {"up": "down", "down": "up", "left": "right", "right": "left"}
    walls = set()
    for x in range(size):
        for y in range(size):
            for d, (dx, dy) in step.items():
                if not (0 <= x + dx < size and 0 <= y + dy < size):
                    walls.add((x, y, d))
    while num_walls > 0:
        x, y, d = rng.randrange(size), rng.randrange(size), rng.choice(list(step))
        dx, dy = step[d]
        if 0 <= x + dx < size and 0 <= y + dy < size and (x, y, d) not in walls:
            walls |= {(x, y, d), (x + dx, y + dy, back[d])}
            num_walls -= 1
    corners = [(0, 0), (size - 1, size - 1), (size - 1, 0), (0, size - 1)]
    robots = [f"r{i}" for i in range(num_robots)]
    init = [f"(adjacent {cell(x, y)} {cell(x + dx, y + dy)} {d})" for y in range(size) for x in range(size)
            for d, (dx, dy) in step.items() if 0 <= x + dx < size and 0 <= y + dy < size]
    init += [f"(wall {cell(x, y)} {d})" for x, y, d in sorted(walls)]
    init += [f"(at {r} {cell(x, y)})" for r, (x, y) in zip(robots, corners)]
    init += [f"(vacant {cell(x, y)})" for y in range(size) for x in range(size) if (x, y) not in corners[:num_robots]]
    init += ["(still)", "(= (total-cost) 0)"]
    # Breadth-first over the robots' resting places: r0 must reach the place it reaches last.
    start = tuple(corners[:num_robots])
    seen, frontier, reached = {start}, [start], {start[0]}
    target = start[0]
    for _ in range(pushes):
        following = []
        for places in frontier:
            for r in range(num_robots):
                for d, (dx, dy) in step.items():
                    x, y = places[r]
                    while (x, y, d) not in walls and (x + dx, y + dy) not in places:
                        x, y = x + dx, y + dy
                    moved = places[:r] + ((x, y),) + places[r + 1:]
                    if moved not in seen:
                        seen.add(moved)
                        following.append(moved)
                        if moved[0] not in reached:
                            reached.add(moved[0])
                            target = moved[0]
        frontier = following
    goal = [f"(at r0 {cell(*target)})", "(still)"]
    return problem("sliding-robots", name, {"robot": robots, "dir": list(step),
                                            "cell": [cell(x, y) for y in range(size) for x in range(size)]},
                   init, goal, metric=True)


# ---------------------------------------------------------------------------
# card-runs: a patience game. Cards lie in columns; a free card heads a run of
# one suit in falling rank up to the column's top, and moves with its run onto
# a card one rank higher or into an empty column. Which cards are free is kept
# up to date by passes down a column after each move (unlock and lock); deals
# put one stock card on every column, and a complete suit is swept off.

CARD_RUNS_DOMAIN = """
; A patience game: cards lie in columns on bases. A free card heads a run of one
; suit, in falling rank, up to its column's top; it moves with its run onto a top
; card one rank higher, or onto an empty base. After a move, passes walk down the
; columns to keep (free ?c) right: a lock pass where a run was covered by another
; suit, then an unlock pass where a run was taken off. A deal puts the next stock
; cards on the tops, one per column. A complete suit, king to ace, is swept off.
(define (domain card-runs)
  (:requirements :typing :negative-preconditions :action-costs)
  (:types card base mark - place)
  (:predicates (on ?c - card ?x - place) (top ?x - place) (free ?x - place)
               (chain ?c - card ?x - place) (fits ?c ?d - card) (king ?c - card) (suit-king ?a ?k - card)
               (stock-next ?x ?y - place) (stock-top ?x - place)
               (steady) (dealing ?m - mark) (fresh ?c - card ?m - mark) (locking)
               (lock ?c - card) (unlock ?x - place) (pending ?x - place)
               (sweeping ?c - card) (gone ?c - card))
  (:functions (total-cost))
  (:action start-deal
    :parameters (?m - mark ?c - card)
    :precondition (and (steady) (stock-top ?m) (stock-next ?m ?c))
    :effect (and (not (steady)) (dealing ?m) (not (stock-top ?m)) (stock-top ?c) (increase (total-cost) 1)))
  (:action deal-join
    :parameters (?m - mark ?c - card ?n - place ?x - card)
    :precondition (and (dealing ?m) (not (locking)) (stock-top ?c) (stock-next ?c ?n) (top ?x) (not (fresh ?x ?m))
                       (chain ?c ?x))
    :effect (and (not (stock-top ?c)) (stock-top ?n) (on ?c ?x) (not (top ?x)) (top ?c) (free ?c) (fresh ?c ?m)
                 (increase (total-cost) 0)))
  (:action deal-split
    :parameters (?m - mark ?c - card ?n - place ?x - card)
    :precondition (and (dealing ?m) (not (locking)) (stock-top ?c) (stock-next ?c ?n) (top ?x) (not (fresh ?x ?m))
                       (not (chain ?c ?x)))
    :effect (and (not (stock-top ?c)) (stock-top ?n) (on ?c ?x) (not (top ?x)) (top ?c) (free ?c) (fresh ?c ?m)
                 (locking) (lock ?x) (increase (total-cost) 0)))
  (:action deal-empty
    :parameters (?m - mark ?c - card ?n - place ?b - base)
    :precondition (and (dealing ?m) (not (locking)) (stock-top ?c) (stock-next ?c ?n) (top ?b))
    :effect (and (not (stock-top ?c)) (stock-top ?n) (on ?c ?b) (not (top ?b)) (top ?c) (free ?c) (fresh ?c ?m)
                 (increase (total-cost) 0)))
  (:action stop-deal
    :parameters (?m ?m2 - mark)
    :precondition (and (dealing ?m) (not (locking)) (stock-top ?m2))
    :effect (and (not (dealing ?m)) (steady) (increase (total-cost) 0)))
  (:action shift-join
    :parameters (?c - card ?from - place ?to - card)
    :precondition (and (steady) (free ?c) (on ?c ?from) (top ?to) (chain ?c ?to))
    :effect (and (not (steady)) (not (on ?c ?from)) (on ?c ?to) (top ?from) (not (top ?to)) (unlock ?from)
                 (increase (total-cost) 1)))
  (:action shift-split
    :parameters (?c - card ?from - place ?to - card)
    :precondition (and (steady) (free ?c) (on ?c ?from) (top ?to) (fits ?c ?to) (not (chain ?c ?to)))
    :effect (and (not (steady)) (not (on ?c ?from)) (on ?c ?to) (top ?from) (not (top ?to)) (lock ?to) (pending ?from)
                 (increase (total-cost) 1)))
  (:action shift-empty
    :parameters (?c - card ?from - place ?b - base)
    :precondition (and (steady) (free ?c) (on ?c ?from) (top ?b))
    :effect (and (not (steady)) (not (on ?c ?from)) (on ?c ?b) (top ?from) (not (top ?b)) (unlock ?from)
                 (increase (total-cost) 1)))
  (:action lock-step
    :parameters (?x ?y - card)
    :precondition (and (lock ?x) (on ?x ?y) (free ?y))
    :effect (and (not (free ?x)) (not (lock ?x)) (lock ?y) (increase (total-cost) 0)))
  (:action lock-end
    :parameters (?x - card ?y ?f - place)
    :precondition (and (lock ?x) (on ?x ?y) (not (free ?y)) (pending ?f))
    :effect (and (not (free ?x)) (not (lock ?x)) (not (pending ?f)) (unlock ?f) (increase (total-cost) 0)))
  (:action lock-end-deal
    :parameters (?x - card ?y - place)
    :precondition (and (lock ?x) (on ?x ?y) (not (free ?y)) (locking))
    :effect (and (not (free ?x)) (not (lock ?x)) (not (locking)) (increase (total-cost) 0)))
  (:action unlock-step
    :parameters (?x ?y - card)
    :precondition (and (unlock ?x) (on ?x ?y) (chain ?x ?y))
    :effect (and (free ?x) (not (unlock ?x)) (unlock ?y) (increase (total-cost) 0)))
  (:action unlock-stop
    :parameters (?x - card ?y - place)
    :precondition (and (unlock ?x) (on ?x ?y) (not (chain ?x ?y)))
    :effect (and (free ?x) (not (unlock ?x)) (steady) (increase (total-cost) 0)))
  (:action unlock-base
    :parameters (?b - base)
    :precondition (unlock ?b)
    :effect (and (not (unlock ?b)) (steady) (increase (total-cost) 0)))
  (:action gather
    :parameters (?a ?k - card)
    :precondition (and (steady) (top ?a) (suit-king ?a ?k) (free ?k))
    :effect (and (not (steady)) (not (top ?a)) (sweeping ?a) (increase (total-cost) 1)))
  (:action sweep
    :parameters (?x ?y - card)
    :precondition (and (sweeping ?x) (on ?x ?y) (chain ?x ?y))
    :effect (and (not (sweeping ?x)) (not (on ?x ?y)) (not (free ?x)) (gone ?x) (sweeping ?y) (increase (total-cost) 0)))
  (:action sweep-end
    :parameters (?k - card ?y - place)
    :precondition (and (sweeping ?k) (king ?k) (on ?k ?y))
    :effect (and (not (sweeping ?k)) (not (on ?k ?y)) (not (free ?k)) (gone ?k) (top ?y) (unlock ?y)
                 (increase (total-cost) 0)))
)
"""


def card_runs(name, suits, ranks, columns, dealt, seed):
    """`suits` x `ranks` cards, shuffled; `dealt` cards per column start in the
    columns, the rest is the stock, dealt `columns` cards at a time."""
    rng = random.Random(seed)
    cards = [(s, v) for s in range(suits) for v in range(ranks)]
    rng.shuffle(cards)
    name_of = lambda c: f"s{c[0]}v{c[1]}"
    bases = [f"col{i}" for i in range(columns)]
    table, stock = cards[:columns * dealt], cards[columns * dealt:]
    deals = [stock[i:i + columns] for i in range(0, len(stock), columns)]
    marks = [f"deal{i}" for i in range(len(deals) + 1)]
    init = []
    for s, v in cards:
        init += [f"(chain {name_of((s, v))} {name_of((s, v + 1))})" for _ in [0] if v + 1 < ranks]
        init += [f"(fits {name_of((s, v))} {name_of((t, v + 1))})" for t in range(suits) if v + 1 < ranks]
        if v == ranks - 1:
            init.append(f"(king {name_of((s, v))})")
        if v == 0:
            init.append(f"(suit-king {name_of((s, v))} {name_of((s, ranks - 1))})")
    for i, base in enumerate(bases):
        column = table[i::columns]
        below = base
        for c in column:
            init.append(f"(on {name_of(c)} {below})")
            below = name_of(c)
        init.append(f"(top {below})")
        # free cards: the top one and those under it while the suit runs on
        for k in range(len(column) - 1, -1, -1):
            init.append(f"(free {name_of(column[k])})")
            if k == 0 or not (column[k][0] == column[k - 1][0] and column[k][1] + 1 == column[k - 1][1]):
                break
    order = []
    for mark, deal in zip(marks, deals):
        order += [mark] + [name_of(c) for c in deal]
    order.append(marks[-1])
    init += [f"(stock-next {a} {b})" for a, b in zip(order, order[1:])]
    init += [f"(stock-top {marks[0]})", "(steady)", "(= (total-cost) 0)"]
    goal = [f"(gone {name_of(c)})" for c in sorted(cards)] + ["(steady)"]
    return problem("card-runs", name, {"card": [name_of(c) for c in sorted(cards)], "base": bases, "mark": marks},
                   init, goal, metric=True)


# ---------------------------------------------------------------------------
# farm-rounds: a farm game played in rounds. Every round each family member in
# turn takes an action space not yet used in that round; spaces yield goods,
# plow and sow fields, build rooms or bring a child. After the last member the
# round returns home, a new space opens, and some rounds end in a harvest that
# reaps the sown fields and must feed the family. Every worker action names the
# current round, so each is ground once per round.

FARM_ROUNDS_DOMAIN = """
; A farm game in rounds. In a round the family members take turns, each taking
; an action space not yet used in this round: spaces yield goods, plow a field,
; sow grain, build a room from wood and clay, or bring a child (who joins at the
; round's end if there is a room); (unused ?sp ?r): space ?sp is still free in
; round ?r. Each round opens one more space. A harvest round then reaps the sown
; fields, and the family must be fed: a member eats food, and grain can be cooked
; into two food. Counts are levels (num).
(define (domain farm-rounds)
  (:requirements :typing :negative-preconditions :action-costs)
  (:types round worker num space good)
  (:constants wood clay grain food - good
              forest pit seeds fishing plowland sowing building growth - space
              n0 n1 n2 - num first - worker)
  (:predicates (next-round ?r ?r2 - round) (harvest-at ?r - round) (reveal ?sp - space ?r - round)
               (next-worker ?w ?w2 - worker) (next ?n ?n2 - num) (sum ?a ?b ?c - num) (less ?a ?b - num)
               (yield ?sp - space ?g - good ?k - num) (eats ?w - worker ?n - num) (room-for ?w - worker ?n - num)
               (now ?r - round) (placing ?w - worker) (family ?w - worker) (open ?sp - space) (unused ?sp - space ?r - round)
               (have ?g - good ?n - num) (fields ?n - num) (sown ?n - num) (rooms ?n - num)
               (cradle ?w - worker) (expecting) (returning ?r - round) (reaping ?r - round) (feeding ?r - round))
  (:functions (total-cost))
  (:action take
    :parameters (?sp - space ?g - good ?w ?w2 - worker ?r - round ?k ?n ?n2 - num)
    :precondition (and (now ?r) (placing ?w) (next-worker ?w ?w2) (open ?sp) (unused ?sp ?r)
                       (yield ?sp ?g ?k) (have ?g ?n) (sum ?n ?k ?n2))
    :effect (and (not (placing ?w)) (placing ?w2) (not (unused ?sp ?r)) (not (have ?g ?n)) (have ?g ?n2)
                 (increase (total-cost) 1)))
  (:action plow
    :parameters (?w ?w2 - worker ?r - round ?f ?f2 - num)
    :precondition (and (now ?r) (placing ?w) (next-worker ?w ?w2) (open plowland) (unused plowland ?r)
                       (fields ?f) (next ?f ?f2))
    :effect (and (not (placing ?w)) (placing ?w2) (not (unused plowland ?r)) (not (fields ?f)) (fields ?f2)
                 (increase (total-cost) 1)))
  (:action sow
    :parameters (?w ?w2 - worker ?r - round ?g ?g2 ?s ?s2 ?f - num)
    :precondition (and (now ?r) (placing ?w) (next-worker ?w ?w2) (open sowing) (unused sowing ?r)
                       (have grain ?g) (next ?g2 ?g) (sown ?s) (next ?s ?s2) (fields ?f) (less ?s ?f))
    :effect (and (not (placing ?w)) (placing ?w2) (not (unused sowing ?r)) (not (have grain ?g)) (have grain ?g2)
                 (not (sown ?s)) (sown ?s2) (increase (total-cost) 1)))
  (:action build-room
    :parameters (?w ?w2 - worker ?r - round ?a ?a2 ?b ?b2 ?m ?m2 - num)
    :precondition (and (now ?r) (placing ?w) (next-worker ?w ?w2) (open building) (unused building ?r)
                       (have wood ?a) (sum ?a2 n2 ?a) (have clay ?b) (sum ?b2 n1 ?b) (rooms ?m) (next ?m ?m2))
    :effect (and (not (placing ?w)) (placing ?w2) (not (unused building ?r)) (not (have wood ?a)) (have wood ?a2)
                 (not (have clay ?b)) (have clay ?b2) (not (rooms ?m)) (rooms ?m2) (increase (total-cost) 1)))
  (:action bring-child
    :parameters (?w ?w2 - worker ?r - round ?fam ?new - worker ?m - num)
    :precondition (and (now ?r) (placing ?w) (next-worker ?w ?w2) (open growth) (unused growth ?r)
                       (not (expecting)) (family ?fam) (next-worker ?fam ?new) (rooms ?m) (room-for ?new ?m))
    :effect (and (not (placing ?w)) (placing ?w2) (not (unused growth ?r)) (expecting) (cradle ?new)
                 (increase (total-cost) 1)))
  (:action return-home
    :parameters (?r - round ?fam ?w - worker)
    :precondition (and (now ?r) (family ?fam) (next-worker ?fam ?w) (placing ?w))
    :effect (and (not (placing ?w)) (returning ?r) (increase (total-cost) 0)))
  (:action welcome-child
    :parameters (?r - round ?fam ?new - worker)
    :precondition (and (returning ?r) (cradle ?new) (family ?fam))
    :effect (and (not (cradle ?new)) (not (expecting)) (not (family ?fam)) (family ?new) (increase (total-cost) 0)))
  (:action start-round
    :parameters (?r ?r2 - round ?sp - space)
    :precondition (and (returning ?r) (not (expecting)) (not (harvest-at ?r)) (next-round ?r ?r2) (reveal ?sp ?r2))
    :effect (and (not (returning ?r)) (not (now ?r)) (now ?r2) (open ?sp) (placing first) (increase (total-cost) 0)))
  (:action start-harvest
    :parameters (?r - round)
    :precondition (and (returning ?r) (not (expecting)) (harvest-at ?r))
    :effect (and (not (returning ?r)) (reaping ?r) (increase (total-cost) 0)))
  (:action reap
    :parameters (?r - round ?s ?g ?g2 - num)
    :precondition (and (reaping ?r) (sown ?s) (have grain ?g) (sum ?g ?s ?g2))
    :effect (and (not (reaping ?r)) (feeding ?r) (not (have grain ?g)) (have grain ?g2) (increase (total-cost) 0)))
  (:action cook
    :parameters (?r - round ?g ?g2 ?n ?n2 - num)
    :precondition (and (feeding ?r) (have grain ?g) (next ?g2 ?g) (have food ?n) (sum ?n n2 ?n2))
    :effect (and (not (have grain ?g)) (have grain ?g2) (not (have food ?n)) (have food ?n2) (increase (total-cost) 1)))
  (:action feed
    :parameters (?r ?r2 - round ?sp - space ?fam - worker ?need ?n ?n2 - num)
    :precondition (and (feeding ?r) (family ?fam) (eats ?fam ?need) (have food ?n) (sum ?n2 ?need ?n)
                       (next-round ?r ?r2) (reveal ?sp ?r2))
    :effect (and (not (feeding ?r)) (not (have food ?n)) (have food ?n2) (not (now ?r)) (now ?r2) (open ?sp)
                 (placing first) (increase (total-cost) 1)))
)
"""


def farm_rounds(name, num_rounds, harvests, max_count, max_family, seed):
    """Rounds r1..r<num_rounds> and a final round; harvests after the rounds in
    `harvests`; counts run to `max_count`; the family starts with two members and
    must grow to `max_family` with a room for each."""
    rng = random.Random(seed)
    rounds = [f"r{i}" for i in range(1, num_rounds + 2)]
    workers = ["first"] + [f"w{i}" for i in range(2, max_family + 2)]
    nums = [f"n{i}" for i in range(max_count + 1)]
    late = ["plowland", "sowing", "building", "growth", "pit", "seeds"]
    rng.shuffle(late)
    opened = ["forest", "fishing"] + late[:max(0, len(late) - num_rounds)]
    reveals = late[max(0, len(late) - num_rounds):]
    init = [f"(next-round {a} {b})" for a, b in zip(rounds, rounds[1:])]
    init += [f"(harvest-at r{h})" for h in harvests]
    init += [f"(reveal {sp} {r})" for sp, r in zip(reveals, rounds[1:])]
    init += [f"(reveal fishing {r})" for r in rounds[1 + len(reveals):]]
    init += [f"(next-worker {a} {b})" for a, b in zip(workers, workers[1:])]
    init += [f"(next n{i} n{i + 1})" for i in range(max_count)]
    init += [f"(sum n{a} n{b} n{a + b})" for a in range(max_count + 1) for b in range(max_count + 1 - a)]
    init += [f"(less n{a} n{b})" for a in range(max_count + 1) for b in range(a + 1, max_count + 1)]
    init += ["(yield forest wood n2)", "(yield pit clay n1)", "(yield seeds grain n1)", "(yield fishing food n1)"]
    init += [f"(eats {w} n{min(i + 1, max_count)})" for i, w in enumerate(workers[:max_family])]
    init += [f"(room-for {w} n{m})" for i, w in enumerate(workers[:max_family]) for m in range(i + 1, max_count + 1)]
    init += [f"(open {sp})" for sp in opened]
    init += [f"(unused {sp} {r})" for r in rounds for sp in ["forest", "fishing"] + late]
    init += ["(now r1)", "(placing first)", "(family w2)", "(rooms n2)", "(fields n0)", "(sown n0)",
             "(have wood n0)", "(have clay n0)", "(have grain n0)", "(have food n2)", "(= (total-cost) 0)"]
    goal = [f"(now {rounds[-1]})", f"(family {workers[max_family - 1]})"]
    return problem("farm-rounds", name, {"round": rounds, "worker": workers[1:], "num": nums[3:]}, init, goal,
                   metric=True)


# ---------------------------------------------------------------------------
# string-programs: a string program written while it runs: when the run comes
# to a blank line, an instruction is written there, and later runs (on the
# next tests, or from a call) read it back. Every program line has its own
# predicates and schemas; a call runs the program again in the next frame.
# Running an instruction changes the output and the input cursor through
# universally quantified conditional effects, and a run that stops in the
# bottom frame is checked against the wanted output with a universal
# precondition.

def string_programs_domain(num_lines):
    kinds = {"emit": " ?ch - char", "copy": "", "copy-rest": "", "skip": "", "seek": " ?ch - char", "again": "",
             "call": ""}
    lines = [f"; A string program of at most {num_lines} lines, written while it runs, that must map every",
             "; test input to its wanted output. When the run comes to a blank line an instruction is written",
             "; there: emit a character, copy the character under the cursor, copy the rest of the input,",
             "; skip a character, seek past the next given character, go back to the first line while input",
             "; is left, call the program from its first line in the next frame, or stop (which returns to",
             "; the calling frame). Each frame has its own line pointer (line-K ?f); only the top frame runs.",
             "; Running an instruction changes the output and the cursor through universally quantified",
             "; conditional effects; a stop in the bottom frame with the wanted output starts the next test",
             "; on the same program. Writing a line costs 1, running costs nothing.",
             "(define (domain string-programs)",
             "  (:requirements :typing :negative-preconditions :universal-preconditions :conditional-effects",
             "                 :action-costs)",
             "  (:types char pos test frame)",
             "  (:constants p0 - pos)",
             "  (:predicates (text ?t - test ?p - pos ?ch - char) (text-end ?t - test ?p - pos)",
             "               (seek-to ?t - test ?p - pos ?ch - char ?q - pos) (offset ?p ?q ?i ?j - pos)",
             "               (want ?t - test ?i - pos ?ch - char) (want-len ?t - test ?i - pos)",
             "               (next ?p ?q - pos) (next-test ?t ?t2 - test) (last-test ?t - test)",
             "               (next-frame ?f ?g - frame) (bottom ?f - frame) (top ?f - frame)",
             "               (out ?i - pos ?ch - char) (out-len ?i - pos) (cursor ?p - pos) (testing ?t - test)",
             "               (solved)"]
    for k in range(num_lines + 1):
        lines.append(f"               (blank-{k}) (line-{k} ?f - frame) (stop-{k})"
                     + "".join(f" ({kind}-{k}{args})" for kind, args in kinds.items() if k < num_lines)
                     + "".join(f" (jump-{k}-{m} ?ch - char)" for m in range(num_lines + 1) if m != k and k < num_lines))
    lines[-1] += ")"
    lines.append("  (:functions (total-cost))")

    def action(name, parameters, precondition, effects, cost=0):
        """A schema; the top frame ?f runs it (unless `precondition` names the frames itself)."""
        if not precondition.startswith("(top "):
            precondition = f"(top ?f) {precondition}"
        effect = "\n                 ".join(effects + [f"(increase (total-cost) {cost})"])
        lines.append(f"  (:action {name}\n    :parameters ({parameters})\n    :precondition (and {precondition})\n"
                     f"    :effect (and {effect}))")

    def when(variables, condition, effect):
        """A conditional effect for every binding of `variables` where the test runs."""
        return f"(forall ({variables}) (when (and (testing ?t) (cursor ?p) {condition})\n{' ' * 19}{effect}))"

    append = "(and (out ?i ?ch) (not (out-len ?i)) (out-len ?i2))"
    advance = when("?t - test ?p ?p2 - pos", "(next ?p ?p2) (not (text-end ?t ?p))", "(and (not (cursor ?p)) (cursor ?p2))")
    for k in range(num_lines):
        line, step = f"(line-{k} ?f)", [f"(not (line-{k} ?f))", f"(line-{k + 1} ?f)"]
        for kind, args in kinds.items():
            arg = " ?ch" if args else ""
            action(f"write-{kind}-{k}", "?f - frame" + args, f"{line} (blank-{k})",
                   [f"(not (blank-{k}))", f"({kind}-{k}{arg})"], 1)
        for m in range(num_lines + 1):
            if m != k:
                action(f"write-jump-{k}-{m}", "?f - frame ?ch - char", f"{line} (blank-{k})",
                       [f"(not (blank-{k}))", f"(jump-{k}-{m} ?ch)"], 1)
                action(f"run-jump-{k}-{m}", "?f - frame ?ch - char", f"{line} (jump-{k}-{m} ?ch)",
                       [f"(not (line-{k} ?f))", when("?t - test ?p - pos", "(text ?t ?p ?ch)", f"(line-{m} ?f)"),
                        when("?t - test ?p - pos", "(not (text ?t ?p ?ch))", f"(line-{k + 1} ?f)")])
        action(f"run-emit-{k}", "?f - frame ?ch - char", f"{line} (emit-{k} ?ch)",
               step + [f"(forall (?i ?i2 - pos) (when (and (out-len ?i) (next ?i ?i2)) {append}))"])
        action(f"run-copy-{k}", "?f - frame", f"{line} (copy-{k})",
               step + [when("?t - test ?p - pos ?ch - char ?i ?i2 - pos", "(text ?t ?p ?ch) (out-len ?i) (next ?i ?i2)",
                            append), advance])
        action(f"run-copy-rest-{k}", "?f - frame", f"{line} (copy-rest-{k})",
               step + [when("?t - test ?p ?q - pos ?ch - char ?i ?j - pos",
                            "(out-len ?i) (text ?t ?q ?ch) (offset ?p ?q ?i ?j)", "(out ?j ?ch)"),
                       when("?t - test ?p ?e ?i ?j - pos", "(out-len ?i) (text-end ?t ?e) (offset ?p ?e ?i ?j)",
                            "(and (not (out-len ?i)) (out-len ?j) (not (cursor ?p)) (cursor ?e))")])
        action(f"run-skip-{k}", "?f - frame", f"{line} (skip-{k})", step + [advance])
        action(f"run-seek-{k}", "?f - frame ?ch - char", f"{line} (seek-{k} ?ch)",
               step + [when("?t - test ?p ?q - pos", "(seek-to ?t ?p ?ch ?q)", "(and (not (cursor ?p)) (cursor ?q))")])
        action(f"run-again-{k}", "?f - frame", f"{line} (again-{k})",
               [f"(not (line-{k} ?f))", when("?t - test ?p - pos", "(not (text-end ?t ?p))", "(line-0 ?f)"),
                when("?t - test ?p - pos", "(text-end ?t ?p)", f"(line-{k + 1} ?f)")])
        action(f"run-call-{k}", "?f ?g - frame", f"{line} (call-{k}) (next-frame ?f ?g)",
               step + ["(not (top ?f))", "(top ?g)", "(line-0 ?g)"])
    reset = ["(forall (?i - pos ?ch - char) (when (out ?i ?ch) (not (out ?i ?ch))))",
             "(forall (?i - pos) (when (out-len ?i) (not (out-len ?i))))",
             "(forall (?p - pos) (when (cursor ?p) (not (cursor ?p))))", "(out-len p0)", "(cursor p0)", "(line-0 ?f)"]
    check = "(forall (?i - pos ?ch - char) (imply (want ?t ?i ?ch) (out ?i ?ch))) (want-len ?t ?n) (out-len ?n)"
    for k in range(num_lines + 1):
        line = f"(line-{k} ?f)"
        action(f"write-stop-{k}", "?f - frame", f"{line} (blank-{k})", [f"(not (blank-{k}))", f"(stop-{k})"], 1)
        action(f"return-{k}", "?f ?g - frame", f"(top ?g) (line-{k} ?g) (stop-{k}) (next-frame ?f ?g)",
               ["(not (top ?g))", f"(not (line-{k} ?g))", "(top ?f)"])
        action(f"pass-{k}", "?f - frame ?t ?t2 - test ?n - pos",
               f"(bottom ?f) {line} (stop-{k}) (testing ?t) (next-test ?t ?t2)\n{' ' * 23}{check}",
               [f"(not (line-{k} ?f))", "(not (testing ?t))", "(testing ?t2)"] + reset)
        action(f"pass-last-{k}", "?f - frame ?t - test ?n - pos",
               f"(bottom ?f) {line} (stop-{k}) (testing ?t) (last-test ?t)\n{' ' * 23}{check}",
               [f"(not (line-{k} ?f))", "(solved)"])
    lines.append(")")
    return "\n".join(lines)


def string_programs(name, num_lines, num_frames, chars, tests):
    """A program of `num_lines` lines (ending with a `stop` already written after them)
    for `tests`: (input, wanted output) pairs of strings over `chars` (letters, or
    '-' and '.', written dash and dot)."""
    char_name = {"-": "dash", ".": "dot", "(": "open", ")": "close"}
    cname = lambda ch: char_name.get(ch, ch)
    longest = max(len(x) for pair in tests for x in pair)
    positions = [f"p{i}" for i in range(longest + 1)]
    names = [f"t{i}" for i in range(len(tests))]
    init = [f"(next p{i} p{i + 1})" for i in range(longest)]
    init += [f"(last-test {names[-1]})"]
    init += [f"(offset p{p} p{q} p{i} p{i + q - p})" for p in range(longest + 1) for q in range(p, longest + 1)
             for i in range(longest + 1 - (q - p))]
    init += [f"(next-test {a} {b})" for a, b in zip(names, names[1:])]
    for t, (given, wanted) in zip(names, tests):
        init += [f"(text {t} p{i} {cname(ch)})" for i, ch in enumerate(given)] + [f"(text-end {t} p{len(given)})"]
        init += [f"(want {t} p{i} {cname(ch)})" for i, ch in enumerate(wanted)] + [f"(want-len {t} p{len(wanted)})"]
        for p in range(len(given) + 1):
            for ch in chars:
                if ch in given[p:]:
                    init.append(f"(seek-to {t} p{p} {cname(ch)} p{given.index(ch, p) + 1})")
    init += [f"(blank-{k})" for k in range(num_lines)] + [f"(stop-{num_lines})"]
    frames = [f"f{i}" for i in range(num_frames)]
    init += [f"(next-frame {a} {b})" for a, b in zip(frames, frames[1:])]
    init += [f"(testing {names[0]})", "(bottom f0)", "(top f0)", "(line-0 f0)", "(out-len p0)", "(cursor p0)"]
    init.append("(= (total-cost) 0)")
    return problem("string-programs", name, {"char": [cname(ch) for ch in chars], "pos": positions[1:], "test": names,
                                            "frame": frames},
                   init, ["(solved)"], metric=True)


# ---------------------------------------------------------------------------
# settlements: places produce and refine resources, build works, houses and
# vehicles, and vehicles carry resources along roads, rails and sea lanes.
# Every amount is a level; each change of an amount is a universally
# quantified conditional effect over two levels and a static difference.

SETTLEMENT_RESOURCES = ["timber", "ore", "stone", "wood", "coal", "iron"]


def settlements_domain():
    scales = [f"{r}-scale" for r in SETTLEMENT_RESOURCES]
    lines = ["; Places fell timber, mine ore and quarry stone where nature allows, saw timber into wood,",
             "; burn timber into coal and smelt ore with coal into iron once they have built the works",
             "; for it; they build houses, docks, rails and vehicles from what they hold. Carts use roads,",
             "; trains use rails and ships sea lanes, both burning a coal they carry. Each resource is",
             "; counted on a scale of its own (a type below `level`, its levels 0 to 2 constants), a",
             "; vehicle's free room on the room scale. (amount ?s ?r ?l): store ?s holds level ?l of",
             "; resource ?r, and (at-least ?s ?r ?l) for each level above zero up to it. Every change of an amount is",
             "; a conditional effect over two levels of the resource's scale, (less ?a ?k ?b): a - k = b,",
             "; and one over the thresholds passed, (passes ?a ?k ?l): a < l <= a + k.",
             "(define (domain settlements)",
             "  (:requirements :typing :negative-preconditions :conditional-effects :action-costs)",
             "  (:types store level resource step - object place vehicle - store",
             "          " + " ".join(scales) + " room-scale house-scale - level)",
             "  (:constants " + " ".join(SETTLEMENT_RESOURCES) + " - resource one two - step",
             "              " + " ".join(f"{r}0 {r}1 {r}2 - {r}-scale" for r in SETTLEMENT_RESOURCES[:3]),
             "              " + " ".join(f"{r}0 {r}1 {r}2 - {r}-scale" for r in SETTLEMENT_RESOURCES[3:])
             + " room0 - room-scale)",
             "  (:predicates (amount ?s - store ?r - resource ?l - level) (at-least ?s - store ?r - resource ?l - level)",
             "               (less ?a - level ?k - step ?b - level) (passes ?a - level ?k - step ?l - level)",
             "               (forest ?p - place) (mine ?p - place) (quarry ?p - place) (coast ?p - place)",
             "               (road ?p ?q - place) (sea ?p ?q - place) (rail ?p ?q - place)",
             "               (sawmill ?p - place) (kiln ?p - place) (smelter ?p - place) (dock ?p - place)",
             "               (houses ?p - place ?l - house-scale)",
             "               (cart ?v - vehicle) (train ?v - vehicle) (ship ?v - vehicle) (unbuilt ?v - vehicle)",
             "               (capacity ?v - vehicle ?l - room-scale) (room ?v - vehicle ?l - room-scale)",
             "               (at ?v - vehicle ?p - place))",
             "  (:functions (total-cost))"]
    steps = {1: "one", 2: "two"}

    def change(store, resource, by):
        """The effects adding `by` (a negative number takes away) to an amount."""
        k, scale = steps[abs(by)], f"{resource}-scale"
        a, b = ("?old", "?new") if by > 0 else ("?new", "?old")
        if by > 0:
            threshold = (f"(forall (?old ?l - {scale}) (when (and (amount {store} {resource} ?old) (passes ?old {k} ?l))\n"
                         f"                   (at-least {store} {resource} ?l)))")
        else:
            threshold = (f"(forall (?old ?new ?l - {scale}) (when (and (amount {store} {resource} ?old)"
                         f" (less ?old {k} ?new)\n                                                      (passes ?new {k} ?l))\n"
                         f"                   (not (at-least {store} {resource} ?l))))")
        return (f"(forall (?old ?new - {scale}) (when (and (amount {store} {resource} ?old) (less {b} {k} {a}))\n"
                f"                   (and (not (amount {store} {resource} ?old)) (amount {store} {resource} ?new))))\n"
                f"                 {threshold}")

    def room(by):
        a, b = ("?old", "?new") if by > 0 else ("?new", "?old")
        return (f"(forall (?old ?new - room-scale) (when (and (room ?v ?old) (less {b} one {a}))\n"
                "                   (and (not (room ?v ?old)) (room ?v ?new))))")

    def at_least(store, resource, k):
        return f"(at-least {store} {resource} {resource}{k})"

    def action(name, parameters, precondition, effects, cost):
        body = "\n                 ".join(effects + [f"(increase (total-cost) {cost})"])
        lines.append(f"  (:action {name}\n    :parameters ({parameters})\n    :precondition (and {precondition})\n"
                     f"    :effect (and {body}))")

    for name, test, resource in [("fell", "forest", "timber"), ("dig-ore", "mine", "ore"), ("quarry", "quarry", "stone")]:
        action(name, "?p - place", f"({test} ?p)", [change("?p", resource, 1)], 1)
    action("saw", "?p - place", f"(sawmill ?p) {at_least('?p', 'timber', 1)}",
           [change("?p", "timber", -1), change("?p", "wood", 1)], 1)
    action("burn", "?p - place", f"(kiln ?p) {at_least('?p', 'timber', 1)}",
           [change("?p", "timber", -1), change("?p", "coal", 1)], 1)
    action("smelt", "?p - place", f"(smelter ?p) {at_least('?p', 'ore', 1)} {at_least('?p', 'coal', 1)}",
           [change("?p", "ore", -1), change("?p", "coal", -1), change("?p", "iron", 1)], 1)
    for work, needs in [("sawmill", {"timber": 2}), ("kiln", {"timber": 1, "stone": 1}),
                        ("smelter", {"stone": 2, "wood": 1})]:
        action(f"build-{work}", "?p - place",
               f"(not ({work} ?p)) " + " ".join(at_least("?p", r, k) for r, k in needs.items()),
               [f"({work} ?p)"] + [change("?p", r, -k) for r, k in needs.items()], 2)
    action("build-dock", "?p - place",
           f"(coast ?p) (not (dock ?p)) {at_least('?p', 'stone', 2)} {at_least('?p', 'wood', 1)}",
           ["(dock ?p)", change("?p", "stone", -2), change("?p", "wood", -1)], 2)
    action("build-house", "?p - place", f"{at_least('?p', 'wood', 1)} {at_least('?p', 'stone', 1)}",
           [change("?p", "wood", -1), change("?p", "stone", -1),
            "(forall (?old ?new - house-scale) (when (and (houses ?p ?old) (less ?new one ?old))\n"
            "                   (and (not (houses ?p ?old)) (houses ?p ?new))))"], 3)
    action("lay-rail", "?p ?q - place",
           f"(road ?p ?q) (not (rail ?p ?q)) {at_least('?p', 'iron', 1)} {at_least('?p', 'wood', 1)}",
           ["(rail ?p ?q)", "(rail ?q ?p)", change("?p", "iron", -1), change("?p", "wood", -1)], 3)
    for kind, needs, extra in [("cart", {"wood": 1}, ""), ("train", {"iron": 2}, ""),
                               ("ship", {"wood": 2, "iron": 1}, "(dock ?p) ")]:
        action(f"build-{kind}", "?p - place ?v - vehicle",
               f"({kind} ?v) (unbuilt ?v) {extra}" + " ".join(at_least("?p", r, k) for r, k in needs.items()),
               ["(not (unbuilt ?v))", "(at ?v ?p)", "(forall (?l - room-scale) (when (capacity ?v ?l) (room ?v ?l)))"]
               + [change("?p", r, -k) for r, k in needs.items()], 2)
    for r in SETTLEMENT_RESOURCES:
        action(f"load-{r}", "?v - vehicle ?p - place", f"(at ?v ?p) (not (room ?v room0)) {at_least('?p', r, 1)}",
               [change("?p", r, -1), change("?v", r, 1), room(-1)], 1)
        action(f"unload-{r}", "?v - vehicle ?p - place", f"(at ?v ?p) {at_least('?v', r, 1)}",
               [change("?v", r, -1), change("?p", r, 1), room(1)], 1)
    action("drive-cart", "?v - vehicle ?p ?q - place", "(cart ?v) (at ?v ?p) (road ?p ?q)",
           ["(not (at ?v ?p))", "(at ?v ?q)"], 2)
    for kind, way in [("train", "rail"), ("ship", "sea")]:
        action(f"move-{kind}", "?v - vehicle ?p ?q - place",
               f"({kind} ?v) (at ?v ?p) ({way} ?p ?q) {at_least('?v', 'coal', 1)}",
               ["(not (at ?v ?p))", "(at ?v ?q)", change("?v", "coal", -1), room(1)], 1)
    lines.append(")")
    return "\n".join(lines)


def settlements(name, num_places, vehicles, built, max_level, houses, seed):
    """`vehicles`: kinds of the vehicles, of which the first `built` stand ready at the
    first place and the others can be built; every scale runs to `max_level`; the goal
    wants `houses` houses at the last place and one at the first. The first place has a
    forest, the last a quarry, and a mine lies halfway if there are more than two."""
    rng = random.Random(seed)
    places = [f"town{i}" for i in range(num_places)]
    names = [f"{kind}{i}" for i, kind in enumerate(vehicles)]
    scales = {r: [f"{r}{i}" for i in range(max_level + 1)] for r in SETTLEMENT_RESOURCES + ["room", "house"]}
    init = []
    for levels in scales.values():
        for a in range(max_level + 1):
            for k, step in [(1, "one"), (2, "two")]:
                if a >= k:
                    init.append(f"(less {levels[a]} {step} {levels[a - k]})")
                init += [f"(passes {levels[a]} {step} {levels[l]})" for l in range(a + 1, min(a + k, max_level) + 1)]
    roads = {(i, i + 1) for i in range(num_places - 1)}
    roads |= {(i, j) for i in range(num_places) for j in range(i + 2, num_places) if rng.random() < 0.3}
    init += [f"(road town{i} town{j})" for i, j in sorted(roads)] + [f"(road town{j} town{i})" for i, j in sorted(roads)]
    coast = [i for i in range(num_places) if i % 2 == 0 and num_places > 1]
    init += [f"(coast town{i})" for i in coast]
    init += [f"(sea town{i} town{j})" for i in coast for j in coast if i != j]
    init += ["(forest town0)", f"(quarry town{num_places - 1})"] + [f"(mine town{num_places // 2})"] * (num_places > 2)
    if num_places > 3:
        init.append(f"(forest town{num_places - 2})")
    for p in places:
        init += [f"(amount {p} {r} {r}0)" for r in SETTLEMENT_RESOURCES] + [f"(houses {p} house0)"]
    for i, (v, kind) in enumerate(zip(names, vehicles)):
        capacity = min(2, max_level) if kind == "cart" else max_level
        init += [f"({kind} {v})", f"(capacity {v} room{capacity})"]
        init += [f"(at {v} town0)", f"(room {v} room{capacity})"] if i < built else [f"(unbuilt {v})"]
        init += [f"(amount {v} {r} {r}0)" for r in SETTLEMENT_RESOURCES]
    init.append("(= (total-cost) 0)")
    goal = [f"(houses town{num_places - 1} house{houses})"] + ["(houses town0 house1)"] * (num_places > 1)
    objects = {"place": places, "vehicle": names}
    objects.update({f"{r}-scale": levels[3:] for r, levels in scales.items() if r not in ("room", "house")})
    objects["room-scale"] = scales["room"][1:]
    objects["house-scale"] = scales["house"]
    return problem("settlements", name, {t: o for t, o in objects.items() if o}, init, goal, metric=True)


# ---------------------------------------------------------------------------
# network-data: hosts keep data items on disk and in memory; items are read
# into memory, sent along links, combined by scripts into new items and
# written back. Memory is counted in free units: loading an item of size k
# takes a free level a to a level b with (minus ?a ?k ?b).

NETWORK_DATA_DOMAIN = """
; Hosts on a network hold data items on disk and in memory. An item is read from
; disk into memory, sent along a link into another host's memory, or made in
; memory by a script from two items there; it can be written to disk and dropped
; from memory. Memory is counted in free units: taking an item of size ?k into
; memory moves the host's free level from ?a to ?b where (minus ?a ?k ?b). Costs
; come from the problem's tables of reading, sending and running costs.
(define (domain network-data)
  (:requirements :typing :negative-preconditions :action-costs)
  (:types item host script units)
  (:predicates (makes ?s - script ?a ?b ?c - item) (link ?h ?g - host) (size ?d - item ?k - units)
               (minus ?a ?k ?b - units) (on-disk ?d - item ?h - host) (in-memory ?d - item ?h - host)
               (free ?h - host ?a - units))
  (:functions (total-cost) (disk-cost ?h - host ?k - units) (send-cost ?h ?g - host) (run-cost ?s - script ?h - host))
  (:action read
    :parameters (?d - item ?h - host ?k ?a ?b - units)
    :precondition (and (on-disk ?d ?h) (not (in-memory ?d ?h)) (size ?d ?k) (free ?h ?a) (minus ?a ?k ?b))
    :effect (and (in-memory ?d ?h) (not (free ?h ?a)) (free ?h ?b) (increase (total-cost) (disk-cost ?h ?k))))
  (:action write
    :parameters (?d - item ?h - host ?k - units)
    :precondition (and (in-memory ?d ?h) (not (on-disk ?d ?h)) (size ?d ?k))
    :effect (and (on-disk ?d ?h) (increase (total-cost) (disk-cost ?h ?k))))
  (:action drop
    :parameters (?d - item ?h - host ?k ?a ?b - units)
    :precondition (and (in-memory ?d ?h) (size ?d ?k) (free ?h ?b) (minus ?a ?k ?b))
    :effect (and (not (in-memory ?d ?h)) (not (free ?h ?b)) (free ?h ?a) (increase (total-cost) 0)))
  (:action send
    :parameters (?d - item ?h ?g - host ?k ?a ?b - units)
    :precondition (and (link ?h ?g) (in-memory ?d ?h) (not (in-memory ?d ?g)) (size ?d ?k) (free ?g ?a) (minus ?a ?k ?b))
    :effect (and (in-memory ?d ?g) (not (free ?g ?a)) (free ?g ?b) (increase (total-cost) (send-cost ?h ?g))))
  (:action run
    :parameters (?s - script ?x ?y ?z - item ?h - host ?k ?a ?b - units)
    :precondition (and (makes ?s ?x ?y ?z) (in-memory ?x ?h) (in-memory ?y ?h) (not (in-memory ?z ?h))
                       (size ?z ?k) (free ?h ?a) (minus ?a ?k ?b))
    :effect (and (in-memory ?z ?h) (not (free ?h ?a)) (free ?h ?b) (increase (total-cost) (run-cost ?s ?h))))
)
"""


def network_data(name, num_hosts, layers, num_scripts, memory, seed):
    """Items in `layers` (a list of counts): the first layer starts on disk at random
    hosts, each later item is made by scripts from two items of lower layers; the goal
    writes the last item to disk at host h0."""
    rng = random.Random(seed)
    hosts = [f"h{i}" for i in range(num_hosts)]
    items = [[f"d{layer}-{i}" for i in range(count)] for layer, count in enumerate(layers)]
    flat = [d for layer in items for d in layer]
    units = [f"u{i}" for i in range(max(memory) + 1)]
    init = [f"(minus u{a} u{k} u{a - k})" for a in range(max(memory) + 1) for k in range(1, a + 1)]
    links = {(i, i + 1) for i in range(num_hosts - 1)} | {(i, j) for i in range(num_hosts) for j in range(i + 2, num_hosts)
                                                        if rng.random() < 0.4}
    for i, j in sorted(links):
        cost = rng.randint(1, 4)
        init += [f"(link h{i} h{j})", f"(link h{j} h{i})", f"(= (send-cost h{i} h{j}) {cost})",
                 f"(= (send-cost h{j} h{i}) {cost})"]
    sizes = {d: rng.randint(1, 3) for d in flat}
    init += [f"(size {d} u{k})" for d, k in sizes.items()]
    for h, m in zip(hosts, memory):
        init.append(f"(free {h} u{m})")
        init += [f"(= (disk-cost {h} u{k}) {k * rng.randint(1, 2)})" for k in range(1, 4)]
    init += [f"(on-disk {d} {rng.choice(hosts)})" for d in items[0]]
    scripts = []
    for layer in range(1, len(layers)):
        lower = [d for l in items[:layer] for d in l]
        for z in items[layer]:
            for _ in range(num_scripts):
                x, y = rng.sample(lower, 2)
                scripts.append((x, y, z))
    names = [f"s{i}" for i in range(len(scripts))]
    for s, (x, y, z) in zip(names, scripts):
        init.append(f"(makes {s} {x} {y} {z})")
        init += [f"(= (run-cost {s} {h}) {rng.randint(2, 6)})" for h in hosts]
    init.append("(= (total-cost) 0)")
    return problem("network-data", name, {"item": flat, "host": hosts, "script": names, "units": units}, init,
                   [f"(on-disk {items[-1][-1]} h0)"], metric=True)


# ---------------------------------------------------------------------------
# reactions: organic reactions on explicit atoms. Each reaction is a schema
# naming every atom it reads or rebonds (up to nine), typed through a hierarchy
# of elements; a bond is listed in both directions. A problem has a handful of
# molecules, so only a few reactions ever apply and its state space is tiny.

REACTIONS_DOMAIN = """
; Organic reactions on explicit atoms. Bonds (single, double, triple) are listed in
; both directions; a reagent such as H2, HBr, water or hydrogen peroxide is a
; small molecule of its own atoms. Each reaction names every atom it reads or
; rebonds, with types from a hierarchy of elements, so that a schema has up to
; nine parameters, while a problem holds few molecules and reaches few states.
(define (domain reactions)
  (:requirements :typing :equality :negative-preconditions)
  (:types light heavy - element
          hydrogen backbone hetero - light
          carbon - backbone
          oxygen nitrogen - hetero
          halogen metal - heavy
          chlorine bromine iodine - halogen
          sodium magnesium - metal)
  (:predicates (single ?x ?y - element) (double ?x ?y - element) (triple ?x ?y - element))
  (:action hydrogenate-alkene
    :parameters (?c1 ?c2 - carbon ?h1 ?h2 - hydrogen)
    :precondition (and (double ?c1 ?c2) (single ?h1 ?h2) (not (= ?c1 ?c2)) (not (= ?h1 ?h2)))
    :effect (and (not (double ?c1 ?c2)) (not (double ?c2 ?c1)) (single ?c1 ?c2) (single ?c2 ?c1)
                 (not (single ?h1 ?h2)) (not (single ?h2 ?h1))
                 (single ?c1 ?h1) (single ?h1 ?c1) (single ?c2 ?h2) (single ?h2 ?c2)))
  (:action hydrogenate-alkyne
    :parameters (?c1 ?c2 - carbon ?h1 ?h2 - hydrogen)
    :precondition (and (triple ?c1 ?c2) (single ?h1 ?h2) (not (= ?c1 ?c2)) (not (= ?h1 ?h2)))
    :effect (and (not (triple ?c1 ?c2)) (not (triple ?c2 ?c1)) (double ?c1 ?c2) (double ?c2 ?c1)
                 (not (single ?h1 ?h2)) (not (single ?h2 ?h1))
                 (single ?c1 ?h1) (single ?h1 ?c1) (single ?c2 ?h2) (single ?h2 ?c2)))
  (:action add-halogen
    :parameters (?c1 ?c2 - carbon ?x1 ?x2 - halogen ?r1 ?r2 - light)
    :precondition (and (double ?c1 ?c2) (single ?x1 ?x2) (single ?c1 ?r1) (single ?c2 ?r2)
                       (not (= ?c1 ?c2)) (not (= ?x1 ?x2)) (not (= ?r1 ?c2)) (not (= ?r2 ?c1)))
    :effect (and (not (double ?c1 ?c2)) (not (double ?c2 ?c1)) (single ?c1 ?c2) (single ?c2 ?c1)
                 (not (single ?x1 ?x2)) (not (single ?x2 ?x1))
                 (single ?c1 ?x1) (single ?x1 ?c1) (single ?c2 ?x2) (single ?x2 ?c2)))
  (:action add-hydrogen-halide
    :parameters (?c1 ?c2 - carbon ?h - hydrogen ?x - halogen ?r1 ?r2 - light)
    :precondition (and (double ?c1 ?c2) (single ?h ?x) (single ?c1 ?r1) (single ?c2 ?r2)
                       (not (= ?c1 ?c2)) (not (= ?r1 ?c2)) (not (= ?r2 ?c1)))
    :effect (and (not (double ?c1 ?c2)) (not (double ?c2 ?c1)) (single ?c1 ?c2) (single ?c2 ?c1)
                 (not (single ?h ?x)) (not (single ?x ?h))
                 (single ?c1 ?h) (single ?h ?c1) (single ?c2 ?x) (single ?x ?c2)))
  (:action hydrate-alkene
    :parameters (?c1 ?c2 - carbon ?o - oxygen ?h1 ?h2 - hydrogen ?r1 ?r2 - light)
    :precondition (and (double ?c1 ?c2) (single ?o ?h1) (single ?o ?h2) (single ?c1 ?r1) (single ?c2 ?r2)
                       (not (= ?c1 ?c2)) (not (= ?h1 ?h2)) (not (= ?r1 ?c2)) (not (= ?r2 ?c1)))
    :effect (and (not (double ?c1 ?c2)) (not (double ?c2 ?c1)) (single ?c1 ?c2) (single ?c2 ?c1)
                 (not (single ?o ?h2)) (not (single ?h2 ?o))
                 (single ?c2 ?o) (single ?o ?c2) (single ?c1 ?h2) (single ?h2 ?c1)))
  (:action oxidize-alcohol
    :parameters (?c - carbon ?o - oxygen ?h1 ?h2 - hydrogen ?r1 ?r2 - light ?p1 ?p2 - oxygen)
    :precondition (and (single ?c ?o) (single ?o ?h1) (single ?c ?h2) (single ?c ?r1) (single ?c ?r2) (single ?p1 ?p2)
                       (not (= ?p1 ?p2)) (not (= ?o ?p1)) (not (= ?o ?p2)) (not (= ?h1 ?h2)) (not (= ?r1 ?r2))
                       (not (= ?r1 ?h2)) (not (= ?r2 ?h2)) (not (= ?r1 ?o)) (not (= ?r2 ?o)))
    :effect (and (not (single ?c ?o)) (not (single ?o ?c)) (double ?c ?o) (double ?o ?c)
                 (not (single ?o ?h1)) (not (single ?h1 ?o)) (not (single ?c ?h2)) (not (single ?h2 ?c))
                 (not (single ?p1 ?p2)) (not (single ?p2 ?p1))
                 (single ?p1 ?h1) (single ?h1 ?p1) (single ?p2 ?h2) (single ?h2 ?p2)))
  (:action swap-halide-for-hydroxide
    :parameters (?c - carbon ?x - halogen ?o - oxygen ?h - hydrogen ?m - sodium)
    :precondition (and (single ?c ?x) (single ?o ?h) (single ?o ?m))
    :effect (and (not (single ?c ?x)) (not (single ?x ?c)) (not (single ?o ?m)) (not (single ?m ?o))
                 (single ?c ?o) (single ?o ?c) (single ?m ?x) (single ?x ?m)))
  (:action alkylate-amine
    :parameters (?n - nitrogen ?h - hydrogen ?c - carbon ?x - halogen ?r1 ?r2 - light)
    :precondition (and (single ?n ?h) (single ?c ?x) (single ?n ?r1) (single ?n ?r2)
                       (not (= ?r1 ?r2)) (not (= ?r1 ?h)) (not (= ?r2 ?h)))
    :effect (and (not (single ?n ?h)) (not (single ?h ?n)) (not (single ?c ?x)) (not (single ?x ?c))
                 (single ?n ?c) (single ?c ?n) (single ?h ?x) (single ?x ?h)))
  (:action make-grignard
    :parameters (?c - carbon ?x - halogen ?mg - magnesium)
    :precondition (and (single ?c ?x) (not (single ?mg ?x)) (not (single ?c ?mg)))
    :effect (and (not (single ?c ?x)) (not (single ?x ?c)) (single ?c ?mg) (single ?mg ?c) (single ?mg ?x) (single ?x ?mg)))
  (:action add-grignard-to-carbonyl
    :parameters (?c - carbon ?mg - magnesium ?x - halogen ?c2 - carbon ?o - oxygen ?r1 ?r2 - light)
    :precondition (and (single ?c ?mg) (single ?mg ?x) (double ?c2 ?o) (single ?c2 ?r1) (single ?c2 ?r2)
                       (not (= ?c ?c2)) (not (= ?r1 ?r2)))
    :effect (and (not (single ?c ?mg)) (not (single ?mg ?c)) (single ?c ?c2) (single ?c2 ?c)
                 (not (double ?c2 ?o)) (not (double ?o ?c2)) (single ?c2 ?o) (single ?o ?c2) (single ?o ?mg) (single ?mg ?o)))
  (:action esterify
    :parameters (?c1 - carbon ?o1 ?o2 - oxygen ?h1 - hydrogen ?c2 - carbon ?o3 - oxygen ?h3 - hydrogen ?r1 ?r2 - light)
    :precondition (and (double ?c1 ?o2) (single ?c1 ?o1) (single ?o1 ?h1) (single ?c1 ?r1) (single ?c2 ?o3)
                       (single ?o3 ?h3) (single ?c2 ?r2)
                       (not (= ?o1 ?o2)) (not (= ?o1 ?o3)) (not (= ?c1 ?c2)) (not (= ?r1 ?o1)) (not (= ?r2 ?o3)))
    :effect (and (not (single ?c1 ?o1)) (not (single ?o1 ?c1)) (not (single ?o3 ?h3)) (not (single ?h3 ?o3))
                 (single ?c1 ?o3) (single ?o3 ?c1) (single ?o1 ?h3) (single ?h3 ?o1)))
)
"""


def reactions(name, molecules, goal):
    """`molecules`: lists of bonds (kind, a, b) between atoms named by their element's
    symbol and a number (c1, h4, o2, n1, cl1, br1, na1, mg1), where the kind "atom"
    lists a lone atom a = b; `goal`: bonds wanted."""
    kinds = {"c": "carbon", "h": "hydrogen", "o": "oxygen", "n": "nitrogen", "cl": "chlorine", "br": "bromine",
             "i": "iodine", "na": "sodium", "mg": "magnesium"}
    element = lambda a: kinds[a.rstrip("0123456789")]
    atoms = sorted({a for molecule in molecules for _, x, y in molecule for a in (x, y)},
                   key=lambda a: (element(a), int(a.lstrip("abcdefghijklmnopqrstuvwxyz"))))
    init = []
    for molecule in molecules:
        for kind, x, y in molecule:
            if kind != "atom":
                init += [f"({kind} {x} {y})", f"({kind} {y} {x})"]
    objects = {}
    for a in atoms:
        objects.setdefault(element(a), []).append(a)
    return problem("reactions", name, objects, init, [f"({kind} {x} {y})" for kind, x, y in goal])


def reactions_problems():
    """The problems of reactions, by name: a few molecules each."""
    ethene = [("double", "c1", "c2"), ("single", "c1", "h1"), ("single", "c1", "h2"), ("single", "c2", "h3"),
              ("single", "c2", "h4")]
    propene = [("double", "c1", "c2"), ("single", "c2", "c3"), ("single", "c1", "h1"), ("single", "c1", "h2"),
               ("single", "c2", "h3"), ("single", "c3", "h4"), ("single", "c3", "h5"), ("single", "c3", "h6")]
    water = [("single", "o1", "h7"), ("single", "o1", "h8")]
    ethanol = [("single", "c1", "c2"), ("single", "c2", "o1"), ("single", "o1", "h1"), ("single", "c1", "h2"),
               ("single", "c1", "h3"), ("single", "c1", "h4"), ("single", "c2", "h5"), ("single", "c2", "h6")]
    acid = [("single", "c3", "c4"), ("double", "c4", "o2"), ("single", "c4", "o3"), ("single", "o3", "h7"),
            ("single", "c3", "h8"), ("single", "c3", "h9"), ("single", "c3", "h10")]
    bromomethane = [("single", "c1", "br1"), ("single", "c1", "h1"), ("single", "c1", "h2"), ("single", "c1", "h3")]
    methanal = [("double", "c2", "o1"), ("single", "c2", "h4"), ("single", "c2", "h5")]
    methylamine = [("single", "n1", "c1"), ("single", "n1", "h1"), ("single", "n1", "h2"), ("single", "c1", "h3"),
                   ("single", "c1", "h4"), ("single", "c1", "h5")]
    chloromethane = [("single", "c2", "cl1"), ("single", "c2", "h6"), ("single", "c2", "h7"), ("single", "c2", "h8")]
    peroxide = [("single", "o4", "o5"), ("single", "o4", "h11"), ("single", "o5", "h12")]
    lye = [("single", "o6", "h13"), ("single", "o6", "na1")]
    return {
        # ethene and hydrogen
        "p01": reactions("p01", [ethene, [("single", "h5", "h6")]], [("single", "c1", "c2")]),
        # propene with hydrogen bromide and water
        "p02": reactions("p02", [propene, [("single", "h9", "br1")], water], [("single", "c2", "br1")]),
        # ethanol and acetic acid to an ester
        "p03": reactions("p03", [ethanol, acid], [("single", "c4", "o1")]),
        # bromomethane, magnesium and methanal
        "p04": reactions("p04", [bromomethane, [("atom", "mg1", "mg1")], methanal], [("single", "c1", "c2")]),
        # methylamine and chloromethane
        "p05": reactions("p05", [methylamine, chloromethane], [("single", "n1", "c2")]),
        # propene with hydrogen bromide, water, hydrogen and lye: the bromide swapped for a hydroxide
        "p06": reactions("p06", [propene, [("single", "h9", "br1")], water, [("single", "h10", "h11")], lye],
                         [("single", "c2", "o6")]),
        # the ester again, with hydrogen peroxide that can oxidize the ethanol first
        "bench-1": reactions("bench-1", [ethanol, acid, peroxide], [("single", "c4", "o1")]),
    }


# ---------------------------------------------------------------------------
# free-cells: a patience game of cards in columns, a few free cells that hold
# one card each and a home pile per suit. Cards move between columns (onto a
# card one rank higher of the other colour, or into an empty column), to and
# from the free cells and home; a column's bottom card moving away leaves an
# empty column. The numbers of free cells and empty columns are counters over
# a static successor relation; suits, ranks and what may go onto what are
# static. Objects are untyped, so every parameter ranges over all of them.

FREE_CELLS_DOMAIN = """
; Cards in columns, free cells and a home pile per suit. (top ?c): nothing lies
; on card ?c in its column; (bottom ?c): ?c lies at the foot of a column;
; (parked ?c): ?c sits in a free cell; (home ?c): ?c heads its suit's home pile,
; which starts with a blank card of rank 0. (cells-free ?n) and (columns-free ?n)
; count the empty free cells and columns; (succ ?n ?m): m is one more than n.
; (fits ?c ?d): ?c may lie on ?d (one rank lower, the other colour).
(define (domain free-cells)
  (:requirements :strips)
  (:predicates (on ?c ?d) (top ?c) (bottom ?c) (parked ?c) (home ?c) (cells-free ?n) (columns-free ?n)
               (succ ?n ?m) (rank ?c ?n) (suit-of ?c ?s) (fits ?c ?d))
  (:action shift
    :parameters (?c ?under ?onto)
    :precondition (and (top ?c) (on ?c ?under) (top ?onto) (fits ?c ?onto))
    :effect (and (not (on ?c ?under)) (on ?c ?onto) (top ?under) (not (top ?onto))))
  (:action shift-bottom
    :parameters (?c ?onto ?e ?e2)
    :precondition (and (top ?c) (bottom ?c) (top ?onto) (fits ?c ?onto) (columns-free ?e) (succ ?e ?e2))
    :effect (and (not (bottom ?c)) (on ?c ?onto) (not (top ?onto)) (not (columns-free ?e)) (columns-free ?e2)))
  (:action open-column
    :parameters (?c ?under ?e ?e2)
    :precondition (and (top ?c) (on ?c ?under) (columns-free ?e) (succ ?e2 ?e))
    :effect (and (not (on ?c ?under)) (bottom ?c) (top ?under) (not (columns-free ?e)) (columns-free ?e2)))
  (:action park
    :parameters (?c ?under ?f ?f2)
    :precondition (and (top ?c) (on ?c ?under) (cells-free ?f) (succ ?f2 ?f))
    :effect (and (not (on ?c ?under)) (not (top ?c)) (top ?under) (parked ?c) (not (cells-free ?f)) (cells-free ?f2)))
  (:action park-bottom
    :parameters (?c ?f ?f2 ?e ?e2)
    :precondition (and (top ?c) (bottom ?c) (cells-free ?f) (succ ?f2 ?f) (columns-free ?e) (succ ?e ?e2))
    :effect (and (not (bottom ?c)) (not (top ?c)) (parked ?c) (not (cells-free ?f)) (cells-free ?f2)
                 (not (columns-free ?e)) (columns-free ?e2)))
  (:action unpark
    :parameters (?c ?onto ?f ?f2)
    :precondition (and (parked ?c) (top ?onto) (fits ?c ?onto) (cells-free ?f) (succ ?f ?f2))
    :effect (and (not (parked ?c)) (on ?c ?onto) (top ?c) (not (top ?onto)) (not (cells-free ?f)) (cells-free ?f2)))
  (:action unpark-column
    :parameters (?c ?f ?f2 ?e ?e2)
    :precondition (and (parked ?c) (cells-free ?f) (succ ?f ?f2) (columns-free ?e) (succ ?e2 ?e))
    :effect (and (not (parked ?c)) (bottom ?c) (top ?c) (not (cells-free ?f)) (cells-free ?f2)
                 (not (columns-free ?e)) (columns-free ?e2)))
  (:action go-home
    :parameters (?c ?under ?s ?h ?r ?rh)
    :precondition (and (top ?c) (on ?c ?under) (home ?h) (suit-of ?c ?s) (suit-of ?h ?s) (rank ?c ?r) (rank ?h ?rh)
                       (succ ?rh ?r))
    :effect (and (not (on ?c ?under)) (not (top ?c)) (top ?under) (not (home ?h)) (home ?c)))
  (:action go-home-bottom
    :parameters (?c ?s ?h ?r ?rh ?e ?e2)
    :precondition (and (top ?c) (bottom ?c) (home ?h) (suit-of ?c ?s) (suit-of ?h ?s) (rank ?c ?r) (rank ?h ?rh)
                       (succ ?rh ?r) (columns-free ?e) (succ ?e ?e2))
    :effect (and (not (bottom ?c)) (not (top ?c)) (not (home ?h)) (home ?c) (not (columns-free ?e)) (columns-free ?e2)))
  (:action go-home-parked
    :parameters (?c ?s ?h ?r ?rh ?f ?f2)
    :precondition (and (parked ?c) (home ?h) (suit-of ?c ?s) (suit-of ?h ?s) (rank ?c ?r) (rank ?h ?rh) (succ ?rh ?r)
                       (cells-free ?f) (succ ?f ?f2))
    :effect (and (not (parked ?c)) (not (home ?h)) (home ?c) (not (cells-free ?f)) (cells-free ?f2)))
)
"""


def free_cells(name, suits, ranks, columns, cells, seed):
    """`suits` (at most four, colours alternating) of `ranks` cards, shuffled and dealt
    round-robin into `columns` columns; `cells` free cells. The goal: every suit home."""
    rng = random.Random(seed)
    letters = "hcds"  # hearts and diamonds red, clubs and spades black
    red = lambda s: letters[s] in "hd"
    card = lambda s, r: f"{letters[s]}{r}"
    deck = [(s, r) for s in range(suits) for r in range(1, ranks + 1)]
    rng.shuffle(deck)
    levels = max(columns, cells, ranks)
    init = [f"(succ n{i} n{i + 1})" for i in range(levels)]
    for s in range(suits):
        for r in range(ranks + 1):
            init += [f"(rank {card(s, r)} n{r})", f"(suit-of {card(s, r)} {letters[s]})"]
            init += [f"(fits {card(s, r)} {card(t, r + 1)})" for t in range(suits) if r and r < ranks and red(s) != red(t)]
        init.append(f"(home {card(s, 0)})")
    piles = [deck[i::columns] for i in range(columns)]
    for pile in piles:
        if not pile:
            continue
        init.append(f"(bottom {card(*pile[0])})")
        init += [f"(on {card(*a)} {card(*b)})" for b, a in zip(pile, pile[1:])]
        init.append(f"(top {card(*pile[-1])})")
    init += [f"(cells-free n{cells})", f"(columns-free n{sum(1 for p in piles if not p)})"]
    objects = [letters[s] for s in range(suits)] + [f"n{i}" for i in range(levels + 1)]
    objects += [card(s, r) for s in range(suits) for r in range(ranks + 1)]
    return problem("free-cells", name, {None: objects}, init, [f"(home {card(s, ranks)})" for s in range(suits)])


# ---------------------------------------------------------------------------
# tidy-arm: a household robot tidies items onto their places. Its base drives
# over a grid while it is not braced (pushing a cart along if it holds one);
# once braced, the hand moves over the cells within reach of the base, picks
# an item from a cell next to the hand and sets it down on a table next to the
# hand, or into and out of a cart below the hand. Every move names the
# coordinates it joins over static neighbour and offset-sum relations, so most
# of the thirty schemas have eight or nine parameters.

TIDY_ARM_DOMAIN = """
; A robot tidies items onto their places. The base drives (four directions,
; pushing a hitched cart the same way) while not braced; braced, the hand moves
; within reach of the base: (hand-at ?r ?dx ?dy) is its offset from the base,
; (add-x ?x ?d ?z): z = x + d. The hand picks an item from a cell next to it and
; sets it on a table next to it, or takes it from and puts it into a cart under
; it. (base-blocked ?x ?y): no base may enter; (hand-blocked ?x ?y): no hand may.
(define (domain tidy-arm)
  (:requirements :typing :negative-preconditions)
  (:types robot cart item xc yc xoff yoff)
  (:predicates (east ?a ?b - xc) (south ?a ?b - yc) (east-off ?a ?b - xoff) (south-off ?a ?b - yoff)
               (add-x ?x - xc ?d - xoff ?z - xc) (add-y ?y - yc ?d - yoff ?z - yc) (centre-x ?d - xoff)
               (centre-y ?d - yoff) (table ?x - xc ?y - yc) (place-of ?o - item ?x - xc ?y - yc)
               (braced ?r - robot) (base-at ?r - robot ?x - xc ?y - yc) (base-blocked ?x - xc ?y - yc)
               (hand-at ?r - robot ?dx - xoff ?dy - yoff) (hand-blocked ?x - xc ?y - yc) (hand-empty ?r - robot)
               (holding ?r - robot ?o - item) (item-at ?o - item ?x - xc ?y - yc) (tidy ?o - item)
               (hitched ?r - robot ?c - cart) (unhitched ?r - robot) (loose ?c - cart) (cart-at ?c - cart ?x - xc ?y - yc)
               (in-cart ?o - item ?c - cart))
  (:action brace
    :parameters (?r - robot)
    :precondition (and (not (braced ?r)) (unhitched ?r))
    :effect (braced ?r))
  (:action unbrace
    :parameters (?r - robot ?x - xc ?y - yc ?dx - xoff ?dy - yoff)
    :precondition (and (braced ?r) (base-at ?r ?x ?y) (hand-at ?r ?dx ?dy) (centre-x ?dx) (centre-y ?dy))
    :effect (and (not (braced ?r)) (not (hand-blocked ?x ?y))))
  (:action drive-east
    :parameters (?r - robot ?x ?x2 - xc ?y - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (base-at ?r ?x ?y) (east ?x ?x2) (not (base-blocked ?x2 ?y)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x2 ?y) (not (base-blocked ?x ?y)) (base-blocked ?x2 ?y)))
  (:action drive-west
    :parameters (?r - robot ?x ?x2 - xc ?y - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (base-at ?r ?x ?y) (east ?x2 ?x) (not (base-blocked ?x2 ?y)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x2 ?y) (not (base-blocked ?x ?y)) (base-blocked ?x2 ?y)))
  (:action drive-south
    :parameters (?r - robot ?x - xc ?y ?y2 - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (base-at ?r ?x ?y) (south ?y ?y2) (not (base-blocked ?x ?y2)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x ?y2) (not (base-blocked ?x ?y)) (base-blocked ?x ?y2)))
  (:action drive-north
    :parameters (?r - robot ?x - xc ?y ?y2 - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (base-at ?r ?x ?y) (south ?y2 ?y) (not (base-blocked ?x ?y2)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x ?y2) (not (base-blocked ?x ?y)) (base-blocked ?x ?y2)))
  (:action push-east
    :parameters (?r - robot ?c - cart ?x ?x2 - xc ?y - yc ?cx ?cx2 - xc ?cy - yc)
    :precondition (and (hitched ?r ?c) (base-at ?r ?x ?y) (cart-at ?c ?cx ?cy) (east ?x ?x2) (east ?cx ?cx2)
                       (not (base-blocked ?x2 ?y)) (not (base-blocked ?cx2 ?cy)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x2 ?y) (not (cart-at ?c ?cx ?cy)) (cart-at ?c ?cx2 ?cy)
                 (not (base-blocked ?x ?y)) (not (base-blocked ?cx ?cy)) (base-blocked ?x2 ?y) (base-blocked ?cx2 ?cy)))
  (:action push-west
    :parameters (?r - robot ?c - cart ?x ?x2 - xc ?y - yc ?cx ?cx2 - xc ?cy - yc)
    :precondition (and (hitched ?r ?c) (base-at ?r ?x ?y) (cart-at ?c ?cx ?cy) (east ?x2 ?x) (east ?cx2 ?cx)
                       (not (base-blocked ?x2 ?y)) (not (base-blocked ?cx2 ?cy)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x2 ?y) (not (cart-at ?c ?cx ?cy)) (cart-at ?c ?cx2 ?cy)
                 (not (base-blocked ?x ?y)) (not (base-blocked ?cx ?cy)) (base-blocked ?x2 ?y) (base-blocked ?cx2 ?cy)))
  (:action push-south
    :parameters (?r - robot ?c - cart ?x - xc ?y ?y2 - yc ?cx - xc ?cy ?cy2 - yc)
    :precondition (and (hitched ?r ?c) (base-at ?r ?x ?y) (cart-at ?c ?cx ?cy) (south ?y ?y2) (south ?cy ?cy2)
                       (not (base-blocked ?x ?y2)) (not (base-blocked ?cx ?cy2)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x ?y2) (not (cart-at ?c ?cx ?cy)) (cart-at ?c ?cx ?cy2)
                 (not (base-blocked ?x ?y)) (not (base-blocked ?cx ?cy)) (base-blocked ?x ?y2) (base-blocked ?cx ?cy2)))
  (:action push-north
    :parameters (?r - robot ?c - cart ?x - xc ?y ?y2 - yc ?cx - xc ?cy ?cy2 - yc)
    :precondition (and (hitched ?r ?c) (base-at ?r ?x ?y) (cart-at ?c ?cx ?cy) (south ?y2 ?y) (south ?cy2 ?cy)
                       (not (base-blocked ?x ?y2)) (not (base-blocked ?cx ?cy2)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x ?y2) (not (cart-at ?c ?cx ?cy)) (cart-at ?c ?cx ?cy2)
                 (not (base-blocked ?x ?y)) (not (base-blocked ?cx ?cy)) (base-blocked ?x ?y2) (base-blocked ?cx ?cy2)))
  (:action hitch-east
    :parameters (?r - robot ?c - cart ?x ?cx - xc ?y - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (loose ?c) (base-at ?r ?x ?y) (cart-at ?c ?cx ?y) (east ?x ?cx))
    :effect (and (hitched ?r ?c) (not (unhitched ?r)) (not (loose ?c))))
  (:action hitch-west
    :parameters (?r - robot ?c - cart ?x ?cx - xc ?y - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (loose ?c) (base-at ?r ?x ?y) (cart-at ?c ?cx ?y) (east ?cx ?x))
    :effect (and (hitched ?r ?c) (not (unhitched ?r)) (not (loose ?c))))
  (:action hitch-south
    :parameters (?r - robot ?c - cart ?x - xc ?y ?cy - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (loose ?c) (base-at ?r ?x ?y) (cart-at ?c ?x ?cy) (south ?y ?cy))
    :effect (and (hitched ?r ?c) (not (unhitched ?r)) (not (loose ?c))))
  (:action hitch-north
    :parameters (?r - robot ?c - cart ?x - xc ?y ?cy - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (loose ?c) (base-at ?r ?x ?y) (cart-at ?c ?x ?cy) (south ?cy ?y))
    :effect (and (hitched ?r ?c) (not (unhitched ?r)) (not (loose ?c))))
  (:action unhitch
    :parameters (?r - robot ?c - cart)
    :precondition (hitched ?r ?c)
    :effect (and (not (hitched ?r ?c)) (unhitched ?r) (loose ?c)))
  (:action reach-east
    :parameters (?r - robot ?bx - xc ?by - yc ?d ?d2 - xoff ?hx ?hx2 - xc ?dy - yoff ?hy - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?d ?dy) (east-off ?d ?d2) (add-x ?bx ?d ?hx)
                       (add-x ?bx ?d2 ?hx2) (add-y ?by ?dy ?hy) (not (hand-blocked ?hx2 ?hy)))
    :effect (and (not (hand-at ?r ?d ?dy)) (hand-at ?r ?d2 ?dy) (not (hand-blocked ?hx ?hy)) (hand-blocked ?hx2 ?hy)))
  (:action reach-west
    :parameters (?r - robot ?bx - xc ?by - yc ?d ?d2 - xoff ?hx ?hx2 - xc ?dy - yoff ?hy - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?d ?dy) (east-off ?d2 ?d) (add-x ?bx ?d ?hx)
                       (add-x ?bx ?d2 ?hx2) (add-y ?by ?dy ?hy) (not (hand-blocked ?hx2 ?hy)))
    :effect (and (not (hand-at ?r ?d ?dy)) (hand-at ?r ?d2 ?dy) (not (hand-blocked ?hx ?hy)) (hand-blocked ?hx2 ?hy)))
  (:action reach-south
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?hx - xc ?d ?d2 - yoff ?hy ?hy2 - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?d) (south-off ?d ?d2) (add-x ?bx ?dx ?hx)
                       (add-y ?by ?d ?hy) (add-y ?by ?d2 ?hy2) (not (hand-blocked ?hx ?hy2)))
    :effect (and (not (hand-at ?r ?dx ?d)) (hand-at ?r ?dx ?d2) (not (hand-blocked ?hx ?hy)) (hand-blocked ?hx ?hy2)))
  (:action reach-north
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?hx - xc ?d ?d2 - yoff ?hy ?hy2 - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?d) (south-off ?d2 ?d) (add-x ?bx ?dx ?hx)
                       (add-y ?by ?d ?hy) (add-y ?by ?d2 ?hy2) (not (hand-blocked ?hx ?hy2)))
    :effect (and (not (hand-at ?r ?dx ?d)) (hand-at ?r ?dx ?d2) (not (hand-blocked ?hx ?hy)) (hand-blocked ?hx ?hy2)))
  (:action pick-east
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?ox - xc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (hand-empty ?r) (east ?hx ?ox) (item-at ?o ?ox ?hy) (not (tidy ?o)))
    :effect (and (not (item-at ?o ?ox ?hy)) (not (hand-blocked ?ox ?hy)) (not (hand-empty ?r)) (holding ?r ?o)))
  (:action pick-west
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?ox - xc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (hand-empty ?r) (east ?ox ?hx) (item-at ?o ?ox ?hy) (not (tidy ?o)))
    :effect (and (not (item-at ?o ?ox ?hy)) (not (hand-blocked ?ox ?hy)) (not (hand-empty ?r)) (holding ?r ?o)))
  (:action pick-south
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?oy - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (hand-empty ?r) (south ?hy ?oy) (item-at ?o ?hx ?oy) (not (tidy ?o)))
    :effect (and (not (item-at ?o ?hx ?oy)) (not (hand-blocked ?hx ?oy)) (not (hand-empty ?r)) (holding ?r ?o)))
  (:action pick-north
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?oy - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (hand-empty ?r) (south ?oy ?hy) (item-at ?o ?hx ?oy) (not (tidy ?o)))
    :effect (and (not (item-at ?o ?hx ?oy)) (not (hand-blocked ?hx ?oy)) (not (hand-empty ?r)) (holding ?r ?o)))
  (:action set-east
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?ox - xc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (holding ?r ?o) (east ?hx ?ox) (table ?ox ?hy) (not (hand-blocked ?ox ?hy)))
    :effect (and (not (holding ?r ?o)) (hand-empty ?r) (item-at ?o ?ox ?hy) (hand-blocked ?ox ?hy)))
  (:action set-west
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?ox - xc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (holding ?r ?o) (east ?ox ?hx) (table ?ox ?hy) (not (hand-blocked ?ox ?hy)))
    :effect (and (not (holding ?r ?o)) (hand-empty ?r) (item-at ?o ?ox ?hy) (hand-blocked ?ox ?hy)))
  (:action set-south
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?oy - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (holding ?r ?o) (south ?hy ?oy) (table ?hx ?oy) (not (hand-blocked ?hx ?oy)))
    :effect (and (not (holding ?r ?o)) (hand-empty ?r) (item-at ?o ?hx ?oy) (hand-blocked ?hx ?oy)))
  (:action set-north
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?oy - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (holding ?r ?o) (south ?oy ?hy) (table ?hx ?oy) (not (hand-blocked ?hx ?oy)))
    :effect (and (not (holding ?r ?o)) (hand-empty ?r) (item-at ?o ?hx ?oy) (hand-blocked ?hx ?oy)))
  (:action take-from-cart
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?c - cart ?hx - xc ?hy - yc ?o - item)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (hand-empty ?r) (cart-at ?c ?hx ?hy) (in-cart ?o ?c))
    :effect (and (not (in-cart ?o ?c)) (not (hand-empty ?r)) (holding ?r ?o)))
  (:action put-in-cart
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?c - cart ?hx - xc ?hy - yc ?o - item)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (holding ?r ?o) (cart-at ?c ?hx ?hy))
    :effect (and (not (holding ?r ?o)) (hand-empty ?r) (in-cart ?o ?c)))
  (:action mark-tidy
    :parameters (?o - item ?x - xc ?y - yc)
    :precondition (and (not (tidy ?o)) (item-at ?o ?x ?y) (place-of ?o ?x ?y))
    :effect (tidy ?o))
)
"""


def tidy_arm(name, rows, items, reach):
    """`rows`: the grid, a string per row: '#' a wall, 'T' a table, 'R' the robot's
    base, 'C' a cart, '.' a floor cell; `items`: (start, place) pairs of table cells
    (x, y); the hand reaches `reach` cells from its base each way."""
    width, height = len(rows[0]), len(rows)
    cells = [(x, y) for y in range(height) for x in range(width)]
    kind = {(x, y): rows[y][x] for x, y in cells}
    xs, ys = [f"x{i}" for i in range(width)], [f"y{i}" for i in range(height)]
    offsets = range(-reach, reach + 1)
    off = lambda axis, d: f"{axis}{'m' if d < 0 else 'p'}{abs(d)}"
    init = [f"(east x{i} x{i + 1})" for i in range(width - 1)] + [f"(south y{i} y{i + 1})" for i in range(height - 1)]
    init += [f"(east-off {off('dx', d)} {off('dx', d + 1)})" for d in offsets[:-1]]
    init += [f"(south-off {off('dy', d)} {off('dy', d + 1)})" for d in offsets[:-1]]
    init += [f"(add-x x{i} {off('dx', d)} x{i + d})" for i in range(width) for d in offsets if 0 <= i + d < width]
    init += [f"(add-y y{i} {off('dy', d)} y{i + d})" for i in range(height) for d in offsets if 0 <= i + d < height]
    init += [f"(centre-x {off('dx', 0)})", f"(centre-y {off('dy', 0)})"]
    carts = [cell for cell in cells if kind[cell] == "C"]
    (rx, ry), = [cell for cell in cells if kind[cell] == "R"]
    init += [f"(base-at r0 x{rx} y{ry})", "(hand-empty r0)", f"(hand-at r0 {off('dx', 0)} {off('dy', 0)})",
             "(unhitched r0)"]
    for x, y in cells:
        if kind[x, y] in "#TRC":
            init.append(f"(base-blocked x{x} y{y})")
        if kind[x, y] == "#" or (x, y) in [start for start, _ in items]:
            init.append(f"(hand-blocked x{x} y{y})")
        if kind[x, y] == "T":
            init.append(f"(table x{x} y{y})")
    for i, (x, y) in enumerate(carts):
        init += [f"(cart-at c{i} x{x} y{y})", f"(loose c{i})"]
    for i, ((x, y), (px, py)) in enumerate(items):
        assert kind[x, y] == kind[px, py] == "T"
        init += [f"(item-at o{i} x{x} y{y})", f"(place-of o{i} x{px} y{py})"]
    objects = {"robot": ["r0"], "cart": [f"c{i}" for i in range(len(carts))], "item": [f"o{i}" for i in range(len(items))],
               "xc": xs, "yc": ys, "xoff": [off("dx", d) for d in offsets], "yoff": [off("dy", d) for d in offsets]}
    return problem("tidy-arm", name, {t: names for t, names in objects.items() if names}, init,
                   [f"(tidy o{i})" for i in range(len(items))])


# ---------------------------------------------------------------------------
# power-feed: restoring the power supply of a network of lines after faults.
# A breaker passes power from the supply at one side to a line at the other; a
# switch joins the lines at its two sides. Which lines are fed, and which
# breakers feed a faulty line, are derived predicates over the closed devices
# (a recursive closure from each breaker through the closed switches). A
# breaker that feeds a fault trips open at the next wait; until then nothing
# else is switched.

POWER_FEED_DOMAIN = """
; Power supply restoration. Device ?d's side ?s is wired to line ?l when
; (wired ?d ?s ?l); a breaker's side ?s takes power from the supply when
; (supply ?b ?s). Power passes a closed device from one side to the other:
; (feeds ?b ?l) when breaker ?b's power reaches line ?l, (fed ?l) when some
; breaker's does. A breaker that feeds a faulty line trips open at the next
; wait; while one does, no device is switched.
(define (domain power-feed)
  (:requirements :typing :negative-preconditions :derived-predicates :conditional-effects)
  (:types device line side - object breaker switch - device)
  (:predicates (wired ?d - device ?s - side ?l - line) (supply ?b - breaker ?s - side) (across ?s ?t - side)
               (faulty ?l - line) (closed ?d - device)
               (feeds ?b - breaker ?l - line) (fed ?l - line) (tripping ?b - breaker) (unsafe))
  (:derived (feeds ?b - breaker ?l - line)
    (or (exists (?s ?t - side) (and (closed ?b) (supply ?b ?t) (across ?t ?s) (wired ?b ?s ?l)))
        (exists (?k - line ?d - switch ?s ?t - side)
          (and (feeds ?b ?k) (wired ?d ?t ?k) (closed ?d) (across ?t ?s) (wired ?d ?s ?l)))))
  (:derived (fed ?l - line)
    (exists (?b - breaker) (feeds ?b ?l)))
  (:derived (tripping ?b - breaker)
    (exists (?l - line) (and (feeds ?b ?l) (faulty ?l))))
  (:derived (unsafe)
    (exists (?b - breaker) (tripping ?b)))
  (:action close-breaker
    :parameters (?b - breaker)
    :precondition (and (not (closed ?b)) (not (unsafe)))
    :effect (closed ?b))
  (:action open-breaker
    :parameters (?b - breaker)
    :precondition (and (closed ?b) (not (unsafe)))
    :effect (not (closed ?b)))
  (:action close-switch
    :parameters (?d - switch)
    :precondition (and (not (closed ?d)) (not (unsafe)))
    :effect (closed ?d))
  (:action open-switch
    :parameters (?d - switch)
    :precondition (and (closed ?d) (not (unsafe)))
    :effect (not (closed ?d)))
  (:action wait
    :parameters ()
    :precondition (unsafe)
    :effect (forall (?b - breaker) (when (tripping ?b) (not (closed ?b)))))
)
"""


def power_feed(name, num_breakers, num_lines, num_switches, faults, open_devices, seed):
    """A network grown as trees: each breaker feeds one line; every other line hangs
    off an earlier line through a switch; the remaining switches tie two lines not yet
    joined. `faults` lines (not fed by a breaker directly) are faulty; the devices in
    `open_devices` (indices into breakers then switches) start open, the others closed.
    The goal: every line that a path avoiding faulty lines can reach is fed, and
    nothing trips."""
    rng = random.Random(seed)
    lines = [f"l{i}" for i in range(num_lines)]
    breakers = [f"b{i}" for i in range(num_breakers)]
    switches = [f"s{i}" for i in range(num_switches)]
    init = ["(across front back)", "(across back front)"]
    for b, l in zip(breakers, lines):
        init += [f"(supply {b} front)", f"(wired {b} back {l})"]
    joins = [(lines[rng.randrange(j)], lines[j]) for j in range(num_breakers, num_lines)]
    while len(joins) < num_switches:
        a, b = rng.sample(lines, 2)
        if (a, b) not in joins and (b, a) not in joins:
            joins.append((a, b))
    for s, (a, b) in zip(switches, joins):
        init += [f"(wired {s} front {a})", f"(wired {s} back {b})"]
    faulty = rng.sample(lines[num_breakers:], faults)
    init += [f"(faulty {l})" for l in sorted(faulty)]
    devices = breakers + switches
    init += [f"(closed {d})" for i, d in enumerate(devices) if i not in open_devices]
    reach = set(lines[:num_breakers])
    changed = True
    while changed:
        changed = False
        for a, b in joins:
            for u, v in [(a, b), (b, a)]:
                if u in reach and v not in reach and v not in faulty:
                    reach.add(v)
                    changed = True
    goal = [f"(fed {l})" for l in lines if l in reach] + ["(not (unsafe))"]
    return problem("power-feed", name, {"breaker": breakers, "switch": switches, "line": lines,
                                        "side": ["front", "back"]}, init, goal)


# ---------------------------------------------------------------------------
# philosophers: dining philosophers as a compiled process model. Each process
# runs through local locations along transitions; a transition may receive a
# message from a channel or send one to it. A process first chooses an
# enabled transition, then does its channel operation, then the channel moves
# its head or tail pointer on and the process finishes the transition. Forks
# are channels holding one fork message when the fork lies on the table. Which
# transitions are stuck, which processes are blocked and whether the system is
# in deadlock are derived; the goal is a deadlock.

PHILOSOPHERS_DOMAIN = """
; A system of processes. (edge ?p ?t ?l ?l2): process ?p may take transition ?t
; from location ?l to ?l2; ?t receives message ?m from channel ?c when
; (receives ?t ?c ?m), sends it when (sends ?t ?c ?m), and neither when
; (silent ?t). A channel is a ring of cells (ring ?c ?k ?k2) with a head (the
; next cell read) and a tail (the next cell written); after a receive or send the
; channel is unsettled until its pointer moves on. (stuck ?t): ?t's channel
; operation cannot be done now; (blocked ?p): ?p waits on a stuck transition or
; every transition from its location is stuck; (deadlock): all are blocked.
(define (domain philosophers)
  (:requirements :typing :negative-preconditions :derived-predicates :universal-preconditions)
  (:types process location transition channel cell message)
  (:predicates (edge ?p - process ?t - transition ?l ?l2 - location) (receives ?t - transition ?c - channel ?m - message)
               (sends ?t - transition ?c - channel ?m - message) (silent ?t - transition)
               (ring ?c - channel ?k ?k2 - cell)
               (at ?p - process ?l - location) (ready ?p - process) (chosen ?p - process ?t - transition)
               (done ?p - process ?t - transition)
               (head ?c - channel ?k - cell) (tail ?c - channel ?k - cell) (holds ?c - channel ?k - cell ?m - message)
               (vacant ?c - channel ?k - cell) (settled ?c - channel) (head-moving ?c - channel) (tail-moving ?c - channel)
               (stuck ?t - transition) (blocked ?p - process) (deadlock))
  (:derived (stuck ?t - transition)
    (or (exists (?c - channel ?m - message ?k - cell) (and (receives ?t ?c ?m) (head ?c ?k) (not (holds ?c ?k ?m))))
        (exists (?c - channel ?m - message ?k - cell) (and (sends ?t ?c ?m) (tail ?c ?k) (not (vacant ?c ?k))))))
  (:derived (blocked ?p - process)
    (or (exists (?t - transition) (and (chosen ?p ?t) (stuck ?t)))
        (exists (?l - location)
          (and (ready ?p) (at ?p ?l)
               (forall (?t - transition ?l2 - location) (or (not (edge ?p ?t ?l ?l2)) (stuck ?t)))))))
  (:derived (deadlock)
    (forall (?p - process) (blocked ?p)))
  (:action choose
    :parameters (?p - process ?t - transition ?l ?l2 - location)
    :precondition (and (ready ?p) (at ?p ?l) (edge ?p ?t ?l ?l2) (not (stuck ?t)))
    :effect (and (not (ready ?p)) (chosen ?p ?t)))
  (:action receive
    :parameters (?p - process ?t - transition ?c - channel ?m - message ?k - cell)
    :precondition (and (chosen ?p ?t) (receives ?t ?c ?m) (settled ?c) (head ?c ?k) (holds ?c ?k ?m))
    :effect (and (not (holds ?c ?k ?m)) (vacant ?c ?k) (not (settled ?c)) (head-moving ?c) (not (chosen ?p ?t))
                 (done ?p ?t)))
  (:action send
    :parameters (?p - process ?t - transition ?c - channel ?m - message ?k - cell)
    :precondition (and (chosen ?p ?t) (sends ?t ?c ?m) (settled ?c) (tail ?c ?k) (vacant ?c ?k))
    :effect (and (holds ?c ?k ?m) (not (vacant ?c ?k)) (not (settled ?c)) (tail-moving ?c) (not (chosen ?p ?t))
                 (done ?p ?t)))
  (:action move-head
    :parameters (?c - channel ?k ?k2 - cell)
    :precondition (and (head-moving ?c) (head ?c ?k) (ring ?c ?k ?k2))
    :effect (and (not (head-moving ?c)) (settled ?c) (not (head ?c ?k)) (head ?c ?k2)))
  (:action move-tail
    :parameters (?c - channel ?k ?k2 - cell)
    :precondition (and (tail-moving ?c) (tail ?c ?k) (ring ?c ?k ?k2))
    :effect (and (not (tail-moving ?c)) (settled ?c) (not (tail ?c ?k)) (tail ?c ?k2)))
  (:action step
    :parameters (?p - process ?t - transition ?l ?l2 - location)
    :precondition (and (chosen ?p ?t) (silent ?t) (at ?p ?l) (edge ?p ?t ?l ?l2))
    :effect (and (not (chosen ?p ?t)) (ready ?p) (not (at ?p ?l)) (at ?p ?l2)))
  (:action finish
    :parameters (?p - process ?t - transition ?l ?l2 - location)
    :precondition (and (done ?p ?t) (at ?p ?l) (edge ?p ?t ?l ?l2))
    :effect (and (not (done ?p ?t)) (ready ?p) (not (at ?p ?l)) (at ?p ?l2)))
)
"""


def philosophers(name, num_philosophers, cells):
    """`num_philosophers` philosophers around a table, a fork between each two; a fork
    is a channel of `cells` cells. Philosopher i thinks, takes fork i (on the left),
    then fork i+1, eats, and puts fork i back, then fork i+1."""
    n = num_philosophers
    locations = ["thinking", "hungry", "has-left", "eating", "done-left"]
    init = [f"(ring fork{i} k{j} k{(j + 1) % cells})" for i in range(n) for j in range(cells)]
    init += [f"(head fork{i} k0)" for i in range(n)] + [f"(tail fork{i} k{1 % cells})" for i in range(n)]
    init += [f"(holds fork{i} k0 token)" for i in range(n)] + [f"(vacant fork{i} k{j})" for i in range(n)
                                                                 for j in range(1, cells)]
    init += [f"(settled fork{i})" for i in range(n)]
    for i in range(n):
        left, right = f"fork{i}", f"fork{(i + 1) % n}"
        steps = [("think", None), ("take-left", ("receives", left)), ("take-right", ("receives", right)),
                 ("put-left", ("sends", left)), ("put-right", ("sends", right))]
        for j, (what, io) in enumerate(steps):
            t = f"p{i}-{what}"
            init.append(f"(edge p{i} {t} {locations[j]} {locations[(j + 1) % len(steps)]})")
            init.append(f"(silent {t})" if io is None else f"({io[0]} {t} {io[1]} token)")
        init += [f"(at p{i} thinking)", f"(ready p{i})"]
    objects = {"process": [f"p{i}" for i in range(n)], "location": locations,
               "transition": [f"p{i}-{what}" for i in range(n) for what in
                              ["think", "take-left", "take-right", "put-left", "put-right"]],
               "channel": [f"fork{i}" for i in range(n)], "cell": [f"k{j}" for j in range(cells)], "message": ["token"]}
    return problem("philosophers", name, objects, init, ["(deadlock)"])



# ---------------------------------------------------------------------------
# petri-net-alignment: aligning a recorded trace with a block-structured process
# model, written out as a compiler of alignment problems does: every place and
# every trace event is a typed constant of the domain and every move a schema
# without parameters. A model move fires a transition alone (cost 1, 0 for an
# invisible one) and forbids log moves until the next synchronous move; a log
# move (cost 1) passes over an event; a synchronous move (cost 0) fires a
# transition together with the next event, which bears its label.


def process_tree(rng, leaves):
    """A random process of `leaves` activities: ("act",), (op, [children]) for op in seq, xor, and, or
    ("loop", body, redo)."""
    if leaves == 1:
        return ("act",)
    op = rng.choices(["seq", "xor", "and", "loop"], [6, 2, 1, 1])[0]
    if op == "loop":
        redo = 1 if leaves < 4 else rng.randint(1, 2)
        return ("loop", process_tree(rng, leaves - redo), process_tree(rng, redo))
    parts = rng.randint(2, min(4, leaves))
    cuts = sorted(rng.sample(range(1, leaves), parts - 1))
    sizes = [b - a for a, b in zip([0] + cuts, cuts + [leaves])]
    return (op, [process_tree(rng, size) for size in sizes])


def petri_net(rng, blocks, leaves):
    """The net of a sequence of `blocks` random processes of `leaves` activities in all: (number of places,
    transitions as (inputs, outputs, label or None), the places between the blocks, first to last)."""
    places = [0]
    transitions = []
    labels = iter(f"step-{i}" for i in itertools.count())

    def place():
        places[0] += 1
        return places[0] - 1

    def build(node, entry, exit):
        kind = node[0]
        if kind == "act":
            transitions.append(([entry], [exit], next(labels)))
        elif kind == "seq":
            stops = [entry] + [place() for _ in node[1][1:]] + [exit]
            for child, a, b in zip(node[1], stops, stops[1:]):
                build(child, a, b)
        elif kind == "xor":
            for child in node[1]:
                build(child, entry, exit)
            if rng.random() < 0.2:
                transitions.append(([entry], [exit], None))  # the choice may be skipped
        elif kind == "and":
            starts, ends = [place() for _ in node[1]], [place() for _ in node[1]]
            transitions.append(([entry], starts, None))
            for child, a, b in zip(node[1], starts, ends):
                build(child, a, b)
            transitions.append((ends, [exit], None))
        else:
            start, end = place(), place()
            transitions.append(([entry], [start], None))
            build(node[1], start, end)
            build(node[2], end, start)
            transitions.append(([end], [exit], None))

    sizes = [leaves // blocks + (1 if i < leaves % blocks else 0) for i in range(blocks)]
    stops = [place() for _ in range(blocks + 1)]
    for size, a, b in zip(sizes, stops, stops[1:]):
        build(process_tree(rng, max(size, 1)), a, b)
    return places[0], transitions, stops


def petri_net_alignment(blocks, leaves, seed):
    """A domain of a net of `blocks` processes in a row (`leaves` activities) and a trace of one run of it with
    noise: events dropped, relabelled or added. Returns the domain text and make_problem(name, block): the
    problem of aligning the part of the trace recorded from the start of `block` on with the net from there."""
    rng = random.Random(seed)
    num_places, transitions, stops = petri_net(rng, blocks, leaves)
    visible = [t[2] for t in transitions if t[2] is not None]
    # One run of the net: a random enabled transition fires at each step until the last stop holds the token.
    marking, trace, block_starts = {stops[0]}, [], {0: 0}
    while marking != {stops[-1]}:
        if len(marking) == 1 and next(iter(marking)) in stops:
            block_starts.setdefault(stops.index(next(iter(marking))), len(trace))
        enabled = [t for t in transitions if set(t[0]) <= marking]
        inputs, outputs, label = rng.choice(enabled)
        marking = (marking - set(inputs)) | set(outputs)
        if label is None:
            continue
        noise = rng.random()
        if noise < 0.08:
            continue
        trace.append(rng.choice(visible) if noise < 0.14 else label)
        if noise > 0.95:
            trace.append(rng.choice(visible))
    place_names = [f"pl{n}" for n in rng.sample(range(100, 100 + 4 * num_places), num_places)]
    events = [f"ev{k + 1}" for k in range(len(trace))] + ["evend"]
    order = list(range(len(transitions)))
    rng.shuffle(order)
    actions = []

    def action(name, pre, add, delete, cost):
        pre_text = pre[0] if len(pre) == 1 else "(and " + " ".join(pre) + ")"
        effect = [f"(not {a})" for a in delete] + add + ([f"(increase (total-cost) {cost})"] if cost is not None else [])
        actions.append(f"  (:action {name}\n    :parameters ()\n    :precondition {pre_text}\n"
                       f"    :effect (and {' '.join(effect)}))")

    hidden = itertools.count()
    for number in order:
        inputs, outputs, label = transitions[number]
        tokens_in = [f"(token {place_names[p]})" for p in inputs]
        tokens_out = [f"(token {place_names[p]})" for p in outputs]
        if label is not None:
            for k, event in enumerate(trace):
                if event == label:
                    here, after = f"(tracepointer {events[k]})", f"(tracepointer {events[k + 1]})"
                    action(f"movesync-{label}-{events[k]}", tokens_in + [here], ["(allowed)"] + tokens_out + [after],
                           tokens_in + [here], None)
        name = label if label is not None else f"hidden-{next(hidden)}"
        action(f"moveinthemodel-{name}", tokens_in, tokens_out, ["(allowed)"] + tokens_in, 1 if label else 0)
    for k, event in enumerate(trace):
        here, after = f"(tracepointer {events[k]})", f"(tracepointer {events[k + 1]})"
        action(f"moveinthelog-{event}-{events[k]}-{events[k + 1]}", [here, "(allowed)"], [after], [here], 1)
    domain = [f"; Aligning a trace of {len(trace)} events with a process net of {num_places} places and "
              f"{len(transitions)} transitions",
              f"; ({len(visible)} of them labelled), every move a schema without parameters over constants.",
              "(define (domain petri-net-alignment)", "  (:requirements :typing :equality :action-costs)",
              "  (:types place event)", "  (:constants"]
    domain += [f"    {' '.join(place_names[i:i + 12])} - place" for i in range(0, num_places, 12)]
    domain += [f"    {' '.join(events[i:i + 12])} - event" for i in range(0, len(events), 12)]
    domain += ["  )", "  (:predicates (token ?p - place) (tracepointer ?e - event) (allowed))",
               "  (:functions (total-cost) - number)"]
    domain += actions
    domain.append(")")

    def make_problem(name, block):
        first = block_starts[block]
        init = [f"(tracepointer {events[first]})", "(allowed)", f"(token {place_names[stops[block]]})",
                "(= (total-cost) 0)"]
        goal = [f"(token {place_names[stops[-1]]})", "(tracepointer evend)"]
        goal += [f"(not (token {p}))" for i, p in enumerate(place_names) if i != stops[-1]]
        return problem("petri-net-alignment", name, {}, init, goal, metric=True)
    return "\n".join(domain), make_problem


# ---------------------------------------------------------------------------
# mystery: a logistics world in disguise. Pleasures (vehicles) travel between
# foods (locations) that eat each other (roads), burning a level of the fuel
# kept at the food they leave (locale; attacks orders the provinces, the fuel
# levels); pains (cargo) crave a food (lie there) or fear a pleasure (ride in
# it); a pleasure's harmony is the planet standing for its free space (orbits
# orders the planets). Objects are untyped: unary statics sort them.

MYSTERY_DOMAIN = """
; Vehicles (pleasures) move between locations (foods) joined by eats, each move
; using up one fuel level (province, ordered by attacks) of the location left;
; cargo (pains) is at a location (craves) or in a vehicle (fears); a vehicle's
; free space is a planet (harmony), ordered by orbits. Untyped objects.
(define (domain mystery)
  (:requirements :strips)
  (:predicates (province ?x) (planet ?x) (food ?x) (pleasure ?x) (pain ?x) (eats ?n1 ?n2) (craves ?v ?n)
               (fears ?c ?v) (locale ?n ?a) (harmony ?v ?s) (attacks ?i ?j) (orbits ?i ?j))
  (:action overcome
    :parameters (?c ?v ?n ?s1 ?s2)
    :precondition (and (pain ?c) (pleasure ?v) (craves ?c ?n) (craves ?v ?n) (food ?n) (harmony ?v ?s2)
                       (planet ?s2) (orbits ?s1 ?s2) (planet ?s1))
    :effect (and (not (craves ?c ?n)) (fears ?c ?v) (not (harmony ?v ?s2)) (harmony ?v ?s1)))
  (:action feast
    :parameters (?v ?n1 ?n2 ?l1 ?l2)
    :precondition (and (craves ?v ?n1) (food ?n1) (pleasure ?v) (eats ?n1 ?n2) (food ?n2) (locale ?n1 ?l2)
                       (attacks ?l1 ?l2))
    :effect (and (not (craves ?v ?n1)) (craves ?v ?n2) (not (locale ?n1 ?l2)) (locale ?n1 ?l1)))
  (:action succumb
    :parameters (?c ?v ?n ?s1 ?s2)
    :precondition (and (fears ?c ?v) (pain ?c) (pleasure ?v) (craves ?v ?n) (food ?n) (harmony ?v ?s1)
                       (orbits ?s1 ?s2))
    :effect (and (not (fears ?c ?v)) (craves ?c ?n) (not (harmony ?v ?s1)) (harmony ?v ?s2)))
)
"""

MYSTERY_NAMES = {
    "food": "bread rice olive pepper lemon barley honey walnut fig lentil melon plum leek garlic quince".split(),
    "pleasure": "delight comfort wonder mirth solace glee bliss".split(),
    "pain": "ache sorrow fever gout cramp itch sting bruise chill rash blister sprain qualm dread woe".split(),
    "province": "ostmark vardia lenholm tarsk quenby marrow hale".split(),
    "planet": "ceres vesta pallas juno hygiea".split(),
}


def mystery(name, num_foods, num_pleasures, num_pains, fuel, space, num_goals, seed):
    """`num_foods` locations on a connected random road map, each with a random fuel level below `fuel`;
    vehicles with room for up to `space` - 1 pieces; cargo at random locations, `num_goals` of it to carry
    elsewhere."""
    rng = random.Random(seed)

    def names(kind, count):
        words = MYSTERY_NAMES[kind]
        return [words[i % len(words)] + (f"-{i // len(words)}" if i >= len(words) else "") for i in range(count)]
    foods, pleasures, pains = names("food", num_foods), names("pleasure", num_pleasures), names("pain", num_pains)
    provinces, planets = names("province", fuel), names("planet", space)
    roads = {(rng.randrange(i), i) for i in range(1, num_foods)}  # a random tree, then a few more roads
    roads |= {(i, j) for i, j in itertools.combinations(range(num_foods), 2) if rng.random() < 0.2}
    init = [f"({kind} {x})" for kind, group in (("food", foods), ("pleasure", pleasures), ("pain", pains),
                                               ("province", provinces), ("planet", planets)) for x in group]
    init += [f"(attacks {a} {b})" for a, b in zip(provinces, provinces[1:])]
    init += [f"(orbits {a} {b})" for a, b in zip(planets, planets[1:])]
    init += [f"(eats {foods[a]} {foods[b]})" for i, j in sorted(roads) for a, b in ((i, j), (j, i))]
    init += [f"(locale {f} {rng.choice(provinces[1:])})" for f in foods]
    init += [f"(craves {v} {rng.choice(foods)})" for v in pleasures]
    init += [f"(harmony {v} {rng.choice(planets[1:])})" for v in pleasures]
    where = {c: rng.choice(foods) for c in pains}
    init += [f"(craves {c} {where[c]})" for c in pains]
    goal = [f"(craves {c} {rng.choice([f for f in foods if f != where[c]])})" for c in rng.sample(pains, num_goals)]
    rng.shuffle(init)
    return problem("mystery", name, {None: foods + pleasures + pains + provinces + planets}, init, goal)


def main():
    for folder, text in [("tetris", TETRIS_DOMAIN), ("nomystery", NOMYSTERY_DOMAIN), ("pathways", PATHWAYS_DOMAIN),
                         ("rovers", ROVERS_DOMAIN), ("assembly", ASSEMBLY_DOMAIN), ("sokoban", SOKOBAN_DOMAIN),
                         ("folding", FOLDING_DOMAIN)]:
        write(folder, "domain.pddl", text)

    # A pre-ground domain fixes its objects: its small problems leave most of them out.
    domain, make = ground_trucks(2, 6, 6, 2, 2)
    write("ground-trucks", "domain.pddl", domain)
    write("ground-trucks", "p01.pddl", make("p01", 1, 1))
    write("ground-trucks", "p02.pddl", make("p02", 1, 2))
    write("ground-trucks", "bench-1.pddl", make("bench-1", 2, 4))
    domain, make = petri_alignment(5, 5, 4, 90, 2)
    write("petri-alignment", "domain.pddl", domain)
    write("petri-alignment", "p01.pddl", make("p01", 1, 86))
    write("petri-alignment", "p02.pddl", make("p02", 2, 84))
    write("petri-alignment", "bench-1.pddl", make("bench-1", 5, 0))
    write("tetris", "p01.pddl", tetris("p01", 3, 3, [(0, 0)], [(1, 1)], [], 0))
    write("tetris", "p02.pddl", tetris("p02", 3, 4, [(0, 0), (2, 1)], [], [(1, 0)], 0))
    write("tetris", "bench-1.pddl", tetris("bench-1", 5, 5, [(0, 0), (4, 0)], [(0, 1), (2, 3)], [(4, 2)], 0))
    write("nomystery", "p01.pddl", nomystery("p01", 3, 2, 1, 6, 1))
    write("nomystery", "p02.pddl", nomystery("p02", 4, 2, 1, 8, 2))
    write("nomystery", "bench-1.pddl", nomystery("bench-1", 7, 5, 1, 10, 3))
    write("pathways", "p01.pddl", pathways("p01", 4, 3, 2, 1, 1))
    write("pathways", "p02.pddl", pathways("p02", 5, 5, 3, 2, 4))
    write("pathways", "bench-1.pddl", pathways("bench-1", 10, 14, 5, 3, 3))
    write("rovers", "p01.pddl", rovers("p01", 1, 4, 2, 2, 1))
    write("rovers", "p02.pddl", rovers("p02", 1, 5, 2, 3, 2))
    write("rovers", "bench-1.pddl", rovers("bench-1", 2, 5, 2, 2, 3))
    domain, properties = schedule_domain()
    write("schedule", "domain.pddl", domain)
    write("schedule", "p01.pddl", schedule("p01", 1, 1, properties))
    write("schedule", "p02.pddl", schedule("p02", 1, 2, properties))
    write("schedule", "bench-1.pddl", schedule("bench-1", 2, 3, properties))
    write("assembly", "p01.pddl", assembly("p01", {"a": ["b", "c"]}, [("b", "c")]))
    write("assembly", "p02.pddl", assembly("p02", {"a": ["b", "c"], "b": ["d", "e"]}, [("d", "e")]))
    write("assembly", "bench-1.pddl", assembly("bench-1", {"a": ["b", "c", "d"], "b": ["e", "f", "g"], "c": ["h", "i"],
                                                           "d": ["j", "k"]}, [("e", "f"), ("j", "k")]))
    write("sokoban", "p01.pddl", sokoban("p01", ["#####", "#@$.#", "#####"]))
    write("sokoban", "p02.pddl", sokoban("p02", ["######", "#@ $.#", "#  $.#", "######"]))
    write("sokoban", "p03.pddl", sokoban("p03", ["######", "#  . #", "# $$ #", "#.#@ #", "#    #", "######"]))
    write("sokoban", "bench-1.pddl", sokoban("bench-1", ["########", "#  .   #", "# $$ @ #", "#  #.  #",
                                                        "# $  . #", "#      #", "########"]))
    write("folding", "p01.pddl", folding("p01", 4, [(0, 3)]))
    write("folding", "p02.pddl", folding("p02", 5, [(0, 3)]))
    write("folding", "bench-1.pddl", folding("bench-1", 11, [(0, 3), (2, 9)]))
    write("folding-passes", "domain.pddl", FOLDING_PASSES_DOMAIN)
    write("folding-passes", "p01.pddl", folding_passes("p01", 4, 2, 1))
    write("folding-passes", "p02.pddl", folding_passes("p02", 5, 2, 2))
    write("folding-passes", "bench-1.pddl", folding_passes("bench-1", 8, 5, 3))
    write("sliding-robots", "domain.pddl", SLIDING_ROBOTS_DOMAIN)
    write("sliding-robots", "p01.pddl", sliding_robots("p01", 3, 2, 1, 4, 1))
    write("sliding-robots", "p02.pddl", sliding_robots("p02", 4, 2, 3, 5, 2))
    write("sliding-robots", "bench-1.pddl", sliding_robots("bench-1", 16, 4, 30, 4, 3))
    write("card-runs", "domain.pddl", CARD_RUNS_DOMAIN)
    write("card-runs", "p01.pddl", card_runs("p01", 2, 3, 2, 2, 6))
    write("card-runs", "p02.pddl", card_runs("p02", 2, 3, 3, 1, 1))
    write("card-runs", "bench-1.pddl", card_runs("bench-1", 4, 4, 4, 2, 5))
    write("farm-rounds", "domain.pddl", FARM_ROUNDS_DOMAIN)
    write("farm-rounds", "p01.pddl", farm_rounds("p01", 2, [2], 3, 2, 1))
    write("farm-rounds", "p02.pddl", farm_rounds("p02", 3, [3], 4, 3, 2))
    write("farm-rounds", "bench-1.pddl", farm_rounds("bench-1", 8, [4, 7, 8], 7, 4, 3))
    write("string-programs", "domain.pddl", string_programs_domain(6))
    write("string-programs", "p01.pddl", string_programs("p01", 2, 2, "ab-", [("a-b", "b"), ("ab-a", "a")]))
    write("string-programs", "p02.pddl", string_programs("p02", 2, 2, "ab.", [("ab.", "b."), ("bab.", "b.")]))
    write("string-programs", "bench-1.pddl",
          string_programs("bench-1", 6, 2, "abc-.", [("ab-c", "c.ab"), ("c-ba", "ba.c")]))
    write("settlements", "domain.pddl", settlements_domain())
    write("settlements", "p01.pddl", settlements("p01", 1, [], 0, 2, 1, 1))
    write("settlements", "p02.pddl", settlements("p02", 1, [], 0, 3, 2, 2))
    write("settlements", "p03.pddl", settlements("p03", 2, ["cart"], 1, 1, 1, 3))
    write("settlements", "bench-1.pddl", settlements("bench-1", 4, ["cart", "train", "ship"], 3, 6, 2, 3))
    write("network-data", "domain.pddl", NETWORK_DATA_DOMAIN)
    write("network-data", "p01.pddl", network_data("p01", 2, [2, 1], 1, [6, 4], 7))
    write("network-data", "p02.pddl", network_data("p02", 2, [3, 1], 2, [5, 3], 4))
    write("network-data", "bench-1.pddl", network_data("bench-1", 2, [5, 4, 2], 5, [20, 16], 5))
    write("reactions", "domain.pddl", REACTIONS_DOMAIN)
    for name, text in reactions_problems().items():
        write("reactions", f"{name}.pddl", text)
    write("free-cells", "domain.pddl", FREE_CELLS_DOMAIN)
    write("free-cells", "p01.pddl", free_cells("p01", 2, 3, 3, 2, 2))
    write("free-cells", "p02.pddl", free_cells("p02", 4, 2, 4, 1, 3))
    write("free-cells", "bench-1.pddl", free_cells("bench-1", 4, 4, 5, 2, 1))
    write("free-cells", "bench-2.pddl", free_cells("bench-2", 4, 3, 5, 1, 10))
    write("tidy-arm", "domain.pddl", TIDY_ARM_DOMAIN)
    write("tidy-arm", "p01.pddl", tidy_arm("p01", ["R...", "#TT.", "...T"], [((1, 1), (3, 2)), ((2, 1), (1, 1))], 1))
    write("tidy-arm", "p02.pddl", tidy_arm("p02", ["R...", ".TC.", "#..T"], [((1, 1), (3, 2))], 1))
    write("tidy-arm", "bench-1.pddl", tidy_arm("bench-1", ["R.....", ".TT.#.", ".#..T.", "..C...", "T....T"],
                                               [((1, 1), (4, 2)), ((2, 1), (0, 4)), ((4, 2), (5, 4)), ((5, 4), (1, 1))], 1))
    write("tidy-arm", "bench-2.pddl", tidy_arm("bench-2", ["R....", ".TT#.", ".C..T", "....."],
                                               [((1, 1), (4, 2)), ((2, 1), (1, 1))], 1))
    write("power-feed", "domain.pddl", POWER_FEED_DOMAIN)
    write("power-feed", "p01.pddl", power_feed("p01", 2, 5, 7, 1, [1, 4], 6))
    write("power-feed", "p02.pddl", power_feed("p02", 2, 8, 9, 2, [2], 3))
    write("power-feed", "bench-1.pddl", power_feed("bench-1", 3, 14, 16, 3, [1, 6, 12], 5))
    write("philosophers", "domain.pddl", PHILOSOPHERS_DOMAIN)
    write("philosophers", "p01.pddl", philosophers("p01", 2, 1))
    write("philosophers", "p02.pddl", philosophers("p02", 2, 2))
    write("philosophers", "bench-1.pddl", philosophers("bench-1", 3, 1))
    write("philosophers", "bench-2.pddl", philosophers("bench-2", 4, 1))
    domain, make = petri_net_alignment(20, 217, 8)
    write("petri-net-alignment", "domain.pddl", domain)
    write("petri-net-alignment", "p01.pddl", make("p01", 19))
    write("petri-net-alignment", "p02.pddl", make("p02", 18))
    write("petri-net-alignment", "bench-1.pddl", make("bench-1", 0))
    # Nets of other sizes, each problem with a domain file of its own.
    for name, blocks, leaves, seed in (("bench-2", 10, 100, 3), ("bench-3", 30, 330, 4)):
        domain, make = petri_net_alignment(blocks, leaves, seed)
        write("petri-net-alignment", f"domain-{name}.pddl", domain)
        write("petri-net-alignment", f"{name}.pddl", make(name, 0))
    write("mystery", "domain.pddl", MYSTERY_DOMAIN)
    write("mystery", "p01.pddl", mystery("p01", 4, 2, 3, 3, 2, 2, 3))
    write("mystery", "p02.pddl", mystery("p02", 4, 2, 3, 3, 2, 2, 11))
    write("mystery", "bench-1.pddl", mystery("bench-1", 7, 4, 20, 5, 4, 2, 1))
    domain, make = timed_trucks(2, 3, 3, 2, 6, 1)
    write("timed-trucks", "domain.pddl", domain)
    write("timed-trucks", "p01.pddl", make("p01", 1, 1, 4, [5]))
    write("timed-trucks", "p02.pddl", make("p02", 2, 2, 4, [None, 6]))
    write("timed-trucks", "bench-1.pddl", make("bench-1", 2, 3, 0, [3, None, 6]))


if __name__ == "__main__":
    main()
