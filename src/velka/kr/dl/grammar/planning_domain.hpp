#pragma once

// The grammar flavour over the planning library's domains: the names of a planning domain,
// and the parser taking the domain view as the planning library hands it out.

#include "dremo/formalism/planning_domain.hpp"
#include "velka/kr/dl/grammar/factory.hpp"
#include "velka/kr/dl/grammar/parser.hpp"

#include <memory>
#include <string>

namespace velka::kr::dl::grammar {

using DomainView = dremo::formalism::planning::DomainView;

/// The predicates and constants of a planning domain; keeps its formalism repository alive.
std::shared_ptr<const DomainSymbols> make_domain_symbols(const dremo::formalism::planning::PlanningDomain& domain);

/// The same for a domain view, which does not own its repository.
std::shared_ptr<const DomainSymbols> make_domain_symbols(const DomainView& domain);

}

namespace velka::kr::dl::grammar::base {

/// Names resolve through `domain`, which must be the planning domain of `repository`:
/// indices of another domain would print as the wrong names.
GrammarView parse_grammar(const std::string& description, const DomainView& domain, ConstructorRepository& repository);

/// Refuses a domain other than the repository's planning domain.
void check_repository_domain(const DomainView& domain, const ConstructorRepository& repository);

}
