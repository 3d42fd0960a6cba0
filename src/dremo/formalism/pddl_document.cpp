/*
 * Shared checks for the readers of PDDL domain and problem documents: loading a file's bytes,
 * matching the `(define (KIND NAME) ...)` header, taking a section's keyword, validating the
 * requirement list and parsing numbers. Each check reports malformed input through pddl::fail,
 * with the source name and the line of the offending expression. Callers can therefore use the
 * returned value without testing it further.
 */
#include "dremo/formalism/pddl_document.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace dremo::formalism::planning::reader {

using pddl::fail;
using pddl::SExpr;

namespace {

// Requirements that are accepted; a requirement that passes the unsupported check must still be in
// this set.
const std::set<std::string, std::less<>> supported_requirements = {
    ":strips",
    ":typing",
    ":negative-preconditions",
    ":equality",
    ":derived-predicates",
    ":action-costs",
    ":existential-preconditions",
    ":universal-preconditions",
    ":quantified-preconditions",
    ":disjunctive-preconditions",
    ":conditional-effects",
    ":adl",
};

// Known requirements that are rejected with a message calling them unsupported rather than
// unknown.
const std::set<std::string, std::less<>> known_unsupported_requirements = {
    ":numeric-fluents",
    ":fluents",
    ":object-fluents",
    ":durative-actions",
    ":duration-inequalities",
    ":continuous-effects",
    ":timed-initial-literals",
    ":timed-initial-fluents",
    ":preferences",
    ":constraints",
    ":time",
    ":non-deterministic",
    ":probabilistic-effects",
};

}

std::vector<std::string> read_requirements(const SExpr& section, const std::string& source)
{
    std::vector<std::string> result;
    // Item 0 is the ':requirements' keyword itself. Repeats are kept once, in the order they first
    // appear, so '(:requirements :strips :typing :strips)' gives [':strips', ':typing'].
    for (std::size_t i = 1; i < section.items.size(); ++i)
    {
        const auto& item = section.items[i];
        if (!item.is_symbol() || item.symbol.empty() || item.symbol.front() != ':')
            fail(source, item.line, fmt::format("Expected a requirement such as ':strips' but found '{}'", item.describe()));
        if (known_unsupported_requirements.contains(item.symbol))
            fail(source, item.line, fmt::format("Unsupported requirement '{}'", item.symbol));
        if (!supported_requirements.contains(item.symbol))
            fail(source, item.line, fmt::format("Unknown requirement '{}'", item.symbol));
        if (std::find(result.begin(), result.end(), item.symbol) == result.end())
            result.push_back(item.symbol);
    }
    return result;
}

double read_number(const SExpr& e, const std::string& source)
{
    if (!e.is_symbol())
        fail(source, e.line, fmt::format("Expected a number but found '{}'", e.describe()));
    double value = 0.0;
    const auto* begin = e.symbol.data();
    const auto* end = begin + e.symbol.size();
    // from_chars must consume the whole symbol, so '3x' fails because it stops early. 'inf' and
    // 'nan' parse but fail the finiteness test.
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        fail(source, e.line, fmt::format("Expected a number but found '{}'", e.symbol));
    return value;
}

std::string read_file(const std::string& path)
{
    // The system would open the path only up to the NUL: another file.
    if (path.find('\0') != std::string::npos)
        throw std::invalid_argument("embedded null byte");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::invalid_argument(fmt::format("Cannot open file '{}'", path));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// `(define (<kind> NAME) sections...)`: returns NAME.
std::string read_header(const SExpr& root, std::string_view kind, const std::string& source)
{
    if (!root.has_head("define"))
        fail(source, root.line, fmt::format("Expected '(define ({} ...) ...)' but found '{}'", kind, root.describe()));
    // When 'define' has no second item, the error points at the define's own line and shows ')' as
    // what was found.
    if (root.items.size() < 2 || !root.items[1].has_head(kind))
        fail(source,
             root.items.size() < 2 ? root.line : root.items[1].line,
             fmt::format("Expected '({} NAME)' after 'define' but found '{}'", kind, root.items.size() < 2 ? ")" : root.items[1].describe()));
    const auto& header = root.items[1];
    if (header.items.size() != 2 || !header.items[1].is_symbol())
        fail(source, header.line, fmt::format("Expected '({} NAME)'", kind));
    return header.items[1].symbol;
}

const SExpr& section_keyword(const SExpr& section, const std::string& source)
{
    // A section must be a non-empty list whose first item is a symbol starting with ':'.
    if (!section.is_list || section.items.empty() || !section.items.front().is_symbol() || section.items.front().symbol.front() != ':')
        fail(source, section.line, fmt::format("Expected a section such as '(:requirements ...)' but found '{}'", section.describe()));
    return section.items.front();
}

}
