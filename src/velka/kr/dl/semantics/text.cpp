/*
 * Turns denotations into text: concepts as "concept{...}", roles as "role{(a, b), ...}", booleans
 * as true or false, numbers in decimal. Both set helpers walk set bits with find_first and
 * find_next, so members and pairs come out ascending. View overloads read bits from the repository
 * by index; temporaries use their own spans.
 */
#include "velka/kr/dl/semantics/text.hpp"

#include <fmt/format.h>

#include <iterator>

namespace velka::kr::dl::semantics {
namespace {

std::string format_members(ConstBitsetSpan bits)
{
    std::string text = "concept{";
    auto out = std::back_inserter(text);
    bool first = true;
    // An empty set never enters the loop and gives "concept{}".
    for (auto i = bits.find_first(); i != ConstBitsetSpan::npos; i = bits.find_next(i))
    {
        // The separator goes before every member but the first, so nothing trailing needs
        // trimming.
        if (!first)
            text += ", ";
        // Appends straight into text through the back inserter.
        fmt::format_to(out, "{}", i);
        first = false;
    }
    text += '}';
    return text;
}

// row_of(a) yields the bitset of partners of a; bit 1 in row 0 and bit 0 in row 2 give "role{(0,
// 1), (2, 0)}".
template<typename RowOf>
std::string format_pairs(std::uint32_t n, RowOf&& row_of)
{
    std::string text = "role{";
    auto out = std::back_inserter(text);
    bool first = true;
    for (std::uint32_t a = 0; a < n; ++a)
    {
        const ConstBitsetSpan row = row_of(a);
        for (auto b = row.find_first(); b != ConstBitsetSpan::npos; b = row.find_next(b))
        {
            if (!first)
                text += ", ";
            fmt::format_to(out, "({}, {})", a, b);
            first = false;
        }
    }
    text += '}';
    return text;
}

}

std::string to_string(const DenotationView<ConceptTag>& denotation)
{
    return format_members(denotation.get_repository().get_concept_denotation_bits(denotation.get_index()));
}

std::string to_string(const DenotationView<RoleTag>& denotation)
{
    const auto& repository = denotation.get_repository();
    const auto index = denotation.get_index();
    return format_pairs(repository.get(index).num_objects, [&](std::uint32_t a) { return repository.get_role_denotation_row(index, a); });
}

std::string to_string(const DenotationView<BooleanTag>& denotation) { return denotation.get_data().value ? "true" : "false"; }

std::string to_string(const DenotationView<NumericalTag>& denotation) { return fmt::format("{}", denotation.get_data().value); }

std::string to_string(const Denotation<ConceptTag>& denotation) { return format_members(denotation.span()); }

std::string to_string(const Denotation<RoleTag>& denotation)
{
    return format_pairs(denotation.num_objects, [&](std::uint32_t a) { return denotation.row(a); });
}

std::string to_string(const Denotation<BooleanTag>& denotation) { return denotation.value ? "true" : "false"; }

std::string to_string(const Denotation<NumericalTag>& denotation) { return fmt::format("{}", denotation.value); }

}
