#pragma once

#include "common/hash.hpp"
#include "dremo/planning/matching/atom_set.hpp"
#include "dremo/planning/successors/value_buffer.hpp"
#include "dremo/planning/tasks/task_model.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dremo::planning {

/// The bindings of one schema's precondition in states seen before, by the
/// state's atoms of the fluent and derived predicates the precondition reads:
/// the bindings depend on nothing else. Where lookups find too few of them, the
/// memo gives up and frees what it holds; it keeps at most `max_entries`
/// states' bindings of at most `max_objects` objects, and the memos of one
/// generator share a budget of bytes.
class BindingMemo
{
public:
    static constexpr std::size_t max_entries = std::size_t(1) << 12;
    static constexpr std::size_t max_objects = std::size_t(1) << 18;
    static constexpr std::size_t max_key_blocks = 16;
    static constexpr std::uint64_t lookups_per_review = 64;

    struct Bindings
    {
        const std::uint32_t* objects;
        std::size_t count;
    };

    /// The atoms one fluent or derived literal of the precondition can match: of its
    /// predicate and arity, with each listed position's object in that position's set
    /// (its parameter's domain, or its constant).
    struct Pattern
    {
        PredicateKind kind;
        std::size_t arity;
        ArgumentFilter atoms;

        bool admits(PredicateKind atom_kind, std::uint32_t atom_predicate, std::span<const std::uint32_t> objects) const noexcept
        {
            return atom_kind == kind && objects.size() == arity && atoms.admits(atom_predicate, objects);
        }
    };
    /// The patterns of a precondition's literals, with its parameters' domains as sets.
    static std::vector<Pattern> patterns_of(const ConditionPattern& precondition, std::span<const DynamicBitset> domain_sets)
    {
        std::vector<Pattern> patterns;
        for (const auto& literal : precondition.literals)
        {
            if (literal.atom.kind == PredicateKind::Static)
                continue;
            auto& pattern = patterns.emplace_back(Pattern { literal.atom.kind, literal.atom.terms.size(), { literal.atom.predicate, {} } });
            for (std::uint32_t i = 0; i < literal.atom.terms.size(); ++i)
            {
                const auto& term = literal.atom.terms[i];
                if (!term.is_variable)
                    pattern.atoms.positions.emplace_back(i, DynamicBitset::of(std::span<const std::uint32_t>(&term.value, 1)));
                else if (term.value < domain_sets.size())
                    pattern.atoms.positions.emplace_back(i, domain_sets[term.value]);
            }
        }
        return patterns;
    }

    /// A state's key is its atoms that some literal of the precondition can match: the
    /// bindings depend on nothing else, and a schema that moves one kind of object
    /// (a truck) finds its bindings again whenever those objects stand as before,
    /// wherever the others are. An inactive memo never remembers: a schema without
    /// parameters tests its few atoms for less than a lookup's key costs.
    /// The patterns stay where they are (the task's prepared join keeps them) while the memo lives.
    BindingMemo(std::span<const Pattern> patterns, bool active) : m_patterns(patterns)
    {
        m_reads_derived = std::any_of(m_patterns.begin(), m_patterns.end(), [](const Pattern& p) { return p.kind == PredicateKind::Derived; });
        m_active = active;
    }

    /// A memo that never remembers, until replaced.
    BindingMemo() : m_active(false) {}

    bool active() const noexcept { return m_active; }

