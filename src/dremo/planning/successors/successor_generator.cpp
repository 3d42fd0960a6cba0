#include "dremo/planning/successors/successor_generator.hpp"

#include "common/hash.hpp"
#include "dremo/planning/matching/atom_tests.hpp"
#include "dremo/planning/successors/binding_tree.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <array>
#include <bit>
#include <deque>
#include <map>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace dremo::planning {

namespace {

/// A growing array of plain values whose appends stay inline: joins emit their
/// bindings into one a few values at a time, where a vector's insert or growth
/// check would cost a call per binding. Values past the size are unspecified.
template<typename T>
class ValueBuffer
{
public:
    T* data() noexcept { return m_storage.data(); }
    const T* data() const noexcept { return m_storage.data(); }
    std::size_t size() const noexcept { return m_size; }
    void clear() noexcept { m_size = 0; }
    void reserve(std::size_t capacity)
    {
        if (capacity > m_storage.size())
            grow(capacity);
    }
    void resize(std::size_t size)
    {
        reserve(size);
        m_size = size;
    }
    [[gnu::always_inline]] void append(std::span<const T> values)
    {
        if (m_size + values.size() > m_storage.size()) [[unlikely]]
            grow(m_size + values.size());
        auto* out = m_storage.data() + m_size;
        for (std::size_t i = 0; i < values.size(); ++i)
            out[i] = values[i];
        m_size += values.size();
    }
    void swap(ValueBuffer& other) noexcept
    {
        m_storage.swap(other.m_storage);
        std::swap(m_size, other.m_size);
    }

private:
    [[gnu::noinline]] void grow(std::size_t capacity) { m_storage.resize(std::max(capacity, 2 * m_storage.size())); }

    std::vector<T> m_storage;
    std::size_t m_size = 0;
};

[[gnu::noinline]] void grow_to(std::vector<std::uint64_t>& blocks, std::size_t size) { blocks.resize(size, 0); }

inline void set_bit(std::vector<std::uint64_t>& blocks, std::uint32_t pos)
{
    const auto i = pos / 64;
    if (i >= blocks.size()) [[unlikely]]
        grow_to(blocks, std::size_t(i) + 1);
    blocks[i] |= std::uint64_t(1) << (pos % 64);
}

constexpr std::size_t max_masked_blocks = 64;
/// The atoms of each action's conditional effects, looked up once per action (at its
/// first transition) instead of once per transition: per instance of an effect,
/// its condition's fluent and derived literals, then its deletes and adds. An
/// effect over the schema's parameters alone has one instance; one with extra
/// parameters or static literals has one per binding of its extra parameters that
/// the static literals and equalities admit, so that a state tests a bit per
/// instance where a join would look its atoms up. An atom the registry does not
/// number yet is kept as `missing`; such an entry is looked up again once the
/// registry numbers more atoms (an add is numbered when it first fires, as
/// without the cache).
class ActionEffectAtoms
{
public:
    static constexpr std::uint32_t missing = 0xFFFFFFFF;
    static constexpr std::size_t complete = ~std::size_t(0);
    static constexpr std::size_t unmade = complete - 1;
    /// An action whose effects have more instances is left to the joins: testing
    /// every instance would cost more than joining from the state's few atoms.
    static constexpr std::size_t max_instances = 64;
    /// Effects whose extra parameters have more bindings are not instantiated: an
    /// entry is made in one go, with no stop on an interrupt.
    static constexpr std::size_t max_extra_bindings = std::size_t(1) << 12;

    struct Literal
    {
        std::uint32_t atom;
        PredicateKind kind;
        bool polarity;
    };
    struct Effect
    {
        std::uint32_t num_literals = 0;
        std::uint32_t num_deletes = 0;
        std::uint32_t num_adds = 0;
        std::uint32_t effect = 0;  ///< the schema's effect this is an instance of
        bool listed = false;       ///< one of the instances its static literals and equalities admit
    };
    struct Entry
    {
        std::size_t registered = unmade;  ///< atoms numbered when made, or `complete`
        bool too_many = false;            ///< more than `max_instances`: joined instead
        std::vector<Literal> literals;
        std::vector<std::uint32_t> deletes;
        std::vector<std::uint32_t> adds;
        std::vector<Effect> effects;
    };

    /// The entry of an action, made at its first use; `fresh` when it must be (re)made.
    Entry& entry(const ActionData& action, std::size_t registered, bool& fresh)
    {
        const auto [found, added] = m_index.try_emplace(&action, static_cast<std::uint32_t>(m_entries.size()));
        if (added)
            m_entries.emplace_back();
        auto& entry = m_entries[found->second];
        fresh = entry.registered != complete && entry.registered != registered;
        return entry;
    }

private:
    gtl::flat_hash_map<const ActionData*, std::uint32_t> m_index;
    std::deque<Entry> m_entries;
};

/// The bindings of one schema's precondition in states seen before, by the
/// state's atoms of the fluent and derived predicates the precondition reads:
/// the bindings depend on nothing else. Where lookups find too few of them, the
/// memo gives up and frees what it holds; it keeps at most `max_entries`
/// states' bindings of at most `max_objects` objects, and the memos of one
/// generator share a budget of bytes.
class BindingMemo
{
public:
    static constexpr std::size_t max_entries = std::size_t(1) << 12;
    static constexpr std::size_t max_objects = std::size_t(1) << 18;
    static constexpr std::size_t max_key_blocks = 16;
    static constexpr std::uint64_t lookups_per_review = 64;

    struct Bindings
    {
        const std::uint32_t* objects;
        std::size_t count;
    };

    /// The atoms one fluent or derived literal of the precondition can match: of its
    /// predicate and arity, with each listed position's object in that position's set
    /// (its parameter's domain, or its constant).
    struct Pattern
    {
        PredicateKind kind;
        std::size_t arity;
        ArgumentFilter atoms;

        bool admits(PredicateKind atom_kind, std::uint32_t atom_predicate, std::span<const std::uint32_t> objects) const noexcept
        {
            return atom_kind == kind && objects.size() == arity && atoms.admits(atom_predicate, objects);
        }
    };
    static std::vector<Pattern> patterns_of(const ConditionPattern& precondition, const std::vector<std::vector<std::uint32_t>>& parameter_domains)
    {
        std::vector<Pattern> patterns;
        for (const auto& literal : precondition.literals)
        {
            if (literal.atom.kind == PredicateKind::Static)
                continue;
            auto& pattern = patterns.emplace_back(Pattern { literal.atom.kind, literal.atom.terms.size(), { literal.atom.predicate, {} } });
            for (std::uint32_t i = 0; i < literal.atom.terms.size(); ++i)
            {
                const auto& term = literal.atom.terms[i];
                DynamicBitset objects;
                if (!term.is_variable)
                    objects.set(term.value);
                else if (term.value < parameter_domains.size())
                    for (const auto object : parameter_domains[term.value])
                        objects.set(object);
                else
                    continue;
                pattern.atoms.positions.emplace_back(i, std::move(objects));
            }
        }
        return patterns;
    }

