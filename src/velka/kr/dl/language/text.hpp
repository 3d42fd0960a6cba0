#pragma once

// The DL text of every flavour: a constructor is its keyword (after the flavour's prefix,
// "" or "@") followed by its fields, each after one blank; predicate and object names are
// quoted as stored, polarities are true or false, numbers are decimal. Which nested
// constructors stand in parentheses is the flavour's choice (its text policy).
//
// The writer keeps the pieces still to write on a stack of its own instead of recursing,
// so a constructor nested as deep as the readers accept prints with little machine
// stack.

#include "quon/index_variant.hpp"
#include "velka/kr/dl/language/keywords.hpp"
#include "velka/kr/dl/language/records.hpp"
#include "velka/kr/dl/name_resolver.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace velka::kr::dl::language {

inline const char* bool_to_string(bool value) noexcept { return value ? "true" : "false"; }

inline void write_quoted(std::string& out, std::string_view name)
{
    out += '"';
    out += name;
    out += '"';
}

/// A piece of text still to write: literal text, or a record to expand (with or without
/// the parentheses around it). Pending is a quon::IndexVariant over the indices a
/// flavour's text expands.
template<typename Pending>
struct TextPiece
{
    std::string literal;
    Pending pending;
    bool framed = false;

    static TextPiece text(std::string value) { return TextPiece { std::move(value), {}, false }; }
    static TextPiece record(Pending value, bool framed) { return TextPiece { {}, value, framed }; }
};

template<typename M>
constexpr bool is_predicate_index_v = false;
template<typename P>
constexpr bool is_predicate_index_v<PredicateIndex<P>> = true;

template<typename M>
struct PredicateTagOfIndex;
template<typename P>
struct PredicateTagOfIndex<PredicateIndex<P>>
{
    using type = P;
};

/// Appends the pieces of a kind record's body: keyword, then each field after a blank.
/// Argument fields become pending records (framed as the policy frames arguments);
/// Names gives `predicate_name(PredicateKind, index)` and `object_name(index)`.
template<typename X, typename Pending, typename Names>
void append_kind_body(std::vector<TextPiece<Pending>>& pieces,
                      const quon::Data<X>& record,
                      const Names& names,
                      std::string_view keyword_prefix,
                      bool frame_arguments)
{
    std::string text(keyword_prefix);
    text += kind_keyword<X>();
    for_each_field<quon::Data<X>>(
        [&](const auto& field)
        {
            using M = typename std::remove_cvref_t<decltype(field)>::member_type;
            const auto& value = record.*(field.member);
            // Kinds whose text leaves the polarity out still write a false one: without it
            // the text would read back as the complement.
            if constexpr (std::is_same_v<M, bool> && text_omits_true_polarity<X>())
            {
                if (!value)
                    text += " false";
            }
            else
            {
                text += ' ';
                constexpr auto kind = field_kind_v<M>;
                if constexpr (kind == FieldKind::concept_argument || kind == FieldKind::role_argument)
                {
                    pieces.push_back(TextPiece<Pending>::text(std::move(text)));
                    text.clear();
                    pieces.push_back(TextPiece<Pending>::record(Pending(value), frame_arguments));
                }
                else if constexpr (kind == FieldKind::concept_or_role_argument)
                {
                    pieces.push_back(TextPiece<Pending>::text(std::move(text)));
                    text.clear();
                    value.visit([&](auto argument) { pieces.push_back(TextPiece<Pending>::record(Pending(argument), frame_arguments)); });
                }
                else if constexpr (kind == FieldKind::predicate)
                    write_quoted(text, names.predicate_name(predicate_kind_of<typename PredicateTagOfIndex<M>::type>(), value.value));
                else if constexpr (kind == FieldKind::polarity)
                    text += bool_to_string(value);
                else if constexpr (kind == FieldKind::number)
                    text += fmt::format_int(value).c_str();
                else if constexpr (kind == FieldKind::register_identifier || kind == FieldKind::argument_identifier)
                    text += fmt::format_int(value.value).c_str();
                else if constexpr (kind == FieldKind::object)
                    write_quoted(text, names.object_name(value.value));
                else if constexpr (kind == FieldKind::objects)
                {
                    for (std::size_t i = 0; i < value.size(); ++i)
                    {
                        if (i > 0)
                            text += ' ';
                        write_quoted(text, names.object_name(value[i].value));
                    }
                }
                else
                    static_assert(sizeof(M) == 0, "no text for this field type");
            }
        });
    if (!text.empty())
        pieces.push_back(TextPiece<Pending>::text(std::move(text)));
}

/// Writes `first` and everything it expands to. Policy::expand(piece, pieces) appends,
/// in text order, the pieces that a pending record stands for.
template<typename Pending, typename Policy>
void write_text(std::string& out, TextPiece<Pending> first, const Policy& policy)
{
    std::vector<TextPiece<Pending>> stack;
    std::vector<TextPiece<Pending>> expanded;
    stack.push_back(std::move(first));
    while (!stack.empty())
    {
        auto piece = std::move(stack.back());
        stack.pop_back();
        if (!piece.pending.has_value())
        {
            out += piece.literal;
            continue;
        }
        expanded.clear();
        if (piece.framed)
            expanded.push_back(TextPiece<Pending>::text("("));
        policy.expand(piece.pending, expanded);
        if (piece.framed)
            expanded.push_back(TextPiece<Pending>::text(")"));
        for (auto it = expanded.rbegin(); it != expanded.rend(); ++it)
            stack.push_back(std::move(*it));
    }
}

}
