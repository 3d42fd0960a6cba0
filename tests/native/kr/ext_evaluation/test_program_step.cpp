// Rules and program steps of hand-written modules on the blocks task with a gripper whose
// initial state is the tower c on b on a, the hand empty.

#include "fixture.hpp"
#include "velka/kr/ps/ext/execution/program_step.hpp"
#include "velka/kr/ps/ext/execution/search_workspace.hpp"
#include "velka/kr/ps/ext/execution/sketch_sub_search.hpp"
#include "velka/kr/ps/ext/parser.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ext_evaluation_test {
namespace {

using Tag = dp::LiftedTag;
using Context = ext::EvaluationContext<Tag>;
using Status = ext::ModuleProgramStepStatus;

/// A module whose arguments are two concepts and whose only rule, a pick-up of any block,
/// matches no action of the initial state.
const std::string callee_description = R"((module "callee"
    (:arguments (concept "x" 0) (concept "y" 1))
    (:registers)
    (:entry "m0")
    (:memory "m0" "m1")
    (:features)
    (:transitions ("m0" "m1" (do (:conditions) (:action "pick-up") (:arguments (c_top)))))))";

/// A module "main" whose entry memory state m0 has the given rules towards m1.
std::string main_description(const std::string& rules)
{
    // The rules text is placed inside the single transition form from m0 to m1. For example, a do
    // rule string becomes the body of that transition, so every rule of a test shares the same
    // source and target memory states. The features are c_0, the held blocks, and c_1, the blocks
    // on the table.
    return R"((module "main"
    (:arguments)
    (:registers (concept "r" 0))
    (:entry "m0")
    (:memory "m0" "m1")
    (:features
        (concept c_0 "held" "held blocks" (c_atomic_state "holding"))
        (concept c_1 "on_table" "blocks on the table" (c_atomic_state "ontable")))
    (:transitions ("m0" "m1" )"
           + rules + ")))";
}

/// A sub-search that reports what it is told.
class FixedSubSearch final : public ext::SketchSubSearch<Tag>
{
public:
    // Stores the outcome once and returns a copy on every call, so a test fixes what the
    // sub-search reports without running a search.
    explicit FixedSubSearch(ext::SketchSubSearchOutcome<Tag> outcome) : m_outcome(std::move(outcome)) {}
    ext::SketchSubSearchOutcome<Tag> search(const Context&) override
    {
        // Counted so a test can check that the step asked the sub-search exactly once.
        ++calls;
        return m_outcome;
    }
    int calls = 0;

private:
    ext::SketchSubSearchOutcome<Tag> m_outcome;
};

// Finds the ground action in its repository, then takes the schema and the binding together with
// their owner, and reads the schema's name. The tests use the name to pick successors such as
// "unstack" or "put-down".
std::string schema_name(const dp::GroundActionView& action)
{
    const auto& repository = action.get_repository();
    const auto& ground_action = repository.get(action.get_index());
    return repository.get_binding_with_owner(ground_action.action, ground_action.binding).first.get(ground_action.action).name;
}

class ProgramStep : public ::testing::Test
{
protected:
    static std::unique_ptr<Task>& blocks()
    {
        // A function-local static, so the task files are loaded once on first use and shared by
        // every test of the fixture. Each test still builds its own generator, repository and
        // contexts.
        static auto task = Task::from_files(std::string(RORAVOZ_DATA_DIR) + "/blocks4/domain.pddl", std::string(RORAVOZ_DATA_DIR) + "/blocks4/p01.pddl");
        return task;
    }

    Task& task = *blocks();
    /// The task's family, held while the test uses it.
    dp::UseLocks locks { { &task.lifted.task->get_use_mutex() } };
    std::shared_ptr<quon::ExecutionContext> execution = std::make_shared<quon::ExecutionContext>();
    // A successor generator over the shared lifted task with its own execution context. Its
    // initial node is the tower state that every context starts from.
    dp::SuccessorGenerator<Tag> generator { 0, task.lifted.task, execution, task.lifted.states };
    ExtEvaluator e { task.domain };
    ext::RepositoryFactory factory;
    ext::RepositoryPtr repository = factory.create(e.constructors);
    // Passed to steps whose rules need at most one step, so no search beyond the successors is
    // ever run in those tests.
    ext::NoSketchSubSearch<Tag> no_sub_search;

    /// The root execution state of "main" with the given rules; "callee" is in its module table.
    Context context_of(const std::string& rules)
    {
        // Parses "callee" first and "main" second, so modules.back() is "main", and the full list
        // is passed as the module table so a call by the name "callee" is found.
        const auto modules = ext::dl::parse_modules({ callee_description, main_description(rules) }, task.domain, *repository);
        return Context(generator.get_initial_node().get_state(), modules.back(), e.builder, *e.denotations, {}, modules);
    }

    static std::string memory_state_name(const Context& context) { return ext::get_data(context.get_frame().memory_state).name; }
    static std::string module_name(const Context& context) { return ext::get_data(context.get_frame().module).name; }
    // The raw index of the initial state, used to check whether a step moved the state.
    std::uint32_t initial_state() { return generator.get_initial_node().get_state().get_index().value; }
};

TEST_F(ProgramStep, LoadRulesFillTheLowestObjectOrMeetAnEmptyConcept)
{
    const auto context = context_of(R"((load (:conditions) (:concept (c_atomic_state "holding")) (:register "r"))
                                      (load (:conditions (greater_zero c_0)) (:concept (c_top)) (:register "r"))
                                      (load (:conditions) (:concept (c_atomic_state "on")) (:register "r")))");
    // Hand empty: rule 1 loads "holding", which is empty, and gives DEAD_END. Rule 2 needs c_0 > 0
    // and is skipped. Rule 3 loads "on", which is non-empty, and advances to m1. That gives two
    // successors, in rule order.
    const auto successors = ext::collect_load_successors(context);
    ASSERT_EQ(successors.size(), 2u);
    EXPECT_EQ(successors[0].status, Status::DEAD_END);
    EXPECT_EQ(memory_state_name(successors[0].context), "m0");
    EXPECT_FALSE(successors[0].context.get_frame().concept_registers[0]);
    EXPECT_EQ(successors[1].status, Status::ADVANCED);
    EXPECT_EQ(memory_state_name(successors[1].context), "m1");
    // A load changes only the register and the memory state: there is no rule pointer and no state
    // transition.
    EXPECT_FALSE(successors[1].rule);
    EXPECT_FALSE(successors[1].state_transition);

    // b and c stand on something; the lowest of their object indices is loaded.
    const auto on = ext::evaluate_in_context<ConceptTag>(context, context.get_dl_repository(), e.parse<ConceptTag>(R"((c_atomic_state "on"))"));
    // The lowest set bit of the "on" denotation is the object index a load is expected to put into
    // the register.
    const auto lowest = on.get_repository().get_concept_denotation_bits(on.get_index()).find_first();
    EXPECT_EQ(successors[1].context.get_frame().concept_registers[0], lowest);
    EXPECT_EQ(memory_state_name(context), "m0") << "the proof form leaves its context as it was";

    auto in_place = context;
    // The in-place form stops at the first applicable load rule. Here that is the empty "holding"
    // concept, so it returns EMPTY_CONCEPT and leaves memory and the register unchanged.
    EXPECT_EQ(ext::apply_first_load_rule(in_place), ext::RuleAnswer::EMPTY_CONCEPT);
    EXPECT_EQ(memory_state_name(in_place), "m0");
    EXPECT_FALSE(in_place.get_frame().concept_registers[0]);
}

TEST_F(ProgramStep, DoRuleMatchMovesStateAndMemory)
{
    const auto context = context_of(R"((do (:conditions) (:action "unstack") (:arguments (c_atomic_state "clear") (c_top))))");
    // In the tower only c is clear, so the one matching unstack action gives exactly one
    // successor.
    const auto successors = ext::prove_step(generator, context, no_sub_search);
    ASSERT_EQ(successors.size(), 1u);
    const auto& successor = successors[0];
    EXPECT_EQ(successor.status, Status::ADVANCED);
    EXPECT_NE(successor.context.get_state().get_index().value, initial_state());
    EXPECT_EQ(memory_state_name(successor.context), "m1");
    ASSERT_TRUE(successor.rule);
    ASSERT_EQ(successor.labeled_nodes.size(), 1u);
    ASSERT_TRUE(successor.state_transition);
    EXPECT_EQ(successor.state_transition->cost, 1.0);
    // The single labelled node is the state the step moved the context to.
    EXPECT_EQ(successor.labeled_nodes[0].get_node().get_state().get_index(), successor.context.get_state().get_index());

    auto in_place = context;
    // find_step changes the context it is given, so the test works on a copy and compares it with
    // the proof successor.
    const auto result = ext::find_step(generator, in_place, no_sub_search);
    EXPECT_EQ(result.status, Status::ADVANCED);
    EXPECT_EQ(result.rule->get_index(), successor.rule->get_index());
    EXPECT_EQ(in_place.get_state().get_index(), successor.context.get_state().get_index());
    EXPECT_EQ(memory_state_name(in_place), "m1");
    ASSERT_EQ(result.labeled_nodes.size(), 1u);
    EXPECT_EQ(result.state_transition->cost, 1.0);
}

TEST_F(ProgramStep, DoRuleWithoutMatchingActionEndsTheEntryModule)
{
    const auto context = context_of(R"((do (:conditions) (:action "pick-up") (:arguments (c_top))))");
    // No pick-up applies in the tower, so the entry module ends here: DEAD_END, with memory still
    // at m0.
    const auto successors = ext::prove_step(generator, context, no_sub_search);
    ASSERT_EQ(successors.size(), 1u);
    EXPECT_EQ(successors[0].status, Status::DEAD_END);
    EXPECT_EQ(memory_state_name(successors[0].context), "m0");

    auto in_place = context;
    EXPECT_EQ(ext::find_step(generator, in_place, no_sub_search).status, Status::DEAD_END);
}

TEST_F(ProgramStep, CallEntersTheCalleeWhichReturnsToTheCallTarget)
{
    // Both arguments are concepts, as the callee declares, so the call enters the callee's entry
    // memory state m0.
    const auto context = context_of(R"((call (:conditions) (:callee "callee") (:arguments (c_top) (c_atomic_state "clear"))))");
    const auto successors = ext::prove_step(generator, context, no_sub_search);
    ASSERT_EQ(successors.size(), 1u);
    const auto& called = successors[0];
    EXPECT_EQ(called.status, Status::ADVANCED);
    EXPECT_EQ(module_name(called.context), "callee");
    EXPECT_EQ(memory_state_name(called.context), "m0");
    EXPECT_EQ(called.context.get_frame().arguments.concepts.size(), 2u);
    // The stack holds the caller's frame, which is resumed when the callee returns.
    ASSERT_EQ(called.context.get_frame_stack().size(), 1u);
    // A call moves no world state, so there is no transition and there are no labelled nodes.
    EXPECT_FALSE(called.state_transition);
    EXPECT_TRUE(called.labeled_nodes.empty());

    // The callee's do rule matches nothing: it returns to the caller at the call's target.
    const auto returned = ext::prove_step(generator, called.context, no_sub_search);
    ASSERT_EQ(returned.size(), 1u);
    EXPECT_EQ(returned[0].status, Status::RETURNED);
    EXPECT_EQ(module_name(returned[0].context), "main");
    EXPECT_EQ(memory_state_name(returned[0].context), "m1");
    EXPECT_TRUE(returned[0].context.get_frame_stack().empty());

    // The same two steps in place give ADVANCED into "callee", then RETURNED to "main" at m1.
    auto in_place = context;
    EXPECT_EQ(ext::find_step(generator, in_place, no_sub_search).status, Status::ADVANCED);
    EXPECT_EQ(module_name(in_place), "callee");
    EXPECT_EQ(ext::find_step(generator, in_place, no_sub_search).status, Status::RETURNED);
    EXPECT_EQ(module_name(in_place), "main");
    EXPECT_EQ(memory_state_name(in_place), "m1");
}

TEST_F(ProgramStep, CallWhoseArgumentCategoriesDoNotFitTheCalleeIsADeadEnd)
{
    // Two arguments, as the callee declares, but a concept and a role instead of two concepts.
    const auto context = context_of(R"((call (:conditions) (:callee "callee") (:arguments (c_top) (r_atomic_state "on"))))");
    const auto successors = ext::prove_step(generator, context, no_sub_search);
    ASSERT_EQ(successors.size(), 1u);
    EXPECT_EQ(successors[0].status, Status::DEAD_END);
    EXPECT_EQ(module_name(successors[0].context), "main");
    EXPECT_TRUE(successors[0].context.get_frame_stack().empty());

    auto in_place = context;
    EXPECT_EQ(ext::find_step(generator, in_place, no_sub_search).status, Status::DEAD_END);
    EXPECT_EQ(module_name(in_place), "main");
}

TEST_F(ProgramStep, ProofStepGivesEveryDoAndCallSuccessorInScanOrderBeforeSketchRules)
{
    const auto context = context_of(R"((do (:conditions) (:action "unstack") (:arguments (c_atomic_state "clear") (c_top)))
                                      (sketch (:conditions) (:effects))
                                      (do (:conditions) (:action "pick-up") (:arguments (c_top)))
                                      (call (:conditions) (:callee "callee") (:arguments (c_top) (c_top))))");
    // Three successors are expected: unstack advances, pick-up ends as a dead end, and the call
    // enters "callee". The sketch rule gives none, because do and call successors come before
    // sketch rules.
    const auto successors = ext::prove_step(generator, context, no_sub_search);
    ASSERT_EQ(successors.size(), 3u);
    EXPECT_EQ(successors[0].status, Status::ADVANCED);
    EXPECT_EQ(module_name(successors[0].context), "main");
    EXPECT_EQ(successors[1].status, Status::DEAD_END);
    EXPECT_EQ(successors[2].status, Status::ADVANCED);
    EXPECT_EQ(module_name(successors[2].context), "callee");
    // The do successor and the call successor come from different rules.
    EXPECT_NE(successors[0].rule->get_index(), successors[2].rule->get_index());

    // Following one execution takes the first of them only.
    auto in_place = context;
    // find_step takes only the first successor in rule order, the unstack.
    const auto result = ext::find_step(generator, in_place, no_sub_search);
    EXPECT_EQ(result.status, Status::ADVANCED);
    EXPECT_EQ(result.rule->get_index(), successors[0].rule->get_index());
    EXPECT_EQ(in_place.get_state().get_index(), successors[0].context.get_state().get_index());
}

TEST_F(ProgramStep, CallByANameMissingFromTheModuleTableIsADeadEnd)
{
    const auto modules = ext::dl::parse_modules(
        { callee_description, main_description(R"((call (:conditions) (:callee "callee") (:arguments (c_top) (c_top))))") }, task.domain, *repository);
    // An empty module list is passed, so "callee" cannot be resolved by name.
    Context context(generator.get_initial_node().get_state(), modules.back(), e.builder, *e.denotations, {}, {});
    // The table still holds one module, "main", the context's own module, even though the list
    // passed was empty.
    ASSERT_EQ(context.get_modules().size(), 1u);
    const auto successors = ext::prove_step(generator, context, no_sub_search);
    ASSERT_EQ(successors.size(), 1u);
    EXPECT_EQ(successors[0].status, Status::DEAD_END);
    // Both forms give DEAD_END, and the context stays in "main".
    EXPECT_EQ(ext::find_step(generator, context, no_sub_search).status, Status::DEAD_END);
    EXPECT_EQ(module_name(context), "main");
}

TEST_F(ProgramStep, OneStepSketchRules)
{
    // Without effects only the memory moves; with an effect the first successor that
    // satisfies it is taken: unstacking c makes a block held.
    const auto context = context_of(R"((sketch (:conditions (greater_zero c_0)) (:effects))
                                      (sketch (:conditions) (:effects (increases c_0))))");
    const auto successors = ext::prove_step(generator, context, no_sub_search);
    ASSERT_EQ(successors.size(), 1u);
    EXPECT_EQ(successors[0].status, Status::ADVANCED);
    EXPECT_NE(successors[0].context.get_state().get_index().value, initial_state());
    EXPECT_EQ(successors[0].state_transition->cost, 1.0);

    // c_0 = 0 holds at the start and the rule has no effects, so only the memory moves, to m1. The
    // state is unchanged and no transition is recorded.
    const auto memory_only = context_of(R"((sketch (:conditions (equal_zero c_0)) (:effects)))");
    const auto moved = ext::prove_step(generator, memory_only, no_sub_search);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].status, Status::ADVANCED);
    EXPECT_EQ(moved[0].context.get_state().get_index().value, initial_state());
    EXPECT_EQ(memory_state_name(moved[0].context), "m1");
    EXPECT_FALSE(moved[0].state_transition);
    EXPECT_TRUE(moved[0].labeled_nodes.empty());
}

