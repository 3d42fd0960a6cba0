/*
 * Stores planning states as packed byte records of one fixed size in segments and deduplicates
 * them through a hash table, so that equal fluent sets share one index. Ground repositories fix
 * the record size from the number of variables. Lifted ones start at no bits and widen, rewriting
 * every stored state, when a new state needs bits beyond the current size. Derived atoms from
 * axioms are appended as trimmed word runs delimited by m_derived_offsets. They are computed
 * either when a state is created or, for lifted tasks flagged as deferring, later in creation
 * order through derive_pending_before, with creation numbers kept compactly in m_creation_runs.
 * truncate drops trailing states and keeps the derived data, table, runs and cached initial index
 * consistent with the new size.
 */
#include "dremo/planning/state_repository.hpp"

#include "common/hash.hpp"
#include "dremo/planning/interrupt.hpp"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

namespace dremo::planning {

namespace {

// Shared by every repository; each constructor takes the next value. Relaxed ordering is enough
// because only distinct values are needed.
std::atomic<std::uint32_t> next_unique_number { 0 };

/// Segments of about 16 KiB.
constexpr std::size_t segment_bytes = 16384;

/// Drops trailing zero blocks so that equal sets have equal representations.
std::span<const std::uint64_t> trimmed(std::span<const std::uint64_t> blocks) noexcept
{
    // For example, {5, 0, 0} becomes {5}, and an all-zero span becomes empty.
    auto n = blocks.size();
    while (n > 0 && blocks[n - 1] == 0)
        --n;
    return blocks.first(n);
}

/// The bytes up to the last nonzero one of blocks without trailing zero blocks.
std::size_t bytes_used(std::span<const std::uint64_t> trimmed_blocks) noexcept
{
    // For blocks {w, 0x1FF}: one whole block gives 8 bytes, and bit_width(0x1FF) = 9 gives (9 + 7)
    // / 8 = 2 more, so the result is 10.
    if (trimmed_blocks.empty())
        return 0;
    return (trimmed_blocks.size() - 1) * sizeof(std::uint64_t) + (std::bit_width(trimmed_blocks.back()) + 7) / 8;
}

}

// Throws invalid_argument for a missing task or evaluator, or for an evaluator built for another
// task. The table hashes through this repository.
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
    if (m_axiom_evaluator->get_task() != m_task)
        throw std::invalid_argument("StateRepository: the axiom evaluator belongs to another task.");
    m_has_axioms = !m_task->get_model().axioms.empty();
    if constexpr (std::is_same_v<Tag, GroundTag>)
    {
        const std::size_t num_variables = m_task->get_num_variables();
        // For 70 variables this gives 9 bytes and 2 blocks. The byte-based mask of set_state_bytes
        // (0xFF) is then narrowed to 70 % 64 = 6 bits, so unused bits of the last variable block
        // are cleared.
        set_state_bytes((num_variables + 7) / 8);
        if (num_variables % 64 != 0)
            m_last_block_mask = (std::uint64_t(1) << (num_variables % 64)) - 1;
    }
    if constexpr (std::is_same_v<Tag, LiftedTag>)
    {
        // Lifted states begin with no bits: set_state_bytes(0) gives a width of 0 blocks while
        // still reserving 1 byte per state.
        set_state_bytes(0);
        // Successor generation needs none of the derived atoms, or those of some axioms only.
        m_defers_derivation = m_has_axioms && (!m_axiom_evaluator->actions_read_derived() || m_axiom_evaluator->evaluates_for_actions_apart());
        // Registering lets the task's atom table call back into this repository for deferred
        // derivation.
        if (m_defers_derivation)
            m_task->get_atoms().add_deferred(this);
    }
}

template<typename Tag>
StateRepository<Tag>::~StateRepository()
{
    // Undoes the registration made by the constructor.
    if (m_defers_derivation)
        m_task->get_atoms().remove_deferred(this);
}