    /// A state's key is its atoms that some literal of the precondition can match: the
    /// bindings depend on nothing else, and a schema that moves one kind of object
    /// (a truck) finds its bindings again whenever those objects stand as before,
    /// wherever the others are. An inactive memo never remembers: a schema without
    /// parameters tests its few atoms for less than a lookup's key costs.
    BindingMemo(std::vector<Pattern> patterns, bool active) : m_patterns(std::move(patterns))
    {
        m_reads_derived = std::any_of(m_patterns.begin(), m_patterns.end(), [](const Pattern& p) { return p.kind == PredicateKind::Derived; });
        m_active = active;
    }

    bool active() const noexcept { return m_active; }

    /// Looks up the bindings of a state given by its fluent and derived blocks.
    std::optional<Bindings> find(const AtomRegistry& registry, std::span<const std::uint64_t> fluent, std::span<const std::uint64_t> derived, std::size_t& budget)
    {
        // The key is built in place: this runs for every schema of every state.
        std::size_t size = 0;
        if (!add_to_key(registry, PredicateKind::Fluent, fluent, size) || (m_reads_derived && !add_to_key(registry, PredicateKind::Derived, derived, size)))
        {
            give_up(budget);
            return std::nullopt;
        }
        m_key_size = size;
        if (++m_lookups == lookups_per_review)
        {
            // A memo that misses seven times in eight costs more than the joins it saves.
            if (8 * m_hits < m_lookups)
            {
                give_up(budget);
                return std::nullopt;
            }
            m_lookups = 0;
            m_hits = 0;
        }
        const auto key = this->key();
        // Slots are taken from the low bits: the high ones are folded in.
        m_hash = quon::hash_blocks(key);
        m_hash ^= m_hash >> 32;
        if (!m_slots.empty())
            for (auto i = std::size_t(m_hash) & (m_slots.size() - 1); m_slots[i] != 0; i = (i + 1) & (m_slots.size() - 1))
            {
                const auto& entry = m_entries[m_slots[i] - 1];
                if (entry.hash == m_hash && entry.key_size == key.size() && same_blocks(key, m_keys.data() + entry.key))
                {
                    ++m_hits;
                    return Bindings { m_objects.data() + entry.objects, entry.count };
                }
            }
        return std::nullopt;
    }
    /// Keeps `count` bindings (`objects`, binding after binding) for the state last looked up.
    void insert(std::span<const std::uint32_t> objects, std::size_t count, std::size_t& budget)
    {
        const auto key = this->key();
        const auto bytes = sizeof(Entry) + 2 * sizeof(std::uint32_t) + key.size() * sizeof(std::uint64_t) + objects.size() * sizeof(std::uint32_t);
        if (!m_active || m_entries.size() >= max_entries || m_objects.size() + objects.size() > max_objects || bytes > budget)
            return;
        budget -= bytes;
        m_bytes += bytes;
        if (m_entries.empty())
        {
            // Enough for the lookups until the first review, grown a few times at most.
            m_entries.reserve(lookups_per_review);
            m_keys.reserve(lookups_per_review * key.size());
            m_objects.reserve(lookups_per_review * std::max<std::size_t>(objects.size(), 4));
        }
        if (2 * (m_entries.size() + 1) > m_slots.size())
        {
            m_slots.assign(std::max<std::size_t>(64, 2 * m_slots.size()), 0);
            for (std::uint32_t e = 0; e < m_entries.size(); ++e)
                place(e);
        }
        m_entries.push_back({ m_hash, static_cast<std::uint32_t>(m_keys.size()), static_cast<std::uint32_t>(key.size()), m_objects.size(), count });
        m_keys.append(key);
        m_objects.append(objects);
        place(static_cast<std::uint32_t>(m_entries.size() - 1));
    }

private:
    struct Entry
    {
        std::uint64_t hash;
        std::uint32_t key;  ///< in m_keys
        std::uint32_t key_size;
        std::size_t objects;  ///< in m_objects
        std::size_t count;
    };
    /// Keys are a block or two: a loop compares them for less than a call to memcmp.
    static bool same_blocks(std::span<const std::uint64_t> key, const std::uint64_t* stored) noexcept
    {
        for (std::size_t b = 0; b < key.size(); ++b)
            if (key[b] != stored[b])
                return false;
        return true;
    }
    void place(std::uint32_t entry)
    {
        auto i = std::size_t(m_entries[entry].hash) & (m_slots.size() - 1);
        while (m_slots[i] != 0)
            i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = entry + 1;
    }

    /// Appends a state's atoms of the predicates read, of one kind, to the key;
    /// false when the key would grow too long.
    bool add_to_key(const AtomRegistry& registry, PredicateKind kind, std::span<const std::uint64_t> truth, std::size_t& size)
    {
        const auto& mask = synced_mask(registry, kind);
        if (size + mask.size() > max_key_blocks)
            return false;
        const auto n = std::min(mask.size(), truth.size());
        for (std::size_t b = 0; b < n; ++b)
            m_key[size++] = truth[b] & mask[b];
        for (std::size_t b = n; b < mask.size(); ++b)
            m_key[size++] = 0;
        return true;
    }

    /// The atoms registered so far that a literal can match, of one kind, as blocks.
    const std::vector<std::uint64_t>& synced_mask(const AtomRegistry& registry, PredicateKind kind)
    {
        const auto k = std::size_t(kind);
        if (m_synced[k] != registry.registration_order(kind).size()) [[unlikely]]
            sync_mask(registry, kind);
        return m_masks[k];
    }
    [[gnu::noinline]] void sync_mask(const AtomRegistry& registry, PredicateKind kind)
    {
        const auto k = std::size_t(kind);
        const auto order = registry.registration_order(kind);
        for (; m_synced[k] < order.size(); ++m_synced[k])
        {
            const auto atom = order[m_synced[k]];
            const auto predicate = registry.predicate(kind, atom);
            const auto objects = registry.objects(kind, atom);
            if (std::none_of(m_patterns.begin(), m_patterns.end(), [&](const Pattern& p) { return p.admits(kind, predicate, objects); }))
                continue;
            if (atom / 64 >= m_masks[k].size())
                m_masks[k].resize(std::size_t(atom / 64) + 1, 0);
            m_masks[k][atom / 64] |= std::uint64_t(1) << (atom % 64);
        }
    }
    void give_up(std::size_t& budget)
    {
        budget += m_bytes;
        m_bytes = 0;
        m_active = false;
        m_entries = {};
        m_keys = {};
        m_slots = {};
        m_objects = {};
    }

    std::vector<Pattern> m_patterns;
    bool m_reads_derived = false;
    std::array<std::vector<std::uint64_t>, num_predicate_kinds> m_masks;
    std::array<std::size_t, num_predicate_kinds> m_synced {};
    std::span<const std::uint64_t> key() const noexcept { return { m_key.data(), m_key_size }; }

