/*
 * Declares the binders that fill kr.ps.base and kr.ps.base.dl, and supplies compile-time helpers
 * their sources share. record_name maps each record kind to its Python class name, and
 * bind_view_class registers ps::View<X> under that name. variant_object and def_compatibility add
 * the variant and compatibility methods that several view classes reuse. The type lists DlKinds
 * and BaseKinds fix which kinds belong to each module and their order.
 */
#pragma once

// Binders of kr.ps.base and kr.ps.base.dl, one source per kind of binding, and the view
// class binder they share: every view holds a share of its sketch repository.

#include "quon/view.hpp"
#include "use_locks.hpp"
#include "velka/kr/ps/base/accessors.hpp"
#include "velka/kr/ps/base/evaluation.hpp"
#include "velka/kr/ps/base/text.hpp"

#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>

#include <string>

namespace roravoz::bindings {

void bind_ps_base_index_classes(nanobind::module_& module);
void bind_ps_base_dl_index_classes(nanobind::module_& module);
void bind_ps_base_view_classes(nanobind::module_& module);
void bind_ps_base_repositories(nanobind::module_& module);
void bind_ps_base_proofs(nanobind::module_& module);
void bind_ps_base_syntactic_complexity(nanobind::module_& module);
void bind_ps_base_dl_evaluation_contexts(nanobind::module_& module);
void bind_ps_base_dl_feature_classes(nanobind::module_& module);
void bind_ps_base_dl_test_classes(nanobind::module_& module);
void bind_ps_base_dl_parsing(nanobind::module_& module);
void bind_ps_base_dl_module(nanobind::module_& module);

namespace ps_views {

namespace nb = nanobind;
namespace ps = velka::kr::ps;

/// Python name of a sketch record kind ("BooleanFeature", "PositiveBooleanCondition", ...).
template<typename X>
std::string record_name()
{
    using namespace velka::kr::ps;
    // Test kinds are recognised by a nested feature_kind in TestOf<X> and are named by
    // test_class_name; this check runs before the exact-type matches. Any kind not listed fails
    // the static_assert at compile time, so a new kind needs its own branch here.
    if constexpr (requires { typename TestOf<X>::feature_kind; })
        return test_class_name<X>();
    else if constexpr (std::is_same_v<X, FeatureOf<dl::BooleanFeature>>)
        return "BooleanFeature";
    else if constexpr (std::is_same_v<X, FeatureOf<dl::NumericalFeature>>)
        return "NumericalFeature";
    else if constexpr (std::is_same_v<X, ConcreteFeatureOf<dl::BooleanFeature>>)
        return "ConcreteBooleanFeature";
    else if constexpr (std::is_same_v<X, ConcreteFeatureOf<dl::NumericalFeature>>)
        return "ConcreteNumericalFeature";
    else if constexpr (std::is_same_v<X, ConditionVariantRecord>)
        return "ConditionVariant";
    else if constexpr (std::is_same_v<X, ConcreteConditionVariantRecord>)
        return "ConcreteConditionVariant";
    else if constexpr (std::is_same_v<X, EffectVariantRecord>)
        return "EffectVariant";
    else if constexpr (std::is_same_v<X, ConcreteEffectVariantRecord>)
        return "ConcreteEffectVariant";
    else if constexpr (std::is_same_v<X, base::Rule>)
        return "Rule";
    else
    {
        static_assert(std::is_same_v<X, base::Sketch>);
        return "Sketch";
    }
}

/// The kinds of kr.ps.base.dl in registration order, and those of kr.ps.base.
using DlKinds = quon::concat_t<quon::TypeList<ps::BooleanFeatureRecord,
                                              ps::NumericalFeatureRecord,
                                              ps::ConcreteBooleanFeatureRecord,
                                              ps::ConcreteNumericalFeatureRecord,
                                              ps::ConcreteConditionVariantRecord>,
                               ps::ConditionKinds,
                               quon::TypeList<ps::ConcreteEffectVariantRecord>,
                               ps::EffectKinds>;
using BaseKinds = quon::TypeList<ps::ConditionVariantRecord, ps::EffectVariantRecord, ps::base::Rule, ps::base::Sketch>;

/// A view class: get_index, the text as __str__ and __repr__, equality with views of the
/// same class by (index, repository number), and the matching hash. No constructor.
template<typename X>
nb::class_<ps::View<X>> bind_view_class(nb::module_& module)
{
    using V = ps::View<X>;
    // The name is computed once per instantiation and passed to nanobind as a C string.
    const auto name = record_name<X>();
    // __str__ and __repr__ return the same text. __eq__ and __hash__ both go through the view's
    // own comparison and hash function.
    return nb::class_<V>(module, name.c_str())
        .def("get_index", [](const V& view) { return view.get_index(); })
        .def("__str__", [](const V& view) { return ps::to_string(view); })
        .def("__repr__", [](const V& view) { return ps::to_string(view); })
        .def("__eq__", [](const V& lhs, const V& rhs) { return lhs == rhs; })
        .def("__hash__", [](const V& view) { return quon::hash_view(view); });
}

/// Python object of the view an alternative of a variant names.
template<typename X>
nb::object variant_object(const ps::View<X>& view)
{
    // visit_variant calls the lambda with the active alternative. nb::cast then converts it
    // through the Python class registered for that alternative's type, so each alternative type
    // must be bound before this runs.
    return ps::visit_variant(view, [](const auto& alternative) { return nb::cast(alternative); });
}

/// is_compatible_with(context), the ground overload first.
template<typename Class, typename Function>
void def_compatibility(Class& cls, Function&& test)
{
    using V = typename Class::Type;
    // Locks the families of the source and target states for the duration of the test; the
    // UseLocks object releases them when the lambda returns.
    const auto locked = [test](const V& view, const auto& context)
    {
        dremo::planning::UseLocks locks;
        roravoz::shared::lock_families_of(locks, context.get_source_state(), context.get_target_state());
        return test(view, context);
    };
    // The ground overload is registered first, so nanobind tries it first when resolving a call.
    cls.def("is_compatible_with", [locked](const V& view, const ps::dl::PairContext<dremo::planning::GroundTag>& context) { return locked(view, context); }, nb::arg("context"))
        .def("is_compatible_with", [locked](const V& view, const ps::dl::PairContext<dremo::planning::LiftedTag>& context) { return locked(view, context); }, nb::arg("context"));
}

}

}
