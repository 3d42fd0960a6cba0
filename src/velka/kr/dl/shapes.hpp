#pragma once

// Record shapes shared by the DL flavours. A shape is the member layout of a record of
// kind K: its own index, then its members; `identifying_members()` lists the members
// (not the index) for content hashing and equality. The flavours differ only in the
// index types of the arguments, which the shapes take as parameters.

#include "quon/index.hpp"
#include "quon/index_variant.hpp"
#include "velka/kr/dl/formalism_refs.hpp"

#include <cstdint>
#include <tuple>
#include <vector>

namespace velka::kr::dl::semantics {

template<typename K>
struct NullaryData
{
    quon::Index<K> index;

    auto identifying_members() const { return std::tie(); }
};

template<typename K, typename P>
struct PredicateData
{
    quon::Index<K> index;
    PredicateIndex<P> predicate;
    bool polarity = false;

    auto identifying_members() const { return std::tie(predicate, polarity); }
};

template<typename K, typename A>
struct UnaryData
{
    quon::Index<K> index;
    A arg;

    auto identifying_members() const { return std::tie(arg); }
};

template<typename K, typename L, typename R>
struct BinaryData
{
    quon::Index<K> index;
    L lhs;
    R rhs;

    auto identifying_members() const { return std::tie(lhs, rhs); }
};

template<typename K, typename L, typename M, typename R>
struct TernaryData
{
    quon::Index<K> index;
    L lhs;
    M mid;
    R rhs;

    auto identifying_members() const { return std::tie(lhs, mid, rhs); }
};

template<typename K, typename R>
struct NumberRestrictionData
{
    quon::Index<K> index;
    std::uint32_t n = 0;
    R role;

    auto identifying_members() const { return std::tie(n, role); }
};

template<typename K, typename R, typename C>
struct QualifiedNumberRestrictionData
{
    quon::Index<K> index;
    std::uint32_t n = 0;
    R role;
    C concept_;  // "concept" is a C++ keyword

    auto identifying_members() const { return std::tie(n, role, concept_); }
};

template<typename K, typename R>
struct RoleFillersData
{
    quon::Index<K> index;
    R role;
    std::vector<ObjectIndex> objects;

    auto identifying_members() const { return std::tie(role, objects); }
};

template<typename K>
struct ObjectListData
{
    quon::Index<K> index;
    std::vector<ObjectIndex> objects;

    auto identifying_members() const { return std::tie(objects); }
};

template<typename K>
struct ObjectData
{
    quon::Index<K> index;
    ObjectIndex object;

    auto identifying_members() const { return std::tie(object); }
};

/// Records of the register and argument kinds: the index and one identifier.
template<typename K, typename Id>
struct IdentifierData
{
    quon::Index<K> index;
    Id identifier;

    auto identifying_members() const { return std::tie(identifier); }
};

template<typename K, typename Id>
struct RegisterData : IdentifierData<K, Id>
{
};

template<typename K, typename Id>
struct ArgumentData : IdentifierData<K, Id>
{
};

/// Records whose one member is a variant over a concept or a role argument
/// (non-emptiness, count).
template<typename K, typename C, typename R>
struct ConceptOrRoleData
{
    static constexpr bool uses_pointer_table = true;

    quon::Index<K> index;
    quon::IndexVariant<C, R> arg;

    auto identifying_members() const { return std::tie(arg); }
};

/// The record of a category: a variant over the indices of the category's kinds.
template<typename K, typename... KindIndices>
struct ConstructorData
{
    static constexpr bool uses_pointer_table = true;

    quon::Index<K> index;
    quon::IndexVariant<KindIndices...> value;

    auto identifying_members() const { return std::tie(value); }
};

}
