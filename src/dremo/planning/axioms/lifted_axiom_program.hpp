#pragma once

#include "dremo/planning/matching/dynamic_bitset.hpp"
#include "dremo/planning/tasks/task.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace dremo::planning {

/// A lifted task's axioms joined once with the static atoms: per axiom, the
/// bindings its static literals allow, each with the slots of the fluent and
/// derived atoms its body tests and of its head. A slot numbers an atom by its
/// predicate and objects, so a state needs no join: its true atoms set bits,
/// and each atom an axiom derives fires the bindings that read it (a derivation
/// along a chain of static links costs a lookup per link, not a round).
/// Components of mutually dependent predicates are evaluated in dependency order.
/// Tasks whose static bindings or slots would take too much memory are not compiled.
class LiftedAxiomProgram
{
public:
    /// Null when the task's bindings exceed the limits below. `components` lists
    /// the task's axioms, each component after those whose predicates it reads.
    /// Of the derived predicates marked in `wanted` (all if it is empty) the result
    /// holds the atoms; the others are only steps towards them, and some of those
    /// are substituted into the axiom that reads them.
    static std::unique_ptr<LiftedAxiomProgram> compile(const Task<LiftedTag>& task,
                                                       const std::vector<std::vector<std::uint32_t>>& components,
                                                       const std::vector<bool>& wanted = {});

    /// Replaces `derived` by the wanted derived atoms that hold given the fluent atoms;
    /// false, leaving `derived` as it was, when one of them has no atom number
    /// yet (the caller numbers new atoms in an order of its own).
    bool evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived);

    static constexpr std::size_t max_slots = std::size_t(1) << 20;
    static constexpr std::size_t max_words = std::size_t(1) << 20;  ///< of bindings and their indexes

