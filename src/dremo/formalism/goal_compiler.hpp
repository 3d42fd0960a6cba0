#pragma once

// Compilation of a problem's goal into a ground conjunctive condition; the parts
// that are not literals become derived predicates and axioms of the task.

#include "dremo/formalism/pddl_syntax.hpp"

#include <functional>
#include <string>

namespace dremo::formalism::planning::reader {

ConditionIndex compile_goal(const FormulaAst& goal,
                            Repository& repository,
                            const DomainNames& names,
                            const std::function<ObjectIndex(const std::string&)>& resolve_object,
                            quon::Data<Task>& task);

}
