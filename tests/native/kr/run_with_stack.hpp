#pragma once

// Runs test code on a thread with a stack of a chosen size, so that a walk that recursed
// over deep constructor trees would overflow it.

#include <gtest/gtest.h>
#include <pthread.h>

#include <cstddef>
#include <exception>
#include <type_traits>

namespace kr_test {

/// The stack that deep constructor trees must evaluate and walk in.
inline constexpr std::size_t small_stack_bytes = 256 * 1024;

/// Runs f on a thread whose stack holds `bytes`; rethrows what f throws.
template<typename F>
void run_with_stack(std::size_t bytes, F&& f)
{
    struct Call
    {
        std::remove_reference_t<F>* function;
        std::exception_ptr error;
    } call { &f, nullptr };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    const auto started = pthread_create(
        &thread,
        &attributes,
        [](void* argument) -> void*
        {
            auto* call = static_cast<Call*>(argument);
            try
            {
                (*call->function)();
            }
            catch (...)
            {
                call->error = std::current_exception();
            }
            return nullptr;
        },
        &call);
    pthread_attr_destroy(&attributes);
    ASSERT_EQ(started, 0);
    pthread_join(thread, nullptr);
    if (call.error)
        std::rethrow_exception(call.error);
}

}
