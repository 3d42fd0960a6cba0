/*
 * Builds planning tasks from a task model: a lifted task with matchers for each schema, effect and
 * axiom, and a ground task derived from it by relaxed reachability. TaskBase holds what both kinds
 * share: repository, model, atom registry, static atoms, axiom strata and numeric values. The
 * ground task's base is built from the lifted one, sharing these pointers. Lifted actions are
 * created on demand and cached by schema and binding. Grounding enumerates reachable bindings,
 * renumbers fluent atoms as variables, builds ground actions, axioms, goal, initial state and a
 * precondition match tree, and, when a repository exists, records an FDR task.
 */
#include "dremo/planning/task.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace dremo::planning {

namespace dfp = formalism::planning;
namespace df = formalism;

namespace {

// Interns a ground atom of the given kind in the repository and returns its index. The switch
// handles all three kinds, so the throw after it is reached only for a kind value outside them.
std::uint32_t create_atom_record(dfp::Repository& repository, PredicateKind kind, std::uint32_t predicate, std::span<const std::uint32_t> objects)
{
    // The objects are copied into an owned row because each repository call consumes the row it is
    // given.
    std::vector<std::uint32_t> row(objects.begin(), objects.end());
    switch (kind)
    {
        case PredicateKind::Static:
            return dfp::get_or_create_ground_atom<df::StaticTag>(repository, df::PredicateIndex<df::StaticTag> { predicate }, std::move(row)).index.value;
        case PredicateKind::Fluent:
            return dfp::get_or_create_ground_atom<df::FluentTag>(repository, df::PredicateIndex<df::FluentTag> { predicate }, std::move(row)).index.value;
        case PredicateKind::Derived:
            return dfp::get_or_create_ground_atom<df::DerivedTag>(repository, df::PredicateIndex<df::DerivedTag> { predicate }, std::move(row)).index.value;
    }
    throw std::logic_error("unknown predicate kind");
}

/// Strata of the derived predicates: a head is at least as high as its positive
/// derived body predicates and higher than its negated ones.
std::vector<std::uint32_t> stratify(const TaskModel& model)
{
    // Derived predicate indices are treated as dense from zero: the table gets one slot past the
    // highest index seen, either as a head or as a derived body atom.
    std::uint32_t num_derived = 0;
    for (const auto& axiom : model.axioms)
    {
        num_derived = std::max(num_derived, axiom.head.predicate + 1);
        for (const auto& l : axiom.body.literals)
            if (l.atom.kind == PredicateKind::Derived)
                num_derived = std::max(num_derived, l.atom.predicate + 1);
    }
    std::vector<std::uint32_t> stratum(num_derived, 0);
    // Runs to a fixpoint, raising heads until no axiom forces a change. For example, with p :- q
    // listed before q :- not r, pass one raises q to 1, pass two raises p to 1, and pass three
    // changes nothing, which ends the loop.
    for (bool changed = true; changed;)
    {
        changed = false;
        for (const auto& axiom : model.axioms)
        {
            auto& h = stratum[axiom.head.predicate];
            for (const auto& l : axiom.body.literals)
            {
                if (l.atom.kind != PredicateKind::Derived)
                    continue;
                // A positive dependency needs the head at least at the body's stratum; a negated
                // one needs it strictly above.
                const auto need = stratum[l.atom.predicate] + (l.polarity ? 0 : 1);
                if (need > h)
                {
                    // Each negation adds one, so a stratum can pass the number of derived
                    // predicates only through a cycle containing a negated edge. This bound stops
                    // that cycle from raising forever.
                    if (need > num_derived)
                        throw std::invalid_argument("The derived predicates are not stratifiable: a derived predicate depends negatively on itself.");
                    h = need;
                    changed = true;
                }
            }
        }
    }
    // The result is one stratum per axiom, in axiom order, not one per predicate.
    std::vector<std::uint32_t> result;
    for (const auto& axiom : model.axioms)
        result.push_back(stratum[axiom.head.predicate]);
    return result;
}

// A variable term's value indexes the binding, and a constant term's value is the object itself.
// The binding must cover every variable index the terms use.
std::vector<std::uint32_t> objects_of(const std::vector<Term>& terms, std::span<const std::uint32_t> binding)
{
    std::vector<std::uint32_t> result;
    result.reserve(terms.size());
    for (const auto& t : terms)
        result.push_back(t.is_variable ? binding[t.value] : t.value);
    return result;
}

}

