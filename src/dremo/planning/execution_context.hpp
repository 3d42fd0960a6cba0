#pragma once

#include <cstdint>

namespace quon {

/// Execution settings shared by the evaluators and generators of one search
/// context. The planning layer runs single-threaded; the thread count is kept
/// for callers that split work themselves.
class ExecutionContext
{
public:
    ExecutionContext() = default;
    explicit ExecutionContext(std::uint32_t num_threads) : m_num_threads(num_threads ? num_threads : 1) {}

    std::uint32_t get_num_threads() const noexcept { return m_num_threads; }

private:
    std::uint32_t m_num_threads = 1;
};

}
