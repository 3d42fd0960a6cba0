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
#include "velka/kr/dl/grammar/kind_records.hpp"
#include "velka/kr/dl/language/records.hpp"

namespace velka::kr::dl {

using language::KindOf;
using language::KindRecordType;

template<typename F>
struct ConstructorFlavour;

template<typename F, typename T>
struct Concept : language::KindRecordBase<ConstructorFlavour<F>, ConceptTag, T>
{
};
template<typename F, typename T>
struct Role : language::KindRecordBase<ConstructorFlavour<F>, RoleTag, T>
{
};
template<typename F, typename T>
struct Boolean : language::KindRecordBase<ConstructorFlavour<F>, BooleanTag, T>
{
};
template<typename F, typename T>
struct Numerical : language::KindRecordBase<ConstructorFlavour<F>, NumericalTag, T>
{
};
template<typename F, typename C>
struct Constructor : language::ConstructorRecordBase<ConstructorFlavour<F>, C>
{
};

/// The record kind of tag T in category C of family F.
template<typename F, typename C, typename T>
struct KindRecord
{
    using type = typename language::KindTemplates<Concept, Role, Boolean, Numerical, F>::template Pick<C, T>::type;
};
template<>
struct KindRecord<ExtFamilyTag, ConceptTag, RegisterTag>
{
    using type = grammar::Concept<ExtFamilyTag, RegisterTag>;
};

template<typename F, typename C, typename T>
using kind_t = typename KindRecord<F, C, T>::type;

/// The flavours whose arguments are indices of category records.
template<typename F>
struct ConstructorFlavour
{
    using family = F;
    template<typename C, typename T>
    using kind = kind_t<F, C, T>;
    template<typename C>
    using constructor = Constructor<F, C>;
    template<typename C>
    using argument = quon::Index<Constructor<F, C>>;
};

/// Arguments of these flavours are indices of category records.
template<typename F>
struct ConstructorArgument
{
    template<typename C>
    using type = quon::Index<Constructor<F, C>>;
};

/// The kind records of category C in kind order.
template<typename F, typename C>
using category_kinds_t = language::category_kinds_t<ConstructorFlavour<F>, C>;

/// The variant of a Constructor<F, C> record.
template<typename F, typename C>
using constructor_variant_t = language::constructor_variant_t<ConstructorFlavour<F>, C>;

/// Every record kind of a constructor repository of family F, in slot order: the kinds of
/// concepts, roles, booleans and numericals, then the four category records.
template<typename F>
using constructor_record_kinds_t =
    quon::concat_t<language::kind_records_t<ConstructorFlavour<F>>, language::constructor_records_t<ConstructorFlavour<F>>>;

template<typename X>
using kind_shape_data_t = language::kind_shape_data_t<X>;

}

// The extension family's register concept is a grammar-namespace record of this flavour.
namespace velka::kr::dl::grammar {
template<>
struct Concept<ExtFamilyTag, RegisterTag> : language::KindRecordBase<ConstructorFlavour<ExtFamilyTag>, ConceptTag, RegisterTag>
{
};
}