template<typename Tag>
void StateRepository<Tag>::derive_next()
{
    // Derives the oldest underived state, whose index is num_derived(). Its trimmed words and end
    // offset are appended, so the derived words of state i lie between offsets i and i + 1.
    unpack(num_derived(), m_padded);
    m_axiom_evaluator->evaluate(m_padded, m_derived_scratch);
    const auto derived = trimmed(m_derived_scratch.blocks());
    m_derived_words.insert(m_derived_words.end(), derived.begin(), derived.end());
    m_derived_offsets.push_back(m_derived_words.size());
}

template<typename Tag>
void StateRepository<Tag>::derive_pending_before(std::uint64_t bound)
{
    // Works in index order until every stored state is derived or the next one was created at or
    // after bound. Polling between states lets a long catch-up be interrupted.
    while (num_derived() < m_size && creation_of(num_derived()) < bound)
    {
        poll_interrupt();
        derive_next();
    }
    // Runs wholly derived are not needed any more.
    auto first_needed = m_creation_runs.begin();
    // The last run starting at or below num_derived() is kept, because it covers the next state to
    // derive. For runs starting at 0, 10 and 25 with 12 states derived, only the run at 0 is
    // erased.
    while (first_needed + 1 < m_creation_runs.end() && (first_needed + 1)->first <= num_derived())
        ++first_needed;
    m_creation_runs.erase(m_creation_runs.begin(), first_needed);
}

template<typename Tag>
std::uint64_t StateRepository<Tag>::hash_packed(const unsigned char* bytes) const noexcept
{
    // Hashes all m_width blocks of the packed record.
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
    // The fluent set is padded or cut to m_width blocks, and the last block is masked, so stray
    // bits past the last variable cannot make equal states differ.
    m_padded.resize(m_width);
    for (std::size_t b = 0; b < m_width; ++b)
        m_padded[b] = b < fluent.size() ? fluent[b] : 0;
    if (m_width > 0)
        m_padded.back() &= m_last_block_mask;
    const auto matches = [&](std::uint32_t i) {
        const auto* state = packed_state(i);
        for (std::size_t b = 0; b < m_width; ++b)
            if (packed_block(state, b) != m_padded[b])
                return false;
        return true;
    };
    const auto store = [&](std::uint32_t index) {
        // An index of 0xFFFFFFFF is refused with overflow_error before anything is written.
        if (index == 0xFFFFFFFF)
            throw std::overflow_error("StateRepository: too many states.");
        write_packed(index, m_padded.data());
    };
    // The second member is true only when a new state was pushed, and only then does m_size grow.
    const auto result = m_table.find_or_push_back(quon::hash_blocks(m_padded), matches, store);
    m_size += result.second ? 1 : 0;
    return result;
}

template<typename Tag>
void StateRepository<Tag>::make_room(std::size_t segment, std::size_t end)
{
    // The segment is either an existing one or the next new one. Its storage doubles from at least
    // 1024 bytes, up to 2^m_segment_shift states plus 8 bytes. The extra 8 bytes keep a whole-word
    // read at the last state's final block inside the vector.
    if (segment == m_segments.size())
        m_segments.emplace_back();
    auto& bytes = m_segments[segment];
    const auto full = (m_state_bytes << m_segment_shift) + sizeof(std::uint64_t);
    const auto size = std::min(full, std::max({ end, 2 * bytes.size(), std::size_t(1024) }));
    bytes.reserve(size);
    bytes.resize(size, 0);
}

template<typename Tag>
void StateRepository<Tag>::set_state_bytes(std::size_t state_bytes)
{
    // A state of no bits takes a byte still, so that states have distinct places.
    m_state_bytes = std::max<std::size_t>(1, state_bytes);
    // The width comes from the requested bytes rather than m_state_bytes, so a request of zero
    // bytes gives zero blocks.
    m_width = (state_bytes + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t);
    // For 9 bytes, 9 % 8 = 1 keeps only the low byte of the last block (0xFF); whole blocks keep
    // every bit.
    m_last_block_mask = state_bytes % 8 == 0 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * (state_bytes % 8))) - 1;
    m_segment_shift = 0;
    // Picks the largest power-of-two count of states within segment_bytes; for 10-byte states,
    // 1024 states use 10240 bytes, while 2048 would exceed 16384.
    while ((m_state_bytes << (m_segment_shift + 1)) <= segment_bytes)
        ++m_segment_shift;
}

