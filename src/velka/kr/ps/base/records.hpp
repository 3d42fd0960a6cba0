/*
 * Declares the record kinds of a policy-sketch repository. The structs are empty tags; each
 * record's members live in its quon::Data specialization, and records point at each other by
 * Index. A feature record is a variant holding the index of a concrete feature, which holds a DL
 * constructor. A rule holds indices of condition and effect variant records, each resolving
 * through a concrete-variant record to one concrete condition or effect tied to a feature record
 * of the matching kind, and a sketch holds rule indices. ConditionKinds and EffectKinds fix both
 * the variant alternatives and their slots in RecordKinds.
 */
#pragma once

// Records of policy sketches. A sketch is a list of rules; a rule lists conditions on
// features in a source state and effects that relate the source to a target state.
// Features are DL constructors of the semantics flavour (booleans and numericals) with a
// symbol and a description; conditions and effects name the feature they test.
//
// The condition and effect kinds are one list each (ConditionKinds, EffectKinds) whose
// order is the tag order of their variants; text, parsing, evaluation and the Python
// classes are generated from these lists and the traits of ps/common/records.hpp.

#include "quon/data.hpp"
#include "quon/index.hpp"
#include "quon/index_variant.hpp"
#include "quon/type_list.hpp"
#include "velka/kr/dl/records.hpp"
#include "velka/kr/dl/tags.hpp"
#include "velka/kr/ps/common/records.hpp"

#include <vector>

namespace velka::kr::ps {

// Tag types only: these structs stay empty, and each record's members live in the matching
// quon::Data specialization below.
template<typename F, typename FeatureKind>
struct Feature
{
};
template<typename F, typename D, typename FeatureKind>
struct ConcreteFeature
{
};
template<typename F>
struct ConditionVariant
{
};
template<typename F, typename D>
struct ConcreteConditionVariant
{
};
// Kind is the test applied to a feature of kind FeatureKind, as in
// ConditionOf<dl::NumericalFeature, dl::EqualZero>.
template<typename F, typename D, typename FeatureKind, typename Kind>
struct ConcreteCondition
{
};
template<typename F>
struct EffectVariant
{
};
template<typename F, typename D>
struct ConcreteEffectVariant
{
};
template<typename F, typename D, typename FeatureKind, typename Kind>
struct ConcreteEffect
{
};

namespace base {
// Rule and Sketch take no family or DL parameters, and their Data specializations are written out
// in full.
struct Rule
{
};
struct Sketch
{
};
}

using Family = BaseFamilyTag;

// The family is fixed to the base family and the DL to DlTag, so each alias names exactly one
// record kind of RecordKinds.
template<typename FeatureKind>
using FeatureOf = Feature<Family, FeatureKind>;
template<typename FeatureKind>
using ConcreteFeatureOf = ConcreteFeature<Family, DlTag, FeatureKind>;
using BooleanFeatureRecord = FeatureOf<dl::BooleanFeature>;
using NumericalFeatureRecord = FeatureOf<dl::NumericalFeature>;
using ConcreteBooleanFeatureRecord = ConcreteFeatureOf<dl::BooleanFeature>;
using ConcreteNumericalFeatureRecord = ConcreteFeatureOf<dl::NumericalFeature>;
using ConditionVariantRecord = ConditionVariant<Family>;
using ConcreteConditionVariantRecord = ConcreteConditionVariant<Family, DlTag>;
using EffectVariantRecord = EffectVariant<Family>;
using ConcreteEffectVariantRecord = ConcreteEffectVariant<Family, DlTag>;
template<typename FeatureKind, typename Kind>
using ConditionOf = ConcreteCondition<Family, DlTag, FeatureKind, Kind>;
template<typename FeatureKind, typename Kind>
using EffectOf = ConcreteEffect<Family, DlTag, FeatureKind, Kind>;

/// The feature kinds of sketches.
using FeatureKinds = quon::TypeList<dl::BooleanFeature, dl::NumericalFeature>;

/// The concrete conditions in tag order.
using ConditionKinds = quon::TypeList<ConditionOf<dl::BooleanFeature, dl::Positive>,
                                      ConditionOf<dl::BooleanFeature, dl::Negative>,
                                      ConditionOf<dl::NumericalFeature, dl::EqualZero>,
                                      ConditionOf<dl::NumericalFeature, dl::GreaterZero>>;

/// The concrete effects in tag order.
using EffectKinds = quon::TypeList<EffectOf<dl::BooleanFeature, dl::Positive>,
                                   EffectOf<dl::BooleanFeature, dl::Negative>,
                                   EffectOf<dl::BooleanFeature, dl::Unchanged>,
                                   EffectOf<dl::NumericalFeature, dl::Increases>,
                                   EffectOf<dl::NumericalFeature, dl::Decreases>,
                                   EffectOf<dl::NumericalFeature, dl::Unchanged>>;

/// The twenty record kinds of a sketch repository, in slot order.
using RecordKinds = quon::concat_t<quon::TypeList<BooleanFeatureRecord,
                                                  NumericalFeatureRecord,
                                                  ConcreteBooleanFeatureRecord,
                                                  ConcreteNumericalFeatureRecord,
                                                  ConditionVariantRecord,
                                                  ConcreteConditionVariantRecord>,
                                   ConditionKinds,
                                   quon::TypeList<EffectVariantRecord, ConcreteEffectVariantRecord>,
                                   EffectKinds,
                                   quon::TypeList<base::Rule, base::Sketch>>;

// Each concrete condition and effect gets its test from its feature kind and its kind alone; F and
// D play no part.
template<typename F, typename D, typename FK, typename K>
struct TestOf<ConcreteCondition<F, D, FK, K>> : ConditionTest<FK, K>
{
};
template<typename F, typename D, typename FK, typename K>
struct TestOf<ConcreteEffect<F, D, FK, K>> : EffectTest<FK, K>
{
};

}

