#pragma once

// Planning tasks. Task<LiftedTag> keeps the action schemas and matches them
// against states; Task<GroundTag> is made from a lifted task by grounding (relaxed
// reachability) and holds only reachable ground atoms, actions and axioms, with
// one binary FDR variable per reachable fluent atom.
//
// Fluent "positions" are what a state's fluent bits are indexed by: the FDR
// variable for ground tasks, the fluent atom index for lifted tasks. Derived and
// static atoms are always indexed by their atom index.

#include "dremo/formalism/records.hpp"
#include "dremo/formalism/repository.hpp"
#include "dremo/planning/tasks/atom_registry.hpp"
#include "dremo/planning/matching/condition_matcher.hpp"
#include "dremo/planning/matching/dynamic_bitset.hpp"
#include "dremo/planning/matching/match_tree.hpp"
#include "dremo/planning/matching/word_packing.hpp"
#include "dremo/planning/tasks/task_model.hpp"
#include "dremo/planning/use_lock.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace dremo::planning {

struct GroundTag {};
struct LiftedTag {};

class SharedBindingTree;
class PreparedJoins;

template<typename Tag>
class Task;

/// A conjunction over a state: fluent positions and derived atoms that must be
/// true or false.
struct PropositionCondition
{
    std::vector<std::uint32_t> positive_fluent;
    std::vector<std::uint32_t> negative_fluent;
    std::vector<std::uint32_t> positive_derived;
    std::vector<std::uint32_t> negative_derived;

    template<typename Fluent, typename Derived>
    bool holds(const Fluent& fluent, const Derived& derived) const
    {
        for (const auto p : positive_fluent)
            if (!fluent(p))
                return false;
        for (const auto p : negative_fluent)
            if (fluent(p))
                return false;
        for (const auto a : positive_derived)
            if (!derived(a))
                return false;
        for (const auto a : negative_derived)
            if (derived(a))
                return false;
        return true;
    }
    /// Number of members that hold.
    template<typename Fluent, typename Derived>
    std::uint32_t count_holding(const Fluent& fluent, const Derived& derived) const
    {
        std::uint32_t n = 0;
        for (const auto p : positive_fluent)
            n += fluent(p) ? 1 : 0;
        for (const auto p : negative_fluent)
            n += fluent(p) ? 0 : 1;
        for (const auto a : positive_derived)
            n += derived(a) ? 1 : 0;
        for (const auto a : negative_derived)
            n += derived(a) ? 0 : 1;
        return n;
    }
};

struct ConditionalEffectData
{
    PropositionCondition condition;
    std::vector<std::uint32_t> add;
    std::vector<std::uint32_t> del;
};

/// A ground action in fluent positions of its task.
struct ActionData
{
    formalism::planning::GroundActionIndex index;
    std::uint32_t schema = 0;  ///< position in the task model's schemas
    std::vector<std::uint32_t> binding;
    PropositionCondition precondition;
    std::vector<std::uint32_t> add;
    std::vector<std::uint32_t> del;
    std::vector<ConditionalEffectData> conditional_effects;
    double cost = 1.0;
};

struct AxiomData
{
    std::uint32_t axiom = 0;  ///< position in the task model's axioms
    PropositionCondition body;
    std::uint32_t head = 0;   ///< derived atom
};

struct GoalData
{
    std::vector<std::pair<std::uint32_t, bool>> static_literals;  ///< (static atom, polarity)
    PropositionCondition dynamic;
    bool static_goal_holds = true;
};

/// What both kinds of task share: the formalism repository, the normalized
/// model, the atom numbering and the static atoms.
class TaskBase
{
public:
    TaskBase(const TaskBase&) = delete;
    TaskBase& operator=(const TaskBase&) = delete;
    virtual ~TaskBase() = default;

