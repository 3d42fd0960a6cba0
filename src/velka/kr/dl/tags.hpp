#pragma once

// Tags of the description-logic constructors: flavour families, categories, kinds.

#include "common/hash.hpp"

#include <compare>
#include <cstdint>

namespace dremo::formalism {
struct StaticTag;
struct FluentTag;
struct DerivedTag;
}

namespace velka::kr {

/// The constructor language of grammars, normal forms, semantics and sketches.
struct BaseFamilyTag
{
};
/// The base language plus register and argument constructors (modules).
struct ExtFamilyTag
{
};

}

namespace velka::kr::dl {

struct ConceptTag
{
};
struct RoleTag
{
};
struct BooleanTag
{
};
struct NumericalTag
{
};

struct BotTag
{
};
struct TopTag
{
};
template<typename P>
struct AtomicStateTag
{
};
template<typename P>
struct AtomicGoalTag
{
};
struct IntersectionTag
{
};
struct UnionTag
{
};
struct NegationTag
{
};
struct ValueRestrictionTag
{
};
struct ExistentialQuantificationTag
{
};
struct AtLeastNumberRestrictionTag
{
};
struct AtMostNumberRestrictionTag
{
};
struct ExactNumberRestrictionTag
{
};
struct QualifiedAtLeastNumberRestrictionTag
{
};
struct QualifiedAtMostNumberRestrictionTag
{
};
struct QualifiedExactNumberRestrictionTag
{
};
struct RoleValueMapTag
{
};
struct AgreementTag
{
};
struct RoleFillersTag
{
};
struct OneOfTag
{
};
struct NominalTag
{
};
struct RegisterTag
{
};
struct ArgumentTag
{
};
struct UniversalTag
{
};
struct ComplementTag
{
};
struct InverseTag
{
};
struct CompositionTag
{
};
struct TransitiveClosureTag
{
};
struct ReflexiveTransitiveClosureTag
{
};
struct RestrictionTag
{
};
struct IdentityTag
{
};
struct NonemptyTag
{
};
struct CountTag
{
};
struct DistanceTag
{
};

/// Identifier of a register of category C (concept registers hold an object, role
/// registers a pair of objects); 0xFFFFFFFF means none.
template<typename C>
struct RegisterIdentifier
{
    std::uint32_t value = 0xFFFFFFFF;

    friend constexpr bool operator==(const RegisterIdentifier&, const RegisterIdentifier&) = default;
    friend constexpr auto operator<=>(const RegisterIdentifier&, const RegisterIdentifier&) = default;
};

/// Identifier of a module argument of category C; 0xFFFFFFFF means none.
template<typename C>
struct ArgumentIdentifier
{
    std::uint32_t value = 0xFFFFFFFF;

    friend constexpr bool operator==(const ArgumentIdentifier&, const ArgumentIdentifier&) = default;
    friend constexpr auto operator<=>(const ArgumentIdentifier&, const ArgumentIdentifier&) = default;
};

/// Register identifiers run from 0 to max_registers - 1.
inline constexpr std::uint32_t max_registers = 4;

}

namespace quon {

template<typename C>
struct Hash<velka::kr::dl::RegisterIdentifier<C>>
{
    constexpr std::uint64_t operator()(const velka::kr::dl::RegisterIdentifier<C>& id) const noexcept { return id.value; }
};

template<typename C>
struct Hash<velka::kr::dl::ArgumentIdentifier<C>>
{
    constexpr std::uint64_t operator()(const velka::kr::dl::ArgumentIdentifier<C>& id) const noexcept { return id.value; }
};

}
