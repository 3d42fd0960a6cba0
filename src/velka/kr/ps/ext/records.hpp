/*
 * Declares the record kinds of a module repository as empty tag types and gives each its fields
 * through quon::Data specializations. A Module record holds indices of its arguments, registers,
 * memory states and memory transitions. Each transition lists RuleVariant indices, and each of
 * those leads to one of four rule records. Sketch and load rules reach conditions, and sketch
 * rules also reach effects, through two variant levels: ConditionVariant to
 * ConcreteConditionVariant to a concrete condition. A concrete condition names a Feature, whose
 * only alternative is a ConcreteFeature holding a DL constructor.
 */
#pragma once

// Records of modules and module programs. A module has named arguments of the four DL
// categories, concept registers, memory states with an entry state, and memory
// transitions whose rules load a concept into a register, follow sketch conditions and
// effects, apply a planning action or call another module. Features are DL constructors of
// the extension flavour (concepts, booleans, numericals); conditions and effects name the
// feature they test. The module repository stores the sketch record kinds first and the
// module record kinds after them.

#include "quon/data.hpp"
#include "quon/index.hpp"
#include "quon/index_variant.hpp"
#include "quon/type_list.hpp"
#include "velka/kr/dl/records.hpp"
#include "velka/kr/dl/tags.hpp"
#include "velka/kr/ps/base/records.hpp"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace velka::kr::ps::ext {

using kr::dl::BooleanTag;
using kr::dl::ConceptTag;
using kr::dl::NumericalTag;
using kr::dl::RoleTag;
using ps::CategoryTraits;
using ps::dl::BooleanFeature;
using ps::dl::NumericalFeature;

// Empty tags that only parameterise Rule<T>, one per rule keyword of the listing.
struct LoadTag
{
};
struct SketchTag
{
};
struct DoTag
{
};
struct CallTag
{
};

// Feature and the other records below are empty markers; their fields live in the quon::Data
// specializations at the end of the file.
template<typename C>
struct Feature
{
};
// D is the flavour tag and is always DlTag in the aliases below; C is a feature kind from
// FeatureKinds.
template<typename D, typename C>
struct ConcreteFeature
{
};
// A one-alternative wrapper whose Data points at ConcreteConditionVariantRecord, so rules hold
// condition indices of a single type.
struct ConditionVariant
{
};
// Holds the variant over the six ConditionKinds.
template<typename D>
struct ConcreteConditionVariant
{
};
// C is the feature kind and K the test kind, for example ConceptTag with ps::dl::EqualZero.
template<typename D, typename C, typename K>
struct ConcreteCondition
{
};
// Mirrors ConditionVariant for effects, with a second level over the nine EffectKinds.
struct EffectVariant
{
};
template<typename D>
struct ConcreteEffectVariant
{
};
template<typename D, typename C, typename K>
struct ConcreteEffect
{
};
// Wraps one of the four Rule kinds so a transition can list rules of mixed kinds.
struct RuleVariant
{
};
template<typename T>
struct Rule
{
};
// C is a DL category tag; a module keeps one argument list per category.
template<typename C>
struct Argument
{
};
struct Register
{
};
struct MemoryState
{
};
struct MemoryTransition
{
};
// The root record; its Data collects the indices of all of a module's parts.
struct Module
{
};
// Pairs an entry module with the list of modules of the program.
struct ModuleProgram
{
};

/// A DL constructor of the extension flavour.
template<typename C>
using DlConstructor = kr::dl::Constructor<ExtFamilyTag, C>;

// These aliases fix the flavour to DlTag, so only the feature kind and test kind vary.
template<typename C>
using ConcreteFeatureOf = ConcreteFeature<DlTag, C>;
using ConcreteConditionVariantRecord = ConcreteConditionVariant<DlTag>;
using ConcreteEffectVariantRecord = ConcreteEffectVariant<DlTag>;
template<typename C, typename K>
using ConditionOf = ConcreteCondition<DlTag, C, K>;
template<typename C, typename K>
using EffectOf = ConcreteEffect<DlTag, C, K>;

using LoadRule = Rule<LoadTag>;
using SketchRule = Rule<SketchTag>;
using DoRule = Rule<DoTag>;
using CallRule = Rule<CallTag>;

/// The feature kinds of modules: concept features count the objects of a concept.
using FeatureKinds = quon::TypeList<ConceptTag, BooleanFeature, NumericalFeature>;

/// The concrete conditions in tag order.
using ConditionKinds = quon::TypeList<ConditionOf<ConceptTag, ps::dl::EqualZero>,
                                      ConditionOf<ConceptTag, ps::dl::GreaterZero>,
                                      ConditionOf<BooleanFeature, ps::dl::Positive>,
                                      ConditionOf<BooleanFeature, ps::dl::Negative>,
                                      ConditionOf<NumericalFeature, ps::dl::EqualZero>,
                                      ConditionOf<NumericalFeature, ps::dl::GreaterZero>>;

