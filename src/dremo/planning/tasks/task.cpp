/*
 * Implements the two task kinds on a shared base. The base constructor interns the model's static
 * atoms, sorts axioms into strata, numbers the static predicates that joins will read for derived
 * predicates, and indexes numeric function values for action costs. The lifted task then builds
 * condition matchers, per-schema action tables, the initial state and the goal, and finally
 * derives the atoms of the statically decided derived predicates. At runtime, make_action looks a
 * ground action up in the schema's table, then in a packed-key or full-binding hash map, and
 * builds and records it only on a miss. The ground task indexes the parts grounding produced and
 * builds its action match tree, testing rarely-true propositions first.
 */
#include "dremo/planning/tasks/task.hpp"

#include "dremo/formalism/stratification.hpp"
#include "dremo/planning/interrupt.hpp"
#include "dremo/planning/successors/binding_tree_schedule.hpp"
#include "dremo/planning/successors/schema_joins.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace dremo::planning {

namespace dfp = formalism::planning;
namespace df = formalism;

namespace {

// Dispatches on the kind to the matching typed repository call and returns the record's index
// value. The objects are copied into a row that the call takes by value.
std::uint32_t create_atom_record(dfp::Repository& repository, PredicateKind kind, std::uint32_t predicate, std::span<const std::uint32_t> objects)
{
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
    // Reached only when `kind` holds a value outside the three enumerators.
    throw std::logic_error("unknown predicate kind");
}

/// The stratum of each axiom of the model.
std::vector<std::uint32_t> stratify(const TaskModel& model)
{
    // Only derived body literals become rule dependencies: static and fluent atoms cannot depend
    // on axioms, so they play no part in the strata.
    std::vector<df::DerivationRule> rules;
    rules.reserve(model.axioms.size());
    for (const auto& axiom : model.axioms)
    {
        auto& rule = rules.emplace_back(df::DerivationRule { axiom.head.predicate, {} });
        for (const auto& literal : axiom.body.literals)
            if (literal.atom.kind == PredicateKind::Derived)
                rule.body.emplace_back(literal.atom.predicate, literal.polarity);
    }
    // A predicate that depends negatively on itself leaves `unstratified_rule` set, and
    // construction fails with invalid_argument.
    const auto strata = df::stratify(rules);
    if (strata.unstratified_rule)
        throw std::invalid_argument("The derived predicates are not stratifiable: a derived predicate depends negatively on itself.");
    std::vector<std::uint32_t> result;
    // Entry i is the stratum of axiom i's head predicate, so all axioms sharing a head share a
    // stratum.
    for (const auto& axiom : model.axioms)
        result.push_back(strata.stratum_of_predicate[axiom.head.predicate]);
    return result;
}

}