TEST_F(ProgramStep, SketchRulesBeyondOneStepGoToTheSubSearch)
{
    // Putting a block on the table takes two steps from the tower.
    const auto context = context_of(R"((sketch (:conditions) (:effects (increases c_1))))");

    // Unstack c, then put it down: a plan of two steps to an accepted state.
    std::vector<dp::LabeledNode<Tag>> plan;
    auto node = generator.get_initial_node();
    // For each schema name, the first successor with that name is taken. The plan becomes unstack
    // c, then put it down.
    for (const char* action : { "unstack", "put-down" })
    {
        for (const auto& labeled : generator.get_labeled_successor_nodes(node))
        {
            if (schema_name(labeled.get_label()) == action)
            {
                plan.push_back(labeled);
                break;
            }
        }
        // Catches a missing first action. After the second action the size check below catches a
        // missing one.
        ASSERT_FALSE(plan.empty());
        node = plan.back().get_node();
    }
    ASSERT_EQ(plan.size(), 2u);

    // The fixed outcome reports SOLVED, with the reached node and the two-step plan.
    FixedSubSearch solved({ dp::SearchStatus::SOLVED, node, plan });
    const auto successors = ext::prove_step(generator, context, solved);
    EXPECT_EQ(solved.calls, 1);
    ASSERT_EQ(successors.size(), 1u);
    EXPECT_EQ(successors[0].status, Status::ADVANCED);
    EXPECT_EQ(successors[0].context.get_state().get_index(), node.get_state().get_index());
    EXPECT_EQ(memory_state_name(successors[0].context), "m1");
    EXPECT_EQ(successors[0].labeled_nodes.size(), 2u);
    // The cost is the length of the plan: 2 for two steps.
    EXPECT_EQ(successors[0].state_transition->cost, 2.0);
    EXPECT_TRUE(successors[0].rule);

    auto in_place = context;
    const auto found = ext::find_step(generator, in_place, solved);
    EXPECT_EQ(found.status, Status::ADVANCED);
    EXPECT_EQ(in_place.get_state().get_index(), node.get_state().get_index());

    // A goal node that no rule accepts (the initial state) ends the module like a failed search.
    FixedSubSearch not_accepted({ dp::SearchStatus::SOLVED, generator.get_initial_node(), {} });
    EXPECT_EQ(ext::prove_step(generator, context, not_accepted)[0].status, Status::DEAD_END);

    struct Case
    {
        dp::SearchStatus status;
        Status expected;
    };
    // Maps each sub-search status to a step status. OUT_OF_MEMORY is reported as OUT_OF_STATES,
    // and EXHAUSTED and FAILED both end the module.
    for (const auto& c : { Case { dp::SearchStatus::OUT_OF_TIME, Status::OUT_OF_TIME },
                           Case { dp::SearchStatus::OUT_OF_MEMORY, Status::OUT_OF_STATES },
                           Case { dp::SearchStatus::OUT_OF_STATES, Status::OUT_OF_STATES },
                           Case { dp::SearchStatus::EXHAUSTED, Status::DEAD_END },
                           Case { dp::SearchStatus::FAILED, Status::DEAD_END } })
    {
        FixedSubSearch sub_search({ c.status, std::nullopt, {} });
        const auto outcome = ext::prove_step(generator, context, sub_search);
        ASSERT_EQ(outcome.size(), 1u);
        EXPECT_EQ(outcome[0].status, c.expected) << int(c.status);
        // DEAD_END maps to the proof status FAILURE. Every other step status maps to the proof
        // status whose enumerator value is one less.
        EXPECT_EQ(ext::stopping_proof_status(c.expected),
                  c.expected == Status::DEAD_END ? ext::ModuleProgramProofStatus::FAILURE : ext::ModuleProgramProofStatus(int(c.expected) - 1));
        // When the sub-search does not solve, the outcome keeps the initial state.
        EXPECT_EQ(outcome[0].context.get_state().get_index().value, initial_state());
        // Copied, because find_step changes its context and the next case must start from the same
        // root.
        auto copy = context;
        EXPECT_EQ(ext::find_step(generator, copy, sub_search).status, c.expected) << int(c.status);
    }
}