    std::array<std::uint64_t, max_key_blocks> m_key {};  ///< of the state last looked up
    std::size_t m_key_size = 0;
    std::uint64_t m_hash = 0;
    std::vector<Entry> m_entries;
    ValueBuffer<std::uint64_t> m_keys;
    std::vector<std::uint32_t> m_slots;  ///< open addressing: entry + 1, or 0 when free
    ValueBuffer<std::uint32_t> m_objects;
    std::uint64_t m_lookups = 0;  ///< since the last review
    std::uint64_t m_hits = 0;
    std::size_t m_bytes = 0;  ///< taken from the budget
    bool m_active = true;
};

/// Copies a state's few blocks without the library call a vector assignment makes.
inline void copy_blocks(std::vector<std::uint64_t>& to, std::span<const std::uint64_t> from)
{
    if (to.size() != from.size())
        to.resize(from.size());
    auto* out = to.data();
    for (std::size_t b = 0; b < from.size(); ++b)
        out[b] = from[b];
}

/// How many bindings an effect's extra parameters have before its static literals narrow them.
std::size_t extra_bindings(const ConditionalEffectPattern& effect)
{
    std::size_t product = 1;
    for (const auto& domain : effect.extra_parameter_domains)
        product = std::min(product * domain.size(), ActionEffectAtoms::max_extra_bindings + 1);
    return product;
}

inline void reset_bit(std::vector<std::uint64_t>& blocks, std::uint32_t pos) noexcept
{
    const auto i = pos / 64;
    if (i < blocks.size())
        blocks[i] &= ~(std::uint64_t(1) << (pos % 64));
}

}

template<typename Tag>
struct SuccessorGenerator<Tag>::Scratch
{
    explicit Scratch(const AtomRegistry& registry) : atoms(registry), no_atoms(registry) {}

    /// Copies the state's fluent blocks and the derived ones its actions read, with the
    /// derived atoms static atoms decide, which states do not evaluate for actions:
    /// interning successors may move the repository's storage while they are read.
    void load_source(const StateRepository<Tag>& repository, std::uint32_t state, std::span<const std::uint64_t> static_derived)
    {
        repository.check_index(state);
        const auto fluent = repository.get_fluent_blocks(state, source_derived_atoms);
        const auto derived = repository.get_derived_blocks_read_by_actions(state, source_derived_atoms);
        copy_blocks(source, fluent);
        copy_blocks(source_derived, derived);
        if (!static_derived.empty())
        {
            if (source_derived.size() < static_derived.size())
                source_derived.resize(static_derived.size(), 0);
            for (std::size_t b = 0; b < static_derived.size(); ++b)
                source_derived[b] |= static_derived[b];
        }
    }

    std::vector<std::uint64_t> source;
    std::vector<std::uint64_t> source_derived;
    DerivedAtomsBuffer source_derived_atoms;
    std::vector<std::uint64_t> successor;
    std::vector<std::uint32_t> candidates;
    std::vector<std::uint32_t> adds;
    ValueBuffer<std::uint32_t> bindings;
    std::vector<std::uint64_t> keys;
    std::vector<std::uint32_t> order;
    AtomSet atoms;

    /// The atom filters of the join steps of each schema's precondition and of each conditional effect.
    std::vector<std::vector<std::uint32_t>> schema_filters;
    std::vector<std::vector<std::vector<std::uint32_t>>> effect_filters;
    /// Per schema, per conditional effect: its delete and add patterns.
    std::vector<std::vector<std::pair<std::vector<PatternAtoms>, std::vector<PatternAtoms>>>> effect_atoms;
    /// Per schema, per conditional effect over the schema's parameters alone whose
    /// condition reads only fluent and derived literals: the condition's literals,
    /// looked up directly by the action's binding instead of through a join.
    std::vector<std::vector<std::optional<UnjoinedCondition>>> effect_tests;
    /// Per schema, per conditional effect without such tests: a matcher of its static
    /// literals and equalities, which binds its extra parameters.
    std::vector<std::vector<std::optional<ConditionMatcher>>> effect_instances;
    /// No atoms: the matchers of static literals read none.
    AtomSet no_atoms;
    /// Per schema with conditional effects: their atoms per action.
    ActionEffectAtoms action_effect_atoms;
    std::vector<char> lists_effect_atoms;
    /// Per schema: the fluent and derived literals of its precondition without
    /// parameters, tested once per state before the join (a state that lacks such
    /// an atom skips the schema), and, where the join binds its parameters in at
    /// most one step, its negative fluent and derived literals, tested by their
    /// atoms on each binding the join passes; the matcher of the other literals.
    /// The atom patterns of `moved_literals` are what the tests read.
    std::vector<ConditionPattern> moved_literals;
    std::vector<std::optional<UnjoinedCondition>> precondition_tests;
    std::vector<std::optional<ConditionMatcher>> joins;
    std::vector<ConditionPattern> joined_literals;

    /// Per schema: the predicates of the positive fluent and derived literals its
    /// join reads. A state without any atom of one of them skips the schema, and
    /// whether a predicate has atoms is settled once per state (`seen_in`).
    std::vector<std::vector<std::pair<PredicateKind, std::uint32_t>>> joined_predicates;
    std::array<std::vector<std::uint64_t>, num_predicate_kinds> seen_in;   ///< per predicate: the expansion that settled it
    std::array<std::vector<char>, num_predicate_kinds> has_atoms;
    std::uint64_t expansion = 0;

    bool has_atoms_of(PredicateKind kind, std::uint32_t predicate)
    {
        const auto k = std::size_t(kind);
        if (seen_in[k][predicate] != expansion) [[unlikely]]
            settle_atoms_of(kind, predicate);
        return has_atoms[k][predicate];
    }
    [[gnu::noinline]] void settle_atoms_of(PredicateKind kind, std::uint32_t predicate)
    {
        const auto k = std::size_t(kind);
        {
            seen_in[k][predicate] = expansion;
            bool any = false;
            if (atoms.masked(kind))
            {
                if (const auto* mask = atoms.predicate_mask(kind, predicate))
                {
                    const auto& truth = atoms.truth(kind).blocks();
                    const auto n = std::min(truth.size(), atoms.mask_width(kind));
                    for (std::size_t b = 0; b < n && !any; ++b)
                        any = (truth[b] & mask[b]) != 0;
                }
            }
            else
                any = !atoms.atoms_of(kind, predicate).empty();
            has_atoms[k][predicate] = any;
        }
    }

    /// Per schema whose precondition joins nothing (schemas without parameters,
    /// as tasks ground by their authors have by the hundreds, among them).
    std::vector<std::optional<UnjoinedCondition>> unjoined_preconditions;

    bool source_holds(PredicateKind kind, std::uint32_t atom) const noexcept
    {
        return test_bit(kind == PredicateKind::Fluent ? source : source_derived, atom);
    }