// Members initialise in declaration order, so `m_atoms` exists before the static atom set is built
// over it. The join static set starts as the task's own static set and is replaced only if
// derive_static_atoms finds atoms. With a repository, the mutex pointer shares ownership with the
// repository and points at its use mutex, so every task over that repository locks the same one.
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
    m_static_derived(std::make_shared<const std::vector<bool>>(static_derived_predicates(*m_model))),
    m_static_derived_atoms(std::make_shared<DynamicBitset>()),
    m_join_static_atom_set(m_static_atom_set),
    m_axiom_strata(std::make_shared<std::vector<std::vector<std::uint32_t>>>()),
    m_stratum_of_axiom(std::make_shared<std::vector<std::uint32_t>>()),
    m_numeric_values(std::make_shared<gtl::flat_hash_map<std::vector<std::uint32_t>, double>>()),
    m_use_mutex(m_repository ? std::shared_ptr<UseMutex>(m_repository, &m_repository->get_use_mutex()) : std::make_shared<UseMutex>())
{
    // Each static atom sets its bit in `m_static_atoms` and is added to the shared static atom set
    // under the same registry index.
    for (const auto& atom : m_model->static_atoms)
    {
        const auto index = m_atoms->intern(PredicateKind::Static, atom.predicate, atom.objects);
        m_static_atoms.set(index);
        m_static_atom_set->add(PredicateKind::Static, index);
    }
    *m_stratum_of_axiom = stratify(*m_model);
    // Buckets axioms by stratum, growing the outer vector when a higher stratum appears. Strata
    // {0, 2, 0} give [[0, 2], [], [1]].
    for (std::uint32_t i = 0; i < m_stratum_of_axiom->size(); ++i)
    {
        const auto s = (*m_stratum_of_axiom)[i];
        if (s >= m_axiom_strata->size())
            m_axiom_strata->resize(std::size_t(s) + 1);
        (*m_axiom_strata)[s].push_back(i);
    }
    // Derived predicates are numbered past every static predicate the model names.
    const auto note_static = [&](const ConditionPattern& condition) {
        for (const auto& literal : condition.literals)
            if (literal.atom.kind == PredicateKind::Static)
                m_join_static_base = std::max(m_join_static_base, literal.atom.predicate + 1);
    };
    // The base is one past the highest static predicate in the static atoms, preconditions, effect
    // conditions and axiom bodies. With static predicates 0 and 3 the base is 4, so derived
    // predicate 2 is read by joins as static predicate 6.
    for (const auto& atom : m_model->static_atoms)
        m_join_static_base = std::max(m_join_static_base, atom.predicate + 1);
    for (const auto& schema : m_model->schemas)
    {
        note_static(schema.precondition);
        for (const auto& effect : schema.conditional_effects)
            note_static(effect.condition);
    }
    for (const auto& axiom : m_model->axioms)
        note_static(axiom.body);
    // The key is the function followed by its objects, as evaluate_cost builds it.
    // insert_or_assign lets a later duplicate value overwrite an earlier one.
    for (const auto& value : m_model->numeric_values)
    {
        std::vector<std::uint32_t> key { value.function };
        key.insert(key.end(), value.objects.begin(), value.objects.end());
        m_numeric_values->insert_or_assign(key, value.value);
    }
}

// The int only selects this constructor. Every shared member points at the other task's objects,
// while `m_static_atoms` is copied by value.
TaskBase::TaskBase(const TaskBase& other, int) :
    m_repository(other.m_repository),
    m_task_index(other.m_task_index),
    m_model(other.m_model),
    m_atoms(other.m_atoms),
    m_create_action(other.m_create_action),
    m_static_atoms(other.m_static_atoms),
    m_static_atom_set(other.m_static_atom_set),
    m_static_derived(other.m_static_derived),
    m_static_derived_atoms(other.m_static_derived_atoms),
    m_join_static_registry(other.m_join_static_registry),
    m_join_static_atom_set(other.m_join_static_atom_set),
    m_join_static_base(other.m_join_static_base),
    m_axiom_strata(other.m_axiom_strata),
    m_stratum_of_axiom(other.m_stratum_of_axiom),
    m_numeric_values(other.m_numeric_values),
    m_use_mutex(other.m_use_mutex)
{
}

// Works on a copy. Only derived literals of statically decided predicates change: their predicate
// is shifted by `m_join_static_base` and their polarity is kept.
ConditionPattern TaskBase::static_for_joins(const ConditionPattern& condition) const
{
    auto result = condition;
    for (auto& literal : result.literals)
        if (literal.atom.kind == PredicateKind::Derived && is_static_derived(literal.atom.predicate))
        {
            literal.atom.kind = PredicateKind::Static;
            literal.atom.predicate += m_join_static_base;
        }
    return result;
}

// Statically decided derived predicates are unmarked because their atoms come from
// `m_static_derived_atoms` rather than from states.
void TaskBase::mark_predicates_actions_read_from_states(std::vector<bool>& fluent, std::vector<bool>& derived) const
{
    AtomSet::mark_predicates_read_by_actions(*m_model, fluent, derived);
    for (std::uint32_t p = 0; p < derived.size(); ++p)
        derived[p] = derived[p] && !is_static_derived(p);
}

// Adds each function term's value to the constant. Variable terms take binding[t.value] and
// constant terms are used as they are. A term f(?0) under binding {5, …} looks up key {f, 5}. A
// missing key throws.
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

// Without an action creator, which is the case for tasks built from a model alone, the caller's
// local number is the index.
std::uint32_t TaskBase::record_ground_action(std::uint32_t schema_index, const std::vector<std::uint32_t>& binding, std::uint32_t local_number) const
{
    return m_create_action ? m_create_action(schema_index, binding) : local_number;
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
    // Runs after TaskBase has interned the static atoms and computed the strata and the join base,
    // all of which it reads.
    initialize();
}

