#include "module.hpp"

namespace nb = nanobind;

namespace pydremo::bindings {

void bind_planning(nb::module_& m) { (void) m; }

}
