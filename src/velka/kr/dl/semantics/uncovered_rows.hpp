#pragma once

// A shortcut for features that count (or test for) the objects whose pairs in a relation
// fixed by the task, such as the goal's relation of a predicate, are not all held by a
// state's relation of one predicate:
//
//   n_count / b_nonempty of  c_not ... c_not (c_subset T (r_atomic_state P polarity))
//
// with any number of negations and a role T whose value depends on the task alone. The
// general walk builds the state's relation over all pairs of objects for every state,
// which costs the square of the object count; here each pair of T is tested against the
// bits of the state's atoms of P instead, and the rows of T with a single pair (one atom
// each) are tested a block of 64 positions at a time. Nothing is interned.

#include "common/flat_hash.hpp"
#include "dremo/planning/tasks/atom_registry.hpp"
#include "dremo/planning/states/state_repository.hpp"
#include "velka/kr/dl/semantics/bitset_span.hpp"
#include "velka/kr/dl/semantics/evaluate.hpp"
#include "velka/kr/dl/semantics/kind_evaluation.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace velka::kr::dl::semantics {

class UncoveredRowsFeature
{
public:
    using Repository = BasicConstructorRepository<BaseFamilyTag>;

    /// The shortcut for a boolean or numerical constructor of this shape, or none. Reads
    /// records only; anything it cannot read leaves the constructor to the general walk.
    template<typename C>
    static std::optional<UncoveredRowsFeature> recognise(const Repository& repository, quon::Index<Constructor<BaseFamilyTag, C>> root)
    {
        static_assert(std::is_same_v<C, BooleanTag> || std::is_same_v<C, NumericalTag>);
        try
        {
            return recognise_tree<C>(repository, root.value);
        }
        catch (...)
        {
            return std::nullopt;
        }
    }

    /// The feature's value in `state`, or none when the general walk must evaluate it (the
    /// constructor repository was cleared, or T turns out to read the state). The caller
    /// checks that the repository and the state share a planning domain.
    template<typename Tag>
    std::optional<std::uint32_t> evaluate(const Repository& repository, const dremo::planning::StateView<Tag>& state, Builder& builder)
    {
        if (repository.get_num_clears() != m_num_clears)
            return std::nullopt;
        const auto& states = *state.get_state_repository();
        if (!bind(repository, state, builder))
            return std::nullopt;
        auto& buffer = builder.get_scratch().derived_atoms;
        const auto blocks = m_derived ? states.get_derived_blocks(state.get_index().value, buffer) : states.get_fluent_blocks(state.get_index().value, buffer);
        const auto uncovered = count_uncovered(blocks);
        const auto selected = m_negations % 2 == 1 ? uncovered : m_num_objects - uncovered;
        return m_count ? selected : std::uint32_t(selected != 0);
    }

private:
    UncoveredRowsFeature() = default;

    template<typename X, typename C>
    static constexpr std::size_t kind_number = quon::index_of_v<X, category_kinds_t<BaseFamilyTag, C>>;

    /// The kind number and the kind record index of a constructor.
    template<typename C>
    static std::pair<std::size_t, std::uint32_t> kind_of(const Repository& repository, std::uint32_t index)
    {
        const auto& value = repository.template get<Constructor<BaseFamilyTag, C>>(quon::Index<Constructor<BaseFamilyTag, C>> { index }).value;
        if (!value.has_value())
            return { std::size_t(-1), 0 };
        return { value.tag(), value.value() };
    }

    /// The single child of a kind record: (category number, constructor index).
    template<typename X>
    static std::pair<std::uint8_t, std::uint32_t> only_child(const Repository& repository, std::uint32_t record_index)
    {
        std::pair<std::uint8_t, std::uint32_t> child { 0xFF, 0 };
        kind_evaluation::for_each_child<BaseFamilyTag>(repository.template get<X>(quon::Index<X> { record_index }),
                                                      [&](std::uint8_t category, std::uint32_t index) { child = { category, index }; });
        return child;
    }