    /// Ground tasks: the conditional effects of each action (from an offset), each as one
    /// run of numbers: its condition's positive tests, its negated tests, its deletes and
    /// its adds. Tests are positions in `source_bits`.
    struct GroundEffect
    {
        std::uint32_t tests;
        std::uint32_t negated;
        std::uint32_t deletes;
        std::uint32_t adds;
        std::uint32_t end;
    };
    std::vector<std::uint32_t> ground_effect_offsets;
    std::vector<GroundEffect> ground_effects;
    std::vector<std::uint32_t> ground_effect_items;
    std::size_t ground_fluent_blocks = 0;
    std::size_t ground_derived_blocks = 0;
    std::vector<std::uint64_t> source_bits;  ///< the fluent blocks, then the derived ones
    std::vector<std::uint32_t> fired;

    void compile_ground_effects(const Task<GroundTag>& task)
    {
        const auto num_variables = task.get_num_variables();
        ground_fluent_blocks = DynamicBitset::num_blocks_for(num_variables);
        std::size_t derived_bound = 0;
        for (const auto& action : task.get_actions())
            for (const auto& effect : action.conditional_effects)
                for (const auto* atoms : { &effect.condition.positive_derived, &effect.condition.negative_derived })
                    for (const auto a : *atoms)
                        derived_bound = std::max<std::size_t>(derived_bound, std::size_t(a) + 1);
        ground_derived_blocks = DynamicBitset::num_blocks_for(derived_bound);
        const auto derived_position = [&](std::uint32_t a) { return static_cast<std::uint32_t>(ground_fluent_blocks * 64 + a); };
        const auto position = [](std::size_t size) { return static_cast<std::uint32_t>(size); };
        auto& items = ground_effect_items;
        ground_effect_offsets.assign(1, 0);
        for (const auto& action : task.get_actions())
        {
            for (const auto& effect : action.conditional_effects)
            {
                auto& code = ground_effects.emplace_back();
                const auto& condition = effect.condition;
                code.tests = position(items.size());
                items.insert(items.end(), condition.positive_fluent.begin(), condition.positive_fluent.end());
                for (const auto a : condition.positive_derived)
                    items.push_back(derived_position(a));
                code.negated = position(items.size());
                items.insert(items.end(), condition.negative_fluent.begin(), condition.negative_fluent.end());
                for (const auto a : condition.negative_derived)
                    items.push_back(derived_position(a));
                code.deletes = position(items.size());
                items.insert(items.end(), effect.del.begin(), effect.del.end());
                code.adds = position(items.size());
                items.insert(items.end(), effect.add.begin(), effect.add.end());
                code.end = position(items.size());
            }
            ground_effect_offsets.push_back(position(ground_effects.size()));
        }
    }

    const ConditionMatcher& join_matcher(const Task<LiftedTag>& task, std::uint32_t schema) const
    {
        if (schema < joins.size() && joins[schema])
            return *joins[schema];
        return task.get_schema_matchers()[schema];
    }

    void make_effect_atoms(const Task<Tag>& task, std::uint32_t schema, std::span<const std::uint32_t> binding, std::size_t registered, ActionEffectAtoms::Entry& entry)
    {
        const auto& registry = task.get_atoms();
        entry.literals.clear();
        entry.deletes.clear();
        entry.adds.clear();
        entry.effects.clear();
        entry.too_many = false;
        bool all_numbered = true;
        auto number = [&](std::optional<std::uint32_t> atom) {
            all_numbered = all_numbered && atom.has_value();
            return atom.value_or(ActionEffectAtoms::missing);
        };
        const auto& effects = task.get_model().schemas[schema].conditional_effects;
        auto add_instance = [&](std::uint32_t e, std::span<const std::uint32_t> full, bool listed) {
            auto& counts = entry.effects.emplace_back();
            counts.effect = e;
            counts.listed = listed;
            // Static literals were settled when the instance was enumerated.
            for (const auto& literal : effects[e].condition.literals)
                if (literal.atom.kind != PredicateKind::Static)
                {
                    const auto objects = objects_of(literal.atom.terms, full);
                    entry.literals.push_back({ number(registry.find(literal.atom.kind, literal.atom.predicate, objects)), literal.atom.kind, literal.polarity });
                    ++counts.num_literals;
                }
            auto& [deletes, adds] = effect_atoms[schema][e];
            for (auto& p : deletes)
                entry.deletes.push_back(number(p.find(registry, full)));
            for (auto& p : adds)
                entry.adds.push_back(number(p.find(registry, full)));
            counts.num_deletes = static_cast<std::uint32_t>(deletes.size());
            counts.num_adds = static_cast<std::uint32_t>(adds.size());
        };
        for (std::uint32_t e = 0; e < effects.size() && !entry.too_many; ++e)
        {
            if (effect_tests[schema][e])
            {
                add_instance(e, binding, false);
                continue;
            }
            effect_instances[schema][e]->match(no_atoms, binding, false, [&](std::span<const std::uint32_t> full) {
                if (entry.too_many || entry.effects.size() >= ActionEffectAtoms::max_instances)
                {
                    entry.too_many = true;
                    return;
                }
                add_instance(e, full, true);
            });
        }
        if (entry.too_many)
        {
            entry.literals.clear();
            entry.deletes.clear();
            entry.adds.clear();
            entry.effects.clear();
            // Which instances the static atoms admit does not change.
            all_numbered = true;
        }
        entry.registered = all_numbered ? ActionEffectAtoms::complete : registered;
    }

    /// Applies the entry's effects to the successor; false, with the successor partly
    /// changed, when a listed instance fires an add the registry does not number yet:
    /// numbered here, new atoms could get other numbers than the join gives them,
    /// which numbers them in the order it finds them.
    bool apply_effect_atoms(Task<Tag>& task, std::uint32_t schema, std::span<const std::uint32_t> binding, ActionEffectAtoms::Entry& entry)
    {
        std::size_t literal = 0;
        std::size_t deleted = 0;
        std::size_t added = 0;
        for (const auto& counts : entry.effects)
        {
            bool fires = true;
            for (std::uint32_t i = 0; i < counts.num_literals && fires; ++i)
            {
                const auto& l = entry.literals[literal + i];
                fires = (l.atom != ActionEffectAtoms::missing && source_holds(l.kind, l.atom)) == l.polarity;
            }
            if (fires)
            {
                for (std::uint32_t i = 0; i < counts.num_deletes; ++i)
                    if (const auto atom = entry.deletes[deleted + i]; atom != ActionEffectAtoms::missing)
                        reset_bit(successor, atom);
                for (std::uint32_t i = 0; i < counts.num_adds; ++i)
                {
                    auto& atom = entry.adds[added + i];
                    if (atom == ActionEffectAtoms::missing)
                    {
                        if (counts.listed)
                            return false;
                        atom = effect_atoms[schema][counts.effect].second[i].intern(task.get_atoms(), binding);
                    }
                    adds.push_back(atom);
                }
            }
            literal += counts.num_literals;
            deleted += counts.num_deletes;
            added += counts.num_adds;
        }
        return true;
    }

