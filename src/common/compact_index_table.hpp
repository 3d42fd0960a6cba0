#pragma once

// An open-addressing hash set of the numbers 0, 1, ..., size() - 1 whose keys
// are stored elsewhere in that order (states, rows), for tables with many small
// keys where the slots weigh as much as the keys. A slot takes the fewest bytes
// that hold the number plus a fingerprint of at least 6 hash bits, so most
// probes of another key end without reading that key, and a table can fill to
// 9/10. Linear probing over any capacity (not only powers of two): a table
// doubles while it has fewer than 2^16 slots and grows by half beyond, so that
// a large table is at least 3/5 full; growing reads the keys in number order,
// which is the order they are stored in; erasing the last number shifts later
// slots of its run back.

#include "common/flat_hash.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quon {

/// `HashOf(number)` gives the hash of the key stored under a number, for
/// moving slots when the table grows or a number is erased.
template<typename HashOf>
class CompactIndexTable
{
    static_assert(std::endian::native == std::endian::little, "slots are read as little-endian words");

public:
    static constexpr std::size_t npos = ~std::size_t(0);

    explicit CompactIndexTable(HashOf hash_of) : m_hash_of(std::move(hash_of)) {}

    std::size_t size() const noexcept { return m_size; }
    std::size_t capacity() const noexcept { return m_capacity; }
    std::size_t memory_usage() const noexcept { return m_bytes.capacity(); }

    /// (the number stored under `hash` that satisfies `matches`, false), or else
    /// (size(), true) after `store(size())` has stored that number's key.
    template<typename Matches, typename Store>
    std::pair<std::uint32_t, bool> find_or_push_back(std::uint64_t hash, Matches&& matches, Store&& store)
    {
        const auto mixed = gtl::detail::mix_hash(hash);
        std::size_t i = 0;
        if (m_capacity != 0)
        {
            const auto fingerprint = fingerprint_of(mixed);
            for (i = home_of(mixed);; i = next(i))
            {
                const auto slot = read(i);
                if (slot == 0)
                    break;
                if ((slot & ~m_number_mask) == fingerprint)
                {
                    const auto number = static_cast<std::uint32_t>((slot & m_number_mask) - 1);
                    if (matches(number))
                        return { number, false };
                }
            }
        }
        if (m_size == 0xFFFFFFFF)
            throw std::length_error("CompactIndexTable: too many numbers.");
        const auto number = static_cast<std::uint32_t>(m_size);
        store(number);
        if (m_size + 1 > max_size_of(m_capacity))
        {
            grow();
            place(mixed, number);
        }
        else
            write(i, fingerprint_of(mixed) | (std::uint64_t(number) + 1));
        ++m_size;
        return { number, true };
    }

    /// Removes the number size() - 1, whose key hashes to `hash`.
    void pop_back(std::uint64_t hash)
    {
        if (m_size == 0)
            return;
        const auto number = static_cast<std::uint32_t>(m_size - 1);
        const auto mixed = gtl::detail::mix_hash(hash);
        auto hole = home_of(mixed);
        for (;; hole = next(hole))
        {
            const auto slot = read(hole);
            if (slot == 0)
                return;
            if ((slot & m_number_mask) == std::uint64_t(number) + 1)
                break;
        }
        // Moves back every later slot of the run whose home does not lie between the hole and itself.
        for (auto i = next(hole);; i = next(i))
        {
            const auto slot = read(i);
            if (slot == 0)
                break;
            const auto home = home_of(gtl::detail::mix_hash(m_hash_of(static_cast<std::uint32_t>((slot & m_number_mask) - 1))));
            const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
            if (stays)
                continue;
            write(hole, slot);
            hole = i;
        }
        write(hole, 0);
        --m_size;
    }

    /// Keeps the numbers below `size`. Erasing one shifts and hashes again the rest of its run,
    /// so when many go, placing the kept numbers anew costs less.
    void truncate(std::size_t size)
    {
        if (size >= m_size)
            return;
        if ((m_size - size) * 4 <= size)
        {
            while (m_size > size)
                pop_back(m_hash_of(static_cast<std::uint32_t>(m_size - 1)));
            return;
        }
        std::fill(m_bytes.begin(), m_bytes.end(), 0);
        m_size = size;
        place_all();
    }

private:
    /// The most numbers a table of `capacity` slots holds before it grows.
    static std::uint64_t max_size_of(std::uint64_t capacity) noexcept { return capacity * 9 / 10; }

