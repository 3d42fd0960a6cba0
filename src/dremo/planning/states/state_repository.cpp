/*
 * Interns planning states and numbers them in creation order. get_or_create_state hashes a state's
 * fluent blocks and hands the hash to the compact index table with two callbacks: matches compares
 * an earlier state, and store writes a new one. Ground states go into packed byte segments; lifted
 * states go into BlockRows. For lifted tasks with axioms, derived atoms are evaluated either at
 * creation or later through the task's atom registry. The later case records creation numbers as
 * runs, so that derive_pending_before can derive states in creation order. truncate rolls all of
 * this back to a shorter prefix.
 */
#include "dremo/planning/states/state_repository.hpp"

#include "common/hash.hpp"
#include "dremo/planning/interrupt.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>

namespace dremo::planning {

// Rows are copied into a fresh vector because the new stride differs and the rows would overlap in
// place. Example: width 2 with capacity for 10 words gives 5 row slots; with 3 rows, widening to 4
// reserves 5 * 4 = 20 words.
void BlockRows::widen(std::size_t width)
{
    std::vector<std::uint64_t> words;
    // Room for as many rows as before, so that the next row does not copy them all again.
    const auto slots = m_width == 0 ? m_size : std::max(m_size, m_words.capacity() / m_width);
    words.reserve(slots * width);
    // Zero filling makes the blocks added to each row zero, which BlockRows requires of trailing
    // blocks.
    words.resize(m_size * width, 0);
    for (std::size_t i = 0; i < m_size; ++i)
        std::copy_n(m_words.data() + i * m_width, m_width, words.data() + i * width);
    m_words = std::move(words);
    m_width = width;
}

namespace {

// Shared by all repositories of the process; relaxed order suffices because only distinct values
// matter.
std::atomic<std::uint32_t> next_unique_number { 0 };

}

template<typename Tag>
StateRepository<Tag>::StateRepository(unsigned int number, std::shared_ptr<Task<Tag>> task, std::shared_ptr<AxiomEvaluator<Tag>> axiom_evaluator) :
    m_number(number),
    m_unique_number(next_unique_number.fetch_add(1, std::memory_order_relaxed)),
    m_task(std::move(task)),
    m_axiom_evaluator(std::move(axiom_evaluator)),
    m_table(StateHash { this })
{
    if (!m_task)
        throw std::invalid_argument("StateRepository: the task is empty.");
    if (!m_axiom_evaluator)
        throw std::invalid_argument("StateRepository: the axiom evaluator is empty.");
    // Derived atoms are numbered in the task's registry, so the evaluator must work on this
    // repository's task.
    if (m_axiom_evaluator->get_task() != m_task)
        throw std::invalid_argument("StateRepository: the axiom evaluator belongs to another task.");
    m_has_axioms = !m_task->get_model().axioms.empty();
    if constexpr (std::is_same_v<Tag, GroundTag>)
    {
        const std::size_t num_variables = m_task->get_num_variables();
        m_width = DynamicBitset::num_blocks_for(num_variables);
        // At least one byte even for zero variables. Example: 100 variables give 2 blocks, 13
        // bytes and a last-block mask of (1 << 36) - 1.
        m_state_bytes = std::max<std::size_t>(1, (num_variables + 7) / 8);
        // With a multiple of 64 variables the mask stays all ones.
        if (num_variables % 64 != 0)
            m_last_block_mask = (std::uint64_t(1) << (num_variables % 64)) - 1;
        // Segments of about 16 KiB.
        while ((m_state_bytes << (m_segment_shift + 1)) <= 16384)
            ++m_segment_shift;
    }
    // A deferring repository registers with the atom registry here and unregisters in the
    // destructor.
    if constexpr (std::is_same_v<Tag, LiftedTag>)
    {
        // Successor generation needs none of the derived atoms, or those of some axioms only.
        m_defers_derivation = m_has_axioms && (!m_axiom_evaluator->actions_read_derived() || m_axiom_evaluator->evaluates_for_actions_apart());
        if (m_defers_derivation)
            m_task->get_atoms().add_deferred(this);
    }
}

template<typename Tag>
StateRepository<Tag>::~StateRepository()
{
    if (m_defers_derivation)
        m_task->get_atoms().remove_deferred(this);
}

// Takes the first state without derived atoms; num_derived() equals that state's index, because
// states are derived strictly in index order.
template<typename Tag>
void StateRepository<Tag>::derive_next()
{
    const auto index = num_derived();
    const auto stored = stored_fluent_blocks(index);
    m_padded.assign(stored.begin(), stored.end());
    m_axiom_evaluator->evaluate(m_padded, m_derived_scratch);
    // Trimmed before storing, so equal derived sets get equal rows.
    m_derived.push_back(trimmed_blocks(m_derived_scratch.blocks()));
}

// Derives, in index order, the pending states whose creation number is below bound, checking for
// an interrupt before each one.
template<typename Tag>
void StateRepository<Tag>::derive_pending_before(std::uint64_t bound)
{
    while (num_derived() < m_size && creation_of(num_derived()) < bound)
    {
        poll_interrupt();
        derive_next();
    }
    // Runs wholly derived are not needed any more.
    auto first_needed = m_creation_runs.begin();
    // Keeps the run that holds the first underived index. Example: runs (0,10), (5,20), (9,40)
    // with 7 states derived drop only (0,10); creation_of(7) is then 20 + 2 = 22.
    while (first_needed + 1 < m_creation_runs.end() && (first_needed + 1)->first <= num_derived())
        ++first_needed;
    m_creation_runs.erase(m_creation_runs.begin(), first_needed);
}

template<typename Tag>
std::uint64_t StateRepository<Tag>::hash_packed(const unsigned char* bytes) const noexcept
{
    // Reads through packed_block so the masked last word hashes as it would once unpacked.
    return quon::hash_blocks(m_width, [&](std::size_t b) { return packed_block(bytes, b); });
}

template<typename Tag>
std::pair<std::uint32_t, bool> StateRepository<Tag>::get_or_create_state(std::span<const std::uint64_t> fluent)
{
    if constexpr (std::is_same_v<Tag, LiftedTag>)
        return get_or_create_lifted(fluent);
    else
        return get_or_create_packed(fluent);
}

template<typename Tag>
std::pair<std::uint32_t, bool> StateRepository<Tag>::get_or_create_packed(std::span<const std::uint64_t> fluent)
{
    // Blocks of the state's width with no bits past its variables are read as they are
    // (successor generation makes them so); others are padded or trimmed first.
    std::span<const std::uint64_t> blocks = fluent;
    // Example: a width of 2 given one block gets a zero second block; bits past the last variable
    // are cleared by the mask.
    if (fluent.size() != m_width || (m_width > 0 && (fluent.back() & ~m_last_block_mask) != 0))
    {
        m_padded.resize(m_width);
        for (std::size_t b = 0; b < m_width; ++b)
            m_padded[b] = b < fluent.size() ? fluent[b] : 0;
        if (m_width > 0)
            m_padded.back() &= m_last_block_mask;
        blocks = m_padded;
    }
    const auto matches = [&](std::uint32_t i) {
        const auto* state = packed_state(i);
        for (std::size_t b = 0; b < m_width; ++b)
            if (packed_block(state, b) != blocks[b])
                return false;
        return true;
    };
    const auto store = [&](std::uint32_t index) {
        // Index 0xFFFFFFFF is refused, so every stored index fits below it.
        if (index == 0xFFFFFFFF)
            throw std::overflow_error("StateRepository: too many states.");
        const auto segment = index >> m_segment_shift;
        // Segments fill in order, so a new one is needed only when the index starts exactly the
        // next segment.
        if (segment == m_segments.size())
            m_segments.emplace_back();
        auto& bytes = m_segments[segment];
        // The extra word leaves room for the last block's whole 8-byte write past the final
        // state's bytes.
        const auto needed = offset_in_segment(index) + m_state_bytes + sizeof(std::uint64_t);
        if (bytes.size() < needed)
        {
            // Example: 13-byte states with shift 10 give full = 13312 + 8 = 13320 bytes. Growth
            // doubles from at least 1024 bytes and never exceeds that full size.
            const auto full = (m_state_bytes << m_segment_shift) + sizeof(std::uint64_t);
            const auto size = std::min(full, std::max({ needed, 2 * bytes.size(), std::size_t(1024) }));
            bytes.reserve(size);
            bytes.resize(size, 0);
        }
        // Whole words, the last one spilling into the bytes of the next state, which is not made yet.
        auto* state = bytes.data() + offset_in_segment(index);
        for (std::size_t b = 0; b < m_width; ++b)
            std::memcpy(state + b * sizeof(std::uint64_t), &blocks[b], sizeof(std::uint64_t));
    };
    // The hash of the padded blocks agrees with hash_of_state, which the table uses when it hashes
    // stored indices.
    const auto result = m_table.find_or_push_back(quon::hash_blocks(blocks), matches, store);
    // m_size grows only for new states.
    m_size += result.second ? 1 : 0;
    return result;
}

template<typename Tag>
std::pair<std::uint32_t, bool> StateRepository<Tag>::get_or_create_lifted(std::span<const std::uint64_t> fluent)
{
    // Lifted states are stored as wide as the widest so far, compared and hashed without trailing zero blocks.
    auto used = trimmed_blocks(fluent);
    const auto h = quon::hash_blocks(used);
    if (used.size() > m_fluent.width())
    {
        // Copied first: `used` may lie in the storage that widening replaces.
        m_padded.assign(used.begin(), used.end());
        m_fluent.widen(m_padded.size());
        used = m_padded;
    }
    // Stored rows are at least as wide as used after widening; any extra stored blocks must be
    // zero.
    const auto matches = [&](std::uint32_t i) {
        const auto stored = stored_fluent_blocks(i);
        for (std::size_t b = 0; b < used.size(); ++b)
            if (stored[b] != used[b])
                return false;
        for (std::size_t b = used.size(); b < stored.size(); ++b)
            if (stored[b] != 0)
                return false;
        return true;
    };
    const auto store = [&](std::uint32_t index) {
        if (index == 0xFFFFFFFF)
            throw std::overflow_error("StateRepository: too many states.");
        if (m_defers_derivation)
        {
            const auto creation = m_task->get_atoms().number_creation();
            // Extends the last run when index and creation number advance together. Example: with
            // last run (4,30), index 6 with creation 32 continues it, while creation 35 starts a
            // new run (6,35).
            if (m_creation_runs.empty() || m_creation_runs.back().second + (index - m_creation_runs.back().first) != creation)
                m_creation_runs.emplace_back(index, creation);
        }
        else if (m_has_axioms)
        {
            // States of other repositories that wait for their derivation were created earlier.
            m_task->get_atoms().derive_deferred();
            // When used already points into m_padded the copy is skipped, because assign would
            // read from its own target.
            if (used.data() != m_padded.data())
                m_padded.assign(used.begin(), used.end());
            m_padded.resize(m_fluent.width(), 0);
            m_axiom_evaluator->evaluate(m_padded, m_derived_scratch);
            m_derived.push_back(trimmed_blocks(m_derived_scratch.blocks()));
            // The resize may have moved m_padded, so used is pointed at the current storage before
            // it is pushed.
            used = std::span<const std::uint64_t>(m_padded).first(used.size());
        }
        m_fluent.push_back(used);
    };
    const auto result = m_table.find_or_push_back(h, matches, store);
    m_size += result.second ? 1 : 0;
    return result;
}

template<typename Tag>
std::uint64_t StateRepository<Tag>::hash_of_state(std::uint32_t index) const noexcept
{
    // Must yield the same value that get_or_create_packed or get_or_create_lifted computed for the
    // state when it was interned.
    if constexpr (std::is_same_v<Tag, GroundTag>)
        return hash_packed(packed_state(index));
    else
        return quon::hash_blocks(trimmed_blocks(stored_fluent_blocks(index)));
}

template<typename Tag>
std::uint32_t StateRepository<Tag>::get_initial_state_index()
{
    // Cached after the first call; truncate resets the cache when the initial state is forgotten.
    if (!m_initial)
    {
        const auto initial = m_task->get_initial_fluent_positions();
        m_initial = get_or_create_state(initial.blocks()).first;
    }
    return *m_initial;
}

template<typename Tag>
void StateRepository<Tag>::check_index(std::uint32_t index) const
{
    if (index >= size())
        throw std::out_of_range("State index " + std::to_string(index) + " is out of range: the repository holds " + std::to_string(size())
                                + " states.");
}

template<typename Tag>
StateView<Tag> StateRepository<Tag>::get_state(std::uint32_t index)
{
    check_index(index);
    // shared_from_this requires that the repository is owned by a shared_ptr.
    return StateView<Tag>(StateIndex<Tag> { index }, this->shared_from_this());
}

template<typename Tag>
DynamicBitset StateRepository<Tag>::get_fluent_positions(std::uint32_t index) const
{
    check_index(index);
    // A fresh buffer holds no state, so each call unpacks and evaluates anew.
    DerivedAtomsBuffer buffer;
    const auto blocks = get_fluent_blocks(index, buffer);
    // At least the task's number of positions, so trimmed derived or short blocks still give a
    // full-width set.
    const std::size_t width = std::max<std::size_t>(blocks.size() * 64, m_task->get_num_fluent_positions());
    return DynamicBitset(blocks, width);
}

template<typename Tag>
DynamicBitset StateRepository<Tag>::get_derived_atoms(std::uint32_t index) const
{
    check_index(index);
    DerivedAtomsBuffer buffer;
    const auto blocks = get_derived_blocks(index, buffer);
    const std::size_t width = std::max<std::size_t>(blocks.size() * 64, m_task->get_atoms().index_bound(PredicateKind::Derived));
    return DynamicBitset(blocks, width);
}

template<typename Tag>
std::size_t StateRepository<Tag>::get_memory_usage() const noexcept
{
    std::size_t segment_bytes = 0;
    for (const auto& bytes : m_segments)
        segment_bytes += bytes.capacity();
    return m_fluent.memory_usage() + m_derived.memory_usage()
           + m_creation_runs.capacity() * sizeof(m_creation_runs[0])
           + m_segments.capacity() * sizeof(m_segments[0]) + m_table.memory_usage() + segment_bytes;
}

template<typename Tag>
void StateRepository<Tag>::truncate(std::uint32_t size)
{
    // Truncating to the current size or more changes nothing.
    if (size >= m_size)
        return;
    // The atoms that forgotten states derive keep their numbers, as when states were derived at creation.
    if (m_defers_derivation && num_derived() < m_size)
        m_task->get_atoms().derive_deferred(creation_of(m_size - 1) + 1);
    m_table.truncate(size);
    m_fluent.truncate(size);
    m_derived.truncate(size);
    // Drops the runs that start at forgotten states; a run starting below size keeps covering the
    // states that remain.
    while (!m_creation_runs.empty() && m_creation_runs.back().first >= size)
        m_creation_runs.pop_back();
    m_size = size;
    if (m_initial && *m_initial >= size)
        m_initial.reset();
    // Buffers remember the truncation count, so atoms read before this call are not taken for a
    // state that now reuses the number.
    ++m_truncations;
}

// The two tags are instantiated here; the header declares them extern.
template class StateRepository<GroundTag>;
template class StateRepository<LiftedTag>;

}
