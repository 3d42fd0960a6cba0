#pragma once

// Evaluation contexts: one planning state bound to the Builder that lends temporaries and
// the DenotationRepository that interns results. StateFacts is what evaluation reads of
// the state: the object count, its static, fluent and derived atoms, and its task's goal.

#include "dremo/planning/tasks/atom_registry.hpp"
#include "dremo/planning/states/state_repository.hpp"
#include "dremo/planning/tasks/task.hpp"
#include "velka/kr/dl/semantics/builder.hpp"
#include "velka/kr/dl/semantics/denotation_repository.hpp"
#include "velka/kr/dl/semantics/task_level_denotations.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace velka::kr::dl::semantics {

template<typename Derived, typename Tag>
class BaseEvaluationContext
{
public:
    using State = dremo::planning::StateView<Tag>;

    BaseEvaluationContext(State state, Builder& builder, DenotationRepository& denotation_repository) :
        m_state(std::move(state)), m_builder(&builder), m_denotation_repository(&denotation_repository)
    {
    }

    const State& get_state() const noexcept { return m_state; }
    Builder& get_builder() const noexcept { return *m_builder; }
    DenotationRepository& get_denotation_repository() const noexcept { return *m_denotation_repository; }

private:
    State m_state;
    Builder* m_builder;
    DenotationRepository* m_denotation_repository;
};

template<typename F, typename Tag>
class EvaluationContext : public BaseEvaluationContext<EvaluationContext<F, Tag>, Tag>
{
public:
    using BaseEvaluationContext<EvaluationContext<F, Tag>, Tag>::BaseEvaluationContext;
};

using GroundEvaluationContext = EvaluationContext<BaseFamilyTag, dremo::planning::GroundTag>;
using LiftedEvaluationContext = EvaluationContext<BaseFamilyTag, dremo::planning::LiftedTag>;

template<typename P>
constexpr dremo::planning::PredicateKind predicate_kind_of() noexcept
{
    if constexpr (std::is_same_v<P, dremo::formalism::StaticTag>)
        return dremo::planning::PredicateKind::Static;
    else if constexpr (std::is_same_v<P, dremo::formalism::FluentTag>)
        return dremo::planning::PredicateKind::Fluent;
    else
        return dremo::planning::PredicateKind::Derived;
}

/// For each predicate, the positions of an atom source (static atoms, fluent positions or
/// derived atoms of one task) whose atom has that predicate, as a bit mask over the
/// positions, so that the atomic kinds visit only the atoms of their predicate. Kept for
/// the task of one state repository and extended as its task registers atoms.
class PredicatePositions
{
public:
    /// The mask of a predicate, or an empty one for a predicate without positions.
    std::span<const std::uint64_t> mask(dremo::planning::PredicateKind kind, std::uint32_t predicate) const noexcept
    {
        const auto& masks = m_sources[std::size_t(kind)].masks;
        if (predicate >= masks.size())
            return {};
        return masks[predicate];
    }

    /// Makes the masks fit the task of the state repository numbered `owner`. A position is
    /// an atom number, except fluent positions of ground tasks, which are the variables
    /// listed by `variable_atoms`. Atom numbers are followed in order of registration: a
    /// lifted task can register an atom whose number lies below ones it registered before.
    void update(std::uint32_t owner, const dremo::planning::AtomRegistry& atoms, std::span<const std::uint32_t> variable_atoms, bool positions_are_variables)
    {
        if (owner != m_owner)
        {
            for (auto& source : m_sources)
            {
                source.seen = 0;
                for (auto& mask : source.masks)
                    mask.clear();
            }
            m_owner = owner;
        }
        for (std::size_t k = 0; k < 3; ++k)
        {
            const auto kind = static_cast<dremo::planning::PredicateKind>(k);
            if (positions_are_variables && kind == dremo::planning::PredicateKind::Fluent)
                add_positions(m_sources[k], atoms, kind, variable_atoms.size(), [&](std::size_t variable) {
                    return std::pair { static_cast<std::uint32_t>(variable), variable_atoms[variable] };
                });
            else
            {
                const auto registered = atoms.registration_order(kind);
                add_positions(m_sources[k], atoms, kind, registered.size(), [&](std::size_t i) { return std::pair { registered[i], registered[i] }; });
            }
        }
    }

private:
    struct Source
    {
        /// Entries of the position list looked at so far.
        std::size_t seen = 0;
        std::vector<std::vector<std::uint64_t>> masks;
    };

