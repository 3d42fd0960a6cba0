#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace quon {

/// Narrows a size or count to the 32-bit index type.
inline std::uint32_t to_uint_checked(std::uint64_t value)
{
    if (value > std::numeric_limits<std::uint32_t>::max())
        throw std::overflow_error("Value does not fit into uint_t.");
    return static_cast<std::uint32_t>(value);
}

}
