#include "dremo/planning/successors/binding_tree_estimate.hpp"

#include "dremo/planning/successors/binding_tree.hpp"

#include <algorithm>
#include <limits>

namespace dremo::planning {

ReachableSizes::ReachableSizes(const Task<LiftedTag>& task) : m_static_atoms(task.get_join_static_atom_set()), m_num_objects(task.get_num_objects())
{
    const auto& model = task.get_model();
    for (const auto& atom : model.initial_fluent_atoms)
        add(PredicateKind::Fluent, atom.predicate, 1.0);
    for (std::uint32_t i = 0; i < model.schemas.size(); ++i)
    {
        const auto& schema = model.schemas[i];
        const auto condition = prepare(task.get_join_precondition(i), schema.parameter_domains);
        add_effects(condition, schema.add_effects);
        for (const auto& conditional : schema.conditional_effects)
            add_effects(condition, conditional.add_effects);
    }
    m_num_schemas = std::uint32_t(model.schemas.size());
    for (const auto& axiom : model.axioms)
        add_effects(prepare(task.static_for_joins(axiom.body), axiom.parameter_domains), std::span(&axiom.head, 1));
    for (const auto& effect : m_effects)
        add(effect.kind, effect.predicate, bindings(m_conditions[effect.condition], m_counted.data() + effect.first_counted, true));
}

std::uint32_t ReachableSizes::prepare(const ConditionPattern& condition, const std::vector<std::vector<std::uint32_t>>& domains)
{
    Condition prepared { std::uint32_t(m_literals.size()), 0, std::uint32_t(m_domain_sizes.size()), std::uint32_t(domains.size()) };
    for (const auto& domain : domains)
        m_domain_sizes.push_back(double(domain.size()));
    for (const auto& literal : condition.literals)
    {
        const auto& terms = literal.atom.terms;
        if (!literal.polarity || std::none_of(terms.begin(), terms.end(), [](const Term& t) { return t.is_variable; }))
            continue;
        m_literals.push_back({ literal.atom.kind, literal.atom.predicate, std::uint32_t(m_variables.size()), std::uint32_t(terms.size()) });
        for (std::uint32_t k = 0; k < terms.size(); ++k)
        {
            m_variables.push_back(terms[k].is_variable ? std::int32_t(terms[k].value) : -1);
            double values = terms[k].is_variable ? double(domains[terms[k].value].size()) : 1.0;
            if (terms[k].is_variable && literal.atom.kind == PredicateKind::Static)
                values = std::min(values, static_values(literal.atom.predicate, k));
            m_values.push_back(std::max(values, 1.0));
        }
        ++prepared.num_literals;
    }
    m_conditions.push_back(prepared);
    return std::uint32_t(m_conditions.size() - 1);
}

double ReachableSizes::static_values(std::uint32_t predicate, std::uint32_t position)
{
    auto& counts = m_static_values[predicate];
    if (counts.size() <= position)
        counts.resize(position + 1, -1.0);
    if (counts[position] < 0.0)
    {
        std::size_t taken = 0;
        for (std::uint32_t object = 0; object < m_num_objects; ++object)
            taken += !m_static_atoms.atoms_with(PredicateKind::Static, predicate, position, object).empty();
        counts[position] = double(taken);
    }
    return counts[position];
}

void ReachableSizes::add_effects(std::uint32_t condition, std::span<const AtomPattern> effects)
{
    const auto num_parameters = m_conditions[condition].num_parameters;
    for (const auto& atom : effects)
    {
        // The parameters of a conditional effect's own quantifier are past the
        // condition's: no literal of it names them, and they count one each.
        m_effects.push_back({ condition, std::uint32_t(m_counted.size()), atom.kind, atom.predicate });
        m_counted.resize(m_counted.size() + num_parameters, 0);
        for (const auto& t : atom.terms)
            if (t.is_variable && t.value < num_parameters)
                m_counted[m_effects.back().first_counted + t.value] = 1;
    }
}

void ReachableSizes::add(PredicateKind kind, std::uint32_t predicate, double atoms)
{
    auto& sizes = m_sizes[std::size_t(kind)];
    if (sizes.size() <= predicate)
        sizes.resize(predicate + 1, 0.0);
    sizes[predicate] += atoms;
}

double ReachableSizes::atoms(const Literal& literal) const
{
    if (literal.kind == PredicateKind::Static)
        return double(m_static_atoms.atoms_of(PredicateKind::Static, literal.predicate).size());
    const auto& sizes = m_sizes[std::size_t(literal.kind)];
    return literal.predicate < sizes.size() ? sizes[literal.predicate] : 0.0;
}

// Literals are joined one at a time, the one admitting fewest first: a literal none of whose
// counted parameters are bound yet admits its atoms, at most the combinations of the values
// its arguments take; one that shares bound parameters admits its atoms per combination of
// the values it takes at those (at least one); a counted parameter no literal names, its
// domain.
double ReachableSizes::bindings(const Condition& condition, const std::uint8_t* counted, bool statics_only) const
{
    const auto counts = [&](std::int32_t v) { return v >= 0 && (!counted || counted[v]); };
    const auto terms = [&](std::uint32_t literal) {
        const auto& l = m_literals[literal];
        return std::span<const std::int32_t>(m_variables.data() + l.first, l.size);
    };
    m_pending.clear();
    for (auto j = condition.first_literal; j < condition.first_literal + condition.num_literals; ++j)
    {
        const auto t = terms(j);
        if ((!statics_only || m_literals[j].kind == PredicateKind::Static) && std::any_of(t.begin(), t.end(), counts))
            m_pending.push_back(j);
    }
    m_bound.assign(condition.num_parameters, 0);
    double result = 1.0;
    while (!m_pending.empty() && result > 0.0)
    {
        std::size_t best = 0;
        double best_factor = std::numeric_limits<double>::infinity();
        for (std::size_t j = 0; j < m_pending.size(); ++j)
        {
            const auto& literal = m_literals[m_pending[j]];
            double combinations = 1.0, unbound = 1.0;
            for (std::uint32_t k = 0; k < literal.size; ++k)
            {
                const auto v = m_variables[literal.first + k];
                if (counts(v))
                    (m_bound[std::size_t(v)] ? combinations : unbound) *= m_values[literal.first + k];
            }
            const auto a = atoms(literal);
            const auto factor = a == 0.0 ? 0.0 : std::min(unbound, std::max(1.0, a / combinations));
            if (factor < best_factor)
                best_factor = factor, best = j;
        }
        for (const auto v : terms(m_pending[best]))
            if (v >= 0)
                m_bound[std::size_t(v)] = 1;
        result *= best_factor;
        m_pending[best] = m_pending.back();
        m_pending.pop_back();
        std::erase_if(m_pending, [&](std::uint32_t j) {
            const auto t = terms(j);
            return std::none_of(t.begin(), t.end(), [&](std::int32_t v) { return counts(v) && !m_bound[std::size_t(v)]; });
        });
    }
    for (std::uint32_t v = 0; v < condition.num_parameters; ++v)
        if (counts(std::int32_t(v)) && !m_bound[v])
            result *= m_domain_sizes[condition.first_parameter + v];
    return result;
}

BindingTree::CostTerms BindingTree::expected_cost_terms(const Task<LiftedTag>& task)
{
    const auto& model = task.get_model();
    const ReachableSizes sizes(task);
    // Relaxed reachability matches every schema and axiom each round; its bindings, and the
    // items and tests they become, cost in proportion to their number, which it stops
    // counting past max_items.
    const auto cap = double(max_items);
    CostTerms terms;
    terms.conditions = double(model.schemas.size() + model.axioms.size());
    for (std::uint32_t i = 0; i < model.schemas.size(); ++i)
    {
        const auto& schema = model.schemas[i];
        const auto& precondition = task.get_join_precondition(i);
        const auto bindings = std::min(sizes.schema_bindings(i), cap);
        const auto literals = std::count_if(precondition.literals.begin(), precondition.literals.end(),
                                            [](const LiteralPattern& l) { return l.atom.kind != PredicateKind::Static; });
        terms.bindings += bindings;
        terms.tests += bindings * double(literals);
        terms.effect_bindings += bindings * double(schema.conditional_effects.size());
    }
    for (std::size_t i = 0; i < model.axioms.size(); ++i)
        terms.axiom_bindings += std::min(sizes.axiom_bindings(i), cap);
    terms.bindings = std::min(terms.bindings, cap);
    terms.tests = std::min(terms.tests, 8 * cap);
    terms.axiom_bindings = std::min(terms.axiom_bindings, cap);
    terms.effect_bindings = std::min(terms.effect_bindings, cap);
    return terms;
}

std::chrono::nanoseconds BindingTree::expected_cost(const Task<LiftedTag>& task)
{
    const auto terms = expected_cost_terms(task);
    const auto nanoseconds = cost_base + cost_per_condition * terms.conditions + cost_per_binding * terms.bindings + cost_per_test * terms.tests
                             + cost_per_axiom_binding * terms.axiom_bindings + cost_per_effect_binding * terms.effect_bindings;
    return std::chrono::nanoseconds(std::int64_t(nanoseconds));
}

}
