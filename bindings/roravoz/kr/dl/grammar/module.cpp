/*
 * Fills the grammar submodule and adds parse_grammar to its parent base module.
 */
#include "kr/dl/grammar/grammar_bindings.hpp"
#include "kr/registration.hpp"
#include "velka/kr/dl/grammar/planning_domain.hpp"

#include <nanobind/stl/string.h>

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_parse_grammar(nb::module_& base)
{
    namespace grammar = velka::kr::dl::grammar;
    // keep_alive<0, 3> ties the repository, which is the third argument, to the parsed grammar, so
    // the repository stays alive while Python holds the result.
    base.def(
        "parse_grammar",
        [](const std::string& description, const grammar::DomainView& domain, grammar::ConstructorRepository& repository)
        { return grammar::base::parse_grammar(description, domain, repository); },
        nb::arg("description"),
        nb::arg("domain"),
        nb::arg("repository"),
        nb::keep_alive<0, 3>());
}

void bind_grammar_module(nb::module_& module)
{
    // Index and data classes come first, then the view classes, the repository, the Grammar view,
    // and the factory last.
    bind_grammar_index_classes(module);
    bind_grammar_data_classes(module);
    bind_grammar_category_view_classes(module);
    bind_grammar_concept_view_classes(module);
    bind_grammar_other_view_classes(module);
    bind_grammar_constructor_repository(module);
    bind_grammar_view(module);
    bind_grammar_factory(module);
}

}
