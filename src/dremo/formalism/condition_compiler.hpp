#pragma once

// Compilation of normalised conditions into conjunctions of literals over the
// parameters in scope. Disjunctions and quantifiers become auxiliary derived
// predicates defined by axioms.

#include "dremo/formalism/pddl_syntax.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dremo::formalism::planning::reader {

struct ScopeEntry
{
    std::string name;
    Parameter parameter;
    bool visible = true;
    /// Stands for quantified variables that no term mentions.
    bool only_asks_for_an_object = false;
};

std::vector<ScopeEntry> scope_of(const std::vector<VariableAst>& variables);

class ConditionCompiler
{
public:
    using ObjectResolver = std::function<ObjectIndex(const std::string&)>;

    ConditionCompiler(Repository& repository,
                      const DomainNames& names,
                      ObjectResolver resolve_object,
                      std::vector<PredicateIndex<DerivedTag>>& auxiliary_predicates,
                      std::vector<AxiomIndex>& axioms,
                      std::string auxiliary_prefix);

    /// Adds the literals of `nnf` (in negation normal form) to `out`.
    void conjunction(const FormulaAst& nnf, std::vector<ScopeEntry>& scope, ConjunctiveCondition& out);

    /// Defines `head` (over the first head.size() entries of `scope`) by `body`:
    /// one axiom per top-level disjunct, existential variables hoisted into the
    /// axiom's parameters.
    void define(PredicateIndex<DerivedTag> head, std::vector<ScopeEntry> scope, const FormulaAst& body);

    Term term(const TermAst& t, const std::vector<ScopeEntry>& scope) const;
    std::vector<Term> terms(const std::vector<TermAst>& ts, const std::vector<ScopeEntry>& scope) const;

private:
    void hoisted_conjunction(const FormulaAst& nnf, std::vector<ScopeEntry>& scope, ConjunctiveCondition& out);
    void literal(const FormulaAst& atom, bool polarity, const std::vector<ScopeEntry>& scope, ConjunctiveCondition& out);
    /// A literal over a new derived predicate that holds exactly when `nnf` (an
    /// `or` or `exists`) holds; its arguments are the free variables of `nnf`.
    Literal<DerivedTag> auxiliary(const FormulaAst& nnf, const std::vector<ScopeEntry>& scope, bool polarity);
    void collect_free(const FormulaAst& f, const std::vector<ScopeEntry>& scope, std::vector<std::string>& bound, std::vector<std::uint32_t>& free) const;

    Repository& m_repository;
    const DomainNames& m_names;
    ObjectResolver m_resolve_object;
    std::vector<PredicateIndex<DerivedTag>>& m_auxiliary_predicates;
    std::vector<AxiomIndex>& m_axioms;
    std::string m_prefix;
    std::uint32_t m_counter = 0;
};

}
