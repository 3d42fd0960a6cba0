#include "velka/kr/dl/cnf_grammar/generate.hpp"

#include "dremo/planning/interrupt.hpp"
#include "velka/kr/dl/cnf_grammar/convert.hpp"
#include "velka/kr/dl/cnf_grammar/worker_team.hpp"
#include "velka/kr/dl/language/walk.hpp"
#include "velka/kr/dl/semantics/evaluate.hpp"
#include "velka/kr/dl/semantics/evaluation_context.hpp"
#include "velka/kr/dl/semantics/kind_evaluation.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velka::kr::dl::cnf_grammar::base {
namespace {

using Clock = std::chrono::steady_clock;
using FeatureRepository = dl::BasicConstructorRepository<BaseFamilyTag>;

template<typename C>
constexpr std::uint32_t category_number = quon::index_of_v<C, Categories>;

class OutOfTime
{
};

/// The features a non-terminal holds, by size; each feature at most once.
struct Holdings
{
    // A deque: growing it keeps the lists of smaller sizes in place while they are read.
    std::deque<std::vector<std::uint32_t>> by_size;
    std::unordered_set<std::uint32_t> held;

    const std::vector<std::uint32_t>& at(std::size_t size) const
    {
        static const std::vector<std::uint32_t> none;
        return size < by_size.size() ? by_size[size] : none;
    }

    bool add(std::size_t size, std::uint32_t feature)
    {
        if (!held.insert(feature).second)
            return false;
        if (by_size.size() <= size)
            by_size.resize(size + 1);
        by_size[size].push_back(feature);
        return true;
    }
};

/// A hash of a run of words; four independent lanes keep the multiplications from waiting on each other.
inline std::uint64_t hash_words(const std::uint32_t* words, std::size_t count) noexcept
{
    constexpr std::uint64_t factor = 0x9E3779B97F4A7C15ull;
    std::array<std::uint64_t, 4> lanes { 0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull, 0x082EFA98EC4E6C89ull };
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8)
        for (std::size_t lane = 0; lane < 4; ++lane)
        {
            std::uint64_t value;
            std::memcpy(&value, words + i + 2 * lane, sizeof value);
            lanes[lane] = (lanes[lane] ^ value) * factor;
            lanes[lane] ^= lanes[lane] >> 32;
        }
    for (; i < count; ++i)
    {
        lanes[0] = (lanes[0] ^ words[i]) * factor;
        lanes[0] ^= lanes[0] >> 32;
    }
    std::uint64_t hash = count;
    for (const auto lane : lanes)
    {
        hash = (hash ^ lane) * factor;
        hash ^= hash >> 29;
    }
    return hash;
}

/// Storage that hands out blocks of words which never move.
class WordArena
{
public:
    std::uint32_t* allocate(std::size_t count)
    {
        if (m_left < count)
        {
            const auto size = std::max(chunk_words, count);
            m_chunks.push_back(std::make_unique_for_overwrite<std::uint32_t[]>(size));
            m_free = m_chunks.back().get();
            m_left = size;
        }
        auto* block = m_free;
        m_free += count;
        m_left -= count;
        return block;
    }

private:
    static constexpr std::size_t chunk_words = std::size_t(1) << 20;
    std::vector<std::unique_ptr<std::uint32_t[]>> m_chunks;
    std::uint32_t* m_free = nullptr;
    std::size_t m_left = 0;
};

/// One value per state of a kept feature, each row at the narrowest width (1, 2 or 4 bytes)
/// that holds its largest value: over thousands of states, most rows of small objects
/// counts take a quarter of the space of 32-bit words.
struct Row
{
    const void* cells = nullptr;
    std::uint8_t width = 4;

    std::uint32_t operator[](std::size_t i) const noexcept
    {
        switch (width)
        {
            case 1:
                return static_cast<const std::uint8_t*>(cells)[i];
            case 2:
                return static_cast<const std::uint16_t*>(cells)[i];
            default:
                return static_cast<const std::uint32_t*>(cells)[i];
        }
    }

    /// The first `count` cells as words into `words`.
    void widen(std::vector<std::uint32_t>& words, std::size_t count) const
    {
        words.resize(count);
        switch (width)
        {
            case 1:
                std::copy_n(static_cast<const std::uint8_t*>(cells), count, words.data());
                break;
            case 2:
                std::copy_n(static_cast<const std::uint16_t*>(cells), count, words.data());
                break;
            default:
                std::copy_n(static_cast<const std::uint32_t*>(cells), count, words.data());
        }
    }

