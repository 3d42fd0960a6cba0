#pragma once

// Copies a kind record of one flavour into the record of the same kind of another: the
// two share their kind's shape and differ only in the index type of their arguments.
// Every field but the arguments is copied as it is; each argument (in field order, the
// held alternative of a concept-or-role variant included) is replaced by
// map(argument, position), whose result has the target's argument type of the
// argument's category.

#include "quon/data.hpp"
#include "velka/kr/dl/language/keywords.hpp"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace velka::kr::dl::cnf_grammar {

template<typename To, typename From, typename Map>
quon::Data<To> convert_kind_record(const quon::Data<From>& from, Map&& map)
{
    quon::Data<To> to {};
    constexpr auto from_fields = quon::Data<From>::fields();
    constexpr auto to_fields = quon::Data<To>::fields();
    static_assert(std::tuple_size_v<decltype(from_fields)> == std::tuple_size_v<decltype(to_fields)>);
    std::size_t position = 0;
    const auto convert = [&](const auto& from_field, const auto& to_field)
    {
        using M = typename std::remove_cvref_t<decltype(from_field)>::member_type;
        using N = typename std::remove_cvref_t<decltype(to_field)>::member_type;
        constexpr auto kind = language::field_kind_v<M>;
        const auto& value = from.*(from_field.member);
        auto& target = to.*(to_field.member);
        if constexpr (kind == language::FieldKind::concept_argument || kind == language::FieldKind::role_argument)
            target = map(value, position++);
        else if constexpr (kind == language::FieldKind::concept_or_role_argument)
            value.visit([&](auto argument) { target = N(map(argument, position++)); });
        else
            target = value;
    };
    [&]<std::size_t... I>(std::index_sequence<I...>) { (convert(std::get<I>(from_fields), std::get<I>(to_fields)), ...); }(
        std::make_index_sequence<std::tuple_size_v<decltype(from_fields)>>());
    return to;
}

}
