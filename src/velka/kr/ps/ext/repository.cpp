/*
 * Instantiates the extension-flavour repository template once, here, for every user of the header.
 */
#include "velka/kr/ps/ext/repository.hpp"

template class velka::kr::ps::BasicRepository<velka::kr::ExtFamilyTag, velka::kr::ps::ext::RecordKinds, velka::kr::ps::ext::DlRepositoryPtr>;
