/*
 * Declares the two entry points that fill the module with formalism and planning bindings.
 */
#pragma once

#include <nanobind/nanobind.h>

namespace pydremo::bindings {

void bind_formalism(nanobind::module_& m);
void bind_planning(nanobind::module_& m);

}
