#include "dremo/planning/successor_generator.hpp"

#include "common/hash.hpp"

#include <algorithm>
#include <array>
#include <bit>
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

constexpr std::size_t max_masked_blocks = 8;
constexpr std::size_t max_other_starts = 3;
constexpr std::size_t max_isolated_start = 2;

/// Schemas whose static literals admit few bindings: schemas without parameters,
/// as tasks ground by their authors have by the hundreds, and schemas whose static
/// relations pin their parameters down. Each admitted binding's fluent and derived
/// literals become the condition of one item of a match tree over the atoms they
/// name, so that a state yields its applicable (schema, binding) pairs as the ground
/// generator finds its actions, without a join. Items are numbered by schema, then
/// binding. The tree numbers the named atoms itself; a registry atom is mapped to
/// the tree's number once the registry numbers it (until then no state holds it).
class InstantiatedSchemas
{
public:
    /// Schemas whose parameters' domains multiply to more are joined per state.
    static constexpr std::size_t max_schema_bindings = std::size_t(1) << 15;
    static constexpr std::size_t max_items = std::size_t(1) << 15;

    /// Per schema, whether its bindings are items; `candidates` says which may be.
    std::vector<char> build(const TaskModel& model, const AtomSet& static_atoms, const std::vector<char>& candidates)
    {
        std::vector<char> instantiated(model.schemas.size(), 0);
        std::vector<MatchTree::Condition> conditions;
        const AtomSet no_atoms(static_atoms.registry());
        for (std::uint32_t i = 0; i < model.schemas.size(); ++i)
        {
            m_first_item.push_back(static_cast<std::uint32_t>(m_schema_of.size()));
            const auto& schema = model.schemas[i];
            const auto arity = schema.arity();
            std::size_t product = 1;
            for (const auto& domain : schema.parameter_domains)
                product = std::min(product * domain.size(), max_schema_bindings + 1);
            const auto& literals = schema.precondition.literals;
            const bool parameters_only = std::all_of(literals.begin(), literals.end(), [&](const LiteralPattern& l) {
                return std::all_of(l.atom.terms.begin(), l.atom.terms.end(), [&](const Term& t) { return !t.is_variable || t.value < arity; });
            });
            if (!candidates[i] || product > max_schema_bindings || !parameters_only || m_schema_of.size() + product > max_items)
                continue;
            ConditionPattern static_part { {}, schema.precondition.equalities };
            for (const auto& literal : literals)
                if (literal.atom.kind == PredicateKind::Static)
                    static_part.literals.push_back(literal);
            std::vector<std::uint32_t> bindings;
            std::uint32_t num_bindings = 0;
            ConditionMatcher(static_part, schema.parameter_domains, 0, static_atoms).match(no_atoms, {}, false, [&](std::span<const std::uint32_t> binding) {
                bindings.insert(bindings.end(), binding.begin(), binding.end());
                ++num_bindings;
            });
            std::vector<std::uint32_t> order(num_bindings);
            std::iota(order.begin(), order.end(), 0U);
            const auto binding_of = [&](std::uint32_t b) { return std::span<const std::uint32_t>(bindings.data() + std::size_t(b) * arity, arity); };
            const auto less = [&](std::uint32_t a, std::uint32_t b) {
                const auto x = binding_of(a);
                const auto y = binding_of(b);
                return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
            };
            std::sort(order.begin(), order.end(), less);
            order.erase(std::unique(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return !less(a, b) && !less(b, a); }), order.end());
            instantiated[i] = 1;
            for (const auto b : order)
            {
                const auto binding = binding_of(b);
                auto& condition = conditions.emplace_back();
                for (const auto& literal : literals)
                {
                    if (literal.atom.kind == PredicateKind::Static)
                        continue;
                    std::vector<std::uint32_t> objects;
                    for (const auto& t : literal.atom.terms)
                        objects.push_back(t.is_variable ? binding[t.value] : t.value);
                    const auto found = m_propositions.try_emplace(std::tuple(literal.atom.kind, literal.atom.predicate, std::move(objects)), m_num_propositions);
                    if (found.second)
                        ++m_num_propositions;
                    condition.emplace_back(found.first->second, literal.polarity);
                }
                m_schema_of.push_back(i);
                m_num_items_with_parameters += arity > 0 ? 1 : 0;
                m_binding_offsets.push_back(static_cast<std::uint32_t>(m_bindings.size()));
                m_bindings.insert(m_bindings.end(), binding.begin(), binding.end());
            }
        }
        m_binding_offsets.push_back(static_cast<std::uint32_t>(m_bindings.size()));
        m_first_item.push_back(static_cast<std::uint32_t>(m_schema_of.size()));
        // The tree tests lower numbers first: the atoms of predicates of which the initial
        // state holds fewest (where a piece or the robot is, rather than which cells are
        // clear) come first, so that the tree's first tests rule out most items. Derived
        // atoms, which the initial state does not list, come last.
        std::vector<std::uint32_t> initially_true;
        for (const auto& atom : model.initial_fluent_atoms)
        {
            if (atom.predicate >= initially_true.size())
                initially_true.resize(std::size_t(atom.predicate) + 1, 0);
            ++initially_true[atom.predicate];
        }
        std::vector<std::tuple<bool, std::uint32_t, std::uint32_t>> order;  // (derived, atoms initially true of its predicate, number)
        for (const auto& [key, number] : m_propositions)
        {
            const auto [kind, predicate, objects] = std::tie(std::get<0>(key), std::get<1>(key), std::get<2>(key));
            const bool derived = kind == PredicateKind::Derived;
            // Atoms without objects are each their own predicate: the count tells nothing of them.
            const bool counted = !derived && !objects.empty() && predicate < initially_true.size();
            order.emplace_back(derived, counted ? initially_true[predicate] : 0, number);
        }
        std::sort(order.begin(), order.end());
        std::vector<std::uint32_t> renumbered(m_num_propositions);
        for (std::uint32_t r = 0; r < order.size(); ++r)
            renumbered[std::get<2>(order[r])] = r;
        for (auto& [key, number] : m_propositions)
            number = renumbered[number];
        for (auto& condition : conditions)
        {
            for (auto& [proposition, value] : condition)
                proposition = renumbered[proposition];
            // An atom required both true and false reaches no item: the tree tests it twice.
            std::sort(condition.begin(), condition.end());
        }
        m_tree = MatchTree(conditions);
        return instantiated;
    }

    bool empty() const noexcept { return m_schema_of.empty(); }
    std::size_t num_items_with_parameters() const noexcept { return m_num_items_with_parameters; }
    std::uint32_t schema_of(std::uint32_t item) const noexcept { return m_schema_of[item]; }
    /// The items of a schema among ascending items, from `cursor` on (past the items of
    /// earlier schemas), which it leaves past the schema's items.
    std::span<const std::uint32_t> items_of(std::uint32_t schema, std::span<const std::uint32_t> items, std::size_t& cursor) const noexcept
    {
        while (cursor < items.size() && items[cursor] < m_first_item[schema])
            ++cursor;
        const auto first = cursor;
        while (cursor < items.size() && items[cursor] < m_first_item[schema + 1])
            ++cursor;
        return items.subspan(first, cursor - first);
    }
    std::span<const std::uint32_t> binding_of(std::uint32_t item) const noexcept
    {
        return std::span<const std::uint32_t>(m_bindings.data() + m_binding_offsets[item], m_binding_offsets[item + 1] - m_binding_offsets[item]);
    }

    /// Replaces `items` by the items whose conditions hold in a state, ascending.
    void select(const AtomRegistry& registry, std::span<const std::uint64_t> fluent_blocks, std::span<const std::uint64_t> derived_blocks, std::vector<std::uint32_t>& items)
    {
        m_words.assign((m_num_propositions + 63) / 64, 0);
        for (const auto kind : { PredicateKind::Fluent, PredicateKind::Derived })
        {
            const auto k = std::size_t(kind);
            const auto registered = registry.registration_order(kind);
            for (; m_num_seen[k] < registered.size(); ++m_num_seen[k])
                resolve(registry, kind, registered[m_num_seen[k]]);
            const auto& proposition_of = m_proposition_of[k];
            const auto& named = m_named[k];
            const auto blocks = kind == PredicateKind::Fluent ? fluent_blocks : derived_blocks;
            const auto num_blocks = std::min(blocks.size(), named.size());
            for (std::size_t b = 0; b < num_blocks; ++b)
                for (auto word = blocks[b] & named[b]; word; word &= word - 1)
                {
                    const auto p = proposition_of[b * 64 + std::size_t(std::countr_zero(word))];
                    m_words[p / 64] |= std::uint64_t(1) << (p % 64);
                }
        }
        items.clear();
        m_tree.collect(m_words, items);
        std::sort(items.begin(), items.end());
    }

