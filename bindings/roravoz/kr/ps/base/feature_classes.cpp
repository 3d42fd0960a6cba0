// The feature classes of kr.ps.base.dl: features and concrete features.

#include "kr/ps/base/ps_bindings.hpp"
#include "use_locks.hpp"
#include "velka/kr/dl/semantics/constructor_views.hpp"
#include "velka/kr/ps/base/complexity.hpp"

namespace roravoz::bindings {

namespace {

namespace nb = nanobind;
namespace ps = velka::kr::ps;
namespace semantics = velka::kr::dl::semantics;
using namespace ps_views;

// Adds two evaluate overloads, one per state tag. Each takes a single-state semantics evaluation
// context and runs the given evaluator while the state's families are locked.
template<typename Class, typename Evaluate>
void def_evaluate(Class& cls, Evaluate&& evaluate)
{
    using V = typename Class::Type;
    // The generic lambda holds a copy of the evaluator. The UseLocks object that lock_families_of
    // fills stays in scope until the evaluator returns.
    const auto locked = [evaluate](const V& view, const auto& context)
    {
        dremo::planning::UseLocks locks;
        roravoz::shared::lock_families_of(locks, context.get_state());
        return evaluate(view, context);
    };
    // nanobind tries the ground overload first and falls back to the lifted one when the context
    // does not convert.
    cls.def("evaluate", [locked](const V& view, const semantics::EvaluationContext<velka::kr::BaseFamilyTag, dremo::planning::GroundTag>& context) { return locked(view, context); }, nb::arg("context"))
        .def("evaluate", [locked](const V& view, const semantics::EvaluationContext<velka::kr::BaseFamilyTag, dremo::planning::LiftedTag>& context) { return locked(view, context); }, nb::arg("context"));
}

// Binds the view class of one feature kind, with its variant, evaluation and syntactic complexity.
template<typename FK>
void bind_feature(nb::module_& module)
{
    using V = ps::View<ps::FeatureOf<FK>>;
    auto cls = bind_view_class<ps::FeatureOf<FK>>(module);
    cls.def("get_variant", [](const V& view) { return ps::get_variant(view); });
    def_evaluate(cls, [](const V& view, const auto& context) { return ps::dl::evaluate_feature<FK>(view, context); });
    cls.def("syntactic_complexity", [](const V& view) { return ps::syntactic_complexity<FK>(view); });
}

// Binds the concrete feature view, adding access to the stored feature, symbol and description on
// top of evaluation and complexity.
template<typename FK>
void bind_concrete_feature(nb::module_& module)
{
    using V = ps::View<ps::ConcreteFeatureOf<FK>>;
    using C = typename ps::FeatureKindTraits<FK>::category;
    auto cls = bind_view_class<ps::ConcreteFeatureOf<FK>>(module);
    cls.def("get_feature",
            [](const V& view)
            {
                // The stored feature is only an index, so a semantics view is rebuilt from it over
                // the dl repository that the ps repository holds.
                return semantics::RecordView<velka::kr::dl::Constructor<velka::kr::BaseFamilyTag, C>>(ps::get_data(view).feature,
                                                                                                     view.get_repository().get_dl_repository());
            })
        .def("get_symbol", [](const V& view) { return ps::get_data(view).symbol; })
        .def("get_description", [](const V& view) { return ps::get_data(view).description; });
    def_evaluate(cls, [](const V& view, const auto& context) { return ps::dl::evaluate_concrete_feature<FK>(view, context); });
    cls.def("syntactic_complexity", [](const V& view) { return ps::syntactic_complexity<FK>(view); });
}

}

// Binds boolean before numerical, and features before concrete features.
void bind_ps_base_dl_feature_classes(nb::module_& module)
{
    bind_feature<ps::dl::BooleanFeature>(module);
    bind_feature<ps::dl::NumericalFeature>(module);
    bind_concrete_feature<ps::dl::BooleanFeature>(module);
    bind_concrete_feature<ps::dl::NumericalFeature>(module);
}

}
