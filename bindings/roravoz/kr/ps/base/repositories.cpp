// kr.ps.base.Repository and RepositoryFactory.

#include "kr/ps/base/ps_bindings.hpp"
#include "velka/kr/dl/semantics/constructor_views.hpp"

#include <nanobind/stl/shared_ptr.h>

namespace roravoz::bindings {

void bind_ps_base_repositories(nanobind::module_& module)
{
    namespace nb = nanobind;
    namespace ps = velka::kr::ps;
    // No constructor is bound, so Python obtains repositories only through
    // RepositoryFactory.create.
    nb::class_<ps::Repository>(module, "Repository")
        .def("clear", [](ps::Repository& repository) { repository.clear(); })
        .def("get_index", [](const ps::Repository& repository) { return repository.get_index(); })
        .def("get_dl_repository", [](const ps::Repository& repository) { return repository.get_dl_repository(); });
    // With none(false), passing None raises TypeError before the lambda runs, so factory.create
    // never receives an empty pointer. The pointer is then moved into the call.
    nb::class_<ps::RepositoryFactory>(module, "RepositoryFactory")
        .def(nb::init<>())
        .def(
            "create",
            [](ps::RepositoryFactory& factory, std::shared_ptr<velka::kr::dl::semantics::ConstructorRepository> dl_repository)
            { return factory.create(std::move(dl_repository)); },
            nb::arg("dl_repository").none(false));
}

}
