// The data classes of kr.ps.ext: free-standing records with one property per field.
// Strings refuse anything but str, lists take any sequence but str and bytes and replace
// the field only when every item converts, index fields read as objects tied to the
// field, and an empty variant raises RuntimeError when read.

#include "kr/dl/flavour_binders.hpp"
#include "kr/ps/ext/ext_bindings.hpp"

#include <nanobind/stl/string.h>
#include <nanobind/stl/vector.h>

#include <string_view>

namespace roravoz::bindings {

namespace {

namespace nb = nanobind;
using namespace velka::kr::ps::ext;
using velka::kr::DlTag;
namespace psdl = velka::kr::ps::dl;

// Pairs a pointer to a member with its Python name. member_type exposes M to
// dl_flavour::bind_data_field.
template<typename X, typename M>
struct Field
{
    using member_type = M;
    M quon::Data<X>::* member;
    // The call sites pass string literals, so the viewed characters outlive the binding.
    std::string_view name;
};

// True only for std::vector<T> with the default allocator, which selects the list branch in
// bind_field.
template<typename M>
constexpr bool is_vector_v = false;
template<typename T>
constexpr bool is_vector_v<std::vector<T>> = true;

/// Lists read as fresh lists of new index objects, so a list read before an assignment
/// stays as it was; every other field as the kit binds it.
template<typename X, typename Class, typename M>
void bind_field(Class& cls, const char* name, M quon::Data<X>::* member)
{
    // The getter returns a copy of the vector, moved into the conversion to a new Python list. The
    // setter takes M by value, so the whole sequence is converted before the assignment runs. A
    // failing item therefore raises before the field is touched.
    if constexpr (is_vector_v<M>)
        cls.def_prop_rw(
            name,
            [member](const quon::Data<X>& record) { return record.*member; },
            [member](quon::Data<X>& record, M value) { record.*member = std::move(value); },
            nb::rv_policy::move);
    else
        dl_flavour::bind_data_field<X>(cls, Field<X, M> { member, name });
}

/// Registers the class with __init__ and the named fields, in order.
template<typename X, typename... Ms>
void data_class(nb::module_& module, const char* name, std::pair<const char*, Ms quon::Data<X>::*>... fields)
{
    using Record = quon::Data<X>;
    // The class has no holder type. __init__ placement-constructs a value-initialised Record {} in
    // the memory nanobind has already set aside for self.
    nb::class_<Record> cls(module, name);
    cls.def("__init__", [](Record* self) { new (self) Record {}; });
    (bind_field<X>(cls, fields.first, fields.second), ...);
}

/// A field, declared in the record or in a base it shares with other records.
template<typename X, typename M, typename Base>
std::pair<const char*, M quon::Data<X>::*> field(const char* name, M Base::* member)
{
    // The conversion from M Base::* to M Data<X>::* compiles only when Base is Data<X> or an
    // unambiguous base of it. Every field then has the pointer type that data_class's pack
    // expects. For example, with index declared in a shared base, &quon::Data<X>::index deduces
    // Base as that base, and the cast rebinds it to Data<X>.
    return { name, static_cast<M quon::Data<X>::*>(member) };
}

// All four argument kinds share the same three fields: index, name and identifier.
template<typename C>
void argument_data(nb::module_& module, const char* name)
{
    using X = Argument<C>;
    data_class<X>(module, name, field<X>("index", &quon::Data<X>::index), field<X>("name", &quon::Data<X>::name), field<X>("identifier", &quon::Data<X>::identifier));
}

template<typename X>
void variant_data(nb::module_& module, const char* name)
{
    data_class<X>(module, name, field<X>("index", &quon::Data<X>::index), field<X>("value", &quon::Data<X>::value));
}

template<typename C>
void concrete_feature_data(nb::module_& module, const char* name)
{
    using X = ConcreteFeatureOf<C>;
    using D = quon::Data<X>;
    data_class<X>(module, name, field<X>("index", &D::index), field<X>("feature", &D::feature), field<X>("symbol", &D::symbol), field<X>("description", &D::description));
}

template<typename X>
void test_data(nb::module_& module, const char* name)
{
    data_class<X>(module, name, field<X>("index", &quon::Data<X>::index), field<X>("feature", &quon::Data<X>::feature));
}

// Registers the four fields every rule shares, then appends the kind-specific extras in the order
// they are given.
template<typename R, typename... Extra>
void rule_data(nb::module_& module, const char* name, Extra... extra)
{
    using D = quon::Data<R>;
    data_class<R>(module,
                  name,
                  field<R>("index", &D::index),
                  field<R>("source", &D::source),
                  field<R>("target", &D::target),
                  field<R>("conditions", &D::conditions),
                  extra...);
}

}

// Each Python name here is registered exactly once in module. The order is arguments, register and
// memory records, modules and programs, features, conditions, effects, then rules.
void bind_ps_ext_data_classes(nb::module_& module)
{
    argument_data<ConceptTag>(module, "ConceptArgumentData");
    argument_data<RoleTag>(module, "RoleArgumentData");
    argument_data<BooleanTag>(module, "BooleanArgumentData");
    argument_data<NumericalTag>(module, "NumericalArgumentData");
    {
        using D = quon::Data<Register>;
        data_class<Register>(module, "RegisterData", field<Register>("index", &D::index), field<Register>("name", &D::name), field<Register>("identifier", &D::identifier));
    }
    // MemoryState carries only index and name, without the identifier that registers have.
    data_class<MemoryState>(module, "MemoryStateData", field<MemoryState>("index", &quon::Data<MemoryState>::index), field<MemoryState>("name", &quon::Data<MemoryState>::name));
    {
        using X = MemoryTransition;
        using D = quon::Data<X>;
        data_class<X>(module, "MemoryTransitionData", field<X>("index", &D::index), field<X>("source", &D::source), field<X>("target", &D::target));
    }
    {
        using X = Module;
        using D = quon::Data<X>;
        data_class<X>(module,
                      "ModuleData",
                      field<X>("index", &D::index),
                      field<X>("name", &D::name),
                      field<X>("concept_arguments", &D::concept_arguments),
                      field<X>("role_arguments", &D::role_arguments),
                      field<X>("boolean_arguments", &D::boolean_arguments),
                      field<X>("numerical_arguments", &D::numerical_arguments),
                      field<X>("registers", &D::registers),
                      field<X>("entry_memory_state", &D::entry_memory_state),
                      field<X>("memory_states", &D::memory_states),
                      field<X>("memory_transitions", &D::memory_transitions));
    }
    {
        using X = ModuleProgram;
        using D = quon::Data<X>;
        data_class<X>(module, "ModuleProgramData", field<X>("index", &D::index), field<X>("entry_module", &D::entry_module));
    }
    // The three feature variants each expose just index and value.
    variant_data<Feature<ConceptTag>>(module, "ConceptFeatureData");
    variant_data<Feature<BooleanFeature>>(module, "BooleanFeatureData");
    variant_data<Feature<NumericalFeature>>(module, "NumericalFeatureData");
    // Concrete features add feature, symbol and description to the index.
    concrete_feature_data<ConceptTag>(module, "DlConceptFeatureData");
    concrete_feature_data<BooleanFeature>(module, "DlBooleanFeatureData");
    concrete_feature_data<NumericalFeature>(module, "DlNumericalFeatureData");
    variant_data<ConditionVariant>(module, "ConditionVariantData");
    variant_data<ConcreteConditionVariantRecord>(module, "DlConditionVariantData");
    // Each condition and effect kind exposes only index and the feature it tests.
    test_data<ConditionOf<BooleanFeature, psdl::Positive>>(module, "DlBooleanPositiveConditionData");
    test_data<ConditionOf<BooleanFeature, psdl::Negative>>(module, "DlBooleanNegativeConditionData");
    test_data<ConditionOf<NumericalFeature, psdl::EqualZero>>(module, "DlNumericalEqualZeroConditionData");
    test_data<ConditionOf<NumericalFeature, psdl::GreaterZero>>(module, "DlNumericalGreaterZeroConditionData");
    variant_data<EffectVariant>(module, "EffectVariantData");
    variant_data<ConcreteEffectVariantRecord>(module, "DlEffectVariantData");
    test_data<EffectOf<BooleanFeature, psdl::Positive>>(module, "DlBooleanPositiveEffectData");
    test_data<EffectOf<BooleanFeature, psdl::Negative>>(module, "DlBooleanNegativeEffectData");
    test_data<EffectOf<BooleanFeature, psdl::Unchanged>>(module, "DlBooleanUnchangedEffectData");
    test_data<EffectOf<NumericalFeature, psdl::Increases>>(module, "DlNumericalIncreasesEffectData");
    test_data<EffectOf<NumericalFeature, psdl::Decreases>>(module, "DlNumericalDecreasesEffectData");
    test_data<EffectOf<NumericalFeature, psdl::Unchanged>>(module, "DlNumericalUnchangedEffectData");
    variant_data<RuleVariant>(module, "RuleVariantData");
    // LoadRule adds load_concept and reg after the four shared rule fields.
    rule_data<LoadRule>(module, "LoadRuleData", field<LoadRule>("load_concept", &quon::Data<LoadRule>::load_concept), field<LoadRule>("reg", &quon::Data<LoadRule>::reg));
    rule_data<SketchRule>(module, "SketchRuleData", field<SketchRule>("effects", &quon::Data<SketchRule>::effects));
    rule_data<DoRule>(module,
                      "DoRuleData",
                      field<DoRule>("action_name", &quon::Data<DoRule>::action_name),
                      field<DoRule>("arguments", &quon::Data<DoRule>::arguments));
    // CallRule lists arguments before callee, the reverse of the order its field names might
    // suggest.
    rule_data<CallRule>(module,
                        "CallRuleData",
                        field<CallRule>("arguments", &quon::Data<CallRule>::arguments),
                        field<CallRule>("callee", &quon::Data<CallRule>::callee));
}

}
