#pragma once

// The record machinery every DL flavour instantiates. A flavour is a type that names
//
//   family                      BaseFamilyTag or ExtFamilyTag (which kinds exist)
//   kind<C, T>                  the record kind of tag T in category C
//   constructor<C>              the record of category C (a variant over its kinds)
//   argument<C>                 the index type of an argument of category C
//
// Kind records derive from KindRecordBase and category records from
// ConstructorRecordBase, which name their flavour, category and tag; from that alone
// quon::Data gives every kind record its shape (from the kind list) and every category
// record its variant. Grammar, semantics, normal form and extension flavours differ only
// in these names and in the records they add.

#include "quon/data.hpp"
#include "quon/index.hpp"
#include "quon/index_variant.hpp"
#include "quon/type_list.hpp"
#include "velka/kr/dl/language/kinds.hpp"

#include <string>
#include <string_view>
#include <type_traits>

namespace velka::kr::dl::language {

template<typename Flavour, typename C, typename T>
struct KindRecordBase
{
    using flavour = Flavour;
    using category = C;
    using tag = T;
    static constexpr bool is_dl_kind_record = true;
};

template<typename Flavour, typename C>
struct ConstructorRecordBase
{
    using flavour = Flavour;
    using category = C;
    static constexpr bool is_dl_constructor_record = true;
    static constexpr std::string_view name_suffix = "";
};

/// Per-category records other than the category record (non-terminals and the like);
/// the record names its Python name after the category name as `name_suffix`.
template<typename Flavour, typename C>
struct CategoryRecordBase
{
    using flavour = Flavour;
    using category = C;
};

template<typename X>
concept KindRecordType = requires { requires X::is_dl_kind_record; };

template<typename X>
concept ConstructorRecordType = requires { requires X::is_dl_constructor_record; };

/// The flavour's kind<C, T> for flavours whose kind records are four templates
/// Concept<F, T>, Role<F, T>, Boolean<F, T> and Numerical<F, T>.
template<template<typename, typename> typename Concept,
         template<typename, typename> typename Role,
         template<typename, typename> typename Boolean,
         template<typename, typename> typename Numerical,
         typename F>
struct KindTemplates
{
    template<typename C, typename T>
    struct Pick;
    template<typename T>
    struct Pick<ConceptTag, T>
    {
        using type = Concept<F, T>;
    };
    template<typename T>
    struct Pick<RoleTag, T>
    {
        using type = Role<F, T>;
    };
    template<typename T>
    struct Pick<BooleanTag, T>
    {
        using type = Boolean<F, T>;
    };
    template<typename T>
    struct Pick<NumericalTag, T>
    {
        using type = Numerical<F, T>;
    };
};

/// Flavour, family, category and tag of a kind record.
template<typename X>
struct KindOf
{
    using flavour = typename X::flavour;
    using family = typename flavour::family;
    using category = typename X::category;
    using tag = typename X::tag;
};

/// The record kind of tag T in category C of a flavour.
template<typename Flavour, typename C, typename T>
using kind_t = typename Flavour::template kind<C, T>;

namespace detail {
template<typename Flavour, typename C, typename Tags>
struct CategoryKinds;
template<typename Flavour, typename C, typename... Ts>
struct CategoryKinds<Flavour, C, quon::TypeList<Ts...>>
{
    using type = quon::TypeList<kind_t<Flavour, C, Ts>...>;
    using variant = quon::IndexVariant<quon::Index<kind_t<Flavour, C, Ts>>...>;
};
}

/// The kind records of category C in kind order (the tag order of its variant).
template<typename Flavour, typename C>
using category_kinds_t = typename detail::CategoryKinds<Flavour, C, category_kind_tags_t<typename Flavour::family, C>>::type;

/// The variant of the category record of C.
template<typename Flavour, typename C>
using constructor_variant_t = typename detail::CategoryKinds<Flavour, C, category_kind_tags_t<typename Flavour::family, C>>::variant;

/// A per-category record template applied to the four categories.
template<typename Flavour, template<typename> typename Record>
using per_category_t = quon::TypeList<Record<ConceptTag>, Record<RoleTag>, Record<BooleanTag>, Record<NumericalTag>>;

/// Every kind record of the flavour, concepts, roles, booleans, numericals, in kind order.
template<typename Flavour>
using kind_records_t = quon::concat_t<category_kinds_t<Flavour, ConceptTag>,
                                      category_kinds_t<Flavour, RoleTag>,
                                      category_kinds_t<Flavour, BooleanTag>,
                                      category_kinds_t<Flavour, NumericalTag>>;

/// The four category records of the flavour.
template<typename Flavour>
using constructor_records_t = per_category_t<Flavour, Flavour::template constructor>;

/// The record layout of kind record X: its kind's shape over its flavour's argument type.
template<typename X>
using kind_shape_data_t = typename KindTraits<typename KindOf<X>::category, typename KindOf<X>::tag>::shape::template data<
    KindOf<X>::flavour::template argument,
    X>;

namespace detail {
template<typename List>
struct IndexVariantOf;
template<typename... Xs>
struct IndexVariantOf<quon::TypeList<Xs...>>
{
    using type = quon::IndexVariant<quon::Index<Xs>...>;
};
}

/// A variant over the indices of the record kinds of a list.
template<typename List>
using index_variant_of_t = typename detail::IndexVariantOf<List>::type;

/// Category of a per-category record (Constructor, NonTerminal, ...).
template<typename X>
using category_of_t = typename X::category;

/// The record kind an index type numbers.
template<typename I>
struct IndexTarget;
template<typename X>
struct IndexTarget<quon::Index<X>>
{
    using type = X;
};
template<typename I>
using index_target_t = typename IndexTarget<I>::type;

/// Whether X is a kind record of tag T.
template<typename X, typename T>
constexpr bool is_kind_of_tag()
{
    if constexpr (KindRecordType<X>)
        return std::is_same_v<typename KindOf<X>::tag, T>;
    else
        return false;
}

/// Whether the text of kind record X leaves a true polarity out.
template<typename X>
constexpr bool text_omits_true_polarity()
{
    if constexpr (KindRecordType<X>)
        return KindTraits<typename KindOf<X>::category, typename KindOf<X>::tag>::text_omits_true_polarity;
    else
        return false;
}

/// The kind's keyword in the DL text, e.g. "c_and".
template<typename X>
    requires KindRecordType<X>
const std::string& kind_keyword()
{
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
        return std::string(CategoryTraits<typename X::category>::name) + std::string(X::name_suffix);
}

namespace detail {
template<typename K, typename Variant>
struct VariantDataOf;
template<typename K, typename... Is>
struct VariantDataOf<K, quon::IndexVariant<Is...>>
{
    using type = VariantData<K, Is...>;
};
}

}

namespace quon {

template<velka::kr::dl::language::KindRecordType X>
struct Data<X> : velka::kr::dl::language::kind_shape_data_t<X>
{
};

template<velka::kr::dl::language::ConstructorRecordType X>
struct Data<X> :
    velka::kr::dl::language::detail::VariantDataOf<X,
                                                   velka::kr::dl::language::constructor_variant_t<typename X::flavour,
                                                                                                  typename X::category>>::type
{
};

}
