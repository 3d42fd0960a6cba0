#pragma once

// The interrupt hook both extensions install: long native calls poll it, and it runs the
// interpreter's pending signal handlers. An exception they raise (KeyboardInterrupt for
// Ctrl-C) is thrown as nanobind::python_error, unwinds the native call and reaches Python
// unchanged. Signal handlers run only on the main thread; elsewhere the check is a no-op.
// A thread polling while the interpreter shuts down parks (interpreter_lock.hpp).

#include "dremo/planning/interrupt.hpp"
#include "interpreter_lock.hpp"

#include <nanobind/nanobind.h>

namespace roravoz::shared {

inline void check_python_signals()
{
    // Calls that released the interpreter lock poll too, so take it for the check; a
    // thread still running while the interpreter shuts down must not ask for it.
    park_if_finalizing();
    nanobind::gil_scoped_acquire gil;
    if (PyErr_CheckSignals() != 0)
        throw nanobind::python_error();
}

inline void install_python_interrupt_hook() noexcept { dremo::planning::set_interrupt_hook(&check_python_signals); }

}
