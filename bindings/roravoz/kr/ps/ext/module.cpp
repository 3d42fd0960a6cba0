// The body of kr.ps.ext, in its registration order.

#include "kr/ps/ext/ext_bindings.hpp"
#include "kr/registration.hpp"

namespace roravoz::bindings {

void bind_ps_ext_module(nanobind::module_& ext)
{
    bind_ps_ext_index_classes(ext);
    bind_ps_ext_data_classes(ext);
    bind_ps_ext_view_classes(ext);
    bind_ps_ext_repositories(ext);
    bind_module_program_search(ext);
    bind_ps_ext_factory_and_parsing(ext);
}

}
