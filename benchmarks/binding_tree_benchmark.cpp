// The binding tree's expected cost against the time making it takes, per problem, with the
// time estimating took and the sizes the estimate weighs (BindingTree::expected_cost_terms):
// the figures BindingTree::expected_cost is calibrated on.
// Usage: binding_tree_benchmark [DIR ...] (default: data/); each DIR holds a folder per
// domain with domain.pddl and problems. A problem NAME.pddl with a domain file of its own
// beside it (NAME-domain.pddl, domain-NAME.pddl or domain_NAME.pddl) is read with that one.
// Every problem of every folder is read once, estimated three times and its tree made at
// least three times; the fastest of each counts, and the first tree's time (what a search
// that makes the tree pays, its task's data not yet in the caches) is shown beside it.

#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/successors/binding_tree.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dp = dremo::planning;
namespace dfp = dremo::formalism::planning;
namespace fs = std::filesystem;

namespace {

using Clock = dp::ThreadCpuClock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::vector<fs::path> sorted_entries(const fs::path& folder)
{
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder))
        entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

}

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::vector<std::string> folders(argv + 1, argv + argc);
    if (folders.empty())
        folders.push_back(RORAVOZ_DATA_DIR);
    std::printf("| problem | items | expected (us) | made in (us) | first made in (us) | expected / made | estimated in (us) | conditions | without parameters | rounds | bindings | tests | axiom bindings | effect bindings |\n"
                "| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |\n");
    std::vector<double> ratios;
    for (const auto& folder : folders)
        for (const auto& domain_folder : sorted_entries(folder))
        {
            if (!fs::is_directory(domain_folder))
                continue;
            for (const auto& file : sorted_entries(domain_folder))
            {
                if (file.extension() != ".pddl" || file.stem().string().find("domain") != std::string::npos)
                    continue;
                auto domain_file = domain_folder / "domain.pddl";
                for (const auto& own : { file.stem().string() + "-domain.pddl", "domain-" + file.stem().string() + ".pddl", "domain_" + file.stem().string() + ".pddl" })
                    if (fs::exists(domain_folder / own))
                        domain_file = domain_folder / own;
                const auto domain = dfp::PlanningDomain::from_file(domain_file.string());
                const auto problem = dfp::Problem::from_file(domain, file.string());
                const dp::Task<dp::LiftedTag> task(problem.repository, problem.task.get_index());
                std::chrono::nanoseconds expected {};
                auto estimated_in = Clock::duration::max();
                for (int run = 0; run < 3; ++run)
                {
                    const auto estimating = Clock::now();
                    expected = dp::BindingTree::expected_cost(task);
                    estimated_in = std::min(estimated_in, Clock::now() - estimating);
                }
                const auto terms = dp::BindingTree::expected_cost_terms(task);
                auto best = Clock::duration::max();
                auto first = Clock::duration::zero();
                std::size_t items = 0;
                Clock::duration total {};
                for (int run = 0; run < 3 || (run < 20 && total < std::chrono::milliseconds(20)); ++run)
                {
                    dp::BindingTree tree;
                    const auto start = Clock::now();
                    tree.build_until(task, Clock::time_point::max());
                    const auto took = Clock::now() - start;
                    total += took;
                    if (run == 0)
                        first = took;
                    best = std::min(best, took);
                    items = tree.num_items();
                }
                const auto ratio = seconds(expected) / seconds(best);
                ratios.push_back(ratio);
                std::printf("| %s/%s | %zu | %.0f | %.0f | %.0f | %.2f | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f |\n", domain_folder.filename().c_str(), file.stem().c_str(), items,
                            seconds(expected) * 1e6, seconds(best) * 1e6, seconds(first) * 1e6, ratio, seconds(estimated_in) * 1e6, terms.conditions, terms.ground_conditions, terms.rounds, terms.bindings, terms.tests, terms.axiom_bindings,
                            terms.effect_bindings);
            }
        }
    if (ratios.empty())
        return 0;
    // How far off, either way: the factor between expected and made, by quantile.
    std::vector<double> factors;
    for (const auto r : ratios)
        factors.push_back(r >= 1.0 ? r : 1.0 / r);
    std::sort(factors.begin(), factors.end());
    const auto quantile = [&](double q) { return factors[std::min(factors.size() - 1, static_cast<std::size_t>(q * double(factors.size())))]; };
    const auto under = std::count_if(ratios.begin(), ratios.end(), [](double r) { return r < 0.5; });
    const auto over = std::count_if(ratios.begin(), ratios.end(), [](double r) { return r > 2.0; });
    std::printf("\n%zu problems; expected within a factor of %.2f of made for half of them, %.2f for 90%%, %.2f at worst; "
                "%ld under half of made, %ld over twice\n",
                ratios.size(), quantile(0.5), quantile(0.9), factors.back(), static_cast<long>(under), static_cast<long>(over));
    return 0;
}
