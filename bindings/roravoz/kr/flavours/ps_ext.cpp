// Placeholder until modules land: kr.ps.ext stays empty.
#include "kr/registration.hpp"

namespace roravoz::bindings {

void bind_ps_ext_module(nanobind::module_&) {}

}