    /// The formalism repository of the task's records (null for tasks built from a model alone).
    const std::shared_ptr<formalism::planning::Repository>& get_repository() const noexcept { return m_repository; }
    formalism::planning::TaskIndex get_lifted_task_index() const noexcept { return m_task_index; }
    const TaskModel& get_model() const noexcept { return *m_model; }
    AtomRegistry& get_atoms() const noexcept { return *m_atoms; }
    std::uint32_t get_num_objects() const noexcept { return m_model->num_objects; }
    const DynamicBitset& get_static_atoms() const noexcept { return m_static_atoms; }
    const AtomSet& get_static_atom_set() const noexcept { return *m_static_atom_set; }
    /// Whether static atoms alone decide a derived predicate's atoms (static_derived_predicates).
    bool is_static_derived(std::uint32_t predicate) const noexcept { return predicate < m_static_derived->size() && (*m_static_derived)[predicate]; }
    /// The atoms of those predicates, derived once: true in every state.
    const DynamicBitset& get_static_derived_atoms() const noexcept { return *m_static_derived_atoms; }
    /// The static atoms joins read: the task's, and the atoms of the derived predicates
    /// static atoms decide as static atoms of predicates numbered past the task's, in a
    /// registry of their own (see static_for_joins).
    const AtomSet& get_join_static_atom_set() const noexcept { return *m_join_static_atom_set; }
    /// The condition with its literals of derived predicates static atoms decide written
    /// as literals of static predicates of the join static atoms.
    ConditionPattern static_for_joins(const ConditionPattern& condition) const;
    /// Marks the predicates of the fluent and derived literals of preconditions and
    /// effect conditions, except the derived predicates static atoms decide.
    void mark_predicates_actions_read_from_states(std::vector<bool>& fluent, std::vector<bool>& derived) const;
    /// Axiom positions of the model, by stratum (lowest first).
    const std::vector<std::vector<std::uint32_t>>& get_axiom_strata() const noexcept { return *m_axiom_strata; }
    const std::vector<std::uint32_t>& get_stratum_of_axiom() const noexcept { return *m_stratum_of_axiom; }
    /// Name of the task's schema at a model position.
    const std::string& get_schema_name(std::uint32_t schema) const { return m_model->schemas.at(schema).name; }
    /// The mutex of the task's family: the tasks over its formalism repository, or, for a
    /// task built from a model alone, the task and its ground tasks.
    UseMutex& get_use_mutex() const noexcept { return *m_use_mutex; }

    double evaluate_cost(const SchemaModel& schema, std::span<const std::uint32_t> binding) const;
    /// The formalism index of a schema's ground action under a binding, recorded in
    /// the repository the first time; tasks built from a model alone use `local_number`.
    std::uint32_t record_ground_action(std::uint32_t schema_index, const std::vector<std::uint32_t>& binding, std::uint32_t local_number) const;

protected:
    using ActionCreator = std::function<std::uint32_t(std::uint32_t, const std::vector<std::uint32_t>&)>;

    TaskBase(std::shared_ptr<formalism::planning::Repository> repository,
             formalism::planning::TaskIndex task_index,
             std::shared_ptr<const TaskModel> model,
             std::shared_ptr<AtomRegistry> atoms,
             ActionCreator create_action);
    /// Shares everything with another task (grounding).
    explicit TaskBase(const TaskBase& other, int);

    std::shared_ptr<formalism::planning::Repository> m_repository;  // first member: the owner of the records
    formalism::planning::TaskIndex m_task_index;
    std::shared_ptr<const TaskModel> m_model;
    std::shared_ptr<AtomRegistry> m_atoms;
    ActionCreator m_create_action;
    DynamicBitset m_static_atoms;
    std::shared_ptr<AtomSet> m_static_atom_set;
    std::shared_ptr<const std::vector<bool>> m_static_derived;
    std::shared_ptr<DynamicBitset> m_static_derived_atoms;
    std::shared_ptr<AtomRegistry> m_join_static_registry;
    std::shared_ptr<AtomSet> m_join_static_atom_set;
    std::uint32_t m_join_static_base = 0;  ///< static predicate of derived predicate 0 in joins
    std::shared_ptr<std::vector<std::vector<std::uint32_t>>> m_axiom_strata;
    std::shared_ptr<std::vector<std::uint32_t>> m_stratum_of_axiom;
    std::shared_ptr<gtl::flat_hash_map<std::vector<std::uint32_t>, double>> m_numeric_values;  // key: function, then objects
    std::shared_ptr<UseMutex> m_use_mutex;
};

