/*
 * Registers one index class per kind in ps_ext::IndexedKinds, in list order, each named
 * record_name plus "Index".
 */
#include "bind_index_class.hpp"
#include "kr/dl/flavour_binders.hpp"
#include "kr/ps/ext/ext_bindings.hpp"

namespace roravoz::bindings {

void bind_ps_ext_index_classes(nanobind::module_& module)
{
    quon::for_each_type(ps_ext::IndexedKinds {},
                        [&]<typename X>() { binding_helpers::bind_index_class<X>(module, dl_flavour::keep_name(ps_ext::record_name<X>() + "Index")); });
}

}
