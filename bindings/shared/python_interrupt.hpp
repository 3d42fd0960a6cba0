#pragma once

// The interrupt hook both extensions install: long native calls poll it, and it runs the
// interpreter's pending signal handlers. An exception they raise (KeyboardInterrupt for
// Ctrl-C) is thrown as nanobind::python_error, unwinds the native call and reaches Python
// unchanged. Signal handlers run only on the main thread; elsewhere the check is a no-op.
// A call that released the interpreter lock takes it for the check through the gate of
// interpreter_lock.hpp: during shutdown the call is unwound instead.

#include "dremo/planning/interrupt.hpp"
#include "interpreter_exit.hpp"
#include "interpreter_lock.hpp"

#include <nanobind/nanobind.h>

namespace roravoz::shared {

inline void check_python_signals()
{
    if (!dremo::planning::runs_without_host_lock())
    {
        // The call holds the interpreter lock: nothing to take, and nothing to wait for.
        if (PyErr_CheckSignals() != 0)
            throw nanobind::python_error();
        return;
    }
    if (!dremo::planning::host_gate::enter())
        throw dremo::planning::HostClosed {};
    struct Leave
    {
        ~Leave() { dremo::planning::host_gate::leave(); }
    } leave;
    nanobind::gil_scoped_acquire gil;
    if (PyErr_CheckSignals() != 0)
        throw nanobind::python_error();
}

/// Installs the hook and closes the gate at exit; each extension calls it once at import.
inline void install_python_interrupt_hook()
{
    dremo::planning::set_interrupt_hook(&check_python_signals);
    register_interpreter_exit();
}

}