/// The concrete effects in tag order.
using EffectKinds = quon::TypeList<EffectOf<ConceptTag, ps::dl::Increases>,
                                   EffectOf<ConceptTag, ps::dl::Decreases>,
                                   EffectOf<ConceptTag, ps::dl::Unchanged>,
                                   EffectOf<BooleanFeature, ps::dl::Positive>,
                                   EffectOf<BooleanFeature, ps::dl::Negative>,
                                   EffectOf<BooleanFeature, ps::dl::Unchanged>,
                                   EffectOf<NumericalFeature, ps::dl::Increases>,
                                   EffectOf<NumericalFeature, ps::dl::Decreases>,
                                   EffectOf<NumericalFeature, ps::dl::Unchanged>>;

using RuleKinds = quon::TypeList<LoadRule, SketchRule, DoRule, CallRule>;
using ArgumentKinds = quon::TypeList<Argument<ConceptTag>, Argument<RoleTag>, Argument<BooleanTag>, Argument<NumericalTag>>;

/// The 39 module record kinds, in slot order after the sketch kinds.
using ModuleRecordKinds = quon::concat_t<quon::TypeList<Feature<ConceptTag>,
                                                        Feature<BooleanFeature>,
                                                        Feature<NumericalFeature>,
                                                        ConcreteFeatureOf<ConceptTag>,
                                                        ConcreteFeatureOf<BooleanFeature>,
                                                        ConcreteFeatureOf<NumericalFeature>,
                                                        ConditionVariant,
                                                        ConcreteConditionVariantRecord>,
                                         ConditionKinds,
                                         quon::TypeList<EffectVariant, ConcreteEffectVariantRecord>,
                                         EffectKinds,
                                         quon::TypeList<RuleVariant>,
                                         RuleKinds,
                                         ArgumentKinds,
                                         quon::TypeList<Register, MemoryState, MemoryTransition, Module, ModuleProgram>>;

/// The 59 record kinds of a module repository.
using RecordKinds = quon::concat_t<ps::RecordKinds, ModuleRecordKinds>;

/// The listing keyword of a rule kind.
template<typename R>
struct RuleTraits;
// The keywords match the rule alternatives of the listing grammar; name spells the C++ alias as
// text.
template<>
struct RuleTraits<LoadRule>
{
    static constexpr std::string_view keyword = "load";
    static constexpr std::string_view name = "LoadRule";
};
template<>
struct RuleTraits<SketchRule>
{
    static constexpr std::string_view keyword = "sketch";
    static constexpr std::string_view name = "SketchRule";
};
template<>
struct RuleTraits<DoRule>
{
    static constexpr std::string_view keyword = "do";
    static constexpr std::string_view name = "DoRule";
};
template<>
struct RuleTraits<CallRule>
{
    static constexpr std::string_view keyword = "call";
    static constexpr std::string_view name = "CallRule";
};

using ConditionVariantValue = ps::variant_over_t<ConditionKinds>;
using EffectVariantValue = ps::variant_over_t<EffectKinds>;
using RuleVariantValue = ps::variant_over_t<RuleKinds>;
/// A call argument: a DL constructor of any category.
using CallArgument =
    quon::IndexVariant<quon::Index<DlConstructor<ConceptTag>>, quon::Index<DlConstructor<RoleTag>>, quon::Index<DlConstructor<BooleanTag>>, quon::Index<DlConstructor<NumericalTag>>>;

/// Fields every rule begins with.
template<typename R>
struct RuleHead
{
    // Every rule kind inherits this flag and the four head fields, so all four rule records store
    // the same head members before their own ones.
    static constexpr bool uses_pointer_table = true;

    quon::Index<R> index;
    // A rule stores its own source and target memory states in addition to those of the transition
    // that lists it.
    quon::Index<MemoryState> source;
    quon::Index<MemoryState> target;
    // Conditions are ConditionVariant indices, two levels above the concrete condition, so every
    // condition kind fits one vector.
    std::vector<quon::Index<ConditionVariant>> conditions;
};

}

namespace velka::kr::ps {

/// Concept features count the objects of a concept.
template<>
struct FeatureKindTraits<kr::dl::ConceptTag> : FeatureCategoryTraits<kr::dl::ConceptTag>
{
};

/// Feature kind and test kind of the module conditions and effects, as for sketches.
template<typename D, typename FK, typename K>
struct TestOf<ext::ConcreteCondition<D, FK, K>> : ConditionTest<FK, K>
{
};
// Maps a module effect to the feature kind and test kind it carries, for example
// EffectOf<ConceptTag, Increases> to EffectTest<ConceptTag, Increases>.
template<typename D, typename FK, typename K>
struct TestOf<ext::ConcreteEffect<D, FK, K>> : EffectTest<FK, K>
{
};

}

