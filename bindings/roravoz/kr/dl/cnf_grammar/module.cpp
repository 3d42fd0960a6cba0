/*
 * Fills the normal-form grammar submodule by calling each binder once, in the order declared in
 * cnf_grammar_bindings.hpp.
 */
#include "kr/dl/cnf_grammar/cnf_grammar_bindings.hpp"
#include "kr/registration.hpp"

namespace roravoz::bindings {

void bind_cnf_grammar_module(nanobind::module_& module)
{
    bind_cnf_grammar_index_classes(module);
    bind_cnf_grammar_data_classes(module);
    bind_cnf_grammar_category_view_classes(module);
    bind_cnf_grammar_concept_view_classes(module);
    bind_cnf_grammar_other_view_classes(module);
    bind_cnf_grammar_constructor_repository(module);
    // Grammar is bound after the view classes and the repository, and translate and generate
    // follow it because they take grammar views.
    bind_cnf_grammar_view(module);
    bind_translate(module);
    bind_cnf_grammar_generate(module);
}

}