template<>
class Task<LiftedTag> : public TaskBase
{
public:
    /// The lifted task of a task record in `repository`.
    Task(std::shared_ptr<formalism::planning::Repository> repository, formalism::planning::TaskIndex task);
    /// A task from a model alone: atoms and ground actions are numbered locally.
    explicit Task(TaskModel model);

    const std::vector<ConditionMatcher>& get_schema_matchers() const noexcept { return m_schema_matchers; }
    const std::vector<ConditionMatcher>& get_axiom_matchers() const noexcept { return m_axiom_matchers; }
    /// A schema's precondition as joins read it (static_for_joins), made once: every
    /// successor generator's set-up reads it.
    const ConditionPattern& get_join_precondition(std::uint32_t schema) const noexcept { return m_join_preconditions[schema]; }
    /// Matchers of conditional effects: per schema, per effect, with the schema's parameters given.
    const std::vector<std::vector<ConditionMatcher>>& get_effect_matchers() const noexcept { return m_effect_matchers; }

    const GoalData& get_goal() const noexcept { return m_goal; }
    DynamicBitset get_initial_fluent_positions() const;
    /// The positions among the model's initial fluent atoms of the atoms of a predicate.
    std::span<const std::uint32_t> get_initial_atoms_of(std::uint32_t predicate) const noexcept
    {
        return predicate < m_initial_of_predicate.size() ? std::span<const std::uint32_t>(m_initial_of_predicate[predicate]) : std::span<const std::uint32_t>();
    }
    std::uint32_t get_num_fluent_positions() const noexcept { return m_atoms->index_bound(PredicateKind::Fluent); }

    /// The ground action of a schema under a binding, made (and recorded in the
    /// repository) the first time it is asked for. Unconditional parts only; the
    /// conditional effects of lifted actions are matched per state.
    const ActionData& get_or_create_action(std::uint32_t schema, std::span<const std::uint32_t> binding)
    {
        if (schema < m_action_tables.size())
        {
            const auto& table = m_action_tables[schema];
            if (table.size != 0)
                if (const auto slot = action_slot(table, binding); slot < table.size)
                    if (const auto* action = table.find(slot))
                        return *action;
        }
        return make_action(schema, binding);
    }
    /// Bindings of a schema whose objects' bits fit in one word are keyed by that word
    /// (WordPacking of the task's objects), so that keys order as bindings do.
    bool packs_bindings(std::uint32_t schema) const noexcept
    {
        return schema < m_model->schemas.size() && m_binding_packing.fits(m_model->schemas[schema].arity());
    }
    std::uint64_t pack_binding(std::span<const std::uint32_t> binding) const noexcept { return m_binding_packing.pack(binding); }
    void unpack_binding(std::uint64_t key, std::span<std::uint32_t> binding) const noexcept { m_binding_packing.unpack(key, binding); }
    /// The ground action recorded under a formalism index, if this task made it.
    const ActionData* find_action(formalism::planning::GroundActionIndex index) const;
    std::uint64_t get_num_created_actions() const noexcept { return m_actions.size(); }

    std::uint32_t intern_fluent(std::uint32_t predicate, std::span<const std::uint32_t> objects)
    {
        return m_atoms->intern(PredicateKind::Fluent, predicate, objects);
    }
    std::uint32_t instantiate(const AtomPattern& pattern, std::span<const std::uint32_t> binding);

    /// What the task's lifted successor generators share, made at the first call (when the
    /// task's first generator is made) and the same for every later one: the binding tree,
    /// and the joins of the schemas as they are prepared.
    std::shared_ptr<SharedBindingTree> shared_binding_tree();
    std::shared_ptr<PreparedJoins> prepared_joins();

private:
    void initialize();
    /// Derives the atoms of the derived predicates static atoms decide.
    void derive_static_atoms();