TEST_F(ProgramStep, IteratedWidthSubSearchReachesAStateASketchRuleAccepts)
{
    // Shared, because IteratedWidthSketchSubSearch takes the generator as a shared pointer.
    // prove_step receives the same generator by reference.
    auto shared_generator = std::make_shared<dp::SuccessorGenerator<Tag>>(0, task.lifted.task, execution, task.lifted.states);
    const auto run = [&](const std::string& rules, ext::ModuleProgramSearchOptions<Tag> options)
    {
        const auto modules = ext::dl::parse_modules({ callee_description, main_description(rules) }, task.domain, *repository);
        const Context context(shared_generator->get_initial_node().get_state(), modules.back(), e.builder, *e.denotations, {}, modules);
        ext::IteratedWidthSketchSubSearch<Tag> sub_search(task.lifted.task, shared_generator, std::move(options));
        const auto successors = ext::prove_step(*shared_generator, context, sub_search);
        // prove_step leaves its input context at the initial state and at m0.
        EXPECT_EQ(context.get_state().get_index(), shared_generator->get_initial_node().get_state().get_index());
        EXPECT_EQ(memory_state_name(context), "m0");
        return successors;
    };

    // A block on the table more than before takes two steps from the tower (unstack, put-down).
    ext::ModuleProgramSearchOptions<Tag> options;
    // Arity 1 is enough to reach the two-step state (unstack, then put-down).
    options.max_arity = 1;
    const auto two_steps = run(R"((sketch (:conditions) (:effects (increases c_1))))", options);
    ASSERT_EQ(two_steps.size(), 1u);
    EXPECT_EQ(two_steps[0].status, Status::ADVANCED);
    EXPECT_EQ(memory_state_name(two_steps[0].context), "m1");
    ASSERT_EQ(two_steps[0].labeled_nodes.size(), 2u);
    // The step's new state is the last labelled node of the sub-search's plan.
    EXPECT_EQ(two_steps[0].context.get_state().get_index(), two_steps[0].labeled_nodes.back().get_node().get_state().get_index());
    EXPECT_EQ(schema_name(two_steps[0].labeled_nodes[0].get_label()), "unstack");
    ASSERT_TRUE(two_steps[0].state_transition);
    EXPECT_EQ(two_steps[0].state_transition->cost, 2.0);
    EXPECT_TRUE(two_steps[0].rule);

    // A rule that holds without moving is never met by the sub-search at its start; one that no
    // state satisfies exhausts it, and the entry module ends.
    const auto never = run(R"((sketch (:conditions (greater_zero c_0)) (:effects (increases c_1))))", options);
    ASSERT_EQ(never.size(), 1u);
    EXPECT_EQ(never[0].status, Status::DEAD_END);

    // A state limit the width-bounded runs hit stops the step.
    options.iw_options.max_num_states = 1;
    // Both the iterated-width and the breadth-first limits are set to one state, so whichever
    // search runs stops at once.
    options.brfs_options.max_num_states = 1;
    const auto limited = run(R"((sketch (:conditions) (:effects (increases c_1))))", options);
    ASSERT_EQ(limited.size(), 1u);
    EXPECT_EQ(limited[0].status, Status::OUT_OF_STATES);
}

