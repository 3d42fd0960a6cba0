/*
 * Builds, on first use, the reader's keyword table: one KindEntry per kind of each category in the
 * extended family, then one KeywordInfo per distinct keyword text, holding the kinds that share it
 * and the field specs they agree on. find_keyword looks a keyword up by its text, and select_kind
 * picks one of its kinds from the number of fields read and the predicate kind.
 */
#include "velka/kr/dl/language/keywords.hpp"

#include "quon/type_list.hpp"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace velka::kr::dl::language {

namespace {

/// Stands for any flavour's category record: the reader's view of a kind does not depend
/// on the flavour.
template<typename C>
struct AnyCategoryRecord
{
    using category = C;
};
template<typename C>
using AnyArgument = quon::Index<AnyCategoryRecord<C>>;
struct AnyKind
{
};

// Example: fields (concept argument, polarity), where the text omits a true polarity, give
// num_fields 2 and num_required 1; ext_only marks tags missing from the base family's list for C.
template<typename C, typename T>
KindEntry make_entry(std::uint8_t tag)
{
    using Traits = KindTraits<C, T>;
    using Record = typename Traits::shape::template data<AnyArgument, AnyKind>;
    KindEntry entry {};
    entry.category = category_of<C>();
    entry.tag = tag;
    entry.ext_only = !quon::contains_v<T, category_kind_tags_t<BaseFamilyTag, C>>;
    if constexpr (requires { typename Traits::shape::predicate_tag; })
        entry.predicate_kind = predicate_kind_of<typename Traits::shape::predicate_tag>();
    std::apply([&](const auto&... field)
               { ((entry.fields[entry.num_fields++] = field_kind_v<typename std::remove_cvref_t<decltype(field)>::member_type>), ...); },
               Record::fields());
    entry.num_required = entry.num_fields;
    if (Traits::text_omits_true_polarity && entry.num_fields > 0 && entry.fields[entry.num_fields - 1] == FieldKind::polarity)
        entry.num_required = entry.num_fields - 1;
    return entry;
}

struct Table
{
    std::deque<KindEntry> kinds;  // stable addresses
    std::vector<KeywordInfo> keywords;

    // Pointers into kinds are taken while it grows, which a deque allows; pointers into keywords
    // are set only after its last push_back, since a growing vector may move its elements.
    Table()
    {
        std::vector<std::pair<std::string, KindEntry*>> in_order;
        quon::for_each_type(quon::TypeList<ConceptTag, RoleTag, BooleanTag, NumericalTag> {},
                            [&]<typename C>()
                            {
                                // Tags count from zero in each category, in the extended family's
                                // order.
                                std::uint8_t tag = 0;
                                quon::for_each_type(category_kind_tags_t<ExtFamilyTag, C> {},
                                                    [&]<typename T>()
                                                    {
                                                        kinds.push_back(make_entry<C, T>(tag++));
                                                        in_order.emplace_back(keyword<C, T>(), &kinds.back());
                                                    });
                            });
        for (const auto& [text, kind] : in_order)
        {
            auto it = std::find_if(keywords.begin(), keywords.end(), [&](const auto& info) { return info.text == text; });
            if (it == keywords.end())
            {
                // The keyword takes its category from its first kind, and stays ext_only only if
                // every kind sharing it is.
                keywords.push_back(KeywordInfo { text, kind->category, {}, {}, true });
                it = std::prev(keywords.end());
            }
            it->alternatives.push_back(kind);
            it->ext_only = it->ext_only && kind->ext_only;
        }
        for (auto& info : keywords)
        {
            derive_fields(info);
            for (const auto* kind : info.alternatives)
                const_cast<KindEntry*>(kind)->keyword = &info;
        }
    }

    // Entries point into the table's own containers, so a copy would point into the original.
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    /// The fields of the longest alternative; the shorter ones must read as its prefix.
    static void derive_fields(KeywordInfo& info)
    {
        // Ties keep the earlier alternative. Example: alternatives of 2 fields needing 1 and 3
        // fields needing 3 give three specs, the first required and the other two optional.
        const KindEntry* longest = info.alternatives.front();
        std::size_t fewest_required = longest->num_required;
        for (const auto* kind : info.alternatives)
        {
            if (kind->num_fields > longest->num_fields)
                longest = kind;
            fewest_required = std::min<std::size_t>(fewest_required, kind->num_required);
        }
        for (const auto* kind : info.alternatives)
            if (!std::equal(kind->fields.begin(), kind->fields.begin() + kind->num_fields, longest->fields.begin()))
                throw std::logic_error("the kinds of keyword " + info.text + " read different fields");
        for (std::size_t i = 0; i < longest->num_fields; ++i)
            info.fields.push_back(FieldSpec { longest->fields[i], i >= fewest_required });
    }
};

const Table& table()
{
    // The language makes this initialization run once, even with concurrent first callers.
    static const Table instance;
    return instance;
}

}

std::string_view category_name(Category category) noexcept
{
    switch (category)
    {
        case Category::concept_:
            return "concept";
        case Category::role:
            return "role";
        case Category::boolean:
            return "boolean";
        case Category::numerical:
            return "numerical";
    }
    // Reached only for a value outside the four enumerators.
    return "unknown";
}

const std::vector<KeywordInfo>& keyword_table() { return table().keywords; }

const KeywordInfo* find_keyword(std::string_view text) noexcept
{
    for (const auto& info : table().keywords)
        if (info.text == text)
            return &info;
    return nullptr;
}

const KindEntry* select_kind(const KeywordInfo& keyword, std::size_t fields_read, std::optional<PredicateKind> predicate_kind) noexcept
{
    // The first alternative in table order wins if fields_read lies within its required and total
    // counts and its predicate kind, if it has one, equals the one given; an absent predicate_kind
    // argument matches only kinds without one.
    for (const auto* kind : keyword.alternatives)
        if (fields_read >= kind->num_required && fields_read <= kind->num_fields
            && (!kind->predicate_kind || kind->predicate_kind == predicate_kind))
            return kind;
    return nullptr;
}

std::uint32_t predicate_arity(Category category) noexcept
{
    return with_category(category, []<typename C>() { return CategoryTraits<C>::predicate_arity; });
}

}