// The numbered statements below intern the model's static atoms, group the axioms by stratum, and
// key numeric values by function and objects.
TaskBase::TaskBase(std::shared_ptr<dfp::Repository> repository,
                   dfp::TaskIndex task_index,
                   std::shared_ptr<const TaskModel> model,
                   std::shared_ptr<AtomRegistry> atoms,
                   ActionCreator create_action) :
    m_repository(std::move(repository)),
    m_task_index(task_index),
    m_model(std::move(model)),
    m_atoms(std::move(atoms)),
    m_create_action(std::move(create_action)),
    m_static_atom_set(std::make_shared<AtomSet>(*m_atoms)),
    m_axiom_strata(std::make_shared<std::vector<std::vector<std::uint32_t>>>()),
    m_stratum_of_axiom(std::make_shared<std::vector<std::uint32_t>>()),
    m_numeric_values(std::make_shared<gtl::flat_hash_map<std::vector<std::uint32_t>, double>>())
{
    // Each static atom is recorded twice: the bitset serves index tests such as the static goal
    // check in initialize, and the atom set is the one handed to every matcher.
    for (const auto& atom : m_model->static_atoms)
    {
        const auto index = m_atoms->intern(PredicateKind::Static, atom.predicate, atom.objects);
        m_static_atoms.set(index);
        m_static_atom_set->add(PredicateKind::Static, index);
    }
    *m_stratum_of_axiom = stratify(*m_model);
    // m_axiom_strata lists axiom indices per stratum and grows as higher strata appear. For
    // example, per-axiom strata [0, 2] give the lists {0}, {}, {1}, with stratum 1 left empty.
    for (std::uint32_t i = 0; i < m_stratum_of_axiom->size(); ++i)
    {
        const auto s = (*m_stratum_of_axiom)[i];
        if (s >= m_axiom_strata->size())
            m_axiom_strata->resize(std::size_t(s) + 1);
        (*m_axiom_strata)[s].push_back(i);
    }
    for (const auto& value : m_model->numeric_values)
    {
        // The key is the function index followed by the object indices, the same layout
        // evaluate_cost builds. A repeated entry overwrites the earlier value.
        std::vector<std::uint32_t> key { value.function };
        key.insert(key.end(), value.objects.begin(), value.objects.end());
        m_numeric_values->insert_or_assign(key, value.value);
    }
}

// Shares every pointer member of other and copies its static atom bits. A ground task and its
// lifted task therefore see the same registry, model and tables. The int only selects this
// overload.
TaskBase::TaskBase(const TaskBase& other, int) :
    m_repository(other.m_repository),
    m_task_index(other.m_task_index),
    m_model(other.m_model),
    m_atoms(other.m_atoms),
    m_create_action(other.m_create_action),
    m_static_atoms(other.m_static_atoms),
    m_static_atom_set(other.m_static_atom_set),
    m_axiom_strata(other.m_axiom_strata),
    m_stratum_of_axiom(other.m_stratum_of_axiom),
    m_numeric_values(other.m_numeric_values)
{
}

// The cost is the schema's constant plus the stored value of each function term under the binding.
// For example, constant 1 and one term whose value is 4 give 5. A missing value throws rather than
// counting as zero.
double TaskBase::evaluate_cost(const SchemaModel& schema, std::span<const std::uint32_t> binding) const
{
    double cost = schema.cost.constant;
    for (const auto& f : schema.cost.functions)
    {
        std::vector<std::uint32_t> key { f.function };
        for (const auto& t : f.terms)
            key.push_back(t.is_variable ? binding[t.value] : t.value);
        const auto it = m_numeric_values->find(key);
        if (it == m_numeric_values->end())
            throw std::invalid_argument("The cost of action '" + schema.name + "' uses a numeric function value that the task does not define.");
        cost += it->second;
    }
    return cost;
}

