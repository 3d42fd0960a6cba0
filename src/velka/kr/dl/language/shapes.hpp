#pragma once

// Record shapes shared by every DL flavour. A shape is the member layout of a record of
// kind K: its own index, then its members. `identifying_members()` lists the members
// (not the index) for content hashing and equality; `fields()` lists them as (name,
// member pointer) pairs in record order, which drives the reader, the text writers, the
// data classes and the view accessors. The flavours differ only in the index types of
// the arguments, which the shapes take as parameters.

#include "quon/index.hpp"
#include "quon/index_variant.hpp"
#include "velka/kr/dl/formalism_refs.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace velka::kr::dl::language {

template<typename Owner, typename M>
struct Field
{
    using owner_type = Owner;
    using member_type = M;

    std::string_view name;
    M Owner::* member;
};

template<typename Owner, typename M>
constexpr Field<Owner, M> field(std::string_view name, M Owner::* member)
{
    return Field<Owner, M> { name, member };
}

template<typename K>
struct NullaryData
{
    quon::Index<K> index;

    auto identifying_members() const { return std::tie(); }
    static constexpr auto fields() { return std::tuple<>(); }
};

template<typename K, typename P>
struct PredicateData
{
    quon::Index<K> index;
    PredicateIndex<P> predicate;
    bool polarity = false;

    auto identifying_members() const { return std::tie(predicate, polarity); }
    static constexpr auto fields() { return std::make_tuple(field("predicate", &PredicateData::predicate), field("polarity", &PredicateData::polarity)); }
};

template<typename K, typename A>
struct UnaryData
{
    quon::Index<K> index;
    A arg;

    auto identifying_members() const { return std::tie(arg); }
    static constexpr auto fields() { return std::make_tuple(field("arg", &UnaryData::arg)); }
};

template<typename K, typename L, typename R>
struct BinaryData
{
    quon::Index<K> index;
    L lhs;
    R rhs;

    auto identifying_members() const { return std::tie(lhs, rhs); }
    static constexpr auto fields() { return std::make_tuple(field("lhs", &BinaryData::lhs), field("rhs", &BinaryData::rhs)); }
};

template<typename K, typename L, typename M, typename R>
struct TernaryData
{
    quon::Index<K> index;
    L lhs;
    M mid;
    R rhs;

    auto identifying_members() const { return std::tie(lhs, mid, rhs); }
    static constexpr auto fields()
    {
        return std::make_tuple(field("lhs", &TernaryData::lhs), field("mid", &TernaryData::mid), field("rhs", &TernaryData::rhs));
    }
};

template<typename K, typename R>
struct NumberRestrictionData
{
    quon::Index<K> index;
    std::uint32_t n = 0;
    R role;

    auto identifying_members() const { return std::tie(n, role); }
    static constexpr auto fields() { return std::make_tuple(field("n", &NumberRestrictionData::n), field("role", &NumberRestrictionData::role)); }
};

template<typename K, typename R, typename C>
struct QualifiedNumberRestrictionData
{
    quon::Index<K> index;
    std::uint32_t n = 0;
    R role;
    C concept_;  // "concept" is a C++ keyword

    auto identifying_members() const { return std::tie(n, role, concept_); }
    static constexpr auto fields()
    {
        return std::make_tuple(field("n", &QualifiedNumberRestrictionData::n),
                               field("role", &QualifiedNumberRestrictionData::role),
                               field("concept", &QualifiedNumberRestrictionData::concept_));
    }
};

template<typename K, typename R>
struct RoleFillersData
{
    quon::Index<K> index;
    R role;
    std::vector<ObjectIndex> objects;

    auto identifying_members() const { return std::tie(role, objects); }
    static constexpr auto fields() { return std::make_tuple(field("role", &RoleFillersData::role), field("objects", &RoleFillersData::objects)); }
};

template<typename K>
struct ObjectListData
{
    quon::Index<K> index;
    std::vector<ObjectIndex> objects;

    auto identifying_members() const { return std::tie(objects); }
    static constexpr auto fields() { return std::make_tuple(field("objects", &ObjectListData::objects)); }
};

template<typename K>
struct ObjectData
{
    quon::Index<K> index;
    ObjectIndex object;

    auto identifying_members() const { return std::tie(object); }
    static constexpr auto fields() { return std::make_tuple(field("object", &ObjectData::object)); }
};

/// Records of the register and argument kinds: the index and one identifier.
template<typename K, typename Id>
struct IdentifierData
{
    quon::Index<K> index;
    Id identifier;

    auto identifying_members() const { return std::tie(identifier); }
    static constexpr auto fields() { return std::make_tuple(field("identifier", &IdentifierData::identifier)); }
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
    static constexpr auto fields() { return std::make_tuple(field("arg", &ConceptOrRoleData::arg)); }
};

/// Records holding one variant over indices: the record of a category (a variant over
/// the indices of the category's kinds) and the grammar's constructor-or-non-terminal.
template<typename K, typename... Indices>
struct VariantData
{
    static constexpr bool uses_pointer_table = true;

    quon::Index<K> index;
    quon::IndexVariant<Indices...> value;

    auto identifying_members() const { return std::tie(value); }
    static constexpr auto fields() { return std::make_tuple(field("value", &VariantData::value)); }
};

template<typename K, typename... KindIndices>
using ConstructorData = VariantData<K, KindIndices...>;

/// Records holding a name (the grammar's non-terminals).
template<typename K>
struct NameData
{
    static constexpr bool uses_pointer_table = true;

    quon::Index<K> index;
    std::string name;

    auto identifying_members() const { return std::tie(name); }
    static constexpr auto fields() { return std::make_tuple(field("name", &NameData::name)); }
};

/// The fields of record X after its index, in record order.
template<typename Record>
constexpr auto record_fields()
{
    return Record::fields();
}

/// Calls f(field) for every field of the record type, in record order.
template<typename Record, typename F>
constexpr void for_each_field(F&& f)
{
    std::apply([&](const auto&... fields) { (f(fields), ...); }, Record::fields());
}

}

// Earlier home of the shapes; the names stay valid.
namespace velka::kr::dl::semantics {
using language::ArgumentData;
using language::BinaryData;
using language::ConceptOrRoleData;
using language::ConstructorData;
using language::IdentifierData;
using language::NullaryData;
using language::NumberRestrictionData;
using language::ObjectData;
using language::ObjectListData;
using language::PredicateData;
using language::QualifiedNumberRestrictionData;
using language::RegisterData;
using language::RoleFillersData;
using language::TernaryData;
using language::UnaryData;
}
