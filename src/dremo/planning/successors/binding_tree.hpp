#pragma once

#include "dremo/planning/grounding/relaxed_reachability.hpp"
#include "dremo/planning/matching/match_tree.hpp"
#include "dremo/planning/matching/match_tree_tuner.hpp"
#include "dremo/planning/tasks/task.hpp"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

namespace dremo::planning {

/// The bindings of the schemas whose static literals and equalities admit few, each
/// the item of a match tree whose condition is the binding's fluent and derived
/// literals: a state yields its applicable (schema, binding) pairs as a ground task
/// yields its actions, without a join. Items are numbered by schema, then binding.
///
/// The tree's propositions are the registry's atom numbers (fluent atoms, then derived
/// atoms past them), so that it reads a state's blocks as they are. An atom that the
/// registry had not numbered when the tree was made (no state held it) has a
/// proposition of its own past those; once the registry numbers it, each state sets
/// that proposition from the atom's bit, and when such atoms add up the tree is made
/// again with their numbers.
class BindingTree
{
public:
    static constexpr std::size_t max_schema_bindings = std::size_t(1) << 15;
    static constexpr std::size_t max_items = std::size_t(1) << 16;

    using Clock = std::chrono::steady_clock;

    BindingTree();
    ~BindingTree();
    BindingTree(const BindingTree&) = delete;
    BindingTree& operator=(const BindingTree&) = delete;

    /// Makes the tree in steps, until it is made or `deadline` has passed (a step takes
    /// at most about what matching one condition against the atoms reached so far takes);
    /// true once made. The tree takes every schema's bindings that relaxed reachability
    /// finds, if they are at most `max_items`; otherwise the bindings static literals admit
    /// of the schemas that admit at most `max_schema_bindings`, up to `max_items` in all.
    /// Literals of the derived predicates static atoms decide count as static ones. An
    /// exception (an interrupt) leaves the tree to be made again from the start.
    bool build_until(const Task<LiftedTag>& task, Clock::time_point deadline);
    /// What making the tree of a task is expected to cost, from sizes known before making
    /// it: the number of schemas and axioms, and per schema and axiom the bindings relaxed
    /// reachability is expected to find, times its fluent and derived literals and its
    /// conditional effects, at the costs below. The bindings are estimated by joining the
    /// sizes of a condition's literals: a static literal's atoms, a fluent or derived
    /// literal's atoms that the task's initial state and effects can reach, bounded by what
    /// the static literals of those effects admit. binding_tree_benchmark sets the estimate
    /// against the time taken on the problems of data/ and on public planning problems: it
    /// errs either way, low by up to about five times, and high by up to a thousand times
    /// where fluent literals join atoms that relaxed reachability never reaches together.
    static Clock::duration expected_cost(const Task<LiftedTag>& task);
    /// The sizes expected_cost weighs: conditions (schemas and axioms), the bindings
    /// relaxed reachability is expected to find, the tests of their fluent and derived
    /// literals, axiom bindings, and bindings with conditional effects to match.
    struct CostTerms
    {
        double conditions = 0.0;
        double bindings = 0.0;
        double tests = 0.0;
        double axiom_bindings = 0.0;
        double effect_bindings = 0.0;
    };
    static CostTerms expected_cost_terms(const Task<LiftedTag>& task);
    /// Nanoseconds: for the task, per schema and axiom (a condition relaxed reachability
    /// matches each round), per binding, per test of a fluent or derived literal of a
    /// binding, per axiom binding and per binding with conditional effects to match.
    static constexpr double cost_base = 5000.0;
    static constexpr double cost_per_condition = 1500.0;
    static constexpr double cost_per_binding = 200.0;
    static constexpr double cost_per_test = 30.0;
    static constexpr double cost_per_axiom_binding = 300.0;
    static constexpr double cost_per_effect_binding = 1000.0;
    bool made() const noexcept { return m_phase == Phase::Made; }
    /// Once made: per schema, whether the tree takes it.
    const std::vector<char>& taken() const noexcept { return m_taken; }

    bool empty() const noexcept { return m_schema_of.empty(); }
    std::size_t num_items() const noexcept { return m_schema_of.size(); }
    std::uint32_t schema_of(std::uint32_t item) const noexcept { return m_schema_of[item]; }
    std::span<const std::uint32_t> binding_of(std::uint32_t item) const noexcept
    {
        return { m_bindings.data() + m_binding_offsets[item], m_binding_offsets[item + 1] - m_binding_offsets[item] };
    }
    /// The items of a schema among ascending items, from `cursor` on (past the items of
    /// earlier schemas), which it leaves past the schema's items.
    std::span<const std::uint32_t> items_of(std::uint32_t schema, std::span<const std::uint32_t> items, std::size_t& cursor) const noexcept
    {
        while (cursor < items.size() && items[cursor] < m_first_item[schema])
            ++cursor;
        const auto first = cursor;
        while (cursor < items.size() && items[cursor] < m_first_item[schema + 1])
            ++cursor;
        return items.subspan(first, cursor - first);
    }

