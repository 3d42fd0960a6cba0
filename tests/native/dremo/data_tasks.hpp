#pragma once

#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/tasks/task.hpp"

#include <memory>
#include <string>

/// The lifted task of problem "folder/problem" in data/, whose domain is folder/domain.pddl.
inline std::shared_ptr<dremo::planning::Task<dremo::planning::LiftedTag>> load_data_task(const std::string& name)
{
    namespace dfp = dremo::formalism::planning;
    const auto folder = std::string(RORAVOZ_DATA_DIR) + "/" + name.substr(0, name.find('/'));
    const auto domain = dfp::PlanningDomain::from_file(folder + "/domain.pddl");
    const auto problem = dfp::Problem::from_file(domain, std::string(RORAVOZ_DATA_DIR) + "/" + name + ".pddl");
    return std::make_shared<dremo::planning::Task<dremo::planning::LiftedTag>>(problem.repository, problem.task.get_index());
}