namespace quon {

// A Feature has a single alternative, the DlTag concrete feature of the same kind, so conditions
// and effects refer to this wrapper, not the constructor record.
template<typename C>
struct Data<velka::kr::ps::ext::Feature<C>> :
    velka::kr::ps::SketchVariantData<velka::kr::ps::ext::Feature<C>, IndexVariant<Index<velka::kr::ps::ext::ConcreteFeatureOf<C>>>>
{
};

// The stored constructor's category is taken from FeatureKindTraits<C>; for ConceptTag those
// traits come from FeatureCategoryTraits through the specialisation in velka::kr::ps above.
template<typename C>
struct Data<velka::kr::ps::ext::ConcreteFeature<velka::kr::DlTag, C>> :
    velka::kr::ps::ConcreteFeatureData<velka::kr::ps::ext::ConcreteFeatureOf<C>,
                                       velka::kr::ps::ext::DlConstructor<typename velka::kr::ps::FeatureKindTraits<C>::category>>
{
};

template<>
struct Data<velka::kr::ps::ext::ConditionVariant> :
    velka::kr::ps::SketchVariantData<velka::kr::ps::ext::ConditionVariant, IndexVariant<Index<velka::kr::ps::ext::ConcreteConditionVariantRecord>>>
{
};

// Each index here selects exactly one of the six concrete condition kinds in ConditionKinds order.
template<>
struct Data<velka::kr::ps::ext::ConcreteConditionVariantRecord> :
    velka::kr::ps::SketchVariantData<velka::kr::ps::ext::ConcreteConditionVariantRecord, velka::kr::ps::ext::ConditionVariantValue>
{
};

// The tested feature is Feature<C>, so a condition on a boolean feature can only name a boolean
// feature record.
template<typename C, typename K>
struct Data<velka::kr::ps::ext::ConcreteCondition<velka::kr::DlTag, C, K>> :
    velka::kr::ps::TestData<velka::kr::ps::ext::ConcreteCondition<velka::kr::DlTag, C, K>, velka::kr::ps::ext::Feature<C>>
{
};

template<>
struct Data<velka::kr::ps::ext::EffectVariant> :
    velka::kr::ps::SketchVariantData<velka::kr::ps::ext::EffectVariant, IndexVariant<Index<velka::kr::ps::ext::ConcreteEffectVariantRecord>>>
{
};

// Each index here selects one of the nine concrete effect kinds in EffectKinds order.
template<>
struct Data<velka::kr::ps::ext::ConcreteEffectVariantRecord> :
    velka::kr::ps::SketchVariantData<velka::kr::ps::ext::ConcreteEffectVariantRecord, velka::kr::ps::ext::EffectVariantValue>
{
};

// As for conditions, an effect names the Feature<C> wrapper of its own kind.
template<typename C, typename K>
struct Data<velka::kr::ps::ext::ConcreteEffect<velka::kr::DlTag, C, K>> :
    velka::kr::ps::TestData<velka::kr::ps::ext::ConcreteEffect<velka::kr::DlTag, C, K>, velka::kr::ps::ext::Feature<C>>
{
};

// The variant covers LoadRule, SketchRule, DoRule and CallRule, in RuleKinds order.
template<>
struct Data<velka::kr::ps::ext::RuleVariant> : velka::kr::ps::SketchVariantData<velka::kr::ps::ext::RuleVariant, velka::kr::ps::ext::RuleVariantValue>
{
};

template<>
struct Data<velka::kr::ps::ext::LoadRule> : velka::kr::ps::ext::RuleHead<velka::kr::ps::ext::LoadRule>
{
    // Only a concept constructor can be loaded, since registers hold concepts.
    Index<velka::kr::ps::ext::DlConstructor<velka::kr::dl::ConceptTag>> load_concept;
    Index<velka::kr::ps::ext::Register> reg;

    // The identity leaves out index and includes source and target, so the same load on two
    // different transitions gives two records.
    auto identifying_members() const { return std::tie(source, target, conditions, load_concept, reg); }
};

template<>
struct Data<velka::kr::ps::ext::SketchRule> : velka::kr::ps::ext::RuleHead<velka::kr::ps::ext::SketchRule>
{
    // Effects are EffectVariant indices, the effect counterpart of the conditions vector in the
    // head.
    std::vector<Index<velka::kr::ps::ext::EffectVariant>> effects;

    auto identifying_members() const { return std::tie(source, target, conditions, effects); }
};

template<>
struct Data<velka::kr::ps::ext::DoRule> : velka::kr::ps::ext::RuleHead<velka::kr::ps::ext::DoRule>
{
    // The action is kept by name only; no index to a domain action is stored.
    std::string action_name;
    // Action arguments are concept constructors only, while call arguments may be of any of the
    // four categories.
    std::vector<Index<velka::kr::ps::ext::DlConstructor<velka::kr::dl::ConceptTag>>> arguments;

