#pragma once

// Text of sketches and their parts. Features print as
//   (boolean b_0 "symbol" "description" (b_nonempty (c_atomic_state "holding")))
// with every DL constructor in parentheses; conditions and effects as (keyword name);
// a rule as its conditions and effects, a sketch as its listing, whose features are named
// b_0, b_1, ... and n_0, n_1, ... in the order the rules first use them (conditions before
// effects), each nested line indented by four blanks per level.

#include "velka/kr/ps/base/accessors.hpp"
#include "velka/kr/ps/base/repository.hpp"
#include "velka/kr/ps/common/text.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace velka::kr::ps {

/// Names the features of one text: b_k and n_k in order of first use, boolean and
/// numerical features numbered apart.
using FeatureNames = BasicFeatureNames<FeatureOf, FeatureKinds>;

/// The feature line of a concrete feature under the given name.
template<typename FK>
std::string feature_text(const View<ConcreteFeatureOf<FK>>& feature, const std::string& name);

/// The DL constructor of a concrete feature, in parentheses.
template<typename FK>
std::string constructor_text(const View<ConcreteFeatureOf<FK>>& feature);

/// BooleanFeature k prints as b_k, NumericalFeature k as n_k, a concrete feature j as f_j.
template<typename FK>
std::string to_string(const View<FeatureOf<FK>>& feature);
template<typename FK>
std::string to_string(const View<ConcreteFeatureOf<FK>>& feature);

/// A concrete condition or effect: (keyword f_k), k the index of its feature.
template<typename X>
    requires requires { typename TestOf<X>::feature_kind; }
std::string to_string(const View<X>& test)
{
    return std::string("(") + std::string(test_keyword<X>()) + " f_" + std::to_string(get_data(test).feature.value) + ")";
}

/// Variants print their one item with fresh names (b_0 or n_0).
std::string to_string(const View<ConcreteConditionVariantRecord>& condition);
std::string to_string(const View<ConcreteEffectVariantRecord>& effect);
std::string to_string(const View<ConditionVariantRecord>& condition);
std::string to_string(const View<EffectVariantRecord>& effect);

std::string condition_text(const View<ConditionVariantRecord>& condition, FeatureNames& names);
std::string effect_text(const View<EffectVariantRecord>& effect, FeatureNames& names);

/// The rule at an indentation level, names assigned conditions first; no final newline.
std::string rule_text(const RuleView& rule, FeatureNames& names, int level);
std::string to_string(const RuleView& rule);

/// The sketch listing, ending with a newline.
std::string to_string(const SketchView& sketch);

}