// No repository, so atoms come from a fresh registry, ground actions get local numbers, and
// TaskBase makes a mutex of the task's own.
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
        // Pushed in schema order, so position i belongs to schema i, as get_join_precondition
        // assumes.
        m_join_preconditions.push_back(static_for_joins(schema.precondition));
        // Schema matchers number their parameters from 0. Effect matchers append the effect's
        // extra domains and start at `arity`, so the schema's parameters arrive already bound.
        m_schema_matchers.emplace_back(schema.precondition, schema.parameter_domains, 0, *m_static_atom_set);
        auto& effects = m_effect_matchers.emplace_back();
        for (const auto& effect : schema.conditional_effects)
        {
            auto domains = schema.parameter_domains;
            domains.insert(domains.end(), effect.extra_parameter_domains.begin(), effect.extra_parameter_domains.end());
            effects.emplace_back(effect.condition, std::move(domains), schema.arity(), *m_static_atom_set);
        }
    }
    for (const auto& axiom : model.axioms)
        m_axiom_matchers.emplace_back(axiom.body, axiom.parameter_domains, 0, *m_static_atom_set);

    // Tables are capped at 2^24 slots. A larger schema gets size 0 and falls back to the hash
    // maps.
    constexpr std::size_t max_table_size = std::size_t(1) << 24;
    const auto num_objects = model.num_objects;
    m_binding_packing = WordPacking::below(num_objects);
    // One packed-key map per schema, indexed like the schemas.
    m_actions_by_key.resize(model.schemas.size());
    for (std::uint32_t schema = 0; schema < model.schemas.size(); ++schema)
    {
        const auto& matcher = m_schema_matchers[schema];
        const auto arity = model.schemas[schema].arity();
        // The size is the product of the domain sizes, with an empty domain counting as 1. The
        // loop stops once the product passes the cap, to avoid overflow.
        std::size_t size = 1;
        for (std::uint32_t i = 0; i < arity && size <= max_table_size; ++i)
            size *= std::max<std::size_t>(matcher.parameter_domain(i).size(), 1);
        // A table is pushed for every schema so that indices match. A skipped schema keeps size 0.
        auto& table = m_action_tables.emplace_back();
        // A matcher whose parameter count differs from the arity cannot be indexed by binding
        // position, so it gets no table.
        if (size > max_table_size || matcher.num_parameters() != arity)
            continue;
        table.size = size;
        // Every (parameter, object) pair starts as `outside`. action_slot then reports any binding
        // that uses an object outside its parameter's domain as having no slot.
        table.offsets.assign(std::size_t(arity) * num_objects, outside);
        std::uint32_t stride = 1;
        // Mixed radix with the last parameter varying fastest. For domains {3, 7} and {1, 4, 9},
        // parameter 1 gets offsets 0, 1, 2 and parameter 0 gets 0, 3, so binding (7, 9) lands in
        // slot 5 of 6.
        for (auto i = arity; i-- > 0;)
        {
            const auto& domain = matcher.parameter_domain(i);
            for (std::uint32_t k = 0; k < domain.size(); ++k)
                if (domain[k] < num_objects)
                    table.offsets[std::size_t(i) * num_objects + domain[k]] = k * stride;
            stride *= std::max<std::uint32_t>(static_cast<std::uint32_t>(domain.size()), 1);
        }
    }

    // `m_initial_fluent` holds each initial atom's registry index. `m_initial_of_predicate` holds,
    // per predicate, the atoms' positions k in the model's list, not their indices.
    for (std::uint32_t k = 0; k < model.initial_fluent_atoms.size(); ++k)
    {
        const auto& atom = model.initial_fluent_atoms[k];
        m_initial_fluent.push_back(m_atoms->intern(PredicateKind::Fluent, atom.predicate, atom.objects));
        if (atom.predicate >= m_initial_of_predicate.size())
            m_initial_of_predicate.resize(std::size_t(atom.predicate) + 1);
        m_initial_of_predicate[atom.predicate].push_back(k);
    }

    // Static goal literals are decided once here: the flag becomes false as soon as any static
    // atom's truth differs from its literal's polarity.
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
    // Must come last, since it matches with `m_axiom_matchers` built above.
    derive_static_atoms();
}

