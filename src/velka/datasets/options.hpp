/*
 * Option records for generating state graphs and equivalence graphs; the equivalence options wrap
 * the state-graph bounds and add a policy mode.
 */
#pragma once

#include "velka/datasets/enums.hpp"

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>

namespace velka::datasets {

/// Bounds of one state-graph generation run.
struct StateGraphGenerationOptions
{
    // The default is the largest uint32, which in effect sets no state limit.
    std::uint32_t max_num_states = std::numeric_limits<std::uint32_t>::max();
    std::optional<std::chrono::nanoseconds> max_time = std::nullopt;
};

struct EquivalenceGraphGenerationOptions
{
    StateGraphGenerationOptions state_graph_options {};
    EquivalencePolicyMode policy_mode = EquivalencePolicyMode::IDENTITY;
};

}
