#pragma once

// What both readers (constructor descriptions and grammars) do with a parsed
// constructor: resolve its names, tell its kind, and fill the kind's record, with the
// same message for the same fault wherever it is found.

#include "quon/data.hpp"
#include "quon/type_list.hpp"
#include "velka/kr/dl/language/keywords.hpp"
#include "velka/kr/dl/language/records.hpp"
#include "velka/kr/dl/name_resolver.hpp"
#include "velka/kr/dl/parser/syntax.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

namespace velka::kr::dl::language {

using grammar::parser::ConstructorNode;
using grammar::parser::QuotedName;

/// Throws std::invalid_argument at the name: the planning domain has no predicate "x".
ResolvedPredicate resolve_predicate(const NameResolver& names, const QuotedName& name);
/// Throws std::invalid_argument at the name: the planning domain has no object "x".
ObjectIndex resolve_object(const NameResolver& names, const QuotedName& name);

/// How the arity of an atomic constructor's predicate must relate to its category's
/// arity: constructor descriptions take predicates of at least that arity (the leading
/// arguments count), grammars exactly that arity.
enum class ArityRule : std::uint8_t
{
    at_least,
    exactly,
};

struct ResolvedKind
{
    const KindEntry* kind;
    std::optional<ResolvedPredicate> predicate;
};

/// The kind of a parsed constructor, its predicate resolved and its arity checked.
ResolvedKind resolve_kind(const ConstructorNode& node, const NameResolver& names, ArityRule arity);

/// Throws std::invalid_argument at the constructor: its kind is not one of the family's.
[[noreturn]] void throw_not_in_family(const ConstructorNode& node);

/// Calls f.template operator()<X>() for the kind record X of `kind` in the flavour;
/// a kind the flavour's family lacks is refused. The kinds are dispatched through a
/// table of one small function per kind, generated from the kind list.
template<typename Flavour, typename F>
void with_kind_record(const ConstructorNode& node, const KindEntry& kind, F&& f)
{
    using Function = std::remove_reference_t<F>;
    with_category(kind.category,
                  [&]<typename C>()
                  {
                      using Call = void (*)(Function&);
                      static constexpr auto table = []<typename... Xs>(quon::TypeList<Xs...>)
                      { return std::array<Call, sizeof...(Xs)> { +[](Function& g) { g.template operator()<Xs>(); }... }; }(category_kinds_t<Flavour, C> {});
                      if (kind.tag >= table.size())
                          throw_not_in_family(node);
                      table[kind.tag](f);
                  });
}

/// The record of kind X for a parsed constructor. `argument.template operator()<M>(i)`
/// gives the value of the constructor's i-th argument as the member type M (an
/// argument index of the flavour, or the concept-or-role variant).
template<typename X, typename Arguments>
quon::Data<X> make_record(const ConstructorNode& node, const NameResolver& names, const ResolvedKind& resolved, Arguments&& argument)
{
    quon::Data<X> record {};
    std::size_t next_argument = 0;
    for_each_field<quon::Data<X>>(
        [&](const auto& field)
        {
            using M = typename std::remove_cvref_t<decltype(field)>::member_type;
            auto& value = record.*(field.member);
            constexpr auto kind = field_kind_v<M>;
            if constexpr (is_argument(kind))
                value = argument.template operator()<M>(next_argument++);
            else if constexpr (kind == FieldKind::predicate)
                value = M { resolved.predicate->index };
            else if constexpr (kind == FieldKind::polarity)
                value = node.polarity.value_or(true);
            else if constexpr (kind == FieldKind::number)
                value = *node.number;
            else if constexpr (kind == FieldKind::register_identifier || kind == FieldKind::argument_identifier)
                value = M { *node.number };
            else if constexpr (kind == FieldKind::object)
                value = resolve_object(names, node.objects.front());
            else if constexpr (kind == FieldKind::objects)
            {
                value.reserve(node.objects.size());
                for (const auto& object : node.objects)
                    value.push_back(resolve_object(names, object));
            }
            else
                static_assert(sizeof(M) == 0, "no reader for this field type");
        });
    return record;
}

}
