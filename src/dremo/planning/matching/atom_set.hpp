#pragma once

#include "dremo/planning/matching/dynamic_bitset.hpp"
#include "dremo/planning/tasks/atom_registry.hpp"
#include "dremo/planning/tasks/task_model.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace dremo::planning {

/// The atoms of a predicate whose object at each listed position lies in that
/// position's set (a parameter's domain, or a constant).
struct ArgumentFilter
{
    std::uint32_t predicate;
    std::vector<std::pair<std::uint32_t, DynamicBitset>> positions;

    bool admits(std::uint32_t atom_predicate, std::span<const std::uint32_t> objects) const noexcept
    {
        return atom_predicate == predicate
               && std::all_of(positions.begin(), positions.end(), [&](const auto& p) { return p.first < objects.size() && p.second.test(objects[p.first]); });
    }
};

/// The atoms a condition is matched against: per kind, a truth set over atom
/// numbers, the true atoms grouped by predicate, and per predicate and argument
/// position the true atoms grouped by the object at that position. The groups
/// are kept as atoms come and go, so a join looks up the atoms that agree with an
/// argument it has bound instead of scanning the predicate. A kind kept with
/// masks (use_masks) has no groups: its readers intersect masks instead.
class AtomSet
{
public:
    explicit AtomSet(const AtomRegistry& registry) : m_registry(&registry) {}

    const AtomRegistry& registry() const noexcept { return *m_registry; }

    /// Groups only the atoms of the predicates the set's readers join or check;
    /// the others are only in the truth set.
    void group_only(PredicateKind kind, std::vector<bool> predicates) { m_grouped[std::size_t(kind)] = std::move(predicates); }
    /// Marks the predicates of a condition's fluent and derived literals in `fluent` and `derived`.
    static void mark_predicates(const ConditionPattern& condition, std::vector<bool>& fluent, std::vector<bool>& derived);
    /// The same for every condition actions test: preconditions and effect conditions.
    static void mark_predicates_read_by_actions(const TaskModel& model, std::vector<bool>& fluent, std::vector<bool>& derived);

    /// Keeps the atoms of a kind in the truth set alone while the kind's atom
    /// numbers fit in `max_blocks` blocks: joins then intersect the truth set
    /// with masks of the registered atoms per predicate and per argument, and a
    /// new state costs no regrouping. Past that size the atoms are grouped again.
    /// Clears the kind's atoms. A state assigned to a masked kind stamps the
    /// predicates of the atoms that changed (`stamp_predicates`) or the whole kind.
    void use_masks(PredicateKind kind, std::size_t max_blocks, bool stamp_predicates = false);
    bool masked(PredicateKind kind) const noexcept { return m_masks[std::size_t(kind)].active; }
    /// Blocks per mask; masks and the truth set may differ in length.
    std::size_t mask_width(PredicateKind kind) const noexcept { return m_masks[std::size_t(kind)].width; }
    /// The registered atoms of a predicate, or of a predicate with `object` at
    /// `position`, as `mask_width` blocks; null when there are none.
    const std::uint64_t* predicate_mask(PredicateKind kind, std::uint32_t predicate) const noexcept
    {
        const auto& masks = m_masks[std::size_t(kind)];
        return predicate < masks.by_predicate.size() && !masks.by_predicate[predicate].empty() ? masks.by_predicate[predicate].data() : nullptr;
    }
    const std::uint64_t* argument_mask(PredicateKind kind, std::uint32_t predicate, std::uint32_t position, std::uint32_t object) const noexcept
    {
        const auto& masks = m_masks[std::size_t(kind)];
        if (predicate >= masks.by_argument.size() || position >= masks.by_argument[predicate].size())
            return nullptr;
        const auto& by_object = masks.by_argument[predicate][position];
        const auto first = std::size_t(object) * masks.width;
        return first + masks.width <= by_object.size() ? by_object.data() + first : nullptr;
    }

    /// A mask, kept with the others, of the registered atoms of a predicate whose
    /// object at each listed position lies in that position's set; `no_filter`
    /// when the kind is not masked. Equal filters share one number.
    std::uint32_t add_filter(PredicateKind kind, std::uint32_t predicate, std::vector<std::pair<std::uint32_t, DynamicBitset>> positions);
    const std::uint64_t* filter_mask(PredicateKind kind, std::uint32_t filter) const noexcept
    {
        const auto& masks = m_masks[std::size_t(kind)];
        return filter < masks.filters.size() ? masks.filters[filter].mask.data() : nullptr;
    }
    static constexpr std::uint32_t no_filter = 0xFFFFFFFF;

    void clear(PredicateKind kind);
    void add(PredicateKind kind, std::uint32_t atom);
    void remove(PredicateKind kind, std::uint32_t atom);
    /// Replaces the atoms of a kind by the set bits of `bits`, touching only the
    /// atoms that differ: successive states of a search share most atoms.
    void assign(PredicateKind kind, const DynamicBitset& bits);
    void assign(PredicateKind kind, std::span<const std::uint64_t> blocks);

