#pragma once

// Reading of typed lists, terms and conditions into syntax trees, with names
// resolved against a domain's tables and a scope of variables.

#include "dremo/formalism/pddl_syntax.hpp"
#include "dremo/formalism/sexpr.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace dremo::formalism::planning::reader {

/// The names of `variables`, in order: the scope their conditions are read in.
std::vector<std::string> names_of(const std::vector<VariableAst>& variables);

class SyntaxReader
{
public:
    using ObjectLookup = std::function<bool(const std::string&)>;

    SyntaxReader(const std::string& source, const DomainNames& names, ObjectLookup object_exists);

    const std::string& source() const { return m_source; }

    /// `a b - t c - (either u v) d`; names without a type get `object`.
    std::vector<TypedName> typed_list(const std::vector<pddl::SExpr>& items, std::size_t begin, bool variables) const;
    std::vector<std::string> type_names(const pddl::SExpr& type) const;
    std::vector<TypeIndex> resolve_types(const std::vector<std::string>& type_names, std::uint32_t line) const;
    /// `(?x - t ?y)` of a schema or quantifier; duplicates are errors.
    std::vector<VariableAst> variable_list(const pddl::SExpr& list) const;
    /// The placeholders of a predicate or function declaration: only their number
    /// and types matter, so a name may repeat, as in `(in ?obj ?obj)`.
    std::vector<VariableAst> placeholder_list(const pddl::SExpr& list) const;
    TermAst term(const pddl::SExpr& item, const std::vector<std::string>& scope) const;
    std::vector<TermAst> atom_terms(const pddl::SExpr& atom, const std::vector<std::string>& scope) const;
    FormulaAst formula(const pddl::SExpr& e, std::vector<std::string>& scope) const;
    void expect_arguments(const pddl::SExpr& e, std::size_t n) const;

private:
    std::vector<VariableAst> variables(const pddl::SExpr& list, bool refuse_repeats) const;

    const std::string& m_source;
    const DomainNames& m_names;
    ObjectLookup m_object_exists;
};

}
