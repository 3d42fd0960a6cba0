#include "dremo/planning/successors/binding_tree.hpp"

#include "dremo/planning/interrupt.hpp"
#include "dremo/planning/successors/binding_tree_estimate.hpp"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <numeric>
#include <ranges>
#include <string_view>
#include <unordered_map>

namespace dremo::planning {

std::uint32_t BindingTree::key_of(PredicateKind kind, std::uint32_t predicate, std::span<const std::uint32_t> objects)
{
    const auto local = m_key_atoms.intern(kind, predicate, objects);
    auto& keys = m_key_of_local[std::size_t(kind)];
    if (local < keys.size())
        return keys[local];
    keys.push_back(static_cast<std::uint32_t>(m_key_kind.size()));
    m_key_kind.push_back(kind);
    m_key_predicate.push_back(predicate);
    m_key_local.push_back(local);
    return keys.back();
}

namespace {

/// The matchers of a condition that start from each of its positive fluent and derived
/// literals, made when first wanted; `whole` where some such literal has no parameters
/// (or a matcher would not start from it), so that the condition is matched whole.
struct DeltaJoin
{
    struct Start
    {
        PredicateKind kind;
        std::uint32_t predicate;
        ConditionMatcher matcher;
    };
    bool prepared = false;
    bool whole = false;
    std::vector<Start> starts;

    void prepare(const ConditionPattern& condition, const std::vector<std::vector<std::uint32_t>>& domains, const AtomSet& static_atoms)
    {
        if (prepared)
            return;
        prepared = true;
        for (std::uint32_t j = 0; j < condition.literals.size() && !whole; ++j)
        {
            const auto& literal = condition.literals[j];
            if (!literal.polarity || literal.atom.kind == PredicateKind::Static)
                continue;
            ConditionMatcher matcher(condition, domains, 0, static_atoms, j);
            if (matcher.first_join_literal() != j)
                whole = true;
            else
                starts.push_back({ literal.atom.kind, literal.atom.predicate, std::move(matcher) });
        }
        if (whole)
            starts.clear();
    }
};

}

/// Relaxed reachability (no negative conditions, no deletes) in a registry of the tree's
/// own, so that the task's atoms keep the numbers states give them: each round matches
/// every condition against the atoms reached so far, until a round adds nothing.
/// Semi-naive: after the first round a condition can hold under a new binding only
/// through an atom the round before added, so each of its positive literals is joined
/// first from those atoms of its predicate alone. A condition without parameters (and,
/// for a schema, without conditional effects) has at most one binding: it is matched
/// once, in the first round after its last positive fluent or derived atom is reached,
/// and not visited in any other round: each round visits the conditions listed for it.
struct BindingTree::Reachability
{
    explicit Reachability(const TaskModel& model) :
        reached(atoms),
        bindings(model.schemas.size()),
        axiom_bindings(model.axioms.size()),
        schema_joins(model.schemas.size()),
        axiom_joins(model.axioms.size())
    {
        for (const auto& atom : model.initial_fluent_atoms)
            reached.add(PredicateKind::Fluent, atoms.intern(PredicateKind::Fluent, atom.predicate, atom.objects));
        const auto num_schemas = model.schemas.size();
        once.assign(num_schemas + model.axioms.size(), Once::No);
        unreached.assign(once.size(), 0);
        for (std::size_t c = 0; c < once.size(); ++c)
        {
            const auto& condition = c < num_schemas ? model.schemas[c].precondition : model.axioms[c - num_schemas].body;
            const bool without_parameters = c < num_schemas ? model.schemas[c].parameter_domains.empty() && model.schemas[c].conditional_effects.empty()
                                                            : model.axioms[c - num_schemas].parameter_domains.empty();
            if (!without_parameters)
            {
                every_round.push_back(std::uint32_t(c));
                continue;
            }
            for (const auto& literal : condition.literals)
            {
                const auto kind = literal.atom.kind;
                if (!literal.polarity || kind == PredicateKind::Static)
                    continue;
                const auto atom = atoms.intern(kind, literal.atom.predicate, objects_of(literal.atom.terms, {}, objects));
                if (reached.contains(kind, atom))
                    continue;
                ++unreached[c];
                auto& waiting_on = waiting[std::size_t(kind)];
                if (waiting_on.size() <= atom)
                    waiting_on.resize(std::size_t(atom) + 1);
                waiting_on[atom].push_back(std::uint32_t(c));
            }
            once[c] = Once::Waiting;
            if (unreached[c] == 0)
                ready.push_back(std::uint32_t(c));
        }
        start_round();
    }
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