private:
    static constexpr std::uint32_t none = 0xFFFFFFFF;

    void resolve(const AtomRegistry& registry, PredicateKind kind, std::uint32_t atom)
    {
        const auto objects = registry.objects(kind, atom);
        const auto found = m_propositions.find(std::tuple(kind, registry.predicate(kind, atom), std::vector<std::uint32_t>(objects.begin(), objects.end())));
        if (found == m_propositions.end())
            return;
        auto& proposition_of = m_proposition_of[std::size_t(kind)];
        if (atom >= proposition_of.size())
            proposition_of.resize(std::size_t(atom) + 1, none);
        proposition_of[atom] = found->second;
        auto& named = m_named[std::size_t(kind)];
        if (atom / 64 >= named.size())
            named.resize(std::size_t(atom / 64) + 1, 0);
        named[atom / 64] |= std::uint64_t(1) << (atom % 64);
    }

    std::vector<std::uint32_t> m_schema_of;  ///< per item
    std::size_t m_num_items_with_parameters = 0;
    std::vector<std::uint32_t> m_first_item;  ///< per schema, and one past the last
    std::vector<std::uint32_t> m_binding_offsets;
    std::vector<std::uint32_t> m_bindings;
    MatchTree m_tree;
    std::map<std::tuple<PredicateKind, std::uint32_t, std::vector<std::uint32_t>>, std::uint32_t> m_propositions;
    std::uint32_t m_num_propositions = 0;
    std::array<std::vector<std::uint32_t>, num_predicate_kinds> m_proposition_of;  ///< per kind, per registry atom
    std::array<std::vector<std::uint64_t>, num_predicate_kinds> m_named;           ///< per kind: the registry atoms that are propositions
    std::array<std::size_t, num_predicate_kinds> m_num_seen {};                     ///< registered atoms already resolved
    std::vector<std::uint64_t> m_words;
};

/// Per schema, the most selective positive fluent literal of its precondition
/// whose arguments are all constants (its trigger), and per fluent atom the
/// schemas it triggers. A trigger becomes an atom number once the registry
/// numbers its atom: until then no state holds it.
class SchemaIndex
{
public:
    static constexpr std::size_t min_items_with_parameters = 64;

