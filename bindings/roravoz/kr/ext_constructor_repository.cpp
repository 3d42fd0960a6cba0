#include "kr/ext.hpp"
#include "velka/kr/dl/constructor_repository.hpp"

#include <nanobind/stl/shared_ptr.h>

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_ext_constructor_repository(nb::module_& ext)
{
    using velka::kr::dl::ExtConstructorRepository;
    using velka::kr::dl::ExtConstructorRepositoryFactory;

    nb::class_<ExtConstructorRepository>(ext, "ConstructorRepository")
        .def("clear", &ExtConstructorRepository::clear)
        .def("get_index", &ExtConstructorRepository::get_index);

    nb::class_<ExtConstructorRepositoryFactory>(ext, "ConstructorRepositoryFactory").def(nb::init<>());
}

}
