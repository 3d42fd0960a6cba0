"""Constructors nested as deep as the readers accept are read, stored and printed in a
thread with a 256 KiB stack. Each case runs in its own interpreter, so that an exhausted
stack shows as a failed case instead of ending the test session."""

import subprocess
import sys
import textwrap

import pytest

MAX_DEPTH = 1000

SMALL_STACK_RUNNER = textwrap.dedent("""
    import threading

    def run(function):
        outcome = {}

        def target():
            try:
                outcome["value"] = function()
            except BaseException as error:
                outcome["error"] = error

        previous = threading.stack_size(262144)
        try:
            thread = threading.Thread(target=target)
            thread.start()
            thread.join()
        finally:
            threading.stack_size(previous)
        if "error" in outcome:
            raise outcome["error"]
        return outcome["value"]
""")


def nested(opening, innermost, depth):
    """`depth` levels: depth - 1 wrappers written as `opening` around `innermost`."""
    return opening * (depth - 1) + innermost + ")" * (depth - 1)


def run_in_small_stack(body):
    script = SMALL_STACK_RUNNER + textwrap.dedent(body)
    result = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, timeout=120)
    assert result.returncode == 0, f"exit {result.returncode}\n{result.stdout}\n{result.stderr}"
    return result.stdout


DESCRIPTIONS = [
    ("parse_concept", nested("(c_not ", "(c_top)", MAX_DEPTH)),
    ("parse_concept", nested("(c_some (r_universal) ", "(c_bot)", MAX_DEPTH)),
    ("parse_concept", nested("(c_and (c_top) ", "(c_at_least 2 (r_universal) (c_top))", MAX_DEPTH - 1)),
    ("parse_role", nested("(r_inverse ", "(r_universal)", MAX_DEPTH)),
    ("parse_role", "(r_restriction " * (MAX_DEPTH - 1) + "(r_universal)" + " (c_top))" * (MAX_DEPTH - 1)),
]


@pytest.mark.parametrize("flavour", ["base", "ext"])
@pytest.mark.parametrize("function, description", DESCRIPTIONS, ids=lambda v: v if len(v) < 20 else v[:20])
def test_descriptions_at_the_maximum_depth_read_in_a_small_stack(flavour, function, description):
    out = run_in_small_stack(f"""
        from roravoz import kr
        read = kr.dl.{flavour}.{function}
        run(lambda: read({description!r}))
        try:
            run(lambda: read({("(c_not " if function == "parse_concept" else "(r_inverse ") + description + ")"!r}))
        except ValueError as error:
            print(error)
    """)
    assert f"nested at most {MAX_DEPTH} levels deep" in out


GRAMMAR_DOMAIN = """
(define (domain toy)
  (:requirements :strips)
  (:predicates (clear ?x) (on ?x ?y))
  (:action noop :parameters (?x) :precondition (clear ?x) :effect (clear ?x)))
"""


def test_grammar_at_the_maximum_depth_reads_and_prints_in_a_small_stack():
    concept = nested("(c_not ", '(c_atomic_state "clear")', MAX_DEPTH)[1:-1]
    role = nested("(r_inverse ", '(r_atomic_state "on")', MAX_DEPTH)[1:-1]
    numerical = "n_distance C " + nested("(r_transitive_closure ", "R", MAX_DEPTH - 1) + " (c_top)"
    description = f"((C ({concept} or c_some R C)) (R ({role})) (N ({numerical})))"
    out = run_in_small_stack(f"""
        import pydremo
        from roravoz import kr
        domain = pydremo.PlanningDomain.from_text({GRAMMAR_DOMAIN!r})
        repository = kr.dl.base.grammar.ConstructorRepositoryFactory().create(domain)
        grammar = run(lambda: kr.dl.base.parse_grammar({description!r}, domain.get_domain(), repository))
        text = run(lambda: str(grammar))
        again = run(lambda: kr.dl.base.parse_grammar(text, domain.get_domain(), repository))
        print(again == grammar)
        print(text)
    """)
    first, listing = out.split("\n", 1)
    assert first == "True"
    assert listing.count("c_not") == MAX_DEPTH - 1
    assert listing.count("r_inverse") == MAX_DEPTH - 1
    assert listing.count("r_transitive_closure") == MAX_DEPTH - 2
