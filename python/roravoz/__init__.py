"""roravoz: description-logic features, policy sketches, state graphs and graph
algorithms for generalized planning.

The native extension lives in ``roravoz._roravoz``; its submodules are
re-exported here. The planning package ``pydremo`` is imported first so that
its types are registered before any call that takes planning objects.
"""

import pydremo  # noqa: F401  (registers the planning types)

from . import _roravoz
from ._roravoz import datasets, graphs, kr

__all__ = ["graphs", "datasets", "kr"]
