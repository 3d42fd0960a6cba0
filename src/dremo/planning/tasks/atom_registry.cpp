/*
 * Numbers ground atoms separately per predicate kind. Each kind keeps a hash map from (predicate,
 * objects) to a number, flat arrays indexed by number, a per-predicate list and the registration
 * order. Before a new derived atom gets a number, pending deferred derivations run, oldest state
 * creation first across all registered holders, so derived atom numbers follow the order in which
 * states were created.
 */
#include "dremo/planning/tasks/atom_registry.hpp"

#include <algorithm>

namespace dremo::planning {

AtomRegistry::AtomRegistry(Creator creator) : m_creator(std::move(creator)) {}

std::uint32_t AtomRegistry::intern(PredicateKind kind, std::uint32_t predicate, std::span<const std::uint32_t> objects)
{
    if (const auto known = find(kind, predicate, objects))
        return *known;
    // The re-entrancy flag lets derivations that intern their own derived atoms proceed without
    // recursing into this step.
    if (kind == PredicateKind::Derived && !m_deferred.empty() && !m_deriving_deferred)
    {
        derive_deferred_now(DeferredDerivations::none);
        // The deferred derivation may itself have numbered this atom, so the lookup is repeated.
        if (const auto known = find(kind, predicate, objects))
            return *known;
    }
    auto& t = m_tables[std::size_t(kind)];
    Key key { predicate, std::vector<std::uint32_t>(objects.begin(), objects.end()) };
    // Without a creator, the number is the count of atoms of this kind so far: 0, 1, 2, and so on.
    // A creator may return numbers that leave gaps.
    const auto atom = m_creator ? m_creator(kind, predicate, objects) : static_cast<std::uint32_t>(t.numbers.size());
    if (atom >= t.predicate.size())
    {
        // Gaps below the new number get `absent` as their predicate, so `contains_index` is false
        // for them until they are filled.
        t.predicate.resize(std::size_t(atom) + 1, absent);
        t.first_object.resize(std::size_t(atom) + 1, 0);
        t.arity.resize(std::size_t(atom) + 1, 0);
    }
    t.predicate[atom] = predicate;
    // Objects of all atoms share one array; each atom stores its offset and arity into it.
    t.first_object[atom] = t.objects.size();
    t.arity[atom] = static_cast<std::uint32_t>(objects.size());
    t.objects.insert(t.objects.end(), objects.begin(), objects.end());
    if (predicate >= t.by_predicate.size())
        t.by_predicate.resize(std::size_t(predicate) + 1);
    t.by_predicate[predicate].push_back(atom);
    t.order.push_back(atom);
    t.numbers.emplace(std::move(key), atom);
    return atom;
}

void AtomRegistry::derive_deferred_now(std::uint64_t bound)
{
    // A call made while deriving returns at once; the outer loop continues the work.
    if (m_deriving_deferred)
        return;
    m_deriving_deferred = true;
    try
    {
        for (;;)
        {
            // The repository holding the oldest pending state derives up to the next oldest of another.
            DeferredDerivations* oldest = nullptr;
            auto oldest_creation = DeferredDerivations::none;
            // `next_creation` ends as the smallest of `bound` and every other holder's oldest
            // pending creation. For example, with A at 3, B at 7 and no bound, A derives its
            // states created before 7; the next pass then picks whichever holder is oldest.
            auto next_creation = bound;
            for (auto* deferred : m_deferred)
            {
                const auto creation = deferred->oldest_pending();
                if (creation < oldest_creation)
                {
                    next_creation = std::min(next_creation, oldest_creation);
                    oldest = deferred;
                    oldest_creation = creation;
                }
                else
                    next_creation = std::min(next_creation, creation);
            }
            // The loop stops when no holder has a pending state or the oldest is not before
            // `bound`.
            if (!oldest || oldest_creation >= bound)
                break;
            oldest->derive_pending_before(next_creation);
        }
    }
    catch (...)
    {
        // The flag is cleared on exceptions too; otherwise later derivations would silently be
        // skipped.
        m_deriving_deferred = false;
        throw;
    }
    m_deriving_deferred = false;
}

std::optional<std::uint32_t> AtomRegistry::find(PredicateKind kind, std::uint32_t predicate, std::span<const std::uint32_t> objects) const
{
    const auto& t = m_tables[std::size_t(kind)];
    // Probing happens per state and literal: by the parts of a key, without making one.
    const auto it = t.numbers.find_matching(KeyHash::of(predicate, objects), [&](const Key& key) {
        return key.predicate == predicate && std::equal(key.objects.begin(), key.objects.end(), objects.begin(), objects.end());
    });
    if (it == t.numbers.end())
        return std::nullopt;
    return it->second;
}

const std::vector<std::uint32_t>& AtomRegistry::atoms_of(PredicateKind kind, std::uint32_t predicate) const
{
    // A predicate that has no atoms gets a reference to this shared empty vector.
    static const std::vector<std::uint32_t> none;
    const auto& t = m_tables[std::size_t(kind)];
    return predicate < t.by_predicate.size() ? t.by_predicate[predicate] : none;
}

}
