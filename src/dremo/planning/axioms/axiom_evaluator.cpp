/*
 * Computes a state's derived atoms from its fluent atoms by running the task's axioms stratum by
 * stratum, with a separate path for ground and for lifted tasks. For ground tasks the constructor
 * compiles the axioms into a flat program (per-axiom tests, readers per derived atom, triggers per
 * fluent variable), and evaluation runs a worklist over it in stratum order; a second program,
 * limited to the derived atoms actions read, is compiled when actions read any. For lifted tasks
 * the strata are split into components, and each evaluation first consults a cache keyed by the
 * fluent atoms the bodies read, then a compiled join-free program, then `evaluate_strata`.
 * `evaluate_strata` matches axioms into a scratch atom set kept across calls and reuses the heads
 * of components whose read predicates did not change. The scratch set, the caches and `m_worklist`
 * are mutable members, so every call that does not pass its own worklist works in the evaluator's
 * shared state.
 */
#include "dremo/planning/axioms/axiom_evaluator.hpp"

#include <algorithm>
#include <bit>
#include <optional>
#include <stdexcept>

namespace dremo::planning {

namespace {

// Block limit passed to `use_masks` for both the fluent and the derived atoms of the lifted
// scratch set.
constexpr std::size_t max_masked_blocks = 16;

/// Splits each stratum into the strongly connected components of its positive
/// dependencies between derived predicates, in an order where a component comes
/// after those it reads. A component whose predicates do not read each other
/// reaches its fixpoint in one pass, while a whole stratum would be matched again
/// in every round of its recursive part. Axioms keep their order within a component.
std::vector<std::vector<std::uint32_t>> split_into_components(const std::vector<AxiomModel>& axioms, const std::vector<std::vector<std::uint32_t>>& strata)
{
    // Components of all strata go into one flat list, so the components of a lower stratum always
    // come before those of a higher one; the stratum boundaries themselves are not kept.
    std::vector<std::vector<std::uint32_t>> components;
    for (const auto& stratum : strata)
    {
        // The stratum's head predicates, numbered in order of first appearance.
        std::vector<std::uint32_t> heads;
        for (const auto x : stratum)
            if (std::find(heads.begin(), heads.end(), axioms[x].head.predicate) == heads.end())
                heads.push_back(axioms[x].head.predicate);
        const auto n = heads.size();
        // Yields `n` for a predicate that is not a head of this stratum, which is why the edge
        // loop checks `i < n`; an axiom's own head is always found.
        auto local = [&](std::uint32_t predicate) { return std::size_t(std::find(heads.begin(), heads.end(), predicate) - heads.begin()); };
        // reaches[i] holds j when head j depends positively on head i, directly or not.
        std::vector<DynamicBitset> reaches(n, DynamicBitset(n));
        // Only positive derived literals add edges, from the body predicate to the head. For
        // example, `reach(x,z) :- reach(x,y), edge(y,z)` sets `reaches[reach]` at `reach`, a
        // self-loop that makes the component recursive.
        for (const auto x : stratum)
            for (const auto& literal : axioms[x].body.literals)
                if (literal.polarity && literal.atom.kind == PredicateKind::Derived)
                    if (const auto i = local(literal.atom.predicate); i < n)
                        reaches[i].set(local(axioms[x].head.predicate));
        // Warshall's transitive closure; `k` must be the outer loop for paths through intermediate
        // heads to be found. It costs n³ bit tests per stratum.
        for (std::size_t k = 0; k < n; ++k)
            for (std::size_t i = 0; i < n; ++i)
                if (reaches[i].test(k))
                    for (std::size_t j = 0; j < n; ++j)
                        if (reaches[k].test(j))
                            reaches[i].set(j);
        // The `i == j` case puts a head without a self-loop into a component of its own.
        auto same_component = [&](std::size_t i, std::size_t j) { return i == j || (reaches[i].test(j) && reaches[j].test(i)); };
        // Components in order: repeatedly the first head none of whose unplaced
        // predecessors lies outside its own component.
        std::vector<bool> placed(n, false);
        // The components form an acyclic graph, so some unplaced head always qualifies. Each
        // iteration places at least that head, so the loop ends after at most `n` iterations.
        for (std::size_t num_placed = 0; num_placed < n;)
        {
            std::size_t next = n;
            // Taking the lowest-numbered qualifying head keeps components in order of first
            // appearance wherever the dependencies allow it.
            for (std::size_t j = 0; j < n && next == n; ++j)
            {
                if (placed[j])
                    continue;
                bool ready = true;
                for (std::size_t i = 0; i < n && ready; ++i)
                    ready = placed[i] || !reaches[i].test(j) || same_component(i, j);
                if (ready)
                    next = j;
            }
            // Every unplaced head mutually reachable with `next` joins the component and is placed
            // together with it.
            std::vector<bool> member(n, false);
            for (std::size_t j = 0; j < n; ++j)
                if (!placed[j] && same_component(next, j))
                {
                    member[j] = placed[j] = true;
                    ++num_placed;
                }
            auto& component = components.emplace_back();
            // Each axiom of the stratum lands in exactly one component, because its head is among
            // `heads`.
            for (const auto x : stratum)
                if (member[local(axioms[x].head.predicate)])
                    component.push_back(x);
        }
    }
    return components;
}

}

template<typename Tag>
AxiomEvaluator<Tag>::AxiomEvaluator(unsigned int number, std::shared_ptr<Task<Tag>> task, std::shared_ptr<quon::ExecutionContext> execution_context) :
    m_number(number), m_task(std::move(task)), m_execution_context(std::move(execution_context))
{
    // Checked before any dereference of the task.
    if (!m_task)
        throw std::invalid_argument("AxiomEvaluator: the task is empty.");
    // Built for both tags; the ground path never reads it after construction.
    m_scratch = std::make_unique<AtomSet>(m_task->get_atoms());
    const auto& axioms = m_task->get_model().axioms;
    std::vector<bool> fluent_read;
    std::vector<bool> derived_read;
    for (const auto& axiom : axioms)
    {
        m_heads_of_axioms.emplace_back(axiom.head, m_task->get_num_objects());
        // `mark_predicates` records in the two lists the fluent and derived predicates the body
        // reads.
        AtomSet::mark_predicates(axiom.body, fluent_read, derived_read);
    }
    // An empty mark list would mean "group all"; a predicate number no atom has marks "none".
    fluent_read.resize(fluent_read.size() + 1, false);
    derived_read.resize(derived_read.size() + 1, false);
    // Must run before the next line, which moves `fluent_read` away.
    m_remembered = RememberedDerivations(fluent_read);
    m_scratch->group_only(PredicateKind::Fluent, std::move(fluent_read));
    m_scratch->group_only(PredicateKind::Derived, std::move(derived_read));
    if constexpr (std::is_same_v<Tag, LiftedTag>)
    {
        // While the atoms fit in a few blocks, a state's atoms (and every derived
        // atom a fixpoint adds or takes back) cost a bit each instead of a regrouping.
        m_scratch->use_masks(PredicateKind::Fluent, max_masked_blocks, true);
        m_scratch->use_masks(PredicateKind::Derived, max_masked_blocks, true);
        // From here on, lifted members that speak of strata index these components, not the task's
        // strata.
        m_lifted_strata = split_into_components(axioms, m_task->get_axiom_strata());
    }
    // Ground tasks compute the recursion flags and read predicates per task stratum; lifted tasks
    // compute them per component.
    const auto& strata_read = std::is_same_v<Tag, LiftedTag> ? m_lifted_strata : m_task->get_axiom_strata();
    for (const auto& stratum : strata_read)
    {
        std::vector<bool> head_here;
        for (const auto x : stratum)
        {
            const auto p = axioms[x].head.predicate;
            if (p >= head_here.size())
                head_here.resize(std::size_t(p) + 1, false);
            head_here[p] = true;
        }
        bool recursive = false;
        // Any derived literal whose predicate is a head of the same stratum, of either polarity,
        // marks the stratum recursive.
        for (const auto x : stratum)
            for (const auto& literal : axioms[x].body.literals)
                recursive = recursive
                            || (literal.atom.kind == PredicateKind::Derived && literal.atom.predicate < head_here.size()
                                && head_here[literal.atom.predicate]);
        m_recursive.push_back(recursive);
        // The fluent and derived predicates of all bodies, sorted and deduplicated.
        // `evaluate_strata` compares their change clocks with `m_evaluated_at` to skip unchanged
        // strata.
        auto& read = m_read_predicates.emplace_back();
        for (const auto x : stratum)
            for (const auto& literal : axioms[x].body.literals)
                if (literal.atom.kind != PredicateKind::Static)
                    read.emplace_back(literal.atom.kind, literal.atom.predicate);
        std::sort(read.begin(), read.end());
        read.erase(std::unique(read.begin(), read.end()), read.end());
    }
    // A value of 0 forces each stratum to be evaluated on the first call.
    m_evaluated_at.assign(m_read_predicates.size(), 0);
    if constexpr (std::is_same_v<Tag, LiftedTag>)
    {
        for (std::size_t x = 0; x < axioms.size(); ++x)
            m_unjoined.push_back(UnjoinedCondition::of(axioms[x].body, m_task->get_axiom_matchers()[x], m_task->get_num_objects()));
        // Every axiom starts as `None`, including those of non-recursive components, which are
        // never changed below.
        m_recursion.resize(axioms.size());
        const auto& strata = m_lifted_strata;
        for (std::size_t s = 0; s < strata.size(); ++s)
        {
            if (!m_recursive[s])
                continue;
            std::vector<bool> head_here;
            for (const auto x : strata[s])
            {
                const auto p = axioms[x].head.predicate;
                if (p >= head_here.size())
                    head_here.resize(std::size_t(p) + 1, false);
                head_here[p] = true;
            }
            // Classification: no positive literal on a head of the component stays `None`; two or
            // more become `Nonlinear`; exactly one becomes `Linear` only if a matcher built to
            // start from that literal actually joins from it, and otherwise stays `Nonlinear`.
            for (const auto x : strata[s])
            {
                const auto& literals = axioms[x].body.literals;
                std::vector<std::uint32_t> recursive;
                for (std::uint32_t i = 0; i < literals.size(); ++i)
                    if (literals[i].polarity && literals[i].atom.kind == PredicateKind::Derived && literals[i].atom.predicate < head_here.size()
                        && head_here[literals[i].atom.predicate])
                        recursive.push_back(i);
                auto& rule = m_recursion[x];
                if (recursive.empty())
                    continue;  // its body reads lower strata only: the first round derives all it can
                rule.kind = Recursion::Nonlinear;
                if (recursive.size() != 1)
                    continue;
                // The last argument asks for a join starting at the recursive literal. The check
                // that follows accepts the matcher only when that request was honoured, because
                // `match_from` feeds it the new atoms of that literal alone.
                auto matcher = std::make_unique<ConditionMatcher>(axioms[x].body, axioms[x].parameter_domains, 0, m_task->get_static_atom_set(), recursive[0]);
                if (matcher->first_join_literal() != recursive[0])
                    continue;
                rule.kind = Recursion::Linear;
                rule.predicate = literals[recursive[0]].atom.predicate;
                rule.matcher = std::move(matcher);
            }
        }
        // May yield no program, in which case every lifted evaluation falls back to
        // `evaluate_strata`.
        m_program = LiftedAxiomProgram::compile(*m_task, m_lifted_strata);
        // The components that decide the derived atoms actions read, when they are not all.
        std::vector<bool> unused;
        std::vector<bool> needed;
        // Fills `needed` with the derived predicates actions read from states; `unused` collects
        // fluent predicates that are never consulted.
        m_task->mark_predicates_actions_read_from_states(unused, needed);
        m_actions_read_derived = std::find(needed.begin(), needed.end(), true) != needed.end();
        // A copy taken before the loop below adds the predicates the needed bodies read, so the
        // action program is told only what actions themselves read.
        const auto read_by_actions = needed;
        std::vector<std::vector<std::uint32_t>> needed_components;
        // Components come after those they read, so one pass from the last marks all.
        for (auto component = m_lifted_strata.rbegin(); component != m_lifted_strata.rend(); ++component)
        {
            const bool wanted = std::any_of(component->begin(), component->end(), [&](std::uint32_t x) {
                const auto p = axioms[x].head.predicate;
                return p < needed.size() && needed[p];
            });
            if (!wanted)
                continue;
            for (const auto x : *component)
                AtomSet::mark_predicates(axioms[x].body, unused, needed);
            needed_components.insert(needed_components.begin(), *component);
        }
        // When every component is needed, or actions read no derived atom, no action program
        // exists, and `evaluate_for_actions` returns false.
        if (m_actions_read_derived && needed_components.size() < m_lifted_strata.size())
            m_action_program = LiftedAxiomProgram::compile(*m_task, needed_components, read_by_actions);
        // Keys the action cache only by the fluent predicates the needed components read, so
        // states differing elsewhere share an entry.
        std::vector<bool> fluent_read_for_actions;
        for (const auto& component : needed_components)
            for (const auto x : component)
                AtomSet::mark_predicates(axioms[x].body, fluent_read_for_actions, unused);
        // The same extra false slot as for `fluent_read` above, for the same reason.
        fluent_read_for_actions.resize(fluent_read_for_actions.size() + 1, false);
        m_remembered_for_actions = RememberedDerivations(std::move(fluent_read_for_actions));
    }
    if constexpr (std::is_same_v<Tag, GroundTag>)
    {
        // One past the highest derived atom number any ground axiom mentions, in a head or in a
        // body.
        std::size_t derived_bound = 0;
        for (const auto& axiom : m_task->get_axioms())
        {
            derived_bound = std::max<std::size_t>(derived_bound, std::size_t(axiom.head) + 1);
            for (const auto* atoms : { &axiom.body.positive_derived, &axiom.body.negative_derived })
                for (const auto a : *atoms)
                    derived_bound = std::max<std::size_t>(derived_bound, std::size_t(a) + 1);
        }
        m_fluent_blocks = DynamicBitset::num_blocks_for(m_task->get_num_variables());
        m_derived_blocks = DynamicBitset::num_blocks_for(derived_bound);
        // An empty wanted list selects every axiom.
        m_all_axioms = compile({});
        std::vector<std::uint32_t> read_by_actions;
        // Collects the derived atoms read by preconditions and by the conditions of conditional
        // effects, of either polarity.
        for (const auto& action : m_task->get_actions())
        {
            for (const auto* condition : { &action.precondition })
                for (const auto* atoms : { &condition->positive_derived, &condition->negative_derived })
                    read_by_actions.insert(read_by_actions.end(), atoms->begin(), atoms->end());
            for (const auto& effect : action.conditional_effects)
                for (const auto* atoms : { &effect.condition.positive_derived, &effect.condition.negative_derived })
                    read_by_actions.insert(read_by_actions.end(), atoms->begin(), atoms->end());
        }
        std::sort(read_by_actions.begin(), read_by_actions.end());
        read_by_actions.erase(std::unique(read_by_actions.begin(), read_by_actions.end()), read_by_actions.end());
        // No atom wanted compiles to no axioms, not to all.
        if (!read_by_actions.empty())
            m_action_axioms = compile(read_by_actions);
    }
}

template<>
AxiomEvaluator<GroundTag>::GroundAxiomProgram AxiomEvaluator<GroundTag>::compile(const std::vector<std::uint32_t>& wanted) const
{
    const auto& ground_axioms = m_task->get_axioms();
    const auto& strata = m_task->get_ground_axiom_strata();
    const auto num_variables = m_task->get_num_variables();
    // Rounded up to whole blocks, so arrays indexed by derived atom number cover every atom the
    // program can set.
    const auto derived_bound = m_derived_blocks * 64;
    // The axioms of the wanted atoms, and of the derived atoms their bodies read, and so on.
    std::vector<bool> selected(ground_axioms.size(), wanted.empty());
    std::vector<bool> is_wanted(derived_bound, false);
    if (!wanted.empty())
    {
        std::vector<std::vector<std::uint32_t>> axioms_of_head(derived_bound);
        for (std::uint32_t x = 0; x < ground_axioms.size(); ++x)
            axioms_of_head[ground_axioms[x].head].push_back(x);
        std::vector<bool> needed(derived_bound, false);
        std::vector<std::uint32_t> open;
        // Atoms outside the bound are ignored and duplicates are queued once.
        for (const auto a : wanted)
            if (a < derived_bound && !needed[a])
            {
                needed[a] = is_wanted[a] = true;
                open.push_back(a);
            }
        // Depth-first closure: each needed atom selects the axioms with that head and queues every
        // derived atom their bodies read, positive or negated. The `needed` flags ensure each atom
        // is queued once.
        while (!open.empty())
        {
            const auto a = open.back();
            open.pop_back();
            for (const auto x : axioms_of_head[a])
            {
                selected[x] = true;
                for (const auto* atoms : { &ground_axioms[x].body.positive_derived, &ground_axioms[x].body.negative_derived })
                    for (const auto b : *atoms)
                        if (!needed[b])
                        {
                            needed[b] = true;
                            open.push_back(b);
                        }
            }
        }
    }
    auto distinct = [](std::vector<std::uint32_t> list) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    };
    // A trigger should seldom hold: of an axiom's fluent conditions, the one fewest bodies read.
    std::vector<std::uint32_t> fluent_uses(num_variables, 0);
    for (std::uint32_t x = 0; x < ground_axioms.size(); ++x)
        if (selected[x])
            for (const auto v : distinct(ground_axioms[x].body.positive_fluent))
                ++fluent_uses[v];
    // Layout of the evaluation bits: fluent variable `v` at `v`, derived atom `a` after the fluent
    // blocks, and `true_position` as bit 0 of one extra block. For example, with 2 fluent blocks
    // and 1 derived block, derived atom 5 sits at 133 and the true bit at 192.
    const auto derived_position = [&](std::uint32_t a) { return static_cast<std::uint32_t>(m_fluent_blocks * 64 + a); };
    const auto true_position = static_cast<std::uint32_t>((m_fluent_blocks + m_derived_blocks) * 64);
    GroundAxiomProgram program;
    std::vector<std::vector<std::uint32_t>> triggered_by_fluent(num_variables);
    // Two reader lists per derived atom: slot 2a holds counted readers (two or more distinct
    // positive derived conditions, fired when their counter reaches zero), and slot 2a+1 holds
    // guarded readers (exactly one, fired when the guard bit holds). After flattening, each atom's
    // counted and guarded readers are contiguous, as `evaluate` expects.
    std::vector<std::vector<GroundReader>> readers_by_derived(2 * derived_bound);
    // `stratum_offsets[s]` is the index of stratum s's first code; codes are emitted in stratum
    // order.
    program.stratum_offsets.assign(1, 0);
    for (std::uint32_t s = 0; s < strata.size(); ++s)
    {
        for (const auto x : strata[s])
        {
            if (!selected[x])
                continue;
            // The index into `program.code`, which can differ from the ground axiom number once
            // axioms are skipped.
            const auto local = static_cast<std::uint32_t>(program.code.size());
            const auto& body = ground_axioms[x].body;
            auto& code = program.code.emplace_back();
            code.head = derived_position(ground_axioms[x].head);
            code.stratum = s;
            code.wanted = is_wanted[ground_axioms[x].head] ? 1 : 0;
            const auto fluent = distinct(body.positive_fluent);
            const auto derived = distinct(body.positive_derived);
            // An axiom with a single positive derived condition needs no counter, since that
            // atom's arrival alone satisfies it.
            auto counter = uncounted;
            if (derived.size() > 1)
            {
                counter = static_cast<std::uint32_t>(program.initial_missing.size());
                program.initial_missing.push_back(static_cast<std::uint32_t>(derived.size()));
            }
            // A cheap pre-filter checked when the one derived condition arrives: the last positive
            // fluent condition, or the always-set true bit. `fire` still tests all fluent
            // conditions.
            const auto guard = !fluent.empty() ? fluent.back() : true_position;
            for (const auto a : derived)
                readers_by_derived[2 * std::size_t(a) + (counter == uncounted ? 1 : 0)].push_back(GroundReader { counter == uncounted ? guard : counter, local });
            std::optional<std::uint32_t> trigger;
            // Axioms with only fluent conditions are queued once, when their least-used fluent
            // variable holds in the state. That variable is left out of the tests because its
            // being set is what queued the axiom. Axioms without positive conditions are queued
            // unconditionally.
            if (derived.empty() && !fluent.empty())
            {
                trigger = *std::min_element(fluent.begin(), fluent.end(), [&](auto v, auto w) { return fluent_uses[v] < fluent_uses[w]; });
                triggered_by_fluent[*trigger].push_back(local);
            }
            else if (derived.empty())
                program.unconditional.push_back(local);
            // `[tests, negated)` are positions that must hold, `[negated, tests_end)` are
            // positions that must not hold. Positive derived conditions are never tested, because
            // the counter or the arrival already guarantees them.
            code.tests = static_cast<std::uint32_t>(program.tests.size());
            for (const auto v : fluent)
                if (v != trigger)
                    program.tests.push_back(v);
            code.negated = static_cast<std::uint32_t>(program.tests.size());
            for (const auto v : body.negative_fluent)
                program.tests.push_back(v);
            for (const auto a : body.negative_derived)
                program.tests.push_back(derived_position(a));
            code.tests_end = static_cast<std::uint32_t>(program.tests.size());
        }
        program.stratum_offsets.push_back(static_cast<std::uint32_t>(program.code.size()));
    }
    // With an empty wanted list this is 0, which makes evaluation run until no work remains.
    program.num_wanted = static_cast<std::uint32_t>(std::count(is_wanted.begin(), is_wanted.end(), true));
    // Compressed row layout: the entries of list i sit at `[offsets[i], offsets[i+1])`.
    auto flatten = [](const auto& lists, std::vector<std::uint32_t>& offsets, auto& items) {
        offsets.assign(1, 0);
        for (const auto& list : lists)
        {
            items.insert(items.end(), list.begin(), list.end());
            offsets.push_back(static_cast<std::uint32_t>(items.size()));
        }
    };
    flatten(triggered_by_fluent, program.triggered_by_fluent_offsets, program.triggered_by_fluent);
    flatten(readers_by_derived, program.readers_by_derived_offsets, program.readers_by_derived);
    return program;
}

