#include "kr/ext.hpp"
#include "velka/kr/dl/records.hpp"

#include <new>

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_concept_register_data(nb::module_& ext)
{
    using namespace velka::kr;
    using Record = quon::Data<dl::grammar::Concept<ExtFamilyTag, dl::RegisterTag>>;

    // The identifier keeps its own type, for which no Python class exists: reading or
    // writing it raises TypeError, as for the register records of modules.
    nb::class_<Record>(ext, "ConceptRegisterData")
        .def("__init__", [](Record* self) { new (self) Record {}; })
        .def_rw("index", &Record::index)
        .def_rw("identifier", &Record::identifier);
}

}
