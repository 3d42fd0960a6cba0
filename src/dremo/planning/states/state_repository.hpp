#pragma once

#include "common/compact_index_table.hpp"
#include "dremo/planning/axioms/axiom_evaluator.hpp"
#include "dremo/planning/matching/dynamic_bitset.hpp"
#include "dremo/planning/tasks/task.hpp"
#include "quon/index.hpp"
#include "quon/view.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace dremo::planning {

template<typename Tag>
struct State {};

/// Rows of 64-bit blocks, all as wide as the widest row so far: a row is found
/// by its number alone, without an offset per row. A row wider than the rest
/// widens all (their trailing blocks are zero).
class BlockRows
{
public:
    std::size_t size() const noexcept { return m_size; }
    std::size_t width() const noexcept { return m_width; }
    std::span<const std::uint64_t> row(std::size_t i) const noexcept { return { m_words.data() + i * m_width, m_width }; }
    /// Appends `blocks`, padded with zero blocks; `blocks` must not lie in these rows.
    void push_back(std::span<const std::uint64_t> blocks)
    {
        if (blocks.size() > m_width)
            widen(blocks.size());
        m_words.insert(m_words.end(), blocks.begin(), blocks.end());
        m_words.resize(m_words.size() + (m_width - blocks.size()), 0);
        ++m_size;
    }
    /// Gives every row `width` blocks.
    void widen(std::size_t width);
    /// Keeps the first `size` rows.
    void truncate(std::size_t size)
    {
        if (size >= m_size)
            return;
        m_words.resize(size * m_width);
        m_size = size;
    }
    std::size_t memory_usage() const noexcept { return m_words.capacity() * sizeof(std::uint64_t); }

private:
    std::vector<std::uint64_t> m_words;
    std::size_t m_width = 0;
    std::size_t m_size = 0;
};

template<typename Tag>
class StateRepository;

/// A reader's own room for what a repository does not keep as words: the derived
/// atoms of one state, for repositories that evaluate them when read, with the
/// working memory of that evaluation, and the fluent blocks of a ground state,
/// which is stored packed in bytes. It remembers which state's derived atoms it
/// holds, so reading them again costs nothing; a reader that keeps several states'
/// atoms at hand keeps one buffer per state.
class DerivedAtomsBuffer
{
    template<typename Tag>
    friend class StateRepository;

    bool holds(std::uint32_t repository, std::uint32_t state, std::uint64_t truncations) const noexcept
    {
        return m_state == state && m_repository == repository && m_truncations == truncations;
    }
    bool holds_all(std::uint32_t repository, std::uint32_t state, std::uint64_t truncations) const noexcept
    {
        return !m_only_read_by_actions && holds(repository, state, truncations);
    }
    void forget() noexcept { m_state = 0xFFFFFFFF; }

    std::uint32_t m_repository = 0xFFFFFFFF;
    std::uint32_t m_state = 0xFFFFFFFF;
    /// The repository's truncation count when the atoms were read: a truncated repository
    /// may give the state's number to another state.
    std::uint64_t m_truncations = 0;
    /// Whether only the atoms that actions read were evaluated.
    bool m_only_read_by_actions = false;
    DynamicBitset m_atoms;
    GroundAxiomWorklist m_worklist;
    std::vector<std::uint64_t> m_fluent;
    std::vector<std::uint64_t> m_evaluated_fluent;  ///< of the state whose derived atoms it holds
    std::vector<std::uint64_t> m_derived_copy;      ///< lifted states derived on request
};

}

namespace quon {

/// A state of a state repository. Holds a share of the repository.
template<typename Tag>
class View<Index<dremo::planning::State<Tag>>, std::shared_ptr<dremo::planning::StateRepository<Tag>>>
{
public:
    using Index = quon::Index<dremo::planning::State<Tag>>;
    using Repository = dremo::planning::StateRepository<Tag>;

    View(Index index, std::shared_ptr<Repository> repository) : m_repository(std::move(repository)), m_index(index) {}

