/*
 * Turns PDDL domain and problem text into records in a shared repository. The text is parsed into
 * an S-expression tree, and its sections are collected first, then read in a fixed order:
 * requirements, types, constants, predicates and functions, then actions and axioms as syntax
 * trees checked against the DomainNames tables. Predicates are classified as static, fluent or
 * derived only after every action and axiom is read. ConditionCompiler then turns conditions, via
 * negation normal form, into conjunctions of literals, moving disjunctions and quantifiers into
 * auxiliary derived predicates and axioms. ProblemReader reuses the domain's names to read
 * objects, the initial state and a ground goal, and both readers end with a stratification check.
 */
#include "dremo/formalism/planning_domain.hpp"
#include "dremo/formalism/sexpr.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace dremo::formalism::planning {

using pddl::fail;
using pddl::SExpr;
using quon::Data;

namespace {

// ---------------------------------------------------------------------------
// Requirements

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

// These requirements are rejected as 'Unsupported'; any requirement that is in neither this set
// nor supported_requirements is 'Unknown'.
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

std::vector<std::string> read_requirements(const SExpr& section, const std::string& source)
{
    std::vector<std::string> result;
    // Item 0 is the keyword. Repeated requirements are kept once, in the order they are first
    // seen.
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

// ---------------------------------------------------------------------------
// Syntax trees of conditions and effects, with names resolved against the scope

bool is_variable_name(std::string_view s) { return s.size() > 1 && s.front() == '?'; }

/// Object, type and predicate names; digits may lead, as many generated problems have it.
bool is_name(std::string_view s) { return !s.empty() && s.front() != '?' && s.front() != ':' && s.front() != '-'; }

// One entry of a typed list as written, with its type names still unresolved: a single name, or
// the members of an '(either ...)'.
struct TypedName
{
    std::string name;
    std::vector<std::string> types;
    std::uint32_t line = 0;
};

// A variable or object name as written in an atom. term() has already checked it against the scope
// or the object lookup.
struct TermAst
{
    bool is_variable = false;
    std::string name;
    std::uint32_t line = 0;
};

// A declared variable, with its types resolved to indices and deduplicated.
struct VariableAst
{
    std::string name;
    std::vector<TypeIndex> types;
    std::uint32_t line = 0;
};

// One node of a condition. ATOM uses predicate and terms, EQUALITY uses two terms, and quantifiers
// use variables and one child. NOT has one child, IMPLY has premise then conclusion, and AND/OR
// have any number of children. TRUTH is the empty '()' condition.
struct FormulaAst
{
    enum class Kind
    {
        TRUTH,
        ATOM,
        EQUALITY,
        NOT,
        AND,
        OR,
        IMPLY,
        EXISTS,
        FORALL,
    };

    Kind kind = Kind::TRUTH;
    std::uint32_t line = 0;
    std::string predicate;
    std::vector<TermAst> terms;
    std::vector<FormulaAst> children;
    std::vector<VariableAst> variables;
};

// One positive or negative effect atom, with terms checked against the scope of its block.
struct EffectLiteralAst
{
    bool positive = true;
    std::string predicate;
    std::vector<TermAst> terms;
    std::uint32_t line = 0;
};

/// The effects under one `forall`/`when` nesting; block 0 is unconditional.
struct EffectBlockAst
{
    std::vector<VariableAst> variables;
    std::vector<FormulaAst> conditions;
    std::vector<EffectLiteralAst> literals;
};

// A function term '(f t ...)' that an 'increase (total-cost)' adds to the action's cost.
struct CostTermAst
{
    std::string function;
    std::vector<TermAst> terms;
    std::uint32_t line = 0;
};

// blocks[0] holds the unconditional effects. cost_constant is the sum of the numeric amounts of
// the action's total-cost increases.
struct ActionAst
{
    std::string name;
    std::uint32_t line = 0;
    std::vector<VariableAst> parameters;
    FormulaAst precondition;
    std::vector<EffectBlockAst> blocks;
    double cost_constant = 0.0;
    std::vector<CostTermAst> cost_functions;
};

// One ':derived' section: the head predicate, its parameters and the unnormalized body.
struct AxiomAst
{
    std::string predicate;
    std::uint32_t line = 0;
    std::vector<VariableAst> parameters;
    FormulaAst body;
};

// A ':predicates' entry, kept until classify_predicates decides its class.
struct PredicateDeclaration
{
    std::string name;
    std::uint32_t arity = 0;
    std::uint32_t line = 0;
};

// index stays default for 'total-cost', which gets no function record.
struct FunctionDeclaration
{
    FunctionIndex index;
    std::uint32_t arity = 0;
};

}

/// The name tables of a domain.
struct DomainNames
{
    std::string source;
    std::string domain_name;
    std::unordered_map<std::string, TypeIndex> types;
    std::unordered_map<std::string, ObjectIndex> constants;
    // Filled only by classify_predicates, after every action and axiom has been read.
    std::unordered_map<std::string, AnyPredicateIndex> predicates;
    // Filled by read_predicates before classification, so syntax checking can test arities while
    // `predicates` is still empty.
    std::unordered_map<std::string, std::uint32_t> predicate_arities;
    // Includes 'total-cost' when it is declared, with a default index and arity 0.
    std::unordered_map<std::string, FunctionDeclaration> functions;
    std::unordered_map<std::string, ActionIndex> actions;
    // Set by a '(total-cost)' declaration. It switches action costs from unit costs to the summed
    // increases, and it is required by 'increase' and ':metric'.
    bool has_total_cost = false;
};

namespace {

// ---------------------------------------------------------------------------
// Reading of typed lists, terms, conditions and effects

class SyntaxReader
{
public:
    using ObjectLookup = std::function<bool(const std::string&)>;

    // object_exists decides which non-variable names count as objects. It accepts domain constants
    // while a domain is read, and problem objects or constants while a problem is read. The
    // declaration sections pass a lookup that accepts nothing.
    SyntaxReader(const std::string& source, const DomainNames& names, ObjectLookup object_exists) :
        m_source(source),
        m_names(names),
        m_object_exists(std::move(object_exists))
    {
    }

    const std::string& source() const { return m_source; }

