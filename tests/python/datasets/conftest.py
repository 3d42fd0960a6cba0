"""Planning tasks for the datasets tests: small PDDL written here plus the domains in data/."""

import pathlib

import pytest

import pydremo
from roravoz import datasets

DATA = pathlib.Path(__file__).resolve().parents[3] / "data"

# A switch that can be turned on (cost 5) and off (cost 1), or broken (cost 1); a broken
# switch cannot be turned on, so the state where it is off and broken is a dead end.
SWITCH_DOMAIN = """
(define (domain switch)
  (:requirements :strips :negative-preconditions :action-costs)
  (:predicates (on ?x) (broken))
  (:functions (total-cost) - number)
  (:action turn-on
    :parameters (?x)
    :precondition (and (not (on ?x)) (not (broken)))
    :effect (and (on ?x) (increase (total-cost) 5)))
  (:action turn-off
    :parameters (?x)
    :precondition (on ?x)
    :effect (and (not (on ?x)) (increase (total-cost) 1)))
  (:action break
    :parameters ()
    :precondition (not (broken))
    :effect (and (broken) (increase (total-cost) 1))))
"""

SWITCH_PROBLEM = """
(define (problem switch-a)
  (:domain switch)
  (:objects a)
  (:init (= (total-cost) 0))
  (:goal (on a))
  (:metric minimize (total-cost)))
"""


class Planning:
    """A lifted task, its grounding and a search context of each."""

    def __init__(self, domain_path, problem_path):
        self.domain = pydremo.PlanningDomain.from_file(str(domain_path))
        self.lifted = pydremo.LiftedTask.from_file(self.domain, str(problem_path))
        self.ground = pydremo.ground(self.lifted)
        self.execution_context = pydremo.ExecutionContext()

    def context(self, tag):
        if tag == "ground":
            return datasets.GroundTaskSearchContext(self.ground, self.execution_context)
        return datasets.LiftedTaskSearchContext(self.lifted, self.execution_context)


@pytest.fixture(scope="session")
def switch_files(tmp_path_factory):
    folder = tmp_path_factory.mktemp("switch")
    (folder / "domain.pddl").write_text(SWITCH_DOMAIN)
    (folder / "p01.pddl").write_text(SWITCH_PROBLEM)
    return folder / "domain.pddl", folder / "p01.pddl"


@pytest.fixture
def switch(switch_files):
    return Planning(*switch_files)


def load(domain, problem):
    return Planning(DATA / domain / "domain.pddl", DATA / domain / problem)


def generate(tag, context, options=None):
    function = getattr(datasets, f"generate_{tag}_state_graph")
    return function(context) if options is None else function(context, options)


def generate_result(tag, context, options):
    return getattr(datasets, f"generate_{tag}_state_graph_result")(context, options)


def annotate(tag, context, graph, cost_mode):
    return getattr(datasets, f"annotate_{tag}_state_graph")(context, graph, cost_mode)
