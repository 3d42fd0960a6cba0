// Feature generation with the factory grammar MELVANE_ET_AL_AAAI2021 in normal form over
// every state of a 4-operator blocks problem (data/blocks4/bench-6.pddl: 6 blocks, 7,057
// states), ground and lifted, on one thread and on the default number of threads, for
// complexity bounds 5 to the largest: candidates, kept features, seconds, processor seconds
// of all threads (on a busy machine, the figure that load does not inflate), candidates x
// states per second and peak memory. Each run is a child process of its own, so that its
// peak memory is its own (the state space, which every run holds, included).
// Usage: generation_benchmark [problem file] [largest bound (default 10)] [seconds per run (default 120)]

#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/search/search.hpp"
#include "velka/kr/dl/cnf_grammar/generate.hpp"
#include "velka/kr/dl/cnf_grammar/translate.hpp"
#include "velka/kr/dl/grammar/planning_domain.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dp = dremo::planning;
namespace dfp = dremo::formalism::planning;
namespace cnf = velka::kr::dl::cnf_grammar;
namespace plain = velka::kr::dl::grammar;
using velka::kr::BaseFamilyTag;

namespace {

double processor_seconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double peak_megabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

template<typename Tag>
std::vector<dp::StateView<Tag>> all_states(std::shared_ptr<dp::Task<Tag>> task)
{
    auto context = std::make_shared<quon::ExecutionContext>();
    auto evaluator = std::make_shared<dp::AxiomEvaluator<Tag>>(0, task, context);
    auto states = std::make_shared<dp::StateRepository<Tag>>(0, task, evaluator);
    states->get_initial_state_index();
    dp::SuccessorGenerator<Tag> generator(0, task, context, states);
    std::vector<dp::Transition> transitions;
    for (std::uint32_t s = 0; s < states->size(); ++s)
        generator.expand(s, transitions);
    std::vector<dp::StateView<Tag>> views;
    for (std::uint32_t s = 0; s < states->size(); ++s)
        views.push_back(states->get_state(s));
    return views;
}

/// Runs one generation and prints its line; true when it finished in time.
template<typename Tag>
bool run(const char* mode, const dfp::PlanningDomain& domain, const cnf::GrammarView& grammar, const std::vector<dp::StateView<Tag>>& states,
         std::uint32_t threads, std::uint64_t bound, double seconds)
{
    auto output = velka::kr::dl::BasicConstructorRepositoryFactory<BaseFamilyTag>().create(domain.repository);
    cnf::GenerateOptions options;
    options.max_syntactic_complexity = bound;
    options.max_time = std::chrono::nanoseconds(static_cast<std::int64_t>(seconds * 1e9));
    options.num_threads = threads;
    const auto processor_start = processor_seconds();
    const auto results = cnf::base::generate(grammar, states, *output, options);
    const auto processor_time = processor_seconds() - processor_start;
    const auto& statistics = results.statistics;
    const double time = std::chrono::duration<double>(statistics.total_time).count();
    std::printf("%-7s %7s %6zu %5llu %11llu %7llu %9.3f %9.3f %16.0f %9.1f%s\n",
                mode,
                threads ? std::to_string(threads).c_str() : "default",
                states.size(),
                static_cast<unsigned long long>(bound),
                static_cast<unsigned long long>(statistics.num_generated),
                static_cast<unsigned long long>(statistics.num_kept),
                time,
                processor_time,
                double(statistics.num_generated) * double(states.size()) / time,
                peak_megabytes(),
                results.status == cnf::GenerateStatus::OUT_OF_TIME ? "  (out of time)" : "");
    std::fflush(stdout);
    return results.status == cnf::GenerateStatus::COMPLETED;
}

}

int main(int argc, char** argv)
{
    const std::string problem_file = argc > 1 ? argv[1] : std::string(RORAVOZ_DATA_DIR) + "/blocks4/bench-6.pddl";
    const std::uint64_t largest_bound = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 10;
    const double seconds = argc > 3 ? std::strtod(argv[3], nullptr) : 120.0;
    const auto domain_file = (std::filesystem::path(problem_file).parent_path() / "domain.pddl").string();

    std::printf("%-7s %7s %6s %5s %11s %7s %9s %9s %16s %9s\n", "mode", "threads", "states", "bound", "candidates", "kept", "seconds",
                "cpu s", "cand x states/s", "peak MB");
    std::fflush(stdout);
    for (const bool lifted : { false, true })
        for (const std::uint32_t threads : { 1u, 0u })
            for (std::uint64_t bound = 5; bound <= largest_bound; ++bound)
            {
                const pid_t child = fork();
                if (child == 0)
                {
                    const auto domain = dfp::PlanningDomain::from_file(domain_file);
                    const auto problem = dfp::Problem::from_file(domain, problem_file);
                    const auto symbols = plain::make_domain_symbols(domain);
                    auto grammars = plain::ConstructorRepositoryFactory().create(symbols);
                    const auto factory_grammar
                        = plain::base::GrammarFactory::create(plain::base::GrammarSpecification::MELVANE_ET_AL_AAAI2021, *symbols, *grammars);
                    auto normal_forms = cnf::ConstructorRepositoryFactory().create(symbols);
                    const auto grammar = cnf::base::translate(factory_grammar, *normal_forms);
                    auto task = std::make_shared<dp::Task<dp::LiftedTag>>(problem.repository, problem.task.get_index());
                    const bool finished = lifted ? run("lifted", domain, grammar, all_states(task), threads, bound, seconds)
                                                 : run("ground", domain, grammar, all_states(dp::ground(task)), threads, bound, seconds);
                    std::_Exit(finished ? 0 : 1);
                }
                int status = 0;
                waitpid(child, &status, 0);
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                    break;
            }
}