namespace quon {

// A feature record is a variant holding one index to its concrete feature, and the concrete record
// holds a DL constructor of the category that FeatureKindTraits gives for FK.
template<typename F, typename FK>
struct Data<velka::kr::ps::Feature<F, FK>> :
    velka::kr::ps::SketchVariantData<velka::kr::ps::Feature<F, FK>, IndexVariant<Index<velka::kr::ps::ConcreteFeature<F, velka::kr::DlTag, FK>>>>
{
};

template<typename F, typename FK>
struct Data<velka::kr::ps::ConcreteFeature<F, velka::kr::DlTag, FK>> :
    velka::kr::ps::ConcreteFeatureData<velka::kr::ps::ConcreteFeature<F, velka::kr::DlTag, FK>,
                                       velka::kr::dl::Constructor<F, typename velka::kr::ps::FeatureKindTraits<FK>::category>>
{
};

// Conditions go through two indirections: the variant record indexes a concrete-variant record,
// which holds one of the ConditionKinds alternatives.
template<typename F>
struct Data<velka::kr::ps::ConditionVariant<F>> :
    velka::kr::ps::SketchVariantData<velka::kr::ps::ConditionVariant<F>, IndexVariant<Index<velka::kr::ps::ConcreteConditionVariant<F, velka::kr::DlTag>>>>
{
};

template<typename F>
struct Data<velka::kr::ps::ConcreteConditionVariant<F, velka::kr::DlTag>> :
    velka::kr::ps::SketchVariantData<velka::kr::ps::ConcreteConditionVariant<F, velka::kr::DlTag>,
                                     velka::kr::ps::variant_over_t<velka::kr::ps::ConditionKinds>>
{
};

// Each concrete condition's data is parameterised by the feature record of the same feature kind,
// so boolean tests refer to boolean feature records and numerical tests to numerical ones.
template<typename F, typename FK, typename K>
struct Data<velka::kr::ps::ConcreteCondition<F, velka::kr::DlTag, FK, K>> :
    velka::kr::ps::TestData<velka::kr::ps::ConcreteCondition<F, velka::kr::DlTag, FK, K>, velka::kr::ps::FeatureOf<FK>>
{
};

// Effects mirror conditions over EffectKinds; dl::Unchanged appears for both feature kinds, as two
// separate alternatives.
template<typename F>
struct Data<velka::kr::ps::EffectVariant<F>> :
    velka::kr::ps::SketchVariantData<velka::kr::ps::EffectVariant<F>, IndexVariant<Index<velka::kr::ps::ConcreteEffectVariant<F, velka::kr::DlTag>>>>
{
};

template<typename F>
struct Data<velka::kr::ps::ConcreteEffectVariant<F, velka::kr::DlTag>> :
    velka::kr::ps::SketchVariantData<velka::kr::ps::ConcreteEffectVariant<F, velka::kr::DlTag>, velka::kr::ps::variant_over_t<velka::kr::ps::EffectKinds>>
{
};

template<typename F, typename FK, typename K>
struct Data<velka::kr::ps::ConcreteEffect<F, velka::kr::DlTag, FK, K>> :
    velka::kr::ps::TestData<velka::kr::ps::ConcreteEffect<F, velka::kr::DlTag, FK, K>, velka::kr::ps::FeatureOf<FK>>
{
};

template<>
struct Data<velka::kr::ps::base::Rule>
{
    static constexpr bool uses_pointer_table = true;

    // The record's own index, which is not part of its identity.
    Index<velka::kr::ps::base::Rule> index;
    // Condition and effect variant indices in the order the description lists them.
    std::vector<Index<velka::kr::ps::ConditionVariantRecord>> conditions;
    std::vector<Index<velka::kr::ps::EffectVariantRecord>> effects;

    // Only the two lists identify a rule, so rules with the same items in the same order are one
    // record, and a rule with both lists empty is allowed.
    auto identifying_members() const { return std::tie(conditions, effects); }
};

template<>
struct Data<velka::kr::ps::base::Sketch>
{
    static constexpr bool uses_pointer_table = true;

    Index<velka::kr::ps::base::Sketch> index;
    std::vector<Index<velka::kr::ps::base::Rule>> rules;

    // A sketch is identified by its rule indices in order, so listing the same rules in another
    // order gives a different sketch record.
    auto identifying_members() const { return std::tie(rules); }
};

}
