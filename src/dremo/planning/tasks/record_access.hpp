#pragma once

// Read access to the formalism records behind states and goals, as views into
// the task's repository chain.
//
//   for (const auto atom : get_state_static_atoms(state))        // also fluent facts, derived atoms
//       use(get_predicate(atom).get_index(), get_object(atom, 0));
//   for (const auto fact : get_state_fluent_facts(state))
//       if (const auto atom = fact.get_atom()) ...
//   const auto goal = get_goal(*task);
//   for (const auto fact : get_fact_list_1<Tag>(goal)) ...     // positive fluent facts; list 2: negative ones
//
// Ground fluent facts are (FDR variable, value) and resolve through the variable's
// record. Lifted tasks number no FDR variables: their facts are (fluent atom, 1)
// and resolve to that atom, so both kinds of task yield the same atoms.

#include "dremo/formalism/records.hpp"
#include "dremo/formalism/repository.hpp"
#include "dremo/planning/matching/dynamic_bitset.hpp"
#include "dremo/planning/states/state_repository.hpp"
#include "dremo/planning/tasks/task.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace dremo::planning {

template<formalism::IsPredicateKind P>
using PredicateView = quon::formalism::RecordView<formalism::Predicate<P>>;
using ObjectView = quon::formalism::RecordView<formalism::ObjectKind>;
template<formalism::IsPredicateKind P>
using GroundAtomView = quon::formalism::RecordView<formalism::GroundAtom<P>>;
template<formalism::IsPredicateKind P>
using GroundLiteralView = quon::formalism::RecordView<formalism::GroundLiteral<P>>;
using ConditionView = quon::formalism::RecordView<formalism::planning::GroundConjunctiveCondition>;
using FDRFactData = quon::Data<formalism::FDRFact<formalism::FluentTag>>;

template<formalism::IsPredicateKind P>
PredicateView<P> get_predicate(const GroundAtomView<P>& atom)
{
    return quon::formalism::make_view(atom.get_data().predicate, atom.get_repository());
}

/// The object index at argument `position` of an atom (std::out_of_range beyond its arity).
template<formalism::IsPredicateKind P>
std::uint32_t get_object(const GroundAtomView<P>& atom, std::size_t position)
{
    const auto& objects = atom.get_data().objects;
    if (position >= objects.size())
        throw std::out_of_range("Argument position " + std::to_string(position) + " is beyond the atom's arity "
                                + std::to_string(objects.size()) + ".");
    return objects[position];
}

template<formalism::IsPredicateKind P>
GroundAtomView<P> get_atom(const GroundLiteralView<P>& literal)
{
    return quon::formalism::make_view(literal.get_data().atom, literal.get_repository());
}

template<formalism::IsPredicateKind P>
bool get_polarity(const GroundLiteralView<P>& literal)
{
    return literal.get_data().polarity;
}

/// A fluent fact {variable, value} of a task of `Tag`, with the repository of the
/// chain that holds its variable (ground) or its atom (lifted); std::out_of_range
/// when the chain holds neither.
template<typename Tag>
class FDRFactView
{
public:
    FDRFactView(FDRFactData fact, const quon::formalism::Repository* repository) : m_fact(fact), m_repository(&owner_of(fact, *repository)) {}

    const FDRFactData& get_data() const noexcept { return m_fact; }
    std::uint32_t get_variable() const noexcept { return m_fact.variable.value; }
    std::uint32_t get_value() const noexcept { return m_fact.value; }
    const quon::formalism::Repository& get_repository() const noexcept { return *m_repository; }

    /// The fluent atom the fact stands for; none for value 0.
    std::optional<GroundAtomView<formalism::FluentTag>> get_atom() const
    {
        if (m_fact.value == 0)
            return std::nullopt;
        if constexpr (std::is_same_v<Tag, LiftedTag>)
            return quon::formalism::make_view(formalism::GroundAtomIndex<formalism::FluentTag> { m_fact.variable.value }, *m_repository);
        else
            return quon::formalism::make_view(*formalism::planning::get_atom(*m_repository, m_fact), *m_repository);
    }

