#pragma once

#include "common/flat_hash.hpp"
#include "common/segmented_vector.hpp"
#include "common/to_uint.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace quon {

/// Interning store: distinct values are numbered 0, 1, 2, ... in order of first
/// insertion and never move; the number of a value is found in one hash probe.
/// The hash set holds only the 4-byte numbers and hashes them through the storage.
template<typename T, typename Hash = quon::Hash<T>, typename Equal = std::equal_to<T>>
class IndexedHashSet
{
    using Storage = SegmentedVector<T>;

    struct IndexHash
    {
        const Storage* storage = nullptr;
        std::uint64_t operator()(std::uint32_t i) const { return Hash {}((*storage)[i]); }
    };

    using Table = gtl::detail::RawTable<std::uint32_t, gtl::detail::IdentityKey, IndexHash>;

public:
    IndexedHashSet() : m_storage(std::make_unique<Storage>()), m_indices(IndexHash { m_storage.get() }) {}
    IndexedHashSet(const IndexedHashSet&) = delete;
    IndexedHashSet& operator=(const IndexedHashSet&) = delete;
    IndexedHashSet(IndexedHashSet&&) noexcept = default;
    IndexedHashSet& operator=(IndexedHashSet&&) noexcept = default;

    /// Returns (number, true) for a new value, (earlier number, false) for one stored before.
    /// A throwing Hash or Equal leaves the store unchanged.
    std::pair<std::uint32_t, bool> insert(const T& value)
    {
        const auto h = Hash {}(value);
        const auto found = find_hashed(h, value);
        if (found != m_indices.capacity())
            return { m_indices.slot(found), false };
        const auto i = to_uint_checked(m_storage->size());
        m_storage->push_back(value);
        try
        {
            m_indices.insert_new(h, i);
        }
        catch (...)
        {
            m_storage->pop_back();
            throw;
        }
        return { i, true };
    }

    /// The number of a stored value equal to `value`, if any.
    std::optional<std::uint32_t> find(const T& value) const
    {
        const auto found = find_hashed(Hash {}(value), value);
        if (found == m_indices.capacity())
            return std::nullopt;
        return m_indices.slot(found);
    }

    const T& operator[](std::uint32_t i) const noexcept { return (*m_storage)[i]; }
    std::uint64_t size() const noexcept { return m_storage->size(); }
    bool empty() const noexcept { return m_storage->size() == 0; }

    void clear() noexcept
    {
        m_indices.clear();
        m_storage->clear();
    }

private:
    std::size_t find_hashed(std::uint64_t h, const T& value) const
    {
        return m_indices.find_slot(h, [&](std::uint32_t stored) { return Equal {}((*m_storage)[stored], value); });
    }

    std::unique_ptr<Storage> m_storage;
    Table m_indices;
};

}
