/*
 * Exposes grammar-driven feature generation to Python through the options, statistics, status and
 * results classes and two functions, generate_ground and generate_lifted. These evaluate a
 * normal-form grammar over a list of ground or lifted planning states and place the generated
 * constructors in an output repository. Each call holds the use mutexes of the states' tasks while
 * it generates. The returned results keep the output repository alive.
 */
#include "kr/dl/cnf_grammar/cnf_grammar_bindings.hpp"
#include "max_time.hpp"
#include "use_locks.hpp"
#include "velka/kr/dl/cnf_grammar/generate.hpp"

#include <nanobind/stl/chrono.h>
#include <nanobind/stl/vector.h>

namespace nb = nanobind;

namespace roravoz::bindings {
namespace {

namespace cnf = velka::kr::dl::cnf_grammar;

// Converts each feature view into a new Python object by copy, so no list element refers into the
// results' vector; an empty vector gives an empty list.
template<typename C>
nb::list feature_list(const std::vector<cnf::FeatureView<velka::kr::BaseFamilyTag, C>>& features)
{
    nb::list result;
    for (const auto& feature : features)
        result.append(nb::cast(feature, nb::rv_policy::copy));
    return result;
}

// Tag selects ground or lifted states, and each tag gets its own Python function name rather than
// an overload.
template<typename Tag>
void bind_generate(nb::module_& module, const char* name)
{
    // keep_alive<0, 3> ties the output repository, the third argument, to the returned results, so
    // the repository lives at least as long as the results.
    module.def(
        name,
        [](const cnf::GrammarView& grammar,
           const std::vector<dremo::planning::StateView<Tag>>& states,
           velka::kr::dl::BasicConstructorRepository<velka::kr::BaseFamilyTag>& output_repository,
           const cnf::GenerateOptions& options)
        {
            // Evaluating reads the states' repositories and tasks, which a search in another thread may be growing.
            std::vector<dremo::planning::UseMutex*> families;
            // Collects the use mutex of each state's task: states sharing a task add the same
            // mutex again, and an empty state list collects none.
            for (const auto& state : states)
                families.push_back(&state.get_state_repository()->get_task()->get_use_mutex());
            // Declared before generate is called, so the locks it holds outlive the call.
            dremo::planning::UseLocks locks;
            roravoz::shared::lock_families(locks, families);
            return cnf::base::generate<Tag>(grammar, states, output_repository, options);
        },
        nb::arg("grammar"),
        nb::arg("states"),
        nb::arg("output_repository"),
        nb::arg("options"),
        nb::keep_alive<0, 3>());
}

}

void bind_cnf_grammar_generate(nb::module_& module)
{
    // Read-only counters of a run and its elapsed time; total_time reaches Python as a timedelta
    // through the chrono caster included above.
    nb::class_<cnf::GenerateStatistics>(module, "GenerateStatistics")
        .def_ro("num_generated", &cnf::GenerateStatistics::num_generated)
        .def_ro("num_pruned", &cnf::GenerateStatistics::num_pruned)
        .def_ro("num_kept", &cnf::GenerateStatistics::num_kept)
        .def_ro("total_time", &cnf::GenerateStatistics::total_time);

    nb::class_<cnf::GenerateOptions> options(module, "GenerateOptions");
    options.def(nb::init<>()).def_rw("max_syntactic_complexity", &cnf::GenerateOptions::max_syntactic_complexity);
    // The time limit is bound by def_max_time, a shared helper, instead of a plain def_rw.
    roravoz::shared::def_max_time(options, &cnf::GenerateOptions::max_time);

    nb::enum_<cnf::GenerateStatus>(module, "GenerateStatus")
        .value("COMPLETED", cnf::GenerateStatus::COMPLETED)
        .value("OUT_OF_TIME", cnf::GenerateStatus::OUT_OF_TIME);

    using Results = cnf::GenerateResults;
    // statistics is returned as a reference into the results object, which it keeps alive. The
    // four feature lists are rebuilt on every property read.
    nb::class_<Results>(module, "GenerateResults")
        .def_ro("statistics", &Results::statistics, nb::rv_policy::reference_internal)
        .def_ro("status", &Results::status)
        .def_prop_ro("concepts", [](const Results& results) { return feature_list(results.concepts); })
        .def_prop_ro("roles", [](const Results& results) { return feature_list(results.roles); })
        .def_prop_ro("booleans", [](const Results& results) { return feature_list(results.booleans); })
        .def_prop_ro("numericals", [](const Results& results) { return feature_list(results.numericals); });

    bind_generate<dremo::planning::GroundTag>(module, "generate_ground");
    bind_generate<dremo::planning::LiftedTag>(module, "generate_lifted");
}

}
