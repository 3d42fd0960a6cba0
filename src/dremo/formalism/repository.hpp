#pragma once

// quon::formalism::Repository: interning stores for every formalism record kind,
// chained to a parent.
//
//   auto domain_repo = std::make_shared<Repository>();
//   auto task_repo = std::make_shared<Repository>(domain_repo);   // domain_repo is now frozen
//   const auto& [atom, created] = task_repo->get_or_create(Data<GroundAtom<FluentTag>> { {}, on, { 0, 1 } });
//   const auto& same = task_repo->get(atom.index);                // walks to the owner
//
// - Per record kind a repository has a first index (the number of records of that
//   kind in its ancestors when it was created) and numbers its own records after it,
//   so a record's index is global along the chain. get(index) walks to the parent
//   while index < first index; an index beyond the chain's records throws
//   std::out_of_range.
// - get_or_create interns by the record's identifying members along the whole
//   chain: a record equal to one of an ancestor gets the ancestor's index.
// - Once a repository has a child it is frozen: creating a new record in it throws
//   std::logic_error, since the child's numbering already follows it.
// - Not thread-safe for writes; concurrent reads of existing records are safe.
// - Bindings of action and axiom schemas are rows of object indices kept per schema
//   (get_or_create_binding / get_binding), numbered along the chain like records.

#include "common/hash.hpp"
#include "common/indexed_hash_set.hpp"
#include "common/use_mutex.hpp"
#include "dremo/formalism/records.hpp"
#include "quon/index.hpp"
#include "quon/view.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace quon::formalism {

namespace df = dremo::formalism;
namespace dfp = dremo::formalism::planning;

using RecordKinds = std::tuple<df::Type,
                               Object<df::ObjectTag>,
                               df::Function,
                               df::Predicate<df::StaticTag>,
                               df::Predicate<df::FluentTag>,
                               df::Predicate<df::DerivedTag>,
                               df::GroundAtom<df::StaticTag>,
                               df::GroundAtom<df::FluentTag>,
                               df::GroundAtom<df::DerivedTag>,
                               df::GroundLiteral<df::StaticTag>,
                               df::GroundLiteral<df::FluentTag>,
                               df::GroundLiteral<df::DerivedTag>,
                               df::FDRVariable<df::FluentTag>,
                               dfp::GroundConjunctiveCondition,
                               dfp::Action,
                               dfp::Axiom,
                               dfp::GroundAction,
                               dfp::GroundAxiom,
                               dfp::Domain,
                               dfp::Task,
                               dfp::FDRTask>;

template<typename K>
concept IsRecordKind = []<typename... Ks>(std::tuple<Ks...>*) { return (std::is_same_v<K, Ks> || ...); }(static_cast<RecordKinds*>(nullptr));

template<typename K>
concept IsSchemaKind = std::is_same_v<K, dfp::Action> || std::is_same_v<K, dfp::Axiom>;

/// Short human-readable name of a record kind, for error messages.
template<IsRecordKind K>
const char* kind_name() noexcept;