// ---------------------------------------------------------------------------------------------
// Lifted tasks

Task<LiftedTag>::Task(std::shared_ptr<dfp::Repository> repository, dfp::TaskIndex task) :
    TaskBase(repository,
             task,
             std::make_shared<const TaskModel>(make_task_model(*repository, task)),
             std::make_shared<AtomRegistry>([r = repository.get()](PredicateKind kind, std::uint32_t predicate, std::span<const std::uint32_t> objects)
                                            { return create_atom_record(*r, kind, predicate, objects); }),
             [r = repository.get()](std::uint32_t schema, const std::vector<std::uint32_t>& binding)
             { return dfp::get_or_create_ground_action(*r, dfp::ActionIndex { schema }, binding).index.value; })
{
    // The matchers and the goal are built only after TaskBase has interned the static atoms that
    // the matchers and the static goal check read.
    initialize();
}

// Builds a task from a model alone. With no repository, the null action creator makes
// get_or_create_action use each action's creation position as its index.
Task<LiftedTag>::Task(TaskModel model) :
    TaskBase(nullptr, dfp::TaskIndex {}, std::make_shared<const TaskModel>(std::move(model)), std::make_shared<AtomRegistry>(), nullptr)
{
    initialize();
}

void Task<LiftedTag>::initialize()
{
    const auto& model = *m_model;
    for (const auto& schema : model.schemas)
    {
        // Matchers are appended in schema order, so m_schema_matchers[s] and m_effect_matchers[s]
        // line up with model.schemas[s], which ground relies on when it indexes them.
        m_schema_matchers.emplace_back(schema.precondition, schema.parameter_domains, 0, *m_static_atom_set);
        auto& effects = m_effect_matchers.emplace_back();
        for (const auto& effect : schema.conditional_effects)
        {
            // An effect's matcher runs over the schema's parameters followed by the effect's extra
            // ones. Its bindings therefore extend an action binding: ground passes the action
            // binding in and receives the full one.
            auto domains = schema.parameter_domains;
            domains.insert(domains.end(), effect.extra_parameter_domains.begin(), effect.extra_parameter_domains.end());
            effects.emplace_back(effect.condition, std::move(domains), schema.arity(), *m_static_atom_set);
        }
    }
    for (const auto& axiom : model.axioms)
        m_axiom_matchers.emplace_back(axiom.body, axiom.parameter_domains, 0, *m_static_atom_set);

    // Initial fluent atoms are kept as registry indices; get_initial_fluent_positions turns them
    // into a bitset on each call.
    for (const auto& atom : model.initial_fluent_atoms)
        m_initial_fluent.push_back(m_atoms->intern(PredicateKind::Fluent, atom.predicate, atom.objects));

    // Static atoms never change, so static goal literals are decided once here. static_goal_holds
    // becomes false as soon as any one of them disagrees with the static atoms.
    bool static_holds = true;
    for (const auto& literal : model.goal)
    {
        const auto index = m_atoms->intern(literal.kind, literal.atom.predicate, literal.atom.objects);
        switch (literal.kind)
        {
            case PredicateKind::Static:
                m_goal.static_literals.emplace_back(index, literal.polarity);
                static_holds = static_holds && (m_static_atoms.test(index) == literal.polarity);
                break;
            case PredicateKind::Fluent:
                (literal.polarity ? m_goal.dynamic.positive_fluent : m_goal.dynamic.negative_fluent).push_back(index);
                break;
            case PredicateKind::Derived:
                (literal.polarity ? m_goal.dynamic.positive_derived : m_goal.dynamic.negative_derived).push_back(index);
                break;
        }
    }
    m_goal.static_goal_holds = static_holds;
}