    /// Adds entries `source.seen` .. `count` of a position list; `entry(i)` is the
    /// (position, atom) pair of entry i.
    template<typename Entry>
    static void add_positions(Source& source, const dremo::planning::AtomRegistry& atoms, dremo::planning::PredicateKind kind, std::size_t count, Entry&& entry)
    {
        for (auto i = source.seen; i < count; ++i)
        {
            const auto [position, atom] = entry(i);
            const auto predicate = atoms.predicate(kind, atom);
            if (predicate >= source.masks.size())
                source.masks.resize(predicate + 1);
            auto& mask = source.masks[predicate];
            if (mask.size() <= position / 64)
                mask.resize(position / 64 + 1, 0);
            mask[position / 64] |= std::uint64_t(1) << (position % 64);
        }
        source.seen = std::max(source.seen, count);
    }

    std::uint32_t m_owner = 0xFFFFFFFF;
    std::array<Source, 3> m_sources;
};

/// What evaluation reads of one state. Fluent positions are FDR variables in ground
/// states (each standing for the one atom of its binary variable) and fluent atoms in
/// lifted ones, so both give the same atoms.
struct StateFacts
{
    std::uint32_t num_objects = 0;
    const dremo::planning::AtomRegistry* atoms = nullptr;
    std::span<const std::uint64_t> static_atoms;
    std::span<const std::uint64_t> fluent_positions;
    std::span<const std::uint64_t> derived_atoms;
    /// Ground: the atom of each variable; lifted: empty (a position is its atom).
    std::span<const std::uint32_t> fluent_atoms_of_variables;
    bool positions_are_variables = false;
    const dremo::planning::GoalData* goal = nullptr;
    const PredicatePositions* predicate_positions = nullptr;
    /// The process-unique number of the state's repository, which fixes the task; none
    /// (0xFFFFFFFF) keeps evaluation from reusing values computed for the task.
    std::uint32_t state_repository_number = 0xFFFFFFFF;

    std::uint32_t fluent_atom(std::uint32_t position) const noexcept
    {
        return positions_are_variables ? fluent_atoms_of_variables[position] : position;
    }

    /// Calls fn(objects) for every atom of kind P with predicate `predicate` in the state,
    /// until fn returns false.
    template<typename P, typename Fn>
    void for_each_state_atom(std::uint32_t predicate, Fn&& fn) const
    {
        constexpr auto kind = predicate_kind_of<P>();
        const auto visit = [&](std::span<const std::uint64_t> blocks, auto&& atom_of) {
            const auto mask = predicate_positions->mask(kind, predicate);
            const auto end = std::min(blocks.size(), mask.size());
            for (std::size_t i = 0; i < end; ++i)
                for (auto bits = blocks[i] & mask[i]; bits; bits &= bits - 1)
                    if (!fn(atoms->objects(kind, atom_of(static_cast<std::uint32_t>(i * 64 + std::countr_zero(bits))))))
                        return;
        };
        if constexpr (std::is_same_v<P, dremo::formalism::StaticTag>)
            visit(static_atoms, [](std::uint32_t a) { return a; });
        else if constexpr (std::is_same_v<P, dremo::formalism::DerivedTag>)
            visit(derived_atoms, [](std::uint32_t a) { return a; });
        else
            visit(fluent_positions, [this](std::uint32_t p) { return fluent_atom(p); });
    }