namespace detail {

// Hashes of identifying members; nested lifted structures without an overload
// contribute nothing and are told apart by equality alone.
template<typename T>
std::uint64_t member_hash(const T&) noexcept
{
    return 0;
}
template<std::integral T>
std::uint64_t member_hash(const T& v) noexcept
{
    return static_cast<std::uint64_t>(v);
}
inline std::uint64_t member_hash(const std::string& s) noexcept { return std::hash<std::string_view> {}(s); }
template<typename T>
std::uint64_t member_hash(const Index<T>& i) noexcept
{
    return i.value;
}
inline std::uint64_t member_hash(const Data<df::FDRFact<df::FluentTag>>& fact) noexcept
{
    return (std::uint64_t(fact.variable.value) << 32) | fact.value;
}
inline std::uint64_t member_hash(const dfp::Term& term) noexcept { return (std::uint64_t(term.kind) << 32) | term.value; }
inline std::uint64_t member_hash(const dfp::Parameter& parameter) noexcept { return std::hash<std::string_view> {}(parameter.name); }
template<typename T>
std::uint64_t member_hash(const std::vector<T>& v) noexcept;
template<df::IsPredicateKind P>
std::uint64_t member_hash(const dfp::Atom<P>& atom) noexcept
{
    std::uint64_t seed = atom.predicate.value;
    hash_combine(seed, member_hash(atom.terms));
    return seed;
}
template<typename T>
std::uint64_t member_hash(const std::vector<T>& v) noexcept
{
    std::uint64_t seed = v.size();
    for (const auto& x : v)
        hash_combine(seed, member_hash(x));
    return seed;
}

template<typename K>
struct RecordHash
{
    std::uint64_t operator()(const Data<K>& record) const noexcept
    {
        return std::apply(
            [](const auto&... members)
            {
                std::uint64_t seed = sizeof...(members);
                (hash_combine(seed, member_hash(members)), ...);
                return seed;
            },
            record.identifying_members());
    }
};

template<typename K>
struct RecordEqual
{
    bool operator()(const Data<K>& lhs, const Data<K>& rhs) const { return lhs.identifying_members() == rhs.identifying_members(); }
};

template<typename K>
struct RecordSlot
{
    using Kind = K;

    std::uint64_t first_index = 0;
    IndexedHashSet<Data<K>, RecordHash<K>, RecordEqual<K>> records;
};

template<typename Tuple>
struct SlotsOf;
template<typename... Ks>
struct SlotsOf<std::tuple<Ks...>>
{
    using type = std::tuple<RecordSlot<Ks>...>;
};

/// The binding rows of one schema in one repository.
struct RowStore
{
    std::uint64_t first_row = 0;
    IndexedHashSet<std::vector<std::uint32_t>> rows;
};

/// Row stores by schema index (a sparse table; 0xFFFFFFFF = none).
struct RelationRepository
{
    std::vector<std::uint32_t> slots;
    std::vector<std::unique_ptr<RowStore>> stores;

    const RowStore* find(std::uint32_t schema) const noexcept
    {
        if (schema >= slots.size() || slots[schema] == 0xFFFFFFFF)
            return nullptr;
        return stores[slots[schema]].get();
    }
};

}

class Repository
{
public:
    explicit Repository(std::shared_ptr<const Repository> parent = nullptr);
    Repository(const Repository&) = delete;
    Repository& operator=(const Repository&) = delete;

    /// A number unique to this repository in the process.
    std::uint32_t get_index() const noexcept { return m_number; }
    const Repository* get_parent() const noexcept { return m_parent.get(); }
    const std::shared_ptr<const Repository>& get_parent_owner() const noexcept { return m_parent; }
    bool is_frozen() const noexcept { return m_has_children.load(std::memory_order_relaxed); }
    /// Held by whoever uses the planning tasks over this repository, which grow it with
    /// ground atoms and actions while they are searched (dremo/planning/use_lock.hpp).
    quon::UseMutex& get_use_mutex() const noexcept { return m_use_mutex; }

    template<IsRecordKind K>
    std::uint64_t get_first_index() const noexcept
    {
        return slot<K>().first_index;
    }
    /// Records of kind K along the chain up to and including this repository.
    template<IsRecordKind K>
    std::uint64_t size() const noexcept
    {
        return slot<K>().first_index + slot<K>().records.size();
    }
    template<IsRecordKind K>
    std::uint64_t own_size() const noexcept
    {
        return slot<K>().records.size();
    }

    /// The repository of the chain that stores record `index`.
    template<IsRecordKind K>
    const Repository& get_owner(Index<K> index) const
    {
        const Repository* repository = this;
        while (index.value < repository->slot<K>().first_index)
            repository = repository->m_parent.get();
        if (index.value >= repository->size<K>())
            throw std::out_of_range(std::string(kind_name<K>()) + " index " + std::to_string(index.value) + " is out of range.");
        return *repository;
    }

