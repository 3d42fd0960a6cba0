"""Generation finds the same features, in the same order, as the one-candidate-at-a-time
generator that first produced these listings: each case pins the count of candidates and
kept features and a digest of the kept features' texts, over domains with and without
derived predicates, ground and lifted, states of several tasks mixed, and states of more
than 32 objects (concepts of two words). The features depend on the set of states, not on
their order, so ground and lifted states of one task give one digest."""

import hashlib
import pathlib
import sys

import pytest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from generation_helpers import Space  # noqa: E402

CASES = [
    # folder, problems, ground, bound, first states only, candidates, kept, digest
    ("blocks4", ["p01.pddl"], True, 7, None, 5994, 1895, "ffa466375352bdaa"),
    ("blocks4", ["p01.pddl", "p02.pddl"], False, 6, None, 2092, 722, "eb771e1ab0a5f6fe"),
    ("blocks-derived", ["p01.pddl"], False, 7, None, 17954, 3832, "f2f7203ce7951f68"),
    ("blocks-derived", ["p01.pddl"], True, 7, None, 17954, 3832, "f2f7203ce7951f68"),
    ("blocks-derived", ["p02.pddl"], False, 6, None, 5407, 1643, "e753cf1b6114d570"),
    ("gripper", ["p01.pddl"], False, 7, None, 2278, 200, "e24fbf64430669df"),
    ("lights", ["p01.pddl"], True, 8, None, 1467, 136, "6b42ea3d769312ad"),
    ("pieces", ["p01.pddl"], False, 6, None, 15327, 1729, "aa00db75094cef70"),
    ("pieces", ["bench-1.pddl"], False, 5, 30, 4711, 569, "157729d33d4a1aa3"),
    ("childsnack", ["p01.pddl"], True, 6, None, 4733, 231, "c8b3c9f2bd3dc469"),
]


@pytest.mark.parametrize("folder, problems, ground, bound, max_states, candidates, kept, digest", CASES,
                         ids=[f"{case[0]}-{'+'.join(p[:-5] for p in case[1])}-{'ground' if case[2] else 'lifted'}-{case[3]}"
                              for case in CASES])
def test_features_and_their_order_are_unchanged(folder, problems, ground, bound, max_states, candidates, kept, digest):
    first = Space(folder, problems[0], ground, max_states=max_states)
    states = list(first.states)
    for problem in problems[1:]:
        states += Space(folder, problem, ground, domain=first.domain, max_states=max_states).states
    results = first.run(bound, states=states)
    texts = "\n".join(str(feature) for features in (results.concepts, results.roles, results.booleans, results.numericals)
                      for feature in features)
    assert (results.statistics.num_generated, results.statistics.num_kept) == (candidates, kept)
    assert hashlib.sha256(texts.encode()).hexdigest()[:16] == digest