    /// Schemas that `InstantiatedSchemas` takes (of `candidates`) are selected by their bindings' atoms.
    void build(const TaskModel& model, const AtomSet& static_atoms, const std::vector<char>& candidates)
    {
        m_decided = m_instantiated.build(model, static_atoms, candidates);
        // The walk costs about the same per state however few items it finds: a few dozen
        // bindings cost less to join (ferry's `board`, the blocks' `unstack`, rovers' sampling).
        if (const auto bound = m_instantiated.num_items_with_parameters(); bound > 0 && bound < min_items_with_parameters)
        {
            auto parameterless = candidates;
            for (std::uint32_t i = 0; i < parameterless.size(); ++i)
                parameterless[i] = parameterless[i] && model.schemas[i].arity() == 0;
            m_instantiated = InstantiatedSchemas();
            m_decided = m_instantiated.build(model, static_atoms, parameterless);
        }
        // Schemas without parameters remember nothing: the tree tests their atoms.
        m_remembers.assign(m_decided.size(), 0);
        for (std::uint32_t i = 0; i < m_decided.size(); ++i)
            if (m_decided[i])
            {
                ++m_num_instantiated;
                if (model.schemas[i].arity() > 0)
                {
                    m_remembers[i] = 1;
                    m_remembering.push_back(i);
                }
            }
        std::vector<std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>>> ground_literals(model.schemas.size());
        // How many schemas need each ground atom: the rarer, the fewer states select the schema.
        std::map<std::pair<std::uint32_t, std::vector<std::uint32_t>>, std::uint32_t> uses;
        for (std::uint32_t i = 0; i < model.schemas.size(); ++i)
            for (const auto& literal : model.schemas[i].precondition.literals)
            {
                if (m_decided[i])
                    break;
                const auto& terms = literal.atom.terms;
                if (!literal.polarity || literal.atom.kind != PredicateKind::Fluent
                    || std::any_of(terms.begin(), terms.end(), [](const Term& t) { return t.is_variable; }))
                    continue;
                std::vector<std::uint32_t> objects;
                for (const auto& t : terms)
                    objects.push_back(t.value);
                ++uses[{ literal.atom.predicate, objects }];
                ground_literals[i].emplace_back(literal.atom.predicate, std::move(objects));
            }
        m_pending.clear();
        m_always.clear();
        for (std::uint32_t i = 0; i < model.schemas.size(); ++i)
        {
            auto& literals = ground_literals[i];
            if (m_decided[i])
                continue;
            if (literals.empty())
            {
                m_always.push_back(i);
                continue;
            }
            auto rarest = std::min_element(literals.begin(), literals.end(), [&](const auto& a, const auto& b) { return uses[a] < uses[b]; });
            auto& [predicate, objects] = *rarest;
            if (predicate >= m_pending.size())
                m_pending.resize(std::size_t(predicate) + 1);
            m_pending[predicate].push_back(Trigger { std::move(objects), i });
            ++m_num_triggered;
        }
    }

    bool empty() const noexcept { return m_num_triggered == 0 && m_instantiated.empty(); }
    /// Whether the schema's applicable bindings are items of `m_instantiated`.
    bool decided(std::uint32_t schema) const noexcept { return m_decided[schema] != 0; }
    /// An instantiated schema that remembers its bindings per state is selected in
    /// every state and looks its bindings up in its memo; the tree is walked for a
    /// state only when one of them does not remember the state (`items_of`) or
    /// some instantiated schema has given up remembering.
    bool remembers(std::uint32_t schema) const noexcept { return m_remembers[schema] != 0; }
    void stop_remembering(std::uint32_t schema)
    {
        m_remembers[schema] = 0;
        m_remembering.erase(std::find(m_remembering.begin(), m_remembering.end(), schema));
    }

    /// The applicable bindings of an instantiated schema in the state last selected for;
    /// asked for schemas in ascending order.
    std::span<const std::uint32_t> items_of(std::uint32_t schema)
    {
        if (m_items_stale)
        {
            m_instantiated.select(*m_registry, m_fluent_blocks, m_derived_blocks, m_items);
            m_items_stale = false;
            m_cursor = 0;
        }
        return m_instantiated.items_of(schema, m_items, m_cursor);
    }
    std::span<const std::uint32_t> binding_of(std::uint32_t item) const noexcept { return m_instantiated.binding_of(item); }

