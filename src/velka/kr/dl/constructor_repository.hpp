#pragma once

// Constructor repository of the flavours whose arguments are constructor indices
// (semantics: base family; modules: extension family): the kit's repository over the
// flavour's records, holding the formalism repository of the domain or task it was made
// for.

#include "velka/kr/dl/formalism_refs.hpp"
#include "velka/kr/dl/language/repository.hpp"
#include "velka/kr/dl/records.hpp"

#include <memory>
#include <utility>

namespace velka::kr::dl {

/// What these repositories name predicates and objects by.
class FormalismContext
{
public:
    using argument_type = std::shared_ptr<quon::formalism::Repository>;

    explicit FormalismContext(argument_type formalism_repository) : m_formalism_repository(std::move(formalism_repository)) {}

    const std::shared_ptr<quon::formalism::Repository>& get_formalism_repository() const noexcept { return m_formalism_repository; }

private:
    std::shared_ptr<quon::formalism::Repository> m_formalism_repository;
};

template<typename F>
using BasicConstructorRepository = language::FlavourRepository<ConstructorFlavour<F>, constructor_record_kinds_t<F>, FormalismContext>;

template<typename F>
using BasicConstructorRepositoryFactory = language::RepositoryFactory<BasicConstructorRepository<F>>;

using ExtConstructorRepository = BasicConstructorRepository<ExtFamilyTag>;
using ExtConstructorRepositoryFactory = BasicConstructorRepositoryFactory<ExtFamilyTag>;

}

// Instantiated once, in constructor_repository.cpp.
extern template class velka::kr::dl::language::RepositoryFactory<velka::kr::dl::BasicConstructorRepository<velka::kr::BaseFamilyTag>>;
extern template class velka::kr::dl::language::RepositoryFactory<velka::kr::dl::BasicConstructorRepository<velka::kr::ExtFamilyTag>>;
extern template class velka::kr::dl::language::FlavourRepository<velka::kr::dl::ConstructorFlavour<velka::kr::BaseFamilyTag>,
                                                                  velka::kr::dl::constructor_record_kinds_t<velka::kr::BaseFamilyTag>,
                                                                  velka::kr::dl::FormalismContext>;
extern template class velka::kr::dl::language::FlavourRepository<velka::kr::dl::ConstructorFlavour<velka::kr::ExtFamilyTag>,
                                                                  velka::kr::dl::constructor_record_kinds_t<velka::kr::ExtFamilyTag>,
                                                                  velka::kr::dl::FormalismContext>;
