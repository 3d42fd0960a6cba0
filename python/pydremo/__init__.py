"""pydremo: the planning library. Reads PDDL, grounds tasks, generates state
spaces and runs breadth-first and iterated-width searches."""

from . import _pydremo  # noqa: F401
