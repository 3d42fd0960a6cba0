/*
 * Computes the derived atoms that hold in a state, for ground and lifted tasks. The constructor
 * records for each lifted stratum whether it is recursive and which non-static predicates it
 * reads. For ground tasks it also splits each body in a recursive stratum into a base condition
 * and the same-stratum atoms it waits for. Ground evaluate walks the strata in order, in one pass
 * or by counting down waits from a queue. Lifted evaluate reuses remembered results keyed by the
 * fluent bits axioms read, otherwise evaluate_strata matches axioms on a scratch atom set. Its
 * scratch set, caches and stamps are mutable members, so calls on one evaluator share them.
 */
#include "dremo/planning/axiom_evaluator.hpp"

#include <algorithm>
#include <stdexcept>

namespace dremo::planning {

template<typename Tag>
AxiomEvaluator<Tag>::AxiomEvaluator(unsigned int number, std::shared_ptr<Task<Tag>> task, std::shared_ptr<quon::ExecutionContext> execution_context) :
    m_number(number), m_task(std::move(task)), m_execution_context(std::move(execution_context))
{
    // Checked before the first dereference of m_task.
    if (!m_task)
        throw std::invalid_argument("AxiomEvaluator: the task is empty.");
    m_scratch = std::make_unique<AtomSet>(m_task->get_atoms());
    const auto& axioms = m_task->get_model().axioms;
    std::vector<bool> fluent_read;
    std::vector<bool> derived_read;
    for (const auto& axiom : axioms)
    {
        // One head per axiom, indexed like axioms; match_stratum later uses it to intern ground
        // heads from bindings.
        m_heads_of_axioms.emplace_back(axiom.head, m_task->get_num_objects());
        AtomSet::mark_predicates(axiom.body, fluent_read, derived_read);
    }
    // An empty mark list would mean "group all"; a predicate number no atom has marks "none".
    fluent_read.resize(fluent_read.size() + 1, false);
    derived_read.resize(derived_read.size() + 1, false);
    // Kept for the lifted evaluate, which builds from it the mask of fluent atoms whose predicate
    // some axiom body reads.
    m_fluent_read = fluent_read;
    m_scratch->group_only(PredicateKind::Fluent, std::move(fluent_read));
    m_scratch->group_only(PredicateKind::Derived, std::move(derived_read));
    for (const auto& stratum : m_task->get_axiom_strata())
    {
        std::vector<bool> head_here;
        for (const auto x : stratum)
        {
            const auto p = axioms[x].head.predicate;
            if (p >= head_here.size())
                head_here.resize(std::size_t(p) + 1, false);
            head_here[p] = true;
        }
        // A stratum is recursive when a body literal reads a derived predicate headed in that same
        // stratum.
        bool recursive = false;
        for (const auto x : stratum)
            for (const auto& literal : axioms[x].body.literals)
                recursive = recursive
                            || (literal.atom.kind == PredicateKind::Derived && literal.atom.predicate < head_here.size()
                                && head_here[literal.atom.predicate]);
        m_recursive.push_back(recursive);
        // The sorted, deduplicated (kind, predicate) pairs the stratum reads; evaluate_strata
        // compares their change times to decide whether to skip the stratum.
        auto& read = m_read_predicates.emplace_back();
        for (const auto x : stratum)
            for (const auto& literal : axioms[x].body.literals)
                if (literal.atom.kind != PredicateKind::Static)
                    read.emplace_back(literal.atom.kind, literal.atom.predicate);
        std::sort(read.begin(), read.end());
        read.erase(std::unique(read.begin(), read.end()), read.end());
    }
    // A stamp of 0 means never evaluated, which forces evaluation on the first call.
    m_evaluated_at.assign(m_read_predicates.size(), 0);
    if constexpr (std::is_same_v<Tag, GroundTag>)
    {
        const auto& ground_axioms = m_task->get_axioms();
        const auto& strata = m_task->get_ground_axiom_strata();
        m_base_conditions.resize(ground_axioms.size());
        m_num_waits.assign(ground_axioms.size(), 0);
        // Ground stratum s takes its recursiveness from lifted stratum s; only strata present in
        // both are prepared.
        for (std::size_t s = 0; s < strata.size() && s < m_recursive.size(); ++s)
        {
            if (!m_recursive[s])
                continue;
            std::vector<bool> head_here;
            for (const auto x : strata[s])
            {
                const auto h = ground_axioms[x].head;
                if (h >= head_here.size())
                    head_here.resize(std::size_t(h) + 1, false);
                head_here[h] = true;
            }
            for (const auto x : strata[s])
            {
                const auto& body = ground_axioms[x].body;
                auto& base = m_base_conditions[x];
                base.positive_fluent = body.positive_fluent;
                base.negative_fluent = body.negative_fluent;
                base.negative_derived = body.negative_derived;
                std::vector<std::uint32_t> waits;
                // Positive derived atoms headed in this stratum become waits. All other conditions
                // stay in the base, which is tested once per evaluation before the stratum's
                // fixpoint.
                for (const auto a : body.positive_derived)
                    if (a < head_here.size() && head_here[a])
                        waits.push_back(a);
                    else
                        base.positive_derived.push_back(a);
                // Deduplicated because each atom is queued at most once and so decrements a
                // waiting axiom only once; an atom listed twice must count as one wait.
                std::sort(waits.begin(), waits.end());
                waits.erase(std::unique(waits.begin(), waits.end()), waits.end());
                m_num_waits[x] = static_cast<std::uint32_t>(waits.size());
                for (const auto a : waits)
                {
                    if (a >= m_waiting_axioms.size())
                        m_waiting_axioms.resize(std::size_t(a) + 1);
                    // m_waiting_axioms[a] lists the ground axioms to notify when atom a becomes
                    // true.
                    m_waiting_axioms[a].push_back(x);
                }
            }
        }
    }
}

template<>
void AxiomEvaluator<GroundTag>::evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const
{
    // Uses the member worklist, which every call of this overload on one evaluator shares.
    evaluate(fluent, derived, m_worklist);
}

template<>
void AxiomEvaluator<GroundTag>::evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived, GroundAxiomWorklist& worklist) const
{
    // Everything is recomputed from fluent, and only within this call.
    derived.clear();
    const auto& axioms = m_task->get_axioms();
    auto fluent_holds = [&](std::uint32_t v) { return test_bit(fluent, v); };
    auto derived_holds = [&](std::uint32_t a) { return derived.test(a); };
    const auto& strata = m_task->get_ground_axiom_strata();
    for (std::size_t s = 0; s < strata.size(); ++s)
    {
        const auto& stratum = strata[s];
        if (!m_recursive[s])
        {
            // A non-recursive stratum reads only lower, finished strata, so one pass in order
            // suffices; an axiom whose head is already set skips its body test.
            for (const auto x : stratum)
            {
                const auto& axiom = axioms[x];
                if (!derived.test(axiom.head) && axiom.body.holds(fluent_holds, derived_holds))
                    derived.set(axiom.head);
            }
            continue;
        }
        // Sized for all ground axioms and indexed by axiom number, but only this stratum's entries
        // are set below.
        worklist.waits_left.resize(axioms.size());
        worklist.base_holds.resize(axioms.size());
        auto* const waits_left = worklist.waits_left.data();
        auto* const base_holds = worklist.base_holds.data();
        auto& queue = worklist.queue;
        queue.clear();
        auto fire = [&](std::uint32_t x) {
            const auto head = axioms[x].head;
            if (!derived.test(head))
            {
                derived.set(head);
                queue.push_back(head);
            }
        };
        for (const auto x : stratum)
        {
            waits_left[x] = m_num_waits[x];
            base_holds[x] = m_base_conditions[x].holds(fluent_holds, derived_holds);
        }
        // For x1: a :- base and x2: b :- base, a, x1 fires and queues a. Popping a drops x2's
        // waits to 0, so x2 fires and sets b. An axiom whose base fails is never decremented and
        // never fires.
        for (const auto x : stratum)
            if (base_holds[x] && waits_left[x] == 0)
                fire(x);
        while (!queue.empty())
        {
            // The order of popping does not change the result, because fire queues each head only
            // when it first becomes true.
            const auto atom = queue.back();
            queue.pop_back();
            // Atoms that no axiom waits on have no entry in m_waiting_axioms.
            if (atom >= m_waiting_axioms.size())
                continue;
            for (const auto x : m_waiting_axioms[atom])
                if (base_holds[x] && --waits_left[x] == 0)
                    fire(x);
        }
    }
}