    /// Whether a condition is matched once: no; yes, in the round after its atoms are reached
    /// (it is `ready` for that round); yes, and it has been.
    enum class Once : std::uint8_t
    {
        No,
        Waiting,
        Matched
    };
    /// Per condition (schemas, then axioms).
    std::vector<Once> once;
    std::vector<std::uint32_t> unreached;  ///< per condition matched once: its atoms not reached yet
    std::vector<std::uint32_t> every_round;  ///< the conditions not matched once, ascending
    std::vector<std::uint32_t> ready;        ///< those matched once that are ready, for the coming round
    std::vector<std::uint32_t> round;        ///< the conditions of this round, ascending
    /// Per kind and atom, the conditions matched once that wait for it.
    std::array<std::vector<std::vector<std::uint32_t>>, num_predicate_kinds> waiting;

    /// Notes that an atom is reached: a condition waiting for no more atoms is ready for the
    /// coming round.
    void note_reached(PredicateKind kind, std::uint32_t atom)
    {
        auto& waiting_on = waiting[std::size_t(kind)];
        if (atom >= waiting_on.size())
            return;
        for (const auto c : waiting_on[atom])
            if (--unreached[c] == 0)
                ready.push_back(c);
        waiting_on[atom] = {};
    }

    /// Lists the conditions of the coming round, ascending: those matched in every round, and
    /// those ready.
    void start_round()
    {
        std::sort(ready.begin(), ready.end());
        round.clear();
        std::merge(every_round.begin(), every_round.end(), ready.begin(), ready.end(), std::back_inserter(round));
        ready.clear();
        next = 0;
    }

