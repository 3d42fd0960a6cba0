#pragma once

// The joins of the lifted schemas whose bindings a successor generator does not take from
// the binding tree: per state, a backtracking join of each such schema's precondition over
// the state's atoms.

#include "dremo/planning/matching/atom_tests.hpp"
#include "dremo/planning/successors/binding_memo.hpp"
#include "dremo/planning/successors/state_blocks.hpp"
#include "dremo/planning/successors/value_buffer.hpp"
#include "dremo/planning/tasks/task.hpp"
#include "dremo/planning/thread_cpu_clock.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <chrono>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace dremo::planning {

/// A schema's join as every successor generator of its task reads it, prepared once per
/// task, at the schema's first join by any of them. Its literals without parameters, and,
/// where the join binds its parameters in one step, its negative fluent and derived
/// literals, are tested by their atoms instead of joined; the join starts from the fluent
/// literal of which the initial state holds the smallest share of the atoms it can match
/// (where a cursor or a robot is); literals of derived predicates static atoms decide are
/// static literals of the join; a precondition that joins nothing enumerates its
/// parameters' domains.
struct PreparedJoin
{
    /// The precondition joined (with the literals of derived predicates static atoms decide
    /// made static) and the literals tested by their atoms: the tests point into them.
    ConditionPattern precondition;
    ConditionPattern moved;
    std::optional<UnjoinedCondition> tests;
    /// The join; none for a precondition without parameters that joins nothing.
    std::optional<ConditionMatcher> join;
    /// The test of a precondition that joins nothing.
    std::optional<UnjoinedCondition> unjoined;
    /// Whether its bindings pack into words.
    bool keyed = false;
    /// The predicates whose atoms the join needs, besides the one its first step reads.
    std::vector<std::pair<PredicateKind, std::uint32_t>> predicates;
    /// What a generator's memo of the schema's bindings keys states by.
    std::vector<BindingMemo::Pattern> memo_patterns;
};

/// The prepared joins of one task's schemas, shared by its successor generators (which
/// use the task one at a time, under its family lock). The first expansion, which prepares
/// them, notes what preparing took in the thread's CPU time: it weighs what preparing those
/// left would take against the binding tree, and what preparing took counts toward the tree.
class PreparedJoins
{
public:
    explicit PreparedJoins(std::size_t num_schemas) : m_joins(num_schemas) {}

    /// The schema's join, prepared at the first call. Its tests remember the atom numbers
    /// they looked up in the task's registry, as the generators' calls go on.
    PreparedJoin& get(const Task<LiftedTag>& task, std::uint32_t schema)
    {
        auto& join = m_joins[schema];
        if (!join) [[unlikely]]
        {
            assert(task.get_use_mutex().held_by_this_thread());
            join = prepare(task, schema);
            ++m_num_prepared;
        }
        return *join;
    }
    bool prepared(std::uint32_t schema) const noexcept { return m_joins[schema] != nullptr; }
    /// How many schemas' joins are prepared, and what preparing them has taken in all, as noted.
    std::size_t num_prepared() const noexcept { return m_num_prepared; }
    ThreadCpuClock::duration preparing() const noexcept { return m_preparing; }
    void note_preparing(ThreadCpuClock::duration taken) noexcept { m_preparing += taken; }
    std::size_t num_schemas() const noexcept { return m_joins.size(); }

private:
    static std::unique_ptr<PreparedJoin> prepare(const Task<LiftedTag>& task, std::uint32_t schema);

    std::vector<std::unique_ptr<PreparedJoin>> m_joins;
    std::size_t m_num_prepared = 0;
    ThreadCpuClock::duration m_preparing {};
};

/// A successor generator's joins of the lifted schemas whose bindings it does not take from
/// the binding tree: per state, a backtracking join of each such schema's precondition over
/// the state's atoms, from the task's prepared join, with filters of its own atom set. A
/// state without atoms of a predicate the join reads skips the schema. Bindings are
/// remembered by the state's atoms the precondition can match (BindingMemo) while that pays.
class SchemaJoins
{
public:
    SchemaJoins(const Task<LiftedTag>& task, std::shared_ptr<PreparedJoins> prepared);

    /// The task's prepared joins, which any of its generators prepares.
    PreparedJoins& prepared() noexcept { return *m_prepared; }
    const PreparedJoins& prepared() const noexcept { return *m_prepared; }

