#pragma once

// Turns parsed constructors into records of a constructor repository whose arguments are
// constructor indices (semantics: base family; modules: extension family). Names are
// resolved first and the whole constructor is checked before anything is stored, so a
// failing description leaves the repository unchanged.

#include "quon/index.hpp"
#include "velka/kr/dl/constructor_repository.hpp"
#include "velka/kr/dl/name_resolver.hpp"
#include "velka/kr/dl/parser/syntax.hpp"

#include <string>

namespace velka::kr::dl {

/// Stores the parsed constructor (of category C) and everything below it; throws
/// std::invalid_argument, naming the position, for unknown names, predicates of too small
/// an arity, non-terminals and kinds that family F does not have.
template<typename F, typename C>
quon::Index<Constructor<F, C>> store_constructor(const grammar::parser::ParsedConstructor& parsed,
                                                 const NameResolver& resolver,
                                                 BasicConstructorRepository<F>& repository);

/// Checks the parsed constructor as store_constructor does, storing nothing: readers of
/// texts holding several constructors check them all before they store any.
template<typename F, typename C>
void check_constructor(const grammar::parser::ParsedConstructor& parsed, const NameResolver& resolver);

/// Parses a description of category C in F's dialect and stores it.
template<typename F, typename C>
quon::Index<Constructor<F, C>> parse_and_store(const std::string& description, const NameResolver& resolver, BasicConstructorRepository<F>& repository);

}
