// The two-state evaluation contexts of kr.ps.base.dl.

#include "kr/ps/base/ps_bindings.hpp"

namespace roravoz::bindings {

namespace {

namespace nb = nanobind;
namespace ps = velka::kr::ps;
namespace semantics = velka::kr::dl::semantics;

// Binds one two-state PairContext specialisation under the given Python name.
template<typename Tag>
void bind_context(nb::module_& module, const char* name)
{
    using Context = ps::dl::PairContext<Tag>;
    using State = dremo::planning::StateView<Tag>;
    // Counting self as argument 1, keep_alive<1, 4> and <1, 5> keep the builder and the denotation
    // repository alive while the context lives. Both state getters use reference_internal, which
    // keeps the context alive for as long as a returned state exists.
    nb::class_<Context>(module, name)
        .def(
            "__init__",
            [](Context* self, const State& source_state, const State& target_state, semantics::Builder& builder, semantics::DenotationRepository& denotation_repository)
            { new (self) Context(source_state, target_state, builder, denotation_repository); },
            nb::arg("source_state"),
            nb::arg("target_state"),
            nb::arg("builder"),
            nb::arg("denotation_repository"),
            nb::keep_alive<1, 4>(),
            nb::keep_alive<1, 5>())
        .def("get_source_state", [](const Context& context) -> const State& { return context.get_source_state(); }, nb::rv_policy::reference_internal)
        .def("get_target_state", [](const Context& context) -> const State& { return context.get_target_state(); }, nb::rv_policy::reference_internal);
}

}

void bind_ps_base_dl_evaluation_contexts(nb::module_& module)
{
    // Each tag gets a separate class, so a context's state kind is fixed when it is built.
    bind_context<dremo::planning::GroundTag>(module, "GroundEvaluationContext");
    bind_context<dremo::planning::LiftedTag>(module, "LiftedEvaluationContext");
}

}