    template<typename C>
    static std::optional<UncoveredRowsFeature> recognise_tree(const Repository& repository, std::uint32_t root)
    {
        using namespace kind_evaluation;
        UncoveredRowsFeature feature;
        feature.m_count = std::is_same_v<C, NumericalTag>;
        feature.m_num_clears = repository.get_num_clears();
        const auto [kind, record] = kind_of<C>(repository, root);
        std::pair<std::uint8_t, std::uint32_t> child;
        if constexpr (std::is_same_v<C, NumericalTag>)
        {
            if (kind != kind_number<Numerical<BaseFamilyTag, CountTag>, C>)
                return std::nullopt;
            child = only_child<Numerical<BaseFamilyTag, CountTag>>(repository, record);
        }
        else
        {
            if (kind != kind_number<Boolean<BaseFamilyTag, NonemptyTag>, C>)
                return std::nullopt;
            child = only_child<Boolean<BaseFamilyTag, NonemptyTag>>(repository, record);
        }
        if (child.first != category_number<ConceptTag>)
            return std::nullopt;
        // Negations down to the value map; a loop, so a chain of any length is read in fixed stack.
        auto concept_index = child.second;
        for (;;)
        {
            const auto [concept_kind, concept_record] = kind_of<ConceptTag>(repository, concept_index);
            if (concept_kind == kind_number<Concept<BaseFamilyTag, NegationTag>, ConceptTag>)
            {
                ++feature.m_negations;
                concept_index = only_child<Concept<BaseFamilyTag, NegationTag>>(repository, concept_record).second;
                continue;
            }
            if (concept_kind != kind_number<Concept<BaseFamilyTag, RoleValueMapTag>, ConceptTag>)
                return std::nullopt;
            std::vector<std::uint32_t> roles;
            for_each_child<BaseFamilyTag>(repository.template get<Concept<BaseFamilyTag, RoleValueMapTag>>(quon::Index<Concept<BaseFamilyTag, RoleValueMapTag>> { concept_record }),
                                          [&](std::uint8_t, std::uint32_t index) { roles.push_back(index); });
            if (roles.size() != 2)
                return std::nullopt;
            feature.m_relation = roles[0];
            const auto [role_kind, role_record] = kind_of<RoleTag>(repository, roles[1]);
            if (role_kind == kind_number<Role<BaseFamilyTag, AtomicStateTag<FluentTag>>, RoleTag>)
                feature.read_atomic_role<FluentTag>(repository, role_record);
            else if (role_kind == kind_number<Role<BaseFamilyTag, AtomicStateTag<DerivedTag>>, RoleTag>)
                feature.read_atomic_role<DerivedTag>(repository, role_record);
            else
                return std::nullopt;
            return feature;
        }
    }

    template<typename P>
    void read_atomic_role(const Repository& repository, std::uint32_t record_index)
    {
        const auto& record = repository.template get<Role<BaseFamilyTag, AtomicStateTag<P>>>(quon::Index<Role<BaseFamilyTag, AtomicStateTag<P>>> { record_index });
        m_derived = std::is_same_v<P, DerivedTag>;
        m_predicate = record.predicate.value;
        m_polarity = record.polarity;
    }

    /// Makes the pairs of T and the positions of their atoms fit the state's repository:
    /// T is evaluated once per repository by the general walk (which raises what it raises),
    /// and positions follow the atoms the task registers.
    template<typename Tag>
    bool bind(const Repository& repository, const dremo::planning::StateView<Tag>& state, Builder& builder)
    {
        const auto& states = *state.get_state_repository();
        const auto& task = *states.get_task();
        if (states.get_unique_number() != m_state_repository)
        {
            m_state_repository = 0xFFFFFFFF;
            m_relation_is_task_level = false;
            auto& scratch = builder.get_scratch();
            const auto facts = make_state_facts(state, scratch.predicate_positions, scratch.derived_atoms);
            (void)evaluate_tree<BaseFamilyTag, RoleTag>(repository, quon::Index<Constructor<BaseFamilyTag, RoleTag>> { m_relation }, facts, builder, scratch);
            const auto* pairs = scratch.task_level.find_pairs(m_relation);
            m_num_objects = task.get_num_objects();
            m_pairs.clear();
            m_positions.clear();
            m_seen = 0;
            m_state_repository = states.get_unique_number();
            if (pairs)
            {
                m_relation_is_task_level = true;
                m_pairs = *pairs;
                m_positions.assign(m_pairs.size(), {});
                m_pair_slots.clear();
                for (std::uint32_t i = 0; i < m_pairs.size(); ++i)
                    m_pair_slots.emplace((std::uint64_t(m_pairs[i].first) << 32) | m_pairs[i].second, i);
            }
            m_layout_stale = true;
        }
        if (!m_relation_is_task_level)
            return false;
        add_positions(task);
        if (m_layout_stale)
            lay_out();
        return true;
    }

    /// Adds the positions of the atoms of P registered since the last call.
    template<typename Tag>
    void add_positions(const dremo::planning::Task<Tag>& task)
    {
        const auto& atoms = task.get_atoms();
        const auto kind = m_derived ? dremo::planning::PredicateKind::Derived : dremo::planning::PredicateKind::Fluent;
        const auto add = [&](std::uint32_t position, std::uint32_t atom) {
            if (atoms.predicate(kind, atom) != m_predicate)
                return;
            const auto objects = atoms.objects(kind, atom);
            if (objects.size() < 2)
                return;
            const auto it = m_pair_slots.find((std::uint64_t(objects[0]) << 32) | objects[1]);
            if (it == m_pair_slots.end())
                return;
            m_positions[it->second].push_back(position);
            m_layout_stale = true;
        };
        if constexpr (std::is_same_v<Tag, dremo::planning::GroundTag>)
        {
            if (!m_derived)
            {
                // Fluent positions of ground states are the variables, each standing for one atom.
                const auto& variable_atoms = task.get_variable_atoms();
                for (; m_seen < variable_atoms.size(); ++m_seen)
                    add(static_cast<std::uint32_t>(m_seen), variable_atoms[m_seen]);
                return;
            }
        }
        const auto& registered = atoms.atoms_of(kind, m_predicate);
        for (; m_seen < registered.size(); ++m_seen)
            add(registered[m_seen], registered[m_seen]);
    }

