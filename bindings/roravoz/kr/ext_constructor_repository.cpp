/*
 * Binds the extended ConstructorRepository with clear and get_index. It also binds a factory whose
 * create builds a repository from a planning domain, a ground task or a lifted task.
 */
#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/tasks/task.hpp"
#include "kr/ext.hpp"
#include "velka/kr/dl/constructor_repository.hpp"

#include <nanobind/stl/shared_ptr.h>

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_ext_constructor_repository(nb::module_& ext)
{
    using velka::kr::dl::ExtConstructorRepository;
    using velka::kr::dl::ExtConstructorRepositoryFactory;
    using dremo::formalism::planning::PlanningDomain;
    using dremo::planning::GroundTag;
    using dremo::planning::LiftedTag;
    using dremo::planning::Task;

    nb::class_<ExtConstructorRepository>(ext, "ConstructorRepository")
        .def("clear", &ExtConstructorRepository::clear)
        .def("get_index", &ExtConstructorRepository::get_index);

    // The three create entries are nanobind overloads, tried in order. Each one hands over the
    // repository its argument holds: a field for a planning domain, and get_repository for either
    // task. Their argument names differ, so a keyword call selects one overload directly.
    nb::class_<ExtConstructorRepositoryFactory>(ext, "ConstructorRepositoryFactory")
        .def(nb::init<>())
        .def(
            "create",
            [](ExtConstructorRepositoryFactory& self, const PlanningDomain& planning_domain) { return self.create(planning_domain.repository); },
            nb::arg("planning_domain"))
        .def(
            "create",
            [](ExtConstructorRepositoryFactory& self, const Task<GroundTag>& ground_task) { return self.create(ground_task.get_repository()); },
            nb::arg("ground_task"))
        .def(
            "create",
            [](ExtConstructorRepositoryFactory& self, const Task<LiftedTag>& lifted_task) { return self.create(lifted_task.get_repository()); },
            nb::arg("lifted_task"));
}

}