    /// `a b - t c - (either u v) d`; names without a type get `object`.
    std::vector<TypedName> typed_list(const std::vector<SExpr>& items, std::size_t begin, bool variables) const
    {
        std::vector<TypedName> result;
        // untyped_from is the first name that has no type yet; each '- T' gives its types to the
        // names from there to the end.
        std::size_t untyped_from = 0;
        for (std::size_t i = begin; i < items.size(); ++i)
        {
            const auto& item = items[i];
            if (item.is_symbol("-"))
            {
                if (i + 1 >= items.size())
                    fail(m_source, item.line, "Expected a type after '-'");
                // A '-' at the start, or right after another '- T', has no names to type and
                // fails.
                if (untyped_from == result.size())
                    fail(m_source, item.line, "Expected a name before '-'");
                // ++i consumes the type item, so the loop resumes after it.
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

    std::vector<std::string> type_names(const SExpr& type) const
    {
        if (type.is_symbol())
        {
            if (!is_name(type.symbol))
                fail(m_source, type.line, fmt::format("Expected a type name but found '{}'", type.symbol));
            return { type.symbol };
        }
        // An '(either)' with no members is rejected by the size test.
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

    std::vector<TypeIndex> resolve_types(const std::vector<std::string>& type_names, std::uint32_t line) const
    {
        std::vector<TypeIndex> result;
        for (const auto& name : type_names)
        {
            const auto it = m_names.types.find(name);
            if (it == m_names.types.end())
                fail(m_source, line, fmt::format("Undeclared type '{}'", name));
            // Repeats are merged, so '(either t t)' resolves to a single index.
            if (std::find(result.begin(), result.end(), it->second) == result.end())
                result.push_back(it->second);
        }
        return result;
    }

    /// `(?x - t ?y)` of a schema or quantifier; duplicates are errors.
    std::vector<VariableAst> variable_list(const SExpr& list) const
    {
        if (!list.is_list)
            fail(m_source, list.line, fmt::format("Expected a parenthesized variable list but found '{}'", list.describe()));
        std::vector<VariableAst> result;
        for (auto& typed : typed_list(list.items, 0, true))
        {
            // The duplicate check is linear over the variables already accepted.
            for (const auto& other : result)
                if (other.name == typed.name)
                    fail(m_source, typed.line, fmt::format("Duplicate variable '{}'", typed.name));
            result.push_back({ typed.name, resolve_types(typed.types, typed.line), typed.line });
        }
        return result;
    }

    TermAst term(const SExpr& item, const std::vector<std::string>& scope) const
    {
        if (!item.is_symbol())
            fail(m_source, item.line, fmt::format("Expected a variable or an object but found '{}'", item.describe()));
        if (is_variable_name(item.symbol))
        {
            // scope holds names only, innermost last. This only checks that the variable is
            // declared, not which binding it refers to.
            if (std::find(scope.begin(), scope.end(), item.symbol) == scope.end())
                fail(m_source, item.line, fmt::format("Undeclared variable '{}'", item.symbol));
            return { true, item.symbol, item.line };
        }
        if (!m_object_exists(item.symbol))
            fail(m_source, item.line, fmt::format("Undeclared object '{}'", item.symbol));
        return { false, item.symbol, item.line };
    }

    std::vector<TermAst> atom_terms(const SExpr& atom, const std::vector<std::string>& scope) const
    {
        // Every caller has already checked that the head is a symbol. Arity comes from
        // predicate_arities, so this works before predicates are classified.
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

    FormulaAst formula(const SExpr& e, std::vector<std::string>& scope) const
    {
        using K = FormulaAst::Kind;
        FormulaAst f;
        f.line = e.line;
        if (!e.is_list)
            fail(m_source, e.line, fmt::format("Expected a condition in parentheses but found '{}'", e.symbol));
        // '()' stays TRUTH, the condition that always holds.
        if (e.items.empty())
            return f;
        const auto& head = e.items.front();
        if (!head.is_symbol())
            fail(m_source, head.line, "Expected a predicate or a connective after '('");
        const auto& h = head.symbol;
        const auto argc = e.items.size() - 1;
        // Children share the same scope, so variables bound by an enclosing quantifier are visible
        // inside them.
        auto children = [&](std::size_t from)
        {
            for (std::size_t i = from; i < e.items.size(); ++i)
                f.children.push_back(formula(e.items[i], scope));
        };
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
            // Quantified variables are pushed before the body is read and popped after it. They
            // are visible only inside the body, and a sibling may quantify the same name again.
            f.variables = variable_list(e.items[1]);
            for (const auto& v : f.variables)
                scope.push_back(v.name);
            f.children.push_back(formula(e.items[2], scope));
            scope.resize(scope.size() - f.variables.size());
        }
        else if (h == "=")
        {
            expect_arguments(e, 2);
            f.kind = K::EQUALITY;
            for (std::size_t i = 1; i <= 2; ++i)
            {
                // A list argument would be a function term, which makes this a numeric comparison,
                // and that is not supported.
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
            // Any other head is taken as a predicate; atom_terms fails if it is undeclared or has
            // the wrong number of arguments.
            f.kind = K::ATOM;
            f.predicate = h;
            f.terms = atom_terms(e, scope);
        }
        return f;
    }

    void expect_arguments(const SExpr& e, std::size_t n) const
    {
        // For example, '(not a b)' fails with "'not' takes 1 argument, got 2".
        if (e.items.size() - 1 != n)
            fail(m_source, e.line, fmt::format("'{}' takes {} argument{}, got {}", e.items.front().symbol, n, n == 1 ? "" : "s", e.items.size() - 1));
    }

private:
    const std::string& m_source;
    const DomainNames& m_names;
    ObjectLookup m_object_exists;
};

// from_chars must consume the whole symbol, and 'inf' or 'nan' fail the finiteness test.
double read_number(const SExpr& e, const std::string& source)
{
    if (!e.is_symbol())
        fail(source, e.line, fmt::format("Expected a number but found '{}'", e.describe()));
    double value = 0.0;
    const auto* begin = e.symbol.data();
    const auto* end = begin + e.symbol.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        fail(source, e.line, fmt::format("Expected a number but found '{}'", e.symbol));
    return value;
}

// ---------------------------------------------------------------------------
// Negation normal form

FormulaAst to_nnf(const FormulaAst& f, bool negate)
{
    using K = FormulaAst::Kind;
    // With negate set, the result is the negation of f, with negation pushed inward. '(not (and a
    // b))' becomes (or (not a) (not b)), negated quantifiers swap kind, and '(imply p q)' is
    // rewritten as (or (not p) q) before the same treatment.
    FormulaAst r;
    r.line = f.line;
    switch (f.kind)
    {
        case K::TRUTH:
            if (!negate)
                return f;
            r.kind = K::OR;  // the empty disjunction: false
            return r;
        case K::ATOM:
        case K::EQUALITY:
            if (!negate)
                return f;
            // Negation stops at atoms and equalities, so in any result a NOT only wraps one of
            // those two kinds.
            r.kind = K::NOT;
            r.children.push_back(f);
            return r;
        case K::NOT:
            return to_nnf(f.children.front(), !negate);
        case K::AND:
        case K::OR:
            // The != works as exclusive or: negation turns AND into OR and OR into AND.
            r.kind = (f.kind == K::AND) != negate ? K::AND : K::OR;
            for (const auto& c : f.children)
            {
                auto n = to_nnf(c, negate);
                // Children of the result's own kind are merged, so (and a (and b c)) gives one AND
                // over a, b and c.
                if (n.kind == r.kind)  // flatten
                    for (auto& g : n.children)
                        r.children.push_back(std::move(g));
                else
                    r.children.push_back(std::move(n));
            }
            return r;
        case K::IMPLY:
        {
            FormulaAst disjunction;
            disjunction.kind = K::OR;
            disjunction.line = f.line;
            FormulaAst premise;
            premise.kind = K::NOT;
            premise.line = f.line;
            premise.children.push_back(f.children[0]);
            disjunction.children = { premise, f.children[1] };
            return to_nnf(disjunction, negate);
        }
        case K::EXISTS:
        case K::FORALL:
            r.kind = (f.kind == K::EXISTS) != negate ? K::EXISTS : K::FORALL;
            r.variables = f.variables;
            r.children.push_back(to_nnf(f.children.front(), negate));
            return r;
    }
    return r;
}

// ---------------------------------------------------------------------------
// Compilation of conditions into conjunctions of literals. Disjunctions and
// quantifiers become auxiliary derived predicates defined by axioms.

struct ScopeEntry
{
    std::string name;
    // What the entry contributes when the scope becomes the parameter list of an action, effect or
    // axiom.
    Parameter parameter;
    // Cleared for existential variables once their subformula is compiled. The entry keeps its
    // position, which is already an axiom parameter, but later siblings cannot bind to it.
    bool visible = true;
};

class ConditionCompiler
{
public:
    using ObjectResolver = std::function<ObjectIndex(const std::string&)>;

    // The compiler keeps references to the lists that receive auxiliary predicates and axioms, so
    // those lists must outlive it.
    ConditionCompiler(Repository& repository,
                      const DomainNames& names,
                      ObjectResolver resolve_object,
                      std::vector<PredicateIndex<DerivedTag>>& derived_predicates,
                      std::vector<AxiomIndex>& axioms,
                      std::string auxiliary_prefix) :
        m_repository(repository),
        m_names(names),
        m_resolve_object(std::move(resolve_object)),
        m_derived_predicates(derived_predicates),
        m_axioms(axioms),
        m_prefix(std::move(auxiliary_prefix))
    {
    }

    /// Adds the literals of `nnf` (in negation normal form) to `out`.
    void conjunction(const FormulaAst& nnf, std::vector<ScopeEntry>& scope, ConjunctiveCondition& out)
    {
        using K = FormulaAst::Kind;
        switch (nnf.kind)
        {
            // TRUTH adds nothing, so an empty precondition compiles to an empty conjunction.
            case K::TRUTH:
                return;
            case K::AND:
                for (const auto& c : nnf.children)
                    conjunction(c, scope, out);
                return;
            case K::ATOM:
                literal(nnf, true, scope, out);
                return;
            case K::EQUALITY:
                out.equalities.push_back({ term(nnf.terms[0], scope), term(nnf.terms[1], scope), true });
                return;
            case K::NOT:
            {
                const auto& inner = nnf.children.front();
                // to_nnf leaves NOT only around atoms and equalities, so the inner node is one of
                // those two.
                if (inner.kind == K::EQUALITY)
                    out.equalities.push_back({ term(inner.terms[0], scope), term(inner.terms[1], scope), false });
                else
                    literal(inner, false, scope, out);
                return;
            }
            case K::OR:
                // An OR with one child is just that child. Every other OR goes to an auxiliary
                // predicate, including the empty OR that stands for false; that predicate gets no
                // axiom, so its literal never holds.
                if (nnf.children.size() == 1)
                    return conjunction(nnf.children.front(), scope, out);
                out.derived_literals.push_back(auxiliary(nnf, scope, true));
                return;
            case K::EXISTS:
                out.derived_literals.push_back(auxiliary(nnf, scope, true));
                return;
            case K::FORALL:
            {
                // 'forall x. phi' holds exactly when no counterexample exists. It becomes the
                // negative literal of an auxiliary predicate that stands for 'exists x. not phi'.
                FormulaAst counterexample;
                counterexample.kind = K::EXISTS;
                counterexample.line = nnf.line;
                counterexample.variables = nnf.variables;
                counterexample.children.push_back(to_nnf(nnf.children.front(), true));
                out.derived_literals.push_back(auxiliary(counterexample, scope, false));
                return;
            }
            case K::IMPLY:
                // Every input from to_nnf is already free of IMPLY; a stray one is normalized
                // first.
                return conjunction(to_nnf(nnf, false), scope, out);
        }
    }

    /// Defines `head` (over the first head.size() entries of `scope`) by `body`:
    /// one axiom per top-level disjunct, existential variables hoisted into the
    /// axiom's parameters.
    void define(PredicateIndex<DerivedTag> head, std::vector<ScopeEntry> scope, const FormulaAst& body)
    {
        if (body.kind == FormulaAst::Kind::OR)
        {
            // Each disjunct gets its own copy of the scope, so variables hoisted for one disjunct
            // do not appear in another's axiom.
            for (const auto& disjunct : body.children)
                define(head, scope, disjunct);
            return;
        }
        // The head's parameters are the entries present on entry. Hoisting appends the body's
        // existential variables after them as extra axiom parameters.
        const auto head_arity = scope.size();
        ConjunctiveCondition condition;
        hoisted_conjunction(body, scope, condition);
        Data<Axiom> axiom;
        for (const auto& entry : scope)
            axiom.parameters.push_back(entry.parameter);
        axiom.head.predicate = head;
        for (std::uint32_t i = 0; i < head_arity; ++i)
            axiom.head.terms.push_back(Term::parameter(i));
        axiom.body = std::move(condition);
        // get_or_create returns an identical existing axiom, so only a newly created axiom is
        // added to the axiom list.
        const auto& [record, created] = m_repository.get_or_create(std::move(axiom));
        if (created)
            m_axioms.push_back(record.index);
    }

    Term term(const TermAst& t, const std::vector<ScopeEntry>& scope) const
    {
        // Objects resolve through the callback. A variable becomes the position of the last
        // visible entry with its name, so scope [?x, ?y, ?x] maps ?x to 2.
        if (!t.is_variable)
            return Term::object(m_resolve_object(t.name));
        for (auto i = scope.size(); i-- > 0;)
            if (scope[i].visible && scope[i].name == t.name)
                return Term::parameter(static_cast<std::uint32_t>(i));
        // Variables were checked against the scope during syntax reading; one not found here is
        // reported as a logic_error.
        throw std::logic_error("variable escaped its scope: " + t.name);
    }

    std::vector<Term> terms(const std::vector<TermAst>& ts, const std::vector<ScopeEntry>& scope) const
    {
        std::vector<Term> result;
        for (const auto& t : ts)
            result.push_back(term(t, scope));
        return result;
    }

private:
    void hoisted_conjunction(const FormulaAst& nnf, std::vector<ScopeEntry>& scope, ConjunctiveCondition& out)
    {
        using K = FormulaAst::Kind;
        // An existential at the top of an axiom body needs no predicate of its own. Under head (h
        // ?x), the body (exists (?z) (and (p ?x ?z) (q ?z))) gives one axiom with parameters ?x
        // and ?z.
        if (nnf.kind == K::EXISTS)
        {
            const auto first = scope.size();
            for (const auto& v : nnf.variables)
                scope.push_back({ v.name, Parameter { v.name, v.types }, true });
            hoisted_conjunction(nnf.children.front(), scope, out);
            // The entries are hidden, not removed, because their positions already serve as
            // parameter indices in the literals compiled so far.
            for (auto i = first; i < scope.size(); ++i)
                scope[i].visible = false;
            return;
        }
        if (nnf.kind == K::AND)
        {
            for (const auto& c : nnf.children)
                hoisted_conjunction(c, scope, out);
            return;
        }
        // Anything else, such as an OR inside the AND, is compiled normally and may create further
        // auxiliary predicates.
        conjunction(nnf, scope, out);
    }

    void literal(const FormulaAst& atom, bool polarity, const std::vector<ScopeEntry>& scope, ConjunctiveCondition& out)
    {
        // at() relies on syntax checking having found the predicate declared. The class that
        // classify_predicates gave the predicate selects the list that receives the literal.
        const auto& predicate = m_names.predicates.at(atom.predicate);
        auto ts = terms(atom.terms, scope);
        std::visit(
            [&]<typename P>(PredicateIndex<P> index)
            {
                Literal<P> l { Atom<P> { index, std::move(ts) }, polarity };
                if constexpr (std::is_same_v<P, StaticTag>)
                    out.static_literals.push_back(std::move(l));
                else if constexpr (std::is_same_v<P, FluentTag>)
                    out.fluent_literals.push_back(std::move(l));
                else
                    out.derived_literals.push_back(std::move(l));
            },
            predicate);
    }

    /// A literal over a new derived predicate that holds exactly when `nnf` (an
    /// `or` or `exists`) holds; its arguments are the free variables of `nnf`.
    Literal<DerivedTag> auxiliary(const FormulaAst& nnf, const std::vector<ScopeEntry>& scope, bool polarity)
    {
        // free holds the outer-scope positions of variables that nnf uses without binding them.
        // Sorting and deduplicating orders the predicate's arguments by scope position.
        std::vector<std::uint32_t> free;
        std::vector<std::string> bound;
        collect_free(nnf, scope, bound, free);
        std::sort(free.begin(), free.end());
        free.erase(std::unique(free.begin(), free.end()), free.end());

        // The counter makes names unique within one compiler, such as '@or-0' and '@exists-1' with
        // prefix '@'. A FORALL arrives here as its counterexample, so it is named 'exists'.
        const auto name = fmt::format("{}{}-{}", m_prefix, nnf.kind == FormulaAst::Kind::OR ? "or" : "exists", m_counter++);
        const auto& predicate = m_repository.get_or_create(Data<Predicate<DerivedTag>> { {}, name, static_cast<std::uint32_t>(free.size()) }).first;
        m_derived_predicates.push_back(predicate.index);

        std::vector<ScopeEntry> head_scope;
        Literal<DerivedTag> result { Atom<DerivedTag> { predicate.index, {} }, polarity };
        // With scope [?a, ?b, ?c] and nnf over ?c and ?a, free is [0, 2], and the returned literal
        // is (@or-N ?a ?c) in the outer scope. The axiom's head scope is [?a, ?c], so inside the
        // axiom ?a is 0 and ?c is 1.
        for (const auto position : free)
        {
            head_scope.push_back(scope[position]);
            result.atom.terms.push_back(Term::parameter(position));
        }
        define(predicate.index, std::move(head_scope), nnf);
        return result;
    }

    // Free variables are resolved in the outer scope and reported by position. Names bound by
    // quantifiers are pushed on the way down and popped on the way up, so they are skipped only
    // inside their own subtree.
    void collect_free(const FormulaAst& f, const std::vector<ScopeEntry>& scope, std::vector<std::string>& bound, std::vector<std::uint32_t>& free) const
    {
        for (const auto& t : f.terms)
        {
            if (!t.is_variable || std::find(bound.begin(), bound.end(), t.name) != bound.end())
                continue;
            free.push_back(term(t, scope).value);
        }
        for (const auto& v : f.variables)
            bound.push_back(v.name);
        for (const auto& c : f.children)
            collect_free(c, scope, bound, free);
        bound.resize(bound.size() - f.variables.size());
    }

    Repository& m_repository;
    const DomainNames& m_names;
    ObjectResolver m_resolve_object;
    std::vector<PredicateIndex<DerivedTag>>& m_derived_predicates;
    std::vector<AxiomIndex>& m_axioms;
    std::string m_prefix;
    // Counts the auxiliary predicates this compiler has made, for their names.
    std::uint32_t m_counter = 0;
};

// Every parameter starts visible, in declaration order, so parameter i is scope position i.
std::vector<ScopeEntry> scope_of(const std::vector<VariableAst>& variables)
{
    std::vector<ScopeEntry> scope;
    for (const auto& v : variables)
        scope.push_back({ v.name, Parameter { v.name, v.types }, true });
    return scope;
}

// The plain name list that SyntaxReader uses as its scope.
std::vector<std::string> names_of(const std::vector<VariableAst>& variables)
{
    std::vector<std::string> names;
    for (const auto& v : variables)
        names.push_back(v.name);
    return names;
}

/// Checks that negation through derived predicates is stratified.
void check_stratification(const Repository& repository,
                          const std::vector<AxiomIndex>& axioms,
                          const std::string& source,
                          const std::function<std::uint32_t(PredicateIndex<DerivedTag>)>& line_of)
{
    // stratum gives each derived predicate a level, 0 when first seen. A head must be at least the
    // level of each positive derived body literal and one above each negative one. Levels only
    // rise, and the passes repeat until nothing changes; static and fluent body literals play no
    // part.
    std::unordered_map<std::uint32_t, std::uint32_t> stratum;
    // A stratified set needs at most one level per axiom, so a level above axioms.size() + 1 can
    // only come from a cycle through negation. For the single axiom p <- not p, the limit is 2: p
    // rises to 1, 2 and then 3, which fails.
    const auto limit = axioms.size() + 1;
    bool changed = true;
    while (changed)
    {
        changed = false;
        for (const auto index : axioms)
        {
            const auto& axiom = repository.get(index);
            auto& head = stratum[axiom.head.predicate.value];
            for (const auto& l : axiom.body.derived_literals)
            {
                const auto needed = stratum[l.atom.predicate.value] + (l.polarity ? 0 : 1);
                if (needed > head)
                {
                    head = needed;
                    changed = true;
                    if (head > limit)
                        fail(source,
                             line_of(axiom.head.predicate),
                             fmt::format("Derived predicates are not stratified: '{}' depends on itself through negation",
                                         repository.get(axiom.head.predicate).name));
                }
            }
        }
    }
}

std::string read_file(const std::string& path)
{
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
    if (!section.is_list || section.items.empty() || !section.items.front().is_symbol() || section.items.front().symbol.front() != ':')
        fail(source, section.line, fmt::format("Expected a section such as '(:requirements ...)' but found '{}'", section.describe()));
    return section.items.front();
}

// ---------------------------------------------------------------------------
// Domains

class DomainReader
{
public:
    // Each reader creates its own repository and name tables, and the returned PlanningDomain
    // shares both. read moves m_domain into the repository at its end.
    DomainReader(const std::string& source) : m_source(source), m_repository(std::make_shared<Repository>()), m_names(std::make_shared<DomainNames>())
    {
        m_names->source = source;
    }

    PlanningDomain read(std::string_view text)
    {
        const auto root = pddl::read_sexpr(text, m_source);
        m_names->domain_name = read_header(root, "domain", m_source);
        m_domain.name = m_names->domain_name;

        // Sections are only collected here and read later in a fixed order, so ':predicates'
        // written after an ':action' still works. The five singleton sections may appear once
        // each; ':action' and ':derived' may appear any number of times.
        std::map<std::string, const SExpr*> sections;
        std::vector<const SExpr*> actions;
        std::vector<const SExpr*> derived;
        for (std::size_t i = 2; i < root.items.size(); ++i)
        {
            const auto& section = root.items[i];
            const auto& keyword = section_keyword(section, m_source);
            const auto& k = keyword.symbol;
            if (k == ":action")
                actions.push_back(&section);
            else if (k == ":derived")
                derived.push_back(&section);
            else if (k == ":requirements" || k == ":types" || k == ":constants" || k == ":predicates" || k == ":functions")
            {
                if (!sections.emplace(k, &section).second)
                    fail(m_source, keyword.line, fmt::format("Duplicate section '{}'", k));
            }
            else if (k == ":durative-action" || k == ":constraints" || k == ":process" || k == ":event")
                fail(m_source, keyword.line, fmt::format("Unsupported construct '{}'", k));
            else
                fail(m_source, keyword.line, fmt::format("Unknown section '{}'", k));
        }

        if (const auto it = sections.find(":requirements"); it != sections.end())
            m_domain.requirements = read_requirements(*it->second, m_source);
        // Types are read even without a ':types' section, so that 'object' always exists.
        read_types(sections.contains(":types") ? sections.at(":types") : nullptr);
        if (const auto it = sections.find(":constants"); it != sections.end())
            read_constants(*it->second);
        std::vector<PredicateDeclaration> predicates;
        if (const auto it = sections.find(":predicates"); it != sections.end())
            predicates = read_predicates(*it->second);
        if (const auto it = sections.find(":functions"); it != sections.end())
            read_functions(*it->second);

        // Action and axiom syntax may only name domain constants as objects.
        SyntaxReader syntax(m_source, *m_names, [this](const std::string& name) { return m_names->constants.contains(name); });
        std::vector<ActionAst> action_asts;
        for (const auto* a : actions)
            action_asts.push_back(read_action(syntax, *a));
        std::vector<AxiomAst> axiom_asts;
        for (const auto* d : derived)
            axiom_asts.push_back(read_axiom(syntax, *d));

        // Classification needs every effect and axiom head, so it waits until all of them are
        // read. Compilation needs the classes, so it comes after.
        classify_predicates(predicates, action_asts, axiom_asts);

        ConditionCompiler compiler(
            *m_repository,
            *m_names,
            [this](const std::string& name) { return m_names->constants.at(name); },
            m_domain.derived_predicates,
            m_domain.axioms,
            "@");
        for (const auto& a : action_asts)
            compile_action(compiler, a);
        // User axioms are compiled after actions; each head's parameters are the axiom's own
        // variables.
        for (const auto& a : axiom_asts)
            compiler.define(std::get<PredicateIndex<DerivedTag>>(m_names->predicates.at(a.predicate)), scope_of(a.parameters), to_nnf(a.body, false));
        std::unordered_map<std::uint32_t, std::uint32_t> axiom_lines;
        // emplace keeps the first ':derived' line for a predicate. Auxiliary predicates, which
        // have no such section, fall back to the 'define' line.
        for (const auto& a : axiom_asts)
            axiom_lines.emplace(std::get<PredicateIndex<DerivedTag>>(m_names->predicates.at(a.predicate)).value, a.line);
        check_stratification(*m_repository,
                             m_domain.axioms,
                             m_source,
                             [&](PredicateIndex<DerivedTag> p) { return axiom_lines.contains(p.value) ? axiom_lines.at(p.value) : root.line; });

        const auto& domain = m_repository->get_or_create(std::move(m_domain)).first;
        return PlanningDomain { m_repository, m_names, DomainView(domain.index, m_repository.get()) };
    }

private:
    void read_types(const SExpr* section)
    {
        // Every name is numbered first (a parent may be declared after its children
        // or only as a parent), then the records are made with their parents.
        std::vector<std::string> order { "object" };
        // parents maps each declared name to the types after its '-'. Names that only appear as
        // parents have no entry, so they get 'object'.
        std::unordered_map<std::string, std::vector<std::string>> parents;
        std::vector<TypedName> typed;
        if (section)
        {
            SyntaxReader syntax(m_source, *m_names, [](const std::string&) { return false; });
            typed = syntax.typed_list(section->items, 1, false);
        }
        auto number = [&](const std::string& name)
        {
            if (std::find(order.begin(), order.end(), name) == order.end())
                order.push_back(name);
        };
        std::set<std::string> declared;
        for (const auto& t : typed)
        {
            // A listed 'object' is skipped, so it can never be given a parent.
            if (t.name == "object")
                continue;
            if (!declared.insert(t.name).second)
                fail(m_source, t.line, fmt::format("Duplicate type '{}'", t.name));
            number(t.name);
            for (const auto& parent : t.types)
                number(parent);
            parents[t.name] = t.types;
        }
        // Numbers follow first appearance, with 'object' as 0. '(:types truck car - vehicle
        // vehicle - object)' numbers object 0, truck 1, vehicle 2 and car 3.
        for (std::uint32_t i = 0; i < order.size(); ++i)
            m_names->types.emplace(order[i], TypeIndex { i });
        for (const auto& name : order)
        {
            Data<Type> record { {}, name, {} };
            if (name != "object")
            {
                for (const auto& parent : parents.contains(name) ? parents.at(name) : std::vector<std::string> { "object" })
                    record.parents.push_back(m_names->types.at(parent));
            }
            m_domain.types.push_back(m_repository->get_or_create(std::move(record)).first.index);
        }
        // Cycles are checked only once every record exists, because the walk reads parents from
        // the repository.
        for (const auto& t : typed)
            check_acyclic(m_names->types.at(t.name), t.line);
    }

    // Depth-first walk over parents, with path as the current chain. Reaching a type already on
    // the chain, as in 'a - b b - a', is a cycle. A type reached twice through different parents
    // is not.
    void check_acyclic(TypeIndex start, std::uint32_t line) const
    {
        std::vector<TypeIndex> path;
        std::function<void(TypeIndex)> visit = [&](TypeIndex t)
        {
            if (std::find(path.begin(), path.end(), t) != path.end())
                fail(m_source, line, fmt::format("Cyclic type hierarchy at type '{}'", m_repository->get(t).name));
            path.push_back(t);
            for (const auto parent : m_repository->get(t).parents)
                visit(parent);
            path.pop_back();
        };
        visit(start);
    }

    // Constants need the types read first. Each constant becomes an object of the domain, and a
    // repeated name fails.
    void read_constants(const SExpr& section)
    {
        SyntaxReader syntax(m_source, *m_names, [](const std::string&) { return false; });
        for (const auto& c : syntax.typed_list(section.items, 1, false))
        {
            if (m_names->constants.contains(c.name))
                fail(m_source, c.line, fmt::format("Duplicate constant '{}'", c.name));
            const auto& object = m_repository->get_or_create(Data<ObjectKind> { {}, c.name, syntax.resolve_types(c.types, c.line) }).first;
            m_names->constants.emplace(c.name, object.index);
            m_domain.objects.push_back(object.index);
        }
    }

    std::vector<PredicateDeclaration> read_predicates(const SExpr& section)
    {
        SyntaxReader syntax(m_source, *m_names, [](const std::string&) { return false; });
        std::vector<PredicateDeclaration> result;
        for (std::size_t i = 1; i < section.items.size(); ++i)
        {
            const auto& p = section.items[i];
            if (!p.is_list || p.items.empty() || !p.items.front().is_symbol())
                fail(m_source, p.line, fmt::format("Expected a predicate declaration such as '(on ?x ?y)' but found '{}'", p.describe()));
            const auto& name = p.items.front().symbol;
            // '=' is refused because formula reads a head '=' as equality, never as a predicate.
            if (!is_name(name) || name == "=")
                fail(m_source, p.line, fmt::format("Invalid predicate name '{}'", name));
            if (m_names->predicate_arities.contains(name))
                fail(m_source, p.line, fmt::format("Duplicate predicate '{}'", name));
            // The arguments are wrapped in a synthetic list so variable_list can check them: each
            // must be a '?' variable, none may repeat, and every type must be declared.
            SExpr parameters;
            parameters.is_list = true;
            parameters.line = p.line;
            parameters.items.assign(p.items.begin() + 1, p.items.end());
            const auto variables = syntax.variable_list(parameters);
            // Only the arity is recorded now; the predicate's class and record come later, in
            // classify_predicates.
            m_names->predicate_arities.emplace(name, static_cast<std::uint32_t>(variables.size()));
            result.push_back({ name, static_cast<std::uint32_t>(variables.size()), p.line });
        }
        return result;
    }

    void read_functions(const SExpr& section)
    {
        for (std::size_t i = 1; i < section.items.size(); ++i)
        {
            const auto& f = section.items[i];
            // A '- number' after declarations is accepted and skipped; any other result type
            // fails.
            if (f.is_symbol("-"))
            {
                if (i + 1 >= section.items.size() || !section.items[i + 1].is_symbol("number"))
                    fail(m_source, f.line, fmt::format("Unsupported function type '{}': only 'number' is supported",
                                                       i + 1 < section.items.size() ? section.items[i + 1].describe() : "-"));
                ++i;
                continue;
            }
            if (!f.is_list || f.items.empty() || !f.items.front().is_symbol())
                fail(m_source, f.line, fmt::format("Expected a function declaration such as '(total-cost)' but found '{}'", f.describe()));
            const auto& name = f.items.front().symbol;
            if (m_names->functions.contains(name))
                fail(m_source, f.line, fmt::format("Duplicate function '{}'", name));
            SExpr parameters;
            parameters.is_list = true;
            parameters.line = f.line;
            parameters.items.assign(f.items.begin() + 1, f.items.end());
            SyntaxReader syntax(m_source, *m_names, [](const std::string&) { return false; });
            const auto arity = static_cast<std::uint32_t>(syntax.variable_list(parameters).size());
            // 'total-cost' gets no function record and is not listed in the domain's functions;
            // only the flag and a name entry with a default index record it.
            if (name == "total-cost")
            {
                if (arity != 0)
                    fail(m_source, f.line, "'total-cost' takes no arguments");
                m_names->has_total_cost = true;
                m_names->functions.emplace(name, FunctionDeclaration { FunctionIndex {}, 0 });
                continue;
            }
            const auto& record = m_repository->get_or_create(Data<Function> { {}, name, arity }).first;
            m_names->functions.emplace(name, FunctionDeclaration { record.index, arity });
            m_domain.functions.push_back(record.index);
        }
    }

    ActionAst read_action(const SyntaxReader& syntax, const SExpr& section)
    {
        ActionAst action;
        action.line = section.line;
        if (section.items.size() < 2 || !section.items[1].is_symbol() || !is_name(section.items[1].symbol))
            fail(m_source, section.line, "Expected an action name after ':action'");
        action.name = section.items[1].symbol;
        if (m_action_names.contains(action.name))
            fail(m_source, section.items[1].line, fmt::format("Duplicate action '{}'", action.name));
        m_action_names.insert(action.name);
        // Block 0 exists before any effect is read, so top-level literals always have a block.
        action.blocks.emplace_back();
        bool seen_parameters = false, seen_precondition = false, seen_effect = false;
        std::vector<std::string> scope;
        // The items after the action name are read as key/value pairs.
        for (std::size_t i = 2; i < section.items.size(); i += 2)
        {
            const auto& key = section.items[i];
            if (!key.is_symbol() || (key.symbol != ":parameters" && key.symbol != ":precondition" && key.symbol != ":effect"))
                fail(m_source, key.line, fmt::format("Expected ':parameters', ':precondition' or ':effect' but found '{}'", key.describe()));
            if (i + 1 >= section.items.size())
                fail(m_source, key.line, fmt::format("Missing value after '{}'", key.symbol));
            const auto& value = section.items[i + 1];
            if (key.symbol == ":parameters")
            {
                // ':parameters' must come first because the scope it fills is needed to read the
                // precondition and the effect. Without it, the scope stays empty.
                if (seen_parameters || seen_precondition || seen_effect)
                    fail(m_source, key.line, "':parameters' must come first and only once");
                seen_parameters = true;
                action.parameters = syntax.variable_list(value);
                scope = names_of(action.parameters);
            }
            else if (key.symbol == ":precondition")
            {
                if (seen_precondition)
                    fail(m_source, key.line, "Duplicate ':precondition'");
                seen_precondition = true;
                // Without a ':precondition', the default TRUTH remains.
                action.precondition = syntax.formula(value, scope);
            }
            else
            {
                if (seen_effect)
                    fail(m_source, key.line, "Duplicate ':effect'");
                seen_effect = true;
                read_effect(syntax, value, scope, action, 0, true);
            }
        }
        return action;
    }

    void read_effect(const SyntaxReader& syntax, const SExpr& e, std::vector<std::string>& scope, ActionAst& action, std::size_t block, bool top_level)
    {
        if (!e.is_list)
            fail(m_source, e.line, fmt::format("Expected an effect in parentheses but found '{}'", e.symbol));
        if (e.items.empty())
            return;
        const auto& head = e.items.front();
        if (!head.is_symbol())
            fail(m_source, head.line, "Expected a predicate or 'and', 'not', 'forall', 'when' after '('");
        const auto& h = head.symbol;
        if (h == "and")
        {
            for (std::size_t i = 1; i < e.items.size(); ++i)
                read_effect(syntax, e.items[i], scope, action, block, top_level);
        }
        else if (h == "forall" || h == "when")
        {
            syntax.expect_arguments(e, 2);
            // The new block copies the enclosing block's variables and conditions but not its
            // literals, so every block carries its whole forall/when nesting. The copy is made by
            // value because the push_back below may reallocate the block vector.
            auto nested = action.blocks[block];
            nested.literals.clear();
            const auto scope_size = scope.size();
            if (h == "forall")
            {
                for (auto& v : syntax.variable_list(e.items[1]))
                {
                    scope.push_back(v.name);
                    nested.variables.push_back(std::move(v));
                }
            }
            else
                nested.conditions.push_back(syntax.formula(e.items[1], scope));
            // (forall (?x) (when (p ?x) (q ?x))) makes block 1 with ?x and no literals, and block
            // 2 with ?x, condition (p ?x) and literal (q ?x). compile_action skips block 1 because
            // it has no literals.
            action.blocks.push_back(std::move(nested));
            read_effect(syntax, e.items[2], scope, action, action.blocks.size() - 1, false);
            // Restores the scope so the forall variables are not visible to sibling effects.
            scope.resize(scope_size);
        }
        else if (h == "increase")
        {
            syntax.expect_arguments(e, 2);
            if (!e.items[1].has_head("total-cost") || e.items[1].items.size() != 1)
                fail(m_source, e.line, fmt::format("Unsupported construct: 'increase' of '{}'; only '(total-cost)' is supported", e.items[1].describe()));
            if (!m_names->has_total_cost)
                fail(m_source, e.items[1].line, "Undeclared function 'total-cost'");
            // Costs are kept per action, so they are refused where they would depend on a forall
            // binding or a when condition.
            if (!top_level)
                fail(m_source, e.line, "Unsupported construct: action costs inside 'forall' or 'when'");
            const auto& amount = e.items[2];
            if (amount.is_symbol())
            {
                const auto value = read_number(amount, m_source);
                if (value < 0)
                    fail(m_source, amount.line, fmt::format("Negative action cost '{}'", amount.symbol));
                // Several constant increases add up: (increase (total-cost) 2) and (increase
                // (total-cost) 3) give 5.
                action.cost_constant += value;
            }
            else
            {
                if (amount.items.empty() || !amount.items.front().is_symbol())
                    fail(m_source, amount.line, fmt::format("Expected a number or a function term but found '{}'", amount.describe()));
                const auto& name = amount.items.front().symbol;
                const auto it = m_names->functions.find(name);
                // 'total-cost' itself cannot be a cost amount. '+', '-', '*' and '/' get a message
                // that names arithmetic.
                if (it == m_names->functions.end() || name == "total-cost")
                {
                    if (name == "+" || name == "-" || name == "*" || name == "/")
                        fail(m_source, amount.line, fmt::format("Unsupported construct: arithmetic '{}' in an action cost", name));
                    fail(m_source, amount.line, fmt::format("Unknown function '{}'", name));
                }
                if (amount.items.size() - 1 != it->second.arity)
                    fail(m_source, amount.line, fmt::format("Wrong number of arguments for function '{}': expected {}, got {}", name, it->second.arity, amount.items.size() - 1));
                CostTermAst term { name, {}, amount.line };
                // Function arguments are checked against the action's scope, so they may use its
                // parameters.
                for (std::size_t i = 1; i < amount.items.size(); ++i)
                    term.terms.push_back(syntax.term(amount.items[i], scope));
                action.cost_functions.push_back(std::move(term));
            }
        }
        else if (h == "decrease" || h == "assign" || h == "scale-up" || h == "scale-down")
            fail(m_source, head.line, fmt::format("Unsupported construct: numeric effect '{}'", h));
        else if (h == "not")
        {
            syntax.expect_arguments(e, 1);
            action.blocks[block].literals.push_back(effect_literal(syntax, e.items[1], scope, false));
        }
        else
            action.blocks[block].literals.push_back(effect_literal(syntax, e, scope, true));
    }

    EffectLiteralAst effect_literal(const SyntaxReader& syntax, const SExpr& atom, const std::vector<std::string>& scope, bool positive)
    {
        if (!atom.is_list || atom.items.empty() || !atom.items.front().is_symbol())
            fail(m_source, atom.line, fmt::format("Expected an atom but found '{}'", atom.describe()));
        const auto& name = atom.items.front().symbol;
        if (name == "=")
            fail(m_source, atom.line, "Equality cannot be an effect");
        // Connectives inside an effect literal, such as '(not (not p))', are refused here.
        if (name == "and" || name == "not" || name == "or" || name == "forall" || name == "when" || name == "exists")
            fail(m_source, atom.line, fmt::format("Unsupported construct: '{}' inside an effect literal", name));
        return { positive, name, syntax.atom_terms(atom, scope), atom.line };
    }

    AxiomAst read_axiom(const SyntaxReader& syntax, const SExpr& section)
    {
        AxiomAst axiom;
        axiom.line = section.line;
        // The section must be exactly '(:derived HEAD BODY)'.
        if (section.items.size() != 3)
            fail(m_source, section.line, "Expected '(:derived (PREDICATE ?x ...) CONDITION)'");
        const auto& head = section.items[1];
        if (!head.is_list || head.items.empty() || !head.items.front().is_symbol())
            fail(m_source, head.line, fmt::format("Expected the derived atom such as '(above ?x ?y)' but found '{}'", head.describe()));
        axiom.predicate = head.items.front().symbol;
        const auto it = m_names->predicate_arities.find(axiom.predicate);
        if (it == m_names->predicate_arities.end())
            fail(m_source, head.line, fmt::format("Unknown predicate '{}'", axiom.predicate));
        SExpr parameters;
        parameters.is_list = true;
        parameters.line = head.line;
        parameters.items.assign(head.items.begin() + 1, head.items.end());
        axiom.parameters = syntax.variable_list(parameters);
        if (axiom.parameters.size() != it->second)
            fail(m_source, head.line, fmt::format("Wrong number of arguments for predicate '{}': expected {}, got {}", axiom.predicate, it->second, axiom.parameters.size()));
        // The body may only use the head's variables and those it quantifies itself.
        auto scope = names_of(axiom.parameters);
        axiom.body = syntax.formula(section.items[2], scope);
        return axiom;
    }

    void classify_predicates(const std::vector<PredicateDeclaration>& predicates, const std::vector<ActionAst>& actions, const std::vector<AxiomAst>& axioms)
    {
        // A predicate is derived if some axiom defines it, fluent if some effect changes it, and
        // static otherwise.
        std::unordered_set<std::string> derived, fluent;
        for (const auto& a : axioms)
            derived.insert(a.predicate);
        for (const auto& a : actions)
            for (const auto& b : a.blocks)
                for (const auto& l : b.literals)
                {
                    // Effects on derived predicates fail at the effect's line.
                    if (derived.contains(l.predicate))
                        fail(m_source, l.line, fmt::format("Derived predicate '{}' cannot appear in an effect", l.predicate));
                    fluent.insert(l.predicate);
                }
        for (const auto& p : predicates)
        {
            if (derived.contains(p.name))
                m_names->predicates.emplace(p.name, m_repository->get_or_create(Data<Predicate<DerivedTag>> { {}, p.name, p.arity }).first.index);
            else if (fluent.contains(p.name))
                m_names->predicates.emplace(p.name, m_repository->get_or_create(Data<Predicate<FluentTag>> { {}, p.name, p.arity }).first.index);
            else
                m_names->predicates.emplace(p.name, m_repository->get_or_create(Data<Predicate<StaticTag>> { {}, p.name, p.arity }).first.index);
            std::visit(
                [&]<typename P>(PredicateIndex<P> index)
                {
                    if constexpr (std::is_same_v<P, StaticTag>)
                        m_domain.static_predicates.push_back(index);
                    else if constexpr (std::is_same_v<P, FluentTag>)
                        m_domain.fluent_predicates.push_back(index);
                    else
                        m_domain.derived_predicates.push_back(index);
                },
                m_names->predicates.at(p.name));
        }
    }

    void compile_action(ConditionCompiler& compiler, const ActionAst& a)
    {
        Data<Action> action;
        action.name = a.name;
        auto scope = scope_of(a.parameters);
        for (const auto& entry : scope)
            action.parameters.push_back(entry.parameter);
        compiler.conjunction(to_nnf(a.precondition, false), scope, action.precondition);

        // std::get cannot fail here, because classify_predicates made every predicate that appears
        // in an effect literal fluent.
        auto literals = [&](const std::vector<EffectLiteralAst>& ls, const std::vector<ScopeEntry>& s)
        {
            std::vector<Literal<FluentTag>> result;
            for (const auto& l : ls)
                result.push_back({ Atom<FluentTag> { std::get<PredicateIndex<FluentTag>>(m_names->predicates.at(l.predicate)), compiler.terms(l.terms, s) },
                                   l.positive });
            return result;
        };
        action.effects = literals(a.blocks.front().literals, scope);
        for (std::size_t b = 1; b < a.blocks.size(); ++b)
        {
            const auto& block = a.blocks[b];
            // Blocks with no literals only pass their variables and conditions to deeper blocks,
            // so they make no effect.
            if (block.literals.empty())
                continue;
            // A block's scope is the action's parameters followed by the block's forall variables.
            // The action's parameter indices therefore keep their meaning inside conditional
            // effects.
            auto block_scope = scope;
            ConditionalEffect effect;
            for (const auto& v : block.variables)
            {
                block_scope.push_back({ v.name, Parameter { v.name, v.types }, true });
                effect.parameters.push_back(block_scope.back().parameter);
            }
            for (const auto& c : block.conditions)
                compiler.conjunction(to_nnf(c, false), block_scope, effect.condition);
            effect.effects = literals(block.literals, block_scope);
            action.conditional_effects.push_back(std::move(effect));
        }

        // Without a declared total-cost, every action costs 1. With it, an action costs its summed
        // constant, 0 if it has no increase, plus its function terms.
        const bool costs = m_names->has_total_cost;
        action.cost.constant = costs ? a.cost_constant : 1.0;
        for (const auto& f : a.cost_functions)
            action.cost.functions.push_back({ m_names->functions.at(f.function).index, compiler.terms(f.terms, scope) });

        const auto& record = m_repository->get_or_create(std::move(action)).first;
        m_names->actions.emplace(a.name, record.index);
        m_domain.actions.push_back(record.index);
    }

    std::string m_source;
    std::shared_ptr<Repository> m_repository;
    std::shared_ptr<DomainNames> m_names;
    Data<Domain> m_domain;
    // Names of the actions read so far, used to reject duplicates.
    std::set<std::string> m_action_names;
};

// ---------------------------------------------------------------------------
// Problems

class ProblemReader
{
public:
    // The problem's records go into a repository constructed from the domain's repository. m_names
    // refers to the domain's tables, so the domain must outlive the reader.
    ProblemReader(const PlanningDomain& domain, const std::string& source) :
        m_domain(domain),
        m_names(*domain.names),
        m_source(source),
        m_repository(std::make_shared<Repository>(domain.repository))
    {
    }

    Problem read(std::string_view text)
    {
        const auto root = pddl::read_sexpr(text, m_source);
        m_task.name = read_header(root, "problem", m_source);
        m_task.domain = m_domain.domain.get_index();

        std::map<std::string, const SExpr*> sections;
        bool has_domain = false;
        for (std::size_t i = 2; i < root.items.size(); ++i)
        {
            const auto& section = root.items[i];
            const auto& keyword = section_keyword(section, m_source);
            const auto& k = keyword.symbol;
            if (k == ":domain")
            {
                if (section.items.size() != 2 || !section.items[1].is_symbol())
                    fail(m_source, section.line, "Expected '(:domain NAME)'");
                // The ':domain' name must equal the name of the domain being used.
                if (section.items[1].symbol != m_names.domain_name)
                    fail(m_source,
                         section.items[1].line,
                         fmt::format("The problem is for domain '{}', not for domain '{}'", section.items[1].symbol, m_names.domain_name));
                has_domain = true;
            }
            else if (k == ":requirements" || k == ":objects" || k == ":init" || k == ":goal" || k == ":metric")
            {
                if (!sections.emplace(k, &section).second)
                    fail(m_source, keyword.line, fmt::format("Duplicate section '{}'", k));
            }
            else if (k == ":constraints" || k == ":length")
                fail(m_source, keyword.line, fmt::format("Unsupported construct '{}'", k));
            else
                fail(m_source, keyword.line, fmt::format("Unknown section '{}'", k));
        }
        if (!has_domain)
            fail(m_source, root.line, "Missing section '(:domain NAME)'");
        if (!sections.contains(":goal"))
            fail(m_source, root.line, "Missing section '(:goal ...)'");

        // Requirements are validated only; they are not stored in the task.
        if (const auto it = sections.find(":requirements"); it != sections.end())
            read_requirements(*it->second, m_source);
        // Objects are read before ':init' and ':goal', which resolve names against them.
        if (const auto it = sections.find(":objects"); it != sections.end())
            read_objects(*it->second);
        if (const auto it = sections.find(":init"); it != sections.end())
            read_init(*it->second);
        read_goal(*sections.at(":goal"));
        if (const auto it = sections.find(":metric"); it != sections.end())
            read_metric(*it->second);

        std::vector<AxiomIndex> all_axioms = m_domain.get_domain().axioms;
        all_axioms.insert(all_axioms.end(), m_task.axioms.begin(), m_task.axioms.end());
        // Goal axioms may depend on domain axioms, so both sets are checked together. Every error
        // is reported at the ':goal' line.
        check_stratification(*m_repository, all_axioms, m_source, [&](PredicateIndex<DerivedTag>) { return sections.at(":goal")->line; });

        const auto& task = m_repository->get_or_create(std::move(m_task)).first;
        return Problem { m_repository, m_domain, quon::View<TaskIndex, Repository>(task.index, m_repository.get()) };
    }

private:
    bool object_exists(const std::string& name) const { return m_objects.contains(name) || m_names.constants.contains(name); }

    // Problem objects are searched first, then domain constants. at() fails only for names that
    // syntax checking would already have rejected.
    ObjectIndex resolve_object(const std::string& name) const
    {
        if (const auto it = m_objects.find(name); it != m_objects.end())
            return it->second;
        return m_names.constants.at(name);
    }

    SyntaxReader syntax() const
    {
        return SyntaxReader(m_source, m_names, [this](const std::string& name) { return object_exists(name); });
    }

    void read_objects(const SExpr& section)
    {
        const auto reader = syntax();
        for (const auto& o : reader.typed_list(section.items, 1, false))
        {
            if (m_objects.contains(o.name))
                fail(m_source, o.line, fmt::format("Duplicate object '{}'", o.name));
            const auto types = reader.resolve_types(o.types, o.line);
            // The types of a repeated constant are still resolved, so an undeclared type fails,
            // but the constant is not added to the task's objects.
            if (m_names.constants.contains(o.name))
                continue;  // a domain constant listed again
            const auto& object = m_repository->get_or_create(Data<ObjectKind> { {}, o.name, types }).first;
            m_objects.emplace(o.name, object.index);
            m_task.objects.push_back(object.index);
        }
    }

    std::vector<std::uint32_t> ground_objects(const std::vector<TermAst>& terms) const
    {
        std::vector<std::uint32_t> objects;
        for (const auto& t : terms)
            objects.push_back(resolve_object(t.name).value);
        return objects;
    }

    void read_init(const SExpr& section)
    {
        const auto reader = syntax();
        // No variables are in scope, so any '?x' in ':init' fails as undeclared.
        const std::vector<std::string> no_variables;
        std::unordered_set<std::uint32_t> seen_static, seen_fluent;
        for (std::size_t i = 1; i < section.items.size(); ++i)
        {
            const auto& e = section.items[i];
            if (!e.is_list || e.items.empty() || !e.items.front().is_symbol())
                fail(m_source, e.line, fmt::format("Expected an initial atom such as '(on a b)' but found '{}'", e.describe()));
            const auto& h = e.items.front().symbol;
            if (h == "=")
            {
                read_function_value(reader, e);
                continue;
            }
            // '(at T (p ...))' is taken as a timed initial literal only when the domain declares
            // no 'at' predicate.
            if (h == "at" && e.items.size() == 3 && e.items[1].is_symbol() && !m_names.predicate_arities.contains("at"))
                fail(m_source, e.line, "Unsupported construct: timed initial literal");
            if (h == "not")
            {
                // The closed-world assumption makes negative initial literals redundant.
                reader.expect_arguments(e, 1);
                if (!e.items[1].is_list || e.items[1].items.empty() || !e.items[1].items.front().is_symbol())
                    fail(m_source, e.line, "Expected an atom after 'not'");
                // The negated atom is checked for predicate, arity and objects, then dropped.
                reader.atom_terms(e.items[1], no_variables);
                continue;
            }
            const auto terms = reader.atom_terms(e, no_variables);
            std::visit(
                [&]<typename P>(PredicateIndex<P> predicate)
                {
                    if constexpr (std::is_same_v<P, DerivedTag>)
                        fail(m_source, e.line, fmt::format("Derived predicate '{}' cannot appear in ':init'", h));
                    else
                    {
                        const auto& atom = get_or_create_ground_atom<P>(*m_repository, predicate, ground_objects(terms));
                        if constexpr (std::is_same_v<P, StaticTag>)
                        {
                            // Repeated initial atoms are stored once, identified by the atom index
                            // that get_or_create returns.
                            if (seen_static.insert(atom.index.value).second)
                                m_task.static_atoms.push_back(atom.index);
                        }
                        else if (seen_fluent.insert(atom.index.value).second)
                            m_task.fluent_atoms.push_back(atom.index);
                    }
                },
                m_names.predicates.at(h));
        }
    }

    void read_function_value(const SyntaxReader& reader, const SExpr& e)
    {
        reader.expect_arguments(e, 2);
        const auto& term = e.items[1];
        if (!term.is_list || term.items.empty() || !term.items.front().is_symbol())
            fail(m_source, e.line, fmt::format("Expected a function term such as '(road-length a b)' but found '{}'", term.describe()));
        const auto& name = term.items.front().symbol;
        const auto it = m_names.functions.find(name);
        if (it == m_names.functions.end())
            fail(m_source, term.line, fmt::format("Unknown function '{}'", name));
        if (term.items.size() - 1 != it->second.arity)
            fail(m_source, term.line, fmt::format("Wrong number of arguments for function '{}': expected {}, got {}", name, it->second.arity, term.items.size() - 1));
        const auto value = read_number(e.items[2], m_source);
        // A value for 'total-cost' is parsed and then ignored, so any finite number is accepted,
        // even a negative one.
        if (name == "total-cost")
            return;
        if (value < 0)
            fail(m_source, e.items[2].line, fmt::format("Negative value '{}' of function '{}'", e.items[2].symbol, name));
        std::vector<std::uint32_t> objects;
        for (std::size_t i = 1; i < term.items.size(); ++i)
            objects.push_back(resolve_object(reader.term(term.items[i], {}).name).value);
        // The duplicate check is linear over the values read so far.
        for (const auto& existing : m_task.function_values)
            if (existing.function == it->second.index && existing.objects == objects)
                fail(m_source, e.line, fmt::format("Duplicate value of function '{}'", name));
        m_task.function_values.push_back({ it->second.index, std::move(objects), value });
    }

    void read_goal(const SExpr& section)
    {
        if (section.items.size() != 2)
            fail(m_source, section.line, "Expected '(:goal CONDITION)'");
        std::vector<std::string> scope;
        // The goal starts with an empty scope, so only its own quantifiers introduce variables.
        const auto goal = syntax().formula(section.items[1], scope);
        ConditionCompiler compiler(
            *m_repository,
            m_names,
            [this](const std::string& name) { return resolve_object(name); },
            m_task.derived_predicates,
            m_task.axioms,
            "@goal-");
        std::vector<ScopeEntry> no_scope;
        ConjunctiveCondition condition;
        compiler.conjunction(to_nnf(goal, false), no_scope, condition);

        Data<GroundConjunctiveCondition> ground;
        auto objects_of = [](const auto& atom)
        {
            std::vector<std::uint32_t> objects;
            for (const auto& t : atom.terms)
                objects.push_back(t.value);
            return objects;
        };
        for (const auto& l : condition.static_literals)
        {
            const auto& atom = get_or_create_ground_atom<StaticTag>(*m_repository, l.atom.predicate, objects_of(l.atom));
            ground.static_literals.push_back(m_repository->get_or_create(Data<GroundLiteral<StaticTag>> { {}, atom.index, l.polarity }).first.index);
        }
        for (const auto& l : condition.derived_literals)
        {
            const auto& atom = get_or_create_ground_atom<DerivedTag>(*m_repository, l.atom.predicate, objects_of(l.atom));
            ground.derived_literals.push_back(m_repository->get_or_create(Data<GroundLiteral<DerivedTag>> { {}, atom.index, l.polarity }).first.index);
        }
        for (const auto& l : condition.fluent_literals)
        {
            const auto& atom = get_or_create_ground_atom<FluentTag>(*m_repository, l.atom.predicate, objects_of(l.atom));
            (l.polarity ? ground.positive_facts : ground.negative_facts).push_back({ FDRVariableIndex { atom.index.value }, 1 });
        }
        for (const auto& e : condition.equalities)
        {
            // With both sides objects, an equality whose truth matches its polarity always holds
            // and is dropped. For example, (= a b) with different objects, or (not (= c c)), falls
            // through and makes the goal unreachable.
            if ((e.lhs.value == e.rhs.value) == e.polarity)
                continue;
            // A goal that can never hold: a derived atom that no axiom derives.
            const auto& never = m_repository->get_or_create(Data<Predicate<DerivedTag>> { {}, "@goal-false", 0 }).first;
            // The predicate and its literal are added once, however many equalities fail.
            if (std::find(m_task.derived_predicates.begin(), m_task.derived_predicates.end(), never.index) == m_task.derived_predicates.end())
                m_task.derived_predicates.push_back(never.index);
            const auto& atom = get_or_create_ground_atom<DerivedTag>(*m_repository, never.index, {});
            const auto literal = m_repository->get_or_create(Data<GroundLiteral<DerivedTag>> { {}, atom.index, true }).first.index;
            if (std::find(ground.derived_literals.begin(), ground.derived_literals.end(), literal) == ground.derived_literals.end())
                ground.derived_literals.push_back(literal);
        }
        m_task.goal = m_repository->get_or_create(std::move(ground)).first.index;
    }

    void read_metric(const SExpr& section)
    {
        // Only '(:metric minimize (total-cost))' passes; nothing from it is stored.
        if (section.items.size() != 3 || !section.items[1].is_symbol("minimize") || !section.items[2].has_head("total-cost")
            || section.items[2].items.size() != 1)
            fail(m_source, section.line, "Unsupported construct: only '(:metric minimize (total-cost))' is supported");
        if (!m_names.has_total_cost)
            fail(m_source, section.items[2].line, "Undeclared function 'total-cost'");
    }

    const PlanningDomain& m_domain;
    const DomainNames& m_names;
    std::string m_source;
    std::shared_ptr<Repository> m_repository;
    std::unordered_map<std::string, ObjectIndex> m_objects;
    Data<Task> m_task;
};

}

// Each call reads with a new DomainReader, so domains never share tables.
PlanningDomain PlanningDomain::from_text(std::string_view text, const std::string& source) { return DomainReader(source).read(text); }

PlanningDomain PlanningDomain::from_file(const std::string& path) { return from_text(read_file(path), path); }

std::optional<AnyPredicateIndex> PlanningDomain::find_predicate(std::string_view name) const
{
    if (const auto it = names->predicates.find(std::string(name)); it != names->predicates.end())
        return it->second;
    return std::nullopt;
}

std::optional<ObjectIndex> PlanningDomain::find_constant(std::string_view name) const
{
    if (const auto it = names->constants.find(std::string(name)); it != names->constants.end())
        return it->second;
    return std::nullopt;
}

std::optional<TypeIndex> PlanningDomain::find_type(std::string_view name) const
{
    if (const auto it = names->types.find(std::string(name)); it != names->types.end())
        return it->second;
    return std::nullopt;
}

std::optional<ActionIndex> PlanningDomain::find_action(std::string_view name) const
{
    if (const auto it = names->actions.find(std::string(name)); it != names->actions.end())
        return it->second;
    return std::nullopt;
}

Problem Problem::from_text(const PlanningDomain& domain, std::string_view text, const std::string& source)
{
    // A default-built PlanningDomain has no repository or name tables, so it is rejected before
    // reading.
    if (!domain.repository || !domain.names)
        throw std::invalid_argument("The planning domain is empty.");
    return ProblemReader(domain, source).read(text);
}

Problem Problem::from_file(const PlanningDomain& domain, const std::string& path) { return from_text(domain, read_file(path), path); }

std::optional<ObjectIndex> Problem::find_object(std::string_view name) const
{
    const auto& task = get_task();
    // Domain constants are searched before task objects, each list linearly by name, so a constant
    // is found first.
    for (const auto& list : { &domain.get_domain().objects, &task.objects })
        for (const auto object : *list)
            if (repository->get(object).name == name)
                return object;
    return std::nullopt;
}

// binding holds object indices for the action's parameters, in order.
double evaluate_cost(const Repository& repository, TaskIndex task, const quon::Data<Action>& action, const std::vector<std::uint32_t>& binding)
{
    double cost = action.cost.constant;
    // An action without function terms costs exactly its constant: 1 for unit costs, or the summed
    // increases.
    if (action.cost.functions.empty())
        return cost;
    const auto& task_record = repository.get(task);
    for (const auto& f : action.cost.functions)
    {
        std::vector<std::uint32_t> objects;
        for (const auto& t : f.terms)
        {
            if (t.is_parameter() && t.value >= binding.size())
                throw std::out_of_range(fmt::format("The binding of action '{}' has {} objects, fewer than its parameters", action.name, binding.size()));
            // A cost term (road-length ?from ?to) with binding [3, 5] looks up the value for
            // objects [3, 5]. A term that names a constant uses that object's index directly.
            objects.push_back(t.is_parameter() ? binding[t.value] : t.value);
        }
        const auto it = std::find_if(task_record.function_values.begin(),
                                     task_record.function_values.end(),
                                     [&](const FunctionValue& v) { return v.function == f.function && v.objects == objects; });
        if (it == task_record.function_values.end())
        {
            std::string term = "(" + repository.get(f.function).name;
            for (const auto o : objects)
                term += " " + repository.get(ObjectIndex { o }).name;
            // A missing value is reported with the ground term spelled out, for example
            // '(road-length a b)'.
            throw std::invalid_argument(fmt::format("The cost of action '{}' needs the value of {}), which ':init' does not give", action.name, term));
        }
        cost += it->value;
    }
    return cost;
}

}
