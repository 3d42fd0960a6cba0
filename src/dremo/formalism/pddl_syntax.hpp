#pragma once

// The syntax trees the PDDL reader builds from s-expressions, with names resolved
// against the domain's tables, and those tables. Reading fills them; normalisation
// and compilation turn them into records.

#include "dremo/formalism/planning_domain.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dremo::formalism::planning {

namespace reader {

inline bool is_variable_name(std::string_view s) { return s.size() > 1 && s.front() == '?'; }

/// Object, type and predicate names; digits may lead, as many generated problems have it.
inline bool is_name(std::string_view s) { return !s.empty() && s.front() != '?' && s.front() != ':' && s.front() != '-'; }

struct TypedName
{
    std::string name;
    std::vector<std::string> types;
    std::uint32_t line = 0;
};

struct TermAst
{
    bool is_variable = false;
    std::string name;
    std::uint32_t line = 0;
};

struct VariableAst
{
    std::string name;
    std::vector<TypeIndex> types;
    std::uint32_t line = 0;
};

struct FormulaAst
{
    enum class Kind
    {
        TRUTH,
        ATOM,
        EQUALITY,
        NOT,
        AND,
        OR,
        IMPLY,
        EXISTS,
        FORALL,
    };

    Kind kind = Kind::TRUTH;
    std::uint32_t line = 0;
    std::string predicate;
    std::vector<TermAst> terms;
    std::vector<FormulaAst> children;
    std::vector<VariableAst> variables;
};

struct EffectLiteralAst
{
    bool positive = true;
    std::string predicate;
    std::vector<TermAst> terms;
    std::uint32_t line = 0;
};

/// The effects under one `forall`/`when` nesting; block 0 is unconditional.
struct EffectBlockAst
{
    std::vector<VariableAst> variables;
    std::vector<FormulaAst> conditions;
    std::vector<EffectLiteralAst> literals;
};

struct CostTermAst
{
    std::string function;
    std::vector<TermAst> terms;
    std::uint32_t line = 0;
};

struct ActionAst
{
    std::string name;
    std::uint32_t line = 0;
    std::vector<VariableAst> parameters;
    FormulaAst precondition;
    std::vector<EffectBlockAst> blocks;
    double cost_constant = 0.0;
    std::vector<CostTermAst> cost_functions;
};

struct AxiomAst
{
    std::string predicate;
    std::uint32_t line = 0;
    std::vector<VariableAst> parameters;
    FormulaAst body;
};

struct PredicateDeclaration
{
    std::string name;
    std::uint32_t arity = 0;
    std::uint32_t line = 0;
};

struct FunctionDeclaration
{
    FunctionIndex index;
    std::uint32_t arity = 0;
};

}

/// The name tables of a domain.
struct DomainNames
{
    std::string source;
    std::string domain_name;
    std::unordered_map<std::string, TypeIndex> types;
    std::unordered_map<std::string, ObjectIndex> constants;
    std::unordered_map<std::string, AnyPredicateIndex> predicates;
    std::unordered_map<std::string, std::uint32_t> predicate_arities;
    std::unordered_map<std::string, reader::FunctionDeclaration> functions;
    std::unordered_map<std::string, ActionIndex> actions;
    bool has_total_cost = false;
};

}
