#pragma once

// Action costs evaluated on the records of a lifted task.

#include "dremo/formalism/records.hpp"
#include "dremo/formalism/repository.hpp"

#include <cstdint>
#include <vector>

namespace dremo::planning {

/// The cost of `action` under `binding` (one object per parameter) in `task`: its
/// constant plus the :init values of its cost functions. A missing value throws
/// std::invalid_argument.
double evaluate_cost(const formalism::planning::Repository& repository,
                     formalism::planning::TaskIndex task,
                     const quon::Data<formalism::planning::Action>& action,
                     const std::vector<std::uint32_t>& binding);

}
