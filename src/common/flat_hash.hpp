/*
 * Each table keeps two arrays of the same length, a power of two: one control byte per slot and
 * the slots themselves. A control byte of 0 to 127 marks a full slot and holds seven bits of its
 * key's mixed hash, while the two negative markers mark empty and erased slots. flat_hash_map and
 * flat_hash_set hash a key, have RawTable::find_slot probe with an equality check, and call
 * insert_new only when that probe found nothing. TableIterator walks the full slots through
 * next_full; the index capacity() serves as both end() and "not found".
 */
#pragma once

// Open-addressing hash containers (a stand-in for gtl's flat maps and sets):
// one control byte per slot, linear probing, tombstones on erase. Values move
// when the table grows; iteration order is unspecified.

#include "common/hash.hpp"

#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace gtl {

namespace detail {

// Both markers are negative, so every test for a full slot is just `ctrl >= 0`.
inline constexpr std::int8_t ctrl_empty = -128;
inline constexpr std::int8_t ctrl_deleted = -2;

/// Spreads weak hashes (a u32 key hashes to itself) over the whole table.
constexpr std::uint64_t mix_hash(std::uint64_t h) noexcept
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// The home index takes bits from bit 7 upward (`mixed >> 7`), so it does not overlap these seven
// bits. For mixed = 0x1234: h2 = 0x34, and with 16 slots the home is (0x1234 >> 7) & 15 = 36 & 15
// = 4.
constexpr std::int8_t h2_of(std::uint64_t mixed) noexcept { return static_cast<std::int8_t>(mixed & 0x7f); }

template<typename Slot, typename KeyOf, typename Hash>
class RawTable
{
public:
    RawTable() = default;
    explicit RawTable(Hash hash) : m_hash(std::move(hash)) {}
    // Reinserts each live slot into fresh storage. Tombstones are dropped, so the copy's slot
    // layout may differ from the source's.
    RawTable(const RawTable& other) : m_hash(other.m_hash)
    {
        reserve(other.m_size);
        for (std::size_t i = 0; i < other.m_capacity; ++i)
            if (other.m_ctrl[i] >= 0)
                insert_new(other.hash_of(other.m_slots[i]), other.m_slots[i]);
    }
    // Leaves `other` with no storage and zero counts, which its destructor and release() handle.
    RawTable(RawTable&& other) noexcept :
        m_hash(std::move(other.m_hash)),
        m_ctrl(std::exchange(other.m_ctrl, nullptr)),
        m_slots(std::exchange(other.m_slots, nullptr)),
        m_capacity(std::exchange(other.m_capacity, 0)),
        m_size(std::exchange(other.m_size, 0)),
        m_deleted(std::exchange(other.m_deleted, 0))
    {
    }
    // Copy-and-swap: `other` is a copy or a move, and the old storage is freed when it goes out of
    // scope.
    RawTable& operator=(RawTable other) noexcept
    {
        swap(other);
        return *this;
    }
    ~RawTable() { release(); }

    void swap(RawTable& other) noexcept
    {
        std::swap(m_hash, other.m_hash);
        std::swap(m_ctrl, other.m_ctrl);
        std::swap(m_slots, other.m_slots);
        std::swap(m_capacity, other.m_capacity);
        std::swap(m_size, other.m_size);
        std::swap(m_deleted, other.m_deleted);
    }

    std::size_t size() const noexcept { return m_size; }
    std::size_t capacity() const noexcept { return m_capacity; }
    const Hash& hasher() const noexcept { return m_hash; }
    Hash& hasher() noexcept { return m_hash; }

    /// Index of the slot whose stored key satisfies `matches`, or capacity() when none.
    template<typename Matches>
    std::size_t find_slot(std::uint64_t hash, Matches&& matches) const
    {
        // An unallocated table has no control array to read, so it reports "not found" at once.
        if (m_capacity == 0)
            return m_capacity;
        const auto mixed = mix_hash(hash);
        const auto h2 = h2_of(mixed);
        const auto mask = m_capacity - 1;
        // The loop always ends, because the load limit leaves at least one empty slot. Erased
        // slots do not stop it, so keys placed after an erased slot stay reachable. The cheap h2
        // comparison filters candidates before `matches` runs.
        for (std::size_t i = (mixed >> 7) & mask;; i = (i + 1) & mask)
        {
            const auto c = m_ctrl[i];
            if (c == ctrl_empty)
                return m_capacity;
            if (c == h2 && matches(KeyOf {}(m_slots[i])))
                return i;
        }
    }

