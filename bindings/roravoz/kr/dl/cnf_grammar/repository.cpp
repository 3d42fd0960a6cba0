/*
 * Binds the normal-form ConstructorRepository, which Python can clear and query for its index but
 * cannot construct because no constructor is bound. Also binds the factory that creates such
 * repositories from a planning domain.
 */
#include "kr/dl/cnf_grammar/cnf_grammar_bindings.hpp"
#include "velka/kr/dl/cnf_grammar/repository.hpp"
#include "velka/kr/dl/grammar/planning_domain.hpp"

#include <nanobind/stl/shared_ptr.h>

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_cnf_grammar_constructor_repository(nb::module_& module)
{
    namespace cnf = velka::kr::dl::cnf_grammar;
    nb::class_<cnf::ConstructorRepository>(module, "ConstructorRepository")
        .def("clear", [](cnf::ConstructorRepository& repository) { repository.clear(); })
        .def("get_index", [](const cnf::ConstructorRepository& repository) { return repository.get_index(); });
    // create derives the domain symbols from the planning domain with make_domain_symbols and
    // hands them to the factory, which builds the repository.
    nb::class_<cnf::ConstructorRepositoryFactory>(module, "ConstructorRepositoryFactory")
        .def(nb::init<>())
        .def(
            "create",
            [](cnf::ConstructorRepositoryFactory& factory, const dremo::formalism::planning::PlanningDomain& planning_domain)
            { return factory.create(velka::kr::dl::grammar::make_domain_symbols(planning_domain)); },
            nb::arg("planning_domain"));
}

}