    AtomRegistry atoms;
    AtomSet reached;
    std::vector<BindingList> bindings;  ///< per schema
    std::vector<BindingList> axiom_bindings;
    std::size_t total = 0;
    std::vector<std::pair<PredicateKind, std::uint32_t>> produced;  ///< this round
    std::vector<std::uint32_t> objects;
    std::array<std::vector<std::vector<std::uint32_t>>, num_predicate_kinds> added;  ///< per kind and predicate, the round before
    std::vector<DeltaJoin> schema_joins, axiom_joins;
    bool first_round = true;
    std::size_t next = 0;  ///< the position in `round` of its next condition
};

BindingTree::BindingTree() = default;

std::chrono::nanoseconds BindingTree::expected_last_step() const noexcept
{
    if (m_phase != Phase::Tree)
        return std::chrono::nanoseconds::zero();
    return std::chrono::nanoseconds(std::int64_t(last_step_per_test * double(m_conditions.size())));
}
BindingTree::~BindingTree() = default;

void BindingTree::restart()
{
    m_reachability.reset();
    m_phase = Phase::Reachability;
    m_next = 0;
    m_all_reachable = false;
    m_taken.clear();
    m_schema_of.clear();
    m_first_item.clear();
    m_binding_offsets.clear();
    m_bindings.clear();
    m_condition_offsets.clear();
    m_conditions.clear();
    m_key_atoms = AtomRegistry();
    for (auto& keys : m_key_of_local)
        keys.clear();
    m_key_kind.clear();
    m_key_predicate.clear();
    m_key_local.clear();
    m_key_atom.clear();
    m_key_rank.clear();
    m_actions.clear();
    m_proposition_of.clear();
    m_tuner = MatchTreeTuner();
}

bool BindingTree::build_until(const Task<LiftedTag>& task, ThreadCpuClock::time_point deadline)
{
    // The clock is read after the first step, then each time half the time left would have
    // passed at the mean step so far: a task of many short steps reads it a few times. The
    // last step, the largest, starts after others of the call only if the time left covers
    // what it is expected to take.
    const bool timed = deadline != ThreadCpuClock::time_point::max();
    const auto start = timed ? ThreadCpuClock::now() : ThreadCpuClock::time_point();
    std::uint64_t steps = 0, next_read = 1;
    try
    {
        while (m_phase != Phase::Made)
        {
            if (timed && steps > 0 && m_phase == Phase::Tree && ThreadCpuClock::now() + expected_last_step() > deadline)
                return false;
            poll_interrupt();
            switch (m_phase)
            {
                case Phase::Reachability:
                    if (reachability_step(task))
                    {
                        m_phase = Phase::Items;
                        m_next = 0;
                        m_taken.assign(task.get_model().schemas.size(), 0);
                        m_binding_offsets.assign(1, 0);
                        m_condition_offsets.assign(1, 0);
                    }
                    break;
                case Phase::Items:
                    items_step(task);
                    if (++m_next == task.get_model().schemas.size())
                    {
                        m_first_item.push_back(static_cast<std::uint32_t>(m_schema_of.size()));
                        m_reachability.reset();
                        m_phase = Phase::Tree;
                    }
                    break;
                case Phase::Tree:
                    tree_step(task);
                    m_phase = Phase::Made;
                    break;
                case Phase::Made: break;
            }
            if (m_phase == Phase::Made || !timed || ++steps != next_read)
                continue;
            const auto now = ThreadCpuClock::now();
            if (now >= deadline)
                return false;
            const auto per_step = std::max<ThreadCpuClock::rep>(1, (now - start).count() / ThreadCpuClock::rep(steps));
            next_read = steps + std::max<std::uint64_t>(1, std::uint64_t((deadline - now).count() / (2 * per_step)));
        }
    }
    catch (...)
    {
        // A step cut short leaves bindings without their atoms.
        restart();
        throw;
    }
    return true;
}

bool BindingTree::reachability_step(const Task<LiftedTag>& task)
{
    const auto& model = task.get_model();
    if (!m_reachability)
    {
        m_reachability = std::make_unique<Reachability>(model);
        if (model.schemas.empty() && model.axioms.empty())
        {
            m_all_reachable = true;
            return true;
        }
    }
    auto& r = *m_reachability;
    const auto instantiate = [&](const AtomPattern& pattern, std::span<const std::uint32_t> binding) {
        r.produced.emplace_back(pattern.kind, r.atoms.intern(pattern.kind, pattern.predicate, objects_of(pattern.terms, binding, r.objects)));
    };
    const auto grown = [&](const ConditionPattern& condition) {
        return std::any_of(condition.literals.begin(), condition.literals.end(), [&](const LiteralPattern& l) {
            const auto& a = r.added[std::size_t(l.atom.kind)];
            return l.polarity && l.atom.kind != PredicateKind::Static && l.atom.predicate < a.size() && !a[l.atom.predicate].empty();
        });
    };
    // A condition of few bindings is matched whole again, for less than the matchers of a
    // semi-naive join cost to make (one per literal).
    constexpr std::size_t rematched_bindings = 256;
    const auto match_new = [&](DeltaJoin& join, const ConditionPattern& condition, const std::vector<std::vector<std::uint32_t>>& domains,
                               const ConditionMatcher& whole, std::size_t known, auto&& emit) {
        // A condition matched once is matched whole, in the round it is ready in.
        if (r.first_round || r.once[r.round[r.next]] == Reachability::Once::Matched || (grown(condition) && !join.prepared && known < rematched_bindings))
        {
            whole.match(r.reached, {}, true, emit);
            return;
        }
        if (!grown(condition))
            return;
        join.prepare(condition, domains, task.get_static_atom_set());
        if (join.whole)
        {
            whole.match(r.reached, {}, true, emit);
            return;
        }
        for (const auto& start : join.starts)
        {
            const auto& a = r.added[std::size_t(start.kind)];
            if (start.predicate < a.size() && !a[start.predicate].empty())
                start.matcher.match_from(r.reached, a[start.predicate], emit, true);
        }
    };
    struct TooMany
    {
    };
    const auto num_schemas = model.schemas.size();
    const auto num_conditions = num_schemas + model.axioms.size();
    using Once = Reachability::Once;
    const auto condition = r.next < r.round.size() ? r.round[r.next] : num_conditions;
    if (condition < num_conditions && r.once[condition] == Once::Waiting)
        r.once[condition] = Once::Matched;
    try
    {
        if (condition < num_schemas)
        {
            const auto i = condition;
            const auto& schema = model.schemas[i];
            auto& found = r.bindings[i];
            const auto known = found.size();
            match_new(r.schema_joins[i], schema.precondition, schema.parameter_domains, task.get_schema_matchers()[i], known,
                      [&](std::span<const std::uint32_t> binding) {
                          if (!found.insert(binding))
                              return;
                          if (++r.total > max_items)
                              throw TooMany {};
                          for (const auto& effect : schema.add_effects)
                              instantiate(effect, binding);
                      });
            for (std::uint32_t e = 0; e < schema.conditional_effects.size(); ++e)
            {
                // Old bindings can fire an effect anew only if its condition read new atoms.
                const auto first = r.first_round || grown(schema.conditional_effects[e].condition) ? 0 : known;
                for (std::size_t b = first; b < found.size(); ++b)
                    task.get_effect_matchers()[i][e].match(r.reached, found.at(b), true, [&](std::span<const std::uint32_t> full) {
                        for (const auto& add : schema.conditional_effects[e].add_effects)
                            instantiate(add, full);
                    });
            }
        }
        else if (const auto x = condition - num_schemas; x < model.axioms.size())
            match_new(r.axiom_joins[x], model.axioms[x].body, model.axioms[x].parameter_domains, task.get_axiom_matchers()[x], r.axiom_bindings[x].size(),
                      [&](std::span<const std::uint32_t> binding) {
                          if (r.axiom_bindings[x].insert(binding))
                              instantiate(model.axioms[x].head, binding);
                      });
    }
    catch (const TooMany&)
    {
        m_all_reachable = false;
        return true;
    }
    if (++r.next < r.round.size())
        return false;

    // The end of a round: what it produced is reached, and the next round starts from it.
    r.first_round = false;
    for (auto& by_predicate : r.added)
        for (auto& atoms_of : by_predicate)
            atoms_of.clear();
    bool changed = false;
    for (const auto& [kind, atom] : r.produced)
        if (!r.reached.contains(kind, atom))
        {
            r.reached.add(kind, atom);
            r.note_reached(kind, atom);
            changed = true;
            auto& a = r.added[std::size_t(kind)];
            const auto predicate = r.atoms.predicate(kind, atom);
            if (predicate >= a.size())
                a.resize(std::size_t(predicate) + 1);
            a[predicate].push_back(atom);
        }
    r.produced.clear();
    r.start_round();
    if (changed)
        return false;
    m_all_reachable = true;
    return true;
}

void BindingTree::items_step(const Task<LiftedTag>& task)
{
    const auto& model = task.get_model();
    const auto& static_atoms = task.get_join_static_atom_set();
    const auto i = static_cast<std::uint32_t>(m_next);
    m_first_item.push_back(static_cast<std::uint32_t>(m_schema_of.size()));
    const auto& schema = model.schemas[i];
    const auto arity = schema.arity();
    // Literals of derived predicates static atoms decide are static here.
    const auto& precondition = task.get_join_precondition(i);
    const auto& literals = precondition.literals;
    const bool parameters_only = std::all_of(literals.begin(), literals.end(), [&](const LiteralPattern& l) {
        return std::all_of(l.atom.terms.begin(), l.atom.terms.end(), [&](const Term& t) { return !t.is_variable || t.value < arity; });
    });
    if (!parameters_only)
        return;
    // The bindings that relaxed reachability finds, when they are few enough; otherwise
    // those that static atoms admit, of the schemas that admit few.
    const BindingList* bindings = nullptr;
    BindingList admitted;
    if (m_all_reachable)
        bindings = &m_reachability->bindings[i];
    else
    {
        if (m_schema_of.size() >= max_items)
            return;
        const auto cap = std::min(max_schema_bindings, max_items - m_schema_of.size());
        if (!m_sizes)
            m_sizes = std::make_unique<ReachableSizes>(task);
        if (m_sizes->static_bindings(i) > double(cap))
            return;
        ConditionPattern static_part { {}, precondition.equalities };
        for (const auto& literal : literals)
            if (literal.atom.kind == PredicateKind::Static)
                static_part.literals.push_back(literal);
        // Enumerated up to the cap: a join of static atoms costs about what it emits.
        struct TooMany
        {
        };
        try
        {
            const AtomSet no_atoms(task.get_atoms());
            ConditionMatcher matcher(static_part, schema.parameter_domains, 0, static_atoms, std::nullopt, true);
            matcher.match(no_atoms, {}, false, [&](std::span<const std::uint32_t> binding) {
                if (admitted.size() == cap)
                    throw TooMany {};
                admitted.insert(binding);
            });
        }
        catch (const TooMany&)
        {
            return;
        }
        bindings = &admitted;
    }
    m_taken[i] = 1;
    // Relaxed reachability reads the literals of derived predicates static atoms decide
    // as derived ones, and passes negative ones: they are decided here.
    std::vector<const LiteralPattern*> decided;
    for (std::size_t j = 0; j < literals.size(); ++j)
        if (literals[j].atom.kind == PredicateKind::Static && schema.precondition.literals[j].atom.kind == PredicateKind::Derived)
            decided.push_back(&literals[j]);
    for (const auto b : sorted_bindings(*bindings, arity, model.num_objects))
    {
        const auto binding = bindings->at(b);
        if (m_all_reachable
            && std::any_of(decided.begin(), decided.end(), [&](const LiteralPattern* l) { return !static_literal_holds(static_atoms, *l, binding, m_objects); }))
            continue;
        for (const auto& literal : literals)
            if (literal.atom.kind != PredicateKind::Static)
                m_conditions.emplace_back(key_of(literal.atom.kind, literal.atom.predicate, objects_of(literal.atom.terms, binding, m_objects)), literal.polarity);
        m_schema_of.push_back(i);
        m_bindings.insert(m_bindings.end(), binding.begin(), binding.end());
        m_binding_offsets.push_back(static_cast<std::uint32_t>(m_bindings.size()));
        m_condition_offsets.push_back(static_cast<std::uint32_t>(m_conditions.size()));
    }
}

void BindingTree::tree_step(const Task<LiftedTag>& task)
{
    m_actions.assign(m_schema_of.size(), nullptr);
    if (m_schema_of.empty())
        return;

    // A state seldom holds an atom of a predicate of which the initial state holds a small
    // share (where a robot or a cursor is, rather than which cells are free): the tree
    // tests those first. Derived atoms, which the initial state does not list, last.
    std::vector<std::uint32_t> named;
    for (std::uint32_t key = 0; key < m_key_kind.size(); ++key)
        if (m_key_kind[key] == PredicateKind::Fluent)
        {
            if (m_key_predicate[key] >= named.size())
                named.resize(std::size_t(m_key_predicate[key]) + 1, 0);
            ++named[m_key_predicate[key]];
        }
    for (std::uint32_t key = 0; key < m_key_kind.size(); ++key)
    {
        const auto p = m_key_predicate[key];
        m_key_rank.push_back(m_key_kind[key] == PredicateKind::Derived ? 2.0 : double(task.get_initial_atoms_of(p).size()) / named[p]);
    }
    m_key_atom.assign(m_key_kind.size(), none);
    make_tree(task.get_atoms());
}

void BindingTree::make_tree(const AtomRegistry& registry)
{
    const auto start = ThreadCpuClock::now();
    std::size_t fluent_bound = 0, derived_bound = 0;
    for (std::uint32_t k = 0; k < m_key_kind.size(); ++k)
    {
        if (m_key_atom[k] == none)
            if (const auto atom = registry.find(m_key_kind[k], m_key_predicate[k], m_key_atoms.objects(m_key_kind[k], m_key_local[k])))
                m_key_atom[k] = *atom;
        if (m_key_atom[k] == none)
            continue;
        auto& bound = m_key_kind[k] == PredicateKind::Fluent ? fluent_bound : derived_bound;
        bound = std::max<std::size_t>(bound, std::size_t(m_key_atom[k]) + 1);
    }
    for (const auto kind : { PredicateKind::Fluent, PredicateKind::Derived })
        m_num_synced[std::size_t(kind)] = registry.registration_order(kind).size();
    const auto round = [](std::size_t n) { return (n + 63) / 64 * 64; };
    m_derived_base = round(fluent_bound);
    m_late_base = m_derived_base + round(derived_bound);
    m_late_of_key.assign(m_key_kind.size(), none);
    m_num_late = 0;
    auto& proposition_of = m_proposition_of;
    proposition_of.assign(m_key_kind.size(), 0);
    for (std::uint32_t k = 0; k < m_key_kind.size(); ++k)
    {
        if (m_key_atom[k] == none)
        {
            m_late_of_key[k] = static_cast<std::uint32_t>(m_num_late++);
            proposition_of[k] = static_cast<std::uint32_t>(m_late_base + m_late_of_key[k]);
        }
        else
            proposition_of[k] = static_cast<std::uint32_t>((m_key_kind[k] == PredicateKind::Fluent ? 0 : m_derived_base) + m_key_atom[k]);
    }
    m_late_numbered.clear();
    m_late_words.assign((m_num_late + 63) / 64, 0);

    // Propositions in test order: by rank, then by number.
    const auto num_propositions = m_late_base + m_num_late;
    std::vector<std::pair<double, std::uint32_t>> order;  // (rank, proposition)
    order.reserve(m_key_kind.size());
    for (std::uint32_t k = 0; k < m_key_kind.size(); ++k)
        order.emplace_back(m_key_rank[k], proposition_of[k]);
    const auto rank = ranks_by_key(std::move(order), num_propositions);
    m_tree = MatchTree(m_condition_offsets, proposition_tests(), rank);
    m_tuner.restart();
    m_late_cost = {};
    m_make_cost = std::max(ThreadCpuClock::now() - start - ThreadCpuClock::read_cost(), ThreadCpuClock::duration::zero());
    ++m_match_trees_made;
}

ThreadCpuClock::duration BindingTree::late_fill_cost(ThreadCpuClock::duration measured) noexcept
{
    return std::max(measured - ThreadCpuClock::read_cost(), ThreadCpuClock::duration::zero()) * late_fills_per_timing;
}

std::vector<std::pair<std::uint32_t, bool>> BindingTree::proposition_tests() const
{
    std::vector<std::pair<std::uint32_t, bool>> tests;
    tests.reserve(m_conditions.size());
    for (const auto& [key, value] : m_conditions)
        tests.emplace_back(m_proposition_of[key], value);
    return tests;
}

void BindingTree::retune()
{
    const auto tests = proposition_tests();
    if (auto choice = m_tuner.retune(m_tree, m_condition_offsets, tests, m_late_base + m_num_late))
    {
        m_tree = std::move(choice->tree);
        for (std::uint32_t k = 0; k < m_key_rank.size(); ++k)
            m_key_rank[k] = choice->rank[m_proposition_of[k]];
    }
}

void BindingTree::sync(const AtomRegistry& registry)
{
    for (const auto kind : { PredicateKind::Fluent, PredicateKind::Derived })
    {
        const auto order = registry.registration_order(kind);
        auto& synced = m_num_synced[std::size_t(kind)];
        for (; synced < order.size(); ++synced)
        {
            const auto atom = order[synced];
            const auto local = m_key_atoms.find(kind, registry.predicate(kind, atom), registry.objects(kind, atom));
            if (!local)
                continue;
            const auto key = m_key_of_local[std::size_t(kind)][*local];
            if (m_key_atom[key] != none)
                continue;
            m_key_atom[key] = atom;
            m_late_numbered.emplace_back(m_late_of_key[key], kind, atom);
        }
    }
}

void BindingTree::select(const AtomRegistry& registry, std::span<const std::uint64_t> fluent_blocks, std::span<const std::uint64_t> derived_blocks, std::vector<std::uint32_t>& items)
{
    items.clear();
    if (m_schema_of.empty())
        return;
    for (const auto kind : { PredicateKind::Fluent, PredicateKind::Derived })
        if (m_num_synced[std::size_t(kind)] != registry.registration_order(kind).size()) [[unlikely]]
        {
            try
            {
                sync(registry);
            }
            catch (...)
            {
                // An interrupt while the tree is made again for late atoms leaves their new
                // numbers beside the old tree: the tree is made over from the start.
                restart();
                throw;
            }
            break;
        }
    if (!m_late_numbered.empty())
    {
        // Each state pays for the late atoms that have numbers: once what they have cost
        // exceeds what making the tree took, the tree is made again with their numbers.
        if (m_late_cost > m_make_cost)
        {
            try
            {
                make_tree(registry);
            }
            catch (...)
            {
                restart();
                throw;
            }
        }
        else
        {
            const bool timed = (++m_late_fills % late_fills_per_timing) == 0;
            const auto start = timed ? m_late_clock() : ThreadCpuClock::time_point();
            std::fill(m_late_words.begin(), m_late_words.end(), 0);
            for (const auto& [place, kind, atom] : m_late_numbered)
                if (test_bit(kind == PredicateKind::Fluent ? fluent_blocks : derived_blocks, atom))
                    m_late_words[place / 64] |= std::uint64_t(1) << (place % 64);
            if (timed)
                m_late_cost += late_fill_cost(m_late_clock() - start);
        }
    }
    const auto block = [](std::span<const std::uint64_t> blocks, std::size_t b) { return b < blocks.size() ? blocks[b] : std::uint64_t(0); };
    const auto derived_word = m_derived_base / 64;
    const auto late_word = m_late_base / 64;
    const auto word = [&](std::size_t w) -> std::uint64_t {
        if (w < derived_word)
            return block(fluent_blocks, w);
        if (w < late_word)
            return block(derived_blocks, w - derived_word);
        return block(m_late_words, w - late_word);
    };
    const auto holds = [&](std::uint32_t p) { return ((word(p / 64) >> (p % 64)) & 1) != 0; };
    m_tree.collect(holds, word, items);
    m_tuner.observe(word, (m_late_base + m_num_late + 63) / 64);
    if (m_tuner.measure_and_decide(m_tree)) [[unlikely]]
        retune();
    std::sort(items.begin(), items.end());
}

}
