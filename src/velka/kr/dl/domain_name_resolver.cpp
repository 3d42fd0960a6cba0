/*
 * Looks names up in a planning domain and gives them back in the resolver's form. find_predicate
 * turns the domain's typed predicate index into a PredicateKind, a raw index and an arity;
 * find_object returns a constant's raw index.
 */
#include "velka/kr/dl/domain_name_resolver.hpp"
#include "velka/kr/dl/language/kinds.hpp"

#include <type_traits>
#include <variant>

namespace velka::kr::dl {

std::optional<ResolvedPredicate> DomainNameResolver::find_predicate(std::string_view name) const
{
    const auto found = m_domain.find_predicate(name);
    if (!found)
        return std::nullopt;
    return std::visit(
        [&](auto index) -> ResolvedPredicate
        {
            // Arity comes from the domain's repository record for the found index.
            const auto arity = m_domain.get_repository().get(index).arity;
            using Kind = std::remove_cvref_t<decltype(index)>;
            // Any index type other than static or fluent is reported as derived.
            if constexpr (std::is_same_v<Kind, PredicateIndex<StaticTag>>)
                return { PredicateKind::static_, index.value, arity };
            else if constexpr (std::is_same_v<Kind, PredicateIndex<FluentTag>>)
                return { PredicateKind::fluent, index.value, arity };
            else
                return { PredicateKind::derived, index.value, arity };
        },
        *found);
}

std::optional<std::uint32_t> DomainNameResolver::find_object(std::string_view name) const
{
    const auto found = m_domain.find_constant(name);
    if (!found)
        return std::nullopt;
    return found->value;
}

}
