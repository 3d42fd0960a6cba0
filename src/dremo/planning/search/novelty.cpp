/*
 * Records, for the novelty test, which tuples of at most `arity` atoms were true in the states
 * seen since the last reset. Blocks of state bits get 64-atom words of dense atom numbers on first
 * sight. Singles are a bit set over those numbers, pairs are bit rows for atoms below the row
 * limit and a hash set above it, and wider tuples are sorted vectors in a hash set. `insert`
 * records a whole state, and after `set_parent` the `insert_successor` calls look only at tuples
 * holding an atom the step made true, with a word-parallel path for arity 2. Each container lists
 * what it touched, so `reset` undoes only that.
 */
#include "dremo/planning/search/novelty.hpp"

#include "dremo/planning/matching/dynamic_bitset.hpp"
#include "dremo/planning/interrupt.hpp"

#include <algorithm>
#include <bit>
#include <ranges>

namespace dremo::planning {

namespace {

// Blocks past the end of a span read as zero, so a state and a parent of different lengths can be
// compared block by block.
std::uint64_t block_at(std::span<const std::uint64_t> blocks, std::size_t i) noexcept { return i < blocks.size() ? blocks[i] : 0; }

}

// The limit is capped at default_row_limit and rounded up to a multiple of 64 so rows cover whole
// words: a limit of 100 gives 128.
NoveltyTable::NoveltyTable(std::uint32_t arity, std::uint32_t row_limit) : m_arity(arity), m_row_limit((std::min(row_limit, default_row_limit) + 63) / 64 * 64) {}

// Keeps the atom numbering and the allocated rows; only the single words, the rows listed in
// m_row_touched with their touched bits, and the hash sets are cleared.
void NoveltyTable::reset(std::uint32_t arity)
{
    m_arity = arity;
    m_empty_seen = false;
    clear_touched(m_single_words, m_single_touched);
    for (const auto a : m_row_touched)
    {
        std::fill_n(row(a), m_row_words, 0);
        m_row_touched_bits[a / 64] &= ~(std::uint64_t(1) << (a % 64));
    }
    m_row_touched.clear();
    // Assigning an empty set frees the hash sets' storage; the checks skip that when nothing was
    // stored.
    if (!m_sparse_pairs.empty())
        m_sparse_pairs = {};
    if (!m_wider.empty())
        m_wider = {};
}

// `touched` lists each word once, when it went from zero to nonzero, so clearing leaves all words
// zero. With 1000 words, more than 125 touched ones make the whole vector get wiped.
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

// Returns whether the bit was newly set. The caller must have sized `words` to hold the bit, which
// new_id_word ensures for every atom number it hands out.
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

// Gives `block` the next free word of 64 atom numbers, so atoms numbered earlier keep their
// numbers; unseen blocks below `block` stay marked no_id_word.
std::uint32_t NoveltyTable::new_id_word(std::vector<std::uint32_t>& id_words, std::size_t block)
{
    if (id_words.size() <= block)
        id_words.resize(block + 1, no_id_word);
    auto& word = id_words[block];
    if (word == no_id_word)
    {
        // Numbers are handed out only in whole words here, so m_num_ids stays a multiple of 64.
        word = m_num_ids / 64;
        m_num_ids += 64;
        // The tables have room for every atom numbered so far, so that recording needs no checks.
        if (m_single_words.size() < m_num_ids / 64)
            m_single_words.resize(std::max<std::size_t>(m_num_ids / 64, 2 * m_single_words.size()), 0);
        // Each new word may add rows, up to the row limit.
        grow_rows();
    }
    return word;
}

// Keeps one row of m_row_words words for each numbered atom below the limit. Tracing the first
// words: 64 ids give 1 word, 128 give 2, 192 need 3 and get 4, and at 256 the 4 words still fit,
// so only the resize at the end adds rows.
void NoveltyTable::grow_rows()
{
    const auto num_rows = std::min(m_num_ids, m_row_limit);
    const std::size_t words = num_rows / 64;
    if (words > m_row_words)
    {
        // Rows widen by doubling, so that the copies cost as much as the rows themselves.
        const auto new_words = std::min(std::max(words, 2 * m_row_words), std::size_t(m_row_limit / 64));
        // Rows lie one after another, so widening moves each old row to its new offset instead of
        // resizing in place.
        const auto old_rows = m_row_words ? m_rows.size() / m_row_words : 0;
        std::vector<std::uint64_t> rows(std::size_t(num_rows) * new_words, 0);
        for (std::size_t a = 0; a < old_rows; ++a)
            std::copy_n(m_rows.data() + a * m_row_words, m_row_words, rows.data() + a * new_words);
        m_rows = std::move(rows);
        m_row_words = new_words;
        m_row_touched_bits.resize(new_words, 0);
        // The parent's set is indexed by row words, so it widens with the rows while it is in use;
        // otherwise set_parent sizes it afresh.
        if (m_parent_in_rows)
            m_parent_set.resize(new_words, 0);
    }
    m_rows.resize(std::size_t(num_rows) * m_row_words, 0);
}

// Lists a row once so reset can wipe it; the bit set keeps it from being listed twice.
void NoveltyTable::touch_row(std::uint32_t a)
{
    auto& word = m_row_touched_bits[a / 64];
    const auto mask = std::uint64_t(1) << (a % 64);
    if (!(word & mask))
    {
        word |= mask;
        m_row_touched.push_back(a);
    }
}

// Appends the atom numbers of one kind of blocks: with `gained` those not set in the parent,
// otherwise those set in both. Only blocks with a selected bit get numbered here.
void NoveltyTable::collect_kind(std::span<const std::uint64_t> parent, std::span<const std::uint64_t> blocks, std::vector<std::uint32_t>& id_words, bool gained)
{
    for (std::size_t i = 0; i < blocks.size(); ++i)
    {
        const auto mask = gained ? ~block_at(parent, i) : block_at(parent, i);
        auto b = blocks[i] & mask;
        if (!b)
            continue;
        const auto first = id_word(id_words, i) * 64;
        for (; b; b &= b - 1)
            m_atoms.push_back(first + std::countr_zero(b));
    }
}

void NoveltyTable::collect(std::span<const std::uint64_t> parent_fluent,
                           std::span<const std::uint64_t> parent_derived,
                           std::span<const std::uint64_t> fluent,
                           std::span<const std::uint64_t> derived)
{
    m_atoms.clear();
    collect_kind(parent_fluent, fluent, m_fluent_id_words, true);
    collect_kind(parent_derived, derived, m_derived_id_words, true);
    m_num_new = m_atoms.size();
    // Atoms kept from the parent matter only as partners of gained atoms in tuples of two or more.
    if (m_arity >= 2)
    {
        collect_kind(parent_fluent, fluent, m_fluent_id_words, false);
        collect_kind(parent_derived, derived, m_derived_id_words, false);
    }
}

bool NoveltyTable::insert_single(std::uint32_t a) { return set_bit(m_single_words, m_single_touched, a); }

// Normalizes the pair as a < b. When b has a row, so does a, and the pair counts as seen if either
// row holds it, since insert_successor_pairs may leave it in one row only; a new pair goes to a's
// row. With b at or above the limit, the key puts a in the high 32 bits and b in the low.
bool NoveltyTable::insert_pair(std::uint32_t a, std::uint32_t b)
{
    if (a > b)
        std::swap(a, b);
    if (b < m_row_limit)
    {
        if (test_bit(std::span<const std::uint64_t>(row(a), m_row_words), b) || test_bit(std::span<const std::uint64_t>(row(b), m_row_words), a))
            return false;
        touch_row(a);
        row(a)[b / 64] |= std::uint64_t(1) << (b % 64);
        return true;
    }
    return m_sparse_pairs.insert((std::uint64_t(a) << 32) | b).second;
}

// Extends `tuple` with each atom from index `from` on, recursing up to `arity` atoms, so each
// combination is visited once in m_atoms order. Tuples of three or more are stored sorted so their
// order does not matter. Every tuple is inserted even after one is found new, so the table stays
// complete.
bool NoveltyTable::insert_wider(std::size_t from, std::vector<std::uint32_t>& tuple)
{
    bool novel = false;
    for (std::size_t i = from; i < m_atoms.size(); ++i)
    {
        // A state with many atoms has very many wide tuples.
        m_interrupts.poll();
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

// Arity 0 has one tuple, the empty one: only the first state after a reset is novel. Otherwise
// singles, pairs and wider tuples are all recorded without stopping early, since each must be in
// the table for later states.
bool NoveltyTable::record()
{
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
        m_interrupts.poll();
        for (std::size_t j = i + 1; j < m_atoms.size(); ++j)
            novel |= insert_pair(m_atoms[i], m_atoms[j]);
    }
    if (m_arity == 2)
        return novel;
    for (std::size_t i = 0; i < m_num_new; ++i)
    {
        // Each wider run starts from a gained atom; its partners come after it in m_atoms, gained
        // or kept.
        m_tuple.assign(1, m_atoms[i]);
        novel |= insert_wider(i + 1, m_tuple);
    }
    return novel;
}

bool NoveltyTable::insert(std::span<const std::uint64_t> fluent, std::span<const std::uint64_t> derived)
{
    // With an empty parent every atom counts as gained, so all tuples of the state are recorded.
    collect({}, {}, fluent, derived);
    return record();
}

void NoveltyTable::set_parent(std::span<const std::uint64_t> fluent, std::span<const std::uint64_t> derived)
{
    // The parent's blocks are copied so the next successors can be compared with them after the
    // caller's buffers change.
    m_parent_fluent.assign(fluent.begin(), fluent.end());
    m_parent_derived.assign(derived.begin(), derived.end());
    m_parent_set_up = true;
    // Cleared first so that growth during the numbering below does not resize a set that is about
    // to be rebuilt.
    m_parent_in_rows = false;
    // Numbers first: numbering may widen the rows and the set with them.
    for (std::size_t i = 0; i < fluent.size(); ++i)
        if (fluent[i])
            id_word(m_fluent_id_words, i);
    for (std::size_t i = 0; i < derived.size(); ++i)
        if (derived[i])
            id_word(m_derived_id_words, i);
    m_parent_set.assign(m_row_words, 0);
    // Within a word, bit k of a block is atom word*64+k, so a block goes into the set as is. A
    // word past the row limit means some atom has no row, and the fast pair path stays off for
    // this parent.
    auto add = [&](std::span<const std::uint64_t> blocks, const std::vector<std::uint32_t>& id_words) {
        for (std::size_t i = 0; i < blocks.size(); ++i)
            if (blocks[i])
            {
                const auto word = id_words[i];
                if (word >= m_row_limit / 64)
                    return false;
                m_parent_set[word] = blocks[i];
            }
        return true;
    };
    m_parent_in_rows = add(fluent, m_fluent_id_words) && add(derived, m_derived_id_words);
}

bool NoveltyTable::insert_successor(std::span<const std::uint64_t> fluent, std::span<const std::uint64_t> derived)
{
    // Only arity 2 has the word-parallel path; when it cannot run, collect and record give the
    // answer.
    if (m_arity == 2)
        if (const auto novel = insert_successor_pairs(fluent, derived))
            return *novel;
    collect(m_parent_fluent, m_parent_derived, fluent, derived);
    return record();
}

bool NoveltyTable::insert_successor(std::span<const std::uint64_t> parent_fluent,
                                    std::span<const std::uint64_t> parent_derived,
                                    std::span<const std::uint64_t> fluent,
                                    std::span<const std::uint64_t> derived)
{
    // Comparing the blocks lets consecutive successors of one parent skip rebuilding its set.
    if (!m_parent_set_up || !std::ranges::equal(parent_fluent, m_parent_fluent) || !std::ranges::equal(parent_derived, m_parent_derived))
        set_parent(parent_fluent, parent_derived);
    return insert_successor(fluent, derived);
}

// A block that differs from the parent's gets its word numbered, which may grow the rows and the
// parent set with them; the word is noted with the successor's value, and its newly set bits
// become gained atoms. Returning false midway leaves partial lists, which the caller clears before
// their next use.
bool NoveltyTable::collect_changed_words(std::span<const std::uint64_t> parent, std::span<const std::uint64_t> blocks, std::vector<std::uint32_t>& id_words)
{
    const auto size = std::max(parent.size(), blocks.size());
    for (std::size_t i = 0; i < size; ++i)
    {
        const auto before = block_at(parent, i);
        const auto after = block_at(blocks, i);
        if (before == after)
            continue;
        const auto word = id_word(id_words, i);
        if (word >= m_row_limit / 64)
            return false;
        m_changed.emplace_back(word, after);
        for (auto b = after & ~before; b; b &= b - 1)
            m_gained.push_back(word * 64 + std::countr_zero(b));
    }
    return true;
}

std::optional<bool> NoveltyTable::insert_successor_pairs(std::span<const std::uint64_t> fluent, std::span<const std::uint64_t> derived)
{
    if (!m_parent_in_rows)
        return std::nullopt;
    m_changed.clear();
    m_gained.clear();
    if (!collect_changed_words(m_parent_fluent, fluent, m_fluent_id_words) || !collect_changed_words(m_parent_derived, derived, m_derived_id_words))
        return std::nullopt;

    // The successor's set: the parent's with the changed words, restored at the end.
    auto* set = m_parent_set.data();
    // The changed words are overlaid on the parent's set in place, so every path past this point
    // must reach the restore at the end.
    m_saved.clear();
    for (const auto& [word, value] : m_changed)
    {
        m_saved.push_back(set[word]);
        set[word] = value;
    }
    bool novel = false;
    // All gained singles are recorded first; a new single already makes the state novel and skips
    // the pair scan below.
    for (const auto a : m_gained)
        novel |= insert_single(a);
    for (std::size_t i = 0; i < m_gained.size() && !novel; ++i)
    {
        m_interrupts.poll();
        const auto a = m_gained[i];
        auto* a_row = row(a);
        const auto a_word = a / 64;
        const auto a_mask = std::uint64_t(1) << (a % 64);
        for (std::size_t w = 0; w < m_row_words && !novel; ++w)
        {
            // `unknown` holds each successor atom that a's row lacks, a itself left out. For such
            // a b, the pair is new only if b's row lacks a too.
            auto unknown = set[w] & ~a_row[w];
            if (w == a_word)
                unknown &= ~a_mask;
            for (; unknown; unknown &= unknown - 1)
            {
                const auto b = static_cast<std::uint32_t>(w * 64 + std::countr_zero(unknown));
                if (!(row(b)[a_word] & a_mask))
                {
                    novel = true;
                    break;
                }
                // Recorded in b's row only: a's row holds it from now on.
                touch_row(a);
                // `unknown & -unknown` is the lowest set bit, which is b's bit.
                a_row[w] |= unknown & -unknown;
            }
        }
    }
    // Once novel, every pair of a gained atom with any atom of the successor is recorded by OR-ing
    // the set into the gained atom's row; pairs of two kept atoms came with the parent.
    if (novel)
        for (const auto a : m_gained)
        {
            m_interrupts.poll();
            touch_row(a);
            auto* a_row = row(a);
            for (std::size_t w = 0; w < m_row_words; ++w)
                a_row[w] |= set[w];
        }
    // Restores the parent's set from m_saved so it serves the next successor.
    for (std::size_t k = 0; k < m_changed.size(); ++k)
        set[m_changed[k].first] = m_saved[k];
    return novel;
}

}
