#pragma once

// The normal-form constructor repository: the kit's repository over the normal-form
// records, holding the planning domain's names (and its formalism repository), as the
// grammar flavour's does. Repositories live in shared pointers: views hold a share.

#include "quon/view.hpp"
#include "velka/kr/dl/cnf_grammar/records.hpp"
#include "velka/kr/dl/grammar/repository.hpp"
#include "velka/kr/dl/language/repository.hpp"

#include <cstdint>
#include <memory>

namespace velka::kr::dl::cnf_grammar {

using grammar::DomainContext;

VELKA_DL_GRAMMAR_REPOSITORY(CnfGrammarFlavour, DomainContext, Grammar<Family>);

}

// Instantiated once, in repository.cpp.
extern template class velka::kr::dl::language::FlavourRepository<velka::kr::dl::cnf_grammar::CnfGrammarFlavour,
                                                                  velka::kr::dl::cnf_grammar::RecordKinds,
                                                                  velka::kr::dl::grammar::DomainContext>;
extern template class velka::kr::dl::language::RepositoryFactory<velka::kr::dl::cnf_grammar::ConstructorRepository>;
