#pragma once

// Reading the parts that sketch and module descriptions share: the features of a
// (:features ...) list,
//   feature := "(" KIND NAME "\"symbol\"" "\"description\"" "(" constructor ")" ")"
// and the conditions and effects that name them,
//   item    := "(" KEYWORD NAME ")"
// with the kinds given as tables built from a flavour's type lists. Errors are
// std::invalid_argument naming the line, column and token.

#include "quon/type_list.hpp"
#include "velka/kr/dl/parser/syntax.hpp"
#include "velka/kr/ps/common/records.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velka::kr::ps {

/// A feature of a listing; `kind` is the position of its kind among the flavour's feature kinds.
struct ParsedFeature
{
    std::size_t kind;
    std::string symbol;
    std::string description;
    kr::dl::grammar::parser::ParsedConstructor constructor;
    std::uint32_t stored = 0;  // index of the Feature record once stored
};

/// A condition or effect: the tag of its kind in its variant and the feature it names.
struct ParsedItem
{
    std::uint8_t tag;
    std::size_t feature;
};

/// A feature kind: its keyword and the DL category of its constructors.
struct FeatureKindWord
{
    std::string_view keyword;
    kr::dl::language::Category category;
};

/// A condition or effect kind: its keyword and the position of the feature kind it tests.
struct ItemKindWord
{
    std::string_view keyword;
    std::size_t feature_kind;
};

template<typename... FKs>
constexpr std::array<FeatureKindWord, sizeof...(FKs)> feature_kind_words(quon::TypeList<FKs...>)
{
    return { FeatureKindWord { FeatureKindTraits<FKs>::keyword, kr::dl::language::category_of<typename FeatureKindTraits<FKs>::category>() }... };
}

/// The condition or effect kinds `Xs`, in tag order, over the feature kinds `FeatureKinds`.
template<typename FeatureKinds, typename... Xs>
constexpr std::array<ItemKindWord, sizeof...(Xs)> item_kind_words(quon::TypeList<Xs...>)
{
    return { ItemKindWord { test_keyword<Xs>(), quon::index_of_v<typename TestOf<Xs>::feature_kind, FeatureKinds> }... };
}

/// Reads the features of one listing and the conditions and effects naming them.
class FeatureListReader
{
public:
    /// Reads the framed constructor of a feature, of the given category.
    using ReadConstructor = std::function<kr::dl::grammar::parser::ParsedConstructor(kr::dl::language::Category)>;

    FeatureListReader(kr::dl::grammar::parser::Lexer& lexer, std::span<const FeatureKindWord> kinds) : m_lexer(lexer), m_kinds(kinds) {}

    /// Reads a feature whose opening parenthesis is next and appends it to `features`;
    /// its name must be new to the listing.
    void read_feature(std::vector<ParsedFeature>& features, const ReadConstructor& read_constructor);

    /// Reads a condition or effect (`what`: "a condition", "an effect") whose opening
    /// parenthesis is next; its keyword must be among `kinds` and fit the kind of the
    /// feature it names.
    ParsedItem read_item(std::span<const ItemKindWord> kinds, const std::vector<ParsedFeature>& features, std::string_view what);

    /// Forgets the feature names, before the next listing.
    void clear_names() { m_feature_by_name.clear(); }

private:
    kr::dl::grammar::parser::Lexer& m_lexer;
    std::span<const FeatureKindWord> m_kinds;
    std::unordered_map<std::string, std::size_t> m_feature_by_name;
};

}