    /// Replaces `out` by the schemas to try in a state, ascending.
    void select(const AtomRegistry& registry, std::span<const std::uint64_t> fluent_blocks, std::span<const std::uint64_t> derived_blocks, std::vector<std::uint32_t>& out)
    {
        const auto registered = registry.registration_order(PredicateKind::Fluent);
        for (; m_num_seen < registered.size(); ++m_num_seen)
            resolve(registry, registered[m_num_seen]);
        out.assign(m_always.begin(), m_always.end());
        const auto num_blocks = std::min(fluent_blocks.size(), (m_by_atom.size() + 63) / 64);
        for (std::size_t b = 0; b < num_blocks; ++b)
            for (auto word = fluent_blocks[b]; word; word &= word - 1)
            {
                const auto atom = b * 64 + std::size_t(std::countr_zero(word));
                if (atom < m_by_atom.size())
                    out.insert(out.end(), m_by_atom[atom].begin(), m_by_atom[atom].end());
            }
        m_registry = &registry;
        m_fluent_blocks = fluent_blocks;
        m_derived_blocks = derived_blocks;
        m_items_stale = true;
        if (!m_remembering.empty())
            out.insert(out.end(), m_remembering.begin(), m_remembering.end());
        std::sort(out.begin(), out.end());
        if (m_remembering.size() != m_num_instantiated)
        {
            m_instantiated.select(registry, fluent_blocks, derived_blocks, m_items);
            m_items_stale = false;
            m_cursor = 0;
            // Items ascend by schema: their schemas follow in order.
            const auto middle = out.size();
            for (std::size_t i = 0; i < m_items.size(); ++i)
                if (const auto schema = m_instantiated.schema_of(m_items[i]);
                    (i == 0 || schema != m_instantiated.schema_of(m_items[i - 1])) && !m_remembers[schema])
                    out.push_back(schema);
            if (middle != 0 && middle != out.size())
            {
                m_merged.resize(out.size());
                std::merge(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(middle), out.begin() + static_cast<std::ptrdiff_t>(middle), out.end(), m_merged.begin());
                out.swap(m_merged);
            }
        }
    }

private:
    struct Trigger
    {
        std::vector<std::uint32_t> objects;
        std::uint32_t schema;
    };

    void resolve(const AtomRegistry& registry, std::uint32_t atom)
    {
        const auto predicate = registry.predicate(PredicateKind::Fluent, atom);
        if (predicate >= m_pending.size() || m_pending[predicate].empty())
            return;
        const auto objects = registry.objects(PredicateKind::Fluent, atom);
        auto& pending = m_pending[predicate];
        for (auto it = pending.begin(); it != pending.end();)
        {
            if (std::equal(it->objects.begin(), it->objects.end(), objects.begin(), objects.end()))
            {
                if (atom >= m_by_atom.size())
                    m_by_atom.resize(std::size_t(atom) + 1);
                m_by_atom[atom].push_back(it->schema);
                it = pending.erase(it);
            }
            else
                ++it;
        }
    }

    std::vector<std::uint32_t> m_always;                ///< schemas without a trigger
    std::vector<std::vector<Trigger>> m_pending;        ///< per predicate: triggers whose atom has no number yet
    std::vector<std::vector<std::uint32_t>> m_by_atom;  ///< per fluent atom: the schemas it triggers
    std::size_t m_num_seen = 0;                         ///< registered atoms already resolved
    std::size_t m_num_triggered = 0;
    std::vector<char> m_decided;                        ///< per schema: taken by `m_instantiated`
    InstantiatedSchemas m_instantiated;
    std::size_t m_num_instantiated = 0;
    std::vector<std::uint32_t> m_remembering;  ///< the instantiated schemas that remember their bindings
    std::vector<char> m_remembers;             ///< per schema
    /// The state last selected for (its blocks stay valid while it is expanded), and its items once walked.
    const AtomRegistry* m_registry = nullptr;
    std::span<const std::uint64_t> m_fluent_blocks;
    std::span<const std::uint64_t> m_derived_blocks;
    bool m_items_stale = true;
    std::vector<std::uint32_t> m_items;
    std::size_t m_cursor = 0;
    std::vector<std::uint32_t> m_merged;
};

/// The sizes of join starts in the current state, shared by the matchers (of all
/// schemas) whose first steps read the same atoms: each is counted once per state.
class StartSizes
{
public:
    static constexpr std::uint32_t unshared = 0xFFFFFFFF;

    /// The number under which a matcher's start size is kept, or `unshared`.
    std::uint32_t number(const ConditionMatcher& matcher, std::span<const std::uint32_t> filters)
    {
        const auto key = matcher.first_step_key(filters);
        if (!key)
            return unshared;
        const auto [found, inserted] = m_numbers.try_emplace(*key, static_cast<std::uint32_t>(m_sizes.size()));
        if (inserted)
        {
            m_counted_in.push_back(~std::uint64_t(0));
            m_sizes.push_back(0);
        }
        return found->second;
    }

    std::size_t size(std::uint32_t number, const ConditionMatcher& matcher, const AtomSet& atoms, std::span<const std::uint32_t> filters, std::uint64_t expansion)
    {
        if (number == unshared)
            return matcher.first_step_size(atoms, filters);
        if (m_counted_in[number] != expansion)
        {
            m_counted_in[number] = expansion;
            m_sizes[number] = matcher.first_step_size(atoms, filters);
        }
        return m_sizes[number];
    }

private:
    std::map<std::tuple<PredicateKind, std::uint32_t, std::uint32_t>, std::uint32_t> m_numbers;
    std::vector<std::uint64_t> m_counted_in;  ///< per number: the expansion its size was counted in
    std::vector<std::size_t> m_sizes;
};