    /// Constructs a slot for a key known to be absent; returns its index.
    template<typename... Args>
    std::size_t insert_new(std::uint64_t hash, Args&&... args)
    {
        // Tombstones count toward the limit because they lengthen probe runs. With 16 slots, an
        // insert at size + deleted = 14 gives 15 * 8 = 120 > 112, so the table grows.
        if ((m_size + m_deleted + 1) * 8 > m_capacity * 7)
            grow(m_size + 1);
        const auto mixed = mix_hash(hash);
        const auto mask = m_capacity - 1;
        std::size_t i = (mixed >> 7) & mask;
        // Takes the first empty or erased slot. The key must be absent: nothing checks for it, and
        // a duplicate would simply be stored twice.
        while (m_ctrl[i] >= 0)
            i = (i + 1) & mask;
        ::new (static_cast<void*>(m_slots + i)) Slot(std::forward<Args>(args)...);
        // Reusing a tombstone must be undone in the count, or later inserts would grow or purge
        // too early.
        if (m_ctrl[i] == ctrl_deleted)
            --m_deleted;
        m_ctrl[i] = h2_of(mixed);
        ++m_size;
        return i;
    }

    // The slot at `i` must be full. It becomes a tombstone rather than empty, so probes for later
    // keys of the same run do not stop here.
    void erase_slot(std::size_t i) noexcept
    {
        std::destroy_at(m_slots + i);
        m_ctrl[i] = ctrl_deleted;
        --m_size;
        ++m_deleted;
    }

    /// Empties the table and keeps its memory.
    void clear() noexcept
    {
        for (std::size_t i = 0; i < m_capacity; ++i)
            if (m_ctrl[i] >= 0)
                std::destroy_at(m_slots + i);
        // A table that never allocated has no control array to reset.
        if (m_ctrl)
            std::memset(m_ctrl, static_cast<unsigned char>(ctrl_empty), m_capacity);
        m_size = 0;
        m_deleted = 0;
    }

    void reserve(std::size_t n)
    {
        // Uses the same 7/8 limit as insert_new, so that n inserts after reserve(n) do not grow
        // the table.
        if (n * 8 > m_capacity * 7)
            grow(n);
    }

    bool is_full(std::size_t i) const noexcept { return m_ctrl[i] >= 0; }
    Slot& slot(std::size_t i) noexcept { return m_slots[i]; }
    const Slot& slot(std::size_t i) const noexcept { return m_slots[i]; }

    // Returns capacity() when no full slot remains at or after `i`; this is the end position.
    std::size_t next_full(std::size_t i) const noexcept
    {
        while (i < m_capacity && m_ctrl[i] < 0)
            ++i;
        return i;
    }

private:
    std::uint64_t hash_of(const Slot& s) const { return m_hash(KeyOf {}(s)); }

    void grow(std::size_t min_size)
    {
        std::size_t capacity = m_capacity ? m_capacity : 16;
        // Starts at 16 and doubles until `min_size` fits under 7/8 of the slots.
        while (min_size * 8 > capacity * 7 || capacity < 16)
            capacity *= 2;
        // If the current size already fits, growth was set off by tombstones. The table is then
        // rehashed at the same size, which drops them: with 16 slots, size 5 and 9 erased, grow(6)
        // keeps 16. Only when there are no tombstones does it double.
        if (capacity == m_capacity && m_deleted == 0)
            capacity *= 2;
        rehash(capacity);
    }

