/*
 * Turns parsed s-expressions into typed name lists, variable lists, terms and condition trees,
 * checking each name against the domain's type and predicate-arity tables and against a scope of
 * variable names. Every error goes through fail with the source and the line of the offending
 * item. formula threads one mutable scope vector through its recursion: quantifiers push their
 * variables before reading the body and pop them after, so term sees exactly the variables of the
 * enclosing schema and quantifiers. Names that are not variables count as objects only when the
 * lookup callback given at construction accepts them.
 */
#include "dremo/formalism/condition_reader.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace dremo::formalism::planning::reader {

using pddl::fail;
using pddl::SExpr;

SyntaxReader::SyntaxReader(const std::string& source, const DomainNames& names, ObjectLookup object_exists) :
    m_source(source),
    m_names(names),
    m_object_exists(std::move(object_exists))
{
}

std::vector<TypedName> SyntaxReader::typed_list(const std::vector<SExpr>& items, std::size_t begin, bool variables) const
{
    std::vector<TypedName> result;
    // untyped_from is where the run of names still waiting for a type starts; in `a b - t c`, a
    // and b take t at the '-', and c, left over at the end, takes object.
    std::size_t untyped_from = 0;
    for (std::size_t i = begin; i < items.size(); ++i)
    {
        const auto& item = items[i];
        if (item.is_symbol("-"))
        {
            if (i + 1 >= items.size())
                fail(m_source, item.line, "Expected a type after '-'");
            // No pending name means '-' came first or right after another type, as in `a - t - u`.
            if (untyped_from == result.size())
                fail(m_source, item.line, "Expected a name before '-'");
            // The index skips past the type item, so it is not read as a name.
            const auto types = type_names(items[++i]);
            for (auto j = untyped_from; j < result.size(); ++j)
                result[j].types = types;
            untyped_from = result.size();
            continue;
        }
        if (!item.is_symbol())
            fail(m_source, item.line, fmt::format("Expected a {} but found '{}'", variables ? "variable" : "name", item.describe()));
        if (variables && !is_variable_name(item.symbol))
            fail(m_source, item.line, fmt::format("Expected a variable such as '?x' but found '{}'", item.symbol));
        if (!variables && !is_name(item.symbol))
            fail(m_source, item.line, fmt::format("Expected a name but found '{}'", item.symbol));
        result.push_back({ item.symbol, {}, item.line });
    }
    for (auto j = untyped_from; j < result.size(); ++j)
        result[j].types = { "object" };
    return result;
}

std::vector<std::string> SyntaxReader::type_names(const SExpr& type) const
{
    if (type.is_symbol())
    {
        if (!is_name(type.symbol))
            fail(m_source, type.line, fmt::format("Expected a type name but found '{}'", type.symbol));
        return { type.symbol };
    }
    // `(either)` with no type is refused by the size check.
    if (!type.has_head("either") || type.items.size() < 2)
        fail(m_source, type.line, fmt::format("Expected a type name or '(either ...)' but found '{}'", type.describe()));
    std::vector<std::string> result;
    for (std::size_t i = 1; i < type.items.size(); ++i)
    {
        if (!type.items[i].is_symbol() || !is_name(type.items[i].symbol))
            fail(m_source, type.items[i].line, fmt::format("Expected a type name but found '{}'", type.items[i].describe()));
        result.push_back(type.items[i].symbol);
    }
    return result;
}

std::vector<TypeIndex> SyntaxReader::resolve_types(const std::vector<std::string>& type_names, std::uint32_t line) const
{
    std::vector<TypeIndex> result;
    for (const auto& name : type_names)
    {
        const auto it = m_names.types.find(name);
        if (it == m_names.types.end())
            fail(m_source, line, fmt::format("Undeclared type '{}'", name));
        // Duplicates are dropped in first-seen order, so `(either t t)` resolves to one type; an
        // undeclared name fails at the caller's line.
        if (std::find(result.begin(), result.end(), it->second) == result.end())
            result.push_back(it->second);
    }
    return result;
}

std::vector<VariableAst> SyntaxReader::variable_list(const SExpr& list) const { return variables(list, true); }

std::vector<VariableAst> SyntaxReader::placeholder_list(const SExpr& list) const { return variables(list, false); }

std::vector<VariableAst> SyntaxReader::variables(const SExpr& list, bool refuse_repeats) const
{
    if (!list.is_list)
        fail(m_source, list.line, fmt::format("Expected a parenthesized variable list but found '{}'", list.describe()));
    std::vector<VariableAst> result;
    for (auto& typed : typed_list(list.items, 0, true))
    {
        // Only variable_list refuses repeats, comparing each name with those already read, which
        // is quadratic in the list length.
        if (refuse_repeats)
            for (const auto& other : result)
                if (other.name == typed.name)
                    fail(m_source, typed.line, fmt::format("Duplicate variable '{}'", typed.name));
        result.push_back({ typed.name, resolve_types(typed.types, typed.line), typed.line });
    }
    return result;
}

