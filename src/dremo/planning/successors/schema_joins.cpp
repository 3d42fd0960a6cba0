#include "dremo/planning/successors/schema_joins.hpp"

#include <algorithm>

namespace dremo::planning {

SchemaJoins::SchemaJoins(const Task<LiftedTag>& task, std::shared_ptr<PreparedJoins> prepared) : m_prepared(std::move(prepared))
{
    const auto n = task.get_model().schemas.size();
    m_joins.assign(n, nullptr);
    m_filters.resize(n);
    m_memos.resize(n);
}

void SchemaJoins::attach(const Task<LiftedTag>& task, std::uint32_t i, AtomSet& atoms)
{
    auto& join = m_prepared->get(task, i);
    if (!join.unjoined)
        m_filters[i] = join.join->add_filters(atoms);
    m_memos[i] = BindingMemo(join.memo_patterns, task.get_model().schemas[i].arity() > 0);
    for (const auto& [kind, predicate] : join.predicates)
    {
        auto& seen = m_seen_in[std::size_t(kind)];
        if (predicate >= seen.size())
        {
            seen.resize(std::size_t(predicate) + 1, ~std::uint64_t(0));
            m_has_atoms[std::size_t(kind)].resize(seen.size(), 0);
        }
    }
    m_joins[i] = &join;
}

namespace {

/// Whether the static literals of a condition without parameters hold in `static_atoms`.
bool static_literals_hold(const ConditionPattern& condition, const AtomSet& static_atoms)
{
    std::vector<std::uint32_t> objects;
    return std::all_of(condition.literals.begin(), condition.literals.end(), [&](const LiteralPattern& literal) {
        return literal.atom.kind != PredicateKind::Static || static_literal_holds(static_atoms, literal, {}, objects);
    });
}

}

std::unique_ptr<PreparedJoin> PreparedJoins::prepare(const Task<LiftedTag>& task, std::uint32_t i)
{
    const auto& model = task.get_model();
    // Literals of the derived predicates static atoms decide are static in joins.
    const auto& static_atoms = task.get_join_static_atom_set();
    const auto& schema = task.get_model().schemas[i];
    auto prepared = std::make_unique<PreparedJoin>();
    prepared->precondition = task.get_join_precondition(i);
    const auto& precondition = prepared->precondition;
    prepared->keyed = schema.arity() > 1 && task.packs_bindings(i);
    const auto domain_sets = domain_sets_of(schema.parameter_domains);
    prepared->memo_patterns = BindingMemo::patterns_of(precondition, domain_sets);
    // A condition that joins nothing enumerates the domains its static literals narrowed.
    // One without parameters has none: its static literals are decided here, and where they
    // hold it needs no matcher, which would cost most of preparing it.
    if (UnjoinedCondition::may_join_nothing(precondition))
    {
        if (schema.arity() == 0 && static_literals_hold(precondition, static_atoms))
        {
            prepared->unjoined = UnjoinedCondition::literals_of(precondition, task.get_num_objects());
            return prepared;
        }
        ConditionMatcher whole(precondition, schema.parameter_domains, 0, static_atoms);
        if (auto unjoined = UnjoinedCondition::of(precondition, whole, task.get_num_objects()))
        {
            prepared->unjoined = std::move(unjoined);
            prepared->join = std::move(whole);
            return prepared;
        }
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
            const auto& terms = literal.atom.terms;
            double possible = 1.0;
            for (std::size_t k = 0; k < terms.size(); ++k)
                if (terms[k].is_variable
                    && std::none_of(terms.begin(), terms.begin() + long(k), [&](const Term& t) { return t.is_variable && t.value == terms[k].value; }))
                    possible *= double(std::max<std::size_t>(schema.parameter_domains[terms[k].value].size(), 1));
            std::size_t initially = 0;
            for (const auto a : task.get_initial_atoms_of(literal.atom.predicate))
                if (const auto& atom = model.initial_fluent_atoms[a]; atom.objects.size() == terms.size())
                {
                    bool admitted = true;
                    for (std::size_t k = 0; k < terms.size() && admitted; ++k)
                        admitted = terms[k].is_variable ? domain_sets[terms[k].value].test(atom.objects[k]) : terms[k].value == atom.objects[k];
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
    // A state without atoms of a predicate the join reads skips the schema; the first
    // step finds an empty predicate at once by itself.
    const auto first = matcher.first_join_literal();
    auto& predicates = prepared->predicates;
    for (std::uint32_t j = 0; j < joined.literals.size(); ++j)
    {
        const auto& literal = joined.literals[j];
        const auto kind = literal.atom.kind;
        const std::pair key(kind, literal.atom.predicate);
        const bool read_first = first && joined.literals[*first].atom.kind == kind && joined.literals[*first].atom.predicate == key.second;
        if (!literal.polarity || kind == PredicateKind::Static || read_first || std::find(predicates.begin(), predicates.end(), key) != predicates.end())
            continue;
        predicates.push_back(key);
    }
    prepared->join = std::move(matcher);
    if (!moved.literals.empty())
    {
        prepared->moved = std::move(moved);
        prepared->tests = UnjoinedCondition::literals_of(prepared->moved, task.get_num_objects());
    }
    return prepared;
}

void SchemaJoins::settle_atoms_of(const AtomSet& atoms, PredicateKind kind, std::uint32_t predicate)
{
    const auto k = std::size_t(kind);
    m_seen_in[k][predicate] = m_expansion;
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
    m_has_atoms[k][predicate] = any;
}

}
