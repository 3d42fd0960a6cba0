"""Seeded problem generators for the domains in data/ that the sketches and module programs address.

Each generator returns PDDL problem text for the domain file named by `DOMAINS`; the same arguments
(seed included) always give the same text.

    .venv/bin/python benchmarks/instances.py gripper 100
    .venv/bin/python benchmarks/instances.py blocks3 20 --seed 7
    .venv/bin/python benchmarks/instances.py spanner 300 240 150
    .venv/bin/python benchmarks/instances.py delivery 20 10
"""

import argparse
import pathlib
import random

DATA = pathlib.Path(__file__).resolve().parents[1] / "data"
DOMAINS = {name: DATA / name / "domain.pddl" for name in ("gripper", "blocks3", "blocks4", "spanner", "delivery")}


def _problem(name, domain, objects, init, goal):
    return (f"(define (problem {name}) (:domain {domain})\n"
            f"  (:objects {objects})\n"
            f"  (:init {' '.join(init)})\n"
            f"  (:goal (and {' '.join(goal)})))\n")


def gripper(balls, seed=0):
    """All balls start in rooma and must reach roomb (the classic generator has no randomness)."""
    del seed
    names = [f"ball{i}" for i in range(1, balls + 1)]
    init = ["(at-robby rooma)", "(free left)", "(free right)"] + [f"(at {b} rooma)" for b in names]
    goal = [f"(at {b} roomb)" for b in names]
    return _problem(f"gripper-{balls}", "gripper", f"rooma roomb - room {' '.join(names)} - ball left right - gripper", init, goal)


def random_towers(blocks, rng):
    """Towers (bottom first) of a random arrangement: each block in a random order starts a new tower or goes on
    top of a random existing one."""
    towers = []
    for block in rng.sample(blocks, len(blocks)):
        choice = rng.randrange(len(towers) + 1)
        if choice == len(towers):
            towers.append([block])
        else:
            towers[choice].append(block)
    return towers


def _tower_atoms(towers, on_table):
    atoms = []
    for tower in towers:
        atoms.append(f"({on_table} {tower[0]})")
        atoms += [f"(on {upper} {lower})" for lower, upper in zip(tower, tower[1:])]
        atoms.append(f"(clear {tower[-1]})")
    return atoms


def blocks(operators, num_blocks, seed=0):
    """Random start and goal towers; the goal has only `on` atoms (tower bases and lone blocks get none). A goal
    that already holds at the start is drawn again."""
    assert operators in (3, 4)
    rng = random.Random(f"blocks-{operators}-{num_blocks}-{seed}")
    names = [f"b{i}" for i in range(1, num_blocks + 1)]
    on_table = "on-table" if operators == 3 else "ontable"
    start = random_towers(names, rng)
    init = _tower_atoms(start, on_table) + ([] if operators == 3 else ["(handempty)"])
    while True:
        goal = [a for a in _tower_atoms(random_towers(names, rng), on_table) if a.startswith("(on ")]
        if not goal or not set(goal) <= set(init):
            break
    if not goal:
        goal = [f"(on {names[0]} {names[1]})"] if num_blocks > 1 else [f"({on_table} {names[0]})"]
    domain = f"blocks{operators}"
    return _problem(f"{domain}-{num_blocks}-{seed}", domain, " ".join(names), init, goal)


def spanner(spanners, nuts, locations, seed=0):
    """A man at the shed, spanners spread over a corridor of locations leading to the gate, the loose nuts at the
    gate. Solvable when spanners >= nuts."""
    rng = random.Random(f"spanner-{spanners}-{nuts}-{locations}-{seed}")
    places = [f"location{i}" for i in range(1, locations + 1)]
    corridor = ["shed"] + places + ["gate"]
    init = ["(at bob shed)"]
    for i in range(1, spanners + 1):
        init += [f"(at spanner{i} {rng.choice(places)})", f"(useable spanner{i})"]
    for i in range(1, nuts + 1):
        init += [f"(loose nut{i})", f"(at nut{i} gate)"]
    init += [f"(link {a} {b})" for a, b in zip(corridor, corridor[1:])]
    goal = [f"(tightened nut{i})" for i in range(1, nuts + 1)]
    objects = (f"bob - man {' '.join(f'spanner{i}' for i in range(1, spanners + 1))} - spanner "
               f"{' '.join(f'nut{i}' for i in range(1, nuts + 1))} - nut {' '.join(corridor)} - location")
    return _problem(f"spanner-{spanners}-{nuts}-{locations}-{seed}", "spanner", objects, init, goal)


def delivery(size, packages, seed=0):
    """One truck on a size x size grid; packages at random cells, each to be brought to another random cell."""
    rng = random.Random(f"delivery-{size}-{packages}-{seed}")
    cells = [(x, y) for y in range(size) for x in range(size)]
    name = lambda c: f"c-{c[0]}-{c[1]}"
    init = [f"(at truck1 {name(rng.choice(cells))})", "(empty truck1)"]
    goal = []
    for i in range(1, packages + 1):
        source, target = rng.sample(cells, 2)
        init.append(f"(at package{i} {name(source)})")
        goal.append(f"(at package{i} {name(target)})")
    for x, y in cells:
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if (x + dx, y + dy) in cells:
                init.append(f"(adjacent {name((x, y))} {name((x + dx, y + dy))})")
    objects = (f"{' '.join(name(c) for c in cells)} - cell "
               f"{' '.join(f'package{i}' for i in range(1, packages + 1))} - package truck1 - truck")
    return _problem(f"delivery-{size}-{packages}-{seed}", "delivery", objects, init, goal)


GENERATORS = {
    "gripper": lambda args, seed: gripper(*args, seed=seed),
    "blocks3": lambda args, seed: blocks(3, *args, seed=seed),
    "blocks4": lambda args, seed: blocks(4, *args, seed=seed),
    "spanner": lambda args, seed: spanner(*args, seed=seed),
    "delivery": lambda args, seed: delivery(*args, seed=seed),
}


def main():
    parser = argparse.ArgumentParser(description="Prints a generated PDDL problem.")
    parser.add_argument("domain", choices=sorted(GENERATORS))
    parser.add_argument("sizes", type=int, nargs="+",
                        help="gripper: balls; blocks3/blocks4: blocks; spanner: spanners nuts locations; delivery: grid size, packages")
    parser.add_argument("--seed", type=int, default=0)
    args = parser.parse_args()
    print(GENERATORS[args.domain](args.sizes, args.seed), end="")


if __name__ == "__main__":
    main()
