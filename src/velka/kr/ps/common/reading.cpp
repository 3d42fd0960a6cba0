/*
 * Reads feature definitions and the conditions and effects that name them. read_feature matches a
 * kind keyword against the flavour's table, maps the feature name to the feature's position in the
 * caller's list, and reads the constructor in that kind's category. read_item resolves names only
 * through that map, so the features must be read before the items that name them, and clear_names
 * separates one listing from the next.
 */
#include "velka/kr/ps/common/reading.hpp"

#include <fmt/format.h>

#include <optional>

namespace velka::kr::ps {

namespace {

namespace syntax = kr::dl::grammar::parser;
using syntax::Token;
using syntax::TokenKind;

/// "expected 'concept', 'boolean' or 'numerical'"
std::string expected_kinds(std::span<const FeatureKindWord> kinds)
{
    // With one kind this gives "expected 'concept'"; with two, "expected 'boolean' or
    // 'numerical'"; with more, commas and a final "or".
    std::string message = "expected ";
    for (std::size_t i = 0; i < kinds.size(); ++i)
    {
        if (i)
            message += i + 1 == kinds.size() ? " or " : ", ";
        message += fmt::format("'{}'", kinds[i].keyword);
    }
    return message;
}

}

void FeatureListReader::read_feature(std::vector<ParsedFeature>& features, const ReadConstructor& read_constructor)
{
    m_lexer.expect(TokenKind::open, "'(' opening a feature");
    const auto keyword = m_lexer.next();
    std::optional<std::size_t> kind;
    // The loop does not stop at a match, so if two entries share a keyword the last one is taken;
    // a token that is not a word never matches.
    for (std::size_t i = 0; i < m_kinds.size(); ++i)
        if (keyword.kind == TokenKind::word && keyword.text == m_kinds[i].keyword)
            kind = i;
    if (!kind)
        syntax::throw_syntax_error(keyword, expected_kinds(m_kinds));
    const auto name = m_lexer.expect(TokenKind::word, "a feature name");
    // The mapped value is features.size() taken before the push_back, which is the position this
    // feature will occupy; emplace refuses a repeated name.
    if (!m_feature_by_name.emplace(std::string(name.text), features.size()).second)
        syntax::throw_error_at(name.position, fmt::format("feature '{}' is defined twice", syntax::printable(name.text)));
    const auto symbol = m_lexer.expect(TokenKind::string, "the feature's symbol in double quotes");
    const auto description = m_lexer.expect(TokenKind::string, "the feature's description in double quotes");
    // The kind decides the category, so a boolean kind reads a constructor of the boolean
    // category.
    auto constructor = read_constructor(m_kinds[*kind].category);
    m_lexer.expect(TokenKind::close, "')' closing the feature");
    features.push_back(ParsedFeature { *kind, std::string(symbol.text), std::string(description.text), std::move(constructor) });
}

ParsedItem FeatureListReader::read_item(std::span<const ItemKindWord> kinds, const std::vector<ParsedFeature>& features, std::string_view what)
{
    m_lexer.expect(TokenKind::open, fmt::format("'(' opening {}", what));
    const auto keyword = m_lexer.expect(TokenKind::word, fmt::format("{} keyword", what));
    const auto name = m_lexer.expect(TokenKind::word, "a feature name");
    const auto found = m_feature_by_name.find(std::string(name.text));
    if (found == m_feature_by_name.end())
        syntax::throw_error_at(name.position, fmt::format("unknown feature '{}'", syntax::printable(name.text)));
    const auto feature_kind = features[found->second].kind;
    std::optional<std::uint8_t> tag;
    bool known = false;
    // One keyword can have an entry for each feature kind. The scan separates a keyword that has
    // no entry at all, which is a syntax error, from one that has no entry for this feature's
    // kind.
    for (std::size_t position = 0; position < kinds.size(); ++position)
    {
        if (kinds[position].keyword != keyword.text)
            continue;
        known = true;
        if (kinds[position].feature_kind == feature_kind)
            tag = static_cast<std::uint8_t>(position);
    }
    if (!known)
        syntax::throw_syntax_error(keyword, fmt::format("expected {} keyword", what));
    if (!tag)
        syntax::throw_error_at(keyword.position,
                               fmt::format("{} '{}' does not apply to the {} feature '{}'",
                                           what.substr(what.find(' ') + 1),
                                           keyword.text,
                                           m_kinds[feature_kind].keyword,
                                           syntax::printable(name.text)));
    m_lexer.expect(TokenKind::close, "')' closing the item");
    // feature is the position in the parsed list, not the stored record index.
    return ParsedItem { *tag, found->second };
}

}
