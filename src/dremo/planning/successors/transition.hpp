#pragma once

#include "dremo/planning/tasks/task.hpp"

#include <cstdint>

namespace dremo::planning {

/// One applicable ground action and the state it leads to.
struct Transition
{
    const ActionData* action;
    std::uint32_t successor;
};

}
