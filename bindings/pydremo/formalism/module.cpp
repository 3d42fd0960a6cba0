#include "module.hpp"

namespace nb = nanobind;

namespace pydremo::bindings {

void bind_formalism(nb::module_& m) { (void) m; }

}
