#include "kr/dl/flavour_binders.hpp"
#include "kr/dl/semantics/semantics_bindings.hpp"
#include "velka/kr/dl/semantics/constructor_views.hpp"

namespace roravoz::bindings {

void bind_semantics_data_classes(nanobind::module_& module)
{
    namespace semantics = velka::kr::dl::semantics;
    // The category records show their index only: Python reaches kinds through views.
    dl_flavour::bind_data_classes<semantics::RecordKinds, dl_flavour::CategoryDataFields::index_only>(module);
}

}
