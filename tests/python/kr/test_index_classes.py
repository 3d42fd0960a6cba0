import pytest

from roravoz import _roravoz

kr = _roravoz.kr
ext = kr.dl.ext

SUBMODULES = [kr.dl.ext, kr.dl.base.grammar, kr.dl.base.cnf_grammar, kr.dl.base.semantics,
              kr.ps.base, kr.ps.base.dl, kr.ps.ext]


def sample_index_classes():
    """The first and the last index class of every unit that has registered some."""
    sample = []
    for module in SUBMODULES:
        classes = [value for name, value in vars(module).items() if name.endswith("Index") and isinstance(value, type)]
        sample += {id(c): c for c in classes[:1] + classes[-1:]}.values()
    return sample


INDEX_CLASSES = sample_index_classes()
NO_INDEX = 4294967295


class DigitsOnDemand:
    def __index__(self):
        return 12


@pytest.fixture(params=INDEX_CLASSES, ids=lambda c: f"{c.__module__}.{c.__name__}")
def cls(request):
    return request.param


@pytest.mark.parametrize("argument, value", [
    ((), NO_INDEX),
    ((0,), 0),
    ((NO_INDEX,), NO_INDEX),
    ((True,), 1),
    (("17",), 17),
    ((DigitsOnDemand(),), 12),
])
def test_construction(cls, argument, value):
    index = cls(*argument)
    assert int(index) == value
    assert index.__index__() == value
    assert hash(index) == hash(value)
    assert repr(index) == str(index) == f"{cls.__name__}({value})"


def test_keyword_construction_and_conversion_from_another_index_class():
    assert int(ext.RegisterIndex(index=3)) == 3
    assert int(ext.RegisterIndex(ext.ConceptRegisterIndex(4))) == 4


@pytest.mark.parametrize("argument", [-1, 2**32, 3.0, None, "x", object()])
def test_construction_refuses_values_outside_u32(cls, argument):
    with pytest.raises(TypeError):
        cls(argument)


def test_comparisons_and_sorting(cls):
    assert cls() == cls(NO_INDEX)
    assert cls() > cls(0)
    assert cls(1) < cls(2) and cls(2) <= cls(2) and cls(3) >= cls(2) and cls(3) > cls(2)
    assert not (cls(1) == cls(2))
    assert sorted([cls(), cls(5), cls(0)]) == [cls(0), cls(5), cls()]
    assert [10, 11, 12][cls(2)] == 12
    assert bool(cls(0)) and bool(cls())


@pytest.mark.parametrize("other", [1, None, "1"])
@pytest.mark.parametrize("method", ["__eq__", "__lt__", "__le__", "__gt__", "__ge__"])
def test_comparisons_with_foreign_operands_raise(cls, other, method):
    with pytest.raises(TypeError):
        getattr(cls(1), method)(other)


def test_classes_of_different_kinds_do_not_compare():
    with pytest.raises(TypeError):
        ext.RegisterIndex(1) == ext.ConceptRegisterIndex(1)
    with pytest.raises(TypeError):
        ext.RegisterIndex(1) != ext.ConceptRegisterIndex(1)
    with pytest.raises(TypeError):
        {1: "one"}[ext.RegisterIndex(1)]


def test_subclass_prints_the_registered_name():
    class Mine(ext.RegisterIndex):
        pass

    assert repr(Mine(3)) == "RegisterIndex(3)"
    assert Mine(3) == ext.RegisterIndex(3)


def test_second_initialisation_is_refused_and_the_value_kept():
    index = ext.RegisterIndex(5)
    with pytest.warns(RuntimeWarning), pytest.raises(TypeError):
        index.__init__(6)
    assert int(index) == 5


def test_register_index_of_modules_is_another_class():
    other = getattr(kr.ps.ext, "RegisterIndex", None)
    if other is None:
        pytest.skip("kr.ps.ext has no classes yet")
    assert other is not ext.RegisterIndex
    with pytest.raises(TypeError):
        ext.RegisterIndex(1) == other(1)
