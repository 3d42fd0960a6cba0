#pragma once

// Text of modules and their parts, in the module listing syntax. DL constructors print
// framed, each in its own parentheses: (c_some (r_atomic_state "on") (c_top)). Features
// are named c_k, b_k and n_k in the order a text first meets them (conditions of a rule
// before its effects), each category numbered apart; the names belong to the text, not
// to the features. Nested lines are indented by four blanks per level.

#include "velka/kr/dl/language/walk.hpp"
#include "velka/kr/ps/common/text.hpp"
#include "velka/kr/ps/ext/repository.hpp"

#include <string>
#include <vector>

namespace velka::kr::ps::ext {

using AnyDlConstructor = kr::dl::language::AnyConstructor<kr::dl::ConstructorFlavour<ExtFamilyTag>>;

/// The framed text of a stored extension-flavour constructor.
std::string constructor_text(const DlRepository& repository, AnyDlConstructor constructor);

/// Names the features of one text: c_k, b_k and n_k, each kind numbered apart.
using FeatureNameTable = ps::BasicFeatureNames<Feature, FeatureKinds>;

std::string condition_text(const View<ConditionVariant>& condition, FeatureNameTable& names);
std::string effect_text(const View<EffectVariant>& effect, FeatureNameTable& names);
/// The rule at an indentation level; no final newline.
std::string rule_text(const View<RuleVariant>& rule, FeatureNameTable& names, int level);
template<typename R>
std::string rule_text(const View<R>& rule, FeatureNameTable& names, int level);

std::string to_string(const View<Argument<ConceptTag>>& argument);
std::string to_string(const View<Argument<RoleTag>>& argument);
std::string to_string(const View<Argument<BooleanTag>>& argument);
std::string to_string(const View<Argument<NumericalTag>>& argument);
std::string to_string(const View<Register>& reg);
std::string to_string(const View<MemoryState>& state);
std::string to_string(const View<MemoryTransition>& transition);
std::string to_string(const View<ConditionVariant>& condition);
std::string to_string(const View<EffectVariant>& effect);
std::string to_string(const View<RuleVariant>& rule);
std::string to_string(const View<LoadRule>& rule);
std::string to_string(const View<SketchRule>& rule);
std::string to_string(const View<DoRule>& rule);
std::string to_string(const View<CallRule>& rule);
/// The module listing, ending with a newline.
std::string to_string(const ModuleView& module);
/// The program listing, ending with a newline.
std::string to_string(const ModuleProgramView& program);

}