template<>
void AxiomEvaluator<GroundTag>::evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const
{
    // Uses the evaluator's own worklist; the overload below lets callers evaluating states side by
    // side pass their own.
    evaluate(m_all_axioms, fluent, derived, m_worklist);
}

template<>
void AxiomEvaluator<GroundTag>::evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived, GroundAxiomWorklist& worklist) const
{
    evaluate(m_all_axioms, fluent, derived, worklist);
}

template<>
void AxiomEvaluator<GroundTag>::evaluate_for_actions(std::span<const std::uint64_t> fluent, DynamicBitset& derived, GroundAxiomWorklist& worklist) const
{
    // Runs only the axioms behind the derived atoms actions read, so atoms outside that set may be
    // missing from `derived`.
    evaluate(m_action_axioms, fluent, derived, worklist);
}

template<>
void AxiomEvaluator<GroundTag>::evaluate(const GroundAxiomProgram& program,
                                   std::span<const std::uint64_t> fluent,
                                   DynamicBitset& derived,
                                   GroundAxiomWorklist& worklist) const
{
    // Strata run in order, so an axiom's negated derived atoms are final when it
    // is tested, and so are its positive derived ones of lower strata. Every axiom
    // becomes ready at most once and every atom is derived at most once, so the
    // worklist's stacks never outgrow the axioms and the atoms. Atoms are never
    // taken back, so a wanted atom that holds holds for good.
    derived.clear();
    // An empty program leaves `derived` cleared.
    if (program.code.empty())
        return;
    const auto num_variables = m_task->get_num_variables();
    // Sized once per program, then only overwritten.
    const auto fit = [](auto& items, std::size_t size) {
        if (items.size() != size)
            items.resize(size);
    };
    auto& atoms = worklist.atoms;
    // Fluent blocks, derived blocks and one guard block. A longer `fluent` is truncated to the
    // task's blocks and a shorter one is zero-filled.
    fit(atoms, m_fluent_blocks + m_derived_blocks + 1);
    const auto num_copied = std::min(fluent.size(), m_fluent_blocks);
    std::copy_n(fluent.begin(), num_copied, atoms.begin());
    std::fill(atoms.begin() + static_cast<std::ptrdiff_t>(num_copied), atoms.end() - 1, 0);
    atoms.back() = 1;  // the guard of readers without a positive test
    fit(worklist.missing, program.initial_missing.size());
    // Counters are reset from the program's initial counts on every call.
    std::copy(program.initial_missing.begin(), program.initial_missing.end(), worklist.missing.begin());
    // One stack per stratum inside this array: stratum s uses `[stratum_offsets[s],
    // stratum_offsets[s+1])`, and `ready_end[s]` is its top. This array is sized for the whole
    // program because each axiom is queued at most once.
    fit(worklist.ready, program.code.size());
    // The queue of derived atom numbers; each atom enters at most once, since `fire` returns when
    // the head already holds.
    fit(worklist.derived, m_derived_blocks * 64);
    fit(worklist.ready_ends, program.stratum_offsets.size() - 1);
    // Each stack starts empty, its top at its stratum's first offset.
    std::copy_n(program.stratum_offsets.begin(), worklist.ready_ends.size(), worklist.ready_ends.begin());
    auto* bits = atoms.data();
    auto* missing = worklist.missing.data();
    auto* ready = worklist.ready.data();
    auto* ready_end = worklist.ready_ends.data();
    auto* new_atoms = worklist.derived.data();
    const auto* codes = program.code.data();
    // Derived atoms are visited first in, first out: the derivations of a chain
    // advance side by side, so a wanted atom from its early links comes early.
    std::size_t first_new = 0;
    std::size_t num_new = 0;
    const auto num_strata = worklist.ready_ends.size();
    for (const auto x : program.unconditional)
        ready[ready_end[codes[x].stratum]++] = x;
    // Set bits are visited in increasing order, so the first bit at or past the number of
    // variables ends that word, and any later block's words stop at their first bit.
    for (std::size_t b = 0; b < std::min(fluent.size(), m_fluent_blocks); ++b)
        for (auto word = fluent[b]; word; word &= word - 1)
        {
            const auto v = static_cast<std::uint32_t>(b * 64 + std::countr_zero(word));
            if (v >= num_variables)
                break;
            for (auto i = program.triggered_by_fluent_offsets[v]; i < program.triggered_by_fluent_offsets[v + 1]; ++i)
            {
                const auto x = program.triggered_by_fluent[i];
                ready[ready_end[codes[x].stratum]++] = x;
            }
        }
    const auto* tests = program.tests.data();
    const auto holds = [bits](std::uint32_t n) { return (bits[n / 64] >> (n % 64)) & 1; };
    // Once every wanted atom holds, the evaluation is done.
    auto unknown = program.num_wanted == 0 ? std::uint32_t(0xFFFFFFFF) : program.num_wanted;
    // Returns early when the head already holds or any test fails; otherwise it sets the head,
    // enqueues the head's derived atom number and counts it if wanted. When nothing is wanted
    // every code's flag is 0, so `unknown` never drops and the strata run until their work is
    // exhausted.
    const auto fire = [&](const GroundAxiomCode& code) {
        if (holds(code.head))
            return;
        for (auto i = code.tests; i < code.negated; ++i)
            if (!holds(tests[i]))
                return;
        for (auto i = code.negated; i < code.tests_end; ++i)
            if (holds(tests[i]))
                return;
        bits[code.head / 64] |= std::uint64_t(1) << (code.head % 64);
        new_atoms[num_new++] = code.head - static_cast<std::uint32_t>(m_fluent_blocks * 64);
        unknown -= code.wanted;
    };
    const auto* reader_offsets = program.readers_by_derived_offsets.data();
    const auto* readers = program.readers_by_derived.data();
    // Within a stratum, ready axioms are drained before new atoms, and the loop ends when both are
    // empty, so the queue is fully consumed before the next stratum begins. Reaching every wanted
    // atom stops all strata at once.
    for (std::uint32_t s = 0; s < num_strata && unknown != 0; ++s)
        while (unknown != 0)
        {
            if (ready_end[s] > program.stratum_offsets[s])
                fire(codes[ready[--ready_end[s]]]);
            else if (first_new < num_new)
            {
                const auto a = new_atoms[first_new++];
                // A reader of the current stratum fires at once; a reader of another stratum is
                // queued on that stratum's stack.
                const auto visit = [&](std::uint32_t x) {
                    const auto& code = codes[x];
                    if (code.stratum == s)
                        fire(code);
                    else
                        ready[ready_end[code.stratum]++] = x;
                };
                // Bounds read once: the counts written in between might alias them.
                const auto* counted = readers + reader_offsets[2 * a];
                const auto* guarded = readers + reader_offsets[2 * a + 1];
                const auto* end = readers + reader_offsets[2 * a + 2];
                // Each distinct positive derived condition decrements the counter once, so it
                // reaches zero exactly when the last one holds.
                for (; counted != guarded; ++counted)
                    if (--missing[counted->counter_or_guard] == 0)
                        visit(counted->axiom);
                // The guard only filters; `fire` rechecks every test.
                for (; guarded != end; ++guarded)
                    if (holds(guarded->counter_or_guard))
                        visit(guarded->axiom);
            }
            else
                break;
        }
    // The same set as setting each derived atom in turn: as wide as its last atom.
    const auto derived_bits = std::span<const std::uint64_t>(atoms).subspan(m_fluent_blocks, m_derived_blocks);
    // Trailing zero blocks are dropped and `derived` is sized to one past its highest set bit. For
    // example, blocks {1, 4, 0} give `used` 2 and a size of 64 + (64 − 61) = 67.
    auto used = derived_bits.size();
    while (used > 0 && derived_bits[used - 1] == 0)
        --used;
    if (used > 0)
    {
        derived.resize((used - 1) * 64 + (64 - std::countl_zero(derived_bits[used - 1])));
        for (std::size_t b = 0; b < used; ++b)
            derived.assign_block(b, derived_bits[b]);
    }
}

