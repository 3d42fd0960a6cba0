#pragma once

// Reading of a PDDL domain: its sections into records (types, constants,
// functions) and syntax trees (predicates, actions, axioms), which the domain
// compiler then turns into records.

#include "dremo/formalism/planning_domain.hpp"

#include <string>
#include <string_view>

namespace dremo::formalism::planning::reader {

PlanningDomain read_domain(std::string_view text, const std::string& source);

}
