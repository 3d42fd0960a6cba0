// Placeholder until policy sketches land: kr.ps.base holds only an empty kr.ps.base.dl.
#include "kr/registration.hpp"

namespace roravoz::bindings {

void bind_ps_base_module(nanobind::module_& base) { base.def_submodule("dl"); }

}