template<typename Tag>
std::pair<std::uint32_t, bool> StateRepository<Tag>::get_or_create_lifted(std::span<const std::uint64_t> fluent)
{
    // Lifted states are stored as wide as the widest so far, compared and hashed without trailing zero blocks.
    const auto used = trimmed(fluent);
    // Hashing the trimmed blocks matches hash_of_state, which trims stored blocks the same way.
    const auto h = quon::hash_blocks(used);
    // A state with bits beyond the bytes stored per state matches none: widening waits until it is stored.
    const bool fits = used.size() <= m_width;
    const auto matches = [&](std::uint32_t i) {
        if (!fits)
            return false;
        const auto* state = packed_state(i);
        for (std::size_t b = 0; b < used.size(); ++b)
            if (packed_block(state, b) != used[b])
                return false;
        // A stored state matches only if its blocks past the used ones are all zero.
        for (std::size_t b = used.size(); b < m_width; ++b)
            if (packed_block(state, b) != 0)
                return false;
        return true;
    };
    const auto store = [&](std::uint32_t index) {
        if (index == 0xFFFFFFFF)
            throw std::overflow_error("StateRepository: too many states.");
        // Widening happens when more blocks are used than stored, or when the last used block has
        // bits past the byte mask. With 9 bytes per state, a second block of 0x100 gives
        // widen(10).
        if (used.size() >= m_width && !used.empty() && (used.size() > m_width || (used.back() & ~m_last_block_mask) != 0))
            widen(bytes_used(used));
        if (m_defers_derivation)
        {
            // A state continues the last run when both its index and its creation number advance
            // by the same step. With run (5, 100), index 7 created at 102 continues the run, but
            // creation 110 starts run (7, 110).
            const auto creation = m_task->get_atoms().number_creation();
            if (m_creation_runs.empty() || m_creation_runs.back().second + (index - m_creation_runs.back().first) != creation)
                m_creation_runs.emplace_back(index, creation);
        }
        const bool derives_now = !m_defers_derivation && m_has_axioms;
        // Fast path: blocks of the exact width with no derivation due are written straight from
        // the input.
        if (used.size() == m_width && !derives_now)
        {
            write_packed(index, used.data());
            return;
        }
        m_padded.assign(used.begin(), used.end());
        m_padded.resize(m_width, 0);
        if (derives_now)
        {
            // States of other repositories that wait for their derivation were created earlier.
            m_task->get_atoms().derive_deferred();
            // This is the same evaluation as derive_next, done at creation, so state i's derived
            // words again end at offset i + 1.
            m_axiom_evaluator->evaluate(m_padded, m_derived_scratch);
            const auto derived = trimmed(m_derived_scratch.blocks());
            m_derived_words.insert(m_derived_words.end(), derived.begin(), derived.end());
            m_derived_offsets.push_back(m_derived_words.size());
        }
        write_packed(index, m_padded.data());
    };
    const auto result = m_table.find_or_push_back(h, matches, store);
    m_size += result.second ? 1 : 0;
    return result;
}

template<typename Tag>
std::uint64_t StateRepository<Tag>::hash_of_state(std::uint32_t index) const noexcept
{
    // Ground states hash all blocks. Lifted ones first drop trailing zero blocks, so widening,
    // which adds only zero blocks, leaves their hash unchanged.
    const auto* state = packed_state(index);
    if constexpr (std::is_same_v<Tag, GroundTag>)
        return hash_packed(state);
    else
    {
        auto n = m_width;
        while (n > 0 && packed_block(state, n - 1) == 0)
            --n;
        return quon::hash_blocks(n, [&](std::size_t b) { return packed_block(state, b); });
    }
}

