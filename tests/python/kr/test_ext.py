from pathlib import Path

import pytest

from roravoz import _roravoz

ext = _roravoz.kr.dl.ext


def test_concept_register_data_defaults_and_field_reference():
    data = ext.ConceptRegisterData()
    before = data.index
    assert before == ext.ConceptRegisterIndex(4294967295)
    data.index = ext.ConceptRegisterIndex(5)
    assert int(before) == 5, "an index read earlier refers to the field"
    del data
    assert int(before) == 5, "the index keeps its data object alive"


@pytest.mark.parametrize("value", [5, None, ext.RegisterIndex(5)])
def test_concept_register_data_index_accepts_only_its_class(value):
    data = ext.ConceptRegisterData()
    with pytest.raises(TypeError):
        data.index = value
    assert int(data.index) == 4294967295


def test_concept_register_data_identifier_has_no_python_type():
    data = ext.ConceptRegisterData()
    with pytest.raises(TypeError):
        data.identifier
    with pytest.raises(TypeError):
        data.identifier = 1


def test_concept_register_data_takes_no_arguments():
    with pytest.raises(TypeError):
        ext.ConceptRegisterData(0)


def test_repository_has_no_constructor_and_factory_has_one():
    with pytest.raises(TypeError):
        ext.ConstructorRepository()
    ext.ConstructorRepositoryFactory()


DATA = Path(__file__).resolve().parents[3] / "data"


@pytest.fixture(scope="module")
def planning():
    pydremo = pytest.importorskip("pydremo")
    domain = pydremo.PlanningDomain.from_file(str(DATA / "gripper" / "domain.pddl"))
    lifted = pydremo.LiftedTask.from_file(domain, str(DATA / "gripper" / "p01.pddl"))
    return domain, pydremo.ground(lifted), lifted


def test_factory_numbers_repositories_across_its_overloads(planning):
    domain, ground, lifted = planning
    factory = ext.ConstructorRepositoryFactory()
    repositories = [factory.create(domain), factory.create(ground), factory.create(lifted)]
    assert [r.get_index() for r in repositories] == [0, 1, 2]
    assert ext.ConstructorRepositoryFactory().create(lifted).get_index() == 0
    assert factory.create(planning_domain=domain).get_index() == 3


def test_failed_create_uses_no_number(planning):
    domain, _, _ = planning
    factory = ext.ConstructorRepositoryFactory()
    grammar_factory = getattr(_roravoz.kr.dl.base.grammar, "ConstructorRepositoryFactory", None)
    bad = [None, ext.RegisterIndex(), factory.create(domain)]
    if grammar_factory is not None:
        bad.append(grammar_factory().create(domain))
    for argument in bad:
        with pytest.raises(TypeError):
            factory.create(argument)
    assert factory.create(domain).get_index() == 1


def test_clear_keeps_the_number_and_the_repository_outlives_its_domain(planning):
    pydremo = pytest.importorskip("pydremo")
    domain = pydremo.PlanningDomain.from_file(str(DATA / "gripper" / "domain.pddl"))
    repository = ext.ConstructorRepositoryFactory().create(domain)
    del domain
    repository.clear()
    repository.clear()
    assert repository.get_index() == 0
