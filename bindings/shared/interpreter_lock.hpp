#pragma once

// Releasing and taking back the interpreter lock in native calls that may still run when
// the interpreter shuts down. Once it is finalizing, CPython ends a thread that asks for the
// lock by unwinding it from inside the request (or, in newer versions, by blocking it for
// good); an unwind that meets a native frame which may not throw (a destructor, a noexcept
// function) aborts the whole process. A daemon thread in a long call must instead end as a
// pure-Python daemon thread does: it stops where it is, touches nothing, and the process
// exits around it.

#include <nanobind/nanobind.h>

#include <chrono>
#include <thread>

namespace roravoz::shared {

inline bool interpreter_finalizing() noexcept
{
#if PY_VERSION_HEX >= 0x030D0000
    return Py_IsFinalizing() != 0;
#else
    return _Py_IsFinalizing() != 0;
#endif
}

/// Blocks the calling thread until the process exits. It holds no interpreter state, and
/// whatever it holds stays alive, so the rest of the shutdown cannot read freed memory.
[[noreturn]] inline void park_until_exit() noexcept
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

/// A thread that does not hold the interpreter lock is about to ask for it: during
/// shutdown it parks instead, since the request would end it by an unwind.
inline void park_if_finalizing() noexcept
{
    if (interpreter_finalizing() && !PyGILState_Check())
        park_until_exit();
}

/// Releases the interpreter lock for a scope (nanobind::gil_scoped_release), and takes it
/// back at the end unless the interpreter is shutting down by then.
class ReleasedInterpreter
{
public:
    ReleasedInterpreter() noexcept : m_state(PyEval_SaveThread()) {}
    ReleasedInterpreter(const ReleasedInterpreter&) = delete;
    ReleasedInterpreter& operator=(const ReleasedInterpreter&) = delete;
    ~ReleasedInterpreter()
    {
        park_if_finalizing();
        PyEval_RestoreThread(m_state);
    }

private:
    PyThreadState* m_state;
};

}