    /// Looks up the bindings of a state given by its fluent and derived blocks.
    std::optional<Bindings> find(const AtomRegistry& registry, std::span<const std::uint64_t> fluent, std::span<const std::uint64_t> derived, std::size_t& budget)
    {
        // The key is built in place: this runs for every schema of every state.
        std::size_t size = 0;
        if (!add_to_key(registry, PredicateKind::Fluent, fluent, size) || (m_reads_derived && !add_to_key(registry, PredicateKind::Derived, derived, size)))
        {
            give_up(budget);
            return std::nullopt;
        }
        m_key_size = size;
        if (++m_lookups == lookups_per_review)
        {
            // A memo that misses seven times in eight costs more than the joins it saves.
            if (8 * m_hits < m_lookups)
            {
                give_up(budget);
                return std::nullopt;
            }
            m_lookups = 0;
            m_hits = 0;
        }
        const auto key = this->key();
        // Slots are taken from the low bits: the high ones are folded in.
        m_hash = quon::hash_blocks(key);
        m_hash ^= m_hash >> 32;
        if (!m_slots.empty())
            for (auto i = std::size_t(m_hash) & (m_slots.size() - 1); m_slots[i] != 0; i = (i + 1) & (m_slots.size() - 1))
            {
                const auto& entry = m_entries[m_slots[i] - 1];
                if (entry.hash == m_hash && entry.key_size == key.size() && same_blocks(key, m_keys.data() + entry.key))
                {
                    ++m_hits;
                    return Bindings { m_objects.data() + entry.objects, entry.count };
                }
            }
        return std::nullopt;
    }
    /// Keeps `count` bindings (`objects`, binding after binding) for the state last looked up.
    void insert(std::span<const std::uint32_t> objects, std::size_t count, std::size_t& budget)
    {
        const auto key = this->key();
        const auto bytes = sizeof(Entry) + 2 * sizeof(std::uint32_t) + key.size() * sizeof(std::uint64_t) + objects.size() * sizeof(std::uint32_t);
        if (!m_active || m_entries.size() >= max_entries || m_objects.size() + objects.size() > max_objects || bytes > budget)
            return;
        budget -= bytes;
        m_bytes += bytes;
        if (m_entries.empty())
        {
            // Enough for the lookups until the first review, grown a few times at most.
            m_entries.reserve(lookups_per_review);
            m_keys.reserve(lookups_per_review * key.size());
            m_objects.reserve(lookups_per_review * std::max<std::size_t>(objects.size(), 4));
        }
        if (2 * (m_entries.size() + 1) > m_slots.size())
        {
            m_slots.assign(std::max<std::size_t>(64, 2 * m_slots.size()), 0);
            for (std::uint32_t e = 0; e < m_entries.size(); ++e)
                place(e);
        }
        m_entries.push_back({ m_hash, static_cast<std::uint32_t>(m_keys.size()), static_cast<std::uint32_t>(key.size()), m_objects.size(), count });
        m_keys.append(key);
        m_objects.append(objects);
        place(static_cast<std::uint32_t>(m_entries.size() - 1));
    }

private:
    struct Entry
    {
        std::uint64_t hash;
        std::uint32_t key;  ///< in m_keys
        std::uint32_t key_size;
        std::size_t objects;  ///< in m_objects
        std::size_t count;
    };
    /// Keys are a block or two: a loop compares them for less than a call to memcmp.
    static bool same_blocks(std::span<const std::uint64_t> key, const std::uint64_t* stored) noexcept
    {
        for (std::size_t b = 0; b < key.size(); ++b)
            if (key[b] != stored[b])
                return false;
        return true;
    }
    void place(std::uint32_t entry)
    {
        auto i = std::size_t(m_entries[entry].hash) & (m_slots.size() - 1);
        while (m_slots[i] != 0)
            i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = entry + 1;
    }

    /// Appends a state's atoms of the predicates read, of one kind, to the key;
    /// false when the key would grow too long.
    bool add_to_key(const AtomRegistry& registry, PredicateKind kind, std::span<const std::uint64_t> truth, std::size_t& size)
    {
        const auto& mask = synced_mask(registry, kind);
        if (size + mask.size() > max_key_blocks)
            return false;
        const auto n = std::min(mask.size(), truth.size());
        for (std::size_t b = 0; b < n; ++b)
            m_key[size++] = truth[b] & mask[b];
        for (std::size_t b = n; b < mask.size(); ++b)
            m_key[size++] = 0;
        return true;
    }

    /// The atoms registered so far that a literal can match, of one kind, as blocks.
    const std::vector<std::uint64_t>& synced_mask(const AtomRegistry& registry, PredicateKind kind)
    {
        const auto k = std::size_t(kind);
        if (m_synced[k] != registry.registration_order(kind).size()) [[unlikely]]
            sync_mask(registry, kind);
        return m_masks[k];
    }
    [[gnu::noinline]] void sync_mask(const AtomRegistry& registry, PredicateKind kind)
    {
        const auto k = std::size_t(kind);
        const auto order = registry.registration_order(kind);
        for (; m_synced[k] < order.size(); ++m_synced[k])
        {
            const auto atom = order[m_synced[k]];
            const auto predicate = registry.predicate(kind, atom);
            const auto objects = registry.objects(kind, atom);
            if (std::none_of(m_patterns.begin(), m_patterns.end(), [&](const Pattern& p) { return p.admits(kind, predicate, objects); }))
                continue;
            if (atom / 64 >= m_masks[k].size())
                m_masks[k].resize(std::size_t(atom / 64) + 1, 0);
            m_masks[k][atom / 64] |= std::uint64_t(1) << (atom % 64);
        }
    }
    void give_up(std::size_t& budget)
    {
        budget += m_bytes;
        m_bytes = 0;
        m_active = false;
        m_entries = {};
        m_keys = {};
        m_slots = {};
        m_objects = {};
    }

    std::span<const Pattern> m_patterns;
    bool m_reads_derived = false;
    std::array<std::vector<std::uint64_t>, num_predicate_kinds> m_masks;
    std::array<std::size_t, num_predicate_kinds> m_synced {};
    std::span<const std::uint64_t> key() const noexcept { return { m_key.data(), m_key_size }; }

    std::array<std::uint64_t, max_key_blocks> m_key {};  ///< of the state last looked up
    std::size_t m_key_size = 0;
    std::uint64_t m_hash = 0;
    std::vector<Entry> m_entries;
    ValueBuffer<std::uint64_t> m_keys;
    std::vector<std::uint32_t> m_slots;  ///< open addressing: entry + 1, or 0 when free
    ValueBuffer<std::uint32_t> m_objects;
    std::uint64_t m_lookups = 0;  ///< since the last review
    std::uint64_t m_hits = 0;
    std::size_t m_bytes = 0;  ///< taken from the budget
    bool m_active = true;
};

}
