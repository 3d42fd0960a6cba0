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

enum class Category : std::uint8_t
{
    concept_,
    role,
    boolean,
    numerical,
};

std::string_view category_name(Category category) noexcept;

/// The category of the constructor category tag C.
template<typename C>
constexpr Category category_of()
{
    if constexpr (std::is_same_v<C, ConceptTag>)
        return Category::concept_;
    else if constexpr (std::is_same_v<C, RoleTag>)
        return Category::role;
    else if constexpr (std::is_same_v<C, BooleanTag>)
        return Category::boolean;
    else
        return Category::numerical;
}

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

/// Every keyword of the constructor language.
enum class Keyword : std::uint8_t
{
    c_bot,
    c_top,
    c_atomic_state,
    c_atomic_goal,
    c_and,
    c_or,
    c_not,
    c_all,
    c_some,
    c_at_least,
    c_at_most,
    c_exactly,
    c_subset,
    c_same_as,
    c_fillers,
    c_one_of,
    c_nominal,
    c_register,
    c_argument,
    r_universal,
    r_atomic_state,
    r_atomic_goal,
    r_and,
    r_or,
    r_complement,
    r_inverse,
    r_composition,
    r_transitive_closure,
    r_reflexive_transitive_closure,
    r_restriction,
    r_identity,
    r_register,
    r_argument,
    b_atomic_state,
    b_atomic_goal,
    b_nonempty,
    b_argument,
    n_count,
    n_distance,
    n_argument,
};

struct KeywordInfo
{
    Keyword keyword;
    std::string_view text;
    Category category;
    /// One letter per field: P predicate name, o optional polarity, b polarity, N number,
    /// I register identifier, A argument identifier, C/R concept/role argument,
    /// c optional concept argument, X concept-or-role argument, O object name,
    /// * zero or more object names.
    std::string_view fields;
    bool ext_only;
};

const KeywordInfo* find_keyword(std::string_view text) noexcept;
const KeywordInfo& keyword_info(Keyword keyword) noexcept;

struct QuotedName
{
    std::string name;
    Position position;
};

struct ConstructorNode;

/// A non-terminal named where a constructor argument stands (grammar rules only).
struct NonTerminalReference
{
    std::string name;
    Position position;
};

using Argument = std::variant<std::unique_ptr<ConstructorNode>, NonTerminalReference>;

/// A parsed constructor: its keyword and its fields by kind, in text order.
struct ConstructorNode
{
    Keyword keyword;
    Position position;
    std::optional<QuotedName> predicate;
    std::optional<bool> polarity;
    std::optional<std::uint32_t> number;
    std::vector<Argument> arguments;
    std::vector<QuotedName> objects;

    Category category() const noexcept { return keyword_info(keyword).category; }
};

/// Category of an argument: the nested constructor's, or none for a non-terminal.
std::optional<Category> argument_category(const Argument& argument) noexcept;
Position argument_position(const Argument& argument) noexcept;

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

struct ParseOptions
{
    Dialect dialect = Dialect::base;
    /// Accept bare names as non-terminal arguments (grammar rules).
    bool allow_non_terminals = false;
};

/// Recursive-descent reader of constructors over a Lexer, for use inside other readers.
/// Constructors nested deeper than `max_nesting_depth` are refused, so that a hostile
/// description cannot exhaust the stack of the reader or of the code walking its tree.
class ConstructorParser
{
public:
    static constexpr std::uint32_t max_nesting_depth = 1000;

    ConstructorParser(Lexer& lexer, ParseOptions options) : m_lexer(lexer), m_options(options) {}

    /// Reads "(" body ")"; `expected` restricts the category.
    std::unique_ptr<ConstructorNode> parse_framed(std::optional<Category> expected);
    /// Reads a body whose keyword token is next; `expected` restricts the category.
    std::unique_ptr<ConstructorNode> parse_body(std::optional<Category> expected);

private:
    Argument parse_argument(std::optional<Category> expected, bool concept_or_role);
    bool argument_follows() const;
    bool parse_bool();
    std::uint32_t parse_number();
    QuotedName parse_name(std::string_view what);

    Lexer& m_lexer;
    ParseOptions m_options;
    std::uint32_t m_depth = 0;
};

/// Parses a whole description holding one constructor of the given category, framed or
/// not; throws std::invalid_argument for anything malformed.
std::unique_ptr<ConstructorNode> parse_constructor(std::string_view description, Category category, ParseOptions options);

namespace base {
std::unique_ptr<ConstructorNode> parse_concept_ast(const std::string& description);
std::unique_ptr<ConstructorNode> parse_role_ast(const std::string& description);
std::unique_ptr<ConstructorNode> parse_boolean_ast(const std::string& description);
std::unique_ptr<ConstructorNode> parse_numerical_ast(const std::string& description);
}

namespace ext {
std::unique_ptr<ConstructorNode> parse_concept_ast(const std::string& description);
std::unique_ptr<ConstructorNode> parse_role_ast(const std::string& description);
std::unique_ptr<ConstructorNode> parse_boolean_ast(const std::string& description);
std::unique_ptr<ConstructorNode> parse_numerical_ast(const std::string& description);
}

}
