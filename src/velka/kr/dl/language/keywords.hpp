#pragma once

// The keyword table of the DL text, generated from the kind list: every keyword with its
// category, the kinds it can denote, and the fields the reader reads after it. Kinds that
// share a keyword are its alternatives: they read the same leading fields, a field that
// only some alternatives have is optional, and the parsed fields together with the kind
// of the named predicate select one alternative (select_kind).

#include "quon/index.hpp"
#include "quon/index_variant.hpp"
#include "velka/kr/dl/formalism_refs.hpp"
#include "velka/kr/dl/language/kinds.hpp"
#include "velka/kr/dl/name_resolver.hpp"
#include "velka/kr/dl/tags.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velka::kr::dl::language {

enum class Category : std::uint8_t
{
    concept_,
    role,
    boolean,
    numerical,
};

std::string_view category_name(Category category) noexcept;

/// The category of the constructor category tag C.
template<typename C>
constexpr Category category_of()
{
    if constexpr (std::is_same_v<C, ConceptTag>)
        return Category::concept_;
    else if constexpr (std::is_same_v<C, RoleTag>)
        return Category::role;
    else if constexpr (std::is_same_v<C, BooleanTag>)
        return Category::boolean;
    else
        return Category::numerical;
}

/// Calls f.template operator()<C>() with the category tag of `category`.
template<typename F>
decltype(auto) with_category(Category category, F&& f)
{
    switch (category)
    {
        case Category::concept_:
            return f.template operator()<ConceptTag>();
        case Category::role:
            return f.template operator()<RoleTag>();
        case Category::boolean:
            return f.template operator()<BooleanTag>();
        case Category::numerical:
            break;
    }
    return f.template operator()<NumericalTag>();
}

template<typename P>
constexpr PredicateKind predicate_kind_of() noexcept
{
    if constexpr (std::is_same_v<P, dremo::formalism::StaticTag>)
        return PredicateKind::static_;
    else if constexpr (std::is_same_v<P, dremo::formalism::FluentTag>)
        return PredicateKind::fluent;
    else
        return PredicateKind::derived;
}

/// What a field holds, as the reader reads it.
enum class FieldKind : std::uint8_t
{
    predicate,
    polarity,
    number,
    register_identifier,
    argument_identifier,
    concept_argument,
    role_argument,
    concept_or_role_argument,
    object,
    objects,
};

constexpr bool is_argument(FieldKind kind) noexcept
{
    return kind == FieldKind::concept_argument || kind == FieldKind::role_argument || kind == FieldKind::concept_or_role_argument;
}

/// The field kind of a record member of type M.
template<typename M>
struct FieldKindOf;
template<typename P>
struct FieldKindOf<PredicateIndex<P>> : std::integral_constant<FieldKind, FieldKind::predicate>
{
};
template<>
struct FieldKindOf<bool> : std::integral_constant<FieldKind, FieldKind::polarity>
{
};
template<>
struct FieldKindOf<std::uint32_t> : std::integral_constant<FieldKind, FieldKind::number>
{
};
template<typename C>
struct FieldKindOf<RegisterIdentifier<C>> : std::integral_constant<FieldKind, FieldKind::register_identifier>
{
};
template<typename C>
struct FieldKindOf<ArgumentIdentifier<C>> : std::integral_constant<FieldKind, FieldKind::argument_identifier>
{
};
template<>
struct FieldKindOf<ObjectIndex> : std::integral_constant<FieldKind, FieldKind::object>
{
};
template<>
struct FieldKindOf<std::vector<ObjectIndex>> : std::integral_constant<FieldKind, FieldKind::objects>
{
};
template<typename... Is>
struct FieldKindOf<quon::IndexVariant<Is...>> : std::integral_constant<FieldKind, FieldKind::concept_or_role_argument>
{
};
template<typename X>
struct FieldKindOf<quon::Index<X>> :
    std::integral_constant<FieldKind, std::is_same_v<typename X::category, ConceptTag> ? FieldKind::concept_argument : FieldKind::role_argument>
{
};

template<typename M>
inline constexpr FieldKind field_kind_v = FieldKindOf<M>::value;

inline constexpr std::size_t max_fields = 3;

struct FieldSpec
{
    FieldKind kind;
    bool optional;
};

struct KeywordInfo;

/// One kind as the reader sees it.
struct KindEntry
{
    Category category;
    /// Position of the kind in its category's kind list (the tag of the category variant);
    /// the base family's kinds have the same position in both families.
    std::uint8_t tag;
    bool ext_only;
    std::optional<PredicateKind> predicate_kind;
    std::array<FieldKind, max_fields> fields;
    std::uint8_t num_fields;
    /// Fields the text must give; the rest may be left out (the omitted polarity).
    std::uint8_t num_required;
    const KeywordInfo* keyword;
};

struct KeywordInfo
{
    std::string text;
    Category category;
    /// The fields read after the keyword: those of its longest alternative; a field that
    /// some alternative can do without is optional.
    std::vector<FieldSpec> fields;
    std::vector<const KindEntry*> alternatives;
    /// Every alternative belongs to the extension family only.
    bool ext_only;
};

/// Every keyword of the language, in kind order of first appearance.
const std::vector<KeywordInfo>& keyword_table();

const KeywordInfo* find_keyword(std::string_view text) noexcept;

/// The kind of a constructor whose keyword is `keyword`, of which `fields_read` fields
/// were read, naming a predicate of kind `predicate_kind` (when its kinds take one);
/// null when no alternative fits.
const KindEntry* select_kind(const KeywordInfo& keyword, std::size_t fields_read, std::optional<PredicateKind> predicate_kind) noexcept;

/// The category's predicate arity, for messages and checks.
std::uint32_t predicate_arity(Category category) noexcept;

}
