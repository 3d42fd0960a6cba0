/*
 * Maps each grammar record kind to a compile-time tuple of Field descriptors, each a name plus a
 * pointer to a member, listing the members after the index in record order. record_fields passes a
 * null pointer of the kind's data type, so overload resolution picks the shape_fields overload
 * whose parameter that record converts to. for_each_field then runs a callable over those
 * descriptors in order. The remaining helpers answer text questions about a kind: whether it has a
 * given tag, whether its text drops the polarity, its DL keyword and its Python name stem.
 */
#pragma once

// The members of each grammar record after its index, in record order, as (name, member
// pointer) pairs. One description per record shape drives the data classes, the view
// accessors, the text writers and the parser.

#include "velka/kr/dl/grammar/records.hpp"

#include <string_view>
#include <tuple>

namespace velka::kr::dl::grammar {

// owner_type and member_type let generic code recover both types from a descriptor alone, without
// knowing which record it came from.
template<typename Owner, typename M>
struct Field
{
    using owner_type = Owner;
    using member_type = M;

    std::string_view name;
    M Owner::* member;
};

// Owner and M are deduced from the member pointer, so callers write field("lhs", &S::lhs) without
// spelling out any types.
template<typename Owner, typename M>
constexpr Field<Owner, M> field(std::string_view name, M Owner::* member)
{
    return Field<Owner, M> { name, member };
}

namespace detail {

// Nullary records have no members after the index; the empty tuple makes for_each_field call its
// callable zero times.
template<typename K>
constexpr auto shape_fields(const semantics::NullaryData<K>*)
{
    return std::tuple<>();
}
template<typename K, typename P>
constexpr auto shape_fields(const semantics::PredicateData<K, P>*)
{
    using S = semantics::PredicateData<K, P>;
    // Polarity is listed for every predicate shape, even for kinds whose text leaves it out;
    // writers consult text_omits_polarity for that.
    return std::make_tuple(field("predicate", &S::predicate), field("polarity", &S::polarity));
}
template<typename K, typename A>
constexpr auto shape_fields(const semantics::UnaryData<K, A>*)
{
    using S = semantics::UnaryData<K, A>;
    return std::make_tuple(field("arg", &S::arg));
}
template<typename K, typename L, typename R>
constexpr auto shape_fields(const semantics::BinaryData<K, L, R>*)
{
    using S = semantics::BinaryData<K, L, R>;
    return std::make_tuple(field("lhs", &S::lhs), field("rhs", &S::rhs));
}
template<typename K, typename L, typename M, typename R>
constexpr auto shape_fields(const semantics::TernaryData<K, L, M, R>*)
{
    using S = semantics::TernaryData<K, L, M, R>;
    return std::make_tuple(field("lhs", &S::lhs), field("mid", &S::mid), field("rhs", &S::rhs));
}
template<typename K, typename R>
constexpr auto shape_fields(const semantics::NumberRestrictionData<K, R>*)
{
    using S = semantics::NumberRestrictionData<K, R>;
    return std::make_tuple(field("n", &S::n), field("role", &S::role));
}
template<typename K, typename R, typename C>
constexpr auto shape_fields(const semantics::QualifiedNumberRestrictionData<K, R, C>*)
{
    using S = semantics::QualifiedNumberRestrictionData<K, R, C>;
    // The C++ member is concept_ because concept is a keyword, but the field's text name is
    // "concept".
    return std::make_tuple(field("n", &S::n), field("role", &S::role), field("concept", &S::concept_));
}
template<typename K, typename R>
constexpr auto shape_fields(const semantics::RoleFillersData<K, R>*)
{
    using S = semantics::RoleFillersData<K, R>;
    return std::make_tuple(field("role", &S::role), field("objects", &S::objects));
}
template<typename K>
constexpr auto shape_fields(const semantics::ObjectListData<K>*)
{
    using S = semantics::ObjectListData<K>;
    return std::make_tuple(field("objects", &S::objects));
}
template<typename K>
constexpr auto shape_fields(const semantics::ObjectData<K>*)
{
    using S = semantics::ObjectData<K>;
    return std::make_tuple(field("object", &S::object));
}
template<typename K, typename C, typename R>
constexpr auto shape_fields(const semantics::ConceptOrRoleData<K, C, R>*)
{
    using S = semantics::ConceptOrRoleData<K, C, R>;
    return std::make_tuple(field("arg", &S::arg));
}
template<typename K, typename... Is>
constexpr auto shape_fields(const semantics::ConstructorData<K, Is...>*)
{
    using S = semantics::ConstructorData<K, Is...>;
    return std::make_tuple(field("value", &S::value));
}
// A non-terminal record carries nothing but its name.
template<typename C>
constexpr auto shape_fields(const quon::Data<NonTerminal<Family, C>>*)
{
    using S = quon::Data<NonTerminal<Family, C>>;
    return std::make_tuple(field("name", &S::name));
}
template<typename C>
constexpr auto shape_fields(const quon::Data<ConstructorOrNonTerminal<Family, C>>*)
{
    using S = quon::Data<ConstructorOrNonTerminal<Family, C>>;
    // The single value holds either a constructor or a non-terminal index.
    return std::make_tuple(field("value", &S::value));
}

}

/// The fields of record kind X after its index, in record order.
template<typename X>
constexpr auto record_fields()
{
    // The pointer is never dereferenced; only its static type selects an overload, so a kind with
    // no matching shape fails to compile here.
    return detail::shape_fields(static_cast<const quon::Data<X>*>(nullptr));
}

/// Calls f(field) for every field of X, in record order.
template<typename X, typename F>
constexpr void for_each_field(F&& f)
{
    // The comma fold calls f left to right, so fields are visited in tuple order, for example lhs,
    // mid, rhs for a ternary record.
    std::apply([&](const auto&... fields) { (f(fields), ...); }, record_fields<X>());
}

/// Whether X is a kind record of tag T.
template<typename X, typename T>
constexpr bool is_kind_of_tag()
{
    // Records that are not kinds have no KindOf, so if constexpr keeps KindOf from being
    // instantiated for them.
    if constexpr (KindRecordType<X>)
        return std::is_same_v<typename KindOf<X>::tag, T>;
    else
        return false;
}

/// The Concept and Role atomic state kinds hold a polarity that their text leaves out.
template<typename X>
constexpr bool text_omits_polarity()
{
    if constexpr (KindRecordType<X>)
    {
        using C = typename KindOf<X>::category;
        using T = typename KindOf<X>::tag;
        // Only the static, fluent and derived atomic-state tags of the concept and role categories
        // qualify; every other category or tag falls through to false.
        if constexpr (std::is_same_v<C, ConceptTag> || std::is_same_v<C, RoleTag>)
            return std::is_same_v<T, AtomicStateTag<dremo::formalism::StaticTag>> || std::is_same_v<T, AtomicStateTag<dremo::formalism::FluentTag>>
                   || std::is_same_v<T, AtomicStateTag<dremo::formalism::DerivedTag>>;
    }
    return false;
}

/// The kind's keyword in the DL text, e.g. "c_and".
template<typename X>
    requires KindRecordType<X>
const std::string& kind_keyword()
{
    // The function-local static builds the keyword once per X, on the first call, and the returned
    // reference stays valid for the rest of the program.
    static const std::string text = keyword<typename KindOf<X>::category, typename KindOf<X>::tag>();
    return text;
}

/// The Python name stem of a record kind, e.g. "ConceptIntersection", "Role",
/// "BooleanNonTerminal" or "NumericalConstructorOrNonTerminal".
template<typename X>
std::string record_name()
{
    if constexpr (KindRecordType<X>)
        return kind_name<typename KindOf<X>::category, typename KindOf<X>::tag>();
    else
    {
        using C = category_of_t<X>;
        // For a category named "Boolean", the constructor record yields "Boolean", the
        // non-terminal "BooleanNonTerminal" and the remaining case
        // "BooleanConstructorOrNonTerminal".
        const auto category = std::string(CategoryTraits<C>::name);
        if constexpr (std::is_same_v<X, Constructor<Family, C>>)
            return category;
        else if constexpr (std::is_same_v<X, NonTerminal<Family, C>>)
            return category + "NonTerminal";
        else
            return category + "ConstructorOrNonTerminal";
    }
}

}