    Index get_index() const noexcept { return m_index; }
    /// (state index, the repository's process-unique number): states of different
    /// repositories never compare equal.
    std::tuple<std::uint32_t, std::uint32_t> identifying_members() const noexcept { return { m_index.value, m_repository->get_unique_number() }; }
    const std::shared_ptr<Repository>& get_state_repository() const noexcept { return m_repository; }
    /// The formalism repository in which the state's atoms are numbered.
    const std::shared_ptr<quon::formalism::Repository>& get_repository() const noexcept { return m_repository->get_task()->get_repository(); }

    const dremo::planning::DynamicBitset& get_static_atoms() const noexcept { return m_repository->get_task()->get_static_atoms(); }
    /// Ground: one value (0 or 1) per FDR variable. Lifted: the set of true fluent atoms.
    auto get_fluent_facts() const { return m_repository->get_fluent_facts(m_index.value); }
    /// True fluent positions (FDR variables for ground states, fluent atoms for lifted ones).
    dremo::planning::DynamicBitset get_fluent_positions() const { return m_repository->get_fluent_positions(m_index.value); }
    dremo::planning::DynamicBitset get_derived_atoms() const { return m_repository->get_derived_atoms(m_index.value); }

    friend bool operator==(const View& lhs, const View& rhs) noexcept { return lhs.identifying_members() == rhs.identifying_members(); }

private:
    std::shared_ptr<Repository> m_repository;
    Index m_index;
};

}

namespace dremo::planning {

template<typename Tag>
using StateIndex = quon::Index<State<Tag>>;
template<typename Tag>
using StateView = quon::View<quon::Index<State<Tag>>, std::shared_ptr<StateRepository<Tag>>>;

/// Interns states by their fluent part and numbers them 0, 1, 2, ... in creation
/// order. Lifted states store their derived atoms, computed once: when the state is
/// created, or, where no action reads a derived predicate, when they are first read
/// (the task's atom registry has them derived in creation order before it numbers
/// any other derived atom, so atoms get the numbers they would have got at creation).
template<typename Tag>
class StateRepository : public std::enable_shared_from_this<StateRepository<Tag>>, private DeferredDerivations
{
public:
    StateRepository(unsigned int number, std::shared_ptr<Task<Tag>> task, std::shared_ptr<AxiomEvaluator<Tag>> axiom_evaluator);
    StateRepository(const StateRepository&) = delete;
    StateRepository& operator=(const StateRepository&) = delete;
    ~StateRepository();

    /// (index, true) for a new state; (earlier index, false) for a known one.
    std::pair<std::uint32_t, bool> get_or_create_state(std::span<const std::uint64_t> fluent);
    std::uint32_t get_initial_state_index();

    /// A view of state `index` (std::out_of_range for an unknown index).
    StateView<Tag> get_state(std::uint32_t index);
    StateView<Tag> get_initial_state() { return get_state(get_initial_state_index()); }

    /// The fluent blocks of a state. Lifted states are stored as blocks: the span points
    /// into the storage and stays valid until the repository creates another state.
    /// Ground states are stored packed in bytes and unpacked into the caller's `buffer`:
    /// the span stays valid until the buffer unpacks another state.
    std::span<const std::uint64_t> get_fluent_blocks(std::uint32_t index, DerivedAtomsBuffer& buffer) const
    {
        if constexpr (std::is_same_v<Tag, GroundTag>)
        {
            unpack(index, buffer.m_fluent);
            return buffer.m_fluent;
        }
        else
            return stored_fluent_blocks(index);
    }
    /// The derived atoms of a state. Lifted states store them: the span points into
    /// the storage and stays valid until the repository creates another state, or,
    /// where derivation waits for the first read, into the caller's `buffer`. Ground
    /// states do not: they are evaluated from the fluent part into the caller's
    /// `buffer`, unless it already holds this state's atoms.
    std::span<const std::uint64_t> get_derived_blocks(std::uint32_t index, DerivedAtomsBuffer& buffer) const
    {
        return derived_blocks(index, buffer, false);
    }
    /// The same, where only the derived atoms that actions read (in preconditions and
    /// effect conditions) count: of the others, the blocks may hold some or none.
    std::span<const std::uint64_t> get_derived_blocks_read_by_actions(std::uint32_t index, DerivedAtomsBuffer& buffer) const
    {
        return derived_blocks(index, buffer, true);
    }
    DynamicBitset get_fluent_positions(std::uint32_t index) const;
    DynamicBitset get_derived_atoms(std::uint32_t index) const;
    /// Ground: one value per variable; lifted: the true fluent atoms.
    auto get_fluent_facts(std::uint32_t index) const
    {
        check_index(index);
        if constexpr (std::is_same_v<Tag, GroundTag>)
        {
            std::vector<std::uint32_t> values(m_task->get_num_variables(), 0);
            get_fluent_positions(index).for_each([&](std::size_t v) { values[v] = 1; });
            return values;
        }
        else
            return get_fluent_positions(index);
    }

