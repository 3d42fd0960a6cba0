#include "kr/dl/flavour_binders.hpp"
#include "kr/ext.hpp"
#include "velka/kr/dl/records.hpp"

namespace roravoz::bindings {

void bind_concept_register_data(nanobind::module_& ext)
{
    using namespace velka::kr;
    // The identifier keeps its own type, for which no Python class exists: reading or
    // writing it raises TypeError, as for the register records of modules.
    dl_flavour::bind_data_classes<quon::TypeList<dl::grammar::Concept<ExtFamilyTag, dl::RegisterTag>>>(ext);
}

}
