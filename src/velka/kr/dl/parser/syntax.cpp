/*
 * Turns description text into a forest of parsed constructor nodes without recursion. The Lexer
 * keeps one token of lookahead in m_current and scans the next token as soon as the current one is
 * taken. It tracks line and character column for messages. ConstructorParser::parse keeps a stack
 * with one frame per open constructor and reads the fields its keyword lists, in order. It opens a
 * new frame at each nested '(' and adds a node to the forest only when the node is complete, so
 * arguments precede their holders. Every syntax error raised here goes through throw_error_at as
 * std::invalid_argument carrying line and column.
 */
#include "velka/kr/dl/parser/syntax.hpp"

#include "velka/kr/dl/tags.hpp"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <stdexcept>

namespace velka::kr::dl::grammar::parser {

namespace {

bool is_space(char c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Bytes are compared as unsigned, so bytes of UTF-8 sequences (0x80 and up) are not control
// characters; tab and newline are, but scan skips them as spaces first.
bool is_control(char c) noexcept { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// A word runs until whitespace, a control byte, a parenthesis or a double quote, so abc"x" lexes
// as the word abc followed by the string x.
bool ends_word(char c) noexcept { return is_space(c) || is_control(c) || c == '(' || c == ')' || c == '"'; }

// Only plain ASCII digits count, with no sign; leading zeros are accepted, and the range is
// checked later by parse_number.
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
    // Such words are read as fields even where non-terminals are allowed, so a bare true, 12, or
    // or a keyword is never taken as a rule name.
    return find_keyword(text) || is_number(text) || text == "true" || text == "false" || text == "or";
}

std::string expected_constructor(std::optional<Category> category)
{
    if (!category)
        return "a constructor";
    return fmt::format("a {} constructor", category_name(*category));
}

}

// Escapes each control byte as \x and two lowercase hex digits, so byte 0x1b becomes \x1b and a
// tab \x09; other bytes, UTF-8 included, are copied unchanged.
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

// Ids are positions in m_nodes, handed out in order of completion, which is the order the
// builder's single forward pass relies on.
NodeId ConstructorForest::add(ConstructorNode node)
{
    m_nodes.push_back(std::move(node));
    return NodeId { static_cast<std::uint32_t>(m_nodes.size() - 1) };
}

std::optional<Category> argument_category(const ConstructorForest& forest, const Argument& argument)
{
    if (const auto* id = std::get_if<NodeId>(&argument))
        return forest[*id].category();
    return std::nullopt;
}

Position argument_position(const ConstructorForest& forest, const Argument& argument)
{
    if (const auto* id = std::get_if<NodeId>(&argument))
        return forest[*id].position;
    return std::get<NonTerminalReference>(argument).position;
}

// m_current is declared after m_text, m_offset and m_position, so scan() in this initializer sees
// them set; an unterminated string at the start throws from the constructor.
Lexer::Lexer(std::string_view text) : m_text(text), m_current(scan()) {}

Token Lexer::next()
{
    // Scanning happens when a token is taken, so a lexing error in the following token surfaces
    // from this call, one token early.
    Token token = m_current;
    m_current = scan();
    return token;
}

void Lexer::advance(std::size_t bytes)
{
    // Counts a column for each byte that is not a UTF-8 continuation byte, so a two-byte character
    // advances one column; a newline moves to column 1 of the next line.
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
    // Whitespace before a token is consumed here, so a token's position is that of its first byte.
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
        // Names have no escapes: the text runs to the next double quote, may span lines, and
        // excludes both quotes.
        const auto close = m_text.find('"', m_offset + 1);
        if (close == std::string_view::npos)
            throw_error_at(start, "unterminated name: no closing '\"'");
        const auto text = m_text.substr(m_offset + 1, close - m_offset - 1);
        advance(close + 1 - m_offset);
        return { TokenKind::string, text, start };
    }
    // A control byte becomes a one-byte word of its own, so messages can show it alone, a NUL as
    // '\x00'.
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
    // Names the token for the "found ..." part of messages: strings in double quotes, other tokens
    // in single quotes, both passed through printable.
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
    // Every parse error has the form "line L, column C: message".
    throw std::invalid_argument(fmt::format("line {}, column {}: {}", position.line, position.column, message));
}

void throw_syntax_error(const Token& token, std::string_view message)
{
    throw_error_at(token.position, fmt::format("{}, found {}", message, describe_token(token)));
}

// next_field indexes the keyword's fields and is the next one to read; node collects what has been
// read so far.
struct ConstructorParser::Frame
{
    ConstructorNode node;
    std::size_t next_field = 0;
    /// Opened by '(': a ')' must follow the fields.
    bool framed = false;
};

NodeId ConstructorParser::parse_framed(std::optional<Category> expected)
{
    const auto open = m_lexer.next();
    if (open.kind != TokenKind::open)
        throw_syntax_error(open, fmt::format("expected '(' opening {}", expected_constructor(expected)));
    return parse(expected, true);
}

// A bare body needs no closing parenthesis, so parse is told it is not framed.
NodeId ConstructorParser::parse_body(std::optional<Category> expected) { return parse(expected, false); }

void ConstructorParser::open_constructor(std::vector<Frame>& stack, std::optional<Category> expected, bool concept_or_role, bool framed)
{
    // The keyword token is taken before any check, so every refusal below points at it.
    const auto token = m_lexer.next();
    // The stack holds one frame per open constructor: with 1000, a constructor opened while 1000
    // are open is refused.
    if (stack.size() >= max_nesting_depth)
        throw_syntax_error(token, fmt::format("constructors may be nested at most {} levels deep", max_nesting_depth));
    const KeywordInfo* info = token.kind == TokenKind::word ? find_keyword(token.text) : nullptr;
    if (!info)
        throw_syntax_error(token, fmt::format("expected the keyword of {}", expected_constructor(expected)));
    // Checks run in this order, so an extension keyword in the base dialect is reported as such
    // even when its category is also wrong.
    if (info->ext_only && m_options.dialect == Dialect::base)
        throw_syntax_error(token, "register and argument constructors belong to the extension language; expected a base keyword");
    if (expected && info->category != *expected)
        throw_syntax_error(token, fmt::format("expected {}", expected_constructor(expected)));
    // concept_or_role is set for fields that accept either category; expected is empty in that
    // case.
    if (concept_or_role && info->category != Category::concept_ && info->category != Category::role)
        throw_syntax_error(token, "expected a concept or role constructor");
    // emplace_back may reallocate the stack, so references into the caller's frame must not be
    // used after this call.
    auto& frame = stack.emplace_back();
    frame.node.keyword = info;
    frame.node.position = token.position;
    frame.framed = framed;
}

NodeId ConstructorParser::parse(std::optional<Category> expected, bool framed)
{
    // Each loop pass reads one field of the innermost open constructor or, when its fields are
    // exhausted, completes it.
    std::vector<Frame> stack;
    open_constructor(stack, expected, false, framed);
    while (true)
    {
        auto& frame = stack.back();
        auto& node = frame.node;
        const auto& fields = node.keyword->fields;
        if (frame.next_field < fields.size())
        {
            const auto field = fields[frame.next_field++];
            using language::FieldKind;
            switch (field.kind)
            {
                case FieldKind::predicate:
                    node.predicate = parse_name("a predicate name in double quotes");
                    break;
                case FieldKind::polarity:
                    // An optional polarity is skipped when the next token is not true or false;
                    // continue bypasses the fields_read increment, so fields_read counts only the
                    // fields the text gave.
                    if (field.optional && !polarity_follows())
                        continue;
                    node.polarity = parse_bool();
                    break;
                case FieldKind::number:
                // Numbers and argument identifiers share the node's number slot.
                case FieldKind::argument_identifier:
                    node.number = parse_number();
                    break;
                case FieldKind::register_identifier:
                {
                    // The token is peeked before parse_number takes it, so an out-of-range error
                    // points at the number itself.
                    const auto token_before = m_lexer.peek();
                    node.number = parse_number();
                    if (*node.number >= max_registers)
                        throw_syntax_error(token_before, fmt::format("expected a register identifier from 0 to {}", max_registers - 1));
                    break;
                }
                case FieldKind::object:
                    node.objects.push_back(parse_name("an object name in double quotes"));
                    break;
                case FieldKind::objects:
                    // Zero or more quoted names: the list ends at the first token that is not a
                    // string.
                    while (m_lexer.peek().kind == TokenKind::string)
                        node.objects.push_back(parse_name("an object name in double quotes"));
                    break;
                case FieldKind::concept_argument:
                case FieldKind::role_argument:
                case FieldKind::concept_or_role_argument:
                {
                    if (field.optional && !argument_follows())
                        continue;
                    // Counted here, before either path below continues past the shared increment.
                    ++node.fields_read;
                    const bool concept_or_role = field.kind == FieldKind::concept_or_role_argument;
                    // Concept and role fields fix the nested category; a concept-or-role field
                    // leaves it empty and passes concept_or_role to open_constructor instead.
                    const auto category = field.kind == FieldKind::concept_argument ? std::optional(Category::concept_)
                                          : field.kind == FieldKind::role_argument  ? std::optional(Category::role)
                                                                                     : std::nullopt;
                    const auto& token = m_lexer.peek();
                    // Only an unreserved bare word becomes a non-terminal, and only when the
                    // options allow them; it gets no forest node.
                    if (token.kind == TokenKind::word && m_options.allow_non_terminals && !is_reserved_word(token.text))
                    {
                        const auto name = m_lexer.next();
                        node.arguments.push_back(NonTerminalReference { std::string(name.text), name.position });
                        continue;
                    }
                    if (token.kind != TokenKind::open)
                        throw_syntax_error(token,
                                           fmt::format("expected '(' opening {}",
                                                       concept_or_role ? std::string("a concept or role constructor") : expected_constructor(category)));
                    m_lexer.next();
                    // The nested frame is now on top, so the next pass reads its fields; its id is
                    // appended to this node's arguments when it completes.
                    open_constructor(stack, category, concept_or_role, true);  // `frame` and `node` dangle from here
                    continue;
                }
            }
            ++node.fields_read;
            continue;
        }
        // Only constructors opened by '(' need ')'; the outermost body from parse_body ends after
        // its last field.
        if (frame.framed)
        {
            const auto close = m_lexer.next();
            if (close.kind != TokenKind::close)
                throw_syntax_error(close, fmt::format("expected ')' closing {}", node.keyword_text()));
        }
        // The node enters the forest only now, after all its nested constructors, so their ids are
        // smaller than its own.
        const auto id = m_forest.add(std::move(node));
        stack.pop_back();
        if (stack.empty())
            return id;
        // Arguments are appended in completion order, which is text order, interleaved with
        // non-terminal references.
        stack.back().node.arguments.push_back(id);
    }
}

bool ConstructorParser::argument_follows() const
{
    const auto& token = m_lexer.peek();
    // Accepts the same two forms as parse: '(' or, where allowed, an unreserved bare word.
    return token.kind == TokenKind::open || (m_options.allow_non_terminals && token.kind == TokenKind::word && !is_reserved_word(token.text));
}

bool ConstructorParser::polarity_follows() const
{
    const auto& token = m_lexer.peek();
    // Only the exact lowercase words count, as in parse_bool.
    return token.kind == TokenKind::word && (token.text == "true" || token.text == "false");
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
    // is_number rejects signs and empty text before from_chars. Values above the 32-bit range,
    // such as 4294967296, make from_chars report result_out_of_range, which gives the range
    // message.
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

Token Lexer::expect(TokenKind kind, std::string_view what)
{
    const auto token = next();
    if (token.kind != kind)
        throw_syntax_error(token, fmt::format("expected {}", what));
    return token;
}

void Lexer::expect_word(std::string_view word)
{
    const auto token = next();
    if (token.kind != TokenKind::word || token.text != word)
        throw_syntax_error(token, fmt::format("expected '{}'", word));
}

void Lexer::expect_end()
{
    const auto end = next();
    if (end.kind != TokenKind::end)
        throw_syntax_error(end, "expected the end of the description");
}

QuotedName ConstructorParser::parse_name(std::string_view what)
{
    const auto token = m_lexer.next();
    if (token.kind != TokenKind::string)
        throw_syntax_error(token, fmt::format("expected {}", what));
    // The text is copied because the token only views the description, which the parsed result may
    // outlive.
    return QuotedName { std::string(token.text), token.position };
}

ParsedConstructor parse_constructor(std::string_view description, Category category, ParseOptions options)
{
    Lexer lexer(description);
    ParsedConstructor parsed;
    ConstructorParser parser(lexer, options, parsed.forest);
    // A leading '(' means the outermost constructor is framed; otherwise its keyword must come
    // first.
    parsed.root = lexer.peek().kind == TokenKind::open ? parser.parse_framed(category) : parser.parse_body(category);
    const auto& rest = lexer.peek();
    // Anything after the constructor, such as an extra ')', is refused at its position.
    if (rest.kind != TokenKind::end)
        throw_syntax_error(rest, "expected the end of the description");
    return parsed;
}

namespace base {
// The base and ext wrappers differ only in dialect; none of them allows non-terminals.
ParsedConstructor parse_concept_ast(const std::string& description)
{
    return parse_constructor(description, Category::concept_, { Dialect::base, false });
}
ParsedConstructor parse_role_ast(const std::string& description)
{
    return parse_constructor(description, Category::role, { Dialect::base, false });
}
ParsedConstructor parse_boolean_ast(const std::string& description)
{
    return parse_constructor(description, Category::boolean, { Dialect::base, false });
}
ParsedConstructor parse_numerical_ast(const std::string& description)
{
    return parse_constructor(description, Category::numerical, { Dialect::base, false });
}
}

namespace ext {
ParsedConstructor parse_concept_ast(const std::string& description)
{
    return parse_constructor(description, Category::concept_, { Dialect::ext, false });
}
ParsedConstructor parse_role_ast(const std::string& description)
{
    return parse_constructor(description, Category::role, { Dialect::ext, false });
}
ParsedConstructor parse_boolean_ast(const std::string& description)
{
    return parse_constructor(description, Category::boolean, { Dialect::ext, false });
}
ParsedConstructor parse_numerical_ast(const std::string& description)
{
    return parse_constructor(description, Category::numerical, { Dialect::ext, false });
}
}

}
