#include "module/submodules.hpp"

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_graphs_module(nb::module_& graphs) { (void) graphs; }

}
