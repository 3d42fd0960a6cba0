#pragma once

// A planning task with its state space, a sketch repository over its domain, and
// breadth-first searches over its states.

#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/search/search.hpp"
#include "velka/kr/ps/base/evaluation.hpp"
#include "velka/kr/ps/base/parser.hpp"
#include "velka/kr/ps/base/text.hpp"

#include <memory>
#include <string>

namespace ps_test {

namespace dp = dremo::planning;
namespace dfp = dremo::formalism::planning;
namespace kdl = velka::kr::dl;
namespace pdl = velka::kr::ps::dl;
using namespace velka::kr::ps;
using velka::kr::BaseFamilyTag;

template<typename Tag>
struct StateSpace
{
    std::shared_ptr<dp::Task<Tag>> task;
    std::shared_ptr<quon::ExecutionContext> context = std::make_shared<quon::ExecutionContext>();
    std::shared_ptr<dp::StateRepository<Tag>> states;
    std::shared_ptr<dp::SuccessorGenerator<Tag>> generator;

    explicit StateSpace(std::shared_ptr<dp::Task<Tag>> t) : task(std::move(t))
    {
        auto evaluator = std::make_shared<dp::AxiomEvaluator<Tag>>(0, task, context);
        states = std::make_shared<dp::StateRepository<Tag>>(0, task, evaluator);
        states->get_initial_state_index();
        generator = std::make_shared<dp::SuccessorGenerator<Tag>>(0, task, context, states);
    }

    dp::StateView<Tag> state(std::uint32_t index) const { return states->get_state(index); }

    /// Breadth-first from `start` (the initial state when absent) to the goal of `goal`
    /// (the task's goal when null).
    dp::SearchResult<Tag> search(std::optional<dp::StateView<Tag>> start = std::nullopt, std::shared_ptr<dp::GoalStrategy<Tag>> goal = nullptr)
    {
        dp::brfs::Options<Tag> options;
        if (start)
            options.start_node = dp::Node<Tag>(*start, 0.0);
        options.goal_strategy = std::move(goal);
        dp::brfs::Solver<Tag> solver(task, generator, options);
        return solver.find_solution();
    }
};

struct Task
{
    dfp::PlanningDomain domain;
    dfp::Problem problem;
    StateSpace<dp::GroundTag> ground;

    Task(dfp::PlanningDomain d, dfp::Problem p) :
        domain(std::move(d)),
        problem(std::move(p)),
        ground(dp::ground(std::make_shared<dp::Task<dp::LiftedTag>>(problem.repository, problem.task.get_index())))
    {
    }

    static std::unique_ptr<Task> from_files(const std::string& domain_file, const std::string& problem_file)
    {
        auto domain = dfp::PlanningDomain::from_file(domain_file);
        auto problem = dfp::Problem::from_file(domain, problem_file);
        return std::make_unique<Task>(std::move(domain), std::move(problem));
    }

    static std::unique_ptr<Task> from_texts(const std::string& domain_text, const std::string& problem_text)
    {
        auto domain = dfp::PlanningDomain::from_text(domain_text);
        auto problem = dfp::Problem::from_text(domain, problem_text);
        return std::make_unique<Task>(std::move(domain), std::move(problem));
    }
};

/// A sketch repository over a domain, with the semantics repository it holds.
struct Sketches
{
    kdl::BasicConstructorRepositoryFactory<BaseFamilyTag> dl_factory;
    RepositoryFactory factory;
    RepositoryPtr repository;

    explicit Sketches(const dfp::PlanningDomain& domain) : repository(factory.create(dl_factory.create(domain.repository))) {}

    SketchView parse(const std::string& text, const dfp::PlanningDomain& domain) { return base::dl::parse_sketch(text, domain, *repository); }
};

}

namespace ps_test {

/// Static link (a chain c0 -> c1 -> c2) and red; fluent at and holding. o3 starts at c0,
/// o4 at c1; the goal asks for o3 at c2 and o3 held.
Task& toy_task();

}