// Returns a fresh bitset on every call; a duplicated initial atom just sets the same bit again.
DynamicBitset Task<LiftedTag>::get_initial_fluent_positions() const
{
    DynamicBitset bits;
    for (const auto a : m_initial_fluent)
        bits.set(a);
    return bits;
}

// Grounds a pattern's terms under the binding and returns the registry's index for that atom.
std::uint32_t Task<LiftedTag>::instantiate(const AtomPattern& pattern, std::span<const std::uint32_t> binding)
{
    return m_atoms->intern(pattern.kind, pattern.predicate, objects_of(pattern.terms, binding));
}

// Returns the cached action for a schema and binding, or builds, numbers and caches a new one.
const ActionData& Task<LiftedTag>::get_or_create_action(std::uint32_t schema, std::span<const std::uint32_t> binding)
{
    // m_probe is a member key reused for lookups; only on a miss is it copied into an owned key
    // for the cache.
    m_probe.schema = schema;
    m_probe.objects.assign(binding.begin(), binding.end());
    if (const auto it = m_action_numbers.find(m_probe); it != m_action_numbers.end())
        return m_actions[it->second];
    BindingKey key = m_probe;

    const auto& s = m_model->schemas.at(schema);
    ActionData data;
    data.schema = schema;
    data.binding = key.objects;
    for (const auto& literal : s.precondition.literals)
    {
        // Only positive fluent and derived preconditions are recorded in the action data. Negated
        // and static literals are left out.
        if (!literal.polarity || literal.atom.kind == PredicateKind::Static)
            continue;
        const auto atom = instantiate(literal.atom, binding);
        (literal.atom.kind == PredicateKind::Fluent ? data.precondition.positive_fluent : data.precondition.positive_derived).push_back(atom);
    }
    for (const auto& effect : s.add_effects)
        data.add.push_back(instantiate(effect, binding));
    // Numbered even if no state holds them yet: the action is kept for later states.
    for (const auto& effect : s.delete_effects)
        data.del.push_back(instantiate(effect, binding));
    data.cost = evaluate_cost(s, binding);
    // number is the action's position in m_actions. The action's index is the repository's ground
    // action index when a creator exists, and otherwise this same number. m_action_by_index maps
    // index to position, so find_action works in both cases.
    const auto number = static_cast<std::uint32_t>(m_actions.size());
    data.index = dfp::GroundActionIndex { m_create_action ? m_create_action(s.index, data.binding) : number };
    m_action_by_index.emplace(data.index.value, number);
    m_actions.push_back(std::move(data));
    // The key moves into the cache only after data.binding has taken a copy of its objects.
    m_action_numbers.emplace(std::move(key), number);
    return m_actions.back();
}

// Returns null for an index that get_or_create_action has not produced.
const ActionData* Task<LiftedTag>::find_action(dfp::GroundActionIndex index) const
{
    const auto it = m_action_by_index.find(index.value);
    return it == m_action_by_index.end() ? nullptr : &m_actions[it->second];
}

// ---------------------------------------------------------------------------------------------
// Ground tasks

Task<GroundTag>::Task(std::shared_ptr<Task<LiftedTag>> lifted) : TaskBase(*lifted, 0), m_lifted(std::move(lifted)) {}

// Reads m_action_position, which ground fills after sorting. Returns null for indices of actions
// that were never grounded or were pruned.
const ActionData* Task<GroundTag>::find_action(dfp::GroundActionIndex index) const
{
    const auto it = m_action_position.find(index.value);
    return it == m_action_position.end() ? nullptr : &m_actions[it->second];
}

namespace {

// Deduplicates bindings while keeping them in first-seen order in list; seen holds a second copy
// of each binding.
struct BindingSet
{
    gtl::flat_hash_set<std::vector<std::uint32_t>> seen;
    std::vector<std::vector<std::uint32_t>> list;

    // Returns true only for a binding not seen before, which lets ground queue a binding's add
    // effects or head just once.
    bool insert(std::span<const std::uint32_t> binding)
    {
        std::vector<std::uint32_t> b(binding.begin(), binding.end());
        if (!seen.insert(b).second)
            return false;
        list.push_back(std::move(b));
        return true;
    }
};

}

