// kr.ps.ext.Repository and RepositoryFactory.

#include "kr/ps/ext/ext_bindings.hpp"
#include "velka/kr/ps/ext/repository.hpp"

#include <nanobind/stl/shared_ptr.h>

namespace roravoz::bindings {

// Repository has no bound constructor, so Python gets repositories only from
// RepositoryFactory.create. That call requires a DL repository: none(false) makes None fail
// argument conversion with TypeError, so a null pointer never reaches create.
void bind_ps_ext_repositories(nanobind::module_& module)
{
    namespace nb = nanobind;
    namespace ext = velka::kr::ps::ext;
    nb::class_<ext::Repository>(module, "Repository")
        .def("clear", [](ext::Repository& repository) { repository.clear(); })
        .def("get_index", [](const ext::Repository& repository) { return repository.get_index(); })
        .def("get_dl_repository", [](const ext::Repository& repository) { return repository.get_dl_repository(); });
    nb::class_<ext::RepositoryFactory>(module, "RepositoryFactory")
        .def(nb::init<>())
        .def(
            "create",
            [](ext::RepositoryFactory& factory, ext::DlRepositoryPtr dl_repository) { return factory.create(std::move(dl_repository)); },
            nb::arg("dl_repository").none(false));
}

}
