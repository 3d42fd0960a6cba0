// Breadth-first expansion of the reachable state space of ground and lifted
// tasks: states per second, bytes per state and the time to set up a successor
// generator with its initial state, then a table of all problems.
// Usage: planning_benchmark [data-dir] [folder/problem[:max-states] ...]
// The expansion stops once max-states states exist (gripper with 20 balls has
// about 243 million). Small problems are expanded repeatedly, each time in a
// fresh state repository of the same task, until the runs add up to a
// measurable time, and the fastest run counts: the first run of a lifted task
// makes its ground actions and, once its joins have paid for it, its binding
// tree; later runs find them made, as a ground task finds its actions made by
// grounding.

#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/search/search.hpp"

#include <algorithm>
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

constexpr double min_seconds = 0.3;

struct Figures
{
    std::uint32_t states = 0;
    double states_per_second = 0.0;
    double bytes_per_state = 0.0;
    double fluent_bytes = 0.0;
    double setup_seconds = 0.0;  ///< axiom evaluator, state repository, successor generator and initial state
};

struct Row
{
    std::string problem;
    Figures ground;
    Figures lifted;
};

template<typename Tag>
Figures expand_all(const char* label, const std::shared_ptr<dp::Task<Tag>>& task, std::uint32_t max_states)
{
    Figures figures;
    double total_seconds = 0.0;
    double best_states_per_second = 0.0;
    int runs = 0;
    std::uint64_t num_transitions = 0;
    std::uint32_t expanded = 0;
    double best_setup = 1e300;
    // At least three runs unless one run takes long.
    while (total_seconds < min_seconds || (runs < 3 && total_seconds < 1.0))
    {
        const auto setup_start = Clock::now();
        auto context = std::make_shared<quon::ExecutionContext>();
        auto evaluator = std::make_shared<dp::AxiomEvaluator<Tag>>(0, task, context);
        auto states = std::make_shared<dp::StateRepository<Tag>>(0, task, evaluator);
        dp::SuccessorGenerator<Tag> generator(0, task, context, states);
        states->get_initial_state_index();
        best_setup = std::min(best_setup, seconds_since(setup_start));

        const auto start = Clock::now();
        std::vector<dp::Transition> transitions;
        num_transitions = 0;
        // States are numbered in creation order, so visiting them by index is a breadth-first expansion.
        std::uint32_t s = 0;
        for (; s < states->size() && states->size() < max_states; ++s)
        {
            generator.expand(s, transitions);
            num_transitions += transitions.size();
        }
        const auto seconds = seconds_since(start);
        total_seconds += seconds;
        best_states_per_second = std::max(best_states_per_second, states->size() / seconds);
        ++runs;
        expanded = s;
        figures.states = states->size();
        figures.bytes_per_state = double(states->get_memory_usage()) / states->size();
        figures.fluent_bytes = std::ceil(task->get_num_fluent_positions() / 8.0);
    }
    // The fastest run: other processes on the machine only ever slow a run down.
    figures.states_per_second = best_states_per_second;
    figures.setup_seconds = best_setup;
    std::printf("  %-7s %9u states (%u expanded) %10llu transitions, %3d run(s) in %7.3f s | %10.0f states/s | %6.1f bytes/state (%.0f bytes of fluent bits) | set-up %.0f us\n",
                label,
                figures.states,
                expanded,
                static_cast<unsigned long long>(num_transitions),
                runs,
                total_seconds,
                figures.states_per_second,
                figures.bytes_per_state,
                figures.fluent_bytes,
                figures.setup_seconds * 1e6);
    return figures;
}

std::string with_thousands(double value)
{
    auto digits = std::to_string(static_cast<unsigned long long>(std::llround(value)));
    for (auto i = static_cast<long>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

}

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::string data = argc > 1 ? argv[1] : RORAVOZ_DATA_DIR;
    std::vector<std::string> problems { "blocks3/p03",      "blocks4/bench-7",       "blocks4/bench-8",  "blocks-derived/p03", "childsnack/p03",
                                        "delivery/p03",     "ferry/p03",             "gripper/bench-20:3000000",       "logistics/p03",
                                        "miconic/bench-8",  "spanner/p03",           "visitall/p03",     "transport-fuel/bench-1",
                                        "lights/bench-1",   "elevators/bench-1",     "pieces/bench-1",
                                        "ground-trucks/bench-1", "petri-alignment/bench-1", "tetris/bench-1", "nomystery/bench-1",
                                        "pathways/bench-1", "rovers/bench-1",       "schedule/bench-1", "assembly/bench-1",
                                        "sokoban/bench-1",  "folding/bench-1",
                                        "folding-passes/bench-1", "sliding-robots/bench-1:200000", "card-runs/bench-1:200000",
                                        "farm-rounds/bench-1:200000", "string-programs/bench-1:200000", "settlements/bench-1:200000",
                                        "network-data/bench-1:200000", "reactions/bench-1" };
    if (argc > 2)
        problems.assign(argv + 2, argv + argc);

    std::vector<Row> rows;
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
            const auto domain = dfp::PlanningDomain::from_file(data + "/" + folder + "/domain.pddl");
            // Each kind reads the problem itself, so that the ground run's atoms and actions do not help the lifted one.
            auto read_lifted = [&] {
                const auto problem = dfp::Problem::from_file(domain, data + "/" + name + ".pddl");
                return std::make_shared<dp::Task<dp::LiftedTag>>(problem.repository, problem.task.get_index());
            };
            const auto start = Clock::now();
            auto ground = dp::ground(read_lifted());
            std::printf("  read and grounded in %.3f s: %u variables, %zu actions, %zu axioms\n",
                        seconds_since(start),
                        ground->get_num_variables(),
                        ground->get_actions().size(),
                        ground->get_axioms().size());
            Row row { name + (max_states == 0xFFFFFFFF ? "" : " (first " + with_thousands(max_states) + ")"), {}, {} };
            row.ground = expand_all<dp::GroundTag>("ground", ground, max_states);
            row.lifted = expand_all<dp::LiftedTag>("lifted", read_lifted(), max_states);
            rows.push_back(row);
        }
        catch (const std::exception& e)
        {
            std::printf("  error: %s\n", e.what());
            return 1;
        }
    }

    std::printf("\nratio = ground states/s / lifted states/s; bytes/state count storage and index, by capacity; set-up = successor\n"
                "generator, state repository, axiom evaluator and initial state of a task already read (and ground)\n\n");
    std::printf("| problem | states | ground states/s | lifted states/s | ratio | ground bytes/state | lifted bytes/state | fluent bits (bytes) | ground set-up (us) | lifted set-up (us) |\n");
    std::printf("| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |\n");
    for (const auto& row : rows)
        std::printf("| %s | %s | %s | %s | %.2f | %.1f | %.1f | %.0f | %.0f | %.0f |\n",
                    row.problem.c_str(),
                    with_thousands(row.ground.states).c_str(),
                    with_thousands(row.ground.states_per_second).c_str(),
                    with_thousands(row.lifted.states_per_second).c_str(),
                    row.ground.states_per_second / row.lifted.states_per_second,
                    row.ground.bytes_per_state,
                    row.lifted.bytes_per_state,
                    row.ground.fluent_bytes,
                    row.ground.setup_seconds * 1e6,
                    row.lifted.setup_seconds * 1e6);
    return 0;
}