    /// The bindings the tree takes (BindingTree::build), matched as ground actions are;
    /// per item, its action once made. The other schemas are joined, each prepared at its
    /// first use.
    std::vector<char> join_prepared;
    std::vector<ConditionPattern> join_preconditions;
    BindingTree tree;
    std::vector<std::uint32_t> items;
    std::vector<const ActionData*> tree_actions;
    std::vector<std::uint32_t> joined_schemas;

    /// Per schema of more than one parameter whose bindings the task packs into words.
    std::vector<char> keyed_schemas;

    /// Per schema: its bindings by the atoms its precondition reads, and the
    /// bindings of the current schema put in order for it.
    std::vector<BindingMemo> binding_memos;
    std::size_t binding_memo_budget = std::size_t(32) << 20;
    ValueBuffer<std::uint32_t> ordered_bindings;
};

template<typename Tag>
SuccessorGenerator<Tag>::SuccessorGenerator(unsigned int number,
                                            std::shared_ptr<Task<Tag>> task,
                                            std::shared_ptr<quon::ExecutionContext> execution_context,
                                            std::shared_ptr<StateRepository<Tag>> state_repository) :
    m_number(number),
    m_task(std::move(task)),
    m_execution_context(std::move(execution_context)),
    m_state_repository(std::move(state_repository))
{
    if (!m_task)
        throw std::invalid_argument("SuccessorGenerator: the task is empty.");
    if (!m_state_repository)
        throw std::invalid_argument("SuccessorGenerator: the state repository is empty.");
    if (m_state_repository->get_task() != m_task)
        throw std::invalid_argument("SuccessorGenerator: the state repository belongs to another task.");
    m_scratch = std::make_unique<Scratch>(m_task->get_atoms());
    if constexpr (std::is_same_v<Tag, LiftedTag>)
    {
        // The schemas the tree does not take are joined.
        auto& s = *m_scratch;
        s.joined_schemas.resize(m_task->get_model().schemas.size());
        std::iota(s.joined_schemas.begin(), s.joined_schemas.end(), 0U);
        prepare_atom_set();
        build_tree();
    }
    if constexpr (std::is_same_v<Tag, GroundTag>)
        m_scratch->compile_ground_effects(*m_task);
    for (std::uint32_t i = 0; i < m_task->get_model().schemas.size() && std::is_same_v<Tag, LiftedTag>; ++i)
    {
        const auto& schema = m_task->get_model().schemas[i];
        auto& effects = m_scratch->effect_atoms.emplace_back();
        auto& tests = m_scratch->effect_tests.emplace_back();
        auto& instances = m_scratch->effect_instances.emplace_back();
        for (const auto& effect : schema.conditional_effects)
        {
            auto& test = tests.emplace_back();
            auto& instance = instances.emplace_back();
            const auto& literals = effect.condition.literals;
            if (effect.extra_parameter_domains.empty() && effect.condition.equalities.empty()
                && std::none_of(literals.begin(), literals.end(), [](const LiteralPattern& l) { return l.atom.kind == PredicateKind::Static; }))
                test = UnjoinedCondition::literals_of(effect.condition, m_task->get_num_objects());
            else if (std::is_same_v<Tag, LiftedTag> && extra_bindings(effect) <= ActionEffectAtoms::max_extra_bindings)
            {
                // Its instances are the bindings its static literals admit (the literals of
                // derived predicates static atoms decide among them).
                ConditionPattern static_part { {}, effect.condition.equalities };
                for (const auto& literal : m_task->static_for_joins(effect.condition).literals)
                    if (literal.atom.kind == PredicateKind::Static)
                        static_part.literals.push_back(literal);
                auto domains = schema.parameter_domains;
                domains.insert(domains.end(), effect.extra_parameter_domains.begin(), effect.extra_parameter_domains.end());
                instance.emplace(static_part, std::move(domains), schema.arity(), m_task->get_join_static_atom_set());
            }
            auto& [deletes, adds] = effects.emplace_back();
            for (const auto& p : effect.delete_effects)
                deletes.emplace_back(p, m_task->get_num_objects());
            for (const auto& p : effect.add_effects)
                adds.emplace_back(p, m_task->get_num_objects());
        }
        bool all_listed = true;
        for (std::size_t e = 0; e < tests.size(); ++e)
            all_listed = all_listed && (tests[e] || instances[e]);
        m_scratch->lists_effect_atoms.push_back(std::is_same_v<Tag, LiftedTag> && !tests.empty() && all_listed);
    }
}

template<typename Tag>
void SuccessorGenerator<Tag>::build_tree()
{
    if constexpr (std::is_same_v<Tag, LiftedTag>)
    {
        auto& s = *m_scratch;
        const auto in_tree = s.tree.build(*m_task);
        s.tree_actions.assign(s.tree.num_items(), nullptr);
        std::erase_if(s.joined_schemas, [&](std::uint32_t i) { return in_tree[i] != 0; });
    }
}

template<typename Tag>
void SuccessorGenerator<Tag>::prepare_atom_set()
{
    if constexpr (std::is_same_v<Tag, LiftedTag>)
    {
        auto& s = *m_scratch;
        const auto& schemas = m_task->get_model().schemas;
        // The atom set groups only what joins may read: preconditions and effect conditions.
        // An empty mark list would mean "group all"; a predicate number no atom has marks
        // "none". Small states are cheaper to intersect with masks than to regroup for
        // every state.
        std::vector<bool> fluent_read, derived_read;
        for (const auto& schema : schemas)
        {
            AtomSet::mark_predicates(m_task->static_for_joins(schema.precondition), fluent_read, derived_read);
            for (const auto& effect : schema.conditional_effects)
                AtomSet::mark_predicates(effect.condition, fluent_read, derived_read);
        }
        fluent_read.resize(fluent_read.size() + 1, false);
        derived_read.resize(derived_read.size() + 1, false);
        s.atoms.group_only(PredicateKind::Fluent, std::move(fluent_read));
        s.atoms.group_only(PredicateKind::Derived, std::move(derived_read));
        s.atoms.use_masks(PredicateKind::Fluent, max_masked_blocks);
        s.atoms.use_masks(PredicateKind::Derived, max_masked_blocks);
        s.effect_filters.resize(schemas.size());
        s.moved_literals.resize(schemas.size());
        s.joined_literals.resize(schemas.size());
        s.precondition_tests.resize(schemas.size());
        s.joins.resize(schemas.size());
        s.schema_filters.resize(schemas.size());
        s.keyed_schemas.resize(schemas.size(), 0);
        s.joined_predicates.resize(schemas.size());
        s.unjoined_preconditions.resize(schemas.size());
        s.join_prepared.resize(schemas.size(), 0);
        s.join_preconditions.resize(schemas.size());
        for (std::uint32_t i = 0; i < schemas.size(); ++i)
            s.binding_memos.emplace_back(std::vector<BindingMemo::Pattern> {}, false);
    }
}