    /// Whether the row holds `values`, `count` of them.
    bool equals(const std::uint32_t* values, std::size_t count) const noexcept
    {
        switch (width)
        {
            case 1:
                return equal_cells(static_cast<const std::uint8_t*>(cells), values, count);
            case 2:
                return equal_cells(static_cast<const std::uint16_t*>(cells), values, count);
            default:
                return std::equal(values, values + count, static_cast<const std::uint32_t*>(cells));
        }
    }

private:
    template<typename T>
    static bool equal_cells(const T* stored, const std::uint32_t* values, std::size_t count) noexcept
    {
        // Blocks without an early exit inside, so that the compiler can widen the loop.
        constexpr std::size_t block = 64;
        std::size_t i = 0;
        for (; i + block <= count; i += block)
        {
            std::uint32_t differ = 0;
            for (std::size_t j = 0; j < block; ++j)
                differ |= stored[i + j] ^ values[i + j];
            if (differ)
                return false;
        }
        for (; i < count; ++i)
            if (stored[i] != values[i])
                return false;
        return true;
    }
};

class RowStore
{
public:
    Row add(const std::uint32_t* values, std::size_t count)
    {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < count; ++i)
            bits |= values[i];
        const std::uint8_t width = bits <= 0xFFu ? 1 : bits <= 0xFFFFu ? 2 : 4;
        auto* block = m_arena.allocate((count * width + 3) / 4);
        switch (width)
        {
            case 1:
                std::copy_n(values, count, reinterpret_cast<std::uint8_t*>(block));
                break;
            case 2:
                std::copy_n(values, count, reinterpret_cast<std::uint16_t*>(block));
                break;
            default:
                std::copy_n(values, count, block);
        }
        return Row { block, width };
    }

private:
    WordArena m_arena;
};

/// Distinct runs of words (relations, sets over more than 32 objects), numbered 0, 1, 2, ...
/// in order of first storage; stored words never move.
class WordPool
{
public:
    std::uint32_t intern(const std::uint32_t* words, std::uint32_t count)
    {
        if (2 * (m_starts.size() + 1) > m_slots.size())
            grow();
        const auto hash = hash_words(words, count);
        const auto mask = m_slots.size() - 1;
        for (auto slot = hash & mask;; slot = (slot + 1) & mask)
        {
            const auto held = m_slots[slot];
            if (held == 0)
            {
                const auto id = static_cast<std::uint32_t>(m_starts.size());
                auto* stored = m_arena.allocate(count);
                std::copy_n(words, count, stored);
                m_starts.push_back(stored);
                m_lengths.push_back(count);
                m_hashes.push_back(hash);
                m_slots[slot] = id + 1;
                return id;
            }
            const auto id = held - 1;
            if (m_hashes[id] == hash && m_lengths[id] == count && std::equal(words, words + count, m_starts[id]))
                return id;
        }
    }

    const std::uint32_t* words(std::uint32_t id) const noexcept { return m_starts[id]; }
    std::uint32_t length(std::uint32_t id) const noexcept { return m_lengths[id]; }

private:
    void grow()
    {
        std::vector<std::uint32_t> slots(std::max<std::size_t>(64, 2 * m_slots.size()), 0);
        const auto mask = slots.size() - 1;
        for (std::uint32_t id = 0; id < m_starts.size(); ++id)
        {
            auto slot = m_hashes[id] & mask;
            while (slots[slot] != 0)
                slot = (slot + 1) & mask;
            slots[slot] = id + 1;
        }
        m_slots = std::move(slots);
    }

    WordArena m_arena;
    std::vector<const std::uint32_t*> m_starts;
    std::vector<std::uint32_t> m_lengths;
    std::vector<std::uint64_t> m_hashes;
    std::vector<std::uint32_t> m_slots;  // id + 1, or 0 for a free slot
};

/// How a category's values lie in a candidate's content, state after state: one word per
/// state when no state needs more (the value itself is then a row's cell), or the words of
/// the set or relation, whose row cells are ids in the category's pool.
struct Layout
{
    bool direct = true;
    std::vector<std::size_t> offsets;  // of each state, then the total

