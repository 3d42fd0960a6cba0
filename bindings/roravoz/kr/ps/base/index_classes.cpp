/*
 * Binds an index class for each ps base kind and each ps dl kind, named after the record name plus
 * Index.
 */
#include "bind_index_class.hpp"
#include "kr/ps/base/ps_bindings.hpp"

namespace roravoz::bindings {

namespace {
// The fold expression binds the list's kinds one at a time, in list order.
template<typename... Xs>
void bind_index_classes(nanobind::module_& module, quon::TypeList<Xs...>)
{
    (binding_helpers::bind_index_class<Xs>(module, (ps_views::record_name<Xs>() + "Index").c_str()), ...);
}
}

void bind_ps_base_index_classes(nanobind::module_& module) { bind_index_classes(module, ps_views::BaseKinds {}); }

void bind_ps_base_dl_index_classes(nanobind::module_& module) { bind_index_classes(module, ps_views::DlKinds {}); }

}
