"""Every generated feature, evaluated through its semantics view over every state, agrees
with a short plain-Python evaluator of the feature's printed text (sizes of concept and
role denotations, values of booleans and numericals)."""

import pathlib
import sys

import pytest
from roravoz import kr

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from generation_helpers import Space  # noqa: E402

c, s = kr.dl.base.cnf_grammar, kr.dl.base.semantics


def atoms(state):
    """{predicate: set of argument tuples} of a state."""
    result = {}
    for atom in list(state.get_static_atoms()) + list(state.get_fluent_atoms()) + list(state.get_derived_atoms()):
        name, *arguments = atom.strip("()").split()
        result.setdefault(name, set()).add(tuple(arguments))
    return result


def evaluate_text(text, facts, universe):
    tokens = text.split()
    position = 0

    def take():
        nonlocal position
        position += 1
        return tokens[position - 1]

    def walk():
        keyword = take()[1:]
        if keyword == "c_bot":
            return set()
        if keyword == "c_top":
            return set(universe)
        if keyword in ("c_atomic_state", "r_atomic_state"):
            rows = facts.get(take().strip('"'), set())
            return {row[0] for row in rows} if keyword[0] == "c" else set(rows)
        if keyword == "c_not":
            return set(universe) - walk()
        if keyword in ("c_and", "r_and"):
            return walk() & walk()
        if keyword in ("c_or", "r_or"):
            return walk() | walk()
        if keyword in ("c_some", "c_all"):
            role, concept = walk(), walk()
            successors = {a: {b for x, b in role if x == a} for a in universe}
            if keyword == "c_some":
                return {a for a in universe if successors[a] & concept}
            return {a for a in universe if successors[a] <= concept}
        if keyword == "r_inverse":
            return {(b, a) for a, b in walk()}
        if keyword == "r_composition":
            left, right = walk(), walk()
            return {(a, d) for a, b in left for x, d in right if b == x}
        if keyword == "r_transitive_closure":
            closure = set(walk())
            while True:
                more = closure | {(a, d) for a, b in closure for x, d in closure if b == x}
                if more == closure:
                    return closure
                closure = more
        if keyword == "b_nonempty":
            return bool(walk())
        if keyword == "n_count":
            return len(walk())
        raise AssertionError(f"no plain evaluation for {keyword}")

    value = walk()
    assert position == len(tokens)
    return value


def grammar_text(unary, binary):
    concepts = " or ".join([f'c_atomic_state "{p}"' for p in unary] + ["c_top", "c_bot", "c_not C", "c_and C C", "c_or C C",
                                                                        "c_some R C", "c_all R C"])
    roles = " or ".join([f'r_atomic_state "{p}"' for p in binary] + ["r_inverse R", "r_transitive_closure R",
                                                                      "r_composition R R", "r_and R R"])
    return f"((concept C ({concepts})) (role R ({roles})) (boolean B (b_nonempty C or b_nonempty R)) (numerical N (n_count C or n_count R)))"


@pytest.mark.parametrize("folder, unary, binary", [
    ("blocks3", ["on-table", "clear"], ["on"]),
    ("gripper", ["at-robby", "free"], ["at", "carry"]),
])
def test_generated_features_agree_with_a_plain_evaluator(folder, unary, binary):
    space = Space(folder, "p01.pddl")
    grammars = kr.dl.base.grammar.ConstructorRepositoryFactory().create(space.domain)
    plain = kr.dl.base.parse_grammar(grammar_text(unary, binary), space.domain.get_domain(), grammars)
    space.grammar = c.translate(plain, c.ConstructorRepositoryFactory().create(space.domain))
    results = space.run(5)
    assert min(len(results.concepts), len(results.roles), len(results.booleans), len(results.numericals)) > 0

    builder, denotations = s.Builder(), s.DenotationRepositoryFactory().create()
    n = space.task.get_num_objects()
    for state in space.states:
        facts = atoms(state)
        names = sorted({name for rows in facts.values() for row in rows for name in row})
        universe = names + [f"#{i}" for i in range(n - len(names))]
        context = s.GroundEvaluationContext(state, builder, denotations)
        for feature in results.concepts + results.roles:
            text = str(feature.evaluate(context))
            members = text[text.index("{") + 1:-1]
            size = 0 if not members else (members.count("(") if text.startswith("role") else members.count(",") + 1)
            assert size == len(evaluate_text(str(feature), facts, universe)), str(feature)
        for feature in results.booleans + results.numericals:
            assert feature.evaluate(context).get() == evaluate_text(str(feature), facts, universe), str(feature)
