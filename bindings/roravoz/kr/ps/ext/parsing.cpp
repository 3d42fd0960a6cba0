// ModuleSpecification, ModuleFactory and the parse functions of kr.ps.ext. Views hold
// their repository, so results stay readable however long Python keeps them.

#include "kr/ps/ext/ext_bindings.hpp"
#include "velka/kr/ps/ext/parser.hpp"

#include <nanobind/stl/string.h>
#include <nanobind/stl/vector.h>

namespace roravoz::bindings {

// Registers the specification enum, the static factory and the three parse functions on the module
// it is given. In bind_ps_ext_module this is the last binder called.
void bind_ps_ext_factory_and_parsing(nanobind::module_& module)
{
    namespace nb = nanobind;
    namespace ext = velka::kr::ps::ext;
    using ext::dl::ModuleFactory;
    using ext::dl::ModuleSpecification;

    // Python sees the four specifications as members of ModuleSpecification. The factory's create
    // and create_description take one of them to pick which module they build.
    nb::enum_<ModuleSpecification>(module, "ModuleSpecification")
        .value("ON_QUISTA_ET_AL_ICAPS2024", ModuleSpecification::ON_QUISTA_ET_AL_ICAPS2024)
        .value("ON_TABLE_QUISTA_ET_AL_ICAPS2024", ModuleSpecification::ON_TABLE_QUISTA_ET_AL_ICAPS2024)
        .value("TOWER_QUISTA_ET_AL_ICAPS2024", ModuleSpecification::TOWER_QUISTA_ET_AL_ICAPS2024)
        .value("BLOCKS_QUISTA_ET_AL_ICAPS2024", ModuleSpecification::BLOCKS_QUISTA_ET_AL_ICAPS2024);

    // These argument objects are shared by every binding below, so all of them use the same
    // keywords, and Python callers can pass domain and repository by name.
    const auto domain = nb::arg("domain");
    const auto repository = nb::arg("repository");
    // No constructor is bound, so Python calls these entries on the class itself. They come in
    // pairs: a *_description variant that takes no domain or repository, and a builder that takes
    // both. create_empty is the exception and takes only the repository.
    nb::class_<ModuleFactory>(module, "ModuleFactory")
        .def_static("create_empty", &ModuleFactory::create_empty, repository)
        .def_static("create", &ModuleFactory::create, nb::arg("specification"), domain, repository)
        .def_static("create_empty_description", &ModuleFactory::create_empty_description)
        .def_static("create_description", &ModuleFactory::create_description, nb::arg("specification"))
        .def_static("create_quista_et_al_icaps2024_modules", &ModuleFactory::create_quista_et_al_icaps2024_modules, domain, repository)
        .def_static("create_quista_et_al_icaps2024_descriptions", &ModuleFactory::create_quista_et_al_icaps2024_descriptions)
        .def_static("create_quista_et_al_icaps2024_program_description", &ModuleFactory::create_quista_et_al_icaps2024_program_description)
        .def_static("create_quista_et_al_icaps2024_program", &ModuleFactory::create_quista_et_al_icaps2024_program, domain, repository)
        .def_static("create_on_quista_et_al_icaps2024", &ModuleFactory::create_on_quista_et_al_icaps2024, domain, repository)
        .def_static("create_on_table_quista_et_al_icaps2024", &ModuleFactory::create_on_table_quista_et_al_icaps2024, domain, repository)
        .def_static("create_tower_quista_et_al_icaps2024", &ModuleFactory::create_tower_quista_et_al_icaps2024, domain, repository)
        .def_static("create_blocks_quista_et_al_icaps2024", &ModuleFactory::create_blocks_quista_et_al_icaps2024, domain, repository)
        .def_static("create_on_quista_et_al_icaps2024_description", &ModuleFactory::create_on_quista_et_al_icaps2024_description)
        .def_static("create_on_table_quista_et_al_icaps2024_description", &ModuleFactory::create_on_table_quista_et_al_icaps2024_description)
        .def_static("create_tower_quista_et_al_icaps2024_description", &ModuleFactory::create_tower_quista_et_al_icaps2024_description)
        .def_static("create_blocks_quista_et_al_icaps2024_description", &ModuleFactory::create_blocks_quista_et_al_icaps2024_description);

    // The three parse functions take the same domain and repository keywords as the factory.
    // parse_modules takes its input under the plural keyword "descriptions".
    module.def("parse_module", &ext::dl::parse_module, nb::arg("description"), domain, repository);
    module.def("parse_module_program", &ext::dl::parse_module_program, nb::arg("description"), domain, repository);
    module.def("parse_modules", &ext::dl::parse_modules, nb::arg("descriptions"), domain, repository);
}

}