private:
    static constexpr std::uint32_t none = 0xFFFFFFFF;

    static std::unique_ptr<LiftedAxiomProgram> compile_axioms(const Task<LiftedTag>& task,
                                                              const std::vector<AxiomModel>& axioms,
                                                              const std::vector<std::vector<std::uint32_t>>& components,
                                                              const std::vector<bool>& wanted);

    struct Table
    {
        PredicateKind kind;
        std::uint32_t predicate;
        std::uint32_t arity;
        std::uint32_t first_slot;
        std::uint32_t size;
    };
    /// An axiom's bindings as entries of a head slot and the slots its body tests
    /// (positive literals first): all of them, or grouped by the slot of one
    /// positive literal, from `offsets[slot - table's first slot]` entries on.
    /// Grouped entries leave out that literal, which holds where a group is read.
    enum class Shape : std::uint8_t
    {
        none,
        one_positive,
        one_negative,
        two_positive,
        one_each,
        other
    };
    struct Bindings
    {
        std::uint32_t table = none;  ///< of the grouping literal
        Shape shape = Shape::none;   ///< the tests of an entry: num_positive positive, then negative
        std::uint32_t num_positive = 0;
        std::uint32_t num_tests = 0;
        std::uint32_t mean_group = 1;  ///< entries per group that has any, rounded up
        std::vector<std::uint32_t> offsets;
        std::vector<std::uint32_t> entries;
    };
    struct Axiom
    {
        std::uint32_t head_table = 0;
        bool reads_own_heads = false;  ///< positively, a predicate of its own component
        Bindings all;                  ///< when no fluent or derived literal is positive
        std::vector<Bindings> by_literal;
    };

    std::uint32_t table_of(PredicateKind kind, std::uint32_t predicate) const
    {
        const auto& tables = m_table_by_predicate[kind == PredicateKind::Fluent ? 0 : 1];
        return predicate < tables.size() ? tables[predicate] : none;
    }
    std::pair<std::uint32_t, std::uint32_t> table_and_slot_of_fluent_atom(std::uint32_t atom) const;
    static Shape shape_of(std::uint32_t num_positive, std::uint32_t num_tests) noexcept
    {
        const auto num_negative = num_tests - num_positive;
        if (num_tests == 0)
            return Shape::none;
        if (num_tests == 1)
            return num_positive == 1 ? Shape::one_positive : Shape::one_negative;
        if (num_tests == 2 && num_negative == 0)
            return Shape::two_positive;
        if (num_tests == 2 && num_negative == 1)
            return Shape::one_each;
        return Shape::other;
    }
    /// A stack that entries append to without a branch: each writes its item,
    /// and the stack grows only where the entry's tests hold. A table's stack
    /// holds each of its slots at most once, so room for all of them and the
    /// one write past the top is allocated once, untouched until used.
    struct SlotStack
    {
        std::unique_ptr<std::uint32_t[]> items;  ///< the first `size` count
        std::size_t size = 0;
    };
    /// Derives the heads of the entries of group `group` whose tests hold.
    void fire(const Axiom& axiom, const Bindings& bindings, std::uint32_t group)
    {
        // The usual test counts get loops the compiler unrolls.
        with_test_counts(bindings.shape, [&](auto positive, auto negative) [[gnu::always_inline]] {
            fire_entries<decltype(positive)::value, decltype(negative)::value>(axiom, bindings, group);
        });
    }
    /// Calls `f` with the shape's numbers of positive and negative tests as constants (-1 and -1:
    /// the numbers stored with the bindings).
    template<typename F>
    [[gnu::always_inline]] static void with_test_counts(Shape shape, F&& f)
    {
        using std::integral_constant;
        switch (shape)
        {
            case Shape::none:
                return f(integral_constant<int, 0>(), integral_constant<int, 0>());
            case Shape::one_positive:
                return f(integral_constant<int, 1>(), integral_constant<int, 0>());
            case Shape::one_negative:
                return f(integral_constant<int, 0>(), integral_constant<int, 1>());
            case Shape::two_positive:
                return f(integral_constant<int, 2>(), integral_constant<int, 0>());
            case Shape::one_each:
                return f(integral_constant<int, 1>(), integral_constant<int, 1>());
            case Shape::other:
                return f(integral_constant<int, -1>(), integral_constant<int, -1>());
        }
    }
    /// `Positive` and `Negative` count the tests of each entry, or are -1 for the counts in `bindings`.
    template<int Positive, int Negative>
    [[gnu::always_inline]] void fire_entries(const Axiom& axiom, const Bindings& bindings, std::uint32_t group)
    {
        const std::uint32_t num_positive = Positive >= 0 ? std::uint32_t(Positive) : bindings.num_positive;
        const std::uint32_t num_tests = Positive >= 0 ? std::uint32_t(Positive + Negative) : bindings.num_tests;
        const auto stride = 1 + num_tests;
        const auto first = bindings.offsets[group];
        const auto count = bindings.offsets[group + 1] - first;
        const auto* entry = bindings.entries.data() + std::size_t(first) * stride;
        const auto* const end = entry + std::size_t(count) * stride;
        auto& heads = m_true_slots[axiom.head_table];
        // In locals: the stack's size in memory would make each entry wait for the one before.
        auto* const head_items = heads.items.get();
        auto num_heads = heads.size;
        auto* truth = m_truth.data();
        auto holds = [truth](std::uint32_t slot) { return std::uint32_t(truth[slot]); };
        // Without branches: whether an entry's tests hold is hard to predict.
        for (; entry != end; entry += stride)
        {
            const auto head = entry[0];
            auto fires = holds(head) ^ 1U;
            for (std::uint32_t j = 1; j <= num_positive; ++j)
                fires &= holds(entry[j]);
            for (std::uint32_t j = num_positive + 1; j <= num_tests; ++j)
                fires &= holds(entry[j]) ^ 1U;
            truth[head] |= std::uint8_t(fires);
            head_items[num_heads] = head;
            num_heads += fires;
        }
        heads.size = num_heads;
    }
    void fire_all(const Axiom& axiom);
    /// Fires the groups of `start` that the true atoms of its literal select, from
    /// the `from`th on; returns how many of them it has fired from.
    template<int Positive, int Negative>
    std::size_t fire_groups(const Axiom& axiom, const Bindings& start, std::size_t from);
    void make_true(std::uint32_t table, std::uint32_t slot)
    {
        m_truth[slot] = 1;
        auto& slots = m_true_slots[table];
        slots.items[slots.size++] = slot;
    }
    void reset_truth();

    const Task<LiftedTag>* m_task = nullptr;
    std::uint32_t m_radix = 1;
    std::vector<Table> m_tables;
    std::vector<std::uint32_t> m_table_by_predicate[2];  ///< fluent, derived
    std::vector<Axiom> m_axioms;
    struct Component
    {
        std::vector<std::uint32_t> axioms;  ///< positions in m_axioms
        bool recursive = false;             ///< an axiom reads the component's heads
        struct Reader
        {
            std::uint32_t axiom;
            std::uint32_t group;  ///< in the axiom's by_literal
        };
        std::vector<Reader> readers;  ///< the groups an atom the component derives selects
    };
    std::vector<Component> m_components;
    /// Fires, from each atom a recursive component derives, the groups that read it.
    void fire_readers(const Component& component);
    std::vector<std::uint32_t> m_wanted_tables;  ///< derived tables whose atoms make the result
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_fluent_atom_slots;  ///< (table, slot), or table none when no axiom reads it
    std::uint32_t m_fluent_atoms_seen = 0;
    std::vector<std::uint32_t> m_atom_of_slot;  ///< derived slots: atom number, or none while unknown

    // Per evaluation.
    /// Per slot, 1 if it holds: a byte rather than a bit, so that testing and
    /// setting one takes no shifts.
    std::vector<std::uint8_t> m_truth;
    std::vector<SlotStack> m_true_slots;       ///< per table
    std::vector<std::size_t> m_fired_from;     ///< per reader of a component: the true slots it fired from
    std::vector<std::uint32_t> m_objects;
    DynamicBitset m_result;
};

}