std::shared_ptr<Task<GroundTag>> ground(const std::shared_ptr<Task<LiftedTag>>& lifted)
{
    if (!lifted)
        throw std::invalid_argument("ground: the lifted task is empty.");
    auto& L = *lifted;
    const auto& model = L.get_model();
    auto& atoms = L.get_atoms();
    auto result = std::shared_ptr<Task<GroundTag>>(new Task<GroundTag>(lifted));
    auto& G = *result;

    // Relaxed reachability: ignore negative fluent/derived conditions and delete effects.
    AtomSet reached(atoms);
    // The reachable set starts from the initial fluent atoms.
    L.get_initial_fluent_positions().for_each([&](std::size_t a) { reached.add(PredicateKind::Fluent, static_cast<std::uint32_t>(a)); });
    std::vector<BindingSet> action_bindings(model.schemas.size());
    std::vector<BindingSet> axiom_bindings(model.axioms.size());
    std::vector<std::pair<PredicateKind, std::uint32_t>> pending;
    // Each round matches every schema, conditional effect and axiom against reached and collects
    // their add effects and heads in pending. These are added only after all matching, so every
    // match in a round sees the same set. The loop stops after a round that adds nothing new.
    for (bool changed = true; changed;)
    {
        pending.clear();
        for (std::uint32_t s = 0; s < model.schemas.size(); ++s)
        {
            const auto& schema = model.schemas[s];
            // A binding's add effects are queued only when it is first found; later rounds match
            // it again, but insert returns false.
            L.get_schema_matchers()[s].match(reached, {}, true, [&](std::span<const std::uint32_t> b) {
                if (action_bindings[s].insert(b))
                    for (const auto& e : schema.add_effects)
                        pending.emplace_back(PredicateKind::Fluent, L.instantiate(e, b));
            });
            // Conditional effects are re-matched for every binding found so far, not only new
            // ones, since their conditions may become reachable in later rounds.
            for (std::uint32_t e = 0; e < schema.conditional_effects.size(); ++e)
                for (const auto& b : action_bindings[s].list)
                    L.get_effect_matchers()[s][e].match(reached, b, true, [&](std::span<const std::uint32_t> full) {
                        for (const auto& add : schema.conditional_effects[e].add_effects)
                            pending.emplace_back(PredicateKind::Fluent, L.instantiate(add, full));
                    });
        }
        // Axiom heads are derived atoms, and they join reached so that later rounds can use them
        // in conditions.
        for (std::uint32_t x = 0; x < model.axioms.size(); ++x)
            L.get_axiom_matchers()[x].match(reached, {}, true, [&](std::span<const std::uint32_t> b) {
                if (axiom_bindings[x].insert(b))
                    pending.emplace_back(PredicateKind::Derived, L.instantiate(model.axioms[x].head, b));
            });
        // reached only grows, and a round with no new atom ends the loop.
        changed = false;
        for (const auto& [kind, atom] : pending)
            if (!reached.contains(kind, atom))
            {
                reached.add(kind, atom);
                changed = true;
            }
    }

    // One binary variable per reachable fluent atom (and per goal atom, so that
    // an unreachable goal stays representable), in atom order.
    DynamicBitset variable_atoms = reached.truth(PredicateKind::Fluent);
    for (const auto a : L.get_goal().dynamic.positive_fluent)
        variable_atoms.set(a);
    for (const auto a : L.get_goal().dynamic.negative_fluent)
        variable_atoms.set(a);
    // Variables are numbered in ascending atom order. For example, atoms 3, 7 and 9 become
    // variables 0, 1 and 2, and m_variable_of_atom maps each atom back to its variable.
    G.m_variable_atoms = variable_atoms.to_indices();
    for (std::uint32_t v = 0; v < G.m_variable_atoms.size(); ++v)
        G.m_variable_of_atom.emplace(G.m_variable_atoms[v], v);
    // Derived atoms keep their registry indices; only fluent atoms are renumbered.
    G.m_derived_atoms = reached.truth(PredicateKind::Derived).to_indices();

    // Maps a fluent atom to its variable and a reachable derived atom to its own index. Gives
    // nullopt for an atom never interned, an unreached derived atom, or a fluent atom without a
    // variable.
    auto variable_of = [&](PredicateKind kind, std::uint32_t predicate, const std::vector<std::uint32_t>& objects) -> std::optional<std::uint32_t> {
        const auto atom = atoms.find(kind, predicate, objects);
        if (!atom)
            return std::nullopt;
        if (kind == PredicateKind::Derived)
            return reached.contains(PredicateKind::Derived, *atom) ? std::optional<std::uint32_t>(*atom) : std::nullopt;
        const auto it = G.m_variable_of_atom.find(*atom);
        return it == G.m_variable_of_atom.end() ? std::nullopt : std::optional<std::uint32_t>(it->second);
    };
    // Conditions in variables; false when a positive member can never hold.
    auto make_condition = [&](const ConditionPattern& condition, std::span<const std::uint32_t> binding, PropositionCondition& out) {
        for (const auto& literal : condition.literals)
        {
            if (literal.atom.kind == PredicateKind::Static)
                continue;
            const auto position = variable_of(literal.atom.kind, literal.atom.predicate, objects_of(literal.atom.terms, binding));
            const bool fluent = literal.atom.kind == PredicateKind::Fluent;
            // An atom without a position never holds. A negated literal on it always holds and is
            // dropped; a positive one makes the whole condition false, and the caller then drops
            // the action, effect or axiom.
            if (!position)
            {
                if (literal.polarity)
                    return false;
                continue;
            }
            if (literal.polarity)
                (fluent ? out.positive_fluent : out.positive_derived).push_back(*position);
            else
                (fluent ? out.negative_fluent : out.negative_derived).push_back(*position);
        }
        return true;
    };
    // Effect atoms without a variable are skipped; they lie outside both the reached set and the
    // goal.
    auto effects_of = [&](const std::vector<AtomPattern>& patterns, std::span<const std::uint32_t> binding, std::vector<std::uint32_t>& out) {
        for (const auto& p : patterns)
            if (const auto v = variable_of(PredicateKind::Fluent, p.predicate, objects_of(p.terms, binding)))
                out.push_back(*v);
    };

    // Created in schema order, then binding order: a fresh repository numbers the
    // ground actions in the order the lifted generator lists them.
    for (std::uint32_t s = 0; s < model.schemas.size(); ++s)
    {
        const auto& schema = model.schemas[s];
        // Bindings are sorted lexicographically, replacing the order in which they were first
        // reached, so creation order depends only on the binding values.
        std::sort(action_bindings[s].list.begin(), action_bindings[s].list.end());
        for (const auto& binding : action_bindings[s].list)
        {
            ActionData data;
            data.schema = s;
            data.binding = binding;
            // An action with a positive precondition on an unreachable atom is dropped before any
            // effect work and receives no ground index.
            if (!make_condition(schema.precondition, binding, data.precondition))
                continue;
            effects_of(schema.add_effects, binding, data.add);
            effects_of(schema.delete_effects, binding, data.del);
            for (std::uint32_t e = 0; e < schema.conditional_effects.size(); ++e)
            {
                const auto& effect = schema.conditional_effects[e];
                // Each full binding of a conditional effect becomes its own ground effect; one
                // left with neither an add nor a delete variable is dropped.
                L.get_effect_matchers()[s][e].match(reached, binding, true, [&](std::span<const std::uint32_t> full) {
                    ConditionalEffectData c;
                    if (!make_condition(effect.condition, full, c.condition))
                        return;
                    effects_of(effect.add_effects, full, c.add);
                    effects_of(effect.delete_effects, full, c.del);
                    if (!c.add.empty() || !c.del.empty())
                        data.conditional_effects.push_back(std::move(c));
                });
            }
            data.cost = G.evaluate_cost(schema, binding);
            data.index = dfp::GroundActionIndex { G.m_create_action ? G.m_create_action(schema.index, binding)
                                                                     : static_cast<std::uint32_t>(G.m_actions.size()) };
            G.m_actions.push_back(std::move(data));
        }
    }
    // The stable sort by ground index keeps schema-then-binding order among equal keys. Without a
    // repository, indices equal creation positions, so the order is unchanged.
    std::stable_sort(G.m_actions.begin(), G.m_actions.end(), [](const ActionData& a, const ActionData& b) { return a.index.value < b.index.value; });
    // Maps each ground index to its position after sorting; find_action reads this map.
    for (std::uint32_t i = 0; i < G.m_actions.size(); ++i)
        G.m_action_position.emplace(G.m_actions[i].index.value, i);

    // There is one ground axiom list per lifted stratum, and each ground axiom goes into the list
    // of its lifted axiom's stratum.
    G.m_ground_axiom_strata.resize(G.get_axiom_strata().size());
    for (std::uint32_t x = 0; x < model.axioms.size(); ++x)
    {
        for (const auto& binding : axiom_bindings[x].list)
        {
            AxiomData data;
            data.axiom = x;
            if (!make_condition(model.axioms[x].body, binding, data.body))
                continue;
            data.head = L.instantiate(model.axioms[x].head, binding);
            G.m_ground_axiom_strata[G.get_stratum_of_axiom()[x]].push_back(static_cast<std::uint32_t>(G.m_axioms.size()));
            G.m_axioms.push_back(std::move(data));
        }
    }

    // Goal in variables.
    const auto& lifted_goal = L.get_goal();
    // The static goal part carries over unchanged. Fluent goal atoms are always found by at()
    // because they were added to the variables above. Derived goal atoms keep their indices.
    G.m_goal.static_literals = lifted_goal.static_literals;
    G.m_goal.static_goal_holds = lifted_goal.static_goal_holds;
    for (const auto a : lifted_goal.dynamic.positive_fluent)
        G.m_goal.dynamic.positive_fluent.push_back(G.m_variable_of_atom.at(a));
    for (const auto a : lifted_goal.dynamic.negative_fluent)
        G.m_goal.dynamic.negative_fluent.push_back(G.m_variable_of_atom.at(a));
    G.m_goal.dynamic.positive_derived = lifted_goal.dynamic.positive_derived;
    G.m_goal.dynamic.negative_derived = lifted_goal.dynamic.negative_derived;

    // Sets the initial state by variable. The resize pads it to one bit per variable when the
    // highest initial variable is below the last one.
    L.get_initial_fluent_positions().for_each([&](std::size_t a) { G.m_initial.set(G.m_variable_of_atom.at(static_cast<std::uint32_t>(a))); });
    G.m_initial.resize(std::max<std::size_t>(G.m_initial.size(), G.m_variable_atoms.size()));

    // Precondition index: fluent variable v is proposition v, derived atom a is proposition V + a.
    const auto num_variables = static_cast<std::uint32_t>(G.m_variable_atoms.size());
    std::vector<MatchTree::Condition> conditions;
    for (const auto& action : G.m_actions)
    {
        MatchTree::Condition c;
        for (const auto v : action.precondition.positive_fluent)
            c.emplace_back(v, true);
        for (const auto v : action.precondition.negative_fluent)
            c.emplace_back(v, false);
        for (const auto a : action.precondition.positive_derived)
            c.emplace_back(num_variables + a, true);
        for (const auto a : action.precondition.negative_derived)
            c.emplace_back(num_variables + a, false);
        // Sorting and then removing duplicates leaves one entry per proposition and polarity. For
        // example, with V = 5, positive fluent 2 listed twice plus positive derived atom 0 becomes
        // (2,true),(5,true).
        std::sort(c.begin(), c.end());
        c.erase(std::unique(c.begin(), c.end()), c.end());
        conditions.push_back(std::move(c));
    }
    // Conditions are pushed in m_actions order, so entry i of the tree's input is the precondition
    // of the action at position i.
    G.m_match_tree = MatchTree(conditions);

    // Records of the ground task.
    if (auto* repository = G.m_repository.get())
    {
        using FluentVariable = quon::Data<df::FDRVariable<df::FluentTag>>;
        using Fact = quon::Data<df::FDRFact<df::FluentTag>>;
        // Finds or creates one FDR variable record per fluent variable, in variable order.
        for (const auto atom : G.m_variable_atoms)
            G.m_variable_records.push_back(
                repository->get_or_create(FluentVariable { {}, { df::GroundAtomIndex<df::FluentTag> { atom } } }).first.index.value);
        // States list one value per variable in this order, and readers resolve value
        // position v through FDR variable record v.
        for (std::uint32_t v = 0; v < num_variables; ++v)
            if (G.m_variable_records[v] != v)
                throw std::logic_error("ground: the task's repository already numbers other FDR variables; ground each lifted task in its own repository.");
        // Maps a variable position to its FDR variable record; after the check above, the two
        // numbers are equal.
        auto variable_index = [&](std::uint32_t v) { return df::FDRVariableIndex { G.m_variable_records[v] }; };

        quon::Data<dfp::GroundConjunctiveCondition> goal;
        for (const auto& [atom, polarity] : G.m_goal.static_literals)
            goal.static_literals.push_back(
                repository->get_or_create(quon::Data<df::GroundLiteral<df::StaticTag>> { {}, df::GroundAtomIndex<df::StaticTag> { atom }, polarity })
                    .first.index);
        for (const auto a : G.m_goal.dynamic.positive_derived)
            goal.derived_literals.push_back(
                repository->get_or_create(quon::Data<df::GroundLiteral<df::DerivedTag>> { {}, df::GroundAtomIndex<df::DerivedTag> { a }, true })
                    .first.index);
        for (const auto a : G.m_goal.dynamic.negative_derived)
            goal.derived_literals.push_back(
                repository->get_or_create(quon::Data<df::GroundLiteral<df::DerivedTag>> { {}, df::GroundAtomIndex<df::DerivedTag> { a }, false })
                    .first.index);
        // A positive fluent goal is recorded as value 1 under positive_facts, and a negative one
        // as value 1 under negative_facts.
        for (const auto v : G.m_goal.dynamic.positive_fluent)
            goal.positive_facts.push_back(Fact { variable_index(v), 1 });
        for (const auto v : G.m_goal.dynamic.negative_fluent)
            goal.negative_facts.push_back(Fact { variable_index(v), 1 });

        // The FDR task reuses the lifted task record's name, domain, objects and static atoms.
        const auto& task_record = repository->get(G.m_task_index);
        quon::Data<dfp::FDRTask> fdr;
        fdr.name = task_record.name;
        fdr.domain = task_record.domain;
        fdr.task = G.m_task_index;
        fdr.objects = task_record.objects;
        fdr.static_atoms = task_record.static_atoms;
        for (std::uint32_t v = 0; v < num_variables; ++v)
        {
            fdr.variables.push_back(variable_index(v));
            // Each variable's initial value is 1 or 0, taken from the initial bitset, which the
            // resize above made long enough for every variable.
            fdr.initial_facts.push_back(Fact { variable_index(v), G.m_initial.test(v) ? 1U : 0U });
        }
        fdr.goal = repository->get_or_create(std::move(goal)).first.index;
        // Ground actions are listed in the sorted index order.
        for (const auto& action : G.m_actions)
            fdr.ground_actions.push_back(action.index);
        // Adds one ground axiom record for each reachable axiom binding, in axiom order and then
        // first-reached binding order.
        for (std::uint32_t x = 0; x < model.axioms.size(); ++x)
            for (const auto& binding : axiom_bindings[x].list)
                fdr.ground_axioms.push_back(dfp::get_or_create_ground_axiom(*repository, dfp::AxiomIndex { model.axioms[x].index }, binding).index);
        G.m_fdr_task = repository->get_or_create(std::move(fdr)).first.index;
    }
    // Without a repository, the record block above is skipped and only the in-memory tables are
    // filled.
    return result;
}

}