    template<IsRecordKind K>
    const Data<K>& get(Index<K> index) const
    {
        const auto& owner = get_owner(index);
        const auto& s = owner.template slot<K>();
        return s.records[static_cast<std::uint32_t>(index.value - s.first_index)];
    }

    template<IsRecordKind K>
    bool contains(Index<K> index) const noexcept
    {
        return index.value < size<K>();
    }

    /// The index of a record with equal identifying members along the chain, if any.
    template<IsRecordKind K>
    std::optional<Index<K>> find(const Data<K>& record) const
    {
        for (const Repository* repository = this; repository; repository = repository->m_parent.get())
        {
            const auto& s = repository->slot<K>();
            if (const auto position = s.records.find(record))
                return Index<K> { to_uint_checked(s.first_index + *position) };
        }
        return std::nullopt;
    }

    /// Interns `record` (its `index` is ignored and set); returns the stored record
    /// and whether it was new.
    template<IsRecordKind K>
    std::pair<const Data<K>&, bool> get_or_create(Data<K> record)
    {
        if (const auto existing = find(record))
            return { get(*existing), false };
        auto& s = slot<K>();
        check_not_frozen(kind_name<K>());
        record.index = Index<K> { to_uint_checked(s.first_index + s.records.size()) };
        const auto [position, created] = s.records.insert(record);
        return { s.records[position], created };
    }

    /// Interns a binding row of schema `schema`; returns its number and whether it was new.
    template<IsSchemaKind K>
    std::pair<std::uint32_t, bool> get_or_create_binding(Index<K> schema, const std::vector<std::uint32_t>& objects)
    {
        if (const auto existing = find_binding(schema, objects))
            return { *existing, false };
        check_not_frozen("binding");
        auto& relations = relation<K>();
        if (schema.value >= relations.slots.size())
            relations.slots.resize(std::size_t(schema.value) + 1, 0xFFFFFFFF);
        if (relations.slots[schema.value] == 0xFFFFFFFF)
        {
            auto store = std::make_unique<detail::RowStore>();
            store->first_row = m_parent ? m_parent->num_bindings(schema) : 0;
            relations.slots[schema.value] = to_uint_checked(relations.stores.size());
            relations.stores.push_back(std::move(store));
        }
        auto& store = *relations.stores[relations.slots[schema.value]];
        const auto [position, created] = store.rows.insert(objects);
        return { to_uint_checked(store.first_row + position), created };
    }

    template<IsSchemaKind K>
    std::optional<std::uint32_t> find_binding(Index<K> schema, const std::vector<std::uint32_t>& objects) const
    {
        for (const Repository* repository = this; repository; repository = repository->m_parent.get())
            if (const auto* store = repository->relation<K>().find(schema.value))
                if (const auto position = store->rows.find(objects))
                    return to_uint_checked(store->first_row + *position);
        return std::nullopt;
    }

    /// The repository holding binding `binding` of `schema` and the row itself.
    template<IsSchemaKind K>
    std::pair<const Repository&, const std::vector<std::uint32_t>&> get_binding_with_owner(Index<K> schema, std::uint32_t binding) const
    {
        for (const Repository* repository = this; repository; repository = repository->m_parent.get())
        {
            const auto* store = repository->relation<K>().find(schema.value);
            if (store && store->first_row <= binding)
            {
                if (binding - store->first_row >= store->rows.size())
                    break;
                return { *repository, store->rows[static_cast<std::uint32_t>(binding - store->first_row)] };
            }
        }
        throw std::out_of_range("Binding " + std::to_string(binding) + " of " + kind_name<K>() + " " + std::to_string(schema.value)
                                + " is out of range.");
    }

    template<IsSchemaKind K>
    const std::vector<std::uint32_t>& get_binding(Index<K> schema, std::uint32_t binding) const
    {
        return get_binding_with_owner(schema, binding).second;
    }

