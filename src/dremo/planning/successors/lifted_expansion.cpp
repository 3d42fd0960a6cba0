#include "dremo/planning/successors/lifted_expansion.hpp"

#include <algorithm>
#include <chrono>
#include <optional>

namespace dremo::planning {

LiftedExpansion::LiftedExpansion(Task<LiftedTag>& task) :
    m_shared(task.shared_binding_tree()), m_joins(task, task.prepared_joins()), m_effects(task), m_atoms(task.get_atoms())
{
    const auto& schemas = task.get_model().schemas;
    // The atom set groups only what joins may read: preconditions and effect conditions.
    // An empty mark list would mean "group all"; a predicate number no atom has marks "none".
    std::vector<bool> fluent_read, derived_read;
    for (std::uint32_t i = 0; i < schemas.size(); ++i)
    {
        const auto& schema = schemas[i];
        AtomSet::mark_predicates(task.get_join_precondition(i), fluent_read, derived_read);
        for (const auto& effect : schema.conditional_effects)
            AtomSet::mark_predicates(effect.condition, fluent_read, derived_read);
    }
    fluent_read.resize(fluent_read.size() + 1, false);
    derived_read.resize(derived_read.size() + 1, false);
    m_atoms.group_only(PredicateKind::Fluent, std::move(fluent_read));
    m_atoms.group_only(PredicateKind::Derived, std::move(derived_read));
    m_atoms.use_masks(PredicateKind::Fluent, max_masked_blocks);
    m_atoms.use_masks(PredicateKind::Derived, max_masked_blocks);
}

void LiftedExpansion::prepare_joins(const Task<LiftedTag>& task)
{
    // Preparing is timed in batches of 1, 2, 4, ... joins, up to max_batch, since a task may
    // have hundreds of joins that take a few microseconds each; between batches the tree may
    // take the place of those left, expected to cost what the latest batch took per join. The
    // first join also pays for the first use of the matching code and data (several times a
    // later one in a process's first task), so the first batch decides nothing.
    constexpr std::size_t max_batch = 32;
    auto& prepared = m_joins.prepared();
    const auto schemas = m_shared->joined_schemas();
    std::size_t batch = 1, in_batch = 0;
    auto start = ThreadCpuClock::now();
    for (const auto schema : schemas)
    {
        if (prepared.prepared(schema))
            continue;
        if (in_batch == batch)
        {
            const auto taken = ThreadCpuClock::now() - start;
            prepared.note_preparing(taken);
            if (prepared.num_prepared() > 1 && m_shared->replaces_preparing(taken, in_batch, schemas.size() - prepared.num_prepared()))
            {
                m_shared->build(task, prepared.preparing());
                if (m_shared->tree())
                    return;
            }
            batch = std::min(batch * 2, max_batch);
            in_batch = 0;
            start = ThreadCpuClock::now();
        }
        prepared.get(task, schema);
        ++in_batch;
    }
    prepared.note_preparing(ThreadCpuClock::now() - start);
}

void LiftedExpansion::expand(Task<LiftedTag>& task, StateRepository<LiftedTag>& repository, std::uint32_t state, std::vector<Transition>& out)
{
    out.clear();
    m_source.load(repository, state, task.get_static_derived_atoms().blocks());
    ++m_expansion;
    // The atom set is set from the state when first needed: a state whose schemas the
    // tree decides, with effects that join nothing, needs none.
    bool atoms_assigned = false;
    const auto assign_atoms = [&] {
        if (atoms_assigned)
            return;
        atoms_assigned = true;
        m_atoms.assign(PredicateKind::Fluent, m_source.fluent);
        // Without axioms no state has derived atoms.
        if (!task.get_model().axioms.empty())
            m_atoms.assign(PredicateKind::Derived, m_source.derived);
    };
    const auto apply = [&](std::uint32_t schema, std::span<const std::uint32_t> binding, const ActionData& action) {
        m_effects.successor_of(task, schema, binding, action, m_source, m_successor, m_atoms, assign_atoms);
        out.push_back(Transition { &action, repository.get_or_create_state(m_successor).first });
    };

    if (!m_shared->tree() && m_joins.prepared().num_prepared() < m_joins.prepared().num_schemas())
        prepare_joins(task);
    auto* tree = m_shared->tree();
    if (tree)
        tree->select(task.get_atoms(), m_source.fluent, m_source.derived, m_items);
    else
        m_items.clear();
    // Until the tree is made, what the joins take pays for it. Every expansion is timed whole on
    // the steady clock; one in SharedBindingTree::expansions_per_sample is also timed in the
    // thread's CPU time and times making its successors apart: past each joined schema's first
    // binding its join is done, and what follows makes successors, which costs the same with
    // the tree.
    using WallClock = std::chrono::steady_clock;
    const bool sampled = !tree && m_shared->count_expansion();
    const auto cpu_start = sampled ? ThreadCpuClock::now() : ThreadCpuClock::time_point();
    const auto wall_start = tree ? WallClock::time_point() : WallClock::now();
    WallClock::duration making_successors {};
    const auto joined_schemas = m_shared->joined_schemas();
    std::size_t cursor = 0;
    std::size_t next_joined = 0;
    constexpr auto none = ~std::uint32_t(0);
    while (true)
    {
        // The schemas in order: the next one the tree yields items of, or the next joined one.
        const auto from_tree = cursor < m_items.size() ? tree->schema_of(m_items[cursor]) : none;
        const auto joined = next_joined < joined_schemas.size() ? joined_schemas[next_joined] : none;
        if (from_tree == none && joined == none)
            break;
        if (from_tree < joined)
        {
            for (; cursor < m_items.size() && tree->schema_of(m_items[cursor]) == from_tree; ++cursor)
            {
                const auto item = m_items[cursor];
                apply(from_tree, tree->binding_of(item), tree->action_of(task, item));
            }
            continue;
        }
        ++next_joined;
        assign_atoms();
        WallClock::time_point first_successor {};
        m_joins.for_each_binding(task, joined, m_atoms, m_source, m_expansion, [&](std::span<const std::uint32_t> binding) {
            if (sampled && first_successor == WallClock::time_point())
                first_successor = WallClock::now();
            apply(joined, binding, task.get_or_create_action(joined, binding));
        });
        if (first_successor != WallClock::time_point())
            making_successors += WallClock::now() - first_successor;
    }
    if (tree)
        return;
    const auto wall = WallClock::now() - wall_start;
    if (sampled)
        m_shared->after_expansion(task, wall, SharedBindingTree::Sample { ThreadCpuClock::now() - cpu_start - ThreadCpuClock::read_cost(), making_successors });
    else
        m_shared->after_expansion(task, wall, std::nullopt);
}

}