    /// Splits the rows of T: a row of one pair with one atom becomes a bit of the mask, the
    /// rest are tested pair by pair.
    void lay_out()
    {
        m_layout_stale = false;
        m_mask.clear();
        m_constant_uncovered = 0;
        m_rows.clear();
        m_row_pairs.clear();
        m_pair_positions.clear();
        for (std::size_t first = 0; first < m_pairs.size();)
        {
            auto end = first + 1;
            while (end < m_pairs.size() && m_pairs[end].first == m_pairs[first].first)
                ++end;
            if (end == first + 1 && m_positions[first].size() <= 1)
            {
                if (m_positions[first].empty())
                    // No atom for the pair: the state's relation never holds it (or always, negated).
                    m_constant_uncovered += m_polarity ? 1 : 0;
                else
                {
                    const auto position = m_positions[first][0];
                    if (m_mask.size() <= position / 64)
                        m_mask.resize(position / 64 + 1, 0);
                    m_mask[position / 64] |= std::uint64_t(1) << (position % 64);
                }
            }
            else
            {
                m_rows.push_back(static_cast<std::uint32_t>(m_row_pairs.size()));
                for (auto p = first; p < end; ++p)
                {
                    m_row_pairs.push_back(static_cast<std::uint32_t>(m_pair_positions.size()));
                    m_pair_positions.insert(m_pair_positions.end(), m_positions[p].begin(), m_positions[p].end());
                }
            }
            first = end;
        }
        m_rows.push_back(static_cast<std::uint32_t>(m_row_pairs.size()));
        m_row_pairs.push_back(static_cast<std::uint32_t>(m_pair_positions.size()));
        // Only the words with a bit are read: a predicate's atoms may be a few among many.
        m_mask_words.clear();
        for (std::uint32_t w = 0; w < m_mask.size(); ++w)
            if (m_mask[w] != 0)
                m_mask_words.emplace_back(w, m_mask[w]);
    }

    static bool test_bit(std::span<const std::uint64_t> blocks, std::uint32_t position) noexcept
    {
        return position / 64 < blocks.size() && ((blocks[position / 64] >> (position % 64)) & 1) != 0;
    }

    /// The number of rows of T with a pair the state's relation does not hold.
    std::uint32_t count_uncovered(std::span<const std::uint64_t> blocks) const noexcept
    {
        std::uint32_t uncovered = m_constant_uncovered;
        for (const auto& [w, mask] : m_mask_words)
        {
            const auto block = w < blocks.size() ? blocks[w] : 0;
            const auto bits = mask & (m_polarity ? ~block : block);
            uncovered += count_bits(bits);
        }
        for (std::size_t r = 0; r + 1 < m_rows.size(); ++r)
        {
            bool covered = true;
            for (auto p = m_rows[r]; p < m_rows[r + 1] && covered; ++p)
            {
                bool any = false;
                for (auto i = m_row_pairs[p]; i < m_row_pairs[p + 1] && !any; ++i)
                    any = test_bit(blocks, m_pair_positions[i]);
                covered = any == m_polarity;
            }
            uncovered += covered ? 0 : 1;
        }
        return uncovered;
    }

    // The shape, read once.
    bool m_count = false;
    std::uint32_t m_negations = 0;
    std::uint32_t m_relation = 0;  // the role constructor T
    bool m_derived = false;
    std::uint32_t m_predicate = 0;
    bool m_polarity = true;
    std::uint64_t m_num_clears = 0;

    // For one state repository (which fixes the task).
    std::uint32_t m_state_repository = 0xFFFFFFFF;
    bool m_relation_is_task_level = false;
    std::uint32_t m_num_objects = 0;
    std::vector<RolePair> m_pairs;  // row by row, ascending
    std::vector<std::vector<std::uint32_t>> m_positions;  // per pair, the positions of its atoms
    gtl::flat_hash_map<std::uint64_t, std::uint32_t> m_pair_slots;
    std::size_t m_seen = 0;  // entries of the position list read so far
    bool m_layout_stale = true;

    // The layout the count reads.
    std::vector<std::uint64_t> m_mask;
    std::vector<std::pair<std::uint32_t, std::uint64_t>> m_mask_words;  // the words of the mask with a bit
    std::uint32_t m_constant_uncovered = 0;
    std::vector<std::uint32_t> m_rows;  // per other row, its first entry of m_row_pairs; one more at the end
    std::vector<std::uint32_t> m_row_pairs;  // per pair of those rows, its first entry of m_pair_positions; one more at the end
    std::vector<std::uint32_t> m_pair_positions;
};

}
