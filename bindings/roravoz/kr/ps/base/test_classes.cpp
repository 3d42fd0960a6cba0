// The condition and effect classes of kr.ps.base.dl: the concrete variants and the ten
// concrete conditions and effects, registered in kind order.

#include "kr/ps/base/ps_bindings.hpp"

namespace roravoz::bindings {

namespace {

namespace nb = nanobind;
namespace ps = velka::kr::ps;
using namespace ps_views;

// A generic lambda, so one object serves as the compatibility test for every condition, effect and
// concrete-variant kind in this file.
const auto test = [](const auto& view, const auto& context) { return ps::dl::is_compatible_with(view, context); };

// get_variant goes through variant_object, so Python receives the active alternative as its own
// class rather than a generic wrapper.
template<typename X>
void bind_concrete_variant(nb::module_& module)
{
    auto cls = bind_view_class<X>(module);
    cls.def("get_variant", [](const ps::View<X>& view) { return variant_object(view); });
    def_compatibility(cls, test);
}

template<typename X>
void bind_test(nb::module_& module)
{
    auto cls = bind_view_class<X>(module);
    cls.def("get_feature", [](const ps::View<X>& view) { return ps::get_test_feature(view); });
    def_compatibility(cls, test);
}

// The fold binds each kind in the list's order, so the TypeList fixes the registration order.
template<typename... Xs>
void bind_tests(nb::module_& module, quon::TypeList<Xs...>)
{
    (bind_test<Xs>(module), ...);
}

}

void bind_ps_base_dl_test_classes(nb::module_& module)
{
    // Each variant class is registered immediately before the condition or effect kinds it can
    // hold.
    bind_concrete_variant<ps::ConcreteConditionVariantRecord>(module);
    bind_tests(module, ps::ConditionKinds {});
    bind_concrete_variant<ps::ConcreteEffectVariantRecord>(module);
    bind_tests(module, ps::EffectKinds {});
}

}
