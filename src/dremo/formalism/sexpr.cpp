/*
 * Turns PDDL text into a tree of SExpr through a recursive-descent Reader whose position, current
 * line and nesting depth are shared by all its methods. read_sexpr builds a Reader and calls
 * read_document, which accepts exactly one top-level list. read_list and read_symbol fill that
 * list item by item, and skip_space runs between tokens to step over whitespace and ';' comments
 * while counting newlines. Every error goes through fail, which throws std::invalid_argument
 * prefixed with the source and the line.
 */
#include "dremo/formalism/sexpr.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace dremo::formalism::pddl {

// A list headed by another list yields only "(", and the "(" + head form has no closing
// parenthesis, so the text names the start of the expression.
std::string SExpr::describe() const
{
    if (!is_list)
        return symbol;
    if (items.empty())
        return "()";
    if (items.front().is_symbol())
        return "(" + items.front().symbol;
    return "(";
}

void fail(const std::string& source, std::uint32_t line, const std::string& message)
{
    throw std::invalid_argument(fmt::format("{}:{}: {}", source, line, message));
}

namespace {

// Bounds the recursion of read_list: m_depth starts at 0, so the 257th nested '(' fails.
constexpr std::uint32_t max_depth = 256;

// Each byte below 0x20, and 0x7f, becomes "\x" plus two lowercase hex digits, so a tab turns into
// "\x09". All other bytes, including those above 0x7f, pass through unchanged.
std::string printable(std::string_view text)
{
    std::string result;
    for (const char c : text)
    {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7f)
            result += fmt::format("\\x{:02x}", code);
        else
            result += c;
    }
    return result;
}

class Reader
{
public:
    Reader(std::string_view text, const std::string& source) : m_text(text), m_source(source) {}

    SExpr read_document()
    {
        skip_space();
        // Also reached by input that holds only whitespace and comments.
        if (at_end())
            fail(m_source, m_line, "Empty input: expected '('");
        if (m_text[m_pos] != '(')
            fail(m_source, m_line, fmt::format("Expected '(' but found '{}'", peek_token()));
        auto result = read_list();
        // After the first list only whitespace and comments may follow. A leftover ')' is reported
        // as unbalanced and anything else as stray text.
        skip_space();
        if (!at_end())
        {
            if (m_text[m_pos] == ')')
                fail(m_source, m_line, "Unbalanced parentheses: unexpected ')'");
            fail(m_source, m_line, fmt::format("Unexpected text after the closing ')': '{}'", peek_token()));
        }
        return result;
    }

private:
    bool at_end() const noexcept { return m_pos >= m_text.size(); }

    void skip_space()
    {
        while (!at_end())
        {
            const char c = m_text[m_pos];
            // Newlines are handled apart from other whitespace so that m_line counts them.
            if (c == '\n')
            {
                ++m_line;
                ++m_pos;
            }
            else if (c == ';')
            {
                // The comment stops before its '\n', so the next iteration counts that line.
                while (!at_end() && m_text[m_pos] != '\n')
                    ++m_pos;
            }
            else if (std::isspace(static_cast<unsigned char>(c)))
                ++m_pos;
            else
                break;
        }
    }

    // Because ';' is a delimiter, a comment written right after a symbol, as in "a;x", ends the
    // symbol.
    static bool is_delimiter(char c) { return std::isspace(static_cast<unsigned char>(c)) || c == '(' || c == ')' || c == ';'; }

    /// The token at the reading position, control characters spelled out (`\x00`).
    std::string peek_token() const
    {
        std::size_t end = m_pos;
        while (end < m_text.size() && !is_delimiter(m_text[end]))
            ++end;
        // When the position sits on a delimiter such as ')', the token shown is that one character
        // rather than an empty string.
        return printable(m_text.substr(m_pos, std::max<std::size_t>(end - m_pos, 1)));
    }

    SExpr read_list()
    {
        SExpr list;
        list.is_list = true;
        // The error for a list that is never closed reports this line of the opening '(' rather
        // than the end of the text.
        list.line = m_line;
        if (++m_depth > max_depth)
            fail(m_source, m_line, fmt::format("Expressions are nested deeper than {} levels", max_depth));
        ++m_pos;
        while (true)
        {
            skip_space();
            if (at_end())
                fail(m_source, list.line, "Unbalanced parentheses: '(' is never closed");
            const char c = m_text[m_pos];
            if (c == ')')
            {
                ++m_pos;
                --m_depth;
                return list;
            }
            // Any character here is neither whitespace nor ')', so read_symbol always consumes at
            // least one character and the loop keeps advancing.
            if (c == '(')
                list.items.push_back(read_list());
            else
                list.items.push_back(read_symbol());
        }
    }

    SExpr read_symbol()
    {
        SExpr symbol;
        symbol.line = m_line;
        const auto start = m_pos;
        while (!at_end() && !is_delimiter(m_text[m_pos]))
        {
            const auto c = static_cast<unsigned char>(m_text[m_pos]);
            // A variable glued to a name, as in `(aircraft?a)`, is a token of its own.
            if (c == '?' && m_pos > start)
                break;
            if (c < 0x20 || c == 0x7f)
                fail(m_source, m_line, fmt::format("Invalid character (code {}) in '{}'", int(c), std::string(m_text.substr(start, m_pos - start))));
            // Lower-casing here lets is_symbol and has_head compare names without regard to case.
            symbol.symbol.push_back(static_cast<char>(std::tolower(c)));
            ++m_pos;
        }
        return symbol;
    }

    // Only a view of the text; the resulting tree holds its own copies of the symbols.
    std::string_view m_text;
    // A reference to the caller's string, which read_sexpr keeps alive for the Reader's whole
    // life.
    const std::string& m_source;
    std::size_t m_pos = 0;
    std::uint32_t m_line = 1;
    std::uint32_t m_depth = 0;
};

}

SExpr read_sexpr(std::string_view text, const std::string& source) { return Reader(text, source).read_document(); }

}
