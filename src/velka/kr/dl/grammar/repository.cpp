#include "velka/kr/dl/grammar/repository.hpp"

#include <stdexcept>
#include <utility>

namespace velka::kr::dl::grammar {

BasicConstructorRepository<BaseFamilyTag>::BasicConstructorRepository(const BasicConstructorRepository* parent,
                                                                      std::shared_ptr<const DomainSymbols> domain,
                                                                      std::uint64_t index) :
    Slots(parent),
    m_domain(std::move(domain)),
    m_index(index)
{
    if (!m_domain)
        throw std::invalid_argument("A grammar constructor repository needs a planning domain.");
}

ConstructorRepositoryPtr BasicConstructorRepositoryFactory<BaseFamilyTag>::create(std::shared_ptr<const DomainSymbols> domain)
{
    const auto index = m_next_index++;
    auto repository = std::make_shared<ConstructorRepository>(nullptr, std::move(domain), index);
    repository->clear();
    return repository;
}

}
