#include "module/submodules.hpp"

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_datasets_module(nb::module_& datasets) { (void) datasets; }

}