    auto identifying_members() const { return std::tie(source, target, conditions, action_name, arguments); }
};

template<>
struct Data<velka::kr::ps::ext::CallRule> : velka::kr::ps::ext::RuleHead<velka::kr::ps::ext::CallRule>
{
    std::string callee_name;
    // Both the callee's name and its module index are stored, and both are part of the identity.
    Index<velka::kr::ps::ext::Module> callee;
    // Each argument is an IndexVariant over the concept, role, boolean and numerical DL
    // constructor indices.
    std::vector<velka::kr::ps::ext::CallArgument> arguments;

    auto identifying_members() const { return std::tie(source, target, conditions, callee_name, callee, arguments); }
};

template<typename C>
struct Data<velka::kr::ps::ext::Argument<C>>
{
    static constexpr bool uses_pointer_table = true;

    Index<velka::kr::ps::ext::Argument<C>> index;
    std::string name;
    // Identifiers count within a category, so a module whose arguments are a concept and then a
    // role gives both the identifier 0.
    velka::kr::dl::ArgumentIdentifier<C> identifier;

    // Name and identifier together identify an argument; two arguments with the same name but
    // different positions are distinct records.
    auto identifying_members() const { return std::tie(name, identifier); }
};

template<>
struct Data<velka::kr::ps::ext::Register>
{
    static constexpr bool uses_pointer_table = true;

    Index<velka::kr::ps::ext::Register> index;
    std::string name;
    // The identifier is a concept register identifier, so every register holds a concept.
    velka::kr::dl::RegisterIdentifier<velka::kr::dl::ConceptTag> identifier;

    auto identifying_members() const { return std::tie(name, identifier); }
};

template<>
struct Data<velka::kr::ps::ext::MemoryState>
{
    static constexpr bool uses_pointer_table = true;

    Index<velka::kr::ps::ext::MemoryState> index;
    std::string name;

    // A memory state is identified by its name alone, so equal names denote the same state record.
    auto identifying_members() const { return std::tie(name); }
};

template<>
struct Data<velka::kr::ps::ext::MemoryTransition>
{
    static constexpr bool uses_pointer_table = true;

    Index<velka::kr::ps::ext::MemoryTransition> index;
    Index<velka::kr::ps::ext::MemoryState> source;
    Index<velka::kr::ps::ext::MemoryState> target;
    // The rules of this transition, as RuleVariant indices in listing order.
    std::vector<Index<velka::kr::ps::ext::RuleVariant>> rules;

    // Rule order is part of the identity, since the vector is compared as a whole.
    auto identifying_members() const { return std::tie(source, target, rules); }
};

template<>
struct Data<velka::kr::ps::ext::Module>
{
    static constexpr bool uses_pointer_table = true;

    Index<velka::kr::ps::ext::Module> index;
    std::string name;
    std::vector<Index<velka::kr::ps::ext::Argument<velka::kr::dl::ConceptTag>>> concept_arguments;
    std::vector<Index<velka::kr::ps::ext::Argument<velka::kr::dl::RoleTag>>> role_arguments;
    std::vector<Index<velka::kr::ps::ext::Argument<velka::kr::dl::BooleanTag>>> boolean_arguments;
    std::vector<Index<velka::kr::ps::ext::Argument<velka::kr::dl::NumericalTag>>> numerical_arguments;
    std::vector<Index<velka::kr::ps::ext::Register>> registers;
    // The entry state is a separate field from the memory_states vector.
    Index<velka::kr::ps::ext::MemoryState> entry_memory_state;
    std::vector<Index<velka::kr::ps::ext::MemoryState>> memory_states;
    std::vector<Index<velka::kr::ps::ext::MemoryTransition>> memory_transitions;

    // Every member except index takes part, so two modules differing only in one transition or
    // argument are distinct.
    auto identifying_members() const
    {
        return std::tie(name,
                        concept_arguments,
                        role_arguments,
                        boolean_arguments,
                        numerical_arguments,
                        registers,
                        entry_memory_state,
                        memory_states,
                        memory_transitions);
    }
};

template<>
struct Data<velka::kr::ps::ext::ModuleProgram>
{
    static constexpr bool uses_pointer_table = true;

    Index<velka::kr::ps::ext::ModuleProgram> index;
    // The entry module is stored apart from the modules vector.
    Index<velka::kr::ps::ext::Module> entry_module;
    std::vector<Index<velka::kr::ps::ext::Module>> modules;

    // Module order is part of the program's identity, as the vector is compared as a whole.
    auto identifying_members() const { return std::tie(entry_module, modules); }
};

}
