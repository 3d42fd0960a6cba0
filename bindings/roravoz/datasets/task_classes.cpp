#include "datasets/datasets.hpp"

namespace nb = nanobind;

namespace roravoz::bindings::datasets {

void bind_task_classes(nb::module_& m) { (void) m; }

}
