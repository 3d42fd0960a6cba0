#pragma once

// Syntax of DL constructor descriptions, as the text forms print them:
//
//   constructor := "(" body ")"          body := KEYWORD field*
//   field       := "(" body ")"          a nested constructor of the field's category
//                | NAME                  a non-terminal, where the caller allows them
//                | "\"" chars "\""       a predicate or object name
//                | "true" | "false" | DIGITS
//
// A description may give its outermost constructor with or without the parentheses.
// The extension dialect adds the register and argument keywords.

#include "velka/kr/dl/language/keywords.hpp"
#include "velka/kr/dl/tags.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace velka::kr::dl::grammar::parser {

using language::Category;
using language::category_name;
using language::category_of;
using language::find_keyword;
using language::KeywordInfo;

enum class Dialect : std::uint8_t
{
    base,
    ext,
};

/// Line and column (both from 1; columns count characters) of a token.
struct Position
{
    std::uint32_t line = 1;
    std::uint32_t column = 1;
};

struct QuotedName
{
    std::string name;
    Position position;
};

/// A non-terminal named where a constructor argument stands (grammar rules only).
struct NonTerminalReference
{
    std::string name;
    Position position;
};

/// A constructor's place in its forest.
struct NodeId
{
    std::uint32_t value = 0;
};

using Argument = std::variant<NodeId, NonTerminalReference>;

/// A parsed constructor: its keyword and its fields by kind, in text order.
struct ConstructorNode
{
    const KeywordInfo* keyword = nullptr;
    Position position;
    std::optional<QuotedName> predicate;
    std::optional<bool> polarity;
    std::optional<std::uint32_t> number;
    std::vector<Argument> arguments;
    std::vector<QuotedName> objects;
    /// How many of the keyword's fields the text gave (an optional one may be missing).
    std::uint8_t fields_read = 0;

    Category category() const noexcept { return keyword->category; }
    std::string_view keyword_text() const noexcept { return keyword->text; }
};

/// Parsed constructors in the order they were completed: every nested constructor comes
/// before the one that holds it, so a walk in this order meets arguments first and
/// needs no recursion.
class ConstructorForest
{
public:
    const ConstructorNode& operator[](NodeId id) const { return m_nodes.at(id.value); }
    NodeId add(ConstructorNode node);
    std::size_t size() const noexcept { return m_nodes.size(); }

private:
    std::vector<ConstructorNode> m_nodes;
};

/// A parsed description: its constructors and the outermost one.
struct ParsedConstructor
{
    ConstructorForest forest;
    NodeId root;

    const ConstructorNode& node() const { return forest[root]; }
};

/// Visits the constructors below `root` depth first in text order, keeping its own stack
/// instead of recursing: on_name(id, i, reference) for a non-terminal standing as the
/// i-th argument of constructor `id`, and on_leave(id) once every argument of `id` is
/// done (so nested constructors are left before the constructors holding them).
template<typename OnName, typename OnLeave>
void walk_constructors(const ConstructorForest& forest, NodeId root, OnName&& on_name, OnLeave&& on_leave)
{
    struct Frame
    {
        NodeId id;
        std::size_t next_argument;
    };
    std::vector<Frame> stack { Frame { root, 0 } };
    while (!stack.empty())
    {
        const auto id = stack.back().id;
        const auto& node = forest[id];
        const auto i = stack.back().next_argument;
        if (i < node.arguments.size())
        {
            ++stack.back().next_argument;
            if (const auto* name = std::get_if<NonTerminalReference>(&node.arguments[i]))
                on_name(id, i, *name);
            else
                stack.push_back(Frame { std::get<NodeId>(node.arguments[i]), 0 });
            continue;
        }
        stack.pop_back();
        on_leave(id);
    }
}

/// Category of an argument: the nested constructor's, or none for a non-terminal.
std::optional<Category> argument_category(const ConstructorForest& forest, const Argument& argument);
Position argument_position(const ConstructorForest& forest, const Argument& argument);

enum class TokenKind : std::uint8_t
{
    open,
    close,
    string,
    word,
    end,
};

struct Token
{
    TokenKind kind;
    std::string_view text;  // a string's text without its quotes
    Position position;
};

/// Splits a description into tokens; keeps positions for error messages.
class Lexer
{
public:
    explicit Lexer(std::string_view text);

    const Token& peek() const noexcept { return m_current; }
    Token next();

    /// The next token, which must be of `kind`; otherwise "expected <what>" at that token.
    Token expect(TokenKind kind, std::string_view what);
    /// The next token, which must be the bare word `word`.
    void expect_word(std::string_view word);
    /// Refuses anything after the description.
    void expect_end();

private:
    Token scan();
    void advance(std::size_t bytes);

    std::string_view m_text;
    std::size_t m_offset = 0;
    Position m_position;
    Token m_current;
};

/// Throws std::invalid_argument naming the token's line and column.
[[noreturn]] void throw_syntax_error(const Token& token, std::string_view message);
[[noreturn]] void throw_error_at(Position position, std::string_view message);
std::string describe_token(const Token& token);
/// Text for messages, with control characters (a NUL among them) spelled out as \xNN.
std::string printable(std::string_view text);

struct ParseOptions
{
    Dialect dialect = Dialect::base;
    /// Accept bare names as non-terminal arguments (grammar rules).
    bool allow_non_terminals = false;
};

/// Reader of constructors over a Lexer, for use inside other readers. It keeps its own
/// stack instead of recursing, and constructors nested deeper than `max_nesting_depth`
/// are refused, so that a hostile description cannot exhaust the memory of the reader or
/// of the code walking its tree.
class ConstructorParser
{
public:
    static constexpr std::uint32_t max_nesting_depth = 1000;

    ConstructorParser(Lexer& lexer, ParseOptions options, ConstructorForest& forest) : m_lexer(lexer), m_options(options), m_forest(forest) {}

    /// Reads "(" body ")"; `expected` restricts the category.
    NodeId parse_framed(std::optional<Category> expected);
    /// Reads a body whose keyword token is next; `expected` restricts the category.
    NodeId parse_body(std::optional<Category> expected);

private:
    struct Frame;

    NodeId parse(std::optional<Category> expected, bool framed);
    void open_constructor(std::vector<Frame>& stack, std::optional<Category> expected, bool concept_or_role, bool framed);
    bool argument_follows() const;
    bool polarity_follows() const;
    bool parse_bool();
    std::uint32_t parse_number();
    QuotedName parse_name(std::string_view what);

    Lexer& m_lexer;
    ParseOptions m_options;
    ConstructorForest& m_forest;
};

/// Parses a whole description holding one constructor of the given category, framed or
/// not; throws std::invalid_argument for anything malformed.
ParsedConstructor parse_constructor(std::string_view description, Category category, ParseOptions options);

namespace base {
ParsedConstructor parse_concept_ast(const std::string& description);
ParsedConstructor parse_role_ast(const std::string& description);
ParsedConstructor parse_boolean_ast(const std::string& description);
ParsedConstructor parse_numerical_ast(const std::string& description);
}

namespace ext {
ParsedConstructor parse_concept_ast(const std::string& description);
ParsedConstructor parse_role_ast(const std::string& description);
ParsedConstructor parse_boolean_ast(const std::string& description);
ParsedConstructor parse_numerical_ast(const std::string& description);
}

}
