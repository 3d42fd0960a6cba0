"""Writes the domains and problems of data/ that are generated rather than written by hand:
ground-trucks, petri-alignment, tetris, nomystery, pathways, rovers, schedule, assembly,
sokoban and folding. Each folder gets domain.pddl, small problems pNN.pddl and a larger
bench-1.pddl. The output is deterministic; run `python data/make_shapes.py` from anywhere."""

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
    write("sokoban", "bench-1.pddl", sokoban("bench-1", ["########", "#  .   #", "# $$ @ #", "#  #.  #",
                                                        "# $  . #", "#      #", "########"]))
    write("folding", "p01.pddl", folding("p01", 4, [(0, 3)]))
    write("folding", "p02.pddl", folding("p02", 5, [(0, 3)]))
    write("folding", "bench-1.pddl", folding("bench-1", 11, [(0, 3), (2, 9)]))


if __name__ == "__main__":
    main()
