import importlib
import sys

import pytest

import roravoz
from roravoz import _roravoz


@pytest.mark.parametrize("name", ["graphs", "datasets", "kr"])
def test_submodules_are_registered_under_their_qualified_names(name):
    submodule = getattr(_roravoz, name)
    assert submodule.__name__ == f"{_roravoz.__name__}.{name}"
    assert sys.modules[submodule.__name__] is submodule
    assert importlib.import_module(submodule.__name__) is submodule
    assert submodule.__doc__ is None
    assert getattr(roravoz, name) is submodule


def test_extension_has_no_docstring_and_kr_has_dl_and_ps():
    assert _roravoz.__doc__ is None
    assert _roravoz.kr.dl.__name__ == f"{_roravoz.__name__}.kr.dl"
    assert _roravoz.kr.ps.__name__ == f"{_roravoz.__name__}.kr.ps"
