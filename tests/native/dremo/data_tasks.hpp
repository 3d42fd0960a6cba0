#pragma once

#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/successors/successor_generator.hpp"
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

/// A state repository of a lifted task and a successor generator over it, with the initial
/// state made: what a search of the task starts from.
struct LiftedGeneration
{
    std::shared_ptr<dremo::planning::StateRepository<dremo::planning::LiftedTag>> states;
    std::unique_ptr<dremo::planning::SuccessorGenerator<dremo::planning::LiftedTag>> generator;
};

inline LiftedGeneration make_lifted_generation(const std::shared_ptr<dremo::planning::Task<dremo::planning::LiftedTag>>& task)
{
    namespace dp = dremo::planning;
    auto context = std::make_shared<quon::ExecutionContext>();
    auto states = std::make_shared<dp::StateRepository<dp::LiftedTag>>(0, task, std::make_shared<dp::AxiomEvaluator<dp::LiftedTag>>(0, task, context));
    auto generator = std::make_unique<dp::SuccessorGenerator<dp::LiftedTag>>(0, task, context, states);
    states->get_initial_state_index();
    return { std::move(states), std::move(generator) };
}