    std::vector<ConditionMatcher> m_schema_matchers;
    std::vector<ConditionMatcher> m_axiom_matchers;
    std::vector<ConditionPattern> m_join_preconditions;
    std::vector<std::vector<ConditionMatcher>> m_effect_matchers;
    GoalData m_goal;
    std::vector<std::uint32_t> m_initial_fluent;
    std::vector<std::vector<std::uint32_t>> m_initial_of_predicate;
    std::shared_ptr<SharedBindingTree> m_shared_binding_tree;
    std::shared_ptr<PreparedJoins> m_prepared_joins;

    /// get_or_create_action past the action tables.
    const ActionData& make_action(std::uint32_t schema, std::span<const std::uint32_t> binding);

    struct BindingKey
    {
        std::uint32_t schema;
        std::vector<std::uint32_t> objects;
        friend bool operator==(const BindingKey&, const BindingKey&) = default;
    };
    struct BindingKeyHash
    {
        std::uint64_t operator()(const BindingKey& k) const noexcept { return quon::hash_small_numbers(k.schema, k.objects); }
    };
    /// Per schema whose bindings are not too many: the actions made so far in a table
    /// indexed by the positions of the binding's objects in their parameters'
    /// domains, so that looking an action up neither copies nor hashes the binding.
    /// A large table is kept in pages allocated at first use: a state's bindings of a
    /// schema, looked up in ascending order, mostly share a few pages.
    struct ActionTable
    {
        static constexpr unsigned page_bits = 7;
        static constexpr std::size_t page_size = std::size_t(1) << page_bits;
        static constexpr std::size_t max_unpaged_size = std::size_t(1) << 14;

        std::size_t size = 0;                  ///< 0: the schema's bindings are too many for a table
        std::vector<std::uint32_t> offsets;    ///< [parameter * num_objects + object]: its share of the slot, or `outside`
        std::vector<std::uint32_t> page_of;    ///< per page: 1 + its place in `actions`, or 0; allocated at first use
        std::vector<const ActionData*> actions;  ///< allocated at first use; the pages one after another if paged

        bool paged() const noexcept { return size > max_unpaged_size; }
        const ActionData* find(std::size_t slot) const noexcept
        {
            if (!paged())
                return slot < actions.size() ? actions[slot] : nullptr;
            const auto page = slot >> page_bits;
            if (page >= page_of.size() || page_of[page] == 0)
                return nullptr;
            return actions[(std::size_t(page_of[page] - 1) << page_bits) | (slot & (page_size - 1))];
        }
        const ActionData*& entry(std::size_t slot);
    };
    static constexpr std::uint32_t outside = 0xFFFFFFFF;
    std::size_t action_slot(const ActionTable& table, std::span<const std::uint32_t> binding) const noexcept
    {
        const auto num_objects = get_num_objects();
        std::size_t slot = 0;
        for (std::size_t i = 0; i < binding.size(); ++i)
        {
            const auto offset = binding[i] < num_objects ? table.offsets[i * num_objects + binding[i]] : outside;
            if (offset == outside)
                return table.size;
            slot += offset;
        }
        return slot;
    }
    std::vector<ActionTable> m_action_tables;
    gtl::flat_hash_map<BindingKey, std::uint32_t, BindingKeyHash> m_action_numbers;
    /// Per schema that packs its bindings: the actions made so far by binding key.
    std::vector<gtl::flat_hash_map<std::uint64_t, std::uint32_t>> m_actions_by_key;
    WordPacking m_binding_packing;  ///< of every object of the task
    BindingKey m_probe;  // reused for lookups, which happen once per transition
    gtl::flat_hash_map<std::uint32_t, std::uint32_t> m_action_by_index;
    std::deque<ActionData> m_actions;
};

/// What grounding computes; Task<GroundTag> indexes it.
struct GroundTaskParts
{
    /// The fluent atom of each variable, ascending.
    std::vector<std::uint32_t> variable_atoms;
    /// Formalism index of each variable's FDRVariable record (empty without a repository).
    std::vector<std::uint32_t> variable_records;
    /// In ascending formalism index.
    std::vector<ActionData> actions;
    std::vector<AxiomData> axioms;
    std::vector<std::vector<std::uint32_t>> ground_axiom_strata;
    std::vector<std::uint32_t> derived_atoms;
    GoalData goal;
    DynamicBitset initial;
    formalism::planning::FDRTaskIndex fdr_task;
};

