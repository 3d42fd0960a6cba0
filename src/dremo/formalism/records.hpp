#pragma once

// The records of the planning formalism. Each record kind K is an empty tag type;
// its record is quon::Data<K> (first member `index`, a quon::Index<K>), stored and
// numbered by quon::formalism::Repository (repository.hpp).
//
// Ground records (atoms, literals, FDR variables, goal conditions, ground actions)
// hold indices of other records. Lifted structure (schema parameters, terms,
// atoms and conditions over terms) lives inline in the Action and Axiom records.
//
// Objects: the domain's constants are numbered first, then the task's objects.
// Predicates have three separate numberings: static (no action or axiom changes
// them), derived (heads of axioms) and fluent (all others).

#include "quon/index.hpp"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace quon {
template<typename T>
struct Data;
}

namespace dremo::formalism {

struct StaticTag {};
struct FluentTag {};
struct DerivedTag {};
struct ObjectTag {};
struct PositiveTag {};
struct NegativeTag {};

template<typename P>
concept IsPredicateKind = std::is_same_v<P, StaticTag> || std::is_same_v<P, FluentTag> || std::is_same_v<P, DerivedTag>;

struct Type {};
struct Function {};
template<IsPredicateKind P>
struct Predicate {};
template<IsPredicateKind P>
struct GroundAtom {};
template<IsPredicateKind P>
struct GroundLiteral {};
template<typename P>
struct FDRVariable {};
template<typename P>
struct FDRFact {};

}

namespace quon::formalism {
template<typename Tag>
struct Object {};
}

namespace dremo::formalism {

using ObjectKind = quon::formalism::Object<ObjectTag>;
using ObjectIndex = quon::Index<ObjectKind>;
using TypeIndex = quon::Index<Type>;
using FunctionIndex = quon::Index<Function>;
template<IsPredicateKind P>
using PredicateIndex = quon::Index<Predicate<P>>;
template<IsPredicateKind P>
using GroundAtomIndex = quon::Index<GroundAtom<P>>;
template<IsPredicateKind P>
using GroundLiteralIndex = quon::Index<GroundLiteral<P>>;
using FDRVariableIndex = quon::Index<FDRVariable<FluentTag>>;

namespace planning {

struct GroundConjunctiveCondition {};
struct Action {};
struct Axiom {};
struct GroundAction {};
struct GroundAxiom {};
struct Domain {};
struct Task {};
struct FDRTask {};

using ConditionIndex = quon::Index<GroundConjunctiveCondition>;
using ActionIndex = quon::Index<Action>;
using AxiomIndex = quon::Index<Axiom>;
using GroundActionIndex = quon::Index<GroundAction>;
using GroundAxiomIndex = quon::Index<GroundAxiom>;
using DomainIndex = quon::Index<Domain>;
using TaskIndex = quon::Index<Task>;
using FDRTaskIndex = quon::Index<FDRTask>;

/// A schema parameter (or a quantified variable): `?name` and the types it admits
/// (one type, or several for `either`). Objects of a subtype qualify.
struct Parameter
{
    std::string name;
    std::vector<TypeIndex> types;

    friend bool operator==(const Parameter&, const Parameter&) = default;
};

/// A term of a lifted atom: a parameter position of the enclosing schema, or an object.
struct Term
{
    enum class Kind : std::uint8_t
    {
        PARAMETER,
        OBJECT,
    };

    Kind kind = Kind::PARAMETER;
    std::uint32_t value = 0;

    static Term parameter(std::uint32_t position) { return { Kind::PARAMETER, position }; }
    static Term object(ObjectIndex object) { return { Kind::OBJECT, object.value }; }
    bool is_parameter() const { return kind == Kind::PARAMETER; }

    friend bool operator==(const Term&, const Term&) = default;
};

template<IsPredicateKind P>
struct Atom
{
    PredicateIndex<P> predicate;
    std::vector<Term> terms;

    friend bool operator==(const Atom&, const Atom&) = default;
};

template<IsPredicateKind P>
struct Literal
{
    Atom<P> atom;
    bool polarity = true;

    friend bool operator==(const Literal&, const Literal&) = default;
};

/// `(= t1 t2)` or its negation.
struct Equality
{
    Term lhs;
    Term rhs;
    bool polarity = true;

    friend bool operator==(const Equality&, const Equality&) = default;
};

/// A conjunction of literals over the enclosing schema's parameters.
struct ConjunctiveCondition
{
    std::vector<Literal<StaticTag>> static_literals;
    std::vector<Literal<FluentTag>> fluent_literals;
    std::vector<Literal<DerivedTag>> derived_literals;
    std::vector<Equality> equalities;

    friend bool operator==(const ConjunctiveCondition&, const ConjunctiveCondition&) = default;
};

/// `f(t1..tn)` of a static numeric function, its value given in the task's :init.
struct FunctionTerm
{
    FunctionIndex function;
    std::vector<Term> terms;

