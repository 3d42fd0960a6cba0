/*
 * Binds the semantics Builder, the denotation repository and its factory, the ground and lifted
 * evaluation contexts, and the semantics ConstructorRepository with its factory. In Python, an
 * evaluation context is built from a state, a builder and a denotation repository, and it keeps
 * the last two alive. Every factory here is default-constructible from Python.
 */
#include "dremo/formalism/planning_domain.hpp"
#include "kr/dl/semantics/semantics_bindings.hpp"
#include "velka/kr/dl/semantics/constructor_views.hpp"
#include "velka/kr/dl/semantics/evaluation_context.hpp"

#include <nanobind/stl/shared_ptr.h>

namespace nb = nanobind;

namespace roravoz::bindings {
namespace {

namespace semantics = velka::kr::dl::semantics;

// Binds one EvaluationContext specialisation for a state tag, under the given Python name.
template<typename Tag>
void bind_evaluation_context(nb::module_& module, const char* name)
{
    using Context = semantics::EvaluationContext<velka::kr::BaseFamilyTag, Tag>;
    using State = dremo::planning::StateView<Tag>;
    // __init__ constructs the context in place, in the storage nanobind provides. Counting self as
    // argument 1, keep_alive<1, 3> and <1, 4> keep the builder and the denotation repository alive
    // while the context lives. get_state returns a reference, and reference_internal keeps the
    // context alive for as long as that returned state exists.
    nb::class_<Context>(module, name)
        .def(
            "__init__",
            [](Context* self, const State& state, semantics::Builder& builder, semantics::DenotationRepository& denotation_repository)
            { new (self) Context(state, builder, denotation_repository); },
            nb::arg("state"),
            nb::arg("builder"),
            nb::arg("denotation_repository"),
            nb::keep_alive<1, 3>(),
            nb::keep_alive<1, 4>())
        .def("get_state", [](const Context& context) -> const State& { return context.get_state(); }, nb::rv_policy::reference_internal);
}

}

void bind_semantics_repositories(nb::module_& module)
{
    nb::class_<semantics::Builder>(module, "Builder").def(nb::init<>());

    nb::class_<semantics::DenotationRepository>(module, "DenotationRepository")
        .def("get_index", [](const semantics::DenotationRepository& repository) { return repository.get_index(); });
    nb::class_<semantics::DenotationRepositoryFactory>(module, "DenotationRepositoryFactory")
        .def(nb::init<>())
        .def("create", [](semantics::DenotationRepositoryFactory& factory) { return factory.create(); });

    bind_evaluation_context<dremo::planning::GroundTag>(module, "GroundEvaluationContext");
    bind_evaluation_context<dremo::planning::LiftedTag>(module, "LiftedEvaluationContext");

    nb::class_<semantics::ConstructorRepository>(module, "ConstructorRepository")
        .def("clear", [](semantics::ConstructorRepository& repository) { repository.clear(); })
        .def("get_index", [](const semantics::ConstructorRepository& repository) { return repository.get_index(); });
    // Unlike the grammar factory, create passes the planning domain's repository member straight
    // to the factory, with no symbol derivation.
    nb::class_<semantics::ConstructorRepositoryFactory>(module, "ConstructorRepositoryFactory")
        .def(nb::init<>())
        .def(
            "create",
            [](semantics::ConstructorRepositoryFactory& factory, const dremo::formalism::planning::PlanningDomain& planning_domain)
            { return factory.create(planning_domain.repository); },
            nb::arg("planning_domain"));
}

}
