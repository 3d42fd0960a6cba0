#pragma once

// Reading grammar descriptions. The language is the grammar listing:
//
//     ( (NAME (ALTERNATIVE or ALTERNATIVE ...)) ... )
//
// where an alternative is a non-terminal name or an unframed constructor, and every
// constructor argument is a non-terminal name or a constructor in parentheses. A rule
// may name its category first, as in (concept NAME (...)); without it the category of
// each non-terminal is inferred from its constructors, its uses as an argument and the
// non-terminals it derives, and a non-terminal whose category cannot be told is an
// error. Constructors are read by the shared DL constructor reader, so c_atomic_state
// and r_atomic_state take an optional trailing polarity (true by default). Errors are
// std::invalid_argument naming the line, the column and the token or the unknown name;
// nothing is stored unless the whole description is sound. The repository must be held
// by a shared pointer, as its factory makes it: the returned view holds a share.

#include "velka/kr/dl/grammar/domain.hpp"
#include "velka/kr/dl/grammar/repository.hpp"

#include <string>

namespace velka::kr::dl::grammar::base {

/// Predicate and object names resolve through `domain`, which must name the predicates and
/// objects of the repository's planning domain.
GrammarView parse_grammar(const std::string& description, const NameResolver& domain, ConstructorRepository& repository);

}