TEST_F(ProgramStep, PredefinedBlocksProgramRunsItsLoadsAndCalls)
{
    const auto program = ext::dl::ModuleFactory::create_quista_et_al_icaps2024_program(task.domain, *repository);
    // The root context starts at the program's entry module, with the program's modules as the
    // table.
    Context context(generator.get_initial_node().get_state(), ext::get_entry_module(program), e.builder, *e.denotations, {}, ext::get_modules(program));
    EXPECT_EQ(module_name(context), "blocks");
    EXPECT_EQ(context.get_modules().size(), 4u) << "the entry module is in the program's list already";

    // b and c are misplaced: the lowest is loaded and handed to on_table as its one argument.
    ASSERT_EQ(ext::apply_first_load_rule(context), ext::RuleAnswer::APPLIED);
    const auto loaded = context.get_frame().concept_registers[0];
    ASSERT_TRUE(loaded);
    const auto call = ext::find_step(generator, context, no_sub_search);
    EXPECT_EQ(call.status, Status::ADVANCED);
    EXPECT_EQ(module_name(context), "on_table");
    ASSERT_EQ(context.get_frame().arguments.concepts.size(), 1u);
    const auto& argument = context.get_frame().arguments.concepts[0];
    // The single argument of on_table denotes exactly one object, the loaded one.
    const auto bits = argument.get_repository().get_concept_denotation_bits(argument.get_index());
    EXPECT_EQ(bits.count(), 1u);
    EXPECT_TRUE(bits.test(*loaded));

    // Followed without sub-searches, on_table makes its one-step move (c is unstacked),
    // then returns, and blocks loads and calls it again: the execution goes round and
    // round (the cycle that following one execution detects) without error.
    auto status = Status::ADVANCED;
    // Bounded at 200 iterations because the execution cycles. Each iteration applies the first
    // load rule if one applies, and takes a find_step only when none does. APPLIED leaves the
    // status as it was.
    for (int step = 0; step < 200 && (status == Status::ADVANCED || status == Status::RETURNED); ++step)
    {
        const auto load = ext::apply_first_load_rule(context);
        if (load == ext::RuleAnswer::EMPTY_CONCEPT)
            status = Status::DEAD_END;
        else if (load == ext::RuleAnswer::NOT_APPLICABLE)
            status = ext::find_step(generator, context, no_sub_search).status;
    }
    // After 200 iterations the run is still advancing or returning: no dead end was reached and
    // nothing was thrown.
    EXPECT_TRUE(status == Status::ADVANCED || status == Status::RETURNED) << int(status);
    EXPECT_NE(context.get_state().get_index().value, initial_state());
}

