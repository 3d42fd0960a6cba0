#pragma once

// The names a grammar refers to in its planning domain: the predicates (static, fluent
// or derived, each kind numbered on its own) with their arities, and the domain's
// constants. The grammar parser resolves names through it, the text writers turn indices
// back into names. Built once from a planning domain; the formalism repository it came
// from, when there is one, is kept alive with it.

#include "velka/kr/dl/formalism_refs.hpp"
#include "velka/kr/dl/language/keywords.hpp"
#include "velka/kr/dl/name_resolver.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velka::kr::dl::grammar {

using language::predicate_kind_of;

struct PredicateSymbol
{
    PredicateKind kind;
    std::uint32_t index;
    std::string name;
    std::uint32_t arity;
};

class DomainSymbols final : public NameResolver
{
public:
    explicit DomainSymbols(std::shared_ptr<quon::formalism::Repository> formalism_repository = nullptr);

    /// Adds a predicate; a name given twice is refused with std::invalid_argument.
    void add_predicate(PredicateKind kind, std::uint32_t index, std::string name, std::uint32_t arity);
    /// Adds a constant of the domain; a name given twice is refused with std::invalid_argument.
    void add_object(std::uint32_t index, std::string name);

    /// Name lookups; an index the domain does not have throws std::out_of_range.
    const std::string& predicate_name(PredicateKind kind, std::uint32_t index) const;
    const std::string& object_name(std::uint32_t index) const;

    std::optional<ResolvedPredicate> find_predicate(std::string_view name) const override;
    std::optional<std::uint32_t> find_object(std::string_view name) const override;

    /// The predicates in the order they were added.
    const std::vector<PredicateSymbol>& get_predicates() const noexcept { return m_predicates; }
    const std::shared_ptr<quon::formalism::Repository>& get_formalism_repository() const noexcept { return m_formalism_repository; }

private:
    std::shared_ptr<quon::formalism::Repository> m_formalism_repository;
    std::vector<PredicateSymbol> m_predicates;
    std::unordered_map<std::string, std::size_t> m_predicate_by_name;
    std::unordered_map<std::uint32_t, std::size_t> m_predicate_by_index[3];
    std::unordered_map<std::string, std::uint32_t> m_object_by_name;
    std::unordered_map<std::uint32_t, std::string> m_object_names;
};

}
