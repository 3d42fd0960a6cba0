#pragma once

// Binders of kr.dl.base.semantics, one source each; bind_semantics_submodule calls them
// in the order the submodule is filled.

#include <nanobind/nanobind.h>

namespace roravoz::bindings {

void bind_semantics_index_classes(nanobind::module_& module);
void bind_semantics_data_classes(nanobind::module_& module);
void bind_semantics_denotation_view_classes(nanobind::module_& module);
void bind_semantics_category_view_classes(nanobind::module_& module);
void bind_semantics_concept_view_classes(nanobind::module_& module);
void bind_semantics_other_view_classes(nanobind::module_& module);
void bind_semantics_syntactic_complexity(nanobind::module_& module);
void bind_semantics_repositories(nanobind::module_& module);

}
