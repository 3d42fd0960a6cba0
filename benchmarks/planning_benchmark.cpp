// Breadth-first expansion of the reachable state space of ground and lifted
// tasks: states per second and bytes per state.
// Usage: planning_benchmark [data-dir] [folder/problem[:max-states] ...]
// The expansion stops once max-states states exist (gripper with 20 balls has
// about 243 million).

#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/search.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace dp = dremo::planning;
namespace dfp = dremo::formalism::planning;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

template<typename Tag>
void expand_all(const char* label, const std::shared_ptr<dp::Task<Tag>>& task, double setup_seconds, std::uint32_t max_states)
{
    auto context = std::make_shared<quon::ExecutionContext>();
    auto evaluator = std::make_shared<dp::AxiomEvaluator<Tag>>(0, task, context);
    auto states = std::make_shared<dp::StateRepository<Tag>>(0, task, evaluator);
    dp::SuccessorGenerator<Tag> generator(0, task, context, states);

    const auto start = Clock::now();
    std::vector<dp::Transition> transitions;
    std::uint64_t num_transitions = 0;
    states->get_initial_state_index();
    // States are numbered in creation order, so visiting them by index is a breadth-first expansion.
    std::uint32_t s = 0;
    for (; s < states->size() && states->size() < max_states; ++s)
    {
        generator.expand(s, transitions);
        num_transitions += transitions.size();
    }
    const auto elapsed = seconds_since(start);
    const auto n = states->size();
    const double fluent_bytes = std::ceil(task->get_num_fluent_positions() / 8.0);
    const double bytes_per_state = double(states->get_memory_usage()) / n;
    std::printf("  %-7s setup %7.3f s | %9u states (%u expanded) %10llu transitions in %7.3f s | %10.0f states/s | %6.1f bytes/state (%.0f bytes of fluent bits)\n",
                label,
                setup_seconds,
                n,
                s,
                static_cast<unsigned long long>(num_transitions),
                elapsed,
                n / elapsed,
                bytes_per_state,
                fluent_bytes);
}

}

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::string data = argc > 1 ? argv[1] : RORAVOZ_DATA_DIR;
    std::vector<std::string> problems { "blocks4/bench-7", "blocks4/bench-8", "gripper/bench-20:3000000" };
    if (argc > 2)
        problems.assign(argv + 2, argv + argc);

    for (auto name : problems)
    {
        std::uint32_t max_states = 0xFFFFFFFF;
        if (const auto colon = name.find(':'); colon != std::string::npos)
        {
            max_states = static_cast<std::uint32_t>(std::stoul(name.substr(colon + 1)));
            name = name.substr(0, colon);
        }
        const auto folder = name.substr(0, name.find('/'));
        std::printf("%s%s\n", name.c_str(), max_states == 0xFFFFFFFF ? "" : (" (first " + std::to_string(max_states) + " states)").c_str());
        try
        {
            auto start = Clock::now();
            const auto domain = dfp::PlanningDomain::from_file(data + "/" + folder + "/domain.pddl");
            const auto problem = dfp::Problem::from_file(domain, data + "/" + name + ".pddl");
            auto lifted = std::make_shared<dp::Task<dp::LiftedTag>>(problem.repository, problem.task.get_index());
            std::printf("  loaded in %.3f s\n", seconds_since(start));
            start = Clock::now();
            auto ground = dp::ground(lifted);
            const auto ground_setup = seconds_since(start);
            std::printf("  grounded: %u variables, %zu actions, %zu axioms\n", ground->get_num_variables(), ground->get_actions().size(), ground->get_axioms().size());
            expand_all<dp::GroundTag>("ground", ground, ground_setup, max_states);
            // A fresh lifted task, so that the ground run's atoms do not help it.
            start = Clock::now();
            const auto problem2 = dfp::Problem::from_file(domain, data + "/" + name + ".pddl");
            auto lifted2 = std::make_shared<dp::Task<dp::LiftedTag>>(problem2.repository, problem2.task.get_index());
            expand_all<dp::LiftedTag>("lifted", lifted2, seconds_since(start), max_states);
        }
        catch (const std::exception& e)
        {
            std::printf("  error: %s\n", e.what());
            return 1;
        }
    }
    return 0;
}
