#pragma once

#include "velka/kr/dl/grammar/domain.hpp"
#include "velka/kr/dl/grammar/repository.hpp"

#include <memory>

namespace velka::kr::dl::grammar::test {

/// A blocks-like domain with predicates of every kind and arity used by the grammar
/// (static block/1, above/2, ready/0; fluent clear/1, on/2, handempty/0, holding/1;
/// derived tower/1, reach/2, done/0) and the constants "a" and "b".
inline std::shared_ptr<const DomainSymbols> blocks_symbols()
{
    auto symbols = std::make_shared<DomainSymbols>();
    symbols->add_predicate(PredicateKind::static_, 0, "block", 1);
    symbols->add_predicate(PredicateKind::static_, 1, "above", 2);
    symbols->add_predicate(PredicateKind::fluent, 0, "clear", 1);
    symbols->add_predicate(PredicateKind::fluent, 1, "on", 2);
    symbols->add_predicate(PredicateKind::fluent, 2, "handempty", 0);
    symbols->add_predicate(PredicateKind::fluent, 3, "holding", 1);
    symbols->add_predicate(PredicateKind::static_, 2, "ready", 0);
    symbols->add_predicate(PredicateKind::derived, 0, "tower", 1);
    symbols->add_predicate(PredicateKind::derived, 1, "reach", 2);
    symbols->add_predicate(PredicateKind::derived, 2, "done", 0);
    symbols->add_object(0, "a");
    symbols->add_object(1, "b");
    return symbols;
}

inline ConstructorRepositoryPtr make_repository(ConstructorRepositoryFactory& factory)
{
    return factory.create(blocks_symbols());
}

}
