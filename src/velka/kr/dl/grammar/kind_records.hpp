#pragma once

// The record kinds of the grammar flavour. Every argument of a grammar constructor is a
// ConstructorOrNonTerminal index, so a rule alternative can nest constructors and refer
// to non-terminals at any depth.

#include "velka/kr/dl/language/grammar_records.hpp"
#include "velka/kr/dl/language/records.hpp"

#include <string_view>

namespace velka::kr::dl::grammar {

template<typename F, typename C>
struct ConstructorOrNonTerminal;

VELKA_DL_GRAMMAR_FLAVOUR(GrammarFlavour, ConstructorOrNonTerminal);

template<typename F, typename C>
struct ConstructorOrNonTerminal : language::CategoryRecordBase<GrammarFlavour, C>
{
    static constexpr std::string_view name_suffix = "ConstructorOrNonTerminal";
};
template<typename F>
struct GrammarTag
{
};

}