    void rehash(std::size_t capacity)
    {
        // Compute every stored key's hash first: a throwing hasher leaves the table untouched.
        std::vector<std::uint64_t> hashes(m_capacity);
        for (std::size_t i = 0; i < m_capacity; ++i)
            if (m_ctrl[i] >= 0)
                hashes[i] = hash_of(m_slots[i]);

        // The new arrays are built completely before the old ones are released, so the lookups
        // below still read the old layout.
        auto* ctrl = static_cast<std::int8_t*>(::operator new(capacity));
        std::memset(ctrl, static_cast<unsigned char>(ctrl_empty), capacity);
        auto* slots = static_cast<Slot*>(::operator new(capacity * sizeof(Slot), std::align_val_t { alignof(Slot) }));
        const auto mask = capacity - 1;
        for (std::size_t i = 0; i < m_capacity; ++i)
        {
            if (m_ctrl[i] < 0)
                continue;
            const auto mixed = mix_hash(hashes[i]);
            std::size_t j = (mixed >> 7) & mask;
            while (ctrl[j] >= 0)
                j = (j + 1) & mask;
            ::new (static_cast<void*>(slots + j)) Slot(std::move(m_slots[i]));
            // Each old slot is destroyed right after its move, so free_storage only has to return
            // memory.
            std::destroy_at(m_slots + i);
            ctrl[j] = h2_of(mixed);
        }
        free_storage();
        m_ctrl = ctrl;
        m_slots = slots;
        m_capacity = capacity;
        m_deleted = 0;
    }

    void free_storage() noexcept
    {
        // Both arrays are allocated together in rehash, so a null control array means there are no
        // slots either.
        if (m_ctrl)
        {
            ::operator delete(m_ctrl);
            ::operator delete(m_slots, std::align_val_t { alignof(Slot) });
        }
        m_ctrl = nullptr;
        m_slots = nullptr;
    }

    void release() noexcept
    {
        for (std::size_t i = 0; i < m_capacity; ++i)
            if (m_ctrl[i] >= 0)
                std::destroy_at(m_slots + i);
        free_storage();
        m_capacity = m_size = m_deleted = 0;
    }

    // An empty hasher takes no space here.
    [[no_unique_address]] Hash m_hash {};
    std::int8_t* m_ctrl = nullptr;
    Slot* m_slots = nullptr;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
    std::size_t m_deleted = 0;
};

template<typename Table, typename Value, bool Const>
class TableIterator
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const Value&, Value&>;
    using pointer = std::conditional_t<Const, const Value*, Value*>;
    using TablePtr = std::conditional_t<Const, const Table*, Table*>;

    TableIterator() = default;
    TableIterator(TablePtr table, std::size_t i) : m_table(table), m_i(i) {}
    // Lets a mutable iterator be passed where a const one is expected, for example when comparing
    // with end() of a const map.
    operator TableIterator<Table, Value, true>() const { return { m_table, m_i }; }

    reference operator*() const { return m_table->slot(m_i); }
    pointer operator->() const { return &m_table->slot(m_i); }
    TableIterator& operator++()
    {
        m_i = m_table->next_full(m_i + 1);
        return *this;
    }
    TableIterator operator++(int)
    {
        auto copy = *this;
        ++*this;
        return copy;
    }
    // Compares only slot indices, so iterators are comparable only within one table.
    bool operator==(const TableIterator& other) const { return m_i == other.m_i; }
    std::size_t slot_index() const { return m_i; }

private:
    TablePtr m_table = nullptr;
    std::size_t m_i = 0;
};

struct IdentityKey
{
    template<typename T>
    const T& operator()(const T& x) const noexcept
    {
        return x;
    }
};

struct PairFirstKey
{
    template<typename P>
    const auto& operator()(const P& p) const noexcept
    {
        return p.first;
    }
};

}

template<typename K, typename V, typename Hash = quon::Hash<K>, typename Eq = std::equal_to<K>>
class flat_hash_map
{
    using value_type_ = std::pair<K, V>;
    using Table = detail::RawTable<value_type_, detail::PairFirstKey, Hash>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = value_type_;
    using iterator = detail::TableIterator<Table, value_type, false>;
    using const_iterator = detail::TableIterator<Table, value_type, true>;

    flat_hash_map() = default;

    iterator begin() { return { &m_table, m_table.next_full(0) }; }
    iterator end() { return { &m_table, m_table.capacity() }; }
    const_iterator begin() const { return { &m_table, m_table.next_full(0) }; }
    const_iterator end() const { return { &m_table, m_table.capacity() }; }

    std::size_t size() const noexcept { return m_table.size(); }
    /// Slots allocated; clear() takes time proportional to it.
    std::size_t capacity() const noexcept { return m_table.capacity(); }
    bool empty() const noexcept { return m_table.size() == 0; }
    void clear() noexcept { m_table.clear(); }
    void reserve(std::size_t n) { m_table.reserve(n); }