    friend bool operator==(const FDRFactView& lhs, const FDRFactView& rhs) noexcept
    {
        return lhs.m_fact == rhs.m_fact && lhs.m_repository == rhs.m_repository;
    }

private:
    static const quon::formalism::Repository& owner_of(const FDRFactData& fact, const quon::formalism::Repository& repository)
    {
        if constexpr (std::is_same_v<Tag, LiftedTag>)
            return repository.get_owner(formalism::GroundAtomIndex<formalism::FluentTag> { fact.variable.value });
        else
            return repository.get_owner(fact.variable);
    }

    FDRFactData m_fact;
    const quon::formalism::Repository* m_repository;
};

template<typename Tag>
FDRFactView<Tag> make_fact_view(const FDRFactData& fact, const quon::formalism::Repository& repository)
{
    return FDRFactView<Tag>(fact, &repository);
}

/// The set positions of a bit set, ascending, each turned into a view of the
/// element it numbers. The range shares the formalism repository.
template<typename Element>
class BitsetViewRange
{
public:
    using MakeElement = Element (*)(std::uint32_t position, const quon::formalism::Repository& repository);

    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Element;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Element;

        Iterator() = default;
        Iterator(const BitsetViewRange* range, std::int64_t position) : m_range(range), m_position(position) {}

        Element operator*() const { return m_range->m_make(static_cast<std::uint32_t>(m_position), *m_range->m_repository); }
        Iterator& operator++()
        {
            m_position = m_range->m_bits.find_next(static_cast<std::size_t>(m_position));
            return *this;
        }
        Iterator operator++(int)
        {
            auto previous = *this;
            ++*this;
            return previous;
        }
        friend bool operator==(const Iterator& lhs, const Iterator& rhs) noexcept { return lhs.m_position == rhs.m_position; }

    private:
        const BitsetViewRange* m_range = nullptr;
        std::int64_t m_position = DynamicBitset::npos;
    };

    BitsetViewRange(DynamicBitset bits, std::shared_ptr<quon::formalism::Repository> repository, MakeElement make) :
        m_bits(std::move(bits)), m_repository(std::move(repository)), m_make(make)
    {
        if (!m_repository)
            throw std::invalid_argument("The state's task has no formalism repository to resolve its atoms in.");
    }

    Iterator begin() const { return Iterator(this, m_bits.find_from_block(0)); }
    Iterator end() const { return Iterator(this, DynamicBitset::npos); }
    const DynamicBitset& get_bits() const noexcept { return m_bits; }

private:
    DynamicBitset m_bits;
    std::shared_ptr<quon::formalism::Repository> m_repository;
    MakeElement m_make;
};

template<formalism::IsPredicateKind P>
GroundAtomView<P> make_atom_view_at(std::uint32_t atom, const quon::formalism::Repository& repository)
{
    return quon::formalism::make_view(formalism::GroundAtomIndex<P> { atom }, repository);
}

/// Fluent position p of a state: FDR variable p with value 1 (ground), fluent atom p (lifted).
template<typename Tag>
FDRFactView<Tag> make_fact_view_at(std::uint32_t position, const quon::formalism::Repository& repository)
{
    return FDRFactView<Tag>(FDRFactData { formalism::FDRVariableIndex { position }, 1 }, &repository);
}

template<typename Tag>
using StaticAtomRange = BitsetViewRange<GroundAtomView<formalism::StaticTag>>;
template<typename Tag>
using DerivedAtomRange = BitsetViewRange<GroundAtomView<formalism::DerivedTag>>;
template<typename Tag>
using FluentFactRange = BitsetViewRange<FDRFactView<Tag>>;
template<typename Tag>
using StaticAtomIterator = typename StaticAtomRange<Tag>::Iterator;
template<typename Tag>
using DerivedAtomIterator = typename DerivedAtomRange<Tag>::Iterator;
template<typename Tag>
using FluentFactIterator = typename FluentFactRange<Tag>::Iterator;