    std::uint32_t size() const noexcept { return m_size; }
    unsigned int get_number() const noexcept { return m_number; }
    /// A number no other state repository of the process has.
    std::uint32_t get_unique_number() const noexcept { return m_unique_number; }
    /// How often the repository was truncated: state numbers read before a change may name
    /// other states now.
    std::uint64_t get_truncations() const noexcept { return m_truncations; }
    const std::shared_ptr<Task<Tag>>& get_task() const noexcept { return m_task; }
    const std::shared_ptr<AxiomEvaluator<Tag>>& get_axiom_evaluator() const noexcept { return m_axiom_evaluator; }
    /// Bytes held for the states (storage and index), by capacity.
    std::size_t get_memory_usage() const noexcept;

    /// Forgets the states numbered `size` and above, as if they had never been created; the
    /// memory stays for the states created next. Only for states that nothing refers to:
    /// a search calls it for the states it created and handed to no one. The derived atoms
    /// they number keep their numbers (states waiting for their derivation are derived first).
    void truncate(std::uint32_t size);

    void check_index(std::uint32_t index) const;

private:
    std::span<const std::uint64_t> derived_blocks(std::uint32_t index, DerivedAtomsBuffer& buffer, bool only_read_by_actions) const
    {
        if (!m_has_axioms)
            return {};
        if constexpr (std::is_same_v<Tag, GroundTag>)
        {
            if (only_read_by_actions ? !buffer.holds(m_unique_number, index, m_truncations) : !buffer.holds_all(m_unique_number, index, m_truncations))
            {
                buffer.forget();
                unpack(index, buffer.m_evaluated_fluent);
                if (only_read_by_actions)
                    m_axiom_evaluator->evaluate_for_actions(buffer.m_evaluated_fluent, buffer.m_atoms, buffer.m_worklist);
                else
                    m_axiom_evaluator->evaluate(buffer.m_evaluated_fluent, buffer.m_atoms, buffer.m_worklist);
                buffer.m_only_read_by_actions = only_read_by_actions;
                buffer.m_repository = m_unique_number;
                buffer.m_state = index;
                buffer.m_truncations = m_truncations;
            }
            return buffer.m_atoms.blocks();
        }
        else
        {
            if (!m_defers_derivation)
                return trimmed_blocks(m_derived.row(index));
            if (only_read_by_actions && index >= num_derived())
            {
                if (!m_axiom_evaluator->actions_read_derived())
                    return {};
                if (m_axiom_evaluator->evaluate_for_actions(stored_fluent_blocks(index), buffer.m_atoms))
                {
                    buffer.forget();
                    return buffer.m_atoms.blocks();
                }
            }
            if (index >= num_derived())
                m_task->get_atoms().derive_deferred(creation_of(index) + 1);
            const auto derived = trimmed_blocks(m_derived.row(index));
            buffer.m_derived_copy.assign(derived.begin(), derived.end());
            return buffer.m_derived_copy;
        }
    }
    /// Without trailing zero blocks: equal sets have equal representations.
    static std::span<const std::uint64_t> trimmed_blocks(std::span<const std::uint64_t> blocks) noexcept
    {
        auto n = blocks.size();
        while (n > 0 && blocks[n - 1] == 0)
            --n;
        return blocks.first(n);
    }
    std::uint32_t num_derived() const noexcept { return static_cast<std::uint32_t>(m_derived.size()); }
    std::uint64_t creation_of(std::uint32_t index) const noexcept
    {
        const auto run = std::upper_bound(m_creation_runs.begin(), m_creation_runs.end(), index, [](std::uint32_t i, const auto& r) { return i < r.first; }) - 1;
        return run->second + (index - run->first);
    }
    std::uint64_t oldest_pending() const noexcept override { return num_derived() < m_size ? creation_of(num_derived()) : none; }
    void derive_pending_before(std::uint64_t bound) override;
    /// Evaluates and stores the derived atoms of the state after the last one that has them.
    void derive_next();
    struct StateHash
    {
        const StateRepository* self = nullptr;
        std::uint64_t operator()(std::uint32_t i) const noexcept { return self->hash_of_state(i); }
    };
    /// The same hash as quon::hash_blocks of the unpacked blocks.
    std::uint64_t hash_packed(const unsigned char* bytes) const noexcept;
    /// Ground states hash all their blocks; lifted ones without trailing zero
    /// blocks, so that widening the states keeps their hashes.
    std::uint64_t hash_of_state(std::uint32_t index) const noexcept;
    std::span<const std::uint64_t> stored_fluent_blocks(std::uint32_t index) const noexcept { return m_fluent.row(index); }
    std::size_t offset_in_segment(std::uint32_t index) const noexcept
    {
        return std::size_t(index & ((std::uint32_t(1) << m_segment_shift) - 1)) * m_state_bytes;
    }
    const unsigned char* packed_state(std::uint32_t index) const noexcept
    {
        return m_segments[index >> m_segment_shift].data() + offset_in_segment(index);
    }
    /// Block b of a packed state. Whole words are read (a segment ends in a word of
    /// padding) and the last is masked to the variables: the bytes after a state's
    /// last byte belong to the next state.
    std::uint64_t packed_block(const unsigned char* state, std::size_t b) const noexcept
    {
        std::uint64_t word;
        std::memcpy(&word, state + b * sizeof(word), sizeof(word));
        return b + 1 == m_width ? word & m_last_block_mask : word;
    }
    void unpack(std::uint32_t index, std::vector<std::uint64_t>& blocks) const
    {
        blocks.resize(m_width);
        const auto* state = packed_state(index);
        for (std::size_t b = 0; b < m_width; ++b)
            blocks[b] = packed_block(state, b);
    }
    std::pair<std::uint32_t, bool> get_or_create_packed(std::span<const std::uint64_t> fluent);
    std::pair<std::uint32_t, bool> get_or_create_lifted(std::span<const std::uint64_t> fluent);

