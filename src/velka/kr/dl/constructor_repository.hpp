#pragma once

// Constructor repository of the flavours whose arguments are constructor indices
// (semantics: base family; modules: extension family): one slot per record kind,
// the formalism repository of the domain or task it was made for, and the number its
// factory gave it.

#include "quon/slot_repository.hpp"
#include "velka/kr/dl/records.hpp"

#include <cstdint>
#include <memory>
#include <utility>

namespace velka::kr::dl {

template<typename F>
class BasicConstructorRepository : public quon::SlotRepository<BasicConstructorRepository<F>, constructor_record_kinds_t<F>>
{
    using Base = quon::SlotRepository<BasicConstructorRepository<F>, constructor_record_kinds_t<F>>;

public:
    BasicConstructorRepository(const BasicConstructorRepository* parent,
                               std::shared_ptr<quon::formalism::Repository> formalism_repository,
                               std::uint64_t index) :
        Base(parent),
        m_formalism_repository(std::move(formalism_repository)),
        m_index(index)
    {
    }

    std::uint64_t get_index() const noexcept { return m_index; }
    const std::shared_ptr<quon::formalism::Repository>& get_formalism_repository() const noexcept { return m_formalism_repository; }

    /// Stores a kind record and its category record; returns the category record's index.
    template<typename X>
    quon::Index<Constructor<F, typename KindOf<X>::category>> get_or_create_constructor(quon::Data<X> record)
    {
        using C = typename KindOf<X>::category;
        const auto kind_index = this->get_or_create(record).first;
        quon::Data<Constructor<F, C>> constructor {};
        constructor.value = constructor_variant_t<F, C>(kind_index);
        return this->get_or_create(constructor).first;
    }

private:
    std::shared_ptr<quon::formalism::Repository> m_formalism_repository;
    std::uint64_t m_index;
};

/// Numbers the repositories it makes from 0; the number is drawn before the repository
/// is built, so a failed creation still uses it up.
template<typename F>
class BasicConstructorRepositoryFactory
{
public:
    std::shared_ptr<BasicConstructorRepository<F>> create(std::shared_ptr<quon::formalism::Repository> formalism_repository)
    {
        const auto index = m_next_index++;
        auto repository = std::make_shared<BasicConstructorRepository<F>>(nullptr, std::move(formalism_repository), index);
        repository->clear();
        return repository;
    }

    std::uint64_t get_next_index() const noexcept { return m_next_index; }

private:
    std::uint64_t m_next_index = 0;
};

using ExtConstructorRepository = BasicConstructorRepository<ExtFamilyTag>;
using ExtConstructorRepositoryFactory = BasicConstructorRepositoryFactory<ExtFamilyTag>;

}
