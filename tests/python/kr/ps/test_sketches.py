"""kr.ps.base and kr.ps.base.dl: classes in their order, index classes, parsing and
printing sketches, the named sketches, evaluation contexts, feature values and rule
compatibility over real planning states, and the lifetimes of views."""

import gc
import pathlib

import pydremo
import pytest
from roravoz import kr

base = kr.ps.base
dl = kr.ps.base.dl
semantics = kr.dl.base.semantics

DATA = pathlib.Path(__file__).resolve().parents[4] / "data"
NO_INDEX = 4294967295

BASE_VIEWS = ["ConditionVariant", "EffectVariant", "Rule", "Sketch"]
DL_VIEWS = ["BooleanFeature", "NumericalFeature", "ConcreteBooleanFeature", "ConcreteNumericalFeature",
            "ConcreteConditionVariant", "PositiveBooleanCondition", "NegativeBooleanCondition",
            "EqualZeroNumericalCondition", "GreaterZeroNumericalCondition", "ConcreteEffectVariant",
            "PositiveBooleanEffect", "NegativeBooleanEffect", "UnchangedBooleanEffect", "IncreasesNumericalEffect",
            "DecreasesNumericalEffect", "UnchangedNumericalEffect"]


def own_names(module):
    return [name for name in vars(module) if not name.startswith("__")]


def test_modules_hold_their_classes_in_order():
    assert own_names(base) == ([n + "Index" for n in BASE_VIEWS] + BASE_VIEWS
                               + ["Repository", "RepositoryFactory", "SketchProofEdgeLabel", "SketchProofStatus",
                                  "GroundSketchProofGraph", "GroundSketchProofResults", "LiftedSketchProofGraph",
                                  "LiftedSketchProofResults", "GroundSketchSearchOptions", "LiftedSketchSearchOptions",
                                  "prove_ground_solution", "prove_lifted_solution", "find_ground_solution",
                                  "find_lifted_solution", "syntactic_complexity", "dl"])
    assert own_names(dl) == ([n + "Index" for n in DL_VIEWS] + ["GroundEvaluationContext", "LiftedEvaluationContext"]
                             + DL_VIEWS + ["parse_sketch", "SketchSpecification", "SketchFactory"])
    assert dl.GroundEvaluationContext is not semantics.GroundEvaluationContext
    assert dl.SketchSpecification.DELIVERY_MELVANE_ET_AL_AAAI2021.value == 3


@pytest.mark.parametrize("module, name", [(base, n + "Index") for n in BASE_VIEWS] + [(dl, n + "Index") for n in DL_VIEWS])
def test_index_classes(module, name):
    cls = getattr(module, name)
    assert repr(cls()) == f"{name}({NO_INDEX})" and hash(cls()) == NO_INDEX
    assert repr(cls(7)) == f"{name}(7)" and hash(cls(7)) == 7 and int(cls(7)) == 7
    assert cls(3) < cls(4) and cls(4) >= cls(4) and cls(3) == cls(3)
    other = base.SketchIndex if cls is not base.SketchIndex else base.RuleIndex
    with pytest.raises(TypeError):
        cls(3) == other(3)


@pytest.fixture(scope="module")
def gripper():
    domain = pydremo.PlanningDomain.from_file(str(DATA / "gripper" / "domain.pddl"))
    lifted = pydremo.LiftedTask.from_file(domain, str(DATA / "gripper" / "p01.pddl"))
    return domain, lifted, pydremo.ground(lifted)


def make_repository(domain):
    return base.RepositoryFactory().create(semantics.ConstructorRepositoryFactory().create(domain))


def transitions(task):
    """(source state, target state) of every successor of the initial state."""
    prefix = "Ground" if isinstance(task, pydremo.GroundTask) else "Lifted"
    context = pydremo.ExecutionContext()
    evaluator = getattr(pydremo, prefix + "AxiomEvaluator")(0, task, context)
    states = getattr(pydremo, prefix + "StateRepository")(0, task, evaluator)
    generator = getattr(pydremo, prefix + "SuccessorGenerator")(0, task, context, states)
    start = generator.get_initial_node()
    return [(start.get_state(), s.get_node().get_state()) for s in generator.get_labeled_successor_nodes(start)]


SKETCH = '''(sketch
    (:features
        (boolean b_0 "e" "a gripper is free" (b_nonempty (c_atomic_state "free")))
        (numerical n_0 "c" "carried balls" (n_count (c_some (r_atomic_state "carry") (c_top))))
    )
    (:rules
        (
            (:conditions (positive b_0))
            (:effects (increases n_0) (unchanged b_0))
        )
        (
            (:conditions (positive b_0) (equal_zero n_0))
            (:effects (increases n_0))
        )
        (
            (:conditions )
            (:effects (unchanged n_0))
        )
    )
)
'''


