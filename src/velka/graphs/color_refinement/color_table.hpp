#pragma once

#include "common/hash.hpp"
#include "common/indexed_hash_set.hpp"

#include <cstdint>
#include <functional>

namespace velka::graphs::color_refinement {

/// Gives every distinct key a colour: 0 for the first key met, 1 for the next new one, ...
/// The keys are kept in order of first appearance.
template<typename Key, typename Hash = quon::Hash<Key>, typename Equal = std::equal_to<Key>>
class ColorTable
{
public:
    /// The colour of `key`, creating the next free colour when the key is new.
    std::uint32_t get_or_create(const Key& key) { return m_keys.insert(key).first; }

    /// The keys in order of first appearance; the colour of a key is its position.
    const Key& get_key(std::uint32_t color) const noexcept { return m_keys[color]; }
    std::uint64_t size() const noexcept { return m_keys.size(); }

    /// Forgets every key and keeps the memory for the next round.
    void clear() noexcept { m_keys.clear(); }

private:
    quon::IndexedHashSet<Key, Hash, Equal> m_keys;
};

}
