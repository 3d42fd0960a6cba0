#pragma once

namespace velka::datasets {

/// How annotation weighs an edge when it computes goal distances.
enum class StateGraphCostMode : int
{
    UNIT_COST = 0,
    ACTION_COST = 1,
};

enum class EquivalencePolicyMode : int
{
    IDENTITY = 0,
    GI = 1,
};

}
