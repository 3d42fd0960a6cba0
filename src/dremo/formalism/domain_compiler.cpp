/*
 * Turns a domain's syntax trees into repository records in a fixed order: predicates are
 * classified first, because compiling actions and axioms looks up each predicate's kind through
 * std::get on the variant in the names table. One ConditionCompiler with the auxiliary prefix "@"
 * serves all actions and then all axioms, so auxiliary predicates and axioms accumulate in the
 * domain's lists. Stratification is checked last, over the domain's whole axiom list, which that
 * compiler also fills.
 */
#include "dremo/formalism/domain_compiler.hpp"

#include "dremo/formalism/condition_compiler.hpp"
#include "dremo/formalism/condition_normalization.hpp"
#include "dremo/formalism/sexpr.hpp"
#include "dremo/formalism/stratification.hpp"

#include <fmt/format.h>

#include <unordered_map>
#include <unordered_set>

namespace dremo::formalism::planning::reader {

using pddl::fail;
using quon::Data;

namespace {

class DomainCompiler
{
public:
    DomainCompiler(Repository& repository, DomainNames& names, Data<Domain>& domain) : m_repository(repository), m_names(names), m_domain(domain) {}

    void compile(const DomainSyntax& syntax)
    {
        classify_predicates(syntax.predicates, syntax.actions, syntax.axioms);

        // The resolver uses at, which throws for a name that is not a domain constant; the reader
        // has already refused such names as undeclared objects.
        ConditionCompiler compiler(
            m_repository,
            m_names,
            [this](const std::string& name) { return m_names.constants.at(name); },
            m_domain.auxiliary_predicates,
            m_domain.axioms,
            "@");
        for (const auto& a : syntax.actions)
            compile_action(compiler, a);
        for (const auto& a : syntax.axioms)
            compiler.define(std::get<PredicateIndex<DerivedTag>>(m_names.predicates.at(a.predicate)), scope_of(a.parameters), to_nnf(a.body, false));
        // emplace keeps the first line when several axioms share a head; predicates with no user
        // axiom, such as auxiliary ones, fall back to the domain's line.
        std::unordered_map<std::uint32_t, std::uint32_t> axiom_lines;
        for (const auto& a : syntax.axioms)
            axiom_lines.emplace(std::get<PredicateIndex<DerivedTag>>(m_names.predicates.at(a.predicate)).value, a.line);
        check_stratification(m_repository,
                             m_domain.axioms,
                             m_names.source,
                             [&](PredicateIndex<DerivedTag> p) { return axiom_lines.contains(p.value) ? axiom_lines.at(p.value) : syntax.line; });
    }

private:
    void classify_predicates(const std::vector<PredicateDeclaration>& predicates, const std::vector<ActionAst>& actions, const std::vector<AxiomAst>& axioms)
    {
        // A predicate is derived when some axiom has it as head and fluent when some effect, in
        // any block, changes it; one that is both is an error, and all others are static.
        std::unordered_set<std::string> derived, fluent;
        for (const auto& a : axioms)
            derived.insert(a.predicate);
        for (const auto& a : actions)
            for (const auto& b : a.blocks)
                for (const auto& l : b.literals)
                {
                    if (derived.contains(l.predicate))
                        fail(m_names.source, l.line, fmt::format("Derived predicate '{}' cannot appear in an effect", l.predicate));
                    fluent.insert(l.predicate);
                }
        for (const auto& p : predicates)
        {
            if (derived.contains(p.name))
                m_names.predicates.emplace(p.name, m_repository.get_or_create(Data<Predicate<DerivedTag>> { {}, p.name, p.arity }).first.index);
            else if (fluent.contains(p.name))
                m_names.predicates.emplace(p.name, m_repository.get_or_create(Data<Predicate<FluentTag>> { {}, p.name, p.arity }).first.index);
            else
                m_names.predicates.emplace(p.name, m_repository.get_or_create(Data<Predicate<StaticTag>> { {}, p.name, p.arity }).first.index);
            // Each predicate also lands in the domain's list for its kind, chosen from the variant
            // just stored.
            std::visit(
                [&]<typename P>(PredicateIndex<P> index)
                {
                    if constexpr (std::is_same_v<P, StaticTag>)
                        m_domain.static_predicates.push_back(index);
                    else if constexpr (std::is_same_v<P, FluentTag>)
                        m_domain.fluent_predicates.push_back(index);
                    else
                        m_domain.derived_predicates.push_back(index);
                },
                m_names.predicates.at(p.name));
        }
    }

