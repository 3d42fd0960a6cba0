// The views of kr.ps.base: condition and effect variants, rules and sketches.

#include "kr/ps/base/ps_bindings.hpp"
#include "velka/kr/ps/base/complexity.hpp"

#include <nanobind/stl/vector.h>

#include <vector>

namespace roravoz::bindings {

namespace {

namespace nb = nanobind;
namespace ps = velka::kr::ps;
using namespace ps_views;

// Builds views of kind Y through sibling(owner, index). Each one therefore refers to the owner's
// repository, and the vector matches indices in size and order; empty indices give an empty list.
template<typename Y, typename X, typename List>
std::vector<ps::View<Y>> views_of(const ps::View<X>& owner, const List& indices)
{
    std::vector<ps::View<Y>> views;
    views.reserve(indices.size());
    for (const auto index : indices)
        views.push_back(ps::sibling(owner, index));
    return views;
}

// Rules and sketches are tested by the ps::base overload, and the two variant classes by the
// ps::dl overload.
const auto test = [](const auto& view, const auto& context) { return ps::base::is_compatible_with(view, context); };
const auto test_variant = [](const auto& view, const auto& context) { return ps::dl::is_compatible_with(view, context); };

}

void bind_ps_base_view_classes(nb::module_& module)
{
    auto condition = bind_view_class<ps::ConditionVariantRecord>(module);
    // Returns whatever ps::get_variant yields, unlike the concrete variants, which convert through
    // variant_object.
    condition.def("get_variant", [](const ps::View<ps::ConditionVariantRecord>& view) { return ps::get_variant(view); });
    def_compatibility(condition, test_variant);

    auto effect = bind_view_class<ps::EffectVariantRecord>(module);
    effect.def("get_variant", [](const ps::View<ps::EffectVariantRecord>& view) { return ps::get_variant(view); });
    def_compatibility(effect, test_variant);

    auto rule = bind_view_class<ps::base::Rule>(module);
    rule.def("get_conditions", [](const ps::RuleView& view) { return views_of<ps::ConditionVariantRecord>(view, ps::get_data(view).conditions); })
        .def("get_effects", [](const ps::RuleView& view) { return views_of<ps::EffectVariantRecord>(view, ps::get_data(view).effects); });
    def_compatibility(rule, test);

    auto sketch = bind_view_class<ps::base::Sketch>(module);
    sketch.def("get_rules", [](const ps::SketchView& view) { return views_of<ps::base::Rule>(view, ps::get_data(view).rules); });
    def_compatibility(sketch, test);
    // The same computation is bound as a module-level function in
    // bind_ps_base_syntactic_complexity.
    sketch.def("syntactic_complexity", [](const ps::SketchView& view) { return ps::syntactic_complexity(view); });
}

void bind_ps_base_syntactic_complexity(nb::module_& module)
{
    module.def("syntactic_complexity", [](const ps::SketchView& sketch) { return ps::syntactic_complexity(sketch); }, nb::arg("sketch"));
}

}
