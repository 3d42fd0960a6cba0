#pragma once

// What state-graph generation and annotation use of the planning library.

#include "dremo/planning/execution_context.hpp"
#include "dremo/planning/goal_strategy.hpp"
#include "dremo/planning/search_nodes.hpp"
#include "dremo/planning/search_status.hpp"
#include "dremo/planning/state_repository.hpp"
#include "dremo/planning/successor_generator.hpp"
#include "dremo/planning/task.hpp"

namespace velka::datasets {

template<typename Tag>
using StateView = dremo::planning::StateView<Tag>;

using GroundActionView = dremo::planning::GroundActionView;

}
