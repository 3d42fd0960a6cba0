/*
 * Binds RegisterIndex and the index class of the extended family's register concept kind.
 */
#include "kr/dl/flavour_binders.hpp"
#include "kr/ext.hpp"
#include "velka/kr/dl/records.hpp"

namespace roravoz::bindings {

void bind_ext_index_classes(nanobind::module_& ext)
{
    using namespace velka::kr;
    binding_helpers::bind_index_class<dl::RegisterTag>(ext, "RegisterIndex");
    dl_flavour::bind_index_classes<quon::TypeList<dl::grammar::Concept<ExtFamilyTag, dl::RegisterTag>>>(ext);
}

}
