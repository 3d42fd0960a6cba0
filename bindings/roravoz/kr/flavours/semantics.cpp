// Placeholder until the semantics flavour lands: kr.dl.base.semantics stays empty.
#include "kr/registration.hpp"

namespace roravoz::bindings {

void bind_semantics_submodule(nanobind::module_&) {}

}
