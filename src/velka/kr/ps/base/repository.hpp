#pragma once

// The sketch repository: one slot per sketch record kind, the semantics constructor
// repository in which the features' DL constructors live, and the number its factory
// gave it. Repositories live in shared pointers and views hold a share, so a repository
// outlives every view of it; a view whose index the repository no longer holds (after
// clear()) throws std::out_of_range instead of reading freed records.

#include "quon/slot_repository.hpp"
#include "quon/view.hpp"
#include "velka/kr/dl/constructor_repository.hpp"
#include "velka/kr/ps/base/records.hpp"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

namespace velka::kr::ps {

using DlRepository = kr::dl::BasicConstructorRepository<BaseFamilyTag>;
using DlRepositoryPtr = std::shared_ptr<DlRepository>;

template<typename F, typename Kinds, typename DlPtr>
class BasicRepository :
    public quon::SlotRepository<BasicRepository<F, Kinds, DlPtr>, Kinds>,
    public std::enable_shared_from_this<BasicRepository<F, Kinds, DlPtr>>
{
    using Slots = quon::SlotRepository<BasicRepository<F, Kinds, DlPtr>, Kinds>;

public:
    BasicRepository(const BasicRepository* parent, DlPtr dl_repository, std::uint64_t index) :
        Slots(parent),
        m_dl_repository(std::move(dl_repository)),
        m_index(index)
    {
        if (!m_dl_repository)
            throw std::invalid_argument("A sketch repository needs a DL constructor repository.");
    }

    std::uint64_t get_index() const noexcept { return m_index; }
    const DlPtr& get_dl_repository() const noexcept { return m_dl_repository; }

private:
    DlPtr m_dl_repository;
    std::uint64_t m_index;
};

/// Numbers its repositories from 0; the number is drawn before the repository is built.
template<typename Repository>
class BasicRepositoryFactory
{
public:
    template<typename DlPtr>
    std::shared_ptr<Repository> create(DlPtr dl_repository)
    {
        const auto index = m_next_index++;
        auto repository = std::make_shared<Repository>(nullptr, std::move(dl_repository), index);
        repository->clear();
        return repository;
    }

private:
    std::uint64_t m_next_index = 0;
};

using Repository = BasicRepository<BaseFamilyTag, RecordKinds, DlRepositoryPtr>;
using RepositoryPtr = std::shared_ptr<Repository>;
using RepositoryFactory = BasicRepositoryFactory<Repository>;

/// A record of a sketch repository; holds a share of the repository.
template<typename X>
using View = quon::View<quon::Index<X>, RepositoryPtr>;

using SketchView = View<base::Sketch>;
using RuleView = View<base::Rule>;

}

extern template class velka::kr::ps::BasicRepository<velka::kr::BaseFamilyTag, velka::kr::ps::RecordKinds, velka::kr::ps::DlRepositoryPtr>;
