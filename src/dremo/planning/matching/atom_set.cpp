/*
 * Tracks which atoms of each predicate kind are true, and keeps indexes for finding them by
 * predicate and by argument object, in one of two modes per kind. In the grouped mode, add, remove
 * and assign keep per-predicate lists and per-position object buckets in step with the truth
 * bitset through group and ungroup. In the masked mode, set up by use_masks, a new state only
 * changes the truth bitset. There, sync_new_atoms and add_to_masks keep bitmasks of the registered
 * atoms per predicate, per argument object and per filter, and contains intersects these with the
 * truth set. Each change advances one shared clock and stamps the affected predicate, or the whole
 * kind, so readers can tell what changed since they last looked.
 */
#include "dremo/planning/matching/atom_set.hpp"

#include <algorithm>
#include <bit>

namespace dremo::planning {

// Visits only the groups listed in m_used_predicates and clears just the object buckets of atoms
// actually held, not every bucket. m_position is left as it is, since group overwrites an atom's
// entry when the atom returns. The kind-wide stamp makes changed_at report this clear for every
// predicate. Masks are not touched: they describe registered atoms, not true ones.
void AtomSet::clear(PredicateKind kind)
{
    const auto k = std::size_t(kind);
    for (const auto p : m_used_predicates[k])
    {
        auto& group = m_by_predicate[k][p];
        for (const auto atom : group.atoms)
        {
            const auto objects = m_registry->objects(kind, atom);
            for (std::size_t i = 0; i < objects.size(); ++i)
                group.by_argument[i][objects[i]].clear();
        }
        group.atoms.clear();
        group.listed = false;
    }
    m_used_predicates[k].clear();
    m_truth[k].clear();
    m_cleared_at[k] = ++m_clock;
}

// Does nothing if the kind is already masked or the limit is zero. Clearing first drops the
// groups, because group and ungroup are skipped while masks are active and would leave stale lists
// behind. sync_masks then builds masks for every atom registered so far.
void AtomSet::use_masks(PredicateKind kind, std::size_t max_blocks, bool stamp_predicates)
{
    const auto k = std::size_t(kind);
    if (m_masks[k].active || max_blocks == 0)
        return;
    clear(kind);
    m_masks[k].active = true;
    m_masks[k].max_blocks = max_blocks;
    m_masks[k].stamp_predicates = stamp_predicates;
    sync_masks(kind);
}

void AtomSet::sync_new_atoms(PredicateKind kind)
{
    const auto k = std::size_t(kind);
    auto& masks = m_masks[k];
    const auto order = m_registry->registration_order(kind);
    if (!masks.active || masks.synced == order.size())
        return;
    const auto needed = DynamicBitset::num_blocks_for(m_registry->index_bound(kind));
    // Once the atom numbers need more blocks than max_blocks, the kind leaves masked mode. The
    // masks, filters included, are reset to an inactive default, and every true atom is grouped
    // again from the truth set. After that, add_filter returns no_filter.
    if (needed > masks.max_blocks)
    {
        masks = Masks {};
        m_truth[k].for_each([&](std::size_t atom) { group(kind, static_cast<std::uint32_t>(atom), m_registry->predicate(kind, static_cast<std::uint32_t>(atom))); });
        return;
    }
    if (needed > masks.width)
    {
        const auto old_width = masks.width;
        // Widening at least doubles the width, capped at max_blocks. For example, width 3 with
        // needed 4 and max 10 gives 6, needed 9 gives 9, and with max 5 needed 5 gives 5.
        const auto width = std::min(masks.max_blocks, std::max(needed, 2 * old_width));
        for (auto& mask : masks.by_predicate)
            if (!mask.empty())
                mask.resize(width, 0);
        for (auto& filter : masks.filters)
            filter.mask.resize(width, 0);
        // Argument masks store one row of width blocks per object, back to back, so each row must
        // be copied to its new offset rather than extended. With an old width of zero, nothing was
        // stored yet.
        for (auto& positions : masks.by_argument)
            for (auto& by_object : positions)
            {
                if (old_width == 0)
                    continue;
                const auto num_objects = by_object.size() / old_width;
                std::vector<std::uint64_t> wider(num_objects * width, 0);
                for (std::size_t o = 0; o < num_objects; ++o)
                    std::copy_n(by_object.data() + o * old_width, old_width, wider.data() + o * width);
                by_object = std::move(wider);
            }
        masks.width = width;
    }
    // synced counts the atoms already added in registration order, so each atom enters the masks
    // once across calls.
    for (; masks.synced < order.size(); ++masks.synced)
        add_to_masks(masks, kind, order[masks.synced]);
}

// An equal filter already held is found by a linear scan and its number is returned. A new
// filter's mask covers the atoms synced so far, and add_to_masks adds later atoms to it, so
// together they cover every registered atom.
std::uint32_t AtomSet::add_filter(PredicateKind kind, std::uint32_t predicate, std::vector<std::pair<std::uint32_t, DynamicBitset>> positions)
{
    auto& masks = m_masks[std::size_t(kind)];
    if (!masks.active)
        return no_filter;
    for (std::uint32_t i = 0; i < masks.filters.size(); ++i)
        if (masks.filters[i].predicate == predicate && masks.filters[i].positions == positions)
            return i;
    Filter filter { { predicate, std::move(positions) }, std::vector<std::uint64_t>(masks.width, 0) };
    const auto order = m_registry->registration_order(kind);
    for (std::size_t i = 0; i < masks.synced; ++i)
    {
        const auto atom = order[i];
        if (filter.admits(m_registry->predicate(kind, atom), m_registry->objects(kind, atom)))
            filter.mask[atom / 64] |= std::uint64_t(1) << (atom % 64);
    }
    masks.filters.push_back(std::move(filter));
    return static_cast<std::uint32_t>(masks.filters.size() - 1);
}

void AtomSet::add_to_masks(Masks& masks, PredicateKind kind, std::uint32_t atom)
{
    const auto predicate = m_registry->predicate(kind, atom);
    const auto& grouped = m_grouped[std::size_t(kind)];
    // With group_only set, atoms of unmarked predicates are kept out of all masks, just as they
    // are kept out of groups.
    if (!grouped.empty() && (predicate >= grouped.size() || !grouped[predicate]))
        return;
    // For example, atom 130 falls in block 2 as bit 1 << 2.
    const auto block = atom / 64;
    const auto bit = std::uint64_t(1) << (atom % 64);
    if (predicate >= masks.by_predicate.size())
    {
        masks.by_predicate.resize(std::size_t(predicate) + 1);
        masks.by_argument.resize(std::size_t(predicate) + 1);
    }
    auto& mask = masks.by_predicate[predicate];
    // A predicate's mask is allocated with its first atom, so predicate_mask returns null for
    // predicates with none.
    if (mask.empty())
        mask.assign(masks.width, 0);
    mask[block] |= bit;
    const auto objects = m_registry->objects(kind, atom);
    for (auto& filter : masks.filters)
        if (filter.admits(predicate, objects))
            filter.mask[block] |= bit;
    auto& positions = masks.by_argument[predicate];
    if (positions.size() < objects.size())
        positions.resize(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i)
    {
        auto& by_object = positions[i];
        // Each object's row starts at object * width. The vector grows only up to the highest
        // object seen, so argument_mask returns null past it.
        const auto first = std::size_t(objects[i]) * masks.width;
        if (by_object.size() < first + masks.width)
            by_object.resize(first + masks.width, 0);
        by_object[first + block] |= bit;
    }
}

void AtomSet::mark_predicates(const ConditionPattern& condition, std::vector<bool>& fluent, std::vector<bool>& derived)
{
    // Static literals are skipped. The marks grow as needed, so callers may start from empty
    // vectors.
    for (const auto& literal : condition.literals)
    {
        if (literal.atom.kind == PredicateKind::Static)
            continue;
        auto& marks = literal.atom.kind == PredicateKind::Fluent ? fluent : derived;
        if (literal.atom.predicate >= marks.size())
            marks.resize(std::size_t(literal.atom.predicate) + 1, false);
        marks[literal.atom.predicate] = true;
    }
}

void AtomSet::mark_predicates_read_by_actions(const TaskModel& model, std::vector<bool>& fluent, std::vector<bool>& derived)
{
    for (const auto& schema : model.schemas)
    {
        mark_predicates(schema.precondition, fluent, derived);
        for (const auto& effect : schema.conditional_effects)
            mark_predicates(effect.condition, fluent, derived);
    }
}

void AtomSet::add(PredicateKind kind, std::uint32_t atom)
{
    const auto k = std::size_t(kind);
    // Syncing comes before the atom is set true. If syncing gives up the masks and regroups from
    // the truth set, the new atom is not in it yet, and group below adds it exactly once. An atom
    // already true changes nothing, not even the clock.
    sync_masks(kind);
    if (m_truth[k].test(atom))
        return;
    m_truth[k].set(atom);
    const auto predicate = m_registry->predicate(kind, atom);
    stamp(kind, predicate);
    group(kind, atom, predicate);
}

void AtomSet::remove(PredicateKind kind, std::uint32_t atom)
{
    const auto k = std::size_t(kind);
    // Removing an atom that is not true is a no-op and leaves the clock unchanged.
    if (!m_truth[k].test(atom))
        return;
    m_truth[k].reset(atom);
    const auto predicate = m_registry->predicate(kind, atom);
    stamp(kind, predicate);
    ungroup(kind, atom, predicate);
}

void AtomSet::group(PredicateKind kind, std::uint32_t atom, std::uint32_t predicate)
{
    const auto k = std::size_t(kind);
    const auto& grouped = m_grouped[k];
    // Skipped while masked, and for predicates group_only leaves out. The listed flag puts each
    // group into m_used_predicates once, so clear visits only groups in use. m_position records
    // the atom's index in its list for constant-time removal.
    if (m_masks[k].active || (!grouped.empty() && (predicate >= grouped.size() || !grouped[predicate])))
        return;
    auto& groups = m_by_predicate[k];
    if (predicate >= groups.size())
        groups.resize(std::size_t(predicate) + 1);
    auto& group = groups[predicate];
    if (!group.listed)
    {
        m_used_predicates[k].push_back(predicate);
        group.listed = true;
    }
    auto& position = m_position[k];
    if (atom >= position.size())
        position.resize(std::size_t(atom) + 1);
    position[atom] = static_cast<std::uint32_t>(group.atoms.size());
    group.atoms.push_back(atom);
    const auto objects = m_registry->objects(kind, atom);
    if (group.by_argument.size() < objects.size())
        group.by_argument.resize(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i)
    {
        auto& by_object = group.by_argument[i];
        if (objects[i] >= by_object.size())
            by_object.resize(std::size_t(objects[i]) + 1);
        by_object[objects[i]].push_back(atom);
    }
}

void AtomSet::ungroup(PredicateKind kind, std::uint32_t atom, std::uint32_t predicate)
{
    const auto k = std::size_t(kind);
    const auto& grouped = m_grouped[k];
    if (m_masks[k].active || (!grouped.empty() && (predicate >= grouped.size() || !grouped[predicate])))
        return;
    // Moves the group's last atom into the removed atom's slot and updates that atom's position,
    // so list order is not kept. Each object bucket is searched linearly and compacted the same
    // way; the atom is in each bucket because group put it there.
    auto& group = m_by_predicate[k][predicate];
    auto& position = m_position[k];
    const auto at = position[atom];
    const auto last = group.atoms.back();
    group.atoms[at] = last;
    position[last] = at;
    group.atoms.pop_back();
    const auto objects = m_registry->objects(kind, atom);
    for (std::size_t i = 0; i < objects.size(); ++i)
    {
        auto& bucket = group.by_argument[i][objects[i]];
        *std::find(bucket.begin(), bucket.end(), atom) = bucket.back();
        bucket.pop_back();
    }
}

void AtomSet::assign(PredicateKind kind, const DynamicBitset& bits) { assign(kind, std::span<const std::uint64_t>(bits.blocks())); }

void AtomSet::assign(PredicateKind kind, std::span<const std::uint64_t> blocks)
{
    sync_masks(kind);
    auto& truth = m_truth[std::size_t(kind)];
    // The truth set grows to cover the given blocks but is not shrunk here. Blocks past the end of
    // blocks count as zero, so atoms numbered beyond them become false.
    if (truth.size() < blocks.size() * 64)
        truth.resize(blocks.size() * 64);
    const auto n = truth.num_blocks();
    if (masked(kind))
    {
        // Nothing is grouped; a change stamps the predicates of the atoms that
        // differ, or the whole kind for readers that do not ask per predicate.
        if (truth.size() != n * 64)
            truth.resize(n * 64);
        // changed lets a state equal to the current one leave the clock alone.
        bool changed = false;
        for (std::size_t i = 0; i < n; ++i)
        {
            const auto before = truth.blocks()[i];
            const auto after = i < blocks.size() ? blocks[i] : 0;
            if (before == after)
                continue;
            changed = true;
            truth.assign_block(i, after);
            if (m_masks[std::size_t(kind)].stamp_predicates)
                for (auto b = before ^ after; b; b &= b - 1)
                    stamp(kind, m_registry->predicate(kind, static_cast<std::uint32_t>(i * 64 + std::countr_zero(b))));
        }
        if (changed && !m_masks[std::size_t(kind)].stamp_predicates)
            m_cleared_at[std::size_t(kind)] = ++m_clock;
        return;
    }
    // Within each block, removals come before additions. Each loop clears the lowest set bit per
    // round, so the cost follows the number of atoms that differ. For example, before 0b0110 and
    // after 0b0011 removes atom 2 and adds atom 0.
    for (std::size_t i = 0; i < n; ++i)
    {
        const auto before = truth.blocks()[i];
        const auto after = i < blocks.size() ? blocks[i] : 0;
        for (auto b = before & ~after; b; b &= b - 1)
        {
            const auto atom = static_cast<std::uint32_t>(i * 64 + std::countr_zero(b));
            truth.reset(atom);
            const auto predicate = m_registry->predicate(kind, atom);
            stamp(kind, predicate);
            ungroup(kind, atom, predicate);
        }
        for (auto b = after & ~before; b; b &= b - 1)
        {
            const auto atom = static_cast<std::uint32_t>(i * 64 + std::countr_zero(b));
            truth.set(atom);
            const auto predicate = m_registry->predicate(kind, atom);
            stamp(kind, predicate);
            group(kind, atom, predicate);
        }
    }
}

bool AtomSet::contains(PredicateKind kind, std::uint32_t predicate, std::span<const std::uint32_t> objects) const
{
    if (masked(kind))
    {
        // A missing predicate or argument mask means no atom with these objects was registered, so
        // the answer is false without reading the truth set. Only the first eight positions are
        // checked by mask.
        const auto* mask = predicate_mask(kind, predicate);
        if (!mask)
            return false;
        constexpr std::size_t max_masks = 8;
        const std::uint64_t* by_argument[max_masks];
        const auto num_masks = std::min(objects.size(), max_masks);
        for (std::size_t i = 0; i < num_masks; ++i)
            if (!(by_argument[i] = argument_mask(kind, predicate, static_cast<std::uint32_t>(i), objects[i])))
                return false;
        const auto& truth = m_truth[std::size_t(kind)].blocks();
        // Blocks past the end of either the truth set or the masks hold no candidate.
        const auto n = std::min(truth.size(), mask_width(kind));
        if (num_masks == objects.size())
        {
            // The masks of all arguments single out the one atom with these objects.
            for (std::size_t b = 0; b < n; ++b)
            {
                auto word = mask[b];
                for (std::size_t i = 0; i < num_masks && word; ++i)
                    word &= by_argument[i][b];
                if (word)
                    return (truth[b] & word) != 0;
            }
            return false;
        }
        // With more than eight objects, the masks only narrow the true atoms, and each survivor's
        // objects are compared in full.
        for (std::size_t b = 0; b < n; ++b)
        {
            auto word = truth[b] & mask[b];
            for (std::size_t i = 0; i < num_masks && word; ++i)
                word &= by_argument[i][b];
            for (; word; word &= word - 1)
            {
                const auto atom_objects = m_registry->objects(kind, static_cast<std::uint32_t>(b * 64 + std::countr_zero(word)));
                if (atom_objects.size() == objects.size() && std::equal(atom_objects.begin(), atom_objects.end(), objects.begin()))
                    return true;
            }
        }
        return false;
    }
    const auto& atoms = atoms_of(kind, predicate);
    // Only the first atom's objects are checked: if it has none, the empty object list matches it.
    if (objects.empty())
        return !atoms.empty() && m_registry->objects(kind, atoms.front()).empty();
    // The smallest group of atoms that agree on one argument is usually tiny; a
    // large one is cheaper to settle through the registry.
    std::span<const std::uint32_t> candidates(atoms);
    // Narrowing stops once one candidate or none is left, and an empty bucket ends in false. For
    // example, with objects (3, 7) and 40 true atoms, of which 5 have object 3 first and 2 have
    // object 7 second, only those 2 are compared.
    for (std::uint32_t i = 0; i < objects.size() && candidates.size() > 1; ++i)
    {
        const auto group = atoms_with(kind, predicate, i, objects[i]);
        if (group.size() < candidates.size())
            candidates = group;
    }
    if (candidates.size() > 16)
    {
        // The registry finds the atom number, and the truth set alone gives the answer.
        const auto atom = m_registry->find(kind, predicate, objects);
        return atom && contains(kind, *atom);
    }
    for (const auto atom : candidates)
    {
        const auto atom_objects = m_registry->objects(kind, atom);
        if (atom_objects.size() == objects.size() && std::equal(atom_objects.begin(), atom_objects.end(), objects.begin()))
            return true;
    }
    return false;
}

}