TEST_F(ProgramStep, WorkspaceStartsAtTheProgramsEntryModule)
{
    const auto program = ext::dl::ModuleFactory::create_quista_et_al_icaps2024_program(task.domain, *repository);
    // A context built over the lifted task, from which the workspace takes its root.
    velka::datasets::TaskSearchContext<Tag> search_context(task.lifted.task, std::make_shared<quon::ExecutionContext>());
    ext::ModuleProgramSearchWorkspace<Tag> workspace(search_context, program);
    const auto& root = workspace.root_context;
    EXPECT_EQ(module_name(root), "blocks");
    EXPECT_EQ(memory_state_name(root), "m0");
    EXPECT_EQ(root.get_state().get_index(), workspace.initial_node.get_state().get_index());
    EXPECT_EQ(root.get_modules().size(), workspace.modules.size());
    EXPECT_TRUE(root.get_frame_stack().empty());
    // Every concept register starts unset.
    for (const auto& slot : root.get_frame().concept_registers)
        EXPECT_FALSE(slot);
    // The root uses the repository the program was built into, the same pointer the fixture
    // created.
    EXPECT_EQ(root.get_repository(), repository);
    EXPECT_EQ(&root.get_denotation_repository(), workspace.denotation_repository.get());

    velka::datasets::TaskSearchContext<Tag> empty;
    // A default-built search context has no task, and the workspace refuses it with
    // std::invalid_argument.
    EXPECT_THROW(ext::ModuleProgramSearchWorkspace<Tag>(empty, program), std::invalid_argument);
}