    bool contains(PredicateKind kind, std::uint32_t atom) const noexcept { return m_truth[std::size_t(kind)].test(atom); }
    bool contains(PredicateKind kind, std::uint32_t predicate, std::span<const std::uint32_t> objects) const;
    const std::vector<std::uint32_t>& atoms_of(PredicateKind kind, std::uint32_t predicate) const noexcept
    {
        const auto& groups = m_by_predicate[std::size_t(kind)];
        return predicate < groups.size() ? groups[predicate].atoms : no_atoms;
    }
    /// The true atoms of a predicate whose argument at `position` is `object`.
    std::span<const std::uint32_t> atoms_with(PredicateKind kind, std::uint32_t predicate, std::uint32_t position, std::uint32_t object) const noexcept
    {
        const auto& groups = m_by_predicate[std::size_t(kind)];
        if (predicate >= groups.size() || position >= groups[predicate].by_argument.size())
            return {};
        const auto& by_object = groups[predicate].by_argument[position];
        return object < by_object.size() ? std::span<const std::uint32_t>(by_object[object]) : std::span<const std::uint32_t>();
    }
    const DynamicBitset& truth(PredicateKind kind) const noexcept { return m_truth[std::size_t(kind)]; }

    /// A counter that advances whenever an atom comes or goes, and the counter
    /// value of the last change to a predicate's atoms: a reader that saw the
    /// set at some value knows whether the predicates it reads changed since.
    /// A state assigned to a masked kind may count for all its predicates (use_masks).
    std::uint64_t clock() const noexcept { return m_clock; }
    std::uint64_t changed_at(PredicateKind kind, std::uint32_t predicate) const noexcept
    {
        const auto k = std::size_t(kind);
        const auto& stamps = m_changed_at[k];
        return std::max(m_cleared_at[k], predicate < stamps.size() ? stamps[predicate] : 0);
    }

private:
    struct PredicateGroup
    {
        bool listed = false;  ///< in m_used_predicates
        std::vector<std::uint32_t> atoms;
        std::vector<std::vector<std::vector<std::uint32_t>>> by_argument;  ///< [position][object]
    };

    void group(PredicateKind kind, std::uint32_t atom, std::uint32_t predicate);
    void ungroup(PredicateKind kind, std::uint32_t atom, std::uint32_t predicate);
    void stamp(PredicateKind kind, std::uint32_t predicate)
    {
        auto& stamps = m_changed_at[std::size_t(kind)];
        if (predicate >= stamps.size())
            stamps.resize(std::size_t(predicate) + 1, 0);
        stamps[predicate] = ++m_clock;
    }

    struct Filter : ArgumentFilter
    {
        std::vector<std::uint64_t> mask;
    };
    struct Masks
    {
        std::vector<Filter> filters;
        bool active = false;
        bool stamp_predicates = false;
        std::size_t max_blocks = 0;
        std::size_t width = 0;
        std::size_t synced = 0;  ///< registered atoms already in the masks
        std::vector<std::vector<std::uint64_t>> by_predicate;
        std::vector<std::vector<std::vector<std::uint64_t>>> by_argument;  ///< [predicate][position][object * width + block]
    };
    /// Adds the atoms registered since the last call to the masks, or groups the
    /// atoms again once the masks would grow past their limit.
    void sync_masks(PredicateKind kind)
    {
        const auto& masks = m_masks[std::size_t(kind)];
        if (masks.active && masks.synced != m_registry->registration_order(kind).size())
            sync_new_atoms(kind);
    }
    void sync_new_atoms(PredicateKind kind);
    void add_to_masks(Masks& masks, PredicateKind kind, std::uint32_t atom);

    static inline const std::vector<std::uint32_t> no_atoms {};

    const AtomRegistry* m_registry;
    std::array<std::vector<bool>, num_predicate_kinds> m_grouped;  ///< empty: all
    std::array<DynamicBitset, num_predicate_kinds> m_truth;
    std::array<std::vector<PredicateGroup>, num_predicate_kinds> m_by_predicate;
    std::array<std::vector<std::uint32_t>, num_predicate_kinds> m_used_predicates;
    std::array<std::vector<std::uint32_t>, num_predicate_kinds> m_position;  ///< of each grouped atom in its group's list
    std::uint64_t m_clock = 0;
    std::array<std::vector<std::uint64_t>, num_predicate_kinds> m_changed_at;  ///< per predicate
    std::array<std::uint64_t, num_predicate_kinds> m_cleared_at {};
    std::array<Masks, num_predicate_kinds> m_masks;
};

/// Whether a static literal holds in `static_atoms` under `binding` (an object per parameter);
/// `objects` is the caller's scratch for its atom's objects.
inline bool static_literal_holds(const AtomSet& static_atoms, const LiteralPattern& literal, std::span<const std::uint32_t> binding,
                                 std::vector<std::uint32_t>& objects)
{
    return static_atoms.contains(PredicateKind::Static, literal.atom.predicate, objects_of(literal.atom.terms, binding, objects)) == literal.polarity;
}

}
