/*
 * Records which atoms, pairs of atoms and wider tuples of atoms (up to the table's arity) the
 * states shown so far have held, and tells whether a state brings any not seen before. Each bit
 * position of the fluent and derived blocks gets a dense id the first time it is set. collect
 * lists a state's ids in m_atoms, with the ones gained over the parent first, and record then
 * inserts only tuples whose first member is gained. Singles and pairs of low ids live in bit
 * tables that remember their touched words for a cheap reset; other pairs and wider tuples live in
 * sets. reset sets the arity and empties the tables, but the ids stay.
 */
#include "dremo/planning/novelty.hpp"

#include "dremo/planning/interrupt.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace dremo::planning {

namespace {

// Marks a bit position that has no id yet; collect_kind fills new entries of the id tables with
// it.
constexpr std::uint32_t no_id = 0xFFFFFFFF;

// Reads past the end of a shorter block list as zero, so a parent with fewer blocks, or none as
// insert passes, holds no atoms there.
std::uint64_t block_at(std::span<const std::uint64_t> blocks, std::size_t i) noexcept { return i < blocks.size() ? blocks[i] : 0; }

}

void NoveltyTable::reset(std::uint32_t arity)
{
    m_arity = arity;
    m_empty_seen = false;
    clear_touched(m_single_words, m_single_touched);
    clear_touched(m_pair_words, m_pair_touched);
    if (!m_sparse_pairs.empty())
        m_sparse_pairs = {};
    if (!m_wider.empty())
        m_wider = {};
}

// Zeroes the words listed in touched, then empties the list. With 100 words and 13 touched, 13 * 8
// = 104 > 100, so the whole table is zeroed at once.
void NoveltyTable::clear_touched(std::vector<std::uint64_t>& words, std::vector<std::uint32_t>& touched)
{
    // Past a point, wiping everything is cheaper than visiting the touched words one by one.
    if (touched.size() * 8 > words.size())
        std::fill(words.begin(), words.end(), 0);
    else
        for (const auto w : touched)
            words[w] = 0;
    touched.clear();
}

// Reports whether the bit was clear before. A word enters touched only when it goes from zero to
// nonzero, so each word is listed at most once between clears.
bool NoveltyTable::set_bit(std::vector<std::uint64_t>& words, std::vector<std::uint32_t>& touched, std::size_t bit)
{
    auto& word = words[bit / 64];
    const auto mask = std::uint64_t(1) << (bit % 64);
    if (word & mask)
        return false;
    if (word == 0)
        touched.push_back(static_cast<std::uint32_t>(bit / 64));
    word |= mask;
    return true;
}

// Appends to m_atoms the ids of the set bits of blocks that are absent from parent (gained) or
// present in it (kept), giving each position seen for the first time a new id. ids is indexed by
// bit position and only grows.
void NoveltyTable::collect_kind(std::span<const std::uint64_t> parent, std::span<const std::uint64_t> blocks, std::vector<std::uint32_t>& ids, bool gained)
{
    if (ids.size() < blocks.size() * 64)
        ids.resize(blocks.size() * 64, no_id);
    for (std::size_t i = 0; i < blocks.size(); ++i)
    {
        const auto mask = gained ? ~block_at(parent, i) : block_at(parent, i);
        for (auto b = blocks[i] & mask; b; b &= b - 1)
        {
            auto& id = ids[i * 64 + std::countr_zero(b)];
            if (id == no_id)
                id = new_id();
            m_atoms.push_back(id);
        }
    }
}

std::uint32_t NoveltyTable::new_id()
{
    const auto id = m_num_ids++;
    // The tables have room for every atom numbered so far, so that recording needs no checks.
    const auto single_words = std::size_t(m_num_ids + 63) / 64;
    if (m_single_words.size() < single_words)
        m_single_words.resize(std::max(single_words, 2 * m_single_words.size()), 0);
    const auto dense = std::min(m_num_ids, dense_pair_limit);
    // With ids a < b < dense, the pairs need dense * (dense - 1) / 2 bits; for dense 3 that is 3
    // bits, which fits in one word.
    const auto pair_words = (std::size_t(dense) * (dense - 1) / 2 + 63) / 64;
    if (m_pair_words.size() < pair_words)
        m_pair_words.resize(std::max(pair_words, std::min(2 * m_pair_words.size(), (std::size_t(dense_pair_limit) * (dense_pair_limit - 1) / 2 + 63) / 64)), 0);
    return id;
}

