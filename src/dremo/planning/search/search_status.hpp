/*
 * Names the outcomes a search can report, with a text name for each outcome for printing.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace dremo::planning {

enum class SearchStatus : std::uint32_t
{
    // Zero, so a value-initialized SearchStatus reads IN_PROGRESS.
    IN_PROGRESS = 0,
    OUT_OF_TIME = 1,
    OUT_OF_MEMORY = 2,
    OUT_OF_STATES = 3,
    FAILED = 4,
    EXHAUSTED = 5,
    LOOP = 6,
    SOLVED = 7,
    UNSOLVABLE = 8,
};

constexpr std::string_view to_string(SearchStatus status) noexcept
{
    switch (status)
    {
        case SearchStatus::IN_PROGRESS: return "IN_PROGRESS";
        case SearchStatus::OUT_OF_TIME: return "OUT_OF_TIME";
        case SearchStatus::OUT_OF_MEMORY: return "OUT_OF_MEMORY";
        case SearchStatus::OUT_OF_STATES: return "OUT_OF_STATES";
        case SearchStatus::FAILED: return "FAILED";
        case SearchStatus::EXHAUSTED: return "EXHAUSTED";
        case SearchStatus::LOOP: return "LOOP";
        case SearchStatus::SOLVED: return "SOLVED";
        case SearchStatus::UNSOLVABLE: return "UNSOLVABLE";
    }
    // Reached only for a value outside the listed enumerators, such as one cast from 9.
    return "UNKNOWN";
}

}