/// A positive fluent or derived literal of a precondition that shares no parameter
/// with the other positive literals, which bind parameters: the bindings are its
/// atoms crossed with theirs. Joined after them, its atoms are looked up again for
/// every partial binding; joined first, the others are joined again for each of its
/// atoms, which pays when it has very few (a robot's free hands).
std::optional<std::uint32_t> isolated_literal(const ConditionPattern& condition)
{
    const auto& literals = condition.literals;
    // Unary static literals narrow their parameter's domain instead of being joined.
    auto joins = [](const LiteralPattern& l) {
        return l.polarity && !(l.atom.kind == PredicateKind::Static && l.atom.terms.size() == 1)
               && std::any_of(l.atom.terms.begin(), l.atom.terms.end(), [](const Term& t) { return t.is_variable; });
    };
    auto shares_variable = [](const LiteralPattern& a, const LiteralPattern& b) {
        return std::any_of(a.atom.terms.begin(), a.atom.terms.end(), [&](const Term& t) {
            return t.is_variable && std::find(b.atom.terms.begin(), b.atom.terms.end(), t) != b.atom.terms.end();
        });
    };
    std::optional<std::uint32_t> found;
    std::size_t num_joined = 0;
    for (std::uint32_t i = 0; i < literals.size(); ++i)
    {
        if (!joins(literals[i]))
            continue;
        ++num_joined;
        if (found || literals[i].atom.kind == PredicateKind::Static)
            continue;
        bool isolated = true;
        for (std::uint32_t j = 0; j < literals.size() && isolated; ++j)
            isolated = j == i || !joins(literals[j]) || !shares_variable(literals[i], literals[j]);
        if (isolated)
            found = i;
    }
    return num_joined > 1 ? found : std::nullopt;
}

/// Per schema with conditional effects, the atoms of each action's effects, looked
/// up once per action instead of once per transition: per binding (in a table
/// indexed by its objects while the table stays small), per instance of an effect,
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
    static constexpr std::size_t max_table_size = std::size_t(1) << 12;  // entries of some 100 bytes, made at first use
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

    ActionEffectAtoms(std::uint32_t arity, std::uint32_t num_objects) : m_num_objects(std::max<std::uint32_t>(num_objects, 1))
    {
        std::size_t size = 1;
        for (std::uint32_t i = 0; i < arity && size <= max_table_size; ++i)
            size *= m_num_objects;
        m_table_size = size <= max_table_size ? size : 0;
    }
    bool usable() const noexcept { return m_table_size != 0; }

    /// The entry of a binding, null when the binding has no slot; `fresh` when it must be (re)made.
    Entry* entry(std::span<const std::uint32_t> binding, std::size_t registered, bool& fresh)
    {
        if (m_table.size() != m_table_size)
            m_table.resize(m_table_size);
        std::size_t slot = 0;
        for (const auto o : binding)
        {
            if (o >= m_num_objects)
                return nullptr;
            slot = slot * m_num_objects + o;
        }
        auto& entry = m_table[slot];
        fresh = entry.registered != complete && entry.registered != registered;
        return &entry;
    }

