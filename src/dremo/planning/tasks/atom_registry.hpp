#pragma once

#include "common/flat_hash.hpp"
#include "dremo/planning/tasks/task_model.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace dremo::planning {

/// States whose derived atoms are computed after they were created, on request. Atoms
/// are numbered when first derived, so the registry has such states derived, in the
/// order they were created, before it numbers any other derived atom.
class DeferredDerivations
{
public:
    static constexpr std::uint64_t none = ~std::uint64_t(0);

    /// The creation number (AtomRegistry::number_creation) of the oldest state not derived yet, or `none`.
    virtual std::uint64_t oldest_pending() const noexcept = 0;
    /// Derives, in creation order, the pending states created before `bound`.
    virtual void derive_pending_before(std::uint64_t bound) = 0;

protected:
    ~DeferredDerivations() = default;
};

/// Numbers ground atoms of one task. Numbers come from a creator (the task's
/// formalism repository, so that the numbers are the records' indices); the
/// registry mirrors every atom it has numbered for fast access by number.
class AtomRegistry
{
public:
    /// Creates (or finds) the record of an atom and returns its index.
    using Creator = std::function<std::uint32_t(PredicateKind, std::uint32_t, std::span<const std::uint32_t>)>;

    /// Without a creator, atoms are numbered 0, 1, 2, ... per kind.
    explicit AtomRegistry(Creator creator = {});

    std::uint32_t intern(PredicateKind kind, std::uint32_t predicate, std::span<const std::uint32_t> objects);

    /// Numbers the creation of a state whose derivation is deferred.
    std::uint64_t number_creation() noexcept { return m_creations++; }
    void add_deferred(DeferredDerivations* deferred) { m_deferred.push_back(deferred); }
    void remove_deferred(DeferredDerivations* deferred) noexcept { std::erase(m_deferred, deferred); }
    /// Derives the deferred states created before `bound`, oldest first, whichever
    /// repository holds them.
    void derive_deferred(std::uint64_t bound = DeferredDerivations::none)
    {
        if (!m_deferred.empty())
            derive_deferred_now(bound);
    }
    std::optional<std::uint32_t> find(PredicateKind kind, std::uint32_t predicate, std::span<const std::uint32_t> objects) const;

    bool contains_index(PredicateKind kind, std::uint32_t atom) const noexcept
    {
        const auto& t = m_tables[std::size_t(kind)];
        return atom < t.predicate.size() && t.predicate[atom] != absent;
    }
    std::uint32_t predicate(PredicateKind kind, std::uint32_t atom) const noexcept { return m_tables[std::size_t(kind)].predicate[atom]; }
    std::span<const std::uint32_t> objects(PredicateKind kind, std::uint32_t atom) const noexcept
    {
        const auto& t = m_tables[std::size_t(kind)];
        return { t.objects.data() + t.first_object[atom], t.arity[atom] };
    }
    /// One more than the largest atom number of this kind.
    std::uint32_t index_bound(PredicateKind kind) const noexcept { return static_cast<std::uint32_t>(m_tables[std::size_t(kind)].predicate.size()); }
    /// Atom numbers of a predicate in order of registration.
    const std::vector<std::uint32_t>& atoms_of(PredicateKind kind, std::uint32_t predicate) const;
    /// Every atom number of a kind in order of registration. Numbers from a creator can
    /// leave gaps below index_bound() that later atoms fill, so whoever keeps per-atom
    /// data up to date follows this list rather than the range of numbers.
    std::span<const std::uint32_t> registration_order(PredicateKind kind) const noexcept { return m_tables[std::size_t(kind)].order; }

private:
    static constexpr std::uint32_t absent = 0xFFFFFFFF;

    struct Key
    {
        std::uint32_t predicate;
        std::vector<std::uint32_t> objects;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash
    {
        std::uint64_t operator()(const Key& k) const noexcept { return of(k.predicate, k.objects); }
        static std::uint64_t of(std::uint32_t predicate, std::span<const std::uint32_t> objects) noexcept
        {
            return quon::hash_small_numbers(predicate, objects);
        }
    };
    struct Table
    {
        gtl::flat_hash_map<Key, std::uint32_t, KeyHash> numbers;
        std::vector<std::uint32_t> predicate;
        std::vector<std::uint64_t> first_object;
        std::vector<std::uint32_t> arity;
        std::vector<std::uint32_t> objects;
        std::vector<std::vector<std::uint32_t>> by_predicate;
        std::vector<std::uint32_t> order;
    };

    void derive_deferred_now(std::uint64_t bound);

    Creator m_creator;
    std::vector<DeferredDerivations*> m_deferred;
    std::uint64_t m_creations = 0;
    bool m_deriving_deferred = false;
    std::array<Table, num_predicate_kinds> m_tables;
};

}