TEST_F(ProgramStep, EvaluationErrorsInRulesRaiseAndLeaveTheContextAsItWas)
{
    // The root state binds no arguments, so a module reading one fails in its conditions.
    const std::string reads_argument = R"((module "reads"
    (:arguments (concept "x" 0))
    (:registers)
    (:entry "m0")
    (:memory "m0" "m1")
    (:features (concept c_0 "x" "the argument" (c_argument 0)))
    (:transitions ("m0" "m1" (sketch (:conditions (greater_zero c_0)) (:effects))))))";
    const auto module = ext::dl::parse_module(reads_argument, task.domain, *repository);
    // An empty module list, so the context has only its own module and binds no arguments.
    Context context(generator.get_initial_node().get_state(), module, e.builder, *e.denotations, {}, {});
    try
    {
        ext::prove_step(generator, context, no_sub_search);
        FAIL() << "no error";
    }
    catch (const std::out_of_range& error)
    {
        // The message names the argument identifier and the actual argument count, here 0 and 0.
        EXPECT_STREQ(error.what(), "concept argument identifier 0 is out of range; argument count is 0.");
    }
    // The failed proof step leaves the memory state at m0.
    EXPECT_EQ(memory_state_name(context), "m0");
    EXPECT_THROW(ext::find_step(generator, context, no_sub_search), std::out_of_range);
}

}
}

