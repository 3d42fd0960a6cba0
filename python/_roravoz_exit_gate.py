"""The atexit handler that closes the exit gate of the roravoz and pydremo extensions.

Python runs atexit handlers last registered first. The start-up hook _roravoz_exit_gate.pth
imports this module before any user code, so its handlers run after every handler the
program registers: threads inside library calls keep running, as pure-Python daemon threads
do, while those handlers run. Each extension appends its close function to `closers` when it
is imported, or, once `ran` is not empty, registers it with atexit itself.

The closing handler is `next(passes_calling_every_closer)`. Each item of that endless
iterator is made when `next` takes it: `list(map(call, closers))`, a pass that calls every
function in `closers` as the list is then, whatever they return. It is made of builtins
only: no Python code runs in it, so a pending KeyboardInterrupt cannot stop it before the
gate is closed. Python runs each atexit handler once and then forgets it, at exit or when
the program calls atexit._run_exitfuncs(): the handler registered just before the closing
one, so run just after it, appends to `ran`.
"""

import atexit
from itertools import repeat
from operator import methodcaller

closers = []
ran = []
passes_calling_every_closer = map(list, map(map, repeat(methodcaller("__call__")), repeat(closers)))
atexit.register(ran.append, True)
atexit.register(next, passes_calling_every_closer)