    std::size_t words() const noexcept { return offsets.back(); }
};

/// A kept feature: its constructor in the output repository and its values.
struct Feature
{
    std::uint32_t output_index;
    Row row;
};

/// What one worker evaluates with: its arguments' widened rows and the evaluators' scratch.
struct WorkerScratch
{
    std::array<std::vector<std::uint32_t>, 3> concept_cells;
    std::array<std::vector<std::uint32_t>, 3> role_cells;
    semantics::EvaluationScratch evaluation;
};

template<typename Tag>
class Generator
{
public:
    Generator(const GrammarView& grammar, const std::vector<dremo::planning::StateView<Tag>>& states, FeatureRepository& output, const GenerateOptions& options) :
        m_grammar(grammar.get_repository()),
        m_grammar_record(grammar.get_repository().get<Grammar<Family>>(grammar.get_index())),
        m_output(output),
        m_options(options),
        m_start(Clock::now())
    {
        // The facts of every state are read once and held together, so each state has its
        // own room for derived atoms; each state repository (each task) has its own
        // predicate positions.
        m_derived_atoms.resize(states.size());
        m_facts.reserve(states.size());
        for (std::size_t i = 0; i < states.size(); ++i)
        {
            auto& positions = m_positions[states[i].get_state_repository()->get_unique_number()];
            if (!positions)
                positions = std::make_unique<semantics::PredicatePositions>();
            m_facts.push_back(semantics::make_state_facts(states[i], *positions, m_derived_atoms[i]));
        }
        if (m_options.max_time)
            m_deadline = m_start + *m_options.max_time;
        quon::for_each_type(Categories {}, [&]<typename C>() { m_layouts[category_number<C>] = make_layout<C>(); });
    }

    GenerateResults run()
    {
        try
        {
            WorkerTeam team(thread_count());
            m_team = &team;
            m_scratches.resize(team.size());
            for (std::uint64_t size = 1; size <= m_options.max_syntactic_complexity; ++size)
            {
                quon::for_each_type(Categories {}, [&]<typename C>() { derive_level<C>(size); });
                close_substitutions(size);
            }
            m_results.status = GenerateStatus::COMPLETED;
        }
        catch (const OutOfTime&)
        {
            m_results.status = GenerateStatus::OUT_OF_TIME;
        }
        m_team = nullptr;
        m_results.statistics.total_time = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - m_start);
        return std::move(m_results);
    }

