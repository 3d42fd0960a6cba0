// Feature generation with the factory grammar MELVANE_ET_AL_AAAI2021 in normal form over
// the full (ground) state spaces of 4-operator blocks with 4, 5 and 6 blocks, for a range
// of complexity bounds: candidates, kept features, time, candidates per second, kept
// features times states per second, and the process's peak memory.
// Usage: generation_benchmark [data-dir] [largest bound (default 7)] [seconds per run (default 60)]

#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/search.hpp"
#include "velka/kr/dl/cnf_grammar/generate.hpp"
#include "velka/kr/dl/cnf_grammar/translate.hpp"
#include "velka/kr/dl/grammar/planning_domain.hpp"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace dp = dremo::planning;
namespace dfp = dremo::formalism::planning;
namespace cnf = velka::kr::dl::cnf_grammar;
namespace plain = velka::kr::dl::grammar;
using velka::kr::BaseFamilyTag;

namespace {

/// All blocks on the table; the goal is one tower.
std::string problem_text(int blocks)
{
    std::string objects, init, goal;
    for (int i = 0; i < blocks; ++i)
    {
        const std::string name(1, char('a' + i));
        objects += " " + name;
        init += " (ontable " + name + ") (clear " + name + ")";
        if (i > 0)
            goal += " (on " + name + " " + std::string(1, char('a' + i - 1)) + ")";
    }
    return "(define (problem tower-" + std::to_string(blocks) + ") (:domain blocks4) (:objects" + objects + ") (:init" + init
           + " (handempty)) (:goal (and" + goal + ")))";
}

double peak_megabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

}

int main(int argc, char** argv)
{
    const std::string data = argc > 1 ? argv[1] : RORAVOZ_DATA_DIR;
    const std::uint64_t largest_bound = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 7;
    const double seconds = argc > 3 ? std::strtod(argv[3], nullptr) : 60.0;

    const auto domain = dfp::PlanningDomain::from_file(data + "/blocks4/domain.pddl");
    const auto symbols = plain::make_domain_symbols(domain);
    auto grammars = plain::ConstructorRepositoryFactory().create(symbols);
    const auto grammar = plain::base::GrammarFactory::create(plain::base::GrammarSpecification::MELVANE_ET_AL_AAAI2021, *symbols, *grammars);
    auto normal_forms = cnf::ConstructorRepositoryFactory().create(symbols);
    const auto normal_form = cnf::base::translate(grammar, *normal_forms);

    std::printf("%-7s %6s %5s %12s %8s %10s %14s %18s %10s\n", "blocks", "states", "bound", "candidates", "kept", "seconds", "candidates/s",
                "kept x states/s", "peak MB");
    for (int blocks = 4; blocks <= 6; ++blocks)
    {
        const auto problem = dfp::Problem::from_text(domain, problem_text(blocks));
        auto task = dp::ground(std::make_shared<dp::Task<dp::LiftedTag>>(problem.repository, problem.task.get_index()));
        auto context = std::make_shared<quon::ExecutionContext>();
        auto evaluator = std::make_shared<dp::AxiomEvaluator<dp::GroundTag>>(0, task, context);
        auto states = std::make_shared<dp::StateRepository<dp::GroundTag>>(0, task, evaluator);
        states->get_initial_state_index();
        dp::SuccessorGenerator<dp::GroundTag> generator(0, task, context, states);
        std::vector<dp::Transition> transitions;
        for (std::uint32_t s = 0; s < states->size(); ++s)
            generator.expand(s, transitions);
        std::vector<dp::StateView<dp::GroundTag>> views;
        for (std::uint32_t s = 0; s < states->size(); ++s)
            views.push_back(states->get_state(s));

        for (std::uint64_t bound = 5; bound <= largest_bound; ++bound)
        {
            auto output = velka::kr::dl::BasicConstructorRepositoryFactory<BaseFamilyTag>().create(domain.repository);
            cnf::GenerateOptions options;
            options.max_syntactic_complexity = bound;
            options.max_time = std::chrono::nanoseconds(static_cast<std::int64_t>(seconds * 1e9));
            const auto results = cnf::base::generate(normal_form, views, *output, options);
            const auto& statistics = results.statistics;
            const double time = std::chrono::duration<double>(statistics.total_time).count();
            std::printf("%-7d %6zu %5llu %12llu %8llu %10.3f %14.0f %18.0f %10.1f%s\n",
                        blocks,
                        views.size(),
                        static_cast<unsigned long long>(bound),
                        static_cast<unsigned long long>(statistics.num_generated),
                        static_cast<unsigned long long>(statistics.num_kept),
                        time,
                        statistics.num_generated / time,
                        double(statistics.num_kept) * double(views.size()) / time,
                        peak_megabytes(),
                        results.status == cnf::GenerateStatus::OUT_OF_TIME ? "  (out of time)" : "");
            std::fflush(stdout);
            if (results.status == cnf::GenerateStatus::OUT_OF_TIME)
                break;
        }
    }
}
