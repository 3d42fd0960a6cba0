#pragma once

// The planning layer's own normalized view of a lifted task: schemas, axioms and
// atoms reduced to predicate numbers and terms over parameters or objects. The
// formalism records are translated into it once per task; grounding, matching and
// axiom evaluation work on it only.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dremo::planning {

enum class PredicateKind : std::uint8_t
{
    Static = 0,
    Fluent = 1,
    Derived = 2,
};
inline constexpr std::size_t num_predicate_kinds = 3;

/// A parameter position (is_variable) or an object index.
struct Term
{
    std::uint32_t value = 0;
    bool is_variable = false;

    static Term variable(std::uint32_t position) { return Term { position, true }; }
    static Term object(std::uint32_t index) { return Term { index, false }; }
    friend bool operator==(const Term&, const Term&) = default;
};

/// Whether `terms` name objects only, no parameter.
inline bool names_objects_only(const std::vector<Term>& terms)
{
    return std::none_of(terms.begin(), terms.end(), [](const Term& t) { return t.is_variable; });
}

/// The objects of `terms` under `binding` (one object per parameter position), in `out`,
/// which callers keep between calls.
inline std::span<const std::uint32_t> objects_of(const std::vector<Term>& terms, std::span<const std::uint32_t> binding, std::vector<std::uint32_t>& out)
{
    out.clear();
    for (const auto& term : terms)
        out.push_back(term.is_variable ? binding[term.value] : term.value);
    return out;
}

/// The same, as a vector of its own.
inline std::vector<std::uint32_t> objects_of(const std::vector<Term>& terms, std::span<const std::uint32_t> binding)
{
    std::vector<std::uint32_t> result;
    result.reserve(terms.size());
    objects_of(terms, binding, result);
    return result;
}

struct AtomPattern
{
    PredicateKind kind = PredicateKind::Fluent;
    std::uint32_t predicate = 0;
    std::vector<Term> terms;
};

struct LiteralPattern
{
    AtomPattern atom;
    bool polarity = true;
};

struct EqualityPattern
{
    Term lhs;
    Term rhs;
    bool polarity = true;
};

/// A conjunction over the parameters 0..arity-1 of its owner.
struct ConditionPattern
{
    std::vector<LiteralPattern> literals;
    std::vector<EqualityPattern> equalities;
};

/// Effects under a condition, universally quantified over extra parameters
/// arity..arity+num_extra_parameters-1 of the owning schema.
struct ConditionalEffectPattern
{
    std::vector<std::vector<std::uint32_t>> extra_parameter_domains;
    ConditionPattern condition;
    std::vector<AtomPattern> add_effects;
    std::vector<AtomPattern> delete_effects;
};

struct FunctionTermPattern
{
    std::uint32_t function = 0;
    std::vector<Term> terms;
};

/// Cost of an action: the constant plus the values of static numeric functions
/// applied to terms (a value missing from the task is an error).
struct CostPattern
{
    double constant = 1.0;
    std::vector<FunctionTermPattern> functions;
};

struct SchemaModel
{
    std::string name;
    std::uint32_t index = 0;  ///< the schema's index in the formalism
    std::vector<std::vector<std::uint32_t>> parameter_domains;  ///< allowed objects per parameter, ascending
    ConditionPattern precondition;
    std::vector<AtomPattern> add_effects;
    std::vector<AtomPattern> delete_effects;
    std::vector<ConditionalEffectPattern> conditional_effects;
    CostPattern cost;

    std::uint32_t arity() const noexcept { return static_cast<std::uint32_t>(parameter_domains.size()); }
};

struct AxiomModel
{
    std::uint32_t index = 0;  ///< the axiom's index in the formalism
    std::vector<std::vector<std::uint32_t>> parameter_domains;
    ConditionPattern body;
    AtomPattern head;  ///< a derived atom

    std::uint32_t arity() const noexcept { return static_cast<std::uint32_t>(parameter_domains.size()); }
};

struct GroundAtomValue
{
    std::uint32_t predicate = 0;
    std::vector<std::uint32_t> objects;
    friend bool operator==(const GroundAtomValue&, const GroundAtomValue&) = default;
};

struct GroundLiteralValue
{
    PredicateKind kind = PredicateKind::Fluent;
    GroundAtomValue atom;
    bool polarity = true;
};

struct NumericValue
{
    std::uint32_t function = 0;
    std::vector<std::uint32_t> objects;
    double value = 0.0;
};

struct TaskModel;

/// Per derived predicate, whether static atoms alone decide its atoms: its axioms read
/// only static atoms, equalities and atoms of such predicates (a predicate without
/// axioms, never true, included). Its atoms are the same in every state.
std::vector<bool> static_derived_predicates(const TaskModel& model);

struct TaskModel
{
    std::uint32_t num_objects = 0;
    std::vector<SchemaModel> schemas;
    std::vector<AxiomModel> axioms;
    std::vector<GroundAtomValue> static_atoms;
    std::vector<GroundAtomValue> initial_fluent_atoms;
    std::vector<GroundLiteralValue> goal;
    std::vector<NumericValue> numeric_values;
};

}
