#pragma once

// S-expressions of PDDL text, with the line of every token for error messages.
// Symbols are lower-cased (PDDL names are case-insensitive); ';' starts a comment.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dremo::formalism::pddl {

struct SExpr
{
    bool is_list = false;
    std::string symbol;
    std::vector<SExpr> items;
    std::uint32_t line = 0;

    bool is_symbol() const noexcept { return !is_list; }
    bool is_symbol(std::string_view s) const noexcept { return !is_list && symbol == s; }
    /// A list whose first item is the symbol `head`.
    bool has_head(std::string_view head) const noexcept { return is_list && !items.empty() && items.front().is_symbol(head); }
    /// The symbol, or "(" followed by the first symbol, for naming the expression in messages.
    std::string describe() const;
};

/// Reads the single top-level expression of `text`. Throws std::invalid_argument
/// "<source>:<line>: <message>" on unbalanced parentheses or stray text.
SExpr read_sexpr(std::string_view text, const std::string& source);

/// Throws std::invalid_argument "<source>:<line>: <message>".
[[noreturn]] void fail(const std::string& source, std::uint32_t line, const std::string& message);

}
