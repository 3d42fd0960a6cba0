// The views of kr.ps.ext. Every view holds a share of its module repository, so a view
// stays readable as long as Python holds it.

#include "kr/ps/ext/ext_bindings.hpp"
#include "quon/view.hpp"
#include "velka/kr/ps/ext/text.hpp"

#include <nanobind/stl/string.h>
#include <nanobind/stl/vector.h>

#include <vector>

namespace roravoz::bindings {

namespace {

namespace nb = nanobind;
using namespace velka::kr::ps::ext;

// Base registration for every view class; the Python name comes from record_name<X>. Equality
// defers to the view's operator==. The hash is built from both the record's index value and its
// repository's index. str and repr both print to_string.
template<typename X>
nb::class_<View<X>> view_class(nb::module_& module)
{
    using V = View<X>;
    return nb::class_<V>(module, ps_ext::record_name<X>().c_str())
        .def("get_index", [](const V& view) { return view.get_index(); })
        .def("__eq__", [](const V& lhs, const V& rhs) { return lhs == rhs; })
        .def("__hash__", [](const V& view) { return quon::hash_view_identity(view.get_index().value, view.get_repository().get_index()); })
        .def("__str__", [](const V& view) { return to_string(view); })
        .def("__repr__", [](const V& view) { return to_string(view); });
}

// Turns a list of indices into views in the same repository as owner, through sibling, keeping
// order and duplicates. The reserve is sized by the known count.
template<typename Y, typename X, typename List>
std::vector<View<Y>> views_of(const View<X>& owner, const List& indices)
{
    std::vector<View<Y>> views;
    views.reserve(indices.size());
    for (const auto index : indices)
        views.push_back(sibling(owner, index));
    return views;
}

/// A DL concept of a module record, with the DL constructor repository it lives in.
using ConceptView = quon::View<quon::Index<DlConstructor<ConceptTag>>, DlRepositoryPtr>;

// Concepts live in the DL repository, not the module repository. So the view is built from owner's
// get_dl_repository() rather than through sibling.
template<typename X>
ConceptView concept_view(const View<X>& owner, quon::Index<DlConstructor<ConceptTag>> index)
{
    return ConceptView(index, owner.get_repository().get_dl_repository());
}

// Adds get_name, read from the record's data.
template<typename X>
void named(nb::class_<View<X>>& cls)
{
    cls.def("get_name", [](const View<X>& view) { return get_data(view).name; });
}

// Adds get_name plus get_identifier, which returns the identifier's raw value.
template<typename X>
void identified(nb::class_<View<X>>& cls)
{
    named(cls);
    cls.def("get_identifier", [](const View<X>& view) { return get_data(view).identifier.value; });
}

// Adds the source, target and conditions that all four rule kinds share. The class is returned so
// each kind can chain its own methods.
template<typename R>
nb::class_<View<R>> rule_class(nb::module_& module)
{
    auto cls = view_class<R>(module);
    cls.def("get_source", [](const View<R>& view) { return sibling(view, get_data(view).source); })
        .def("get_target", [](const View<R>& view) { return sibling(view, get_data(view).target); })
        .def("get_conditions", [](const View<R>& view) { return views_of<ConditionVariant>(view, get_data(view).conditions); });
    return cls;
}

}

void bind_ps_ext_view_classes(nb::module_& module)
{
    auto concept_argument = view_class<Argument<ConceptTag>>(module);
    identified(concept_argument);
    auto role_argument = view_class<Argument<RoleTag>>(module);
    identified(role_argument);
    auto boolean_argument = view_class<Argument<BooleanTag>>(module);
    identified(boolean_argument);
    auto numerical_argument = view_class<Argument<NumericalTag>>(module);
    identified(numerical_argument);
    // Registers are identified like arguments, while memory states below carry only a name.
    auto reg = view_class<Register>(module);
    identified(reg);
    auto state = view_class<MemoryState>(module);
    named(state);

    view_class<MemoryTransition>(module)
        .def("get_source", [](const View<MemoryTransition>& view) { return sibling(view, get_data(view).source); })
        .def("get_target", [](const View<MemoryTransition>& view) { return sibling(view, get_data(view).target); })
        .def("get_rules", [](const View<MemoryTransition>& view) { return views_of<RuleVariant>(view, get_data(view).rules); });

    auto module_class = view_class<Module>(module);
    named(module_class);
    module_class.def("get_registers", [](const ModuleView& view) { return views_of<Register>(view, get_data(view).registers); })
        .def("get_entry_memory_state", [](const ModuleView& view) { return sibling(view, get_data(view).entry_memory_state); })
        .def("get_memory_states", [](const ModuleView& view) { return views_of<MemoryState>(view, get_data(view).memory_states); })
        .def("get_memory_transitions", [](const ModuleView& view) { return views_of<MemoryTransition>(view, get_data(view).memory_transitions); });

    view_class<ModuleProgram>(module)
        .def("get_entry_module", [](const ModuleProgramView& view) { return sibling(view, get_data(view).entry_module); })
        .def("get_modules", [](const ModuleProgramView& view) { return views_of<Module>(view, get_data(view).modules); });

    // Condition and effect views return get_variant directly. Rule views instead go through
    // visit_variant, and each alternative is cast to its own registered rule class.
    view_class<ConditionVariant>(module).def("get_variant", [](const View<ConditionVariant>& view) { return get_variant(view); });
    view_class<EffectVariant>(module).def("get_variant", [](const View<EffectVariant>& view) { return get_variant(view); });
    view_class<RuleVariant>(module).def("get_variant",
                                        [](const View<RuleVariant>& view)
                                        { return visit_variant(view, [](const auto& rule) { return nb::cast(rule); }); });

    // A load rule's concept comes back as a ConceptView into the DL repository. Its register is a
    // sibling in the module repository.
    rule_class<LoadRule>(module)
        .def("get_concept", [](const View<LoadRule>& view) { return concept_view(view, get_data(view).load_concept); })
        .def("get_register", [](const View<LoadRule>& view) { return sibling(view, get_data(view).reg); });
    rule_class<SketchRule>(module).def("get_effects", [](const View<SketchRule>& view) { return views_of<EffectVariant>(view, get_data(view).effects); });
    // The action arguments are concept indices, so they are built with concept_view in a loop.
    // views_of would stay in the module repository, which is why it is not used here.
    rule_class<DoRule>(module)
        .def("get_action_name", [](const View<DoRule>& view) { return get_data(view).action_name; })
        .def("get_action_arguments",
             [](const View<DoRule>& view)
             {
                 std::vector<ConceptView> concepts;
                 for (const auto argument : get_data(view).arguments)
                     concepts.push_back(concept_view(view, argument));
                 return concepts;
             });
    rule_class<CallRule>(module).def("get_callee", [](const View<CallRule>& view) { return sibling(view, get_data(view).callee); });
}

}