// Extends the read mask only over fluent atoms registered since the previous call, then keys the
// state by its fluent blocks masked to the atoms axioms read.
void RememberedDerivations::take_read_part(const AtomRegistry& registry, std::span<const std::uint64_t> fluent)
{
    const auto registered = registry.registration_order(PredicateKind::Fluent);
    if (m_masked_atoms < registered.size())
    {
        // Growing with zeros keeps the bits of atoms masked earlier.
        m_read_mask.resize(DynamicBitset::num_blocks_for(registry.index_bound(PredicateKind::Fluent)), 0);
        for (auto i = m_masked_atoms; i < registered.size(); ++i)
        {
            const auto a = registered[i];
            const auto p = registry.predicate(PredicateKind::Fluent, a);
            if (p < m_fluent_read.size() && m_fluent_read[p])
                m_read_mask[a / 64] |= std::uint64_t(1) << (a % 64);
        }
        m_masked_atoms = static_cast<std::uint32_t>(registered.size());
    }
    m_read_part.resize(m_read_mask.size());
    // Fluent blocks past the state's length count as zero.
    for (std::size_t i = 0; i < m_read_mask.size(); ++i)
        m_read_part[i] = i < fluent.size() ? fluent[i] & m_read_mask[i] : 0;
    // Trimming trailing zero blocks makes states that differ only in trailing zero blocks share a
    // key.
    while (!m_read_part.empty() && m_read_part.back() == 0)
        m_read_part.pop_back();
}

