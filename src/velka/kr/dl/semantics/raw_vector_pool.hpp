#pragma once

// Storage of u32 word vectors that never move: vectors are packed into pages (the first
// of FirstPageSize bytes, each later one at least twice the previous), each as its length
// followed by its words. IndexedRawVectorPool numbers distinct contents 0, 1, 2, ...

#include "common/flat_hash.hpp"
#include "common/hash.hpp"
#include "common/to_uint.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace quon {

template<typename T, typename Size, std::size_t FirstPageSize>
class RawVectorPool
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_unsigned_v<Size>);

    struct Page
    {
        std::unique_ptr<std::byte[]> buffer;
        std::uint64_t size = 0;
        std::uint64_t used = 0;
    };

public:
    /// Stores a copy of `len` values and returns its id.
    std::uint32_t push(const T* data, std::uint64_t len)
    {
        if (len > std::numeric_limits<Size>::max())
            throw std::out_of_range("RawVectorPool: vector length exceeds size type.");
        const std::uint64_t need = sizeof(Size) + sizeof(T) * len;
        if (m_pages.empty() || m_pages.back().size - m_pages.back().used < need)
        {
            std::uint64_t size = m_pages.empty() ? FirstPageSize : 2 * m_pages.back().size;
            while (size < need)
                size *= 2;
            Page page;
            page.buffer = std::make_unique<std::byte[]>(size);  // zero-filled
            page.size = size;
            m_pages.push_back(std::move(page));
        }
        // Room for the new item first, so that nothing can fail once the page is written.
        if (m_items.size() == m_items.capacity())
            m_items.reserve(std::max<std::size_t>(64, 2 * m_items.capacity()));
        auto& page = m_pages.back();
        std::byte* start = page.buffer.get() + page.used;
        const auto length = static_cast<Size>(len);
        std::memcpy(start, &length, sizeof(Size));
        if (len)
            std::memcpy(start + sizeof(Size), data, sizeof(T) * len);
        page.used += need;
        m_items.push_back(start);
        return to_uint_checked(m_items.size() - 1);
    }

    /// The stored vector of an id handed out by push (not checked).
    std::span<const T> operator[](std::uint32_t id) const noexcept
    {
        const std::byte* start = m_items[id];
        Size length;
        std::memcpy(&length, start, sizeof(Size));
        return { reinterpret_cast<const T*>(start + sizeof(Size)), length };
    }

    std::uint64_t size() const noexcept { return m_items.size(); }
    std::uint64_t num_pages() const noexcept { return m_pages.size(); }

    /// Bytes held: page buffers plus the item table.
    std::uint64_t memory_usage() const noexcept
    {
        std::uint64_t bytes = m_items.capacity() * sizeof(const std::byte*);
        for (const auto& page : m_pages)
            bytes += page.size;
        return bytes;
    }

    /// Forgets every vector; the pages stay allocated.
    void clear() noexcept
    {
        for (auto& page : m_pages)
            page.used = 0;
        m_items.clear();
    }

private:
    std::vector<Page> m_pages;
    std::vector<const std::byte*> m_items;
};

/// A RawVectorPool whose distinct contents are stored once: equal vectors get one id.
template<typename T, typename Size, std::size_t FirstPageSize>
class IndexedRawVectorPool
{
public:
    using Pool = RawVectorPool<T, Size, FirstPageSize>;

    IndexedRawVectorPool() : m_pool(std::make_shared<Pool>()), m_ids(IdHash { m_pool }) {}
    IndexedRawVectorPool(const IndexedRawVectorPool&) = delete;
    IndexedRawVectorPool& operator=(const IndexedRawVectorPool&) = delete;

    /// Content hash: seed = length, every value combined in order.
    static std::uint64_t hash_content(const T* data, std::uint64_t len) noexcept
    {
        std::uint64_t seed = len;
        for (std::uint64_t i = 0; i < len; ++i)
            hash_combine(seed, data[i]);
        return seed;
    }

    /// The id of the stored vector equal to (data, len), stored first when absent.
    std::uint32_t get_or_create(const T* data, std::uint64_t len)
    {
        const auto hash = hash_content(data, len);
        const auto found = m_ids.find_slot(hash, [&](std::uint32_t id) {
            const auto stored = (*m_pool)[id];
            return stored.size() == len && (len == 0 || std::memcmp(stored.data(), data, sizeof(T) * len) == 0);
        });
        if (found != m_ids.capacity())
            return m_ids.slot(found);
        const auto id = m_pool->push(data, len);
        m_ids.insert_new(hash, id);
        return id;
    }

    std::span<const T> operator[](std::uint32_t id) const noexcept { return (*m_pool)[id]; }
    const Pool& get_pool() const noexcept { return *m_pool; }
    std::uint64_t size() const noexcept { return m_pool->size(); }

    std::uint64_t memory_usage() const noexcept { return m_pool->memory_usage() + m_ids.capacity() * (sizeof(std::uint32_t) + 1); }

    void clear() noexcept
    {
        m_pool->clear();
        m_ids.clear();
    }

private:
    struct IdHash
    {
        std::shared_ptr<Pool> pool;
        std::uint64_t operator()(std::uint32_t id) const noexcept
        {
            const auto stored = (*pool)[id];
            return hash_content(stored.data(), stored.size());
        }
    };

    std::shared_ptr<Pool> m_pool;
    gtl::detail::RawTable<std::uint32_t, gtl::detail::IdentityKey, IdHash> m_ids;
};

}