template<>
void AxiomEvaluator<LiftedTag>::evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const
{
    const auto& registry = m_task->get_atoms();
    const auto registered = registry.registration_order(PredicateKind::Fluent);
    // m_masked_atoms counts the fluent atoms already placed in the mask, so the mask only grows
    // for atoms registered since the last call.
    if (m_masked_atoms < registered.size())
    {
        // resize keeps existing bits, so earlier atoms stay masked.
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
    for (std::size_t i = 0; i < m_read_mask.size(); ++i)
        m_read_part[i] = i < fluent.size() ? fluent[i] & m_read_mask[i] : 0;
    // Trailing zero words are dropped so that equal read bits give equal keys whatever the
    // lengths; for example {0x5, 0} becomes {0x5}.
    while (!m_read_part.empty() && m_read_part.back() == 0)
        m_read_part.pop_back();
    if (const auto known = m_remembered.find(m_read_part); known != m_remembered.end())
    {
        // The derived truth depends only on the fluent atoms axioms read, so a remembered result
        // is copied without any matching.
        derived = known->second;
        return;
    }
    evaluate_strata(fluent, derived);
    // The cost of an entry is counted in 64-bit words, key and result together.
    const auto words = m_read_part.size() + derived.num_blocks();
    // When either limit would be passed, the whole memo is dropped at once rather than entry by
    // entry.
    if (m_remembered.size() >= max_remembered || m_remembered_words + words > max_remembered_words)
    {
        m_remembered.clear();
        m_remembered_words = 0;
    }
    // An entry larger than the whole word budget is never stored.
    if (words <= max_remembered_words)
    {
        m_remembered.try_emplace(m_read_part, derived);
        m_remembered_words += words;
    }
}

template<>
void AxiomEvaluator<LiftedTag>::evaluate_strata(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const
{
    auto& atoms = *m_scratch;
    const auto& strata = m_task->get_axiom_strata();
    m_previous_heads.resize(strata.size());
    auto& heads = m_heads;
    // Collects the head of every match of every axiom in stratum s into m_heads; interning may
    // register new atoms, and repeated heads stay in the list.
    auto match_stratum = [&](std::size_t s) {
        heads.clear();
        for (const auto x : strata[s])
        {
            auto& head = m_heads_of_axioms[x];
            m_task->get_axiom_matchers()[x].match(atoms, {}, false, [&](std::span<const std::uint32_t> binding) {
                heads.push_back(head.intern(m_task->get_atoms(), binding));
            });
        }
    };
    try
    {
        atoms.assign(PredicateKind::Fluent, fluent);
        for (std::size_t s = 0; s < strata.size(); ++s)
        {
            const auto& read = m_read_predicates[s];
            // The stamp is clock() + 1 after evaluation, so changes made up to the end of that
            // evaluation, its own head additions included, count as seen; any later change of a
            // read predicate forces the stratum to run again.
            if (m_evaluated_at[s] != 0
                && std::all_of(read.begin(), read.end(), [&](const auto& p) { return atoms.changed_at(p.first, p.second) < m_evaluated_at[s]; }))
                continue;
            // Cleared before the work, so a throw partway leaves the stratum marked unevaluated.
            m_evaluated_at[s] = 0;
            auto& previous = m_previous_heads[s];
            if (m_recursive[s])
            {
                // A recursive stratum drops every head it added last time and derives them all
                // again, matching in rounds until a round adds nothing new.
                for (const auto a : previous)
                    atoms.remove(PredicateKind::Derived, a);
                previous.clear();
                for (bool changed = true; changed;)
                {
                    match_stratum(s);
                    changed = false;
                    for (const auto h : heads)
                        if (!atoms.contains(PredicateKind::Derived, h))
                        {
                            atoms.add(PredicateKind::Derived, h);
                            previous.push_back(h);
                            changed = true;
                        }
                }
                m_evaluated_at[s] = atoms.clock() + 1;
                continue;
            }
            // The bodies read lower strata only, which are up to date.
            match_stratum(s);
            // For previous {a, b} and heads {b, c, c}: b and c are marked, a is removed, and b and
            // c are each added once, because the mark is reset at the first add. m_new_heads ends
            // empty.
            for (const auto h : heads)
                m_new_heads.set(h);
            for (const auto a : previous)
                if (!m_new_heads.test(a))
                    atoms.remove(PredicateKind::Derived, a);
            previous.clear();
            for (const auto h : heads)
                if (m_new_heads.test(h))
                {
                    m_new_heads.reset(h);
                    previous.push_back(h);
                    atoms.add(PredicateKind::Derived, h);
                }
            m_evaluated_at[s] = atoms.clock() + 1;
        }
    }
    catch (...)
    {
        // On any exception every stamp, the scratch atoms and the remembered heads are reset so
        // the next call evaluates from nothing, and the exception is rethrown.
        std::fill(m_evaluated_at.begin(), m_evaluated_at.end(), 0);
        atoms.clear(PredicateKind::Fluent);
        atoms.clear(PredicateKind::Derived);
        for (auto& previous : m_previous_heads)
            previous.clear();
        m_new_heads.clear();
        throw;
    }
    // The result is the scratch set's derived truth, copied out.
    derived = atoms.truth(PredicateKind::Derived);
}

// Both instantiations are made here, where all members are defined.
template class AxiomEvaluator<GroundTag>;
template class AxiomEvaluator<LiftedTag>;

}
