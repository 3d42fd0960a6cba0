/*
 * Declares the binders that fill the top-level extension module and its graphs, datasets and kr
 * submodules.
 */
#pragma once

#include <nanobind/nanobind.h>

namespace roravoz::bindings {

void bind_top_level_module(nanobind::module_& m);
void bind_graphs_module(nanobind::module_& graphs);
void bind_datasets_module(nanobind::module_& datasets);
void bind_kr_module(nanobind::module_& kr);

}
