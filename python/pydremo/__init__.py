"""pydremo: the planning library. Reads PDDL, grounds tasks, generates state
spaces and runs breadth-first and iterated-width searches."""

from ._pydremo import *  # noqa: F401,F403
