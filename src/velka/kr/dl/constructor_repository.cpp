/*
 * Explicitly instantiates the flavour repository and its factory for the base and extension
 * families, matching the extern template declarations so other translation units do not
 * instantiate them. The implementation header included here provides the member definitions these
 * instantiations need.
 */
#include "velka/kr/dl/constructor_repository.hpp"

#include "velka/kr/dl/language/repository_impl.hpp"

// The template arguments must match the extern declarations exactly, or this instantiation would
// not satisfy them.
template class velka::kr::dl::language::FlavourRepository<velka::kr::dl::ConstructorFlavour<velka::kr::BaseFamilyTag>,
                                                           velka::kr::dl::constructor_record_kinds_t<velka::kr::BaseFamilyTag>,
                                                           velka::kr::dl::FormalismContext>;
template class velka::kr::dl::language::FlavourRepository<velka::kr::dl::ConstructorFlavour<velka::kr::ExtFamilyTag>,
                                                           velka::kr::dl::constructor_record_kinds_t<velka::kr::ExtFamilyTag>,
                                                           velka::kr::dl::FormalismContext>;
template class velka::kr::dl::language::RepositoryFactory<velka::kr::dl::BasicConstructorRepository<velka::kr::BaseFamilyTag>>;
template class velka::kr::dl::language::RepositoryFactory<velka::kr::dl::BasicConstructorRepository<velka::kr::ExtFamilyTag>>;
