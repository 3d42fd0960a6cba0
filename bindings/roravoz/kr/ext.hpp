#pragma once

// The steps that fill kr.dl.ext, in their order.

#include <nanobind/nanobind.h>

namespace roravoz::bindings {

void bind_ext_index_classes(nanobind::module_& ext);
void bind_concept_register_data(nanobind::module_& ext);
void bind_ext_description_checks(nanobind::module_& ext);
void bind_ext_constructor_repository(nanobind::module_& ext);

}