// Goes through the strata lowest first and repeats each one until a round adds nothing, so higher
// strata see complete lower ones.
void Task<LiftedTag>::derive_static_atoms()
{
    const auto& axioms = m_model->axioms;
    AtomSet derived(*m_atoms);
    for (const auto& stratum : get_axiom_strata())
        for (bool changed = true; changed;)
        {
            changed = false;
            for (const auto x : stratum)
            {
                // Axioms whose heads depend on states are left for state evaluation.
                if (!is_static_derived(axioms[x].head.predicate))
                    continue;
                poll_interrupt();
                // Heads are collected first and added after the match, so the match never reads a
                // set that changes while it runs.
                std::vector<std::uint32_t> heads;
                m_axiom_matchers[x].match(derived, {}, false, [&](std::span<const std::uint32_t> binding) { heads.push_back(instantiate(axioms[x].head, binding)); });
                for (const auto atom : heads)
                    if (!derived.contains(PredicateKind::Derived, atom))
                    {
                        derived.add(PredicateKind::Derived, atom);
                        m_static_derived_atoms->set(atom);
                        changed = true;
                    }
            }
        }
    // With no such atoms, joins keep reading the task's own static set.
    if (m_static_derived_atoms->none())
        return;
    // Joins read them as static atoms, in a registry of their own: the task's registry
    // would make records of static predicates the domain does not have.
    m_join_static_registry = std::make_shared<AtomRegistry>();
    // The new registry gets every task static atom, plus each derived atom as a static atom of
    // predicate + base with the same objects.
    m_join_static_atom_set = std::make_shared<AtomSet>(*m_join_static_registry);
    for (const auto& atom : m_model->static_atoms)
        m_join_static_atom_set->add(PredicateKind::Static, m_join_static_registry->intern(PredicateKind::Static, atom.predicate, atom.objects));
    m_static_derived_atoms->for_each([&](std::size_t atom) {
        const auto a = static_cast<std::uint32_t>(atom);
        m_join_static_atom_set->add(PredicateKind::Static,
                                    m_join_static_registry->intern(PredicateKind::Static, m_atoms->predicate(PredicateKind::Derived, a) + m_join_static_base, m_atoms->objects(PredicateKind::Derived, a)));
    });
}

// For lifted tasks a fluent position is the atom's registry index, so these bits are the initial
// atoms' indices.
DynamicBitset Task<LiftedTag>::get_initial_fluent_positions() const
{
    DynamicBitset bits;
    for (const auto a : m_initial_fluent)
        bits.set(a);
    return bits;
}

// Maps the pattern's terms through the binding and interns the result, so repeated calls give the
// same index.
std::uint32_t Task<LiftedTag>::instantiate(const AtomPattern& pattern, std::span<const std::uint32_t> binding)
{
    return m_atoms->intern(pattern.kind, pattern.predicate, objects_of(pattern.terms, binding));
}

std::shared_ptr<SharedBindingTree> Task<LiftedTag>::shared_binding_tree()
{
    // Made at first use rather than with the task: a task only ever expanded ground never
    // estimates a tree, and DREMO_BINDING_TREE=eager makes it with the first generator.
    // Generators are made holding the task's family lock, as every use of the task's records
    // is (the generator reads the atom registry that the family's searches grow), so no two
    // calls can find it missing at once and no expansion runs while it is made: it needs no
    // lock of its own.
    if (!m_shared_binding_tree)
        m_shared_binding_tree = std::make_shared<SharedBindingTree>(*this, prepared_joins());
    return m_shared_binding_tree;
}

// Made at first call, like the binding tree, and shared by every later caller.
std::shared_ptr<PreparedJoins> Task<LiftedTag>::prepared_joins()
{
    if (!m_prepared_joins)
        m_prepared_joins = std::make_shared<PreparedJoins>(m_model->schemas.size());
    return m_prepared_joins;
}