    std::uint64_t read(std::size_t i) const noexcept
    {
        std::uint64_t word;
        std::memcpy(&word, m_bytes.data() + i * m_slot_bytes, sizeof(word));
        return word & m_slot_mask;
    }
    void write(std::size_t i, std::uint64_t slot) noexcept
    {
        std::uint64_t word;
        auto* at = m_bytes.data() + i * m_slot_bytes;
        std::memcpy(&word, at, sizeof(word));
        word = (word & ~m_slot_mask) | slot;
        std::memcpy(at, &word, sizeof(word));
    }
    std::size_t next(std::size_t i) const noexcept { return i + 1 == m_capacity ? 0 : i + 1; }
    std::size_t home_of(std::uint64_t mixed) const noexcept { return static_cast<std::size_t>(((mixed >> 32) * m_capacity) >> 32); }
    /// Hash bits above the number's bits of a slot.
    std::uint64_t fingerprint_of(std::uint64_t mixed) const noexcept { return (mixed << m_number_bits) & m_slot_mask & ~m_number_mask; }

    void place(std::uint64_t mixed, std::uint32_t number) noexcept
    {
        auto i = home_of(mixed);
        while (read(i) != 0)
            i = next(i);
        write(i, fingerprint_of(mixed) | (std::uint64_t(number) + 1));
    }

    void grow()
    {
        auto grown = [](std::uint64_t c) { return c < small_capacity ? 2 * c : c + c / 2; };
        std::uint64_t capacity = std::max<std::uint64_t>(min_capacity, grown(m_capacity));
        while (m_size + 1 > max_size_of(capacity))
            capacity = grown(capacity);
        if (capacity > (std::uint64_t(1) << 32))
            throw std::length_error("CompactIndexTable: too many numbers.");

        // A number n is stored as n + 1 <= max_size_of(capacity), so that 0 marks an empty slot: sized
        // by the fill limit rather than the capacity, 1024 slots take 2 bytes each instead of 3.
        const auto number_bits = static_cast<unsigned>(std::bit_width(max_size_of(capacity)));
        const auto slot_bytes = std::min<unsigned>(8, (number_bits + 6 + 7) / 8);
        std::vector<unsigned char> bytes;
        bytes.reserve(capacity * slot_bytes + sizeof(std::uint64_t));
        bytes.assign(capacity * slot_bytes + sizeof(std::uint64_t), 0);
        m_bytes.swap(bytes);
        m_capacity = capacity;
        m_slot_bytes = slot_bytes;
        m_slot_mask = slot_bytes == 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * slot_bytes)) - 1;
        m_number_bits = number_bits;
        m_number_mask = (std::uint64_t(1) << number_bits) - 1;
        place_all();
    }

    void place_all() noexcept
    {
        // In batches whose slots are fetched ahead: placing is a random access each.
        constexpr std::size_t batch = 16;
        std::uint64_t mixed[batch];
        for (std::size_t first = 0; first < m_size; first += batch)
        {
            const auto n = std::min(batch, m_size - first);
            for (std::size_t k = 0; k < n; ++k)
            {
                mixed[k] = gtl::detail::mix_hash(m_hash_of(static_cast<std::uint32_t>(first + k)));
                __builtin_prefetch(m_bytes.data() + home_of(mixed[k]) * m_slot_bytes, 1);
            }
            for (std::size_t k = 0; k < n; ++k)
                place(mixed[k], static_cast<std::uint32_t>(first + k));
        }
    }

    static constexpr std::uint64_t small_capacity = std::uint64_t(1) << 16;
    /// Small enough not to matter, large enough that small tables do not grow time and again.
    static constexpr std::uint64_t min_capacity = 256;

    HashOf m_hash_of;
    std::vector<unsigned char> m_bytes;  ///< slots, then one word of padding for whole-word reads
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
    unsigned m_slot_bytes = 0;
    std::uint64_t m_slot_mask = 0;
    unsigned m_number_bits = 0;
    std::uint64_t m_number_mask = 0;
};

}