    /// Binding rows of `schema` along the chain up to and including this repository.
    template<IsSchemaKind K>
    std::uint64_t num_bindings(Index<K> schema) const noexcept
    {
        for (const Repository* repository = this; repository; repository = repository->m_parent.get())
            if (const auto* store = repository->relation<K>().find(schema.value))
                return store->first_row + store->rows.size();
        return 0;
    }

private:
    using Slots = typename detail::SlotsOf<RecordKinds>::type;

    template<typename K>
    detail::RecordSlot<K>& slot() noexcept
    {
        return std::get<detail::RecordSlot<K>>(m_slots);
    }
    template<typename K>
    const detail::RecordSlot<K>& slot() const noexcept
    {
        return std::get<detail::RecordSlot<K>>(m_slots);
    }

    template<typename K>
    detail::RelationRepository& relation() noexcept
    {
        if constexpr (std::is_same_v<K, dfp::Action>)
            return m_action_bindings;
        else
            return m_axiom_bindings;
    }
    template<typename K>
    const detail::RelationRepository& relation() const noexcept
    {
        if constexpr (std::is_same_v<K, dfp::Action>)
            return m_action_bindings;
        else
            return m_axiom_bindings;
    }

    void check_not_frozen(const char* what) const;

    std::shared_ptr<const Repository> m_parent;
    std::uint32_t m_number;
    mutable std::atomic<bool> m_has_children { false };
    mutable quon::UseMutex m_use_mutex;
    Slots m_slots;
    detail::RelationRepository m_action_bindings;
    detail::RelationRepository m_axiom_bindings;
};

/// View of a formalism record: the repository (not owned) and the index.
template<typename K>
using RecordView = View<Index<K>, Repository>;

/// The view of record `index`, with the repository of the chain that holds it, so
/// that views of one record compare equal whichever repository they were made from.
/// std::out_of_range for an index beyond the chain's records.
template<IsRecordKind K>
RecordView<K> make_view(Index<K> index, const Repository& repository)
{
    return RecordView<K>(index, &repository.get_owner(index));
}

/// The repository holding the binding of a ground action and (schema index << 32 | binding index).
std::pair<const Repository*, std::uint64_t> get_action_binding(const RecordView<dfp::GroundAction>& action);

}

namespace dremo::formalism::planning {

using quon::formalism::Repository;

/// Interns the ground action of `schema` under `objects` (one object per parameter).
const quon::Data<GroundAction>& get_or_create_ground_action(Repository& repository, ActionIndex schema, const std::vector<std::uint32_t>& objects);
/// Interns the ground axiom of `axiom` under `objects` (one object per parameter).
const quon::Data<GroundAxiom>& get_or_create_ground_axiom(Repository& repository, AxiomIndex axiom, const std::vector<std::uint32_t>& objects);

template<IsPredicateKind P>
const quon::Data<GroundAtom<P>>& get_or_create_ground_atom(Repository& repository, PredicateIndex<P> predicate, std::vector<std::uint32_t> objects)
{
    return repository.get_or_create(quon::Data<GroundAtom<P>> { {}, predicate, std::move(objects) }).first;
}

/// The fluent atom a fact stands for, or none for value 0.
std::optional<GroundAtomIndex<FluentTag>> get_atom(const Repository& repository, const quon::Data<FDRFact<FluentTag>>& fact);

/// Text of a ground atom, "(name o1 o2)".
template<IsPredicateKind P>
std::string to_string(const Repository& repository, GroundAtomIndex<P> atom);
/// Text of a ground action, "(schema o1 o2)".
std::string to_string(const Repository& repository, GroundActionIndex action);

/// True when `object` is of one of `types` (or of a subtype of one).
bool has_type(const Repository& repository, ObjectIndex object, const std::vector<TypeIndex>& types);
/// The objects (domain constants, then the task's objects) of one of `types`, ascending.
std::vector<std::uint32_t> objects_of_types(const Repository& repository, TaskIndex task, const std::vector<TypeIndex>& types);
/// The number of objects of a task: the domain's constants and the task's objects.
std::uint32_t get_num_objects(const Repository& repository, TaskIndex task);

}