// An unpaged table allocates all slots at first use. A paged table keeps ceil(size / 128) page
// entries, where 0 means unallocated. Slot 300 is page 2: if that is the first page touched,
// page_of[2] becomes 1 and the slot is actions[44]. Appending a page can move `actions`, so a
// reference returned earlier must not be held across another entry call.
const ActionData*& Task<LiftedTag>::ActionTable::entry(std::size_t slot)
{
    if (!paged())
    {
        if (actions.empty())
            actions.assign(size, nullptr);
        return actions[slot];
    }
    if (page_of.empty())
        page_of.assign((size + page_size - 1) >> page_bits, 0);
    auto& page = page_of[slot >> page_bits];
    if (page == 0)
    {
        actions.resize(actions.size() + page_size, nullptr);
        page = static_cast<std::uint32_t>(actions.size() >> page_bits);
    }
    return actions[(std::size_t(page - 1) << page_bits) | (slot & (page_size - 1))];
}

// Lookups go in order: table slot, then packed-key map or full-binding map, then building the
// action. `m_actions` is a deque, whose push_back leaves earlier elements in place, so table
// pointers and returned references stay valid.
const ActionData& Task<LiftedTag>::make_action(std::uint32_t schema, std::span<const std::uint32_t> binding)
{
    const ActionData** cached = nullptr;
    if (schema < m_action_tables.size() && m_action_tables[schema].size != 0)
    {
        auto& table = m_action_tables[schema];
        if (const auto slot = action_slot(table, binding); slot < table.size)
        {
            cached = &table.entry(slot);
            if (*cached)
                return **cached;
        }
    }
    // The action numbered `number`, kept in the schema's table too where the binding has a slot.
    const auto found = [&](std::uint32_t number) -> const ActionData& {
        if (cached)
            *cached = &m_actions[number];
        return m_actions[number];
    };
    const auto num_objects = get_num_objects();
    // Packing needs the schema's arity to fit in a word and every object to be a task object. Any
    // other binding uses the full-binding map.
    const bool keyed = packs_bindings(schema)
                       && std::all_of(binding.begin(), binding.end(), [&](std::uint32_t object) { return object < num_objects; });
    const auto binding_key = keyed ? pack_binding(binding) : 0;
    if (keyed)
    {
        if (const auto it = m_actions_by_key[schema].find(binding_key); it != m_actions_by_key[schema].end())
            return found(it->second);
    }
    else
    {
        // Reusing the probe avoids allocating a key for each lookup. A key is built only on a
        // miss.
        m_probe.schema = schema;
        m_probe.objects.assign(binding.begin(), binding.end());
        if (const auto it = m_action_numbers.find(m_probe); it != m_action_numbers.end())
            return found(it->second);
    }
    BindingKey key { schema, std::vector<std::uint32_t>(binding.begin(), binding.end()) };

    const auto& s = m_model->schemas.at(schema);
    ActionData data;
    data.schema = schema;
    data.binding = key.objects;
    // Only positive fluent and derived literals are stored. Negative and static literals do not
    // enter the action's precondition.
    for (const auto& literal : s.precondition.literals)
    {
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
    // evaluate_cost may throw here, before anything is stored for the action.
    data.cost = evaluate_cost(s, binding);
    const auto number = static_cast<std::uint32_t>(m_actions.size());
    // With a repository this is the formalism index; otherwise it is the action's position in
    // `m_actions`.
    data.index = dfp::GroundActionIndex { m_create_action ? m_create_action(s.index, data.binding) : number };
    // Lets find_action map a formalism index back to the stored action.
    m_action_by_index.emplace(data.index.value, number);
    m_actions.push_back(std::move(data));
    if (keyed)
        m_actions_by_key[schema].emplace(binding_key, number);
    else
        m_action_numbers.emplace(std::move(key), number);
    return found(number);
}

// Returns null for indices of actions this task has not made.
const ActionData* Task<LiftedTag>::find_action(dfp::GroundActionIndex index) const
{
    const auto it = m_action_by_index.find(index.value);
    return it == m_action_by_index.end() ? nullptr : &m_actions[it->second];
}

// ---------------------------------------------------------------------------------------------
// Ground tasks

Task<GroundTag>::Task(std::shared_ptr<Task<LiftedTag>> lifted, GroundTaskParts parts) :
    TaskBase(*lifted, 0),
    m_lifted(std::move(lifted)),
    m_fdr_task(parts.fdr_task),
    m_variable_atoms(std::move(parts.variable_atoms)),
    m_variable_records(std::move(parts.variable_records)),
    m_actions(std::move(parts.actions)),
    m_axioms(std::move(parts.axioms)),
    m_ground_axiom_strata(std::move(parts.ground_axiom_strata)),
    m_derived_atoms(std::move(parts.derived_atoms)),
    m_goal(std::move(parts.goal)),
    m_initial(std::move(parts.initial))
{
    // Inverse maps: atom to variable, and formalism index to action position.
    for (std::uint32_t variable = 0; variable < m_variable_atoms.size(); ++variable)
        m_variable_of_atom.emplace(m_variable_atoms[variable], variable);
    for (std::uint32_t position = 0; position < m_actions.size(); ++position)
        m_action_position.emplace(m_actions[position].index.value, position);

    // The match tree is built from every action's tests, ordered by rank_by_initial_share.
    std::vector<std::uint32_t> offsets;
    std::vector<std::pair<std::uint32_t, bool>> tests;
    const auto num_propositions = get_action_conditions(offsets, tests);
    m_match_tree = MatchTree(offsets, std::move(tests), rank_by_initial_share(num_propositions));
}

// Fluent variable v is proposition v, and derived atom a is proposition V + a. With V = 10 and
// derived atom 3, the test is on proposition 13 and the count becomes at least 14.
std::uint32_t Task<GroundTag>::get_action_conditions(std::vector<std::uint32_t>& offsets, std::vector<std::pair<std::uint32_t, bool>>& tests) const
{
    const auto num_variables = static_cast<std::uint32_t>(m_variable_atoms.size());
    offsets.assign(1, 0);
    tests.clear();
    std::uint32_t num_propositions = num_variables;
    for (const auto& action : m_actions)
    {
        for (const auto variable : action.precondition.positive_fluent)
            tests.emplace_back(variable, true);
        for (const auto variable : action.precondition.negative_fluent)
            tests.emplace_back(variable, false);
        for (const auto atom : action.precondition.positive_derived)
            tests.emplace_back(num_variables + atom, true);
        for (const auto atom : action.precondition.negative_derived)
            tests.emplace_back(num_variables + atom, false);
        // Scans only the tests this action just added, starting at its start offset.
        for (auto t = offsets.back(); t < tests.size(); ++t)
            num_propositions = std::max(num_propositions, tests[t].first + 1);
        offsets.push_back(static_cast<std::uint32_t>(tests.size()));
    }
    return num_propositions;
}

std::vector<std::uint32_t> Task<GroundTag>::rank_by_initial_share(std::uint32_t num_propositions) const
{
    // A state seldom holds an atom of a predicate of which the initial state holds a
    // small share (a cursor or a piece's place rather than the free cells), so the match
    // tree tests those first. Derived atoms, which the initial state does not list, last.
    const auto& registry = get_atoms();
    // Per fluent predicate: how many variables' atoms it has, and how many of those the initial
    // state holds.
    std::vector<std::uint32_t> atoms_of, initially_true;
    for (std::uint32_t v = 0; v < m_variable_atoms.size(); ++v)
    {
        const auto predicate = registry.predicate(PredicateKind::Fluent, m_variable_atoms[v]);
        if (predicate >= atoms_of.size())
        {
            atoms_of.resize(std::size_t(predicate) + 1, 0);
            initially_true.resize(atoms_of.size(), 0);
        }
        ++atoms_of[predicate];
        initially_true[predicate] += m_initial.test(v) ? 1 : 0;
    }
    std::vector<std::pair<double, std::uint32_t>> order;  // (share, proposition)
    order.reserve(num_propositions);
    for (std::uint32_t p = 0; p < num_propositions; ++p)
    {
        // Real shares lie between 0 and 1, so 2.0 puts derived propositions after every fluent
        // one. A predicate with 1 of 20 atoms initially true gets 0.05 and is tested before one
        // with 0.5.
        double share = 2.0;
        if (p < m_variable_atoms.size())
        {
            const auto predicate = registry.predicate(PredicateKind::Fluent, m_variable_atoms[p]);
            share = double(initially_true[predicate]) / atoms_of[predicate];
        }
        order.emplace_back(share, p);
    }
    return ranks_by_key(std::move(order), num_propositions);
}

// Looks the index up in the position map filled in the constructor. Returns null for actions
// grounding did not keep.
const ActionData* Task<GroundTag>::find_action(dfp::GroundActionIndex index) const
{
    const auto it = m_action_position.find(index.value);
    return it == m_action_position.end() ? nullptr : &m_actions[it->second];
}

}
