#pragma once

// The novelty test of iterated width: a state is novel when some tuple of at most k of its
// atoms (fluent positions and derived atoms) has not been true in a state seen before.

#include "common/flat_hash.hpp"
#include "dremo/planning/interrupt.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace dremo::planning {

/// Which tuples of at most `arity` atoms have been true in the states recorded so far.
/// Atoms get dense numbers, a block of 64 at a time, in the order their blocks of the
/// states are first seen: a block of state bits is a word of atom numbers. The numbering
/// survives `reset`, so the searches of one task that share a table share it too.
class NoveltyTable
{
public:
    explicit NoveltyTable(std::uint32_t arity = 0, std::uint32_t row_limit = default_row_limit);

    /// Forgets every recorded tuple, in time proportional to what was recorded since the
    /// last reset, and sets the arity of the tuples recorded from now on.
    void reset(std::uint32_t arity);

    std::uint32_t get_arity() const noexcept { return m_arity; }

    /// Records every tuple of a state; true when one of them is new.
    bool insert(std::span<const std::uint64_t> fluent, std::span<const std::uint64_t> derived);

    /// Takes the parent of the successors recorded next; its tuples must all be recorded.
    void set_parent(std::span<const std::uint64_t> fluent, std::span<const std::uint64_t> derived);

    /// Records the tuples of a successor of the parent: a tuple of atoms that were all true
    /// in the parent is known, so only tuples with an atom that the step made true are
    /// looked at. Answers as `insert` would.
    bool insert_successor(std::span<const std::uint64_t> fluent, std::span<const std::uint64_t> derived);

    /// The same for a successor of the given parent, taken as the parent unless it already is.
    bool insert_successor(std::span<const std::uint64_t> parent_fluent,
                          std::span<const std::uint64_t> parent_derived,
                          std::span<const std::uint64_t> fluent,
                          std::span<const std::uint64_t> derived);

    /// Atoms numbered below this (rounded up to 64) have a bit row each, the atoms they were
    /// seen with: at most 32 MB. Pairs with a larger number live in a hash set.
    static constexpr std::uint32_t default_row_limit = 16384;

private:
    /// Fills m_atoms with the successor's atoms, those it gained over the parent first
    /// (their count in m_num_new).
    void collect(std::span<const std::uint64_t> parent_fluent,
                 std::span<const std::uint64_t> parent_derived,
                 std::span<const std::uint64_t> fluent,
                 std::span<const std::uint64_t> derived);
    void collect_kind(std::span<const std::uint64_t> parent, std::span<const std::uint64_t> blocks, std::vector<std::uint32_t>& id_words, bool gained);
    /// The word of atom numbers of a block of state bits, numbered on first sight.
    std::uint32_t id_word(std::vector<std::uint32_t>& id_words, std::size_t block)
    {
        return block < id_words.size() && id_words[block] != no_id_word ? id_words[block] : new_id_word(id_words, block);
    }
    std::uint32_t new_id_word(std::vector<std::uint32_t>& id_words, std::size_t block);
    static constexpr std::uint32_t no_id_word = 0xFFFFFFFF;
    bool record();
    bool insert_single(std::uint32_t a);
    bool insert_pair(std::uint32_t a, std::uint32_t b);
    bool insert_wider(std::size_t from, std::vector<std::uint32_t>& tuple);
    static bool set_bit(std::vector<std::uint64_t>& words, std::vector<std::uint32_t>& touched, std::size_t bit);
    static void clear_touched(std::vector<std::uint64_t>& words, std::vector<std::uint32_t>& touched);

    /// Pairs, word-parallel: the successor's atoms as a bit set over the atom numbers are the
    /// parent's set with the step's changed words, and a gained atom a makes a new pair when
    /// the set has an atom outside a's row. Nothing when an atom involved has no row.
    std::optional<bool> insert_successor_pairs(std::span<const std::uint64_t> fluent, std::span<const std::uint64_t> derived);
    /// Notes the changed words of one kind of blocks; false when one of them has no rows.
    bool collect_changed_words(std::span<const std::uint64_t> parent, std::span<const std::uint64_t> blocks, std::vector<std::uint32_t>& id_words);
    std::uint64_t* row(std::uint32_t a) noexcept { return m_rows.data() + std::size_t(a) * m_row_words; }
    void touch_row(std::uint32_t a);
    void grow_rows();

    std::uint32_t m_arity;
    std::uint32_t m_row_limit;
    bool m_empty_seen = false;
    std::vector<std::uint32_t> m_fluent_id_words;
    std::vector<std::uint32_t> m_derived_id_words;
    std::uint32_t m_num_ids = 0;
    std::vector<std::uint32_t> m_atoms;
    std::size_t m_num_new = 0;
    std::vector<std::uint64_t> m_single_words;
    std::vector<std::uint32_t> m_single_touched;
    // Row a holds b when the pair {a, b} was recorded; a pair may be held by one of its rows
    // only, and is copied into the other when a test finds it there.
    std::size_t m_row_words = 0;
    std::vector<std::uint64_t> m_rows;
    std::vector<std::uint64_t> m_row_touched_bits;
    std::vector<std::uint32_t> m_row_touched;
    gtl::flat_hash_set<std::uint64_t> m_sparse_pairs;
    gtl::flat_hash_set<std::vector<std::uint32_t>> m_wider;
    std::vector<std::uint32_t> m_tuple;
    // The parent: its blocks, and its atoms as a bit set over the atom numbers (valid when
    // all of them have rows).
    std::vector<std::uint64_t> m_parent_fluent;
    std::vector<std::uint64_t> m_parent_derived;
    std::vector<std::uint64_t> m_parent_set;
    bool m_parent_set_up = false;
    bool m_parent_in_rows = false;
    /// (word of the set, the successor's value) for the words a step changes.
    std::vector<std::pair<std::uint32_t, std::uint64_t>> m_changed;
    std::vector<std::uint64_t> m_saved;
    std::vector<std::uint32_t> m_gained;
    InterruptPoller m_interrupts;
};

}
