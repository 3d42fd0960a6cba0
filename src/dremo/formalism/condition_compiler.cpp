/*
 * Compiles condition formulas into conjunctive conditions of static, fluent and derived literals
 * plus equalities. Parts that are not plain conjunctions (disjunctions, existentials, universals)
 * become a literal over a fresh derived predicate, defined by axioms stored in the repository; new
 * predicates and new axioms are appended to vectors the caller owns. A scope is a stack of
 * variable entries whose positions are the parameter indices of the terms produced, and
 * quantifiers push entries and later hide them.
 */
#include "dremo/formalism/condition_compiler.hpp"

#include "dremo/formalism/condition_normalization.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace dremo::formalism::planning::reader {

using quon::Data;

// Repository, names and both output vectors are held by reference and must outlive the compiler.
ConditionCompiler::ConditionCompiler(Repository& repository,
                                     const DomainNames& names,
                                     ObjectResolver resolve_object,
                                     std::vector<PredicateIndex<DerivedTag>>& auxiliary_predicates,
                                     std::vector<AxiomIndex>& axioms,
                                     std::string auxiliary_prefix) :
    m_repository(repository),
    m_names(names),
    m_resolve_object(std::move(resolve_object)),
    m_auxiliary_predicates(auxiliary_predicates),
    m_axioms(axioms),
    m_prefix(std::move(auxiliary_prefix))
{
}

void ConditionCompiler::conjunction(const FormulaAst& nnf, std::vector<ScopeEntry>& scope, ConjunctiveCondition& out)
{
    using K = FormulaAst::Kind;
    switch (nnf.kind)
    {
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
        // Negation is expected only directly on an atom or an equality; it yields a negative
        // literal or an inequality.
        case K::NOT:
        {
            const auto& inner = nnf.children.front();
            if (inner.kind == K::EQUALITY)
                out.equalities.push_back({ term(inner.terms[0], scope), term(inner.terms[1], scope), false });
            else
                literal(inner, false, scope, out);
            return;
        }
        case K::OR:
            // A one-child disjunction is compiled in place; a wider one becomes a positive
            // auxiliary literal whose predicate gets one axiom per disjunct.
            if (nnf.children.size() == 1)
                return conjunction(nnf.children.front(), scope, out);
            out.derived_literals.push_back(auxiliary(nnf, scope, true));
            return;
        case K::EXISTS:
            out.derived_literals.push_back(auxiliary(nnf, scope, true));
            return;
        case K::FORALL:
        {
            // A universal holds when no counterexample exists: this builds an existential over the
            // body passed through to_nnf with true and asks for its auxiliary literal with
            // polarity false, so that predicate is named as an existential.
            FormulaAst counterexample;
            counterexample.kind = K::EXISTS;
            counterexample.line = nnf.line;
            counterexample.variables = nnf.variables;
            counterexample.children.push_back(to_nnf(nnf.children.front(), true));
            out.derived_literals.push_back(auxiliary(counterexample, scope, false));
            return;
        }
        case K::IMPLY:
            return conjunction(to_nnf(nnf, false), scope, out);
    }
}

// Head parameters are the first scope entries; existentials hoisted from the body add parameters
// after them. Head scope [x, y] with body ∃z (p x z ∧ q z y) gives parameters x, y, z and head
// terms parameter 0 and parameter 1.
void ConditionCompiler::define(PredicateIndex<DerivedTag> head, std::vector<ScopeEntry> scope, const FormulaAst& body)
{
    if (body.kind == FormulaAst::Kind::OR)
    {
        for (const auto& disjunct : body.children)
            define(head, scope, disjunct);
        return;
    }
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
    // An axiom equal to one already stored is not appended again.
    const auto& [record, created] = m_repository.get_or_create(std::move(axiom));
    if (created)
        m_axioms.push_back(record.index);
}