template<typename Tag>
void SuccessorGenerator<Tag>::prepare_join(std::uint32_t i)
{
    if constexpr (std::is_same_v<Tag, LiftedTag>)
    {
        auto& s = *m_scratch;
        s.join_prepared[i] = 1;
        const auto& model = m_task->get_model();
        // Literals of the derived predicates static atoms decide are static in joins.
        const auto& static_atoms = m_task->get_join_static_atom_set();
        const auto& schema = m_task->get_model().schemas[i];
        // Kept: the tests of unjoined conditions point into it.
        const auto& precondition = s.join_preconditions[i] = m_task->static_for_joins(schema.precondition);
        s.keyed_schemas[i] = schema.arity() > 1 && m_task->packs_bindings(i);
        s.binding_memos[i] = BindingMemo(BindingMemo::patterns_of(precondition, schema.parameter_domains), schema.arity() > 0);
        // A condition that joins nothing enumerates the domains its static literals narrowed.
        ConditionMatcher whole(precondition, schema.parameter_domains, 0, static_atoms);
        if (auto unjoined = UnjoinedCondition::of(precondition, whole, m_task->get_num_objects()))
        {
            s.unjoined_preconditions[i] = std::move(unjoined);
            s.joins[i] = std::move(whole);
            return;
        }
        auto has_variables = [](const LiteralPattern& literal) {
            return std::any_of(literal.atom.terms.begin(), literal.atom.terms.end(), [](const Term& t) { return t.is_variable; });
        };
        // Literals without parameters, and negative ones, are tested by their atoms
        // rather than joined: before the join, and on each binding it passes.
        auto split = [&](bool move_negative) {
            ConditionPattern moved;
            ConditionPattern joined { {}, precondition.equalities };
            for (const auto& literal : precondition.literals)
            {
                const bool dynamic = literal.atom.kind != PredicateKind::Static;
                const bool move = dynamic && (!has_variables(literal) || (move_negative && !literal.polarity));
                (move ? moved : joined).literals.push_back(literal);
            }
            return std::pair(std::move(moved), std::move(joined));
        };
        // The join starts from the fluent literal of which the initial state holds the
        // smallest share of the atoms it can match: where a cursor or a robot is.
        const auto rarest = [&](const ConditionPattern& condition) -> std::optional<std::uint32_t> {
            std::optional<std::uint32_t> best;
            double best_share = 2.0;
            for (std::uint32_t j = 0; j < condition.literals.size(); ++j)
            {
                const auto& literal = condition.literals[j];
                if (!literal.polarity || literal.atom.kind != PredicateKind::Fluent || !has_variables(literal))
                    continue;
                double possible = 1.0;
                std::vector<std::uint32_t> seen;
                for (const auto& t : literal.atom.terms)
                    if (t.is_variable && std::find(seen.begin(), seen.end(), t.value) == seen.end())
                    {
                        seen.push_back(t.value);
                        possible *= double(std::max<std::size_t>(schema.parameter_domains[t.value].size(), 1));
                    }
                std::size_t initially = 0;
                for (const auto& atom : model.initial_fluent_atoms)
                    if (atom.predicate == literal.atom.predicate && atom.objects.size() == literal.atom.terms.size())
                    {
                        bool admitted = true;
                        for (std::size_t k = 0; k < atom.objects.size() && admitted; ++k)
                        {
                            const auto& t = literal.atom.terms[k];
                            const auto& domain = schema.parameter_domains[t.value];
                            admitted = t.is_variable ? std::binary_search(domain.begin(), domain.end(), atom.objects[k]) : t.value == atom.objects[k];
                        }
                        initially += admitted ? 1 : 0;
                    }
                if (const auto share = double(initially) / possible; share < best_share)
                {
                    best_share = share;
                    best = j;
                }
            }
            return best;
        };
        auto [moved, joined] = split(true);
        ConditionMatcher matcher(joined, schema.parameter_domains, 0, static_atoms, rarest(joined), true);
        if (!moved.literals.empty() && matcher.num_join_steps() > 1)
        {
            // Negative literals prune a longer join early: they stay in it.
            std::tie(moved, joined) = split(false);
            matcher = ConditionMatcher(joined, schema.parameter_domains, 0, static_atoms, rarest(joined), true);
        }
        matcher.order_static_groups_by_binding();
        s.schema_filters[i] = matcher.add_filters(s.atoms);
        // A state without atoms of a predicate the join reads skips the schema; the first
        // step finds an empty predicate at once by itself.
        const auto first = matcher.first_join_literal();
        auto& predicates = s.joined_predicates[i];
        for (std::uint32_t j = 0; j < joined.literals.size(); ++j)
        {
            const auto& literal = joined.literals[j];
            const auto kind = literal.atom.kind;
            const std::pair key(kind, literal.atom.predicate);
            const bool read_first = first && joined.literals[*first].atom.kind == kind && joined.literals[*first].atom.predicate == key.second;
            if (!literal.polarity || kind == PredicateKind::Static || read_first || std::find(predicates.begin(), predicates.end(), key) != predicates.end())
                continue;
            predicates.push_back(key);
            auto& seen = s.seen_in[std::size_t(kind)];
            if (literal.atom.predicate >= seen.size())
            {
                seen.resize(std::size_t(literal.atom.predicate) + 1, ~std::uint64_t(0));
                s.has_atoms[std::size_t(kind)].resize(seen.size(), 0);
            }
        }
        s.joins[i] = std::move(matcher);
        if (!moved.literals.empty())
        {
            s.moved_literals[i] = std::move(moved);
            s.precondition_tests[i] = UnjoinedCondition::literals_of(s.moved_literals[i], m_task->get_num_objects());
        }
        s.joined_literals[i] = std::move(joined);
    }
}

template<typename Tag>
SuccessorGenerator<Tag>::~SuccessorGenerator() = default;

template<typename Tag>
Node<Tag> SuccessorGenerator<Tag>::get_initial_node()
{
    return Node<Tag>(m_state_repository->get_initial_state(), 0.0);
}

template<typename Tag>
Node<Tag> SuccessorGenerator<Tag>::get_node(std::uint32_t state_index)
{
    return Node<Tag>(m_state_repository->get_state(state_index), 0.0);
}

template<typename Tag>
std::vector<LabeledNode<Tag>> SuccessorGenerator<Tag>::get_labeled_successor_nodes(const Node<Tag>& node)
{
    if (node.get_state().get_state_repository() != m_state_repository)
        throw std::invalid_argument("SuccessorGenerator: the node's state belongs to another state repository.");
    std::vector<Transition> transitions;
    expand(node.get_state().get_index().value, transitions);
    std::vector<LabeledNode<Tag>> result;
    result.reserve(transitions.size());
    for (const auto& t : transitions)
        result.emplace_back(make_action_view(*t.action), Node<Tag>(m_state_repository->get_state(t.successor), node.get_g() + t.action->cost));
    return result;
}