private:
    std::uint32_t m_num_objects;
    std::size_t m_table_size = 0;
    std::vector<Entry> m_table;  ///< allocated at first use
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
    static std::vector<Pattern> patterns_of(const SchemaModel& schema)
    {
        std::vector<Pattern> patterns;
        for (const auto& literal : schema.precondition.literals)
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
                else if (term.value < schema.parameter_domains.size())
                    for (const auto object : schema.parameter_domains[term.value])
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
    std::vector<std::optional<ActionEffectAtoms>> action_effect_atoms;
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
    /// The literals `join_matcher` joins.
    const ConditionPattern& join_precondition(const Task<LiftedTag>& task, std::uint32_t schema) const
    {
        if (schema < joins.size() && joins[schema])
            return joined_literals[schema];
        return task.get_model().schemas[schema].precondition;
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

    /// Schemas whose precondition needs a fluent atom without parameters are
    /// tried only in states where that atom holds: tasks ground by their authors
    /// have hundreds of such schemas, of which a state selects a few.
    SchemaIndex schema_index;
    std::vector<std::uint32_t> schemas;

    /// Per schema whose precondition has an isolated literal: a matcher that starts from
    /// that literal, taken in states where the literal has at most `max_isolated_start` atoms.
    std::vector<std::optional<ConditionMatcher>> isolated_starts;
    std::vector<std::vector<std::uint32_t>> isolated_start_filters;
    /// Per schema of more than one parameter whose bindings the task packs into words.
    std::vector<char> keyed_schemas;

    /// Per schema: matchers of its precondition that start the join from
    /// another fluent or derived literal, with their filters. Per state the
    /// join starts from whichever literal has the fewest true atoms, so that a
    /// schema whose moving piece is one atom among many clear cells starts
    /// from the piece.
    std::vector<std::vector<ConditionMatcher>> other_starts;
    std::vector<std::vector<std::vector<std::uint32_t>>> other_start_filters;
    /// Per schema: the numbers of its default start's, its isolated start's and its other starts' sizes.
    StartSizes start_sizes;
    std::vector<std::uint32_t> default_start_size;
    std::vector<std::uint32_t> isolated_start_size;
    std::vector<std::vector<std::uint32_t>> other_start_sizes;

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
    std::vector<bool> fluent_read;
    std::vector<bool> derived_read;
    AtomSet::mark_predicates_read_by_actions(m_task->get_model(), fluent_read, derived_read);
    // An empty mark list would mean "group all"; a predicate number no atom has marks "none".
    fluent_read.resize(fluent_read.size() + 1, false);
    derived_read.resize(derived_read.size() + 1, false);
    m_scratch->atoms.group_only(PredicateKind::Fluent, std::move(fluent_read));
    m_scratch->atoms.group_only(PredicateKind::Derived, std::move(derived_read));
    if constexpr (std::is_same_v<Tag, LiftedTag>)
    {
        // Small states are cheaper to intersect with masks than to regroup for every state.
        m_scratch->atoms.use_masks(PredicateKind::Fluent, max_masked_blocks);
        m_scratch->atoms.use_masks(PredicateKind::Derived, max_masked_blocks);
        split_preconditions();
        const auto& schemas = m_task->get_model().schemas;
        for (std::uint32_t i = 0; i < schemas.size(); ++i)
        {
            m_scratch->keyed_schemas.push_back(schemas[i].arity() > 1 && m_task->packs_bindings(i));
            const auto& join = m_scratch->join_matcher(*m_task, i);
            m_scratch->schema_filters.push_back(join.add_filters(m_scratch->atoms));
            auto& isolated_start = m_scratch->isolated_starts.emplace_back();
            auto& filters = m_scratch->isolated_start_filters.emplace_back();
            const auto& precondition = m_scratch->join_precondition(*m_task, i);
            if (const auto isolated = isolated_literal(precondition))
            {
                isolated_start.emplace(precondition, schemas[i].parameter_domains, 0, m_task->get_static_atom_set(), *isolated, true);
                if (isolated_start->first_join_literal() == join.first_join_literal())
                    isolated_start.reset();
                else
                {
                    isolated_start->order_static_groups_by_binding();
                    filters = isolated_start->add_filters(m_scratch->atoms);
                }
            }
        }
        for (const auto& matchers : m_task->get_effect_matchers())
        {
            auto& filters = m_scratch->effect_filters.emplace_back();
            for (const auto& matcher : matchers)
                filters.push_back(matcher.add_filters(m_scratch->atoms));
        }
        m_scratch->other_starts.resize(schemas.size());
        m_scratch->other_start_filters.resize(schemas.size());
        for (std::uint32_t i = 0; i < schemas.size(); ++i)
        {
            const auto& precondition = m_scratch->join_precondition(*m_task, i);
            const auto& literals = precondition.literals;
            std::vector<std::uint32_t> starts;
            if (const auto first = m_scratch->join_matcher(*m_task, i).first_join_literal())
                starts.push_back(*first);
            else
                continue;
            // The join starts from a literal of fewest parameters; only literals of more
            // parameters, passed over for that, may hold fewer atoms in a state. Comparing
            // starts costs time per state, so schemas without such literals keep their order.
            const auto num_variables = [](const LiteralPattern& literal) {
                std::vector<std::uint32_t> variables;
                for (const auto& t : literal.atom.terms)
                    if (t.is_variable && std::find(variables.begin(), variables.end(), t.value) == variables.end())
                        variables.push_back(t.value);
                return variables.size();
            };
            const auto first_variables = num_variables(literals[starts.front()]);
            for (std::uint32_t j = 0; j < literals.size() && starts.size() <= max_other_starts; ++j)
            {
                const auto& literal = literals[j];
                if (!literal.polarity || literal.atom.kind == PredicateKind::Static || num_variables(literal) <= first_variables)
                    continue;
                ConditionMatcher matcher(precondition, schemas[i].parameter_domains, 0, m_task->get_static_atom_set(), j, true);
                const auto first = matcher.first_join_literal();
                if (!first || std::find(starts.begin(), starts.end(), *first) != starts.end())
                    continue;
                starts.push_back(*first);
                matcher.order_static_groups_by_binding();
                m_scratch->other_start_filters[i].push_back(matcher.add_filters(m_scratch->atoms));
                m_scratch->other_starts[i].push_back(std::move(matcher));
            }
        }
        auto& s = *m_scratch;
        for (std::uint32_t i = 0; i < schemas.size(); ++i)
        {
            s.default_start_size.push_back(s.start_sizes.number(s.join_matcher(*m_task, i), s.schema_filters[i]));
            s.isolated_start_size.push_back(s.isolated_starts[i] ? s.start_sizes.number(*s.isolated_starts[i], s.isolated_start_filters[i]) : StartSizes::unshared);
            auto& others = s.other_start_sizes.emplace_back();
            for (std::size_t k = 0; k < s.other_starts[i].size(); ++k)
                others.push_back(s.start_sizes.number(s.other_starts[i][k], s.other_start_filters[i][k]));
        }
        m_scratch->schemas.resize(m_task->get_model().schemas.size());
        std::iota(m_scratch->schemas.begin(), m_scratch->schemas.end(), 0U);
        for (const auto& schema : schemas)
            m_scratch->binding_memos.emplace_back(BindingMemo::patterns_of(schema), schema.arity() > 0);
        for (std::uint32_t i = 0; i < schemas.size(); ++i)
        {
            auto& predicates = m_scratch->joined_predicates.emplace_back();
            const auto& precondition = m_scratch->join_precondition(*m_task, i);
            // The join's first step finds an empty predicate at once by itself.
            const auto first = m_scratch->join_matcher(*m_task, i).first_join_literal();
            for (std::uint32_t j = 0; j < precondition.literals.size(); ++j)
            {
                const auto& literal = precondition.literals[j];
                const auto kind = literal.atom.kind;
                const std::pair key(kind, literal.atom.predicate);
                const bool read_first = first && precondition.literals[*first].atom.kind == kind && precondition.literals[*first].atom.predicate == key.second;
                if (!literal.polarity || kind == PredicateKind::Static || read_first || std::find(predicates.begin(), predicates.end(), key) != predicates.end())
                    continue;
                predicates.push_back(key);
                auto& seen = m_scratch->seen_in[std::size_t(kind)];
                if (literal.atom.predicate >= seen.size())
                {
                    seen.resize(std::size_t(literal.atom.predicate) + 1, ~std::uint64_t(0));
                    m_scratch->has_atoms[std::size_t(kind)].resize(seen.size(), 0);
                }
            }
        }
    }
    if constexpr (std::is_same_v<Tag, GroundTag>)
        m_scratch->compile_ground_effects(*m_task);
    for (std::uint32_t i = 0; i < m_task->get_model().schemas.size(); ++i)
    {
        const auto& schema = m_task->get_model().schemas[i];
        auto& unjoined = m_scratch->unjoined_preconditions.emplace_back();
        if constexpr (std::is_same_v<Tag, LiftedTag>)
        {
            unjoined = UnjoinedCondition::of(schema.precondition, m_task->get_schema_matchers()[i], m_task->get_num_objects());
            // Its atoms are tested one by one anyway: whether their predicates have atoms at all tells nothing more.
            if (unjoined)
                m_scratch->joined_predicates[i].clear();
        }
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
                ConditionPattern static_part { {}, effect.condition.equalities };
                for (const auto& literal : literals)
                    if (literal.atom.kind == PredicateKind::Static)
                        static_part.literals.push_back(literal);
                auto domains = schema.parameter_domains;
                domains.insert(domains.end(), effect.extra_parameter_domains.begin(), effect.extra_parameter_domains.end());
                instance.emplace(static_part, std::move(domains), schema.arity(), m_task->get_static_atom_set());
            }
            auto& [deletes, adds] = effects.emplace_back();
            for (const auto& p : effect.delete_effects)
                deletes.emplace_back(p, m_task->get_num_objects());
            for (const auto& p : effect.add_effects)
                adds.emplace_back(p, m_task->get_num_objects());
        }
        auto& effect_atoms = m_scratch->action_effect_atoms.emplace_back();
        bool all_listed = true;
        for (std::size_t e = 0; e < tests.size(); ++e)
            all_listed = all_listed && (tests[e] || instances[e]);
        if (std::is_same_v<Tag, LiftedTag> && !tests.empty() && all_listed)
            if (ActionEffectAtoms table(schema.arity(), m_task->get_num_objects()); table.usable())
                effect_atoms = std::move(table);
    }
    if constexpr (std::is_same_v<Tag, LiftedTag>)
    {
        auto& s = *m_scratch;
        // The tree pays where a join would try schemas one by one (no parameters) or would
        // compare its starts per state (a piece among many clear cells); other joins of
        // few steps cost about as much as walking the tree. So does a join whose first
        // literal can name only a couple of atoms (where the robot is): it starts from
        // one of them in each state, like an isolated start, with no start compared.
        const auto start_atoms = [&](std::uint32_t i) {
            const auto first = s.join_matcher(*m_task, i).first_join_literal();
            if (!first)
                return max_isolated_start + 1;
            const auto& schema = m_task->get_model().schemas[i];
            std::vector<std::uint32_t> variables;
            std::size_t product = 1;
            for (const auto& t : s.join_precondition(*m_task, i).literals[*first].atom.terms)
                if (t.is_variable && std::find(variables.begin(), variables.end(), t.value) == variables.end())
                {
                    variables.push_back(t.value);
                    product = std::min(product * schema.parameter_domains[t.value].size(), max_isolated_start + 1);
                }
            return product;
        };
        std::vector<char> candidates;
        for (std::uint32_t i = 0; i < m_task->get_model().schemas.size(); ++i)
            candidates.push_back(m_task->get_model().schemas[i].arity() == 0 || (!s.other_starts[i].empty() && start_atoms(i) > max_isolated_start));
        s.schema_index.build(m_task->get_model(), m_task->get_static_atom_set(), candidates);
    }
}

