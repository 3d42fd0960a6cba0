/*
 * Compiles a condition into a join plan over narrowed parameter domains and the static atoms. The
 * constructor narrows domains with ground and unary static literals. It may fold connected groups
 * of positive static literals into sorted binding tables, which then act as synthetic literals. It
 * orders the remaining positive literals greedily into join steps. Negative literals, equalities
 * and all-bound literals become checks at the first stage where their parameters are bound. Small
 * static checks become bit tables, and static steps get prefiltered, key-bucketed atom lists;
 * add_filters registers per-step filters for the other steps.
 */
#include "dremo/planning/matching/condition_matcher.hpp"
#include "dremo/planning/matching/word_packing.hpp"

#include "common/bits.hpp"

#include <algorithm>
#include <numeric>

namespace dremo::planning {

// Lists each parameter index once, in order of first appearance; p(x, y, x) yields [x, y].
std::vector<std::uint32_t> variables_of(const std::vector<Term>& terms)
{
    std::vector<std::uint32_t> result;
    for (const auto& t : terms)
        if (t.is_variable && std::find(result.begin(), result.end(), t.value) == result.end())
            result.push_back(t.value);
    return result;
}

// One bitset per parameter domain, giving the membership tests used while prefiltering and
// joining.
std::vector<DynamicBitset> domain_sets_of(const std::vector<std::vector<std::uint32_t>>& parameter_domains)
{
    std::vector<DynamicBitset> sets;
    sets.reserve(parameter_domains.size());
    for (const auto& domain : parameter_domains)
        sets.push_back(DynamicBitset::of(domain));
    return sets;
}

ConditionMatcher::ConditionMatcher(const ConditionPattern& condition,
                                   std::vector<std::vector<std::uint32_t>> parameter_domains,
                                   std::uint32_t num_given,
                                   const AtomSet& static_atoms,
                                   std::optional<std::uint32_t> first_join,
                                   bool join_static_literals_once) :
    m_literals(condition.literals),
    m_equalities(condition.equalities),
    m_domains(std::move(parameter_domains)),
    m_num_given(num_given),
    m_static_atoms(&static_atoms)
{
    // Marks literals that the constructor decides or folds away, so they become neither join steps
    // nor checks; appended synthetic literals get entries too.
    std::vector<bool> absorbed(m_literals.size(), false);
    // The parameters of each literal, listed once: ordering the join reads them per pending literal and step.
    std::vector<std::vector<std::uint32_t>> literal_variables;
    literal_variables.reserve(m_literals.size());
    for (const auto& literal : m_literals)
        literal_variables.push_back(variables_of(literal.atom.terms));

    // Static literals over constants are decided now; unary static literals narrow
    // the domain of their parameter once instead of being joined per state.
    for (std::size_t i = 0; i < m_literals.size(); ++i)
    {
        const auto& literal = m_literals[i];
        if (literal.atom.kind != PredicateKind::Static)
            continue;
        const auto& vars = literal_variables[i];
        // A ground static literal has a fixed truth value: a false one makes the condition
        // unsatisfiable, and either way it needs no later test.
        if (vars.empty())
        {
            std::vector<std::uint32_t> objects;
            if (!static_literal_holds(static_atoms, literal, {}, objects))
                m_satisfiable = false;
            absorbed[i] = true;
        }
        else if (vars.size() == 1 && literal.atom.terms.size() == 1)
        {
            // Keeps only the objects whose membership matches the literal's polarity. Example:
            // domain {1, 4, 7} with p(4) the only static atom leaves {4} for positive p(x) and {1,
            // 7} for negative p(x).
            auto& domain = m_domains[vars[0]];
            std::vector<std::uint32_t> kept;
            for (const auto o : domain)
                if (static_atoms.contains(PredicateKind::Static, literal.atom.predicate, std::span<const std::uint32_t>(&o, 1)) == literal.polarity)
                    kept.push_back(o);
            domain = std::move(kept);
            absorbed[i] = true;
        }
    }

    for (auto& domain : m_domains)
    {
        // Sorted, unique domains are relied on later: determined takes the largest object as
        // domain.back(), and UnjoinedCondition::enumerate expects increasing order. An empty
        // domain, given or narrowed, leaves no binding at all.
        std::sort(domain.begin(), domain.end());
        domain.erase(std::unique(domain.begin(), domain.end()), domain.end());
        if (domain.empty())
            m_satisfiable = false;
    }
    // Built after narrowing, so the bitsets agree with the final domains.
    m_domain_sets = domain_sets_of(m_domains);
    // An equality between two constants is decided here; for example, a positive 3 = 5 makes the
    // condition unsatisfiable. Such an equality still gets a stage-0 check below, as it has no
    // parameters.
    for (const auto& e : m_equalities)
        if (!e.lhs.is_variable && !e.rhs.is_variable && (e.lhs.value == e.rhs.value) != e.polarity)
            m_satisfiable = false;

    // The literal count before join_static_literals appends synthetic literals; indices below it
    // are the condition's own literals.
    m_num_condition_literals = static_cast<std::uint32_t>(m_literals.size());
    m_literal_bindings.assign(m_literals.size(), no_bindings);
    std::vector<bool> equality_absorbed(m_equalities.size(), false);
    // Runs only when asked, while still satisfiable, and with static atoms unmasked. It may append
    // synthetic literals and mark folded literals and equalities absorbed.
    if (join_static_literals_once && m_satisfiable && !static_atoms.masked(PredicateKind::Static))
        join_static_literals(absorbed, equality_absorbed, static_atoms);
    // Tables of static bindings join as literals of their own.
    for (auto i = literal_variables.size(); i < m_literals.size(); ++i)
        literal_variables.push_back(variables_of(m_literals[i].atom.terms));
    // Gives a literal's static source size: the predicate's atom count, or the row count of its
    // binding table for a synthetic literal.
    auto static_size = [&](std::uint32_t literal) {
        const auto table = m_literal_bindings[literal];
        return table == no_bindings ? static_atoms.atoms_of(PredicateKind::Static, m_literals[literal].atom.predicate).size() : m_static_bindings[table].size();
    };
    // Whether every binding of the known arguments of a static literal (constants
    // and `bound` parameters) agrees with at most one of its atoms: joined then,
    // it binds its other parameters without branching.
    auto determined = [&](std::uint32_t literal, const std::vector<bool>& bound) {
        constexpr std::size_t max_atoms = std::size_t(1) << 15;
        const auto& terms = m_literals[literal].atom.terms;
        std::vector<std::uint32_t> known;
        for (std::uint32_t i = 0; i < terms.size(); ++i)
            if (!terms[i].is_variable || bound[terms[i].value])
                known.push_back(i);
        // With no known position there is nothing to key by. With all positions known the step
        // would be a membership check that binds nothing. Lists of more than 32768 atoms are not
        // scanned.
        if (known.empty() || known.size() == terms.size() || static_size(literal) > max_atoms)
            return false;
        // The keys, as words where their objects pack into one, else as lists. An admitted
        // atom's object at a known position is the constant there or lies in its parameter's domain.
        std::uint32_t largest = 0;
        // Finds the largest object a key can hold, which sizes the packing; domain.back() is the
        // maximum because domains were sorted.
        for (const auto i : known)
        {
            const auto& term = terms[i];
            if (!term.is_variable)
                largest = std::max(largest, term.value);
            else if (const auto& domain = m_domains[term.value]; !domain.empty())
                largest = std::max(largest, domain.back());
        }
        const WordPacking packing(largest);
        const bool packed = packing.fits(known.size());
        std::vector<std::uint64_t> words;
        std::vector<std::vector<std::uint32_t>> keys;
        std::vector<std::uint32_t> key;
        for (const auto a : static_atoms_of(literal, static_atoms))
        {
            const auto objects = static_objects(literal, a, static_atoms);
            // An atom whose object count differs from the term count cannot match the literal.
            if (objects.size() != terms.size())
                continue;
            bool admitted = true;
            for (std::uint32_t i = 0; i < terms.size() && admitted; ++i)
                admitted = terms[i].is_variable ? m_domain_sets[terms[i].value].test(objects[i]) : terms[i].value == objects[i];
            if (!admitted)
                continue;
            key.clear();
            for (const auto i : known)
                key.push_back(objects[i]);
            if (packed)
                words.push_back(packing.pack(key));
            else
                keys.push_back(key);
        }
        // Example: q(x, y) with x bound and atoms q(1, 2), q(2, 3) has keys 1 and 2, all distinct,
        // so it is determined; adding q(1, 5) repeats key 1, and it is not.
        if (packed)
        {
            std::sort(words.begin(), words.end());
            return std::adjacent_find(words.begin(), words.end()) == words.end();
        }
        std::sort(keys.begin(), keys.end());
        return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
    };

    // Greedy join order: a literal whose parameters are all bound becomes a
    // membership check; otherwise the literal with most known arguments (bound
    // parameters and constants) and fewest unbound parameters comes next, so
    // that every step after the first reads an argument group. Between literals
    // with nothing known, fluent ones (a state holds few) go before static ones,
    // and smaller static predicates before larger ones.
    std::vector<bool> bound(m_domains.size(), false);
    // Given parameters are bound before any step; the bound on i guards a num_given larger than
    // the parameter count.
    for (std::uint32_t i = 0; i < num_given && i < bound.size(); ++i)
        bound[i] = true;
    // Stage s holds the checks run after s join steps: stage 0 before the first step, one stage
    // after each step, and a last one after the free parameters are enumerated.
    std::vector<std::vector<Check>> checks_by_step;
    std::vector<std::uint32_t> pending;
    // Only unabsorbed positive literals can become steps; negative literals only ever become
    // checks.
    for (std::uint32_t i = 0; i < m_literals.size(); ++i)
        if (!absorbed[i] && m_literals[i].polarity)
            pending.push_back(i);
    // At most a step per literal, and a stage per step and two more: reserved at once, as
    // steps are large.
    m_join_order.reserve(pending.size());
    checks_by_step.reserve(pending.size() + 2);
    checks_by_step.emplace_back();
    while (!pending.empty())
    {
        std::size_t best = 0;
        double best_score = -1e300;
        for (std::size_t j = 0; j < pending.size(); ++j)
        {
            const auto& literal = m_literals[pending[j]];
            long num_free = 0;
            const auto& vars = literal_variables[pending[j]];
            for (const auto v : vars)
                num_free += bound[v] ? 0 : 1;
            long num_known = 0;
            for (const auto& t : literal.atom.terms)
                num_known += (!t.is_variable || bound[t.value]) ? 1 : 0;
            // The weights sit in separate ranges. All-bound (1e9) beats everything, then each
            // known argument adds 1e6, and each unbound parameter costs 1e4. Example: a fluent
            // literal with one known and one free argument scores 1e6 - 1e4 = 990000. A static one
            // with nothing known, two free parameters and 1000 atoms scores -20001.001.
            double score = (num_free == 0 ? 1e9 : 0.0) + double(num_known) * 1e6 - double(num_free) * 1e4;
            if (literal.atom.kind == PredicateKind::Static)
            {
                // Static literals lose by just over 1, so a fluent one wins otherwise equal
                // scores, and by their size in millionths, so the smaller static one wins. A
                // determined one gains 5e8, which a literal that is not determined matches only
                // with 500 more known arguments.
                score -= 1.0 + double(static_size(pending[j])) / 1e6;
                if (join_static_literals_once && num_free > 0 && determined(pending[j], bound))
                    score += 5e8;
            }
            // The strict comparison keeps the earliest pending literal on ties.
            if (score > best_score)
            {
                best_score = score;
                best = j;
            }
        }
        // The forced literal replaces the choice for the first step only. It does not when the
        // winner is all bound (score of at least 1e9): that literal becomes a check without using
        // up the first step, so the forcing is tried again.
        if (m_join_order.empty() && first_join && best_score < 1e9)
            if (const auto forced = std::find(pending.begin(), pending.end(), *first_join); forced != pending.end())
                best = std::size_t(forced - pending.begin());
        const auto index = pending[best];
        pending.erase(pending.begin() + long(best));
        const auto& atom = m_literals[index].atom;
        const auto& vars = literal_variables[index];
        const bool all_bound = std::all_of(vars.begin(), vars.end(), [&](std::uint32_t v) { return bound[v]; });
        // A literal whose parameters are all bound binds nothing; it is tested at the stage
        // reached so far instead of being joined.
        if (all_bound)
        {
            checks_by_step.back().push_back(Check { Check::Kind::Literal, index });
            continue;
        }
        JoinStep step { index, no_bindings, {}, {}, {}, {}, 0 };
        // Each position is known (constant or bound parameter), or binds a parameter at its first
        // occurrence, or else is compared. Example: p(x, x, c) with x unbound: position 0 binds x,
        // 1 compares with x, and 2 compares with c and is known.
        for (std::uint32_t i = 0; i < atom.terms.size(); ++i)
        {
            const auto& term = atom.terms[i];
            if (!term.is_variable || bound[term.value])
                step.known_positions.push_back(i);
            // A parameter the step binds at an earlier position is compared at the later ones.
            if (term.is_variable && !bound[term.value]
                && std::find(step.new_variables.begin(), step.new_variables.end(), term.value) == step.new_variables.end())
            {
                step.bindings.push_back({ i, term.value });
                step.new_variables.push_back(term.value);
            }
            else
                step.comparisons.push_back({ i, term });
        }
        // Picks the binding whose parameter has the smallest domain; ties keep the earlier
        // binding.
        for (std::uint32_t b = 0; b < step.bindings.size(); ++b)
            if (m_domains[step.bindings[b].variable].size() < m_domains[step.bindings[step.narrowest_binding].variable].size())
                step.narrowest_binding = b;
        m_join_order.push_back(std::move(step));
        for (const auto v : vars)
            bound[v] = true;
        checks_by_step.emplace_back();
    }
    // Parameters that are neither given nor in any joined literal are left to enumeration over
    // their domains.
    for (std::uint32_t p = 0; p < bound.size(); ++p)
        if (!bound[p])
            m_free_parameters.push_back(p);
    checks_by_step.emplace_back();  // after the free parameters are enumerated

    // Negative literals and equalities run at the first stage that binds all their parameters:
    // the given ones before the first step, the others after the step that binds them, and
    // the free ones after their enumeration.
    std::vector<std::size_t> bound_at(m_domains.size(), m_join_order.size() + 1);
    // bound_at defaults to the last stage, after the free parameters; given parameters are bound
    // at stage 0.
    for (std::uint32_t i = 0; i < num_given && i < bound_at.size(); ++i)
        bound_at[i] = 0;
    // Step s binds its parameters for stage s + 1, and the minimum keeps the earliest step.
    // Example: step 0 binds x and step 1 binds y. A negative literal over x and y then runs at
    // stage 2, an equality x = c at stage 1, and a check over a free parameter at stage 3.
    for (std::size_t s = m_join_order.size(); s-- > 0;)
        for (const auto v : literal_variables[m_join_order[s].literal])
            bound_at[v] = std::min(bound_at[v], s + 1);
    // A check runs at the latest stage at which one of its parameters becomes bound; a check
    // without parameters runs at stage 0.
    auto stage_of = [&](std::span<const std::uint32_t> vars) {
        std::size_t stage = 0;
        for (const auto v : vars)
            stage = std::max(stage, bound_at[v]);
        return stage;
    };
    for (std::uint32_t i = 0; i < m_literals.size(); ++i)
        if (!absorbed[i] && !m_literals[i].polarity)
            checks_by_step[stage_of(literal_variables[i])].push_back(Check { Check::Kind::Literal, i });
    for (std::uint32_t i = 0; i < m_equalities.size(); ++i)
    {
        if (equality_absorbed[i])
            continue;
        std::uint32_t vars[2];
        std::size_t num_vars = 0;
        // Collects the at most two parameters of the equality; constant sides add none.
        for (const auto* t : { &m_equalities[i].lhs, &m_equalities[i].rhs })
            if (t->is_variable)
                vars[num_vars++] = t->value;
        checks_by_step[stage_of(std::span<const std::uint32_t>(vars, num_vars))].push_back(Check { Check::Kind::Equality, i });
    }
    m_checks = std::move(checks_by_step);

    // Static checks become bit tables over argument tuples while the tables stay small.
    constexpr std::size_t max_table_bits = std::size_t(1) << 18;
    for (auto& stage : m_checks)
        for (auto& check : stage)
        {
            // Only static literal checks change kind; a synthetic literal's check becomes
            // StaticBindings and keeps its literal index.
            if (check.kind != Check::Kind::Literal || m_literals[check.index].atom.kind != PredicateKind::Static)
                continue;
            if (m_literal_bindings[check.index] != no_bindings)
            {
                check.kind = Check::Kind::StaticBindings;
                continue;
            }
            const auto& atom = m_literals[check.index].atom;
            const auto& atoms = static_atoms.atoms_of(PredicateKind::Static, atom.predicate);
            const auto& registry = static_atoms.registry();
            // The radix is one past the largest object among the predicate's atoms, and the table
            // indexes argument tuples in mixed radix. Example: radix 50 and arity 3 need 125000
            // bits, under 262144. Arity 4 would need 6250000, so that check stays a plain literal
            // check.
            std::uint32_t radix = 1;
            for (const auto a : atoms)
                for (const auto o : registry.objects(PredicateKind::Static, a))
                    radix = std::max(radix, o + 1);
            std::size_t bits = 1;
            for (std::size_t i = 0; i < atom.terms.size() && bits <= max_table_bits; ++i)
                bits *= radix;
            if (bits > max_table_bits)
                continue;
            StaticTable table { check.index, radix, DynamicBitset(bits) };
            for (const auto a : atoms)
            {
                const auto objects = registry.objects(PredicateKind::Static, a);
                if (objects.size() != atom.terms.size())
                    continue;
                // The mixed-radix slot of the atom's tuple, the same encoding used when the table
                // is read.
                std::size_t slot = 0;
                for (const auto o : objects)
                    slot = slot * radix + o;
                table.holds.set(slot);
            }
            // The check now holds the table index; the table records the literal index.
            check = Check { Check::Kind::StaticTable, static_cast<std::uint32_t>(m_static_tables.size()) };
            m_static_tables.push_back(std::move(table));
        }

    // Static join steps read their atoms from lists filtered once, here.
    const auto& registry = static_atoms.registry();
    // A static check that runs right after a static step, on parameters that step
    // binds or reads from its keys, is decided per atom of the step's list: the
    // atoms it rejects leave the list and the check goes. Not on the first step,
    // whose atoms a fixpoint may pass in itself (match_from).
    auto absorb_checks = [&](std::size_t step, std::vector<std::uint32_t>& kept, const std::vector<std::uint32_t>& key_positions) {
        if (step == 0 || static_atoms.masked(PredicateKind::Static))
            return;
        const auto& join = m_join_order[step];
        const auto& terms = m_literals[join.literal].atom.terms;
        // Maps each parameter the step binds or keys on to the position in its atom that carries
        // its object. A check reading any other parameter keeps running per binding.
        std::vector<std::uint32_t> position_of(m_domains.size(), unbound);
        for (const auto& b : join.bindings)
            position_of[b.variable] = b.position;
        for (const auto position : key_positions)
            if (terms[position].is_variable)
                position_of[terms[position].value] = position;
        // Stage step + 1 holds the checks run right after this step.
        auto& stage = m_checks[step + 1];
        for (auto it = stage.begin(); it != stage.end();)
        {
            if (it->kind != Check::Kind::StaticTable)
            {
                ++it;
                continue;
            }
            const auto& table = m_static_tables[it->index];
            const auto& literal = m_literals[table.literal];
            const auto& checked = literal.atom.terms;
            if (!std::all_of(checked.begin(), checked.end(), [&](const Term& t) { return !t.is_variable || position_of[t.value] != unbound; }))
            {
                ++it;
                continue;
            }
            // Drops the atoms under which the check would fail. An object at or past the table's
            // radix cannot be in the table, so it counts as not holding. Example: with radix 10
            // and object 12, a positive check drops the atom and a negative one keeps it.
            std::erase_if(kept, [&](std::uint32_t a) {
                const auto objects = static_objects(join.literal, a, static_atoms);
                std::size_t slot = 0;
                bool in_range = true;
                for (const auto& t : checked)
                {
                    const auto o = t.is_variable ? objects[position_of[t.value]] : t.value;
                    in_range = in_range && o < table.radix;
                    slot = slot * table.radix + o;
                }
                return (in_range && table.holds.test(slot)) != literal.polarity;
            });
            // The filtered list now implies the check, so it no longer runs per binding.
            it = stage.erase(it);
        }
    };
    for (std::size_t step = 0; step < m_join_order.size(); ++step)
    {
        auto& join = m_join_order[step];
        const auto& atom = m_literals[join.literal].atom;
        if (atom.kind != PredicateKind::Static)
            continue;
        // For a synthetic literal the entries of kept are row indices, as static_atoms_of returns
        // them.
        join.bindings_table = m_literal_bindings[join.literal];
        std::vector<std::uint32_t> kept;
        for (const auto a : static_atoms_of(join.literal, static_atoms))
        {
            const auto objects = static_objects(join.literal, a, static_atoms);
            if (objects.size() != atom.terms.size())
                continue;
            // Only binding domains and constants are filtered here; comparisons with parameters
            // depend on the binding and stay for the join.
            const bool in_domains = std::all_of(join.bindings.begin(), join.bindings.end(), [&](const JoinStep::Binding& b) {
                return m_domain_sets[b.variable].test(objects[b.position]);
            });
            const bool constants_agree = std::all_of(join.comparisons.begin(), join.comparisons.end(), [&](const JoinStep::Comparison& c) {
                return c.term.is_variable || c.term.value == objects[c.position];
            });
            if (in_domains && constants_agree)
                kept.push_back(a);
        }
        join.prefiltered = true;
        // Without known positions the step reads its whole list, so no key index is built.
        if (join.known_positions.empty())
        {
            absorb_checks(step, kept, {});
            // In the order a join through the narrowest parameter's groups reads them.
            const auto all = static_size(join.literal);
            if (!join.bindings.empty())
            {
                const auto& narrowest = join.bindings[join.narrowest_binding];
                // Sorting by the narrowest parameter's object is done only when its domain is
                // under half the list. Example: 3 objects against 100 atoms sorts, while 60
                // against 100 does not. The stable sort keeps the earlier order within each
                // object.
                if (2 * m_domains[narrowest.variable].size() < all)
                    std::stable_sort(kept.begin(), kept.end(), [&](std::uint32_t a, std::uint32_t b) {
                        return static_objects(join.literal, a, static_atoms)[narrowest.position]
                               < static_objects(join.literal, b, static_atoms)[narrowest.position];
                    });
            }
            join.static_atoms = std::move(kept);
            continue;
        }
        // Grouped by the objects at the positions of bound parameters, keeping
        // the order within each group: by all of them while the table of groups
        // stays small, else by the position of most distinct objects.
        std::vector<std::uint32_t> positions;
        std::vector<std::uint32_t> radices;
        std::vector<std::size_t> num_distinct;
        // For each variable known position, records the radix (one past the largest object in
        // kept, at least 1) and the number of distinct objects. Constant positions were already
        // enforced by the filter.
        for (const auto position : join.known_positions)
        {
            if (!atom.terms[position].is_variable)
                continue;
            std::uint32_t radix = 0;
            DynamicBitset seen;
            std::size_t distinct = 0;
            for (const auto a : kept)
            {
                const auto o = static_objects(join.literal, a, static_atoms)[position];
                radix = std::max(radix, o + 1);
                if (!seen.test(o))
                {
                    seen.set(o);
                    ++distinct;
                }
            }
            positions.push_back(position);
            radices.push_back(std::max<std::uint32_t>(radix, 1));
            num_distinct.push_back(distinct);
        }
        // All known positions are constants, which the filter already enforced, so a plain list
        // suffices.
        if (positions.empty())
        {
            absorb_checks(step, kept, {});
            join.static_atoms = std::move(kept);
            continue;
        }
        // Key slots are capped at 8 per kept atom, at least 256 and at most 65536; the product
        // saturates one past the cap, so it cannot overflow. Example: 100 kept atoms allow 800
        // slots, and radices 30 and 40 need 1200, so only the position with more distinct objects
        // is kept.
        const auto max_key_slots = std::min<std::size_t>(std::size_t(1) << 16, std::max<std::size_t>(256, 8 * kept.size()));
        std::size_t slots = 1;
        for (const auto r : radices)
            slots = std::min(slots * r, max_key_slots + 1);
        if (slots > max_key_slots)
        {
            const auto best = std::size_t(std::max_element(num_distinct.begin(), num_distinct.end()) - num_distinct.begin());
            positions = { positions[best] };
            radices = { radices[best] };
            slots = radices.front();
        }
        // Checks are absorbed before bucketing, so the key index covers only the surviving atoms.
        absorb_checks(step, kept, positions);
        join.keyed = true;
        join.key_positions = std::move(positions);
        join.key_radices = std::move(radices);
        auto key_of = [&](std::uint32_t a) {
            const auto objects = static_objects(join.literal, a, static_atoms);
            std::size_t key = 0;
            for (std::size_t i = 0; i < join.key_positions.size(); ++i)
                key = key * join.key_radices[i] + objects[join.key_positions[i]];
            return key;
        };
        // A counting sort: each key is counted at key + 1, prefix sums follow, and atoms are
        // placed in their original order, so key k's group spans key_offsets[k] to key_offsets[k +
        // 1]. Example: keys [2, 0, 2] over 3 slots give offsets [0, 1, 1, 3] and the list [atom 1,
        // atom 0, atom 2].
        join.key_offsets.assign(slots + 1, 0);
        for (const auto a : kept)
            ++join.key_offsets[key_of(a) + 1];
        for (std::size_t k = 0; k < slots; ++k)
            join.key_offsets[k + 1] += join.key_offsets[k];
        join.static_atoms.resize(kept.size());
        auto next = join.key_offsets;
        for (const auto a : kept)
            join.static_atoms[next[key_of(a)]++] = a;
    }
}

// Within each key group of a keyed, prefiltered static step that binds parameters, sorts the atoms
// lexicographically by the objects they bind, compared parameter by parameter in increasing
// parameter index. Being stable, the sort keeps ties in their previous order.
void ConditionMatcher::order_static_groups_by_binding()
{
    for (auto& join : m_join_order)
    {
        if (!join.prefiltered || !join.keyed || join.bindings.empty())
            continue;
        auto bindings = join.bindings;
        // The sorted copy leaves join.bindings in position order; only the comparison order
        // follows the parameter index.
        std::sort(bindings.begin(), bindings.end(), [](const JoinStep::Binding& a, const JoinStep::Binding& b) { return a.variable < b.variable; });
        const auto less = [&](std::uint32_t a, std::uint32_t b) {
            const auto first = static_objects(join.literal, a, *m_static_atoms);
            const auto second = static_objects(join.literal, b, *m_static_atoms);
            for (const auto& binding : bindings)
                if (first[binding.position] != second[binding.position])
                    return first[binding.position] < second[binding.position];
            return false;
        };
        for (std::size_t k = 0; k + 1 < join.key_offsets.size(); ++k)
            std::stable_sort(join.static_atoms.begin() + join.key_offsets[k], join.static_atoms.begin() + join.key_offsets[k + 1], less);
    }
}

bool ConditionMatcher::StaticBindings::contains(std::span<const std::uint32_t> objects) const noexcept
{
    // A lower-bound binary search, which needs rows in lexicographic order. The first row not less
    // than objects is then compared for equality, and an empty table yields false.
    std::uint32_t low = 0;
    auto high = static_cast<std::uint32_t>(size());
    while (low < high)
    {
        const auto middle = low + (high - low) / 2;
        const auto r = row(middle);
        if (std::lexicographical_compare(r.begin(), r.end(), objects.begin(), objects.end()))
            low = middle + 1;
        else
            high = middle;
    }
    return low < size() && std::ranges::equal(row(low), objects);
}

std::vector<std::uint32_t> ConditionMatcher::static_atoms_of(std::uint32_t literal, const AtomSet& static_atoms) const
{
    // For a synthetic literal the returned values are row indices 0 to size - 1 of its binding
    // table, which callers pass to static_objects like atom numbers.
    const auto table = m_literal_bindings[literal];
    if (table == no_bindings)
        return static_atoms.atoms_of(PredicateKind::Static, m_literals[literal].atom.predicate);
    std::vector<std::uint32_t> rows(m_static_bindings[table].size());
    std::iota(rows.begin(), rows.end(), 0U);
    return rows;
}

void ConditionMatcher::join_static_literals(std::vector<bool>& absorbed, std::vector<bool>& equality_absorbed, const AtomSet& static_atoms)
{
    // Joins that would grow past these sizes are left to the join per state.
    constexpr std::size_t max_rows = std::size_t(1) << 14;
    constexpr std::size_t max_work = std::size_t(1) << 22;
    const auto& registry = static_atoms.registry();
    const auto num_parameters = m_domains.size();

    std::vector<std::uint32_t> candidates;
    // Candidates are unabsorbed positive static literals with parameters; ground and single-term
    // static literals were absorbed above.
    for (std::uint32_t i = 0; i < m_literals.size(); ++i)
        if (!absorbed[i] && m_literals[i].polarity && m_literals[i].atom.kind == PredicateKind::Static && !variables_of(m_literals[i].atom.terms).empty())
            candidates.push_back(i);
    // Literals that share parameters, directly or through others, are joined together.
    std::vector<std::uint32_t> group(candidates.size());
    // group[i] labels candidate i with a candidate index. Merging pairs that share a parameter to
    // the lower label, until nothing changes, gives each connected set one label. Example: A over
    // {x, y}, B over {y, z} and C over {z} all end with label 0.
    std::iota(group.begin(), group.end(), 0U);
    std::vector<std::vector<std::uint32_t>> candidate_variables;
    for (const auto c : candidates)
        candidate_variables.push_back(variables_of(m_literals[c].atom.terms));
    auto shares_parameters = [&](std::size_t a, std::size_t b) {
        const auto& va = candidate_variables[a];
        const auto& vb = candidate_variables[b];
        return std::any_of(va.begin(), va.end(), [&](std::uint32_t v) { return std::find(vb.begin(), vb.end(), v) != vb.end(); });
    };
    for (bool changed = true; changed;)
    {
        changed = false;
        for (std::size_t a = 0; a < candidates.size(); ++a)
            for (std::size_t b = a + 1; b < candidates.size(); ++b)
                if (group[a] != group[b] && shares_parameters(a, b))
                {
                    const auto low = std::min(group[a], group[b]);
                    group[a] = group[b] = low;
                    changed = true;
                }
    }

    for (std::uint32_t g = 0; g < candidates.size(); ++g)
    {
        std::vector<std::uint32_t> literals;
        for (std::size_t c = 0; c < candidates.size(); ++c)
            if (group[c] == g)
                literals.push_back(candidates[c]);
        // A lone literal is not folded into a table; it stays for the join per state.
        if (literals.size() < 2)
            continue;
        // Smallest literal first, then always one sharing most bound parameters.
        std::vector<bool> bound(num_parameters, false);
        std::vector<std::uint32_t> order;
        while (!literals.empty())
        {
            // On the first pick every literal shares 0 bound parameters, so the smallest predicate
            // wins. Later picks take the most bound parameters, then the fewest atoms, then the
            // earliest.
            std::size_t best = 0;
            long best_shared = -1;
            for (std::size_t j = 0; j < literals.size(); ++j)
            {
                long shared = 0;
                for (const auto v : variables_of(m_literals[literals[j]].atom.terms))
                    shared += bound[v] ? 1 : 0;
                const auto size = static_atoms.atoms_of(PredicateKind::Static, m_literals[literals[j]].atom.predicate).size();
                const auto best_size = static_atoms.atoms_of(PredicateKind::Static, m_literals[literals[best]].atom.predicate).size();
                if (shared > best_shared || (shared == best_shared && size < best_size))
                {
                    best = j;
                    best_shared = shared;
                }
            }
            for (const auto v : variables_of(m_literals[literals[best]].atom.terms))
                bound[v] = true;
            order.push_back(literals[best]);
            literals.erase(literals.begin() + long(best));
        }

        // Rows of whole bindings, `unbound` where a parameter is not bound yet. Every row binds
        // the parameters of the literals joined so far, and no other.
        std::vector<std::uint32_t> rows(num_parameters, unbound);
        // Rows are stored flat, num_parameters entries each, starting from one all-unbound row.
        std::vector<bool> bound_in_rows(num_parameters, false);
        std::size_t work = 0;
        bool too_large = false;
        std::vector<std::uint32_t> keyed_atoms, atom_keys;  // by the object at the key position; and those objects
        for (const auto index : order)
        {
            const auto& terms = m_literals[index].atom.terms;
            const auto& atoms = static_atoms.atoms_of(PredicateKind::Static, m_literals[index].atom.predicate);
            // The limit counts the pairs of a row and an atom, as if every row read every atom.
            work += rows.size() / num_parameters * atoms.size();
            if (work > max_work)
            {
                too_large = true;
                break;
            }
            // A row reads only the atoms whose object at a known position (a constant, or a
            // parameter the rows bind) is the row's: the atoms sorted by that object, keeping
            // their order within each object.
            std::optional<std::uint32_t> key_position;
            // The first position holding a constant or a parameter the rows bind serves as the
            // key. For the first literal the single row binds nothing, so only a constant can key
            // it.
            for (std::uint32_t i = 0; i < terms.size() && !key_position; ++i)
                if (!terms[i].is_variable || bound_in_rows[terms[i].value])
                    key_position = i;
            if (key_position)
            {
                keyed_atoms.clear();
                for (const auto a : atoms)
                    if (registry.objects(PredicateKind::Static, a).size() == terms.size())
                        keyed_atoms.push_back(a);
                // atom_keys runs parallel to keyed_atoms, so equal_range on it gives the slice of
                // atoms whose key object matches the row.
                std::stable_sort(keyed_atoms.begin(), keyed_atoms.end(), [&](std::uint32_t a, std::uint32_t b) {
                    return registry.objects(PredicateKind::Static, a)[*key_position] < registry.objects(PredicateKind::Static, b)[*key_position];
                });
                atom_keys.clear();
                for (const auto a : keyed_atoms)
                    atom_keys.push_back(registry.objects(PredicateKind::Static, a)[*key_position]);
            }
            std::vector<std::uint32_t> joined;
            std::vector<std::uint32_t> row(num_parameters);
            for (std::size_t r = 0; r < rows.size() && !too_large; r += num_parameters)
            {
                std::span<const std::uint32_t> read = atoms;
                if (key_position)
                {
                    const auto& term = terms[*key_position];
                    const auto [low, high] = std::equal_range(atom_keys.begin(), atom_keys.end(), term.is_variable ? rows[r + term.value] : term.value);
                    read = std::span<const std::uint32_t>(keyed_atoms.data() + (low - atom_keys.begin()), std::size_t(high - low));
                }
                for (const auto a : read)
                {
                    const auto objects = registry.objects(PredicateKind::Static, a);
                    if (objects.size() != terms.size())
                        continue;
                    // Each atom starts from a fresh copy of the row, so a failed match leaves the
                    // row intact. A parameter repeated within the literal is bound at its first
                    // position and compared at later ones.
                    std::copy_n(rows.begin() + long(r), num_parameters, row.begin());
                    bool agrees = true;
                    for (std::size_t i = 0; i < terms.size() && agrees; ++i)
                    {
                        const auto& t = terms[i];
                        if (!t.is_variable)
                            agrees = t.value == objects[i];
                        else if (row[t.value] != unbound)
                            agrees = row[t.value] == objects[i];
                        else if ((agrees = m_domain_sets[t.value].test(objects[i])))
                            row[t.value] = objects[i];
                    }
                    if (!agrees)
                        continue;
                    joined.insert(joined.end(), row.begin(), row.end());
                    // More than 16384 rows abandon the group, and its literals stay for the join
                    // per state.
                    if (joined.size() > max_rows * num_parameters)
                    {
                        too_large = true;
                        break;
                    }
                }
            }
            if (too_large)
                break;
            // After each literal the rows bind exactly the parameters of the literals joined so
            // far.
            rows = std::move(joined);
            for (const auto& t : terms)
                if (t.is_variable)
                    bound_in_rows[t.value] = true;
        }
        if (too_large)
            continue;

        // bound, filled while ordering, holds exactly the group's parameters. They become the
        // table's columns in increasing order, at most inline_parameters of them.
        std::vector<std::uint32_t> variables;
        for (std::uint32_t v = 0; v < num_parameters; ++v)
            if (bound[v])
                variables.push_back(v);
        if (variables.size() > inline_parameters)
            continue;
        auto covered = [&](const Term& t) { return !t.is_variable || bound[t.value]; };
        // Equalities and negative static literals over these parameters only are decided per row.
        std::vector<std::uint32_t> equalities;
        for (std::uint32_t i = 0; i < m_equalities.size(); ++i)
            if (!equality_absorbed[i] && covered(m_equalities[i].lhs) && covered(m_equalities[i].rhs))
                equalities.push_back(i);
        std::vector<std::uint32_t> negatives;
        // Only the condition's own literals are scanned, as appended synthetic ones are positive.
        // Negative static literals and equalities wholly over constants and group parameters are
        // applied to each row and are not checked again.
        for (std::uint32_t i = 0; i < m_num_condition_literals; ++i)
        {
            const auto& literal = m_literals[i];
            if (!absorbed[i] && !literal.polarity && literal.atom.kind == PredicateKind::Static
                && std::all_of(literal.atom.terms.begin(), literal.atom.terms.end(), covered))
                negatives.push_back(i);
        }
        StaticBindings table { static_cast<std::uint32_t>(variables.size()), {} };
        table.rows.reserve(rows.size() / num_parameters * variables.size());
        std::vector<std::uint32_t> objects;
        for (std::size_t r = 0; r < rows.size(); r += num_parameters)
        {
            const auto* row = rows.data() + r;
            auto value = [&](const Term& t) { return t.is_variable ? row[t.value] : t.value; };
            bool holds = std::all_of(equalities.begin(), equalities.end(), [&](std::uint32_t e) {
                return (value(m_equalities[e].lhs) == value(m_equalities[e].rhs)) == m_equalities[e].polarity;
            });
            for (std::size_t n = 0; n < negatives.size() && holds; ++n)
            {
                objects.clear();
                for (const auto& t : m_literals[negatives[n]].atom.terms)
                    objects.push_back(value(t));
                holds = !static_atoms.contains(PredicateKind::Static, m_literals[negatives[n]].atom.predicate, objects);
            }
            // Projects a passing row onto the group's parameters in increasing index order.
            if (holds)
                for (const auto v : variables)
                    table.rows.push_back(row[v]);
        }
        // Sorted and without repeats: rows whose objects pack into a word are sorted as words.
        const WordPacking packing(table.rows.empty() ? 0 : *std::max_element(table.rows.begin(), table.rows.end()));
        std::vector<std::uint32_t> unique_rows;
        // Packed rows are sorted, made unique and unpacked into unique_rows. Otherwise row indices
        // are sorted lexicographically, and each row that differs from its predecessor is copied.
        if (packing.fits(table.arity))
        {
            std::vector<std::uint64_t> packed(table.size());
            for (std::size_t k = 0; k < packed.size(); ++k)
                packed[k] = packing.pack(table.row(std::uint32_t(k)));
            std::sort(packed.begin(), packed.end());
            packed.erase(std::unique(packed.begin(), packed.end()), packed.end());
            unique_rows.resize(packed.size() * table.arity);
            for (std::size_t k = 0; k < packed.size(); ++k)
                packing.unpack(packed[k], std::span<std::uint32_t>(unique_rows.data() + k * table.arity, table.arity));
        }
        else
        {
            std::vector<std::uint32_t> sorted(table.size());
            std::iota(sorted.begin(), sorted.end(), 0U);
            std::sort(sorted.begin(), sorted.end(), [&](std::uint32_t a, std::uint32_t b) {
                const auto ra = table.row(a);
                const auto rb = table.row(b);
                return std::lexicographical_compare(ra.begin(), ra.end(), rb.begin(), rb.end());
            });
            for (std::size_t k = 0; k < sorted.size(); ++k)
                if (k == 0 || !std::ranges::equal(table.row(sorted[k]), table.row(sorted[k - 1])))
                    unique_rows.insert(unique_rows.end(), table.row(sorted[k]).begin(), table.row(sorted[k]).end());
        }
        table.rows = std::move(unique_rows);
        // With no row left, no binding of the group's parameters satisfies its literals, so
        // neither does the condition.
        if (table.size() == 0)
            m_satisfiable = false;

        for (const auto index : order)
            absorbed[index] = true;
        for (const auto i : negatives)
            absorbed[i] = true;
        for (const auto e : equalities)
            equality_absorbed[e] = true;
        // The synthetic literal is static, with predicate no_bindings and one variable term per
        // column in column order. It stays unabsorbed, so ordering joins it like any static
        // literal, and m_literal_bindings maps it to its table.
        LiteralPattern literal { AtomPattern { PredicateKind::Static, no_bindings, {} }, true };
        for (const auto v : variables)
            literal.atom.terms.push_back(Term::variable(v));
        m_literals.push_back(std::move(literal));
        absorbed.push_back(false);
        m_literal_bindings.push_back(static_cast<std::uint32_t>(m_static_bindings.size()));
        m_static_bindings.push_back(std::move(table));
    }
}

std::vector<std::uint32_t> ConditionMatcher::add_filters(AtomSet& atoms) const
{
    // Yields one filter id per join step, in join order. Static steps get AtomSet::no_filter
    // because their lists were prefiltered. Other steps register a filter that restricts each
    // binding position to its parameter's domain and each constant position to that one object.
    // Comparisons with parameters vary per binding and are not filtered.
    std::vector<std::uint32_t> filters;
    for (const auto& join : m_join_order)
    {
        const auto& atom = m_literals[join.literal].atom;
        std::vector<std::pair<std::uint32_t, DynamicBitset>> positions;
        for (const auto& b : join.bindings)
            positions.emplace_back(b.position, m_domain_sets[b.variable]);
        for (const auto& c : join.comparisons)
            if (!c.term.is_variable)
            {
                DynamicBitset constant;
                constant.set(c.term.value);
                positions.emplace_back(c.position, std::move(constant));
            }
        filters.push_back(atom.kind == PredicateKind::Static ? AtomSet::no_filter : atoms.add_filter(atom.kind, atom.predicate, std::move(positions)));
    }
    return filters;
}

bool ConditionMatcher::Search::literal_holds_by_objects(const LiteralPattern& literal) const
{
    const auto& terms = literal.atom.terms;
    const auto kind = literal.atom.kind;
    // Objects are gathered on the stack for up to inline_parameters terms and in a heap vector
    // beyond that; each term's object comes from value_of.
    std::uint32_t local[inline_parameters];
    std::vector<std::uint32_t> heap;
    std::uint32_t* objects = local;
    if (terms.size() > inline_parameters)
    {
        heap.resize(terms.size());
        objects = heap.data();
    }
    for (std::size_t i = 0; i < terms.size(); ++i)
        objects[i] = value_of(terms[i]);
    // Static literals consult the matcher's static atoms and other kinds the search's atoms; the
    // literal holds when membership equals its polarity.
    const AtomSet& source = kind == PredicateKind::Static ? *self->m_static_atoms : *atoms;
    return source.contains(kind, literal.atom.predicate, std::span<const std::uint32_t>(objects, terms.size())) == literal.polarity;
}

}
