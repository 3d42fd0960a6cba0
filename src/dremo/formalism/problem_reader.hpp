#pragma once

// Reading of a PDDL problem of a domain: objects, initial atoms and function
// values, the goal (compiled by the goal compiler) and the metric.

#include "dremo/formalism/planning_domain.hpp"

#include <string>
#include <string_view>

namespace dremo::formalism::planning::reader {

Problem read_problem(const PlanningDomain& domain, std::string_view text, const std::string& source);

}