    friend bool operator==(const FunctionTerm&, const FunctionTerm&) = default;
};

/// The cost of an action: the constant plus the values of the function terms.
struct CostExpression
{
    double constant = 1.0;
    std::vector<FunctionTerm> functions;

    friend bool operator==(const CostExpression&, const CostExpression&) = default;
};

/// One `(= (f o1..on) value)` of a task's :init.
struct FunctionValue
{
    FunctionIndex function;
    std::vector<std::uint32_t> objects;
    double value = 0.0;

    friend bool operator==(const FunctionValue&, const FunctionValue&) = default;
};

/// `(forall (?v..) (when condition effect))`: the quantified variables extend the
/// schema's parameters (positions after them); the literals are fluent.
struct ConditionalEffect
{
    std::vector<Parameter> parameters;
    ConjunctiveCondition condition;
    std::vector<Literal<FluentTag>> effects;

    friend bool operator==(const ConditionalEffect&, const ConditionalEffect&) = default;
};

}

}

namespace quon {

template<>
struct Data<dremo::formalism::Type>
{
    Index<dremo::formalism::Type> index;
    std::string name;
    /// Direct supertypes; `object` (index 0 of every domain) has none.
    std::vector<Index<dremo::formalism::Type>> parents;

    auto identifying_members() const { return std::tie(name); }
};

template<>
struct Data<formalism::Object<dremo::formalism::ObjectTag>>
{
    Index<formalism::Object<dremo::formalism::ObjectTag>> index;
    std::string name;
    std::vector<Index<dremo::formalism::Type>> types;

    auto identifying_members() const { return std::tie(name); }
};

template<>
struct Data<dremo::formalism::Function>
{
    Index<dremo::formalism::Function> index;
    std::string name;
    std::uint32_t arity = 0;

    auto identifying_members() const { return std::tie(name); }
};

template<dremo::formalism::IsPredicateKind P>
struct Data<dremo::formalism::Predicate<P>>
{
    Index<dremo::formalism::Predicate<P>> index;
    std::string name;
    std::uint32_t arity = 0;

    auto identifying_members() const { return std::tie(name, arity); }
};

template<dremo::formalism::IsPredicateKind P>
struct Data<dremo::formalism::GroundAtom<P>>
{
    Index<dremo::formalism::GroundAtom<P>> index;
    Index<dremo::formalism::Predicate<P>> predicate;
    /// Object indices, one per argument position.
    std::vector<std::uint32_t> objects;

    auto identifying_members() const { return std::tie(predicate, objects); }
};

template<dremo::formalism::IsPredicateKind P>
struct Data<dremo::formalism::GroundLiteral<P>>
{
    Index<dremo::formalism::GroundLiteral<P>> index;
    Index<dremo::formalism::GroundAtom<P>> atom;
    bool polarity = true;

    auto identifying_members() const { return std::tie(atom, polarity); }
};

template<>
struct Data<dremo::formalism::FDRVariable<dremo::formalism::FluentTag>>
{
    Index<dremo::formalism::FDRVariable<dremo::formalism::FluentTag>> index;
    /// Value v >= 1 of the variable means atoms[v - 1]; value 0 means none of them.
    std::vector<Index<dremo::formalism::GroundAtom<dremo::formalism::FluentTag>>> atoms;

    auto identifying_members() const { return std::tie(atoms); }
};

/// A value, not a stored record: variable = value.
template<>
struct Data<dremo::formalism::FDRFact<dremo::formalism::FluentTag>>
{
    Index<dremo::formalism::FDRVariable<dremo::formalism::FluentTag>> variable;
    std::uint32_t value = 0;

    friend bool operator==(const Data&, const Data&) = default;
};

template<>
struct Data<dremo::formalism::planning::GroundConjunctiveCondition>
{
    using Fact = Data<dremo::formalism::FDRFact<dremo::formalism::FluentTag>>;

    Index<dremo::formalism::planning::GroundConjunctiveCondition> index;
    std::vector<Index<dremo::formalism::GroundLiteral<dremo::formalism::StaticTag>>> static_literals;
    std::vector<Index<dremo::formalism::GroundLiteral<dremo::formalism::DerivedTag>>> derived_literals;
    /// Fluent facts that must hold.
    std::vector<Fact> positive_facts;
    /// Fluent facts that must not hold.
    std::vector<Fact> negative_facts;

    auto identifying_members() const { return std::tie(static_literals, derived_literals, positive_facts, negative_facts); }
};

/// An action schema. Parameter positions index the terms of its condition and effects.
template<>
struct Data<dremo::formalism::planning::Action>
{
    Index<dremo::formalism::planning::Action> index;
    std::string name;
    std::vector<dremo::formalism::planning::Parameter> parameters;
    dremo::formalism::planning::ConjunctiveCondition precondition;
    /// Unconditional add (positive) and delete (negative) effects.
    std::vector<dremo::formalism::planning::Literal<dremo::formalism::FluentTag>> effects;
    std::vector<dremo::formalism::planning::ConditionalEffect> conditional_effects;
    dremo::formalism::planning::CostExpression cost;

