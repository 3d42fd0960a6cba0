#pragma once

#include "dremo/planning/dynamic_bitset.hpp"
#include "dremo/planning/task.hpp"

#include <cstdint>
#include <memory>
#include <span>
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
    static std::unique_ptr<LiftedAxiomProgram> compile(const Task<LiftedTag>& task, const std::vector<std::vector<std::uint32_t>>& components);

    /// Replaces `derived` by the derived atoms that hold given the fluent atoms;
    /// false, leaving `derived` as it was, when one of them has no atom number
    /// yet (the caller numbers new atoms in an order of its own).
    bool evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived);

    static constexpr std::size_t max_slots = std::size_t(1) << 20;
    static constexpr std::size_t max_words = std::size_t(1) << 20;  ///< of bindings and their indexes

private:
    static constexpr std::uint32_t none = 0xFFFFFFFF;

    struct Table
    {
        PredicateKind kind;
        std::uint32_t predicate;
        std::uint32_t arity;
        std::uint32_t first_slot;
        std::uint32_t size;
    };
    /// A positive fluent or derived literal of an axiom: its bindings grouped by
    /// the literal's slot, from `offsets[slot - table's first slot]`.
    struct Driver
    {
        std::uint32_t test;  ///< the literal's position among the axiom's tests
        std::uint32_t table;
        std::vector<std::uint32_t> offsets;
        std::vector<std::uint32_t> bindings;
    };
    struct Axiom
    {
        std::uint32_t num_bindings = 0;
        std::uint32_t head_table = 0;
        std::vector<std::uint32_t> heads;  ///< per binding
        std::uint32_t num_tests = 0;
        std::uint32_t num_positive = 0;    ///< tests of positive literals, which come first
        std::vector<std::uint32_t> tests;  ///< per binding, the slot of each test
        std::vector<Driver> drivers;
        bool reads_own_heads = false;  ///< positively, a predicate of its own component
    };

    std::uint32_t table_of(PredicateKind kind, std::uint32_t predicate) const
    {
        const auto& tables = m_table_by_predicate[kind == PredicateKind::Fluent ? 0 : 1];
        return predicate < tables.size() ? tables[predicate] : none;
    }
    std::pair<std::uint32_t, std::uint32_t> table_and_slot_of_fluent_atom(std::uint32_t atom) const;
    void fire(const Axiom& axiom, std::uint32_t binding)
    {
        const auto* tests = axiom.tests.data() + std::size_t(binding) * axiom.num_tests;
        const auto* truth = m_truth.blocks().data();
        auto holds = [truth](std::uint32_t slot) { return (truth[slot / 64] >> (slot % 64)) & 1U; };
        for (std::uint32_t j = 0; j < axiom.num_positive; ++j)
            if (!holds(tests[j]))
                return;
        for (std::uint32_t j = axiom.num_positive; j < axiom.num_tests; ++j)
            if (holds(tests[j]))
                return;
        const auto head = axiom.heads[binding];
        if (holds(head))
            return;
        make_true(axiom.head_table, head);
        m_agenda.emplace_back(axiom.head_table, head);
    }
    void fire_all(const Axiom& axiom);
    void make_true(std::uint32_t table, std::uint32_t slot)
    {
        m_truth.set(slot);
        m_true_slots[table].push_back(slot);
    }
    void reset_truth();

    const Task<LiftedTag>* m_task = nullptr;
    std::uint32_t m_radix = 1;
    std::vector<Table> m_tables;
    std::vector<std::uint32_t> m_table_by_predicate[2];  ///< fluent, derived
    std::vector<Axiom> m_axioms;
    std::vector<std::vector<std::uint32_t>> m_components;  ///< positions in m_axioms
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_fluent_atom_slots;  ///< (table, slot), or table none when no axiom reads it
    std::uint32_t m_fluent_atoms_seen = 0;
    std::vector<std::uint32_t> m_atom_of_slot;  ///< derived slots: atom number, or none while unknown

    // Per evaluation.
    DynamicBitset m_truth;
    std::vector<std::vector<std::uint32_t>> m_true_slots;  ///< per table
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_agenda;  ///< (table, slot) derived, not yet fired from
    std::vector<std::uint32_t> m_objects;
    std::vector<std::uint32_t> m_derived_atoms;
};

}
