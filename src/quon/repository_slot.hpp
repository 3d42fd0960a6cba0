#pragma once

// Per-kind record store of every repository that stores records by content.
//
// A slot numbers the distinct records of one kind X (distinct by content, the index
// field ignored) from its index base: 0 in a repository without parent, else the
// parent slot's base plus the parent slot's record count, so that indices continue
// along a chain of repositories. Records never move: segment k of the storage holds
// 32 * 2^k records and is never reallocated. Records of variable size (those holding
// containers) are additionally reached through a table of record pointers.

#include "common/flat_hash.hpp"
#include "common/hash.hpp"
#include "common/segmented_vector.hpp"
#include "common/to_uint.hpp"
#include "quon/data.hpp"

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace quon {

/// Whether the records of kind X are reached through a pointer table. A record kind
/// chooses by declaring `static constexpr bool uses_pointer_table`; without that,
/// records that are not plain bits (they hold containers) use the table.
template<typename X>
constexpr bool uses_pointer_table()
{
    if constexpr (requires { Data<X>::uses_pointer_table; })
        return Data<X>::uses_pointer_table;
    else
        return !std::is_trivially_copyable_v<Data<X>>;
}

/// Content hash of a record: n = number of members as seed, each member combined in
/// order, the result combined once more into a zero seed. The index is not read.
template<typename X>
std::uint64_t hash_record_content(const Data<X>& record)
{
    return std::apply([](const auto&... members) { return hash_record(members...); }, record.identifying_members());
}

template<typename X>
bool equal_record_content(const Data<X>& lhs, const Data<X>& rhs)
{
    return lhs.identifying_members() == rhs.identifying_members();
}

template<typename X>
class RepositorySlot
{
public:
    using Record = Data<X>;
    static constexpr bool pointer_table = uses_pointer_table<X>();
    static constexpr std::uint32_t no_index = std::numeric_limits<std::uint32_t>::max();

    /// `parent` is the slot of the same kind in the parent repository, or null.
    explicit RepositorySlot(const RepositorySlot* parent) : m_parent(parent), m_hash_index(PositionHash { this }) { clear(); }

    RepositorySlot(const RepositorySlot&) = delete;
    RepositorySlot& operator=(const RepositorySlot&) = delete;
    RepositorySlot(RepositorySlot&&) = delete;
    RepositorySlot& operator=(RepositorySlot&&) = delete;

    /// Forgets every record, keeps the memory, and recomputes the index base from the parent.
    void clear() noexcept
    {
        if (m_hash_index.size() != 0)
            m_hash_index.clear();
        if constexpr (pointer_table)
            m_table.clear();
        m_records.clear();
        m_index_base = m_parent ? m_parent->index_base() + m_parent->size() : 0;
    }

    std::uint64_t size() const noexcept { return m_records.size(); }
    std::uint64_t index_base() const noexcept { return m_index_base; }
    const RepositorySlot* parent() const noexcept { return m_parent; }

    /// The record at a position of this slot, 0 <= position < size().
    const Record& at_position(std::uint64_t position) const noexcept
    {
        if constexpr (pointer_table)
            return *m_table[position];
        else
            return m_records[position];
    }

    /// Whether a record with this index is held here or in a parent slot.
    bool contains(std::uint32_t index) const noexcept
    {
        for (const auto* slot = this; slot; slot = slot->m_parent)
            if (index >= slot->m_index_base)
                return index - slot->m_index_base < slot->size();
        return false;
    }

    /// The record with this index. An index below the base belongs to the parent chain;
    /// an index that no slot of the chain holds (stale after a clear, or from another
    /// repository) throws std::out_of_range instead of reading past the records.
    const Record& get(std::uint32_t index) const
    {
        for (const auto* slot = this; slot; slot = slot->m_parent)
        {
            if (index < slot->m_index_base)
                continue;
            const auto position = std::uint64_t(index) - slot->m_index_base;
            if (position >= slot->size())
                break;
            return slot->at_position(position);
        }
        throw std::out_of_range("No record with index " + std::to_string(index) + " in this repository.");
    }

    /// The index of a stored record equal by content to `record`, if any.
    std::optional<std::uint32_t> find(const Record& record) const
    {
        const auto found = find_position(hash_record_content<X>(record), record);
        if (found == m_hash_index.capacity())
            return std::nullopt;
        return static_cast<std::uint32_t>(m_index_base + m_hash_index.slot(found));
    }

    /// Stores `record` unless an equal one is stored. Returns its index and whether it was
    /// stored now; the index is also written into `record.index`. A slot that cannot give
    /// another 32-bit index throws std::overflow_error and stays unchanged.
    std::pair<std::uint32_t, bool> get_or_create(Record& record)
    {
        const auto hash = hash_record_content<X>(record);
        const auto found = find_position(hash, record);
        if (found != m_hash_index.capacity())
        {
            const auto index = static_cast<std::uint32_t>(m_index_base + m_hash_index.slot(found));
            record.index = decltype(record.index) { index };
            return { index, false };
        }

        const auto position = to_uint_checked(size());
        // The index must not wrap onto the parent's indices nor hit the "no index" value.
        const auto wide_index = m_index_base + position;
        if (wide_index >= no_index)
            throw std::overflow_error("Value does not fit into uint_t.");
        const auto index = static_cast<std::uint32_t>(wide_index);

        auto stored = record;
        stored.index = decltype(stored.index) { index };
        const Record& placed = m_records.push_back(std::move(stored));
        try
        {
            if constexpr (pointer_table)
                m_table.push_back(&placed);
            m_hash_index.insert_new(hash, position);
        }
        catch (...)
        {
            if constexpr (pointer_table)
                if (m_table.size() > position)
                    m_table.pop_back();
            m_records.pop_back();
            throw;
        }
        record.index = decltype(record.index) { index };
        return { index, true };
    }

    /// Convenience for callers that build a temporary record.
    std::pair<std::uint32_t, bool> get_or_create(Record&& record) { return get_or_create(record); }

    /// Number of storage segments allocated so far (each never moves once made).
    std::uint64_t num_segments() const noexcept { return m_records.num_segments(); }

private:
    struct PositionHash
    {
        const RepositorySlot* slot;
        std::uint64_t operator()(std::uint32_t position) const { return hash_record_content<X>(slot->at_position(position)); }
    };

    std::size_t find_position(std::uint64_t hash, const Record& record) const
    {
        return m_hash_index.find_slot(hash, [&](std::uint32_t position) { return equal_record_content<X>(at_position(position), record); });
    }

    using HashIndex = gtl::detail::RawTable<std::uint32_t, gtl::detail::IdentityKey, PositionHash>;

    const RepositorySlot* m_parent;
    SegmentedVector<Record> m_records;
    std::vector<const Record*> m_table;  // used by pointer-table slots only
    HashIndex m_hash_index;
    std::uint64_t m_index_base = 0;
};

}