// Fills m_atoms for one state: first the m_num_new gained atoms, then, for arity 2 or more, the
// atoms the parent also held.
void NoveltyTable::collect(std::span<const std::uint64_t> parent_fluent,
                           std::span<const std::uint64_t> parent_derived,
                           std::span<const std::uint64_t> fluent,
                           std::span<const std::uint64_t> derived)
{
    m_atoms.clear();
    collect_kind(parent_fluent, fluent, m_fluent_ids, true);
    collect_kind(parent_derived, derived, m_derived_ids, true);
    m_num_new = m_atoms.size();
    if (m_arity >= 2)
    {
        // Kept atoms serve only as later members of tuples whose first member is gained.
        collect_kind(parent_fluent, fluent, m_fluent_ids, false);
        collect_kind(parent_derived, derived, m_derived_ids, false);
    }
}

bool NoveltyTable::insert_single(std::uint32_t a) { return set_bit(m_single_words, m_single_touched, a); }

// Pairs are unordered. With a < b, dense pairs take bit b * (b - 1) / 2 + a, so (0,1) is bit 0,
// (0,2) bit 1, (1,2) bit 2 and (1,3) bit 4. Pairs whose b reaches dense_pair_limit go into a set,
// keyed by a in the high 32 bits and b in the low ones.
bool NoveltyTable::insert_pair(std::uint32_t a, std::uint32_t b)
{
    if (a > b)
        std::swap(a, b);
    if (b < dense_pair_limit)
        return set_bit(m_pair_words, m_pair_touched, std::size_t(b) * (b - 1) / 2 + a);
    return m_sparse_pairs.insert((std::uint64_t(a) << 32) | b).second;
}

// Extends tuple by each atom at or after from in m_atoms order, recursing while the tuple is
// shorter than the arity. Every tuple of 3 to m_arity atoms is sorted, so one set of ids makes one
// key. Returns true when any of these tuples was new.
bool NoveltyTable::insert_wider(std::size_t from, std::vector<std::uint32_t>& tuple)
{
    bool novel = false;
    for (std::size_t i = from; i < m_atoms.size(); ++i)
    {
        // A state with many atoms has very many wide tuples.
        poll_interrupt();
        tuple.push_back(m_atoms[i]);
        if (tuple.size() >= 3)
        {
            auto key = tuple;
            std::sort(key.begin(), key.end());
            novel |= m_wider.insert(std::move(key)).second;
        }
        if (tuple.size() < m_arity)
            novel |= insert_wider(i + 1, tuple);
        tuple.pop_back();
    }
    return novel;
}

bool NoveltyTable::record()
{
    // With arity 0 only the empty tuple exists: the first state recorded after a reset is novel,
    // and none after it.
    if (m_arity == 0)
    {
        const bool novel = !m_empty_seen;
        m_empty_seen = true;
        return novel;
    }
    bool novel = false;
    for (std::size_t i = 0; i < m_num_new; ++i)
        novel |= insert_single(m_atoms[i]);
    if (m_arity == 1)
        return novel;
    // Every tuple with a gained atom, counted once: its first element (in m_atoms order) is
    // gained and the others come after it.
    for (std::size_t i = 0; i < m_num_new; ++i)
    {
        poll_interrupt();
        for (std::size_t j = i + 1; j < m_atoms.size(); ++j)
            novel |= insert_pair(m_atoms[i], m_atoms[j]);
    }
    if (m_arity == 2)
        return novel;
    for (std::size_t i = 0; i < m_num_new; ++i)
    {
        // Each wider tuple starts with a gained atom; its later members come after that atom.
        m_tuple.assign(1, m_atoms[i]);
        novel |= insert_wider(i + 1, m_tuple);
    }
    return novel;
}

bool NoveltyTable::insert(std::span<const std::uint64_t> fluent, std::span<const std::uint64_t> derived)
{
    // Empty parent spans read as all zero, so every atom of the state counts as gained.
    collect({}, {}, fluent, derived);
    return record();
}

bool NoveltyTable::insert_successor(std::span<const std::uint64_t> parent_fluent,
                                    std::span<const std::uint64_t> parent_derived,
                                    std::span<const std::uint64_t> fluent,
                                    std::span<const std::uint64_t> derived)
{
    collect(parent_fluent, parent_derived, fluent, derived);
    return record();
}

}
