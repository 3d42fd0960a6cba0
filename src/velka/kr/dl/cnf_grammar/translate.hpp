#pragma once

// Translation of a grammar into normal form. Each rule alternative becomes a derivation
// rule (non-terminal -> constructor) or a substitution rule (non-terminal ->
// non-terminal). A constructor nested as an argument gets a helper non-terminal that
// derives it; the helper is named by the decimal index of the normal-form constructor it
// derives, a name that no grammar description can give a non-terminal (a bare number is
// read as a number), so helpers never merge with the grammar's own non-terminals, and
// equal nested constructors share one helper.
//
// Rule order: per category, in the order the grammar's rules and alternatives are
// stored; the helper rules of an alternative come before its own rule, arguments left to
// right, the deepest first. Repeated rules are kept once, at their first place.

#include "velka/kr/dl/cnf_grammar/repository.hpp"
#include "velka/kr/dl/grammar/repository.hpp"

namespace velka::kr::dl::cnf_grammar::base {

/// Adds the normal form of `grammar` to `repository` and returns it. Throws
/// std::invalid_argument when the repositories belong to different planning domains and
/// std::runtime_error "variant::apply: no value" on an empty variant; records added
/// before a failure stay.
GrammarView translate(const grammar::GrammarView& grammar, ConstructorRepository& repository);

}
