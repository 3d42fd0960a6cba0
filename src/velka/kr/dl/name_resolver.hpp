#pragma once

// How DL descriptions find the predicates and objects they name.

#include <cstdint>
#include <optional>
#include <string_view>

namespace velka::kr::dl {

enum class PredicateKind : std::uint8_t
{
    static_,
    fluent,
    derived,
};

struct ResolvedPredicate
{
    PredicateKind kind;
    std::uint32_t index;  // within the predicates of its kind
    std::uint32_t arity;
};

/// Looks names up in a planning domain (or task): predicates of every kind, and the
/// objects that a description may name.
class NameResolver
{
public:
    virtual ~NameResolver() = default;
    virtual std::optional<ResolvedPredicate> find_predicate(std::string_view name) const = 0;
    virtual std::optional<std::uint32_t> find_object(std::string_view name) const = 0;
};

}