    unsigned int m_number;
    std::uint32_t m_unique_number;
    std::shared_ptr<Task<Tag>> m_task;
    std::shared_ptr<AxiomEvaluator<Tag>> m_axiom_evaluator;
    // All states have the same number of fluent blocks and need no offsets:
    // ground ones as many as the task has variables (m_width), lifted ones as
    // many as the widest state so far. Only lifted states of tasks with axioms
    // store derived atoms.
    std::size_t m_width = 0;
    bool m_has_axioms;
    std::uint32_t m_size = 0;
    std::vector<std::uint64_t> m_padded;
    BlockRows m_fluent;
    BlockRows m_derived;
    /// Whether lifted states are derived when first read rather than when created.
    bool m_defers_derivation = false;
    /// Where derivation is deferred, the creation numbers of the states not derived yet,
    /// as runs: (first state, its creation number), the next states numbered one up.
    std::vector<std::pair<std::uint32_t, std::uint64_t>> m_creation_runs;
    // Ground states: the bytes of their blocks up to the last variable, in segments
    // of 2^m_segment_shift states, of which only the last grows (small states would
    // otherwise pay a whole block each, and a vector's spare capacity).
    std::size_t m_state_bytes = 0;
    std::uint64_t m_last_block_mask = ~std::uint64_t(0);
    unsigned m_segment_shift = 0;
    std::vector<std::vector<unsigned char>> m_segments;
    quon::CompactIndexTable<StateHash> m_table;
    std::optional<std::uint32_t> m_initial;
    std::uint64_t m_truncations = 0;
    DynamicBitset m_derived_scratch;
};

extern template class StateRepository<GroundTag>;
extern template class StateRepository<LiftedTag>;

}