Term ConditionCompiler::term(const TermAst& t, const std::vector<ScopeEntry>& scope) const
{
    if (!t.is_variable)
        return Term::object(m_resolve_object(t.name));
    // Searching from the innermost entry lets an inner binding shadow an outer one of the same
    // name.
    for (auto i = scope.size(); i-- > 0;)
        if (scope[i].visible && scope[i].name == t.name)
            return Term::parameter(static_cast<std::uint32_t>(i));
    throw std::logic_error("variable escaped its scope: " + t.name);
}

std::vector<Term> ConditionCompiler::terms(const std::vector<TermAst>& ts, const std::vector<ScopeEntry>& scope) const
{
    std::vector<Term> result;
    for (const auto& t : ts)
        result.push_back(term(t, scope));
    return result;
}

void ConditionCompiler::hoisted_conjunction(const FormulaAst& nnf, std::vector<ScopeEntry>& scope, ConjunctiveCondition& out)
{
    using K = FormulaAst::Kind;
    // Existentials reached through conjunctions become axiom parameters instead of nested
    // auxiliary predicates.
    if (nnf.kind == K::EXISTS)
    {
        const auto first = scope.size();
        for (const auto& v : nnf.variables)
        {
            if (mentions_variable(nnf.children.front(), v.name))
            {
                scope.push_back({ v.name, Parameter { v.name, v.types }, true });
                continue;
            }
            // A variable that nothing mentions only asks for an object of its types:
            // one parameter per list of types says so for all of them, instead of
            // multiplying the axiom's bindings by the objects of each.
            const auto same_types = [&](const ScopeEntry& entry) { return entry.only_asks_for_an_object && entry.parameter.types == v.types; };
            if (std::none_of(scope.begin(), scope.end(), same_types))
                scope.push_back({ v.name, Parameter { v.name, v.types }, false, true });
        }
        hoisted_conjunction(nnf.children.front(), scope, out);
        // Entries stay in place, so their parameter positions hold, but later siblings can no
        // longer name them.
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
    conjunction(nnf, scope, out);
}

void ConditionCompiler::literal(const FormulaAst& atom, bool polarity, const std::vector<ScopeEntry>& scope, ConjunctiveCondition& out)
{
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

Literal<DerivedTag> ConditionCompiler::auxiliary(const FormulaAst& nnf, const std::vector<ScopeEntry>& scope, bool polarity)
{
    std::vector<std::uint32_t> free;
    std::vector<std::string> bound;
    collect_free(nnf, scope, bound, free);
    std::sort(free.begin(), free.end());
    free.erase(std::unique(free.begin(), free.end()), free.end());

    // With counter 3, a disjunction is named the prefix followed by "or-3".
    const auto name = fmt::format("{}{}-{}", m_prefix, nnf.kind == FormulaAst::Kind::OR ? "or" : "exists", m_counter++);
    const auto& predicate = m_repository.get_or_create(Data<Predicate<DerivedTag>> { {}, name, static_cast<std::uint32_t>(free.size()) }).first;
    m_auxiliary_predicates.push_back(predicate.index);

    std::vector<ScopeEntry> head_scope;
    Literal<DerivedTag> result { Atom<DerivedTag> { predicate.index, {} }, polarity };
    // Head parameter j stands for caller parameter free[j]: in caller scope [a, b, c], a formula
    // mentioning c and a gives free [0, 2], the literal terms parameter 0 and parameter 2, and
    // head scope [a, c].
    for (const auto position : free)
    {
        head_scope.push_back(scope[position]);
        result.atom.terms.push_back(Term::parameter(position));
    }
    define(predicate.index, std::move(head_scope), nnf);
    return result;
}

// Bound acts as a stack of names quantified inside the formula; any other variable is resolved
// against the outer scope and recorded by position, and term throws for a name not visible there.
void ConditionCompiler::collect_free(const FormulaAst& f, const std::vector<ScopeEntry>& scope, std::vector<std::string>& bound, std::vector<std::uint32_t>& free) const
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

// Every variable is visible and its list position is its parameter index.
std::vector<ScopeEntry> scope_of(const std::vector<VariableAst>& variables)
{
    std::vector<ScopeEntry> scope;
    for (const auto& v : variables)
        scope.push_back({ v.name, Parameter { v.name, v.types }, true });
    return scope;
}

}
