#pragma once

// Records of the DL constructor flavours whose arguments are constructor indices: the
// semantics flavour (base family) and the extension flavour used by modules. Kind
// records are Concept<F, T>, Role<F, T>, Boolean<F, T> and Numerical<F, T> with a kind
// tag T; Constructor<F, C> wraps the index of a record of one of category C's kinds.
// The extension family's concept register kind is grammar::Concept<ExtFamilyTag,
// RegisterTag>.

#include "quon/data.hpp"
#include "quon/index.hpp"
#include "quon/index_variant.hpp"
#include "quon/type_list.hpp"
#include "velka/kr/dl/kinds.hpp"

namespace velka::kr::dl {

template<typename F, typename T>
struct Concept
{
};
template<typename F, typename T>
struct Role
{
};
template<typename F, typename T>
struct Boolean
{
};
template<typename F, typename T>
struct Numerical
{
};
template<typename F, typename C>
struct Constructor
{
};

namespace grammar {
template<typename F, typename T>
struct Concept;
}

/// The record kind of tag T in category C of family F.
template<typename F, typename C, typename T>
struct KindRecord;
template<typename F, typename T>
struct KindRecord<F, ConceptTag, T>
{
    using type = Concept<F, T>;
};
template<>
struct KindRecord<ExtFamilyTag, ConceptTag, RegisterTag>
{
    using type = grammar::Concept<ExtFamilyTag, RegisterTag>;
};
template<typename F, typename T>
struct KindRecord<F, RoleTag, T>
{
    using type = Role<F, T>;
};
template<typename F, typename T>
struct KindRecord<F, BooleanTag, T>
{
    using type = Boolean<F, T>;
};
template<typename F, typename T>
struct KindRecord<F, NumericalTag, T>
{
    using type = Numerical<F, T>;
};

template<typename F, typename C, typename T>
using kind_t = typename KindRecord<F, C, T>::type;

/// Family, category and tag of a kind record.
template<typename X>
struct KindOf;
template<typename F, typename T>
struct KindOf<Concept<F, T>>
{
    using family = F;
    using category = ConceptTag;
    using tag = T;
};
template<>
struct KindOf<grammar::Concept<ExtFamilyTag, RegisterTag>>
{
    using family = ExtFamilyTag;
    using category = ConceptTag;
    using tag = RegisterTag;
};
template<typename F, typename T>
struct KindOf<Role<F, T>>
{
    using family = F;
    using category = RoleTag;
    using tag = T;
};
template<typename F, typename T>
struct KindOf<Boolean<F, T>>
{
    using family = F;
    using category = BooleanTag;
    using tag = T;
};
template<typename F, typename T>
struct KindOf<Numerical<F, T>>
{
    using family = F;
    using category = NumericalTag;
    using tag = T;
};

/// Arguments of these flavours are indices of category records.
template<typename F>
struct ConstructorArgument
{
    template<typename C>
    using type = quon::Index<Constructor<F, C>>;
};

namespace detail {
template<typename F, typename C, typename Tags>
struct CategoryKinds;
template<typename F, typename C, typename... Ts>
struct CategoryKinds<F, C, quon::TypeList<Ts...>>
{
    using type = quon::TypeList<kind_t<F, C, Ts>...>;
    using variant = quon::IndexVariant<quon::Index<kind_t<F, C, Ts>>...>;
};
}

/// The kind records of category C in kind order.
template<typename F, typename C>
using category_kinds_t = typename detail::CategoryKinds<F, C, category_kind_tags_t<F, C>>::type;

/// The variant of a Constructor<F, C> record.
template<typename F, typename C>
using constructor_variant_t = typename detail::CategoryKinds<F, C, category_kind_tags_t<F, C>>::variant;

/// Every record kind of a constructor repository of family F, in slot order: the kinds of
/// concepts, roles, booleans and numericals, then the four category records.
template<typename F>
using constructor_record_kinds_t = quon::concat_t<category_kinds_t<F, ConceptTag>,
                                                  category_kinds_t<F, RoleTag>,
                                                  category_kinds_t<F, BooleanTag>,
                                                  category_kinds_t<F, NumericalTag>,
                                                  quon::TypeList<Constructor<F, ConceptTag>,
                                                                 Constructor<F, RoleTag>,
                                                                 Constructor<F, BooleanTag>,
                                                                 Constructor<F, NumericalTag>>>;

template<typename X>
using kind_shape_data_t = typename KindTraits<typename KindOf<X>::category, typename KindOf<X>::tag>::shape::template data<
    ConstructorArgument<typename KindOf<X>::family>::template type,
    X>;

}

namespace quon {

template<typename F, typename T>
struct Data<velka::kr::dl::Concept<F, T>> : velka::kr::dl::kind_shape_data_t<velka::kr::dl::Concept<F, T>>
{
};
template<>
struct Data<velka::kr::dl::grammar::Concept<velka::kr::ExtFamilyTag, velka::kr::dl::RegisterTag>> :
    velka::kr::dl::kind_shape_data_t<velka::kr::dl::grammar::Concept<velka::kr::ExtFamilyTag, velka::kr::dl::RegisterTag>>
{
};
template<typename F, typename T>
struct Data<velka::kr::dl::Role<F, T>> : velka::kr::dl::kind_shape_data_t<velka::kr::dl::Role<F, T>>
{
};
template<typename F, typename T>
struct Data<velka::kr::dl::Boolean<F, T>> : velka::kr::dl::kind_shape_data_t<velka::kr::dl::Boolean<F, T>>
{
};
template<typename F, typename T>
struct Data<velka::kr::dl::Numerical<F, T>> : velka::kr::dl::kind_shape_data_t<velka::kr::dl::Numerical<F, T>>
{
};

namespace detail {
template<typename K, typename Variant>
struct ConstructorDataOf;
template<typename K, typename... Is>
struct ConstructorDataOf<K, IndexVariant<Is...>>
{
    using type = velka::kr::dl::semantics::ConstructorData<K, Is...>;
};
}

template<typename F, typename C>
struct Data<velka::kr::dl::Constructor<F, C>> :
    detail::ConstructorDataOf<velka::kr::dl::Constructor<F, C>, velka::kr::dl::constructor_variant_t<F, C>>::type
{
};

}
