/*
 * Explicitly instantiates the normal-form flavour repository over RecordKinds with the grammar
 * domain context, and its factory, matching the extern declarations in repository.hpp.
 */
#include "velka/kr/dl/cnf_grammar/repository.hpp"
#include "velka/kr/dl/language/repository_impl.hpp"

template class velka::kr::dl::language::FlavourRepository<velka::kr::dl::cnf_grammar::CnfGrammarFlavour,
                                                           velka::kr::dl::cnf_grammar::RecordKinds,
                                                           velka::kr::dl::grammar::DomainContext>;
template class velka::kr::dl::language::RepositoryFactory<velka::kr::dl::cnf_grammar::ConstructorRepository>;
