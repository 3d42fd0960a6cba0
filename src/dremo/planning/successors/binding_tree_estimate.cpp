/*
 * Estimates how many bindings each schema precondition and axiom body admits, and how many rounds
 * relaxed reachability takes, then prices the binding tree from these counts. The ReachableSizes
 * constructor sizes a hash table of ground atoms, counts the initial fluent atoms, and prepares
 * every schema's condition before any axiom's, so that condition i is schema i and axiom a is
 * m_num_schemas + a. It then registers add effects and follows ground atoms round by round. Last,
 * it adds to each predicate's size what every reachable condition's static literals admit for its
 * effect's parameters. bindings joins literals greedily against these sizes, and
 * expected_cost_terms caps the results before expected_cost weights them.
 */
#include "dremo/planning/successors/binding_tree_estimate.hpp"

#include "dremo/planning/successors/binding_tree.hpp"

#include <algorithm>
#include <bit>
#include <limits>

namespace dremo::planning {

ReachableSizes::ReachableSizes(const Task<LiftedTag>& task) : m_static_atoms(task.get_join_static_atom_set()), m_num_objects(task.get_num_objects())
{
    const auto& model = task.get_model();
    // Room for every atom that literals and effects may name, so that the table of ground
    // atoms is made once (ground_atom grows it all the same, should it fill).
    std::size_t mentions = 0;
    for (const auto& schema : model.schemas)
    {
        mentions += schema.precondition.literals.size() + schema.add_effects.size();
        for (const auto& conditional : schema.conditional_effects)
            mentions += conditional.add_effects.size();
    }
    for (const auto& axiom : model.axioms)
        mentions += axiom.body.literals.size() + 1;
    // The table size must be a power of two so that ground_atom can mask hashes into it, and twice
    // the mentions keeps it under half full, the point at which ground_atom doubles it; for
    // example, 10 mentions give bit_ceil(84) = 128 slots.
    m_ground_slots.assign(std::bit_ceil(2 * mentions + 64), none);
    // Each initial fluent atom counts as one atom of its predicate in m_sizes.
    for (const auto& atom : model.initial_fluent_atoms)
        add(PredicateKind::Fluent, atom.predicate, 1.0);
    for (std::uint32_t i = 0; i < model.schemas.size(); ++i)
    {
        const auto& schema = model.schemas[i];
        // prepare pushes one condition per call, so the index returned here equals i, which
        // schema_bindings(i) relies on.
        const auto condition = prepare(task.get_join_precondition(i), schema.parameter_domains);
        add_effects(condition, schema.add_effects);
        for (const auto& conditional : schema.conditional_effects)
            add_effects(condition, conditional.add_effects);
    }
    // Set only after the schema loop, so the axiom conditions prepared next start at this index.
    m_num_schemas = std::uint32_t(model.schemas.size());
    for (const auto& axiom : model.axioms)
        add_effects(prepare(task.static_for_joins(axiom.body), axiom.parameter_domains), std::span(&axiom.head, 1));
    // This must run before the loop below, because reachable() reads the unreached counts it
    // lowers.
    reach_ground_atoms(model);
    // bindings with statics_only skips the reachability test, so this check is what keeps
    // unreachable conditions from adding atoms.
    for (const auto& effect : m_effects)
        if (reachable(m_conditions[effect.condition]))
            add(effect.kind, effect.predicate, bindings(m_conditions[effect.condition], m_counted.data() + effect.first_counted, true));
}

std::uint32_t ReachableSizes::prepare(const ConditionPattern& condition, const std::vector<std::vector<std::uint32_t>>& domains)
{
    const auto index = std::uint32_t(m_conditions.size());
    // num_literals starts at zero and counts only the literals kept below; unreached defaults to
    // zero.
    Condition prepared { std::uint32_t(m_literals.size()), 0, std::uint32_t(m_domain_sizes.size()), std::uint32_t(domains.size()) };
    for (const auto& domain : domains)
        m_domain_sizes.push_back(double(domain.size()));
    for (const auto& literal : condition.literals)
    {
        const auto& terms = literal.atom.terms;
        // Negative literals neither restrict the bindings nor wait for atoms.
        if (!literal.polarity)
            continue;
        // A ground literal is settled by reachability rather than counted. A fluent or derived one
        // waits on its atom, which is numbered here. An absent static one raises unreached, and
        // nothing lowers it again, so its condition is never reachable.
        if (names_objects_only(terms))
        {
            objects_of(terms, {}, m_objects);
            if (literal.atom.kind != PredicateKind::Static)
            {
                m_waiting.emplace_back(ground_atom(literal.atom.kind, literal.atom.predicate, m_objects, true), index);
                ++prepared.unreached;
            }
            else if (!m_static_atoms.contains(PredicateKind::Static, literal.atom.predicate, m_objects))
                ++prepared.unreached;
            continue;
        }
        m_literals.push_back({ literal.atom.kind, literal.atom.predicate, std::uint32_t(m_variables.size()), std::uint32_t(terms.size()) });
        for (std::uint32_t k = 0; k < terms.size(); ++k)
        {
            // Objects are stored as -1, which the counts test in bindings never accepts.
            m_variables.push_back(terms[k].is_variable ? std::int32_t(terms[k].value) : -1);
            // A static literal's argument takes at most as many values as its atoms have distinct
            // objects there. Flooring at one keeps the product of combinations in bindings from
            // being zero, because that product is a divisor.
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

// The count is cached lazily, with -1 marking an uncomputed position. For example, static atoms
// (a,b) and (a,c) give 1 at position 0 and 2 at position 1.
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

// Each effect reserves num_parameters flags in m_counted, and a flag is set for each condition
// parameter that the effect's atom names; bindings counts only the flagged parameters.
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
        // Only a fully ground effect of a parameterless condition is followed as one atom. Any
        // other effect marks its whole predicate as added, and reach_ground_atoms then reaches
        // every ground atom of that predicate.
        if (num_parameters == 0 && names_objects_only(atom.terms))
        {
            m_ground_adds.emplace_back(condition, ground_atom(atom.kind, atom.predicate, objects_of(atom.terms, {}, m_objects), true));
        }
        else
        {
            auto& added = m_added_with_parameters[std::size_t(atom.kind)];
            if (added.size() <= atom.predicate)
                added.resize(atom.predicate + 1, 0);
            added[atom.predicate] = 1;
        }
    }
}

// Numbers ground atoms in a linear-probing table that stores only atom numbers; the key data lives
// in m_ground, and the top 32 bits of the mixed hash are kept per atom.
std::uint32_t ReachableSizes::ground_atom(PredicateKind kind, std::uint32_t predicate, std::span<const std::uint32_t> objects, bool add)
{
    std::uint64_t h = (std::uint64_t(kind) << 32 | predicate) * 0x9E3779B97F4A7C15ULL;
    for (const auto o : objects)
        h = (h ^ o) * 0x9E3779B97F4A7C15ULL;
    const auto hash = std::uint32_t(h >> 32);
    const auto same = [&](std::uint32_t atom) {
        if (m_ground_hashes[atom] != hash)
            return false;
        const auto* stored = m_ground.data() + m_ground_offsets[atom];
        if (stored[0] != std::uint32_t(kind) || stored[1] != predicate || stored[2] != objects.size())
            return false;
        for (std::size_t k = 0; k < objects.size(); ++k)
            if (stored[3 + k] != objects[k])
                return false;
        return true;
    };
    auto mask = m_ground_slots.size() - 1;
    auto slot = std::size_t(hash) & mask;
    while (m_ground_slots[slot] != none && !same(m_ground_slots[slot]))
        slot = (slot + 1) & mask;
    // When the atom is absent and add is false, the empty slot holds none, so none is returned.
    if (m_ground_slots[slot] != none || !add)
        return m_ground_slots[slot];
    const auto atom = std::uint32_t(m_ground_offsets.size());
    m_ground_offsets.push_back(std::uint32_t(m_ground.size()));
    m_ground_hashes.push_back(hash);
    m_ground.push_back(std::uint32_t(kind));
    m_ground.push_back(predicate);
    m_ground.push_back(std::uint32_t(objects.size()));
    m_ground.insert(m_ground.end(), objects.begin(), objects.end());
    m_ground_slots[slot] = atom;
    // Past half full, the table doubles and every atom is reinserted from its stored hash without
    // rehashing its objects; for example, the 65th atom in 128 slots grows the table to 256 slots.
    if (2 * m_ground_offsets.size() > m_ground_slots.size())
    {
        m_ground_slots.assign(2 * m_ground_slots.size(), none);
        mask = m_ground_slots.size() - 1;
        for (std::uint32_t a = 0; a < m_ground_offsets.size(); ++a)
        {
            slot = std::size_t(m_ground_hashes[a]) & mask;
            while (m_ground_slots[slot] != none)
                slot = (slot + 1) & mask;
            m_ground_slots[slot] = a;
        }
    }
    return atom;
}

void ReachableSizes::reach_ground_atoms(const TaskModel& model)
{
    // The count is taken now, and later lookups use add=false, so no atom numbered after this
    // point can index the per-atom arrays.
    const auto num_atoms = m_ground_offsets.size();
    // Per atom the conditions waiting for it, and per condition its ground add effects.
    const auto group = [](const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs, std::size_t num_keys, std::vector<std::uint32_t>& offsets,
                          std::vector<std::uint32_t>& values) {
        // group builds a compressed index: it counts each key at key+1, takes prefix sums, then
        // scatters the values. For example, pairs (2,x), (0,y), (2,z) over 3 keys give offsets
        // 0,1,1,3 and values y,x,z.
        offsets.assign(num_keys + 1, 0);
        for (const auto& [key, value] : pairs)
            ++offsets[key + 1];
        for (std::size_t k = 0; k < num_keys; ++k)
            offsets[k + 1] += offsets[k];
        values.resize(pairs.size());
        auto next = offsets;
        for (const auto& [key, value] : pairs)
            values[next[key]++] = value;
    };
    group(m_waiting, num_atoms, m_waiting_offsets, m_waiting_conditions);
    group(m_ground_adds, m_conditions.size(), m_adds_offsets, m_adds_atoms);
    m_ground_reached.assign(num_atoms, 0);
    m_next_round.clear();
    // An initial atom that no literal waits on and no ground effect adds has no number and is
    // skipped, since it cannot change any count.
    for (const auto& atom : model.initial_fluent_atoms)
        if (const auto a = ground_atom(PredicateKind::Fluent, atom.predicate, atom.objects, false); a != none)
            reach(a);
    for (std::uint32_t a = 0; a < num_atoms; ++a)
    {
        // The first word of a stored atom is its kind, which selects the per-kind table of
        // predicates added with parameters.
        const auto& added = m_added_with_parameters[m_ground[m_ground_offsets[a]]];
        const auto predicate = m_ground[m_ground_offsets[a] + 1];
        if (predicate < added.size() && added[predicate])
            reach(a);
    }
    // The first round: the atoms above, and what the conditions waiting for none of them add.
    std::vector<std::uint32_t> round;
    // The atoms reached so far move into the first round; ground adds of conditions that wait for
    // nothing go to the next round.
    round.swap(m_next_round);
    for (std::uint32_t c = 0; c < m_conditions.size(); ++c)
        if (reachable(m_conditions[c]))
            for (auto k = m_adds_offsets[c]; k < m_adds_offsets[c + 1]; ++k)
                reach(m_adds_atoms[k]);
    m_ground_rounds = 1;
    // Each atom enters exactly one round, because reach marks it once, so each (atom, condition)
    // pair lowers unreached once. A literal repeated in a condition was counted once per repeat in
    // prepare, so the two counts agree.
    while (true)
    {
        for (const auto a : round)
            for (auto k = m_waiting_offsets[a]; k < m_waiting_offsets[a + 1]; ++k)
            {
                const auto c = m_waiting_conditions[k];
                if (--m_conditions[c].unreached == 0)
                    for (auto j = m_adds_offsets[c]; j < m_adds_offsets[c + 1]; ++j)
                        reach(m_adds_atoms[j]);
            }
        // The loop stops after the first round that reaches nothing new, and that round is
        // included in m_ground_rounds.
        if (m_next_round.empty())
            break;
        round.swap(m_next_round);
        m_next_round.clear();
        ++m_ground_rounds;
    }
}

void ReachableSizes::reach(std::uint32_t atom)
{
    if (!m_ground_reached[atom])
    {
        m_ground_reached[atom] = 1;
        m_next_round.push_back(atom);
    }
}

// Sizes are summed estimates, grown with zeros for predicates not seen yet.
void ReachableSizes::add(PredicateKind kind, std::uint32_t predicate, double atoms)
{
    auto& sizes = m_sizes[std::size_t(kind)];
    if (sizes.size() <= predicate)
        sizes.resize(predicate + 1, 0.0);
    sizes[predicate] += atoms;
}

// Static literals use the task's actual atoms. Fluent and derived literals use the estimates,
// which are zero for a predicate that is neither initial nor added.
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
    // Each call overwrites the mutable scratch vectors m_pending and m_bound.
    if (!statics_only && !reachable(condition))
        return 0.0;
    const auto counts = [&](std::int32_t v) { return v >= 0 && (!counted || counted[v]); };
    const auto terms = [&](std::uint32_t literal) {
        const auto& l = m_literals[literal];
        return std::span<const std::int32_t>(m_variables.data() + l.first, l.size);
    };
    m_pending.clear();
    for (auto j = condition.first_literal; j < condition.first_literal + condition.num_literals; ++j)
    {
        const auto t = terms(j);
        // A literal with no counted parameter cannot change the count, so it is never joined.
        if ((!statics_only || m_literals[j].kind == PredicateKind::Static) && std::any_of(t.begin(), t.end(), counts))
            m_pending.push_back(j);
    }
    m_bound.assign(condition.num_parameters, 0);
    double result = 1.0;
    // Once a factor is zero, the result stays zero, so the loop stops.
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
            // For example, with ?x bound taking 5 values, ?y unbound taking 10, and 20 atoms, the
            // factor is min(10, max(1, 20/5)) = 4. A predicate with no atoms gives 0.
            const auto factor = a == 0.0 ? 0.0 : std::min(unbound, std::max(1.0, a / combinations));
            if (factor < best_factor)
                best_factor = factor, best = j;
        }
        // All of the joined literal's parameters become bound, counted or not; the counts test
        // ignores the uncounted ones.
        for (const auto v : terms(m_pending[best]))
            if (v >= 0)
                m_bound[std::size_t(v)] = 1;
        result *= best_factor;
        m_pending[best] = m_pending.back();
        m_pending.pop_back();
        // Literals whose counted parameters are now all bound are dropped as adding no factor.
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
    for (std::uint32_t i = 0; i < model.schemas.size(); ++i)
    {
        const auto& schema = model.schemas[i];
        (sizes.schema_without_parameters(i) ? terms.ground_conditions : terms.conditions) += 1.0;
        const auto& precondition = task.get_join_precondition(i);
        const auto bindings = std::min(sizes.schema_bindings(i), cap);
        const auto literals = std::count_if(precondition.literals.begin(), precondition.literals.end(),
                                            [](const LiteralPattern& l) { return l.atom.kind != PredicateKind::Static; });
        terms.bindings += bindings;
        // Each binding is priced as one test per non-static literal of the join precondition.
        terms.tests += bindings * double(literals);
        terms.effect_bindings += bindings * double(schema.conditional_effects.size());
    }
    for (std::size_t i = 0; i < model.axioms.size(); ++i)
    {
        (sizes.axiom_without_parameters(i) ? terms.ground_conditions : terms.conditions) += 1.0;
        terms.axiom_bindings += std::min(sizes.axiom_bindings(i), cap);
    }
    terms.rounds = sizes.ground_rounds();
    terms.bindings = std::min(terms.bindings, cap);
    // Tests get eight times the cap because each binding may carry several tests.
    terms.tests = std::min(terms.tests, 8 * cap);
    terms.axiom_bindings = std::min(terms.axiom_bindings, cap);
    terms.effect_bindings = std::min(terms.effect_bindings, cap);
    return terms;
}

std::chrono::nanoseconds BindingTree::expected_cost(const Task<LiftedTag>& task)
{
    const auto terms = expected_cost_terms(task);
    // Ground conditions are priced once and again for each expected round of reachability.
    const auto nanoseconds = cost_base + cost_per_condition * terms.conditions + cost_per_ground_condition * terms.ground_conditions
                             + cost_per_ground_condition_round * terms.ground_conditions * terms.rounds + cost_per_binding * terms.bindings + cost_per_test * terms.tests
                             + cost_per_axiom_binding * terms.axiom_bindings + cost_per_effect_binding * terms.effect_bindings;
    // The fractional nanoseconds are truncated.
    return std::chrono::nanoseconds(std::int64_t(nanoseconds));
}

}