void RememberedDerivations::remember(const DynamicBitset& derived)
{
    // The key's words plus the result's blocks; for example, a 2-word part with a 3-block result
    // counts 5.
    const auto words = m_read_part.size() + derived.num_blocks();
    // Exceeding the entry limit or the word budget empties the whole cache rather than evicting
    // single entries.
    if (m_remembered.size() >= max_remembered || m_remembered_words + words > max_remembered_words)
    {
        m_remembered.clear();
        m_remembered_words = 0;
    }
    // An entry larger than the whole budget is not stored.
    if (words <= max_remembered_words)
    {
        m_remembered.try_emplace(m_read_part, derived);
        m_remembered_words += words;
    }
}

template<>
void AxiomEvaluator<LiftedTag>::evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const
{
    // On a miss, the compiled program is tried first, with `evaluate_strata` as fallback when
    // there is no program or it returns false; the callback itself always reports success.
    m_remembered.evaluate(m_task->get_atoms(), fluent, derived, [&](DynamicBitset& result) {
        if (!m_program || !m_program->evaluate(fluent, result))
            evaluate_strata(fluent, result);
        return true;
    });
}

template<>
bool AxiomEvaluator<LiftedTag>::evaluate_for_actions(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const
{
    // False without an action program; otherwise the outcome of the cached evaluation with the
    // action program.
    return m_action_program
           && m_remembered_for_actions.evaluate(m_task->get_atoms(), fluent, derived, [&](DynamicBitset& result) { return m_action_program->evaluate(fluent, result); });
}

template<>
void AxiomEvaluator<LiftedTag>::evaluate_strata(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const
{
    // The scratch set keeps the previous call's fluent and derived atoms, which is what makes
    // skipping unchanged strata correct.
    auto& atoms = *m_scratch;
    const auto& strata = m_lifted_strata;
    m_previous_heads.resize(strata.size());
    auto& heads = m_heads;
    // Fills `heads` with the interned head atoms of every axiom in stratum s, possibly with
    // duplicates. Unjoined bodies test each binding against the scratch set, and the others go
    // through the task's matcher.
    auto match_stratum = [&](std::size_t s) {
        heads.clear();
        for (const auto x : strata[s])
        {
            auto& head = m_heads_of_axioms[x];
            auto emit = [&](std::span<const std::uint32_t> binding) { heads.push_back(head.intern(m_task->get_atoms(), binding)); };
            if (auto& unjoined = m_unjoined[x])
                unjoined->enumerate(
                    m_task->get_atoms(),
                    m_task->get_axiom_matchers()[x].parameter_domains(),
                    [&](PredicateKind kind, std::uint32_t atom) { return atoms.contains(kind, atom); },
                    emit);
            else
                m_task->get_axiom_matchers()[x].match(atoms, {}, false, emit);
        }
    };
    // Heads of the atoms of stratum s derived in the last round, which are the
    // entries of m_previous_heads[s] from `first_new` on.
    auto match_new_derivations = [&](std::size_t s, std::size_t first_new) {
        heads.clear();
        const auto& derived_now = m_previous_heads[s];
        for (const auto x : strata[s])
        {
            const auto& rule = m_recursion[x];
            if (rule.kind == Recursion::None)
                continue;
            auto& head = m_heads_of_axioms[x];
            auto emit = [&](std::span<const std::uint32_t> binding) { heads.push_back(head.intern(m_task->get_atoms(), binding)); };
            if (rule.kind == Recursion::Nonlinear)
            {
                m_task->get_axiom_matchers()[x].match(atoms, {}, false, emit);
                continue;
            }
            m_round_atoms.clear();
            for (auto i = first_new; i < derived_now.size(); ++i)
                if (m_task->get_atoms().predicate(PredicateKind::Derived, derived_now[i]) == rule.predicate)
                    m_round_atoms.push_back(derived_now[i]);
            if (!m_round_atoms.empty())
                rule.matcher->match_from(atoms, m_round_atoms, emit);
        }
    };
    try
    {
        atoms.assign(PredicateKind::Fluent, fluent);
        for (std::size_t s = 0; s < strata.size(); ++s)
        {
            const auto& read = m_read_predicates[s];
            // A stratum evaluated before, none of whose read predicates changed since, keeps its
            // atoms in the scratch set. Changes in lower strata show up here as changed derived
            // predicates.
            if (m_evaluated_at[s] != 0
                && std::all_of(read.begin(), read.end(), [&](const auto& p) { return atoms.changed_at(p.first, p.second) < m_evaluated_at[s]; }))
                continue;
            // Set to "never" before the work starts, so a stratum interrupted part-way is not
            // later taken as up to date.
            m_evaluated_at[s] = 0;
            auto& previous = m_previous_heads[s];
            if (m_recursive[s])
            {
                // A recursive fixpoint cannot be taken back piecewise, so the stratum's previous
                // atoms are all removed and rebuilt from nothing.
                for (const auto a : previous)
                    atoms.remove(PredicateKind::Derived, a);
                previous.clear();
                // The first round matches every axiom; later rounds match only
                // what the atoms new in the round before can derive.
                match_stratum(s);
                for (bool first_round = true;; first_round = false)
                {
                    // The index of the first atom added in the last round, since that round's
                    // additions were appended to `previous` and counted in `m_num_new`.
                    if (!first_round)
                        match_new_derivations(s, previous.size() - m_num_new);
                    m_num_new = 0;
                    for (const auto h : heads)
                        if (!atoms.contains(PredicateKind::Derived, h))
                        {
                            atoms.add(PredicateKind::Derived, h);
                            previous.push_back(h);
                            ++m_num_new;
                        }
                    if (m_num_new == 0)
                        break;
                }
                // One past the clock, so 0 keeps meaning "never" and changes made up to and
                // including this evaluation count as already seen.
                m_evaluated_at[s] = atoms.clock() + 1;
                continue;
            }
            // The bodies read lower strata only, which are up to date.
            match_stratum(s);
            for (const auto h : heads)
                m_new_heads.set(h);
            for (const auto a : previous)
                if (!m_new_heads.test(a))
                    atoms.remove(PredicateKind::Derived, a);
            previous.clear();
            for (const auto h : heads)
                if (m_new_heads.test(h))
                {
                    // Resetting both deduplicates repeated heads and leaves `m_new_heads` clear
                    // for the next stratum.
                    m_new_heads.reset(h);
                    previous.push_back(h);
                    atoms.add(PredicateKind::Derived, h);
                }
            m_evaluated_at[s] = atoms.clock() + 1;
        }
    }
    catch (...)
    {
        // The scratch set may be half updated, so every stratum is marked never evaluated and all
        // atoms are dropped; the next call recomputes everything, and the exception is rethrown.
        std::fill(m_evaluated_at.begin(), m_evaluated_at.end(), 0);
        atoms.clear(PredicateKind::Fluent);
        atoms.clear(PredicateKind::Derived);
        for (auto& previous : m_previous_heads)
            previous.clear();
        m_new_heads.clear();
        throw;
    }
    // Every stratum's atoms, reused or recomputed, are now in the scratch set.
    derived = atoms.truth(PredicateKind::Derived);
}

// Explicit instantiations matching the extern template declarations of the header.
template class AxiomEvaluator<GroundTag>;
template class AxiomEvaluator<LiftedTag>;

}