    iterator find(const K& key) { return { &m_table, slot_of(key) }; }
    const_iterator find(const K& key) const { return { &m_table, slot_of(key) }; }
    /// Finds the key for which `matches(key)` holds, given the hash that key has: a lookup
    /// by something equal to a key without making the key.
    template<typename Matches>
    const_iterator find_matching(std::uint64_t hash, Matches&& matches) const
    {
        return { &m_table, m_table.find_slot(hash, matches) };
    }
    bool contains(const K& key) const { return slot_of(key) != m_table.capacity(); }
    std::size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    V& at(const K& key)
    {
        const auto i = slot_of(key);
        if (i == m_table.capacity())
            throw std::out_of_range("phmap at(): lookup non-existent key");
        return m_table.slot(i).second;
    }
    // Reuses the non-const lookup, which changes nothing.
    const V& at(const K& key) const { return const_cast<flat_hash_map*>(this)->at(key); }

    template<typename... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args)
    {
        // The key is hashed once, and that hash serves both the probe and the insert.
        const auto h = Hash {}(key);
        const auto i = m_table.find_slot(h, [&](const K& stored) { return Eq {}(stored, key); });
        if (i != m_table.capacity())
            return { iterator { &m_table, i }, false };
        const auto j = m_table.insert_new(h, std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple(std::forward<Args>(args)...));
        return { iterator { &m_table, j }, true };
    }
    std::pair<iterator, bool> emplace(const K& key, V value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert(const value_type& kv) { return try_emplace(kv.first, kv.second); }
    template<typename M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value)
    {
        auto [it, inserted] = try_emplace(key, std::forward<M>(value));
        // When the key already existed, try_emplace left `value` unused, so forwarding it a second
        // time here is sound.
        if (!inserted)
            it->second = std::forward<M>(value);
        return { it, inserted };
    }
    // A missing key gets a value-initialised V.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    std::size_t erase(const K& key)
    {
        const auto i = slot_of(key);
        if (i == m_table.capacity())
            return 0;
        m_table.erase_slot(i);
        return 1;
    }
    iterator erase(iterator it)
    {
        // Erasing moves no other slot, so every other iterator stays valid. The result is the next
        // full slot, or end().
        m_table.erase_slot(it.slot_index());
        return { &m_table, m_table.next_full(it.slot_index() + 1) };
    }

private:
    std::size_t slot_of(const K& key) const
    {
        return m_table.find_slot(Hash {}(key), [&](const K& stored) { return Eq {}(stored, key); });
    }

    Table m_table;
};

template<typename K, typename Hash = quon::Hash<K>, typename Eq = std::equal_to<K>>
class flat_hash_set
{
    using Table = detail::RawTable<K, detail::IdentityKey, Hash>;

public:
    using key_type = K;
    using value_type = K;
    using iterator = detail::TableIterator<Table, K, true>;
    using const_iterator = iterator;

    flat_hash_set() = default;

    const_iterator begin() const { return { &m_table, m_table.next_full(0) }; }
    const_iterator end() const { return { &m_table, m_table.capacity() }; }

    std::size_t size() const noexcept { return m_table.size(); }
    bool empty() const noexcept { return m_table.size() == 0; }
    void clear() noexcept { m_table.clear(); }
    void reserve(std::size_t n) { m_table.reserve(n); }

    const_iterator find(const K& key) const { return { &m_table, slot_of(key) }; }
    bool contains(const K& key) const { return slot_of(key) != m_table.capacity(); }
    std::size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    std::pair<iterator, bool> insert(const K& key)
    {
        const auto h = Hash {}(key);
        const auto i = m_table.find_slot(h, [&](const K& stored) { return Eq {}(stored, key); });
        if (i != m_table.capacity())
            return { iterator { &m_table, i }, false };
        // The key was just found absent, so insert_new's rule against duplicates holds.
        return { iterator { &m_table, m_table.insert_new(h, key) }, true };
    }
    std::pair<iterator, bool> emplace(const K& key) { return insert(key); }

    std::size_t erase(const K& key)
    {
        const auto i = slot_of(key);
        if (i == m_table.capacity())
            return 0;
        m_table.erase_slot(i);
        return 1;
    }

private:
    std::size_t slot_of(const K& key) const
    {
        return m_table.find_slot(Hash {}(key), [&](const K& stored) { return Eq {}(stored, key); });
    }

    Table m_table;
};

}