    auto identifying_members() const { return std::tie(name); }
};

/// `(:derived head body)`: the parameters are the head's variables followed by
/// the body's existentially quantified ones.
template<>
struct Data<dremo::formalism::planning::Axiom>
{
    Index<dremo::formalism::planning::Axiom> index;
    std::vector<dremo::formalism::planning::Parameter> parameters;
    dremo::formalism::planning::Atom<dremo::formalism::DerivedTag> head;
    dremo::formalism::planning::ConjunctiveCondition body;

    auto identifying_members() const { return std::tie(parameters, head, body); }
};

/// A schema with a binding: `binding` is a row of the schema's binding store
/// (Repository::get_binding), holding one object index per parameter.
template<>
struct Data<dremo::formalism::planning::GroundAction>
{
    Index<dremo::formalism::planning::GroundAction> index;
    Index<dremo::formalism::planning::Action> action;
    std::uint32_t binding = 0;

    auto identifying_members() const { return std::tie(action, binding); }
};

template<>
struct Data<dremo::formalism::planning::GroundAxiom>
{
    Index<dremo::formalism::planning::GroundAxiom> index;
    Index<dremo::formalism::planning::Axiom> axiom;
    std::uint32_t binding = 0;

    auto identifying_members() const { return std::tie(axiom, binding); }
};

template<>
struct Data<dremo::formalism::planning::Domain>
{
    Index<dremo::formalism::planning::Domain> index;
    std::string name;
    std::vector<std::string> requirements;
    /// Index 0 is `object`.
    std::vector<Index<dremo::formalism::Type>> types;
    /// The domain's constants, numbered 0..d-1.
    std::vector<Index<formalism::Object<dremo::formalism::ObjectTag>>> objects;
    std::vector<Index<dremo::formalism::Predicate<dremo::formalism::StaticTag>>> static_predicates;
    std::vector<Index<dremo::formalism::Predicate<dremo::formalism::FluentTag>>> fluent_predicates;
    /// The derived predicates the domain declares.
    std::vector<Index<dremo::formalism::Predicate<dremo::formalism::DerivedTag>>> derived_predicates;
    /// Derived predicates the reader adds for quantifiers and disjunctions in conditions
    /// (named "@..."): axioms define them and planning evaluates them, but they are not the
    /// domain's vocabulary, so features neither offer nor read them.
    std::vector<Index<dremo::formalism::Predicate<dremo::formalism::DerivedTag>>> auxiliary_predicates;
    std::vector<Index<dremo::formalism::Function>> functions;
    std::vector<Index<dremo::formalism::planning::Action>> actions;
    std::vector<Index<dremo::formalism::planning::Axiom>> axioms;

    auto identifying_members() const { return std::tie(name); }
};

/// A lifted task: the domain, its own objects (numbered after the domain's
/// constants), the initial atoms and the goal.
template<>
struct Data<dremo::formalism::planning::Task>
{
    Index<dremo::formalism::planning::Task> index;
    std::string name;
    Index<dremo::formalism::planning::Domain> domain;
    std::vector<Index<formalism::Object<dremo::formalism::ObjectTag>>> objects;
    std::vector<Index<dremo::formalism::GroundAtom<dremo::formalism::StaticTag>>> static_atoms;
    std::vector<Index<dremo::formalism::GroundAtom<dremo::formalism::FluentTag>>> fluent_atoms;
    std::vector<dremo::formalism::planning::FunctionValue> function_values;
    Index<dremo::formalism::planning::GroundConjunctiveCondition> goal;
    /// Auxiliary derived predicates and axioms the task adds to the domain's (a goal
    /// that is not a conjunction of literals becomes a 0-ary derived predicate).
    std::vector<Index<dremo::formalism::Predicate<dremo::formalism::DerivedTag>>> auxiliary_predicates;
    std::vector<Index<dremo::formalism::planning::Axiom>> axioms;

    auto identifying_members() const { return std::tie(name, domain); }
};

/// A ground task in finite-domain representation, made by grounding a lifted task.
template<>
struct Data<dremo::formalism::planning::FDRTask>
{
    using Fact = Data<dremo::formalism::FDRFact<dremo::formalism::FluentTag>>;

    Index<dremo::formalism::planning::FDRTask> index;
    std::string name;
    Index<dremo::formalism::planning::Domain> domain;
    /// The lifted task it was grounded from.
    Index<dremo::formalism::planning::Task> task;
    std::vector<Index<formalism::Object<dremo::formalism::ObjectTag>>> objects;
    std::vector<Index<dremo::formalism::GroundAtom<dremo::formalism::StaticTag>>> static_atoms;
    std::vector<Index<dremo::formalism::FDRVariable<dremo::formalism::FluentTag>>> variables;
    std::vector<Fact> initial_facts;
    Index<dremo::formalism::planning::GroundConjunctiveCondition> goal;
    std::vector<Index<dremo::formalism::planning::GroundAction>> ground_actions;
    std::vector<Index<dremo::formalism::planning::GroundAxiom>> ground_axioms;

    auto identifying_members() const { return std::tie(name, task); }
};

}