// The ground instance compiles from the same templates.
template std::vector<velka::kr::ps::ext::ModuleProgramStepSuccessor<dremo::planning::GroundTag>>
velka::kr::ps::ext::prove_step<dremo::planning::GroundTag>(dremo::planning::SuccessorGenerator<dremo::planning::GroundTag>&,
                                                           const velka::kr::ps::ext::EvaluationContext<dremo::planning::GroundTag>&,
                                                           velka::kr::ps::ext::SketchSubSearch<dremo::planning::GroundTag>&);
// These ground-tag instantiations make the ground forms of all four step functions build in this
// unit, since every test above uses only the lifted tag.
template velka::kr::ps::ext::ModuleProgramStepResult<dremo::planning::GroundTag>
velka::kr::ps::ext::find_step<dremo::planning::GroundTag>(dremo::planning::SuccessorGenerator<dremo::planning::GroundTag>&,
                                                          velka::kr::ps::ext::EvaluationContext<dremo::planning::GroundTag>&,
                                                          velka::kr::ps::ext::SketchSubSearch<dremo::planning::GroundTag>&);
template std::vector<velka::kr::ps::ext::ModuleProgramStepSuccessor<dremo::planning::GroundTag>>
velka::kr::ps::ext::collect_load_successors<dremo::planning::GroundTag>(const velka::kr::ps::ext::EvaluationContext<dremo::planning::GroundTag>&);
template velka::kr::ps::ext::RuleAnswer velka::kr::ps::ext::apply_first_load_rule<dremo::planning::GroundTag>(velka::kr::ps::ext::EvaluationContext<dremo::planning::GroundTag>&);
