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
