#pragma once

// Binders of kr.dl.base.cnf_grammar, one source each; bind_cnf_grammar_module calls them
// in the order the submodule is filled.

#include <nanobind/nanobind.h>

namespace roravoz::bindings {

void bind_cnf_grammar_index_classes(nanobind::module_& module);
void bind_cnf_grammar_data_classes(nanobind::module_& module);
void bind_cnf_grammar_category_view_classes(nanobind::module_& module);
void bind_cnf_grammar_concept_view_classes(nanobind::module_& module);
void bind_cnf_grammar_other_view_classes(nanobind::module_& module);
void bind_cnf_grammar_constructor_repository(nanobind::module_& module);
void bind_cnf_grammar_view(nanobind::module_& module);
void bind_translate(nanobind::module_& module);
void bind_cnf_grammar_generate(nanobind::module_& module);

}
