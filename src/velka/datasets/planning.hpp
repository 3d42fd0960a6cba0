#pragma once

// The planning library's state and ground-action views as the state-graph labels hold them.

#include "dremo/planning/states/search_nodes.hpp"
#include "dremo/planning/search/search_status.hpp"
#include "dremo/planning/states/state_repository.hpp"

namespace velka::datasets {

template<typename Tag>
using StateView = dremo::planning::StateView<Tag>;

using GroundActionView = dremo::planning::GroundActionView;

}