    /// Calls fn(objects) for every goal atom of kind P with predicate `predicate` that the
    /// goal lists with `polarity` (static and derived literals of that polarity, or the
    /// fluent facts that must hold (true) or must not hold (false)), until fn returns false.
    template<typename P, typename Fn>
    void for_each_goal_atom(std::uint32_t predicate, bool polarity, Fn&& fn) const
    {
        constexpr auto kind = predicate_kind_of<P>();
        const auto visit = [&](std::uint32_t atom) { return atoms->predicate(kind, atom) != predicate || fn(atoms->objects(kind, atom)); };
        if constexpr (std::is_same_v<P, dremo::formalism::StaticTag>)
        {
            for (const auto& [atom, literal_polarity] : goal->static_literals)
                if (literal_polarity == polarity && !visit(atom))
                    return;
        }
        else if constexpr (std::is_same_v<P, dremo::formalism::DerivedTag>)
        {
            for (const auto atom : polarity ? goal->dynamic.positive_derived : goal->dynamic.negative_derived)
                if (!visit(atom))
                    return;
        }
        else
        {
            for (const auto position : polarity ? goal->dynamic.positive_fluent : goal->dynamic.negative_fluent)
                if (!visit(fluent_atom(position)))
                    return;
        }
    }
};

/// The facts of a state; reads the state's storage in place, and its fluent blocks and
/// derived atoms from `derived` when its repository does not store them as words, so the
/// facts are valid while `derived` holds this state. `positions` is brought up to date for the state's task.
template<typename Tag>
StateFacts make_state_facts(const dremo::planning::StateView<Tag>& state, PredicatePositions& positions, dremo::planning::DerivedAtomsBuffer& derived)
{
    const auto& states = *state.get_state_repository();
    const auto& task = *states.get_task();
    StateFacts facts;
    facts.num_objects = task.get_num_objects();
    facts.atoms = &task.get_atoms();
    facts.static_atoms = task.get_static_atoms().blocks();
    facts.fluent_positions = states.get_fluent_blocks(state.get_index().value, derived);
    facts.derived_atoms = states.get_derived_blocks(state.get_index().value, derived);
    if constexpr (std::is_same_v<Tag, dremo::planning::GroundTag>)
    {
        facts.fluent_atoms_of_variables = task.get_variable_atoms();
        facts.positions_are_variables = true;
    }
    facts.goal = &task.get_goal();
    positions.update(states.get_unique_number(), task.get_atoms(), facts.fluent_atoms_of_variables, facts.positions_are_variables);
    facts.predicate_positions = &positions;
    facts.state_repository_number = states.get_unique_number();
    return facts;
}

/// Working memory of evaluations: the breadth-first search of distances, and the stacks of
/// the iterative walk over a constructor tree (pending constructors and the temporaries of
/// finished children). Emptied after every evaluation; its capacity is kept.
class EvaluationScratch
{
public:
    /// A constructor to evaluate: its category, its index, the kind number of its variant
    /// and the index of its kind record; `expanded` once its children are on the walk above it.
    struct WalkNode
    {
        std::uint8_t category;
        std::uint8_t kind;
        bool expanded;
        std::uint32_t constructor_index;
        std::uint32_t kind_index;
    };

    /// A finished constructor: a temporary of the builder, or (with no temporary) a value
    /// kept by `task_level`; `is_task_level` when it depends on the task alone.
    template<typename C>
    struct WalkValue
    {
        PooledDenotation<C> temporary;
        const Denotation<C>* value = nullptr;
        bool is_task_level = false;
        /// The pairs of a kept role, or null.
        const std::vector<RolePair>* pairs = nullptr;
    };

    std::vector<std::uint32_t> levels;  // the words of the reached objects and of two levels of a distance search
    std::vector<WalkNode> walk;
    std::vector<WalkValue<ConceptTag>> concepts;
    std::vector<WalkValue<RoleTag>> roles;
    std::vector<WalkValue<BooleanTag>> booleans;
    std::vector<WalkValue<NumericalTag>> numericals;
    PredicatePositions predicate_positions;
    dremo::planning::DerivedAtomsBuffer derived_atoms;
    TaskLevelDenotations task_level;

    /// Gives every temporary back and empties the walk.
    void release_all() noexcept
    {
        walk.clear();
        concepts.clear();
        roles.clear();
        booleans.clear();
        numericals.clear();
    }

    template<typename C>
    std::vector<WalkValue<C>>& stack() noexcept
    {
        if constexpr (std::is_same_v<C, ConceptTag>)
            return concepts;
        else if constexpr (std::is_same_v<C, RoleTag>)
            return roles;
        else if constexpr (std::is_same_v<C, BooleanTag>)
            return booleans;
        else
            return numericals;
    }
};

}
