#include "module/submodules.hpp"

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_kr_module(nb::module_& kr)
{
    auto dl = kr.def_submodule("dl");
    (void) dl;
    auto ps = kr.def_submodule("ps");
    (void) ps;
}

}
