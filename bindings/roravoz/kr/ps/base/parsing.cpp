// parse_sketch, SketchSpecification and SketchFactory of kr.ps.base.dl. The factory's
// sketches keep their repository alive; a parsed sketch holds its repository as every
// view does.

#include "kr/ps/base/ps_bindings.hpp"
#include "velka/kr/ps/base/parser.hpp"

#include <nanobind/stl/shared_ptr.h>

namespace roravoz::bindings {

void bind_ps_base_dl_parsing(nanobind::module_& module)
{
    namespace nb = nanobind;
    namespace ps = velka::kr::ps;
    using ps::base::dl::SketchFactory;
    using ps::base::dl::SketchSpecification;
    using Domain = dremo::formalism::planning::PlanningDomain;

    // Forwards the three arguments unchanged and sets no keep_alive. The result's lifetime relies
    // on the view's own share of its repository, not on a call policy.
    module.def(
        "parse_sketch",
        [](const std::string& description, const Domain& domain, ps::Repository& repository) { return ps::base::dl::parse_sketch(description, domain, repository); },
        nb::arg("description"),
        nb::arg("domain"),
        nb::arg("repository"));

    // Each Python value maps one to one onto a C++ enumerator. The values are what create and
    // create_description take as their specification argument.
    nb::enum_<SketchSpecification>(module, "SketchSpecification")
        .value("GRIPPER_MELVANE_ET_AL_AAAI2021", SketchSpecification::GRIPPER_MELVANE_ET_AL_AAAI2021)
        .value("BLOCKS3OPS_MELVANE_ET_AL_AAAI2021", SketchSpecification::BLOCKS3OPS_MELVANE_ET_AL_AAAI2021)
        .value("SPANNER_MELVANE_ET_AL_AAAI2021", SketchSpecification::SPANNER_MELVANE_ET_AL_AAAI2021)
        .value("DELIVERY_MELVANE_ET_AL_AAAI2021", SketchSpecification::DELIVERY_MELVANE_ET_AL_AAAI2021);

    // In keep_alive<0, N>, index 0 is the returned object and N the Nth argument of a static
    // function. The repository is argument 1 of create_empty, hence <0, 1>. It is argument 3 of
    // create, hence <0, 3>, and argument 2 of the per-domain creators, hence <0, 2>. Each policy
    // keeps the repository alive at least as long as the sketch returned.
    const auto keep = nb::keep_alive<0, 1>();
    // The description creators take no repository, so they carry no keep_alive policy.
    nb::class_<SketchFactory>(module, "SketchFactory")
        .def_static("create_empty", &SketchFactory::create_empty, nb::arg("repository"), keep)
        .def_static("create_empty_description", &SketchFactory::create_empty_description)
        .def_static("create", &SketchFactory::create, nb::arg("specification"), nb::arg("domain"), nb::arg("repository"), nb::keep_alive<0, 3>())
        .def_static("create_description", &SketchFactory::create_description, nb::arg("specification"))
        .def_static("create_gripper_melvane_et_al_aaai2021", &SketchFactory::create_gripper_melvane_et_al_aaai2021, nb::arg("domain"), nb::arg("repository"), nb::keep_alive<0, 2>())
        .def_static("create_blocks3ops_melvane_et_al_aaai2021", &SketchFactory::create_blocks3ops_melvane_et_al_aaai2021, nb::arg("domain"), nb::arg("repository"), nb::keep_alive<0, 2>())
        .def_static("create_spanner_melvane_et_al_aaai2021", &SketchFactory::create_spanner_melvane_et_al_aaai2021, nb::arg("domain"), nb::arg("repository"), nb::keep_alive<0, 2>())
        .def_static("create_delivery_melvane_et_al_aaai2021", &SketchFactory::create_delivery_melvane_et_al_aaai2021, nb::arg("domain"), nb::arg("repository"), nb::keep_alive<0, 2>())
        .def_static("create_gripper_melvane_et_al_aaai2021_description", &SketchFactory::create_gripper_melvane_et_al_aaai2021_description)
        .def_static("create_blocks3ops_melvane_et_al_aaai2021_description", &SketchFactory::create_blocks3ops_melvane_et_al_aaai2021_description)
        .def_static("create_spanner_melvane_et_al_aaai2021_description", &SketchFactory::create_spanner_melvane_et_al_aaai2021_description)
        .def_static("create_delivery_melvane_et_al_aaai2021_description", &SketchFactory::create_delivery_melvane_et_al_aaai2021_description);
}

}