    /// Replaces `items` by the items whose conditions hold in a state, ascending.
    void select(const AtomRegistry& registry, std::span<const std::uint64_t> fluent_blocks, std::span<const std::uint64_t> derived_blocks, std::vector<std::uint32_t>& items);

    /// The ground action of an item, made at its first use and then remembered.
    const ActionData& action_of(Task<LiftedTag>& task, std::uint32_t item)
    {
        auto& action = m_actions[item];
        if (!action)
            action = &task.get_or_create_action(m_schema_of[item], binding_of(item));
        return *action;
    }

private:
    static constexpr std::uint32_t none = 0xFFFFFFFF;

    enum class Phase
    {
        Reachability,  ///< relaxed reachability, one condition a step
        Items,         ///< the items of one schema a step
        Tree,
        Made
    };
    struct Reachability;

    /// One step of relaxed reachability; true when it is done.
    bool reachability_step(const Task<LiftedTag>& task);
    /// Takes the bindings of schema `m_next` as items, if the tree takes the schema.
    void items_step(const Task<LiftedTag>& task);
    /// Ranks the propositions and makes the tree.
    void tree_step(const Task<LiftedTag>& task);
    void restart();
    /// Numbers the propositions from the registry as it is now, and makes the tree.
    void make_tree(const AtomRegistry& registry);
    /// Notes the atoms the registry numbered since the last call.
    void sync(const AtomRegistry& registry);
    /// Makes the tree again if the tuner finds a cheaper test order, which later trees keep.
    void retune();
    /// The items' conditions as (proposition, value) tests, under the current numbering.
    std::vector<std::pair<std::uint32_t, bool>> proposition_tests() const;

    std::vector<std::uint32_t> m_schema_of;  ///< per item
    std::vector<std::uint32_t> m_first_item;  ///< per schema, and one past the last
    std::vector<std::uint32_t> m_binding_offsets;
    std::vector<std::uint32_t> m_bindings;

    /// The key of an atom conditions name, made at its first mention.
    std::uint32_t key_of(PredicateKind kind, std::uint32_t predicate, std::span<const std::uint32_t> objects);

    /// Per item, its condition as (atom key, value) pairs, from m_condition_offsets[item].
    std::vector<std::uint32_t> m_condition_offsets;
    std::vector<std::pair<std::uint32_t, bool>> m_conditions;
    /// The atoms conditions name, numbered per kind in a registry of their own; per key,
    /// its kind, predicate, own number and the task registry's number (or none).
    AtomRegistry m_key_atoms;
    std::array<std::vector<std::uint32_t>, num_predicate_kinds> m_key_of_local;
    std::vector<PredicateKind> m_key_kind;
    std::vector<std::uint32_t> m_key_predicate;
    std::vector<std::uint32_t> m_key_local;
    std::vector<std::uint32_t> m_key_atom;
    std::vector<std::uint32_t> m_objects;  ///< scratch
    /// Per key, its place in the test order: the share of its predicate's atoms the initial
    /// state holds, until the tuner finds a cheaper order.
    std::vector<double> m_key_rank;
    std::array<std::size_t, num_predicate_kinds> m_num_synced {};

    MatchTree m_tree;
    MatchTreeTuner m_tuner;
    std::vector<std::uint32_t> m_proposition_of;  ///< per key, in the tree
    Phase m_phase = Phase::Reachability;
    std::unique_ptr<Reachability> m_reachability;
    bool m_all_reachable = false;
    std::size_t m_next = 0;  ///< the next schema of the items phase
    std::vector<char> m_taken;
    std::vector<const ActionData*> m_actions;  ///< per item, its action once made
    std::size_t m_derived_base = 0;  ///< proposition of derived atom 0
    std::size_t m_late_base = 0;     ///< proposition of the first atom numbered after the tree was made
    std::vector<std::uint32_t> m_late_of_key;  ///< per key without a number when the tree was made: its place past m_late_base
    std::size_t m_num_late = 0;
    /// The late atoms numbered since the tree was made: (place, kind, number).
    std::vector<std::tuple<std::uint32_t, PredicateKind, std::uint32_t>> m_late_numbered;
    std::vector<std::uint64_t> m_late_words;
    /// One state in this many times setting the late atoms' words, to estimate what
    /// they cost in all.
    static constexpr std::uint64_t late_fills_per_timing = 64;
    std::uint64_t m_late_fills = 0;
    Clock::duration m_late_cost {};  ///< what setting late atoms has cost since the tree was made
    Clock::duration m_make_cost {};  ///< what making the match tree last took
};

/// The binding tree of a task, shared by its lifted successor generators
/// (Task<LiftedTag>::shared_binding_tree makes it with the first of them), and when to make
/// it. Until the tree is made, generators join every schema.
///
/// Rent or buy. The tree saves at most what the joins of its schemas cost: preparing them
/// (once per task) and joining them in every expansion. That is the rent that pays for it.
/// What the joins take is told apart from the rest of an expansion (making successors,
/// which costs the same with the tree) on one expansion in `expansions_per_sample`. The
/// price is known only roughly: BindingTree::expected_cost errs high by up to a thousand
/// times and low by up to about five. So:
/// - a tree expected to cost little in all and per schema is made with the first
///   generator (many schemas of few bindings each: their joins cost more to prepare than
///   the tree, and a tree made after that no longer saves it);
/// - the first expansion prepares the joins one schema at a time; once those left are
///   expected (at the mean of those prepared) to cost `estimate_low_by` times the
///   estimate, the tree is made instead of them;
/// - otherwise the joins of the first `unpaid_expansions` expansions pay nothing: a tree pays
///   back over hundreds of expansions, and a search that short has little use for one;
/// - past them, once the joins have cost `estimate_low_by` times the estimate, the tree is
///   made outright: an estimate that holds has been paid for twice;
/// - before that, the first `unpaid_joins` of joins pay nothing either, and past them the
///   tree's steps may take `building_share` of what the joins take, as it accrues: the tree
///   costs what it costs, whatever its estimate, and a search that ends before it is made
///   pays at most that share of its joins past `unpaid_joins` more than without the tree.
/// Used by one generator at a time, as the task is.
class SharedBindingTree
{
public:
    using Clock = BindingTree::Clock;
    using Nanoseconds = std::chrono::duration<double, std::nano>;

