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
