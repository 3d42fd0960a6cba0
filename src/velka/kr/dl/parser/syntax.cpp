#include "velka/kr/dl/parser/syntax.hpp"

#include "velka/kr/dl/tags.hpp"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <stdexcept>

namespace velka::kr::dl::grammar::parser {

namespace {

constexpr std::array keyword_table {
    KeywordInfo { Keyword::c_bot, "c_bot", Category::concept_, "", false },
    KeywordInfo { Keyword::c_top, "c_top", Category::concept_, "", false },
    KeywordInfo { Keyword::c_atomic_state, "c_atomic_state", Category::concept_, "Po", false },
    KeywordInfo { Keyword::c_atomic_goal, "c_atomic_goal", Category::concept_, "Pb", false },
    KeywordInfo { Keyword::c_and, "c_and", Category::concept_, "CC", false },
    KeywordInfo { Keyword::c_or, "c_or", Category::concept_, "CC", false },
    KeywordInfo { Keyword::c_not, "c_not", Category::concept_, "C", false },
    KeywordInfo { Keyword::c_all, "c_all", Category::concept_, "RC", false },
    KeywordInfo { Keyword::c_some, "c_some", Category::concept_, "RC", false },
    KeywordInfo { Keyword::c_at_least, "c_at_least", Category::concept_, "NRc", false },
    KeywordInfo { Keyword::c_at_most, "c_at_most", Category::concept_, "NRc", false },
    KeywordInfo { Keyword::c_exactly, "c_exactly", Category::concept_, "NRc", false },
    KeywordInfo { Keyword::c_subset, "c_subset", Category::concept_, "RR", false },
    KeywordInfo { Keyword::c_same_as, "c_same_as", Category::concept_, "RR", false },
    KeywordInfo { Keyword::c_fillers, "c_fillers", Category::concept_, "R*", false },
    KeywordInfo { Keyword::c_one_of, "c_one_of", Category::concept_, "*", false },
    KeywordInfo { Keyword::c_nominal, "c_nominal", Category::concept_, "O", false },
    KeywordInfo { Keyword::c_register, "c_register", Category::concept_, "I", true },
    KeywordInfo { Keyword::c_argument, "c_argument", Category::concept_, "A", true },
    KeywordInfo { Keyword::r_universal, "r_universal", Category::role, "", false },
    KeywordInfo { Keyword::r_atomic_state, "r_atomic_state", Category::role, "Po", false },
    KeywordInfo { Keyword::r_atomic_goal, "r_atomic_goal", Category::role, "Pb", false },
    KeywordInfo { Keyword::r_and, "r_and", Category::role, "RR", false },
    KeywordInfo { Keyword::r_or, "r_or", Category::role, "RR", false },
    KeywordInfo { Keyword::r_complement, "r_complement", Category::role, "R", false },
    KeywordInfo { Keyword::r_inverse, "r_inverse", Category::role, "R", false },
    KeywordInfo { Keyword::r_composition, "r_composition", Category::role, "RR", false },
    KeywordInfo { Keyword::r_transitive_closure, "r_transitive_closure", Category::role, "R", false },
    KeywordInfo { Keyword::r_reflexive_transitive_closure, "r_reflexive_transitive_closure", Category::role, "R", false },
    KeywordInfo { Keyword::r_restriction, "r_restriction", Category::role, "RC", false },
    KeywordInfo { Keyword::r_identity, "r_identity", Category::role, "C", false },
    KeywordInfo { Keyword::r_register, "r_register", Category::role, "I", true },
    KeywordInfo { Keyword::r_argument, "r_argument", Category::role, "A", true },
    KeywordInfo { Keyword::b_atomic_state, "b_atomic_state", Category::boolean, "Pb", false },
    KeywordInfo { Keyword::b_atomic_goal, "b_atomic_goal", Category::boolean, "Pb", false },
    KeywordInfo { Keyword::b_nonempty, "b_nonempty", Category::boolean, "X", false },
    KeywordInfo { Keyword::b_argument, "b_argument", Category::boolean, "A", true },
    KeywordInfo { Keyword::n_count, "n_count", Category::numerical, "X", false },
    KeywordInfo { Keyword::n_distance, "n_distance", Category::numerical, "CRC", false },
    KeywordInfo { Keyword::n_argument, "n_argument", Category::numerical, "A", true },
};

constexpr bool table_in_enum_order()
{
    for (std::size_t i = 0; i < keyword_table.size(); ++i)
        if (static_cast<std::size_t>(keyword_table[i].keyword) != i)
            return false;
    return true;
}
static_assert(table_in_enum_order());

bool is_space(char c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool is_control(char c) noexcept { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

bool ends_word(char c) noexcept { return is_space(c) || is_control(c) || c == '(' || c == ')' || c == '"'; }

/// Token text for messages, with control characters spelled out.
std::string printable(std::string_view text)
{
    std::string result;
    for (char c : text)
    {
        if (is_control(c))
            result += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        else
            result += c;
    }
    return result;
}

bool is_number(std::string_view text) noexcept
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

/// Words that never name a non-terminal: keywords, numbers, polarities and the
/// separator of rule alternatives.
bool is_reserved_word(std::string_view text) noexcept
{
    return find_keyword(text) || is_number(text) || text == "true" || text == "false" || text == "or";
}

std::string expected_constructor(std::optional<Category> category)
{
    if (!category)
        return "a constructor";
    return fmt::format("a {} constructor", category_name(*category));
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
    return "unknown";
}

const KeywordInfo* find_keyword(std::string_view text) noexcept
{
    for (const auto& info : keyword_table)
        if (info.text == text)
            return &info;
    return nullptr;
}

const KeywordInfo& keyword_info(Keyword keyword) noexcept { return keyword_table[static_cast<std::size_t>(keyword)]; }

std::optional<Category> argument_category(const Argument& argument) noexcept
{
    if (const auto* node = std::get_if<std::unique_ptr<ConstructorNode>>(&argument))
        return (*node)->category();
    return std::nullopt;
}

Position argument_position(const Argument& argument) noexcept
{
    if (const auto* node = std::get_if<std::unique_ptr<ConstructorNode>>(&argument))
        return (*node)->position;
    return std::get<NonTerminalReference>(argument).position;
}

Lexer::Lexer(std::string_view text) : m_text(text), m_current(scan()) {}

Token Lexer::next()
{
    Token token = m_current;
    m_current = scan();
    return token;
}

void Lexer::advance(std::size_t bytes)
{
    for (std::size_t end = m_offset + bytes; m_offset < end; ++m_offset)
    {
        const auto c = static_cast<unsigned char>(m_text[m_offset]);
        if (c == '\n')
        {
            ++m_position.line;
            m_position.column = 1;
        }
        else if ((c & 0xC0) != 0x80)  // UTF-8 continuation bytes do not start a character
            ++m_position.column;
    }
}

Token Lexer::scan()
{
    while (m_offset < m_text.size() && is_space(m_text[m_offset]))
        advance(1);
    const Position start = m_position;
    if (m_offset == m_text.size())
        return { TokenKind::end, {}, start };

    const char c = m_text[m_offset];
    if (c == '(' || c == ')')
    {
        const auto text = m_text.substr(m_offset, 1);
        advance(1);
        return { c == '(' ? TokenKind::open : TokenKind::close, text, start };
    }
    if (c == '"')
    {
        const auto close = m_text.find('"', m_offset + 1);
        if (close == std::string_view::npos)
            throw_error_at(start, "unterminated name: no closing '\"'");
        const auto text = m_text.substr(m_offset + 1, close - m_offset - 1);
        advance(close + 1 - m_offset);
        return { TokenKind::string, text, start };
    }
    std::size_t end = m_offset + 1;  // a control character stands alone
    if (!is_control(c))
        while (end < m_text.size() && !ends_word(m_text[end]))
            ++end;
    const auto text = m_text.substr(m_offset, end - m_offset);
    advance(end - m_offset);
    return { TokenKind::word, text, start };
}

std::string describe_token(const Token& token)
{
    switch (token.kind)
    {
        case TokenKind::end:
            return "end of input";
        case TokenKind::string:
            return fmt::format("\"{}\"", printable(token.text));
        default:
            return fmt::format("'{}'", printable(token.text));
    }
}

void throw_error_at(Position position, std::string_view message)
{
    throw std::invalid_argument(fmt::format("line {}, column {}: {}", position.line, position.column, message));
}

void throw_syntax_error(const Token& token, std::string_view message)
{
    throw_error_at(token.position, fmt::format("{}, found {}", message, describe_token(token)));
}

std::unique_ptr<ConstructorNode> ConstructorParser::parse_framed(std::optional<Category> expected)
{
    const auto open = m_lexer.next();
    if (open.kind != TokenKind::open)
        throw_syntax_error(open, fmt::format("expected '(' opening {}", expected_constructor(expected)));
    auto node = parse_body(expected);
    const auto close = m_lexer.next();
    if (close.kind != TokenKind::close)
        throw_syntax_error(close, fmt::format("expected ')' closing {}", keyword_info(node->keyword).text));
    return node;
}

std::unique_ptr<ConstructorNode> ConstructorParser::parse_body(std::optional<Category> expected)
{
    const auto token = m_lexer.next();
    if (m_depth >= max_nesting_depth)
        throw_syntax_error(token, fmt::format("constructors may be nested at most {} levels deep", max_nesting_depth));
    struct DepthGuard
    {
        std::uint32_t& depth;
        explicit DepthGuard(std::uint32_t& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
    } guard(m_depth);
    const KeywordInfo* info = token.kind == TokenKind::word ? find_keyword(token.text) : nullptr;
    if (!info)
        throw_syntax_error(token, fmt::format("expected the keyword of {}", expected_constructor(expected)));
    if (info->ext_only && m_options.dialect == Dialect::base)
        throw_syntax_error(token, "register and argument constructors belong to the extension language; expected a base keyword");
    if (expected && info->category != *expected)
        throw_syntax_error(token, fmt::format("expected {}", expected_constructor(expected)));

    auto node = std::make_unique<ConstructorNode>();
    node->keyword = info->keyword;
    node->position = token.position;
    for (const char field : info->fields)
    {
        switch (field)
        {
            case 'P':
                node->predicate = parse_name("a predicate name in double quotes");
                break;
            case 'o':
                if (m_lexer.peek().kind == TokenKind::word && (m_lexer.peek().text == "true" || m_lexer.peek().text == "false"))
                    node->polarity = parse_bool();
                break;
            case 'b':
                node->polarity = parse_bool();
                break;
            case 'N':
            case 'A':
                node->number = parse_number();
                break;
            case 'I':
            {
                const auto token_before = m_lexer.peek();
                node->number = parse_number();
                if (*node->number >= max_registers)
                    throw_syntax_error(token_before, fmt::format("expected a register identifier from 0 to {}", max_registers - 1));
                break;
            }
            case 'C':
                node->arguments.push_back(parse_argument(Category::concept_, false));
                break;
            case 'R':
                node->arguments.push_back(parse_argument(Category::role, false));
                break;
            case 'c':
                if (argument_follows())
                    node->arguments.push_back(parse_argument(Category::concept_, false));
                break;
            case 'X':
                node->arguments.push_back(parse_argument(std::nullopt, true));
                break;
            case 'O':
                node->objects.push_back(parse_name("an object name in double quotes"));
                break;
            case '*':
                while (m_lexer.peek().kind == TokenKind::string)
                    node->objects.push_back(parse_name("an object name in double quotes"));
                break;
        }
    }
    return node;
}

bool ConstructorParser::argument_follows() const
{
    const auto& token = m_lexer.peek();
    return token.kind == TokenKind::open || (m_options.allow_non_terminals && token.kind == TokenKind::word && !is_reserved_word(token.text));
}

Argument ConstructorParser::parse_argument(std::optional<Category> expected, bool concept_or_role)
{
    const auto& token = m_lexer.peek();
    const auto what = concept_or_role ? std::string("a concept or role constructor") : expected_constructor(expected);
    if (token.kind == TokenKind::word && m_options.allow_non_terminals && !is_reserved_word(token.text))
    {
        const auto name = m_lexer.next();
        return NonTerminalReference { std::string(name.text), name.position };
    }
    if (token.kind != TokenKind::open)
        throw_syntax_error(token, fmt::format("expected '(' opening {}", what));
    const auto open = m_lexer.next();
    (void) open;
    const auto keyword_token = m_lexer.peek();
    auto node = parse_body(concept_or_role ? std::nullopt : expected);
    if (concept_or_role && node->category() != Category::concept_ && node->category() != Category::role)
        throw_syntax_error(keyword_token, "expected a concept or role constructor");
    const auto close = m_lexer.next();
    if (close.kind != TokenKind::close)
        throw_syntax_error(close, fmt::format("expected ')' closing {}", keyword_info(node->keyword).text));
    return node;
}

bool ConstructorParser::parse_bool()
{
    const auto token = m_lexer.next();
    if (token.kind == TokenKind::word && token.text == "true")
        return true;
    if (token.kind == TokenKind::word && token.text == "false")
        return false;
    throw_syntax_error(token, "expected a polarity, true or false");
}

std::uint32_t ConstructorParser::parse_number()
{
    const auto token = m_lexer.next();
    std::uint32_t value = 0;
    if (token.kind == TokenKind::word && is_number(token.text))
    {
        const auto* begin = token.text.data();
        const auto* end = begin + token.text.size();
        const auto [ptr, error] = std::from_chars(begin, end, value);
        if (error == std::errc {} && ptr == end)
            return value;
        throw_syntax_error(token, "expected a number from 0 to 4294967295");
    }
    throw_syntax_error(token, "expected a number");
}

QuotedName ConstructorParser::parse_name(std::string_view what)
{
    const auto token = m_lexer.next();
    if (token.kind != TokenKind::string)
        throw_syntax_error(token, fmt::format("expected {}", what));
    return QuotedName { std::string(token.text), token.position };
}

std::unique_ptr<ConstructorNode> parse_constructor(std::string_view description, Category category, ParseOptions options)
{
    Lexer lexer(description);
    ConstructorParser parser(lexer, options);
    auto node = lexer.peek().kind == TokenKind::open ? parser.parse_framed(category) : parser.parse_body(category);
    const auto& rest = lexer.peek();
    if (rest.kind != TokenKind::end)
        throw_syntax_error(rest, "expected the end of the description");
    return node;
}

namespace base {
std::unique_ptr<ConstructorNode> parse_concept_ast(const std::string& description)
{
    return parse_constructor(description, Category::concept_, { Dialect::base, false });
}
std::unique_ptr<ConstructorNode> parse_role_ast(const std::string& description)
{
    return parse_constructor(description, Category::role, { Dialect::base, false });
}
std::unique_ptr<ConstructorNode> parse_boolean_ast(const std::string& description)
{
    return parse_constructor(description, Category::boolean, { Dialect::base, false });
}
std::unique_ptr<ConstructorNode> parse_numerical_ast(const std::string& description)
{
    return parse_constructor(description, Category::numerical, { Dialect::base, false });
}
}

namespace ext {
std::unique_ptr<ConstructorNode> parse_concept_ast(const std::string& description)
{
    return parse_constructor(description, Category::concept_, { Dialect::ext, false });
}
std::unique_ptr<ConstructorNode> parse_role_ast(const std::string& description)
{
    return parse_constructor(description, Category::role, { Dialect::ext, false });
}
std::unique_ptr<ConstructorNode> parse_boolean_ast(const std::string& description)
{
    return parse_constructor(description, Category::boolean, { Dialect::ext, false });
}
std::unique_ptr<ConstructorNode> parse_numerical_ast(const std::string& description)
{
    return parse_constructor(description, Category::numerical, { Dialect::ext, false });
}
}

}