template<typename Tag>
void SuccessorGenerator<Tag>::split_preconditions()
{
    if constexpr (std::is_same_v<Tag, LiftedTag>)
    {
        auto& s = *m_scratch;
        const auto& schemas = m_task->get_model().schemas;
        s.moved_literals.resize(schemas.size());
        s.joined_literals.resize(schemas.size());
        s.precondition_tests.resize(schemas.size());
        s.joins.resize(schemas.size());
        for (std::uint32_t i = 0; i < schemas.size(); ++i)
        {
            const auto& schema = schemas[i];
            const auto& precondition = schema.precondition;
            if (UnjoinedCondition::of(precondition, m_task->get_schema_matchers()[i], m_task->get_num_objects()))
                continue;
            auto has_variables = [](const LiteralPattern& literal) {
                return std::any_of(literal.atom.terms.begin(), literal.atom.terms.end(), [](const Term& t) { return t.is_variable; });
            };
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
            auto [moved, joined] = split(true);
            ConditionMatcher matcher(joined, schema.parameter_domains, 0, m_task->get_static_atom_set(), std::nullopt, true);
            if (!moved.literals.empty() && matcher.num_join_steps() > 1)
            {
                // Negative literals prune a longer join early: they stay in it.
                std::tie(moved, joined) = split(false);
                matcher = ConditionMatcher(joined, schema.parameter_domains, 0, m_task->get_static_atom_set(), std::nullopt, true);
            }
            // Starting from a literal that binds the first parameter, when it binds no more
            // parameters than the chosen start, lets the bindings come out nearer their order.
            if (const auto start = matcher.first_join_literal(); start && schema.arity() > 1)
            {
                const auto& literals = joined.literals;
                auto num_variables = [](const LiteralPattern& literal) {
                    std::vector<std::uint32_t> variables;
                    for (const auto& t : literal.atom.terms)
                        if (t.is_variable && std::find(variables.begin(), variables.end(), t.value) == variables.end())
                            variables.push_back(t.value);
                    return variables.size();
                };
                auto binds_first = [](const LiteralPattern& literal) {
                    return std::any_of(literal.atom.terms.begin(), literal.atom.terms.end(), [](const Term& t) { return t.is_variable && t.value == 0; });
                };
                if (!binds_first(literals[*start]))
                    for (std::uint32_t j = 0; j < literals.size(); ++j)
                        if (literals[j].polarity && literals[j].atom.kind == literals[*start].atom.kind && binds_first(literals[j])
                            && num_variables(literals[j]) <= num_variables(literals[*start]))
                        {
                            ConditionMatcher reordered(joined, schema.parameter_domains, 0, m_task->get_static_atom_set(), j, true);
                            if (reordered.first_join_literal() == j)
                                matcher = std::move(reordered);
                            break;
                        }
            }
            matcher.order_static_groups_by_binding();
            if (moved.literals.empty())
            {
                s.joined_literals[i] = precondition;
                s.joins[i] = std::move(matcher);
                continue;
            }
            s.moved_literals[i] = std::move(moved);
            s.joined_literals[i] = std::move(joined);
            s.precondition_tests[i] = UnjoinedCondition::literals_of(s.moved_literals[i], m_task->get_num_objects());
            s.joins[i] = std::move(matcher);
        }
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
        s.successor = s.source;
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
    s.atoms.assign(PredicateKind::Fluent, s.source);
    // Without axioms no state has derived atoms.
    if (!model.axioms.empty())
        s.atoms.assign(PredicateKind::Derived, s.source_derived);
    ++s.expansion;

    if (!s.schema_index.empty())
        s.schema_index.select(task.get_atoms(), s.source, s.source_derived, s.schemas);
    for (const auto schema : s.schemas)
    {
        const auto arity = model.schemas[schema].arity();
        auto& memo = s.binding_memos[schema];
        const bool decided = !s.schema_index.empty() && s.schema_index.decided(schema);
        std::optional<BindingMemo::Bindings> remembered;
        if (memo.active() && (!decided || s.schema_index.remembers(schema)))
        {
            remembered = memo.find(task.get_atoms(), s.source, s.source_derived, s.binding_memo_budget);
            if (decided && !memo.active())
                s.schema_index.stop_remembering(schema);
        }
        std::size_t count = 0;
        const std::uint32_t* objects = s.bindings.data();
        bool in_order = true;
        // The bindings of the schema in the state, into s.bindings (as many as `count`).
        auto join = [&] {
            s.bindings.clear();
            const ConditionMatcher* matcher = &s.join_matcher(task, schema);
            std::span<const std::uint32_t> filters = s.schema_filters[schema];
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
            else if (const auto& isolated = s.isolated_starts[schema];
                     isolated && s.start_sizes.size(s.isolated_start_size[schema], *isolated, s.atoms, s.isolated_start_filters[schema], s.expansion) <= max_isolated_start)
            {
                matcher = &*isolated;
                filters = s.isolated_start_filters[schema];
            }
            else if (!s.other_starts[schema].empty())
            {
                auto fewest = s.start_sizes.size(s.default_start_size[schema], *matcher, s.atoms, filters, s.expansion);
                // A start of one atom joins about as cheaply as any: comparing further costs more.
                for (std::size_t k = 0; k < s.other_starts[schema].size() && fewest > 1; ++k)
                    if (const auto size = s.start_sizes.size(s.other_start_sizes[schema][k], s.other_starts[schema][k], s.atoms, s.other_start_filters[schema][k], s.expansion);
                        size < fewest)
                    {
                        fewest = size;
                        matcher = &s.other_starts[schema][k];
                        filters = s.other_start_filters[schema][k];
                    }
            }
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
        else if (decided)
        {
            s.bindings.clear();
            const auto items = s.schema_index.items_of(schema);
            count = items.size();
            if (arity > 0)
                for (const auto item : items)
                {
                    const auto binding = s.schema_index.binding_of(item);
                    s.bindings.append(binding);
                }
            objects = s.bindings.data();
            if (memo.active() && s.schema_index.remembers(schema))
                memo.insert(std::span<const std::uint32_t>(s.bindings.data(), count * arity), count, s.binding_memo_budget);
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
        const auto& effect_matchers = task.get_effect_matchers()[schema];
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
            const auto& action = task.get_or_create_action(schema, binding);
            copy_blocks(s.successor, s.source);
            for (const auto v : action.del)
                reset_bit(s.successor, v);
            // Conditional effects read the source state; their adds go last so that they win over deletes.
            s.adds.clear();
            if (auto& cache = s.action_effect_atoms[schema])
            {
                const auto registered = task.get_atoms().registration_order(PredicateKind::Fluent).size()
                                        + task.get_atoms().registration_order(PredicateKind::Derived).size();
                bool fresh = false;
                if (auto* entry = cache->entry(binding, registered, fresh))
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
                            continue;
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
                effect_matchers[e].match(s.atoms, binding, false, s.effect_filters[schema][e], fire);
            }
            for (const auto v : action.add)
                set_bit(s.successor, v);
            for (const auto v : s.adds)
                set_bit(s.successor, v);
            out.push_back(Transition { &action, repository.get_or_create_state(s.successor).first });
        }
    }
}

template class SuccessorGenerator<GroundTag>;
template class SuccessorGenerator<LiftedTag>;

}
