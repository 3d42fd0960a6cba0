#pragma once

// Compilation of a domain's syntax trees: predicates classified as static,
// fluent or derived, actions and axioms made records, stratification checked.

#include "dremo/formalism/pddl_syntax.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dremo::formalism::planning::reader {

struct DomainSyntax
{
    std::vector<PredicateDeclaration> predicates;
    std::vector<ActionAst> actions;
    std::vector<AxiomAst> axioms;
    std::uint32_t line = 0;  ///< of the domain, for errors that have no line of their own
};

/// Adds the predicates, actions and axioms of `syntax` to `domain`, their records to `repository`.
void compile_domain(const DomainSyntax& syntax, Repository& repository, DomainNames& names, quon::Data<Domain>& domain);

/// Throws "<source>:<line>: Derived predicates are not stratified: ..." when negation
/// runs through a cycle of `axioms`.
void check_stratification(const Repository& repository,
                          const std::vector<AxiomIndex>& axioms,
                          const std::string& source,
                          const std::function<std::uint32_t(PredicateIndex<DerivedTag>)>& line_of);

}