TermAst SyntaxReader::term(const SExpr& item, const std::vector<std::string>& scope) const
{
    if (!item.is_symbol())
        fail(m_source, item.line, fmt::format("Expected a variable or an object but found '{}'", item.describe()));
    if (is_variable_name(item.symbol))
    {
        // Any variable in the current scope vector is accepted, whether the schema or an enclosing
        // quantifier binds it.
        if (std::find(scope.begin(), scope.end(), item.symbol) == scope.end())
            fail(m_source, item.line, fmt::format("Undeclared variable '{}'", item.symbol));
        return { true, item.symbol, item.line };
    }
    if (!m_object_exists(item.symbol))
        fail(m_source, item.line, fmt::format("Undeclared object '{}'", item.symbol));
    return { false, item.symbol, item.line };
}

std::vector<TermAst> SyntaxReader::atom_terms(const SExpr& atom, const std::vector<std::string>& scope) const
{
    // Callers must pass a list whose first item is a symbol; this method reads it without
    // checking, and counts the arguments as the items after that name.
    const auto& name = atom.items.front().symbol;
    const auto it = m_names.predicate_arities.find(name);
    if (it == m_names.predicate_arities.end())
        fail(m_source, atom.line, fmt::format("Unknown predicate '{}'", name));
    if (atom.items.size() - 1 != it->second)
        fail(m_source, atom.line, fmt::format("Wrong number of arguments for predicate '{}': expected {}, got {}", name, it->second, atom.items.size() - 1));
    std::vector<TermAst> terms;
    for (std::size_t i = 1; i < atom.items.size(); ++i)
        terms.push_back(term(atom.items[i], scope));
    return terms;
}

FormulaAst SyntaxReader::formula(const SExpr& e, std::vector<std::string>& scope) const
{
    using K = FormulaAst::Kind;
    FormulaAst f;
    f.line = e.line;
    if (!e.is_list)
        fail(m_source, e.line, fmt::format("Expected a condition in parentheses but found '{}'", e.symbol));
    // An empty list `()` returns the node with only its line set, leaving its kind at the default.
    if (e.items.empty())
        return f;
    const auto& head = e.items.front();
    if (!head.is_symbol())
        fail(m_source, head.line, "Expected a predicate or a connective after '('");
    const auto& h = head.symbol;
    const auto argc = e.items.size() - 1;
    // All children share the same scope vector; each child's pushes are undone before the next
    // child is read.
    auto children = [&](std::size_t from)
    {
        for (std::size_t i = from; i < e.items.size(); ++i)
            f.children.push_back(formula(e.items[i], scope));
    };
    // `and` and `or` accept any number of children, including none.
    if (h == "and")
    {
        f.kind = K::AND;
        children(1);
    }
    else if (h == "or")
    {
        f.kind = K::OR;
        children(1);
    }
    else if (h == "not")
    {
        expect_arguments(e, 1);
        f.kind = K::NOT;
        children(1);
    }
    else if (h == "imply")
    {
        expect_arguments(e, 2);
        f.kind = K::IMPLY;
        children(1);
    }
    else if (h == "exists" || h == "forall")
    {
        expect_arguments(e, 2);
        f.kind = h == "exists" ? K::EXISTS : K::FORALL;
        // Repeats within one quantifier fail, but a name already bound outside may be pushed
        // again; lookup by find still finds it.
        f.variables = variable_list(e.items[1]);
        for (const auto& v : f.variables)
            scope.push_back(v.name);
        f.children.push_back(formula(e.items[2], scope));
        // Popping by count is correct because every nested call leaves the vector at the size it
        // found it.
        scope.resize(scope.size() - f.variables.size());
    }
    else if (h == "=")
    {
        expect_arguments(e, 2);
        f.kind = K::EQUALITY;
        for (std::size_t i = 1; i <= 2; ++i)
        {
            // A list argument such as `(= (f ?x) 3)` would be a numeric comparison, which is
            // refused.
            if (e.items[i].is_list)
                fail(m_source, e.items[i].line, "Unsupported construct: numeric comparison '='");
            f.terms.push_back(term(e.items[i], scope));
        }
    }
    else if (h == "<" || h == ">" || h == "<=" || h == ">=")
        fail(m_source, head.line, fmt::format("Unsupported construct: numeric comparison '{}'", h));
    else if (h == "preference")
        fail(m_source, head.line, "Unsupported construct: 'preference'");
    else if (h == "when" || h == "increase" || h == "decrease" || h == "assign")
        fail(m_source, head.line, fmt::format("Unexpected effect '{}' in a condition", h));
    else
    {
        (void) argc;
        // Any other head is taken as a predicate; atom_terms rejects names missing from the arity
        // table.
        f.kind = K::ATOM;
        f.predicate = h;
        f.terms = atom_terms(e, scope);
    }
    return f;
}

void SyntaxReader::expect_arguments(const SExpr& e, std::size_t n) const
{
    // The count excludes the head, so `(not a b)` reports got 2.
    if (e.items.size() - 1 != n)
        fail(m_source, e.line, fmt::format("'{}' takes {} argument{}, got {}", e.items.front().symbol, n, n == 1 ? "" : "s", e.items.size() - 1));
}

std::vector<std::string> names_of(const std::vector<VariableAst>& variables)
{
    std::vector<std::string> names;
    for (const auto& v : variables)
        names.push_back(v.name);
    return names;
}

}
