#pragma once

// The module repository: one slot per sketch and module record kind, the extension-flavour
// constructor repository in which the DL constructors of modules live, and the number its
// factory gave it. Views hold a share of their repository, so a repository outlives every
// view of it.

#include "velka/kr/dl/constructor_repository.hpp"
#include "velka/kr/ps/base/accessors.hpp"
#include "velka/kr/ps/base/repository.hpp"
#include "velka/kr/ps/ext/records.hpp"

#include <memory>

namespace velka::kr::ps::ext {

using DlRepository = kr::dl::ExtConstructorRepository;
using DlRepositoryPtr = std::shared_ptr<DlRepository>;

using Repository = ps::BasicRepository<ExtFamilyTag, RecordKinds, DlRepositoryPtr>;
using RepositoryPtr = std::shared_ptr<Repository>;
using RepositoryFactory = ps::BasicRepositoryFactory<Repository>;

template<typename X>
using View = quon::View<quon::Index<X>, RepositoryPtr>;

using ModuleView = View<Module>;
using ModuleProgramView = View<ModuleProgram>;

using ps::get_data;
using ps::get_variant;
using ps::sibling;
using ps::visit_variant;

}

extern template class velka::kr::ps::BasicRepository<velka::kr::ExtFamilyTag, velka::kr::ps::ext::RecordKinds, velka::kr::ps::ext::DlRepositoryPtr>;
