#include "bind_index_class.hpp"
#include "kr/ext.hpp"
#include "velka/kr/dl/records.hpp"

namespace roravoz::bindings {
using binding_helpers::bind_index_class;

void bind_ext_index_classes(nanobind::module_& ext)
{
    using namespace velka::kr;
    bind_index_class<dl::RegisterTag>(ext, "RegisterIndex");
    bind_index_class<dl::grammar::Concept<ExtFamilyTag, dl::RegisterTag>>(ext, "ConceptRegisterIndex");
}

}