@pytest.mark.parametrize("tag", ["Ground", "Lifted"])
def test_parsed_sketch_prints_evaluates_and_finds_the_first_compatible_rule(gripper, tag):
    domain, lifted, ground = gripper
    repository = make_repository(domain)
    sketch = dl.parse_sketch(SKETCH, domain, repository)
    assert str(sketch) == repr(sketch) == SKETCH
    assert dl.parse_sketch(str(sketch), domain, repository) == sketch
    assert base.syntactic_complexity(sketch) == sketch.syntactic_complexity() == 3 + 5

    rules = sketch.get_rules()
    assert [len(r.get_conditions()) for r in rules] == [1, 2, 0]
    condition = rules[1].get_conditions()[1]
    assert str(condition) == "(equal_zero n_0)"
    concrete = condition.get_variant().get_variant()
    assert type(concrete) is dl.EqualZeroNumericalCondition
    feature = concrete.get_feature()
    assert type(feature) is dl.NumericalFeature
    assert feature.get_variant().get_symbol() == "c"
    assert type(feature.get_variant().get_feature()) is semantics.Numerical

    builder, denotations = semantics.Builder(), semantics.DenotationRepositoryFactory().create()
    task = ground if tag == "Ground" else lifted
    seen = set()
    for source, target in transitions(task):
        context = getattr(dl, tag + "EvaluationContext")(source, target, builder, denotations)
        one = getattr(semantics, tag + "EvaluationContext")(target, builder, denotations)
        picked = feature.evaluate(one) == 1
        first = next(r for r in rules if r.is_compatible_with(context))
        # A pick keeps a gripper free only while one is left: rule 1; moves change nothing: rule 3.
        assert first == (rules[0] if picked else rules[2])
        assert sketch.is_compatible_with(context)
        seen.add(picked)
        with pytest.raises(TypeError):
            feature.evaluate(context)
        with pytest.raises(TypeError):
            concrete.is_compatible_with(one)
    assert seen == {True, False}


NAMED = [("GRIPPER", "gripper"), ("BLOCKS3OPS", "blocks3"), ("SPANNER", "spanner"), ("DELIVERY", "delivery")]


@pytest.mark.parametrize("name, folder", NAMED)
def test_named_sketches_print_as_their_descriptions_and_parse_back(name, folder):
    domain = pydremo.PlanningDomain.from_file(str(DATA / folder / "domain.pddl"))
    repository = make_repository(domain)
    specification = getattr(dl.SketchSpecification, name + "_MELVANE_ET_AL_AAAI2021")
    text = dl.SketchFactory.create_description(specification)
    assert text == getattr(dl.SketchFactory, f"create_{name.lower()}_melvane_et_al_aaai2021_description")()
    sketch = dl.SketchFactory.create(specification, domain, repository)
    named = getattr(dl.SketchFactory, f"create_{name.lower()}_melvane_et_al_aaai2021")(domain, repository)
    assert str(sketch) == text and named == sketch
    assert dl.parse_sketch(text, domain, repository) == sketch
    assert sketch.syntactic_complexity() > 0


def test_sketch_specifications_accept_their_values_only():
    assert dl.SketchFactory.create_description(2) == dl.SketchFactory.create_spanner_melvane_et_al_aaai2021_description()
    for bad in [4, "GRIPPER"]:
        with pytest.raises(TypeError):
            dl.SketchFactory.create_description(bad)
    with pytest.raises(TypeError):
        dl.SketchFactory()
    with pytest.raises(TypeError):
        base.Repository()


def test_malformed_descriptions_raise_value_error_and_store_nothing(gripper):
    domain = gripper[0]
    repository = make_repository(domain)
    sketch = dl.parse_sketch(SKETCH, domain, repository)
    with pytest.raises(ValueError, match=r"line 9, column 34: unknown feature 'n_9'"):
        dl.parse_sketch(SKETCH.replace("(increases n_0)", "(increases n_9)"), domain, repository)
    with pytest.raises(ValueError, match=r"the planning domain has no predicate \"holding\""):
        dl.parse_sketch(SKETCH.replace('"free"', '"holding"'), domain, repository)
    empty = dl.SketchFactory.create_empty(repository)
    assert empty.get_index() == base.SketchIndex(1)  # nothing was stored by the failures
    assert str(empty) == dl.SketchFactory.create_empty_description()
    assert sketch.get_index() == base.SketchIndex(0)


def test_views_keep_their_repository_and_refuse_reads_after_clear(gripper):
    domain = gripper[0]
    repository = make_repository(domain)
    sketch = dl.parse_sketch(SKETCH, domain, repository)
    factory_sketch = dl.SketchFactory.create_empty(repository)
    rules = sketch.get_rules()
    del repository
    gc.collect()
    assert str(sketch) == SKETCH and str(factory_sketch).startswith("(sketch")
    assert rules[0] == sketch.get_rules()[0] and hash(rules[0]) == hash(sketch.get_rules()[0])
    other = make_repository(domain)
    other_sketch = dl.parse_sketch(SKETCH, domain, other)
    assert other_sketch.get_index() == sketch.get_index() and other_sketch == sketch  # both repositories are number 0
    other.clear()
    with pytest.raises(IndexError):
        str(other_sketch)
    assert other.get_dl_repository().get_index() == 0


def test_pair_context_keeps_its_parts_alive_and_hands_out_its_states(gripper):
    domain, lifted, ground = gripper
    source, target = transitions(ground)[0]
    context = dl.GroundEvaluationContext(source, target, semantics.Builder(), semantics.DenotationRepositoryFactory().create())
    gc.collect()
    held = context.get_target_state()
    del context
    gc.collect()
    assert held == target and held.get_index() == target.get_index()
    with pytest.raises(TypeError):
        dl.GroundEvaluationContext(*transitions(lifted)[0], semantics.Builder(), semantics.DenotationRepositoryFactory().create())


@pytest.mark.parametrize("depth, refused", [(900, False), (5000, True)])
def test_deeply_nested_features_parse_print_and_count_or_are_refused(gripper, depth, refused):
    domain = gripper[0]
    repository = make_repository(domain)
    constructor = "(c_not " * depth + "(c_top)" + ")" * depth
    text = f'(sketch (:features (boolean f "" "" (b_nonempty {constructor}))) (:rules ((:conditions (positive f)) (:effects ))))'
    if refused:
        with pytest.raises(ValueError, match="nested at most"):
            dl.parse_sketch(text, domain, repository)
        return
    sketch = dl.parse_sketch(text, domain, repository)
    assert sketch.syntactic_complexity() == depth + 3
    assert constructor in str(sketch)