/// The static atoms of the state's task, ascending.
template<typename Tag>
StaticAtomRange<Tag> get_state_static_atoms(const StateView<Tag>& state)
{
    return StaticAtomRange<Tag>(state.get_static_atoms(), state.get_repository(), &make_atom_view_at<formalism::StaticTag>);
}

/// The fluent facts that hold in the state (value 1), ascending by variable.
template<typename Tag>
FluentFactRange<Tag> get_state_fluent_facts(const StateView<Tag>& state)
{
    return FluentFactRange<Tag>(state.get_fluent_positions(), state.get_repository(), &make_fact_view_at<Tag>);
}

/// The derived atoms that hold in the state, ascending.
template<typename Tag>
DerivedAtomRange<Tag> get_state_derived_atoms(const StateView<Tag>& state)
{
    return DerivedAtomRange<Tag>(state.get_derived_atoms(), state.get_repository(), &make_atom_view_at<formalism::DerivedTag>);
}

/// The number of objects of the state's task: the domain's constants and the task's objects.
template<typename Tag>
std::uint32_t get_num_objects(const StateView<Tag>& state)
{
    return state.get_state_repository()->get_task()->get_num_objects();
}

/// The goal of a task: of its FDR task record (ground) or its task record (lifted).
template<typename Tag>
ConditionView get_goal(const Task<Tag>& task)
{
    const auto& repository = task.get_repository();
    if (!repository)
        throw std::invalid_argument("The task has no formalism repository holding its goal.");
    if constexpr (std::is_same_v<Tag, GroundTag>)
        return quon::formalism::make_view(repository->get(task.get_fdr_task_index()).goal, *repository);
    else
        return quon::formalism::make_view(repository->get(task.get_lifted_task_index()).goal, *repository);
}

template<formalism::IsPredicateKind P>
std::vector<GroundLiteralView<P>> literal_views(const std::vector<formalism::GroundLiteralIndex<P>>& literals, const quon::formalism::Repository& repository)
{
    std::vector<GroundLiteralView<P>> views;
    views.reserve(literals.size());
    for (const auto literal : literals)
        views.push_back(quon::formalism::make_view(literal, repository));
    return views;
}

template<typename Tag>
std::vector<FDRFactView<Tag>> fact_views(const std::vector<FDRFactData>& facts, const quon::formalism::Repository& repository)
{
    std::vector<FDRFactView<Tag>> views;
    views.reserve(facts.size());
    for (const auto& fact : facts)
        views.push_back(make_fact_view<Tag>(fact, repository));
    return views;
}

inline std::vector<GroundLiteralView<formalism::StaticTag>> get_static_literals(const ConditionView& condition)
{
    return literal_views(condition.get_data().static_literals, condition.get_repository());
}

inline std::vector<GroundLiteralView<formalism::DerivedTag>> get_derived_literals(const ConditionView& condition)
{
    return literal_views(condition.get_data().derived_literals, condition.get_repository());
}

/// Every static literal of a condition holds in `static_atoms` (an atom beyond
/// the bit count is false); true for a condition without static literals.
inline bool all_static_literals_hold(const ConditionView& condition, const DynamicBitset& static_atoms)
{
    const auto& repository = condition.get_repository();
    for (const auto literal : condition.get_data().static_literals)
    {
        const auto& record = repository.get(literal);
        if (static_atoms.test(record.atom.value) != record.polarity)
            return false;
    }
    return true;
}

/// The fluent facts that must hold.
template<typename Tag>
std::vector<FDRFactView<Tag>> get_fact_list_1(const ConditionView& condition)
{
    return fact_views<Tag>(condition.get_data().positive_facts, condition.get_repository());
}

/// The fluent facts that must not hold.
template<typename Tag>
std::vector<FDRFactView<Tag>> get_fact_list_2(const ConditionView& condition)
{
    return fact_views<Tag>(condition.get_data().negative_facts, condition.get_repository());
}

}