template<typename Tag>
void StateRepository<Tag>::widen(std::size_t state_bytes)
{
    // Room for every fluent atom registered so far, and half as much again as before, so that
    // states with new atoms seldom copy all states; never more than whole blocks take.
    const auto blocks_needed = (state_bytes + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t);
    const auto registered_bytes = (std::size_t(m_task->get_atoms().index_bound(PredicateKind::Fluent)) + 7) / 8;
    // For a need of 10 bytes (2 blocks, so at most 16 bytes), 12 registered bytes and 9 bytes
    // before, the result is max(10, min(16, max(12, 13))) = 13.
    state_bytes = std::max(state_bytes, std::min(blocks_needed * sizeof(std::uint64_t), std::max(registered_bytes, m_state_bytes + m_state_bytes / 2)));
    // The old segments are moved aside and each state is copied into fresh segments laid out with
    // the new size and shift.
    auto segments = std::move(m_segments);
    m_segments.clear();
    const auto old_width = m_width;
    const auto old_shift = m_segment_shift;
    const auto old_state_bytes = m_state_bytes;
    const auto old_mask = m_last_block_mask;
    set_state_bytes(state_bytes);
    std::vector<std::uint64_t> blocks(m_width, 0);
    for (std::uint32_t i = 0; i < m_size; ++i)
    {
        const auto* state = segments[i >> old_shift].data() + std::size_t(i & ((std::uint32_t(1) << old_shift) - 1)) * old_state_bytes;
        for (std::size_t b = 0; b < old_width; ++b)
        {
            std::uint64_t word;
            std::memcpy(&word, state + b * sizeof(word), sizeof(word));
            // Masking the last old block drops bytes that the 8-byte read takes from past the end
            // of the old state.
            blocks[b] = b + 1 == old_width ? word & old_mask : word;
        }
        write_packed(i, blocks.data());
    }
}

template<typename Tag>
std::uint32_t StateRepository<Tag>::get_initial_state_index()
{
    // The index is computed once and cached; truncate clears the cache when it drops that state.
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
    return StateView<Tag>(StateIndex<Tag> { index }, this->shared_from_this());
}

template<typename Tag>
DynamicBitset StateRepository<Tag>::get_fluent_positions(std::uint32_t index) const
{
    check_index(index);
    DerivedAtomsBuffer buffer;
    const auto blocks = get_fluent_blocks(index, buffer);
    // The width covers at least every fluent position of the task, even when trailing zero blocks
    // were trimmed away.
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
    // This local shadows the namespace constant of the same name.
    std::size_t segment_bytes = 0;
    for (const auto& bytes : m_segments)
        segment_bytes += bytes.capacity();
    return (m_derived_words.capacity() + m_derived_offsets.capacity()) * sizeof(std::uint64_t)
           + m_creation_runs.capacity() * sizeof(m_creation_runs[0])
           + m_segments.capacity() * sizeof(m_segments[0]) + m_table.memory_usage() + segment_bytes;
}

template<typename Tag>
void StateRepository<Tag>::truncate(std::uint32_t size)
{
    // Asking for the current size or more changes nothing and is not counted as a truncation.
    if (size >= m_size)
        return;
    // The atoms that forgotten states derive keep their numbers, as when states were derived at creation.
    if (m_defers_derivation && num_derived() < m_size)
        m_task->get_atoms().derive_deferred(creation_of(m_size - 1) + 1);
    m_table.truncate(size);
    // Derived data is kept only for states below size; when some remains past that point, offsets
    // keep size + 1 entries.
    if (m_derived_offsets.size() > std::size_t(size) + 1)
    {
        m_derived_offsets.resize(std::size_t(size) + 1);
        m_derived_words.resize(m_derived_offsets.back());
    }
    // Runs that start at or after the new size describe only dropped states.
    while (!m_creation_runs.empty() && m_creation_runs.back().first >= size)
        m_creation_runs.pop_back();
    m_size = size;
    if (m_initial && *m_initial >= size)
        m_initial.reset();
    // Counts only the calls that actually removed states.
    ++m_truncations;
}

// Explicit instantiations let other files use both tags without the template definitions here.
template class StateRepository<GroundTag>;
template class StateRepository<LiftedTag>;

}
