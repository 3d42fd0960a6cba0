#pragma once

// The frame shared by every repository that stores records by content: a parent link,
// a root link and one RepositorySlot per record kind, in the order of a type list.
// A concrete repository derives from SlotRepository<Itself, TypeList<kinds...>> and
// adds its own members; slot k of a child continues the numbering of slot k of its
// parent. A parent must outlive its children and take no further records while they
// are in use. Repositories are neither copied nor moved once made.
//
// A call that reads the records without the interpreter lock, while other threads may
// run, holds the repository (ReadHold): storing and clearing throw std::runtime_error
// meanwhile. Writers come from Python and take a hold only under the interpreter lock,
// so a writer never sees a hold appear in the middle of its write.

#include "quon/index.hpp"
#include "quon/repository_slot.hpp"
#include "quon/type_list.hpp"

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace quon {

template<typename Derived, typename Kinds>
class SlotRepository;

template<typename Derived, typename... Kinds>
class SlotRepository<Derived, TypeList<Kinds...>>
{
public:
    using RecordKinds = TypeList<Kinds...>;
    static constexpr std::size_t num_slots = sizeof...(Kinds);

    explicit SlotRepository(const Derived* parent) :
        m_parent(parent),
        m_root(parent ? parent->get_root() : static_cast<const Derived*>(this)),
        m_slots(parent_slot<Kinds>(parent)...)
    {
    }

    SlotRepository(const SlotRepository&) = delete;
    SlotRepository& operator=(const SlotRepository&) = delete;
    SlotRepository(SlotRepository&&) = delete;
    SlotRepository& operator=(SlotRepository&&) = delete;

    class ReadHold
    {
    public:
        explicit ReadHold(const SlotRepository& repository) noexcept : m_readers(&repository.m_readers)
        {
            m_readers->fetch_add(1, std::memory_order_acq_rel);
        }
        ReadHold(const ReadHold&) = delete;
        ReadHold& operator=(const ReadHold&) = delete;
        ~ReadHold() { m_readers->fetch_sub(1, std::memory_order_acq_rel); }

    private:
        std::atomic<std::uint32_t>* m_readers;
    };

    const Derived* get_parent() const noexcept { return m_parent; }
    const Derived* get_root() const noexcept { return m_root; }

    template<typename X>
    RepositorySlot<X>& get_slot() noexcept
    {
        return std::get<index_of_v<X, RecordKinds>>(m_slots);
    }

    template<typename X>
    const RepositorySlot<X>& get_slot() const noexcept
    {
        return std::get<index_of_v<X, RecordKinds>>(m_slots);
    }

    /// The record of kind X with the given index (bounds-checked, see RepositorySlot::get).
    template<typename X>
    const Data<X>& get(Index<X> index) const
    {
        return get_slot<X>().get(index.value);
    }

    /// Stores a record unless an equal one is stored; writes its index into the record
    /// and returns it with whether it was stored now.
    template<typename X>
    std::pair<decltype(Data<X>::index), bool> get_or_create(Data<X>& record)
    {
        check_not_held();
        auto [index, created] = get_slot<X>().get_or_create(record);
        return { record.index, created };
    }

    template<typename X>
    std::pair<decltype(Data<X>::index), bool> get_or_create(Data<X>&& record)
    {
        return get_or_create<X>(record);
    }

    /// Empties every slot, first to last; the memory is kept for reuse.
    void clear()
    {
        check_not_held();
        std::apply([](auto&... slots) { (slots.clear(), ...); }, m_slots);
    }

    /// Total number of records over all slots.
    std::uint64_t size() const noexcept
    {
        return std::apply([](const auto&... slots) { return (std::uint64_t(0) + ... + slots.size()); }, m_slots);
    }

private:
    void check_not_held() const
    {
        if (m_readers.load(std::memory_order_acquire) != 0)
            throw std::runtime_error("The repository is in use by a running procedure, which reads its records.");
    }

    template<typename X>
    static const RepositorySlot<X>* parent_slot(const Derived* parent) noexcept
    {
        return parent ? &parent->template get_slot<X>() : nullptr;
    }

    const Derived* m_parent;
    const Derived* m_root;
    std::tuple<RepositorySlot<Kinds>...> m_slots;
    mutable std::atomic<std::uint32_t> m_readers { 0 };
};

}
