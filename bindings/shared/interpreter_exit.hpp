#pragma once

// Closing the gate of interpreter_lock.hpp when the interpreter exits. Python runs the atexit
// handlers last registered first, and any of them may wait for a thread that is inside a
// library call (join it, take a lock it holds around its calls): the gate closes in the
// handler that runs after all of them. The module _roravoz_exit_gate, which the start-up
// hook _roravoz_exit_gate.pth imports before any user code, registers that handler and
// keeps the list `closers` it calls; each extension appends close_interpreter_gate to it at
// import. Where start-up hooks do not run (python -S), the extension's own import of the
// module registers the handler, which then runs before the handlers registered earlier.
// Where Python does not find the module (the package folders alone on PYTHONPATH), finds a
// module of that name without the lists `closers` and `ran` (an earlier release's), or once
// its handler has run (a program that called atexit._run_exitfuncs()), the extension
// registers close_interpreter_gate with atexit itself at import, with the same effect.

#include "dremo/planning/interrupt.hpp"

#include <nanobind/nanobind.h>

namespace roravoz::shared {

/// Whether the interpreter has a thread state other than the calling thread's, whose lock it
/// holds: another Python thread, daemon or not, started by threading or by _thread.
inline bool other_thread_states_exist() noexcept
{
    PyThreadState* const current = PyThreadState_Get();
    for (PyThreadState* state = PyInterpreterState_ThreadHead(PyThreadState_GetInterpreter(current)); state != nullptr;
         state = PyThreadState_Next(state))
        if (state != current)
            return true;
    return false;
}

/// Threads of the process at its last os.fork(), and whether it is a child (or a later
/// descendant) made while other threads ran: objects those threads referenced stay
/// referenced in the child, where the threads do not exist.
struct ForkRecord
{
    bool other_threads_at_fork = false;
    bool threads_left_behind = false;
};

inline ForkRecord& fork_record() noexcept
{
    static ForkRecord record;
    return record;
}

inline void note_threads_before_fork() noexcept { fork_record().other_threads_at_fork = other_thread_states_exist(); }

inline void note_threads_left_behind_in_child() noexcept
{
    if (fork_record().other_threads_at_fork)
        fork_record().threads_left_behind = true;
}

/// Closes the gate on the thread that exits, then keeps nanobind from reporting as leaked
/// the library objects that other threads still hold. It closes the gate before it calls
/// anything of Python's: Python code run first could raise a pending KeyboardInterrupt and
/// leave the gate open.
inline void close_interpreter_gate() noexcept
{
    PyThreadState* const state = PyEval_SaveThread();
    dremo::planning::host_gate::close();
    PyEval_RestoreThread(state);
    // The leak report stays on unless another thread state exists or a fork left threads behind.
    if (other_thread_states_exist() || fork_record().threads_left_behind)
        nanobind::set_leak_warnings(false);
}

/// Whether `error` is the ImportError of Python not finding `module` itself, rather than one
/// raised while it was imported.
inline bool is_missing_module(const nanobind::python_error& error, const char* module)
{
    namespace nb = nanobind;
    return error.matches(PyExc_ImportError) && nb::getattr(error.value(), "name", nb::none()).equal(nb::str(module));
}

/// The attribute `name` of `module` when it is a list; an invalid object when the module
/// lacks it, reading it fails, or it is not a list.
inline nanobind::object list_attribute(nanobind::handle module, const char* name) noexcept
{
    namespace nb = nanobind;
    nb::object value = nb::getattr(module, name, nb::none());
    return nb::isinstance<nb::list>(value) ? value : nb::object();
}

/// Has close_interpreter_gate called at exit, and records the threads around os.fork(); each
/// extension calls it once at import. It appends the function to the `closers` of the module
/// _roravoz_exit_gate while the module's handler has not run (its list `ran` is empty), and
/// registers it with atexit when the handler has run, when Python does not find the module,
/// or when the module it finds lacks either list (an earlier release's, which has no `ran`),
/// as if it were missing. An error raised while the module is imported propagates.
inline void register_interpreter_exit()
{
    namespace nb = nanobind;
    const nb::object close = nb::cpp_function(&close_interpreter_gate);
    nb::object closers;
    nb::object ran;
    try
    {
        const nb::object gate = nb::module_::import_("_roravoz_exit_gate");
        closers = list_attribute(gate, "closers");
        ran = list_attribute(gate, "ran");
    }
    catch (const nb::python_error& error)
    {
        if (!is_missing_module(error, "_roravoz_exit_gate"))
            throw;
    }
    const bool handler_waits = closers.is_valid() && ran.is_valid() && nb::len(ran) == 0;
    if (handler_waits)
        nb::borrow<nb::list>(closers).append(close);
    else
        nb::module_::import_("atexit").attr("register")(close);
    nb::module_::import_("os").attr("register_at_fork")(nb::arg("before") = nb::cpp_function(&note_threads_before_fork),
                                                        nb::arg("after_in_child") = nb::cpp_function(&note_threads_left_behind_in_child));
}

}
