#pragma once

// The DL text of the grammar flavour. A constructor is its keyword followed by its
// fields, each after one blank; a constructor standing as an argument is framed in
// parentheses, a non-terminal is its bare name, predicate and object names are quoted
// as stored. Rule alternatives are written unframed (see format_grammar).

#include "velka/kr/dl/grammar/fields.hpp"
#include "velka/kr/dl/grammar/repository.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace velka::kr::dl::grammar {

inline const char* bool_to_string(bool value) noexcept { return value ? "true" : "false"; }

inline void write_quoted(std::string& out, const std::string& name)
{
    out += '"';
    out += name;
    out += '"';
}

template<typename C>
void write_constructor_body(std::string& out, const ConstructorRepository& repository, quon::Index<Constructor<Family, C>> index);

template<typename C>
void write_argument(std::string& out, const ConstructorRepository& repository, Argument<C> index)
{
    const auto& record = repository.get<ConstructorOrNonTerminal<Family, C>>(index);
    record.value.visit(
        [&](auto alternative)
        {
            using I = decltype(alternative);
            if constexpr (std::is_same_v<I, quon::Index<NonTerminal<Family, C>>>)
                out += repository.get<NonTerminal<Family, C>>(alternative).name;
            else
            {
                out += '(';
                write_constructor_body<C>(out, repository, alternative);
                out += ')';
            }
        });
}

template<typename M>
void write_field(std::string& out, const ConstructorRepository& repository, const M& value)
{
    const auto& domain = repository.get_domain();
    if constexpr (std::is_same_v<M, Argument<ConceptTag>>)
        write_argument<ConceptTag>(out, repository, value);
    else if constexpr (std::is_same_v<M, Argument<RoleTag>>)
        write_argument<RoleTag>(out, repository, value);
    else if constexpr (std::is_same_v<M, ConceptOrRoleArgument>)
        value.visit([&](auto argument) { write_field(out, repository, argument); });
    else if constexpr (std::is_same_v<M, PredicateIndex<dremo::formalism::StaticTag>>)
        write_quoted(out, domain.predicate_name(PredicateKind::static_, value.value));
    else if constexpr (std::is_same_v<M, PredicateIndex<dremo::formalism::FluentTag>>)
        write_quoted(out, domain.predicate_name(PredicateKind::fluent, value.value));
    else if constexpr (std::is_same_v<M, PredicateIndex<dremo::formalism::DerivedTag>>)
        write_quoted(out, domain.predicate_name(PredicateKind::derived, value.value));
    else if constexpr (std::is_same_v<M, bool>)
        out += bool_to_string(value);
    else if constexpr (std::is_same_v<M, std::uint32_t>)
        out += fmt::format_int(value).c_str();
    else if constexpr (std::is_same_v<M, ObjectIndex>)
        write_quoted(out, domain.object_name(value.value));
    else if constexpr (std::is_same_v<M, std::vector<ObjectIndex>>)
    {
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            if (i > 0)
                out += ' ';
            write_quoted(out, domain.object_name(value[i].value));
        }
    }
    else
        static_assert(sizeof(M) == 0, "no text for this field type");
}

/// The unframed text of a kind record: its keyword, then each field after one blank.
template<typename X>
void write_kind_body(std::string& out, const ConstructorRepository& repository, const quon::Data<X>& record)
{
    out += kind_keyword<X>();
    for_each_field<X>(
        [&](const auto& field)
        {
            using M = typename std::remove_cvref_t<decltype(field)>::member_type;
            if constexpr (std::is_same_v<M, bool> && text_omits_polarity<X>())
                return;
            else
            {
                out += ' ';
                write_field(out, repository, record.*(field.member));
            }
        });
}

template<typename C>
void write_constructor_body(std::string& out, const ConstructorRepository& repository, quon::Index<Constructor<Family, C>> index)
{
    const auto& record = repository.get<Constructor<Family, C>>(index);
    record.value.visit(
        [&](auto kind_index)
        {
            using X = index_target_t<decltype(kind_index)>;
            write_kind_body<X>(out, repository, repository.get<X>(kind_index));
        });
}

/// The text of a view: a framed constructor for the kind and category views, the bare
/// name for a non-terminal, and either of the two for a constructor-or-non-terminal.
template<typename X>
std::string to_text(const View<X>& view)
{
    const auto& repository = view.get_repository();
    std::string out;
    if constexpr (KindRecordType<X>)
    {
        out += '(';
        write_kind_body<X>(out, repository, get_data(view));
        out += ')';
    }
    else if constexpr (std::is_same_v<X, Constructor<Family, category_of_t<X>>>)
    {
        out += '(';
        write_constructor_body<category_of_t<X>>(out, repository, view.get_index());
        out += ')';
    }
    else if constexpr (std::is_same_v<X, NonTerminal<Family, category_of_t<X>>>)
        out += get_data(view).name;
    else
        write_argument<category_of_t<X>>(out, repository, view.get_index());
    return out;
}

/// One rule: "(name (alternative or alternative ...))" with unframed alternatives.
template<typename C>
std::string format_derivation_rule(const ConstructorRepository& repository, quon::Index<DerivationRule<Family, C>> index)
{
    const auto& rule = repository.get<DerivationRule<Family, C>>(index);
    std::string out = "(";
    out += repository.get<NonTerminal<Family, C>>(rule.non_terminal).name;
    out += " (";
    bool first = true;
    for (const auto alternative : rule.alternatives)
    {
        if (!first)
            out += " or ";
        first = false;
        const auto& record = repository.get<ConstructorOrNonTerminal<Family, C>>(alternative);
        record.value.visit(
            [&](auto held)
            {
                if constexpr (std::is_same_v<decltype(held), quon::Index<NonTerminal<Family, C>>>)
                    out += repository.get<NonTerminal<Family, C>>(held).name;
                else
                    write_constructor_body<C>(out, repository, held);
            });
    }
    out += "))";
    return out;
}

/// The grammar listing: "(\n", one line "    rule\n" per rule (concept rules, then role,
/// boolean and numerical rules, each in stored order), then ")\n".
std::string format_grammar(const ConstructorRepository& repository, quon::Index<GrammarTag<Family>> index);

inline std::string to_text(const GrammarView& view) { return format_grammar(view.get_repository(), view.get_index()); }

}

template<typename X>
struct fmt::formatter<velka::kr::dl::grammar::View<X>> : fmt::formatter<std::string_view>
{
    template<typename Context>
    auto format(const velka::kr::dl::grammar::View<X>& view, Context& ctx) const
    {
        return fmt::formatter<std::string_view>::format(velka::kr::dl::grammar::to_text(view), ctx);
    }
};
