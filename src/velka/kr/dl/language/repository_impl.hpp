#pragma once

// The out-of-line members of the flavour repository and its factory. A flavour includes
// this in the one unit that instantiates them (template class ...), so the code that
// builds, clears and destroys its many slots is compiled once.

#include "velka/kr/dl/language/repository.hpp"

#include <memory>
#include <utility>

namespace velka::kr::dl::language {

template<typename Flavour, typename Kinds, typename Context>
FlavourRepository<Flavour, Kinds, Context>::FlavourRepository(const FlavourRepository* parent, context_argument context, std::uint64_t index) :
    Slots(parent),
    Context(std::move(context)),
    m_index(index)
{
}

template<typename Flavour, typename Kinds, typename Context>
FlavourRepository<Flavour, Kinds, Context>::~FlavourRepository() = default;

template<typename Flavour, typename Kinds, typename Context>
void FlavourRepository<Flavour, Kinds, Context>::clear()
{
    Slots::clear();
    ++m_num_clears;
}

template<typename Repository>
std::shared_ptr<Repository> RepositoryFactory<Repository>::create(typename Repository::context_argument context)
{
    const auto index = m_next_index++;
    auto repository = std::make_shared<Repository>(nullptr, std::move(context), index);
    repository->clear();
    return repository;
}

}
