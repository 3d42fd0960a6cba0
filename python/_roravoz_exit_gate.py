"""The atexit handler that closes the exit gate of the roravoz and pydremo extensions.

Python runs atexit handlers last registered first. The start-up hook _roravoz_exit_gate.pth
imports this module before any user code, so this handler runs after every handler the
program registers: threads inside library calls keep running, as pure-Python daemon threads
do, while those handlers run. Each extension appends its close function to `closers` when it
is imported. The handler is made of builtins only: no Python code runs in it, so a pending
KeyboardInterrupt cannot stop it before the gate is closed.
"""

import atexit
from operator import methodcaller

closers = []
atexit.register(any, map(methodcaller("__call__"), closers))