template<>
class Task<GroundTag> : public TaskBase
{
public:
    /// Shares the lifted task's repository, model, atoms and static atoms.
    Task(std::shared_ptr<Task<LiftedTag>> lifted, GroundTaskParts parts);

    const std::shared_ptr<Task<LiftedTag>>& get_lifted_task() const noexcept { return m_lifted; }
    /// The FDR task record in the repository (none for tasks built from a model alone).
    formalism::planning::FDRTaskIndex get_fdr_task_index() const noexcept { return m_fdr_task; }

    std::uint32_t get_num_variables() const noexcept { return static_cast<std::uint32_t>(m_variable_atoms.size()); }
    std::uint32_t get_num_fluent_positions() const noexcept { return get_num_variables(); }
    /// The fluent atom of a variable.
    std::uint32_t get_variable_atom(std::uint32_t variable) const { return m_variable_atoms.at(variable); }
    const std::vector<std::uint32_t>& get_variable_atoms() const noexcept { return m_variable_atoms; }
    /// Formalism index of each variable's FDRVariable record.
    const std::vector<std::uint32_t>& get_variable_records() const noexcept { return m_variable_records; }

    /// Ground actions in ascending index order.
    const std::vector<ActionData>& get_actions() const noexcept { return m_actions; }
    const ActionData* find_action(formalism::planning::GroundActionIndex index) const;
    const std::vector<AxiomData>& get_axioms() const noexcept { return m_axioms; }
    /// Ground axiom positions by stratum.
    const std::vector<std::vector<std::uint32_t>>& get_ground_axiom_strata() const noexcept { return m_ground_axiom_strata; }
    /// Reachable derived atoms.
    const std::vector<std::uint32_t>& get_derived_atoms() const noexcept { return m_derived_atoms; }
    const MatchTree& get_action_match_tree() const noexcept { return m_match_tree; }
    /// The conditions of the match tree: action i's tests are tests[offsets[i] ..
    /// offsets[i + 1]), where fluent variable v is proposition v and derived atom a is
    /// proposition V + a (V variables). Returns the number of propositions.
    std::uint32_t get_action_conditions(std::vector<std::uint32_t>& offsets, std::vector<std::pair<std::uint32_t, bool>>& tests) const;

    const GoalData& get_goal() const noexcept { return m_goal; }
    DynamicBitset get_initial_fluent_positions() const { return m_initial; }

private:
    /// Per precondition proposition (fluent variables, then derived atoms): its place in the match tree's test order.
    std::vector<std::uint32_t> rank_by_initial_share(std::uint32_t num_propositions) const;

    std::shared_ptr<Task<LiftedTag>> m_lifted;
    formalism::planning::FDRTaskIndex m_fdr_task;
    std::vector<std::uint32_t> m_variable_atoms;
    std::vector<std::uint32_t> m_variable_records;
    gtl::flat_hash_map<std::uint32_t, std::uint32_t> m_variable_of_atom;
    std::vector<ActionData> m_actions;
    gtl::flat_hash_map<std::uint32_t, std::uint32_t> m_action_position;
    std::vector<AxiomData> m_axioms;
    std::vector<std::vector<std::uint32_t>> m_ground_axiom_strata;
    std::vector<std::uint32_t> m_derived_atoms;
    MatchTree m_match_tree;
    GoalData m_goal;
    DynamicBitset m_initial;
};

using GroundTask = Task<GroundTag>;
using LiftedTask = Task<LiftedTag>;

/// Grounds a lifted task by relaxed reachability: the result holds only the ground
/// atoms, actions and axioms reachable from the initial state when negative
/// conditions and delete effects are ignored.
std::shared_ptr<Task<GroundTag>> ground(const std::shared_ptr<Task<LiftedTag>>& lifted);

/// Builds the normalized model of a lifted task record.
TaskModel make_task_model(const formalism::planning::Repository& repository, formalism::planning::TaskIndex task);

}
