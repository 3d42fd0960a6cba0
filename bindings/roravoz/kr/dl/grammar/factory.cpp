/*
 * Exposes the grammar specification enum and the static grammar factory to Python. Each factory
 * entry forwards its arguments unchanged to the matching C++ static method. The generic create and
 * create_description entries choose the grammar by specification, while the melvane entries fix
 * it. Entries that take a repository tie its lifetime to the returned grammar.
 */
#include "kr/dl/grammar/grammar_bindings.hpp"
#include "velka/kr/dl/grammar/planning_domain.hpp"

#include <nanobind/stl/string.h>

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_grammar_factory(nb::module_& module)
{
    namespace grammar = velka::kr::dl::grammar;
    using grammar::base::GrammarSpecification;
    using grammar::ConstructorRepository;
    using grammar::base::DomainView;

    nb::enum_<GrammarSpecification>(module, "GrammarSpecification")
        .value("MELVANE_ET_AL_AAAI2021", GrammarSpecification::MELVANE_ET_AL_AAAI2021);

    // In keep_alive<0, N>, 0 is the returned object and N counts the arguments from 1. So create
    // pins argument 3 and the melvane entry pins argument 2, each of which is the repository. The
    // description entries take no repository and pin nothing.
    nb::class_<grammar::base::GrammarFactory>(module, "GrammarFactory")
        .def_static(
            "create",
            [](GrammarSpecification specification, const DomainView& domain, ConstructorRepository& repository)
            { return grammar::base::GrammarFactory::create(specification, domain, repository); },
            nb::arg("specification"),
            nb::arg("domain"),
            nb::arg("repository"),
            nb::keep_alive<0, 3>())
        .def_static(
            "create_description",
            [](GrammarSpecification specification, const DomainView& domain) { return grammar::base::GrammarFactory::create_description(specification, domain); },
            nb::arg("specification"),
            nb::arg("domain"))
        .def_static(
            "create_melvane_et_al_aaai2021",
            [](const DomainView& domain, ConstructorRepository& repository)
            { return grammar::base::GrammarFactory::create_melvane_et_al_aaai2021(domain, repository); },
            nb::arg("domain"),
            nb::arg("repository"),
            nb::keep_alive<0, 2>())
        .def_static(
            "create_melvane_et_al_aaai2021_description",
            [](const DomainView& domain)
            { return grammar::base::GrammarFactory::create_melvane_et_al_aaai2021_description(domain); },
            nb::arg("domain"));
}

}