    void compile_action(ConditionCompiler& compiler, const ActionAst& a)
    {
        Data<Action> action;
        action.name = a.name;
        auto scope = scope_of(a.parameters);
        for (const auto& entry : scope)
            action.parameters.push_back(entry.parameter);
        // An `or` or `exists` in the precondition becomes an auxiliary derived predicate through
        // the shared compiler.
        compiler.conjunction(to_nnf(a.precondition, false), scope, action.precondition);

        auto literals = [&](const std::vector<EffectLiteralAst>& ls, const std::vector<ScopeEntry>& s)
        {
            std::vector<Literal<FluentTag>> result;
            for (const auto& l : ls)
                result.push_back({ Atom<FluentTag> { std::get<PredicateIndex<FluentTag>>(m_names.predicates.at(l.predicate)), compiler.terms(l.terms, s) },
                                   l.positive });
            return result;
        };
        action.effects = literals(a.blocks.front().literals, scope);
        // Block 0 holds the unconditional effects; each later block already carries all enclosing
        // forall variables and when conditions, so it is compiled on its own, and one with no
        // literals is skipped.
        for (std::size_t b = 1; b < a.blocks.size(); ++b)
        {
            const auto& block = a.blocks[b];
            if (block.literals.empty())
                continue;
            // Each conditional effect starts from the action's parameters and then adds its own
            // variables as visible entries.
            auto block_scope = scope;
            ConditionalEffect effect;
            for (const auto& v : block.variables)
            {
                block_scope.push_back({ v.name, Parameter { v.name, v.types }, true });
                effect.parameters.push_back(block_scope.back().parameter);
            }
            for (const auto& c : block.conditions)
                compiler.conjunction(to_nnf(c, false), block_scope, effect.condition);
            effect.effects = literals(block.literals, block_scope);
            action.conditional_effects.push_back(std::move(effect));
        }

        const bool costs = m_names.has_total_cost;
        // Without a total-cost declaration every action costs 1; the reader then refuses any
        // increase, so no cost functions are added either.
        action.cost.constant = costs ? a.cost_constant : 1.0;
        for (const auto& f : a.cost_functions)
            action.cost.functions.push_back({ m_names.functions.at(f.function).index, compiler.terms(f.terms, scope) });

        const auto& record = m_repository.get_or_create(std::move(action)).first;
        m_names.actions.emplace(a.name, record.index);
        m_domain.actions.push_back(record.index);
    }

    Repository& m_repository;
    DomainNames& m_names;
    Data<Domain>& m_domain;
};

}

void check_stratification(const Repository& repository,
                          const std::vector<AxiomIndex>& axioms,
                          const std::string& source,
                          const std::function<std::uint32_t(PredicateIndex<DerivedTag>)>& line_of)
{
    std::vector<DerivationRule> rules;
    rules.reserve(axioms.size());
    for (const auto index : axioms)
    {
        const auto& axiom = repository.get(index);
        // Rules are built in axiom order, so the index that stratify reports also indexes axioms;
        // only derived body literals take part, each with its polarity.
        auto& rule = rules.emplace_back(DerivationRule { axiom.head.predicate.value, {} });
        for (const auto& literal : axiom.body.derived_literals)
            rule.body.emplace_back(literal.atom.predicate.value, literal.polarity);
    }
    if (const auto culprit = stratify(rules).unstratified_rule)
    {
        const auto head = repository.get(axioms[*culprit]).head.predicate;
        fail(source,
             line_of(head),
             fmt::format("Derived predicates are not stratified: '{}' depends on itself through negation", repository.get(head).name));
    }
}

void compile_domain(const DomainSyntax& syntax, Repository& repository, DomainNames& names, Data<Domain>& domain)
{
    DomainCompiler(repository, names, domain).compile(syntax);
}

}