private:
    /// A candidate waiting for evaluation: the rule's kind record, the picked features and
    /// what to do with them, instantiated for the record's kind.
    struct Candidate
    {
        const void* record;
        std::uint64_t lhs;
        std::uint64_t size;
        std::array<std::uint32_t, 3> picked;
        void (Generator::*evaluate)(const Candidate&, std::uint32_t*, WorkerScratch&) const;
        std::uint32_t (Generator::*keep)(const Candidate&);
    };

    /// Candidates of one category, evaluated together (over the worker team), then judged
    /// one by one in the order they were found.
    struct Batch
    {
        std::vector<Candidate> candidates;
        std::vector<std::uint32_t> contents;
        std::vector<std::uint64_t> hashes;
        std::vector<std::exception_ptr> failures;
    };

    std::uint32_t thread_count() const
    {
        if (m_options.num_threads)
            return m_options.num_threads;
        return std::clamp<std::uint32_t>(std::thread::hardware_concurrency(), 1, 8);
    }

    static std::uint64_t key(std::uint32_t category, std::uint32_t non_terminal) { return (std::uint64_t(category) << 32) | non_terminal; }

    Holdings& holdings(std::uint64_t non_terminal) { return m_holdings[non_terminal]; }

    const std::vector<std::uint32_t>& held(std::uint64_t non_terminal, std::size_t size) const
    {
        static const std::vector<std::uint32_t> none;
        const auto it = m_holdings.find(non_terminal);
        return it == m_holdings.end() ? none : it->second.at(size);
    }

    /// The number of words of a value in a state of n objects.
    template<typename C>
    static std::size_t content_words(std::uint32_t n) noexcept
    {
        if constexpr (std::is_same_v<C, ConceptTag>)
            return semantics::num_words(n);
        else if constexpr (std::is_same_v<C, RoleTag>)
            return std::size_t(n) * semantics::num_words(n);
        else
            return 1;
    }

    template<typename C>
    Layout make_layout() const
    {
        Layout layout;
        for (const auto& facts : m_facts)
            layout.direct &= content_words<C>(facts.num_objects) <= 1;
        layout.offsets.reserve(m_facts.size() + 1);
        std::size_t offset = 0;
        for (const auto& facts : m_facts)
        {
            layout.offsets.push_back(offset);
            offset += layout.direct ? 1 : content_words<C>(facts.num_objects);
        }
        layout.offsets.push_back(offset);
        return layout;
    }

    template<typename C>
    void derive_level(std::uint64_t size)
    {
        for (const auto rule_index : m_grammar_record.template derivation_rules<C>())
        {
            const auto& rule = m_grammar.get<DerivationRule<Family, C>>(rule_index);
            m_grammar.get<Constructor<Family, C>>(rule.rhs).value.visit(
                [&](auto kind_index)
                {
                    using K = language::index_target_t<std::remove_cvref_t<decltype(kind_index)>>;
                    derive<C, K>(key(category_number<C>, rule.lhs.value), m_grammar.get<K>(kind_index), size);
                });
        }
        judge_batch<C>();
    }

    /// Every candidate of size `size` that the kind record builds from the features of
    /// its argument non-terminals.
    template<typename C, typename K>
    void derive(std::uint64_t lhs, const quon::Data<K>& record, std::uint64_t size)
    {
        std::array<std::uint64_t, 3> arguments {};
        std::size_t num_arguments = 0;
        language::for_each_argument<K>(record,
                                       [&](auto argument)
                                       {
                                           using X = language::category_of_t<language::index_target_t<std::remove_cvref_t<decltype(argument)>>>;
                                           arguments[num_arguments++] = key(category_number<X>, argument.value);
                                       });
        if (num_arguments == 0)
        {
            if (size == 1)
                add_candidate<C, K>(lhs, record, size, {});
            return;
        }
        if (size < 1 + num_arguments)
            return;
        // Sizes of the arguments: each at least 1, summing to size - 1.
        std::array<std::uint64_t, 3> sizes {};
        const auto budget = size - 1;
        const auto enumerate_sizes = [&](auto& self, std::size_t position, std::uint64_t left) -> void
        {
            if (position + 1 == num_arguments)
            {
                sizes[position] = left;
                combine<C, K>(lhs, record, size, arguments, sizes, num_arguments);
                return;
            }
            for (std::uint64_t s = 1; s + (num_arguments - position - 1) <= left; ++s)
            {
                sizes[position] = s;
                self(self, position + 1, left - s);
            }
        };
        enumerate_sizes(enumerate_sizes, 0, budget);
    }

    template<typename C, typename K>
    void combine(std::uint64_t lhs,
                 const quon::Data<K>& record,
                 std::uint64_t size,
                 const std::array<std::uint64_t, 3>& arguments,
                 const std::array<std::uint64_t, 3>& sizes,
                 std::size_t num_arguments)
    {
        std::array<const std::vector<std::uint32_t>*, 3> choices {};
        for (std::size_t i = 0; i < num_arguments; ++i)
        {
            choices[i] = &held(arguments[i], sizes[i]);
            if (choices[i]->empty())
                return;
        }
        std::array<std::size_t, 3> at {};
        std::array<std::uint32_t, 3> picked {};
        while (true)
        {
            for (std::size_t i = 0; i < num_arguments; ++i)
                picked[i] = (*choices[i])[at[i]];
            add_candidate<C, K>(lhs, record, size, picked);
            // Next combination, the last argument fastest.
            std::size_t i = num_arguments;
            while (i > 0)
            {
                --i;
                if (++at[i] < choices[i]->size())
                    break;
                at[i] = 0;
                if (i == 0)
                    return;
            }
        }
    }

    template<typename C, typename K>
    void add_candidate(std::uint64_t lhs, const quon::Data<K>& record, std::uint64_t size, const std::array<std::uint32_t, 3>& picked)
    {
        m_batch.candidates.push_back(Candidate { &record, lhs, size, picked, &Generator::evaluate_candidate<C, K>, &Generator::keep_candidate<C, K> });
        if (m_batch.candidates.size() >= batch_capacity<C>())
            judge_batch<C>();
    }

    /// Enough candidates to share among the workers, few enough that their contents stay
    /// a few megabytes.
    template<typename C>
    std::size_t batch_capacity() const
    {
        constexpr std::size_t words = std::size_t(1) << 21;
        return std::clamp<std::size_t>(words / std::max<std::size_t>(1, m_layouts[category_number<C>].words()), 32, 4096);
    }

    /// The candidate's record in the output flavour, its arguments the picked features.
    template<typename C, typename K>
    auto make_record(const Candidate& candidate) const
    {
        using Target = dl::kind_t<BaseFamilyTag, C, typename language::KindOf<K>::tag>;
        return convert_kind_record<Target>(*static_cast<const quon::Data<K>*>(candidate.record),
                                           [&](auto argument, std::size_t position)
                                           {
                                               using X = language::category_of_t<language::index_target_t<std::remove_cvref_t<decltype(argument)>>>;
                                               return quon::Index<dl::Constructor<BaseFamilyTag, X>>(m_features[candidate.picked[position]].output_index);
                                           });
    }

    /// The candidate's values in every state into `content` (laid out as its category's
    /// layout says), each state applying the candidate's own kind to its arguments' stored
    /// values. Runs on any worker: it reads the kept features and writes only `content` and
    /// `scratch`.
    template<typename C, typename K>
    void evaluate_candidate(const Candidate& candidate, std::uint32_t* content, WorkerScratch& scratch) const
    {
        using T = typename language::KindOf<K>::tag;
        const auto record = make_record<C, K>(candidate);

        // The picked features in the order the kind reads them: concepts and roles apart.
        std::array<Row, 3> concept_rows {};
        std::array<Row, 3> role_rows {};
        std::size_t num_concepts = 0;
        std::size_t num_roles = 0;
        std::size_t position = 0;
        if constexpr (semantics::kind_evaluation::has_children<BaseFamilyTag, std::remove_cvref_t<decltype(record)>>())
            semantics::kind_evaluation::for_each_child<BaseFamilyTag>(record,
                                                                      [&](std::uint8_t category, std::uint32_t)
                                                                      {
                                                                          const auto& row = m_features[candidate.picked[position++]].row;
                                                                          if (category == category_number<ConceptTag>)
                                                                              concept_rows[num_concepts++] = row;
                                                                          else
                                                                              role_rows[num_roles++] = row;
                                                                      });

        // Each argument's row widened to words once, so that the loop over the states reads
        // plain words: the values themselves, or pool ids.
        for (std::size_t i = 0; i < num_concepts; ++i)
            concept_rows[i].widen(scratch.concept_cells[i], m_facts.size());
        for (std::size_t i = 0; i < num_roles; ++i)
            role_rows[i].widen(scratch.role_cells[i], m_facts.size());

        // Sets and relations are built up from the empty one; a value is written whole.
        const auto& layout = m_layouts[category_number<C>];
        if constexpr (std::is_same_v<C, ConceptTag> || std::is_same_v<C, RoleTag>)
            std::fill_n(content, layout.words(), 0u);
        if (m_layouts[category_number<ConceptTag>].direct)
            evaluate_states<C, T, true>(record, num_concepts, num_roles, content, scratch);
        else
            evaluate_states<C, T, false>(record, num_concepts, num_roles, content, scratch);
    }

    template<typename C, typename T, bool DirectConcepts, typename Record>
    void evaluate_states(const Record& record, std::size_t num_concepts, std::size_t num_roles, std::uint32_t* content, WorkerScratch& scratch) const
    {
        const auto& layout = m_layouts[category_number<C>];
        const bool direct_roles = m_layouts[category_number<RoleTag>].direct;
        semantics::kind_evaluation::Operands ops;
        for (std::size_t state = 0, end = m_facts.size(); state < end; ++state)
        {
            const auto& facts = m_facts[state];
            const auto n = facts.num_objects;
            for (std::size_t i = 0; i < num_concepts; ++i)
            {
                const auto* cell = scratch.concept_cells[i].data() + state;
                if constexpr (DirectConcepts)
                    ops.concepts[i] = { cell, n };
                else
                    ops.concepts[i] = { m_pools[0].words(*cell), n };
            }
            for (std::size_t i = 0; i < num_roles; ++i)
            {
                const auto* cell = scratch.role_cells[i].data() + state;
                ops.roles[i] = { direct_roles ? cell : m_pools[1].words(*cell), n };
            }
            auto* value = content + layout.offsets[state];
            if constexpr (std::is_same_v<C, ConceptTag>)
                semantics::kind_evaluation::evaluate_kind(C {}, T {}, record, facts, ops, semantics::BitsetSpan { value, n });
            else if constexpr (std::is_same_v<C, RoleTag>)
                semantics::kind_evaluation::evaluate_kind(C {}, T {}, record, facts, ops, semantics::RoleSpan { value, n });
            else
                *value = static_cast<std::uint32_t>(semantics::kind_evaluation::evaluate_kind(C {}, T {}, record, facts, ops, scratch.evaluation));
        }
    }

    /// Stores the candidate's constructor in the output repository and lists it in the results.
    template<typename C, typename K>
    std::uint32_t keep_candidate(const Candidate& candidate)
    {
        const auto output_index = m_output.get_or_create_constructor(make_record<C, K>(candidate));
        results<C>().emplace_back(output_index, m_output.shared_from_this());
        return output_index.value;
    }

    void check_limits() const
    {
        dremo::planning::poll_interrupt();
        if (m_deadline && Clock::now() >= *m_deadline)
            throw OutOfTime {};
    }

    /// Evaluates the batch over the worker team, then keeps or prunes its candidates in
    /// order: a candidate is kept when no earlier feature of its category has the same
    /// values in every state; otherwise the earlier feature stands in for it.
    template<typename C>
    void judge_batch()
    {
        auto& batch = m_batch;
        const auto count = batch.candidates.size();
        if (count == 0)
            return;
        check_limits();
        const auto stride = m_layouts[category_number<C>].words();
        // Never shrunk: growing back would clear the words again.
        if (batch.contents.size() < count * stride)
            batch.contents.resize(count * stride);
        batch.hashes.resize(count);
        batch.failures.assign(count, nullptr);
        m_team->run(
            count,
            [&](std::size_t i, std::uint32_t worker)
            {
                try
                {
                    auto* content = batch.contents.data() + i * stride;
                    const auto& candidate = batch.candidates[i];
                    (this->*candidate.evaluate)(candidate, content, m_scratches[worker]);
                    batch.hashes[i] = hash_words(content, stride);
                }
                catch (...)
                {
                    batch.failures[i] = std::current_exception();
                }
            },
            [] { dremo::planning::poll_interrupt(); });

        for (std::size_t i = 0; i < count; ++i)
        {
            check_limits();
            ++m_results.statistics.num_generated;
            if (batch.failures[i])
            {
                batch.candidates.clear();
                std::rethrow_exception(batch.failures[i]);
            }
            judge<C>(batch.candidates[i], batch.contents.data() + i * stride, batch.hashes[i]);
        }
        batch.candidates.clear();
    }

    template<typename C>
    void judge(const Candidate& candidate, const std::uint32_t* content, std::uint64_t hash)
    {
        auto& same_hash = m_seen[category_number<C>][hash];
        for (const auto feature : same_hash)
            if (equal_content<C>(feature, content))
            {
                ++m_results.statistics.num_pruned;
                holdings(candidate.lhs).add(candidate.size, feature);
                return;
            }

        const auto output_index = (this->*candidate.keep)(candidate);
        const auto feature = static_cast<std::uint32_t>(m_features.size());
        m_features.push_back(Feature { output_index, store<C>(content) });
        same_hash.push_back(feature);
        holdings(candidate.lhs).add(candidate.size, feature);
        ++m_results.statistics.num_kept;
    }

    /// Whether a kept feature of the candidate's category has the candidate's values in every state.
    template<typename C>
    bool equal_content(std::uint32_t feature, const std::uint32_t* content) const
    {
        const auto& layout = m_layouts[category_number<C>];
        const auto& row = m_features[feature].row;
        if (layout.direct)
            return row.equals(content, m_facts.size());
        const auto& pool = m_pools[category_number<C>];
        for (std::size_t state = 0, end = m_facts.size(); state < end; ++state)
        {
            const auto* words = content + layout.offsets[state];
            const auto length = layout.offsets[state + 1] - layout.offsets[state];
            const auto id = row[state];
            if (pool.length(id) != length || !std::equal(words, words + length, pool.words(id)))
                return false;
        }
        return true;
    }

    /// The row of a new feature: its values, or the pool ids of its sets or relations.
    template<typename C>
    Row store(const std::uint32_t* content)
    {
        const auto& layout = m_layouts[category_number<C>];
        if (layout.direct)
            return m_rows.add(content, m_facts.size());
        if constexpr (std::is_same_v<C, ConceptTag> || std::is_same_v<C, RoleTag>)
        {
            auto& ids = m_ids;
            ids.resize(m_facts.size());
            for (std::size_t state = 0; state < ids.size(); ++state)
                ids[state] = m_pools[category_number<C>].intern(content + layout.offsets[state],
                                                                 static_cast<std::uint32_t>(layout.offsets[state + 1] - layout.offsets[state]));
            return m_rows.add(ids.data(), ids.size());
        }
        else
            return m_rows.add(content, m_facts.size());
    }

    template<typename C>
    auto& results()
    {
        if constexpr (std::is_same_v<C, ConceptTag>)
            return m_results.concepts;
        else if constexpr (std::is_same_v<C, RoleTag>)
            return m_results.roles;
        else if constexpr (std::is_same_v<C, BooleanTag>)
            return m_results.booleans;
        else
            return m_results.numericals;
    }

    /// Substitution rules, to a fixpoint (they may form cycles): a non-terminal holds the
    /// features of this size that the non-terminals it stands for hold.
    void close_substitutions(std::uint64_t size)
    {
        bool changed = true;
        while (changed)
        {
            changed = false;
            quon::for_each_type(Categories {},
                                [&]<typename C>()
                                {
                                    for (const auto rule_index : m_grammar_record.template substitution_rules<C>())
                                    {
                                        dremo::planning::poll_interrupt();
                                        const auto& rule = m_grammar.get<SubstitutionRule<Family, C>>(rule_index);
                                        const auto source = held(key(category_number<C>, rule.rhs.value), size);
                                        auto& target = holdings(key(category_number<C>, rule.lhs.value));
                                        for (const auto feature : source)
                                            changed |= target.add(size, feature);
                                    }
                                });
        }
    }

    const ConstructorRepository& m_grammar;
    const quon::Data<Grammar<Family>>& m_grammar_record;
    FeatureRepository& m_output;
    const GenerateOptions& m_options;
    Clock::time_point m_start;
    std::optional<Clock::time_point> m_deadline;

    std::map<std::uint32_t, std::unique_ptr<semantics::PredicatePositions>> m_positions;
    std::vector<dremo::planning::DerivedAtomsBuffer> m_derived_atoms;
    std::vector<semantics::StateFacts> m_facts;
    std::array<Layout, 4> m_layouts;

    WorkerTeam* m_team = nullptr;
    std::vector<WorkerScratch> m_scratches;  // one per worker
    Batch m_batch;

    std::vector<Feature> m_features;
    RowStore m_rows;
    std::array<WordPool, 2> m_pools;  // concepts and roles that need more than a word in some state
    std::vector<std::uint32_t> m_ids;
    std::array<std::unordered_map<std::uint64_t, std::vector<std::uint32_t>>, 4> m_seen;
    std::unordered_map<std::uint64_t, Holdings> m_holdings;
    GenerateResults m_results;
};

}

template<typename Tag>
GenerateResults generate(const GrammarView& grammar,
                         const std::vector<dremo::planning::StateView<Tag>>& states,
                         FeatureRepository& output,
                         const GenerateOptions& options)
{
    const auto* grammar_domain = grammar.get_repository().get_domain().get_formalism_repository().get();
    bool same_domain = false;
    for (const auto* r = output.get_formalism_repository().get(); r && grammar_domain && !same_domain; r = r->get_parent())
        same_domain = r == grammar_domain;
    if (!same_domain)
        throw std::invalid_argument("The grammar and the output constructor repository belong to different planning domains.");
    for (const auto& state : states)
        semantics::check_same_planning_domain(output, state);
    return Generator<Tag>(grammar, states, output, options).run();
}

template GenerateResults generate<dremo::planning::GroundTag>(const GrammarView&,
                                                              const std::vector<dremo::planning::StateView<dremo::planning::GroundTag>>&,
                                                              FeatureRepository&,
                                                              const GenerateOptions&);
template GenerateResults generate<dremo::planning::LiftedTag>(const GrammarView&,
                                                              const std::vector<dremo::planning::StateView<dremo::planning::LiftedTag>>&,
                                                              FeatureRepository&,
                                                              const GenerateOptions&);

}