    /// One expansion in this many (the first among them) times its successors apart.
    static constexpr std::uint64_t expansions_per_sample = 8;
    /// At most this much in all, and per schema, for a tree made with the first generator.
    static constexpr Nanoseconds at_once_total = std::chrono::microseconds(250);
    static constexpr Nanoseconds at_once_per_schema = std::chrono::nanoseconds(2500);
    static constexpr std::uint64_t unpaid_expansions = 256;
    static constexpr auto unpaid_joins = std::chrono::milliseconds(2);
    static constexpr double building_share = 0.5;
    static constexpr double estimate_low_by = 2.0;

    /// With the environment variable DREMO_BINDING_TREE=eager (read when the first
    /// generator of a task is made), the tree is made with that generator: tests and
    /// measurements of the tree itself use it.
    explicit SharedBindingTree(const Task<LiftedTag>& task);

    /// What the tree's steps may have taken in all once the joins of `expansions` expansions
    /// have cost `paid` (max(): all the tree takes).
    static Nanoseconds allowance(Nanoseconds paid, Nanoseconds expected, std::uint64_t expansions) noexcept;

    /// The tree, once made; nullptr before.
    BindingTree* tree() noexcept { return m_tree.made() ? &m_tree : nullptr; }
    /// The schemas generators join, ascending: every schema until the tree is made.
    std::span<const std::uint32_t> joined_schemas() const noexcept { return m_tree.made() ? m_joined_schemas : m_all_schemas; }

    /// Whether a tree expected to cost `expected`, for a task of `num_schemas` schemas, is
    /// made with the first generator.
    static bool made_at_once(Nanoseconds expected, std::size_t num_schemas) noexcept;
    /// Whether a tree expected to cost `expected` is cheaper than preparing the `left`
    /// joins still to prepare, when `prepared` have taken `preparing`: at least one is
    /// prepared, and the left ones at their mean cost take at least `estimate_low_by` times
    /// the estimate.
    static bool tree_cheaper_than_preparing(Nanoseconds expected, Nanoseconds preparing, std::size_t prepared, std::size_t left) noexcept;
    /// Before preparing one more join: makes the tree instead if it is cheaper than
    /// preparing those left (tree_cheaper_than_preparing); true once the tree is made.
    bool made_instead_of_preparing(const Task<LiftedTag>& task, Clock::duration preparing, std::size_t prepared, std::size_t left);

    /// Whether the next expansion without the tree times its successors apart.
    bool sample() noexcept { return m_expansions++ % expansions_per_sample == 0; }
    /// Counts an expansion made without the tree (its joins prepared before it), which took
    /// `expanded` in all and, if sampled, `making_successors` to make its successors; and
    /// lets the tree's steps take what the joins have paid.
    void after_expansion(const Task<LiftedTag>& task, Clock::duration expanded, std::optional<Clock::duration> making_successors);

private:
    /// Makes the tree in steps until `allowed` time has gone to making it in all.
    void build(const Task<LiftedTag>& task, Nanoseconds allowed);
    /// The schemas the tree does not take, once it is made.
    void note_made();

    BindingTree m_tree;
    std::vector<std::uint32_t> m_all_schemas;
    std::vector<std::uint32_t> m_joined_schemas;  ///< those the tree does not take, once made
    Nanoseconds m_expected {};
    std::uint64_t m_expansions = 0;  ///< without the tree
    Nanoseconds m_sampled {};        ///< the sampled expansions
    Nanoseconds m_sampled_joins {};  ///< what their joins took
    Nanoseconds m_paid {};           ///< what the joins took, estimated from the samples
    Nanoseconds m_building {};       ///< the tree's steps so far
};

}
