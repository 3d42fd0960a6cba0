#pragma once

// The grammar constructor repository: one slot per record kind of the grammar flavour,
// the planning domain's names, and the number its factory gave it. Repositories live in
// shared pointers: the views handed out hold a share, so a repository outlives them.

#include "quon/slot_repository.hpp"
#include "quon/view.hpp"
#include "velka/kr/dl/grammar/domain.hpp"
#include "velka/kr/dl/grammar/records.hpp"

#include <cstdint>
#include <memory>

namespace velka::kr::dl::grammar {

template<typename F>
class BasicConstructorRepository;

template<>
class BasicConstructorRepository<BaseFamilyTag> :
    public quon::SlotRepository<BasicConstructorRepository<BaseFamilyTag>, RecordKinds>,
    public std::enable_shared_from_this<BasicConstructorRepository<BaseFamilyTag>>
{
    using Slots = quon::SlotRepository<BasicConstructorRepository<BaseFamilyTag>, RecordKinds>;

public:
    BasicConstructorRepository(const BasicConstructorRepository* parent, std::shared_ptr<const DomainSymbols> domain, std::uint64_t index);

    std::uint64_t get_index() const noexcept { return m_index; }
    const DomainSymbols& get_domain() const noexcept { return *m_domain; }

    /// Stores a kind record and the Constructor record that designates it; returns the latter.
    template<typename X>
        requires KindRecordType<X>
    quon::Index<Constructor<Family, typename KindOf<X>::category>> get_or_create_constructor(quon::Data<X>& record)
    {
        using C = typename KindOf<X>::category;
        const auto kind_index = this->get_or_create(record).first;
        quon::Data<Constructor<Family, C>> constructor {};
        constructor.value = constructor_variant_t<C>(kind_index);
        return this->get_or_create(constructor).first;
    }

private:
    std::shared_ptr<const DomainSymbols> m_domain;
    std::uint64_t m_index;
};

using ConstructorRepository = BasicConstructorRepository<BaseFamilyTag>;
using ConstructorRepositoryPtr = std::shared_ptr<ConstructorRepository>;

template<typename F>
class BasicConstructorRepositoryFactory;

/// Numbers the repositories it makes from 0; the number is drawn before the repository
/// is built, so a failed creation still uses it up.
template<>
class BasicConstructorRepositoryFactory<BaseFamilyTag>
{
public:
    ConstructorRepositoryPtr create(std::shared_ptr<const DomainSymbols> domain);

    std::uint64_t get_next_index() const noexcept { return m_next_index; }

private:
    std::uint64_t m_next_index = 0;
};

using ConstructorRepositoryFactory = BasicConstructorRepositoryFactory<BaseFamilyTag>;

/// A record of a grammar repository, named by its index; holds a share of the repository.
template<typename X>
using View = quon::View<quon::Index<X>, ConstructorRepositoryPtr>;

using GrammarView = View<GrammarTag<Family>>;

/// The record a view names. A stale index (after the repository was cleared) throws
/// std::out_of_range instead of reading past the stored records.
template<typename X>
const quon::Data<X>& get_data(const View<X>& view)
{
    return view.get_repository().template get<X>(view.get_index());
}

/// Hash of a view: its index and its repository's number.
template<typename X>
std::uint64_t hash_view(const View<X>& view) noexcept
{
    std::uint64_t seed = 2;
    quon::hash_combine(seed, quon::hash_u32_member_tuple(view.get_index().value));
    quon::hash_combine(seed, view.get_repository().get_index());
    return seed + quon::golden_ratio_32;
}

}
