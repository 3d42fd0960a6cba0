/*
 * Binds the grammar ConstructorRepository with clear and get_index, along with a
 * default-constructible factory that builds a repository from a planning domain.
 */
#include "kr/dl/grammar/grammar_bindings.hpp"
#include "velka/kr/dl/grammar/planning_domain.hpp"

#include <nanobind/stl/shared_ptr.h>

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_grammar_constructor_repository(nb::module_& module)
{
    namespace grammar = velka::kr::dl::grammar;
    nb::class_<grammar::ConstructorRepository>(module, "ConstructorRepository")
        .def("clear", [](grammar::ConstructorRepository& repository) { repository.clear(); })
        .def("get_index", [](const grammar::ConstructorRepository& repository) { return repository.get_index(); });
    // create does not pass the planning domain on as it is. It first derives the domain symbols
    // with make_domain_symbols and builds the repository from those symbols.
    nb::class_<grammar::ConstructorRepositoryFactory>(module, "ConstructorRepositoryFactory")
        .def(nb::init<>())
        .def(
            "create",
            [](grammar::ConstructorRepositoryFactory& factory, const dremo::formalism::planning::PlanningDomain& planning_domain)
            { return factory.create(grammar::make_domain_symbols(planning_domain)); },
            nb::arg("planning_domain"));
}

}