template<>
void SuccessorGenerator<GroundTag>::expand(std::uint32_t state, std::vector<Transition>& out)
{
    out.clear();
    auto& s = *m_scratch;
    auto& repository = *m_state_repository;
    s.load_source(repository, state, {});
    const auto num_variables = m_task->get_num_variables();
    s.source.resize(DynamicBitset::num_blocks_for(num_variables), 0);

    if (!s.ground_effects.empty())
    {
        s.source_bits.assign(s.ground_fluent_blocks + s.ground_derived_blocks, 0);
        std::copy_n(s.source.begin(), std::min(s.source.size(), s.ground_fluent_blocks), s.source_bits.begin());
        std::copy_n(s.source_derived.begin(),
                    std::min(s.source_derived.size(), s.ground_derived_blocks),
                    s.source_bits.begin() + static_cast<std::ptrdiff_t>(s.ground_fluent_blocks));
    }
    s.candidates.clear();
    // The tree numbers derived atom a as proposition num_variables + a.
    const auto fluent_holds = [&](std::uint32_t v) { return test_bit(s.source, v); };
    const auto derived_holds = [&](std::uint32_t a) { return test_bit(s.source_derived, a); };
    const auto block = [](std::span<const std::uint64_t> blocks, std::size_t b) { return b < blocks.size() ? blocks[b] : std::uint64_t(0); };
    const auto fluent_blocks = num_variables / 64;
    const auto derived_shift = num_variables % 64;
    const auto word = [&](std::size_t w) -> std::uint64_t {
        if (w < fluent_blocks)
            return s.source[w];
        // Fluent bits low, derived bits from num_variables % 64 up; then derived words.
        const auto d = w - fluent_blocks;
        if (derived_shift == 0)
            return block(s.source_derived, d);
        const auto below = d == 0 ? block(s.source, w) & ((std::uint64_t(1) << derived_shift) - 1) : block(s.source_derived, d - 1) >> (64 - derived_shift);
        return below | (block(s.source_derived, d) << derived_shift);
    };
    m_task->get_action_match_tree().collect([&](std::uint32_t p) { return p < num_variables ? fluent_holds(p) : derived_holds(p - num_variables); },
                                            word,
                                            s.candidates);
    std::sort(s.candidates.begin(), s.candidates.end());

    const auto& actions = m_task->get_actions();
    for (const auto c : s.candidates)
    {
        const auto& action = actions[c];
        copy_blocks(s.successor, s.source);
        if (action.conditional_effects.empty())
        {
            for (const auto v : action.del)
                reset_bit(s.successor, v);
            for (const auto v : action.add)
                set_bit(s.successor, v);
        }
        else
        {
            // Conditions read the source state; all deletes go before all adds.
            // The successor has a block for every variable.
            const auto* items = s.ground_effect_items.data();
            const auto* bits = s.source_bits.data();
            auto* successor = s.successor.data();
            const auto holds = [bits](std::uint32_t n) { return (bits[n / 64] >> (n % 64)) & 1; };
            for (const auto v : action.del)
                successor[v / 64] &= ~(std::uint64_t(1) << (v % 64));
            const auto first = s.ground_effect_offsets[c];
            const auto last = s.ground_effect_offsets[c + 1];
            s.fired.resize(std::max<std::size_t>(s.fired.size(), last - first));
            std::size_t num_fired = 0;
            for (auto e = first; e < last; ++e)
            {
                const auto& effect = s.ground_effects[e];
                if (!std::all_of(items + effect.tests, items + effect.negated, holds) || std::any_of(items + effect.negated, items + effect.deletes, holds))
                    continue;
                s.fired[num_fired++] = e;
                for (auto i = effect.deletes; i < effect.adds; ++i)
                    successor[items[i] / 64] &= ~(std::uint64_t(1) << (items[i] % 64));
            }
            for (const auto v : action.add)
                successor[v / 64] |= std::uint64_t(1) << (v % 64);
            for (std::size_t f = 0; f < num_fired; ++f)
                for (auto i = s.ground_effects[s.fired[f]].adds; i < s.ground_effects[s.fired[f]].end; ++i)
                    successor[items[i] / 64] |= std::uint64_t(1) << (items[i] % 64);
        }
        out.push_back(Transition { &action, repository.get_or_create_state(s.successor).first });
    }
}

