"""Every generated feature, evaluated through its semantics view over every state, agrees
with a short plain-Python evaluator of the feature's printed text (sizes of concept and
role denotations, values of booleans and numericals)."""

import pathlib
import sys

import pytest
from roravoz import kr

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from generation_helpers import Space, atoms, evaluate_text  # noqa: E402

c, s = kr.dl.base.cnf_grammar, kr.dl.base.semantics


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
