// The bodies of kr.ps.base and kr.ps.base.dl, in their registration orders.

#include "kr/ps/base/ps_bindings.hpp"
#include "kr/registration.hpp"

namespace roravoz::bindings {

// Fills kr.ps.base in a fixed order, then creates its dl submodule and fills that last.
void bind_ps_base_module(nanobind::module_& base)
{
    bind_ps_base_index_classes(base);
    bind_ps_base_view_classes(base);
    bind_ps_base_repositories(base);
    bind_ps_base_proofs(base);
    bind_ps_base_syntactic_complexity(base);
    // Once def_submodule returns, the new submodule is reachable from Python as the attribute dl
    // of base.
    auto dl = base.def_submodule("dl");
    bind_ps_base_dl_module(dl);
}

void bind_ps_base_dl_module(nanobind::module_& dl)
{
    // Index classes come first in dl, ahead of the contexts, features, tests and parsing
    // registered after them.
    bind_ps_base_dl_index_classes(dl);
    bind_ps_base_dl_evaluation_contexts(dl);
    bind_ps_base_dl_feature_classes(dl);
    bind_ps_base_dl_test_classes(dl);
    bind_ps_base_dl_parsing(dl);
}

}