template<>
void SuccessorGenerator<LiftedTag>::expand(std::uint32_t state, std::vector<Transition>& out)
{
    out.clear();
    auto& s = *m_scratch;
    auto& repository = *m_state_repository;
    auto& task = *m_task;
    s.load_source(repository, state, task.get_static_derived_atoms().blocks());
    const auto& model = task.get_model();
    ++s.expansion;
    // Joins and the conditional effects left to them read the state as an atom set, set
    // when first needed: a state whose schemas the tree decides needs none.
    bool atoms_assigned = false;
    const auto assign_atoms = [&] {
        if (atoms_assigned)
            return;
        atoms_assigned = true;
        s.atoms.assign(PredicateKind::Fluent, s.source);
        // Without axioms no state has derived atoms.
        if (!model.axioms.empty())
            s.atoms.assign(PredicateKind::Derived, s.source_derived);
    };

    // Applies the action of a binding to the source state.
    const auto apply = [&](std::uint32_t schema, std::span<const std::uint32_t> binding, const ActionData& action) {
        const auto& effect_matchers = task.get_effect_matchers()[schema];
        copy_blocks(s.successor, s.source);
        for (const auto v : action.del)
            reset_bit(s.successor, v);
        // Conditional effects read the source state; their adds go last so that they win over deletes.
        s.adds.clear();
        if (s.lists_effect_atoms[schema])
        {
            const auto registered = task.get_atoms().registration_order(PredicateKind::Fluent).size()
                                    + task.get_atoms().registration_order(PredicateKind::Derived).size();
            bool fresh = false;
            if (auto* entry = &s.action_effect_atoms.entry(action, registered, fresh))
            {
                if (fresh)
                    s.make_effect_atoms(task, schema, binding, registered, *entry);
                if (!entry->too_many)
                {
                    if (s.apply_effect_atoms(task, schema, binding, *entry))
                    {
                        for (const auto v : action.add)
                            set_bit(s.successor, v);
                        for (const auto v : s.adds)
                            set_bit(s.successor, v);
                        out.push_back(Transition { &action, repository.get_or_create_state(s.successor).first });
                        return;
                    }
                    // The joins below number new atoms in their order, on a fresh successor.
                    copy_blocks(s.successor, s.source);
                    for (const auto v : action.del)
                        reset_bit(s.successor, v);
                    s.adds.clear();
                }
            }
        }
        for (std::uint32_t e = 0; e < effect_matchers.size(); ++e)
        {
            auto& [deletes, adds] = s.effect_atoms[schema][e];
            auto fire = [&](std::span<const std::uint32_t> full) {
                for (auto& p : deletes)
                    if (const auto atom = p.find(task.get_atoms(), full))
                        reset_bit(s.successor, *atom);
                for (auto& p : adds)
                    s.adds.push_back(p.intern(task.get_atoms(), full));
            };
            if (auto& tests = s.effect_tests[schema][e])
            {
                if (tests->holds(task.get_atoms(), binding, [&](PredicateKind kind, std::uint32_t atom) { return s.source_holds(kind, atom); }))
                    fire(binding);
                continue;
            }
            assign_atoms();
            if (s.effect_filters[schema].empty())
                for (const auto& matcher : effect_matchers)
                    s.effect_filters[schema].push_back(matcher.add_filters(s.atoms));
            effect_matchers[e].match(s.atoms, binding, false, s.effect_filters[schema][e], fire);
        }
        for (const auto v : action.add)
            set_bit(s.successor, v);
        for (const auto v : s.adds)
            set_bit(s.successor, v);
        out.push_back(Transition { &action, repository.get_or_create_state(s.successor).first });
    };

    s.tree.select(task.get_atoms(), s.source, s.source_derived, s.items);
    std::size_t cursor = 0;
    std::size_t next_joined = 0;
    while (true)
    {
        // The schemas in order: the next one the tree yields items of, or the next joined one.
        const auto from_tree = cursor < s.items.size() ? s.tree.schema_of(s.items[cursor]) : ~std::uint32_t(0);
        const auto joined = next_joined < s.joined_schemas.size() ? s.joined_schemas[next_joined] : ~std::uint32_t(0);
        if (from_tree == ~std::uint32_t(0) && joined == ~std::uint32_t(0))
            break;
        if (from_tree < joined)
        {
            for (; cursor < s.items.size() && s.tree.schema_of(s.items[cursor]) == from_tree; ++cursor)
            {
                const auto item = s.items[cursor];
                const auto binding = s.tree.binding_of(item);
                auto& action = s.tree_actions[item];
                if (!action)
                    action = &task.get_or_create_action(from_tree, binding);
                apply(from_tree, binding, *action);
            }
            continue;
        }
        ++next_joined;
        const auto schema = joined;
        if (!s.join_prepared[schema])
            prepare_join(schema);
        assign_atoms();
        const auto arity = model.schemas[schema].arity();
        auto& memo = s.binding_memos[schema];
        std::optional<BindingMemo::Bindings> remembered;
        if (memo.active())
            remembered = memo.find(task.get_atoms(), s.source, s.source_derived, s.binding_memo_budget);
        std::size_t count = 0;
        const std::uint32_t* objects = s.bindings.data();
        bool in_order = true;
        // The bindings of the schema in the state, into s.bindings (as many as `count`).
        auto join = [&] {
            s.bindings.clear();
            const ConditionMatcher* matcher = &s.join_matcher(task, schema);
            const std::span<const std::uint32_t> filters = s.schema_filters[schema];
            auto& tests = s.precondition_tests[schema];
            auto source_holds = [&](PredicateKind kind, std::uint32_t atom) { return s.source_holds(kind, atom); };
            if (tests && !tests->ground_literals_hold(task.get_atoms(), source_holds))
                return;
            const auto& needed = s.joined_predicates[schema];
            if (!std::all_of(needed.begin(), needed.end(), [&](const auto& p) { return s.has_atoms_of(p.first, p.second); }))
                return;
            if (auto& unjoined = s.unjoined_preconditions[schema])
                unjoined->enumerate(
                    task.get_atoms(),
                    *matcher,
                    [&](PredicateKind kind, std::uint32_t atom) { return s.source_holds(kind, atom); },
                    [&](std::span<const std::uint32_t> binding) {
                        s.bindings.append(binding);
                        ++count;
                    });
            if (!s.unjoined_preconditions[schema])
                matcher->match(s.atoms, {}, false, filters, [&](std::span<const std::uint32_t> binding) {
                    if (tests && !tests->other_literals_hold(task.get_atoms(), binding, source_holds))
                        return;
                    s.bindings.append(binding);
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
                return std::lexicographical_compare(s.bindings.data() + std::size_t(a) * arity,
                                                    s.bindings.data() + std::size_t(a + 1) * arity,
                                                    s.bindings.data() + std::size_t(b) * arity,
                                                    s.bindings.data() + std::size_t(b + 1) * arity);
            };
            // The join mostly emits its bindings in order already: then they are read as they are.
            for (std::uint32_t b = 1; b < count && in_order && arity > 0; ++b)
                in_order = !binding_less(b, b - 1);
            // Bindings out of order that pack into words are sorted as those words, and read
            // back one at a time after the others (unless the memo keeps them in order).
            keyed = !in_order && s.keyed_schemas[schema] && !memo.active();
            if (keyed)
            {
                s.keys.clear();
                for (std::size_t b = 0; b < count; ++b)
                    s.keys.push_back(task.pack_binding(std::span<const std::uint32_t>(s.bindings.data() + b * arity, arity)));
                std::sort(s.keys.begin(), s.keys.end());
                s.bindings.resize(std::size_t(count + 1) * arity);
            }
            else if (!in_order)
            {
                s.order.resize(count);
                std::iota(s.order.begin(), s.order.end(), 0U);
                // Most states bring only a few bindings out of order: sorting them by insertion
                // keeps the comparisons inline.
                if (count <= 16)
                    for (std::size_t i = 1; i < count; ++i)
                    {
                        const auto b = s.order[i];
                        auto j = i;
                        for (; j > 0 && binding_less(b, s.order[j - 1]); --j)
                            s.order[j] = s.order[j - 1];
                        s.order[j] = b;
                    }
                else
                    std::sort(s.order.begin(), s.order.end(), binding_less);
            }
            if (memo.active())
            {
                if (!in_order)
                {
                    s.ordered_bindings.clear();
                    for (const auto b : s.order)
                        s.ordered_bindings.append(std::span<const std::uint32_t>(s.bindings.data() + std::size_t(b) * arity, arity));
                    s.bindings.swap(s.ordered_bindings);
                    in_order = true;
                }
                memo.insert(std::span<const std::uint32_t>(s.bindings.data(), count * arity), count, s.binding_memo_budget);
            }
            objects = s.bindings.data();
        }
        if (count == 0)
            continue;
        for (std::size_t k = 0; k < count; ++k)
        {
            std::span<const std::uint32_t> binding;
            if (keyed)
            {
                const std::span<std::uint32_t> decoded(s.bindings.data() + count * arity, arity);
                task.unpack_binding(s.keys[k], decoded);
                binding = decoded;
            }
            else
            {
                const auto b = in_order ? std::uint32_t(k) : s.order[k];
                binding = std::span<const std::uint32_t>(objects + std::size_t(b) * arity, arity);
            }
            apply(schema, binding, task.get_or_create_action(schema, binding));
        }
    }
}

template class SuccessorGenerator<GroundTag>;
template class SuccessorGenerator<LiftedTag>;

}