    /// Calls `emit(binding)` for every binding of `schema`'s precondition in the state, in
    /// lexicographic order. `atoms` holds the state's atoms (with the filters the joins add
    /// to it); `expansion` numbers the state among those the generator expanded.
    template<typename Emit>
    void for_each_binding(Task<LiftedTag>& task, std::uint32_t schema, AtomSet& atoms, const SourceState& source, std::uint64_t expansion, Emit&& emit)
    {
        if (!m_joins[schema]) [[unlikely]]
            attach(task, schema, atoms);
        auto& prepared = *m_joins[schema];
        m_expansion = expansion;
        const auto arity = task.get_model().schemas[schema].arity();
        auto& memo = m_memos[schema];
        std::optional<BindingMemo::Bindings> remembered;
        if (memo.active())
            remembered = memo.find(task.get_atoms(), source.fluent, source.derived, m_memo_budget);
        std::size_t count = 0;
        const std::uint32_t* objects = m_bindings.data();
        bool in_order = true;
        // The bindings of the schema in the state, into m_bindings (as many as `count`).
        auto join = [&] {
            m_bindings.clear();
            const std::span<const std::uint32_t> filters = m_filters[schema];
            auto& tests = prepared.tests;
            auto source_holds = [&](PredicateKind kind, std::uint32_t atom) { return source.holds(kind, atom); };
            if (tests && !tests->ground_literals_hold(task.get_atoms(), source_holds))
                return;
            const auto& needed = prepared.predicates;
            if (!std::all_of(needed.begin(), needed.end(), [&](const auto& p) { return has_atoms_of(atoms, p.first, p.second); }))
                return;
            if (auto& unjoined = prepared.unjoined)
                unjoined->enumerate(
                    task.get_atoms(),
                    prepared.join ? prepared.join->parameter_domains() : std::span<const std::vector<std::uint32_t>>(),
                    [&](PredicateKind kind, std::uint32_t atom) { return source.holds(kind, atom); },
                    [&](std::span<const std::uint32_t> binding) {
                        m_bindings.append(binding);
                        ++count;
                    });
            else
                prepared.join->match(atoms, {}, false, filters, [&](std::span<const std::uint32_t> binding) {
                    if (tests && !tests->other_literals_hold(task.get_atoms(), binding, source_holds))
                        return;
                    m_bindings.append(binding);
                    ++count;
                });
        };
        bool keyed = false;
        if (remembered)
        {
            count = remembered->count;
            objects = remembered->objects;
        }
        else
        {
            join();
            auto binding_less = [&](std::uint32_t a, std::uint32_t b) {
                return std::lexicographical_compare(m_bindings.data() + std::size_t(a) * arity,
                                                    m_bindings.data() + std::size_t(a + 1) * arity,
                                                    m_bindings.data() + std::size_t(b) * arity,
                                                    m_bindings.data() + std::size_t(b + 1) * arity);
            };
            // The join mostly emits its bindings in order already: then they are read as they are.
            for (std::uint32_t b = 1; b < count && in_order && arity > 0; ++b)
                in_order = !binding_less(b, b - 1);
            // Bindings out of order that pack into words are sorted as those words, and read
            // back one at a time after the others (unless the memo keeps them in order).
            keyed = !in_order && prepared.keyed && !memo.active();
            if (keyed)
            {
                m_keys.clear();
                for (std::size_t b = 0; b < count; ++b)
                    m_keys.push_back(task.pack_binding(std::span<const std::uint32_t>(m_bindings.data() + b * arity, arity)));
                std::sort(m_keys.begin(), m_keys.end());
                m_bindings.resize(std::size_t(count + 1) * arity);
            }
            else if (!in_order)
            {
                m_order.resize(count);
                std::iota(m_order.begin(), m_order.end(), 0U);
                // Most states bring only a few bindings out of order: sorting them by insertion
                // keeps the comparisons inline.
                if (count <= 16)
                    for (std::size_t i = 1; i < count; ++i)
                    {
                        const auto b = m_order[i];
                        auto j = i;
                        for (; j > 0 && binding_less(b, m_order[j - 1]); --j)
                            m_order[j] = m_order[j - 1];
                        m_order[j] = b;
                    }
                else
                    std::sort(m_order.begin(), m_order.end(), binding_less);
            }
            if (memo.active())
            {
                if (!in_order)
                {
                    m_ordered_bindings.clear();
                    for (const auto b : m_order)
                        m_ordered_bindings.append(std::span<const std::uint32_t>(m_bindings.data() + std::size_t(b) * arity, arity));
                    m_bindings.swap(m_ordered_bindings);
                    in_order = true;
                }
                memo.insert(std::span<const std::uint32_t>(m_bindings.data(), count * arity), count, m_memo_budget);
            }
            objects = m_bindings.data();
        }
        for (std::size_t k = 0; k < count; ++k)
        {
            std::span<const std::uint32_t> binding;
            if (keyed)
            {
                const std::span<std::uint32_t> decoded(m_bindings.data() + count * arity, arity);
                task.unpack_binding(m_keys[k], decoded);
                binding = decoded;
            }
            else
            {
                const auto b = in_order ? std::uint32_t(k) : m_order[k];
                binding = std::span<const std::uint32_t>(objects + std::size_t(b) * arity, arity);
            }
            emit(binding);
        }
    }

private:
    /// Takes the task's prepared join of a schema, with filters of `atoms`.
    void attach(const Task<LiftedTag>& task, std::uint32_t schema, AtomSet& atoms);
    bool has_atoms_of(const AtomSet& atoms, PredicateKind kind, std::uint32_t predicate)
    {
        const auto k = std::size_t(kind);
        if (m_seen_in[k][predicate] != m_expansion) [[unlikely]]
            settle_atoms_of(atoms, kind, predicate);
        return m_has_atoms[k][predicate];
    }
    [[gnu::noinline]] void settle_atoms_of(const AtomSet& atoms, PredicateKind kind, std::uint32_t predicate);

    std::shared_ptr<PreparedJoins> m_prepared;
    /// Per schema, once this generator has joined it: the prepared join, the filters it
    /// added to the generator's atom set, and the memo of its bindings.
    std::vector<PreparedJoin*> m_joins;
    std::vector<std::vector<std::uint32_t>> m_filters;
    std::vector<BindingMemo> m_memos;
    std::size_t m_memo_budget = std::size_t(32) << 20;  ///< bytes the memos of one generator may hold

    /// Per kind and predicate: whether the state has atoms of it, settled in expansion `m_seen_in`.
    std::array<std::vector<std::uint64_t>, num_predicate_kinds> m_seen_in;
    std::array<std::vector<char>, num_predicate_kinds> m_has_atoms;
    std::uint64_t m_expansion = 0;

    /// The bindings of the schema being joined, and what puts them in order.
    ValueBuffer<std::uint32_t> m_bindings;
    ValueBuffer<std::uint32_t> m_ordered_bindings;
    std::vector<std::uint64_t> m_keys;
    std::vector<std::uint32_t> m_order;
};

}
