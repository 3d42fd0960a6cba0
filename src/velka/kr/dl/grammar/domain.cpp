/*
 * Builds two-way name tables for a domain's predicates and constants. Predicates are stored in one
 * vector in the order they were added. A name map and one index map per kind hold positions into
 * that vector, while objects use a pair of direct maps. Each add checks both keys before changing
 * anything, so a refused duplicate leaves the tables as they were.
 */
#include "velka/kr/dl/grammar/domain.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace velka::kr::dl::grammar {

namespace {
std::string_view kind_word(PredicateKind kind)
{
    switch (kind)
    {
        case PredicateKind::static_:
            return "static";
        case PredicateKind::fluent:
            return "fluent";
        case PredicateKind::derived:
            return "derived";
    }
    // Reached only for a value outside the three enumerators.
    return "unknown";
}
}

DomainSymbols::DomainSymbols(std::shared_ptr<quon::formalism::Repository> formalism_repository) :
    m_formalism_repository(std::move(formalism_repository))
{
}

void DomainSymbols::add_predicate(PredicateKind kind, std::uint32_t index, std::string name, std::uint32_t arity)
{
    // Both checks come before any insertion, so a throw leaves the vector and all maps unchanged.
    if (m_predicate_by_name.contains(name))
        throw std::invalid_argument(fmt::format("The domain has two predicates named \"{}\".", name));
    // The kind's numeric value selects one of the three per-kind maps, so it must be below 3.
    auto& by_index = m_predicate_by_index[static_cast<std::size_t>(kind)];
    if (by_index.contains(index))
        throw std::invalid_argument(fmt::format("The domain has two {} predicates with index {}.", kind_word(kind), index));
    const auto position = m_predicates.size();
    // The name is copied into the symbol here because it is moved into the name map on the next
    // line.
    m_predicates.push_back(PredicateSymbol { kind, index, name, arity });
    m_predicate_by_name.emplace(std::move(name), position);
    by_index.emplace(index, position);
}

void DomainSymbols::add_object(std::uint32_t index, std::string name)
{
    if (m_object_by_name.contains(name))
        throw std::invalid_argument(fmt::format("The domain has two objects named \"{}\".", name));
    if (m_object_names.contains(index))
        throw std::invalid_argument(fmt::format("The domain has two objects with index {}.", index));
    // Copied into the first map before being moved into the second; swapping these lines would
    // store an emptied name.
    m_object_by_name.emplace(name, index);
    m_object_names.emplace(index, std::move(name));
}

const std::string& DomainSymbols::predicate_name(PredicateKind kind, std::uint32_t index) const
{
    const auto& by_index = m_predicate_by_index[static_cast<std::size_t>(kind)];
    const auto it = by_index.find(index);
    if (it == by_index.end())
        throw std::out_of_range(fmt::format("The planning domain has no {} predicate with index {}.", kind_word(kind), index));
    return m_predicates[it->second].name;
}

const std::string& DomainSymbols::object_name(std::uint32_t index) const
{
    const auto it = m_object_names.find(index);
    if (it == m_object_names.end())
        throw std::out_of_range(fmt::format("The planning domain has no object with index {}.", index));
    return it->second;
}

std::optional<ResolvedPredicate> DomainSymbols::find_predicate(std::string_view name) const
{
    // A temporary std::string is built because the map is keyed by std::string and lookup here
    // takes that key type.
    const auto it = m_predicate_by_name.find(std::string(name));
    if (it == m_predicate_by_name.end())
        return std::nullopt;
    const auto& predicate = m_predicates[it->second];
    return ResolvedPredicate { predicate.kind, predicate.index, predicate.arity };
}

std::optional<std::uint32_t> DomainSymbols::find_object(std::string_view name) const
{
    const auto it = m_object_by_name.find(std::string(name));
    if (it == m_object_by_name.end())
        return std::nullopt;
    return it->second;
}

}
