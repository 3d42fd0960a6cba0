// Execution states: construction, calls and returns, registers, copies, the DL
// evaluation contexts made from them, and the tests of feature values.

#include "fixture.hpp"
#include "velka/kr/ps/ext/execution/feature_evaluation.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ext_evaluation_test {
namespace {

using Context = ext::BasicEvaluationContext<dp::GroundTag, RecordRef, RecordRef>;

// Each test gets its own three-object tiny task and an evaluator over its domain, so registers,
// frames and interned denotations never leak between tests.
struct Frames : ::testing::Test
{
    std::unique_ptr<Task> task = tiny_task(3);
    ExtEvaluator e { task->domain };

    // Builds a context on ground state 0 whose bottom frame runs `module` and starts at memory
    // state {10, "entry"}; the evaluator's builder and denotation repository are shared with it,
    // and the argument bindings and module table are moved in.
    Context make(RecordRef module, std::vector<RecordRef> table, ext::ArgumentBindings arguments = {})
    {
        return Context(task->ground.state(0), module, RecordRef { 10, "entry" }, e.builder, *e.denotations, std::move(arguments), std::move(table));
    }

    // Evaluates a concept in ground state 0 with a plain evaluator context; the tests use it to
    // produce argument bindings, e.g. "(c_top)" gives concept{0, 1, 2} here.
    DenotationView<ConceptTag> concept_value(const std::string& text)
    {
        return e.evaluate(e.parse<ConceptTag>(text), e.context(task->ground.state(0)));
    }
};

// Modules are matched by index: a running module whose index is already in the table adds no entry
// and the table's own record is kept.
TEST_F(Frames, TheRunningModuleJoinsTheModuleTableOnce)
{
    // Index 7 is not in the two-entry table, so it is appended last: 2 + 1 = 3 modules.
    const auto outside = make({ 7, "m" }, { { 1, "a" }, { 2, "b" } });
    ASSERT_EQ(outside.get_modules().size(), 3u);
    EXPECT_EQ(outside.get_modules().back().name, "m");
    EXPECT_EQ(outside.get_frame().memory_state.index, 10u);
    EXPECT_TRUE(outside.get_frame_stack().empty());
    // Index 2 matches the table's second entry, so the size stays 2 and the name is "b", not
    // "b-again".
    const auto inside = make({ 2, "b-again" }, { { 1, "a" }, { 2, "b" } });
    ASSERT_EQ(inside.get_modules().size(), 2u);
    EXPECT_EQ(inside.get_modules()[1].name, "b");
}

// The bottom frame binds one concept argument (all three objects) and sets concept register 2 to
// object 0, so the pop later shows that both come back unchanged.
TEST_F(Frames, ACalleeStartsEmptyAndItsCallerResumesAtTheReturnMemoryState)
{
    auto context = make({ 0, "caller" }, {}, ext::ArgumentBindings { { concept_value("(c_top)") }, {}, {}, {} });
    context.set_concept_register(2, 0);
    // The caller moves to 11 before calling, but it must resume at 12, the return state given to
    // the push, not at 11.
    context.set_memory_state({ 11, "calling" });
    // A context with no pushed frame refuses to pop; the pop runs on a temporary copy, so
    // `context` is left unchanged.
    EXPECT_FALSE(Context(context).pop_call_frame());

    const auto argument = concept_value("(c_atomic_state \"p\")");
    context.push_call_frame({ 1, "callee" }, { 20, "callee entry" }, { 12, "after call" }, ext::ArgumentBindings { { argument, argument }, {}, {}, {} });
    EXPECT_EQ(context.get_frame().module.index, 1u);
    EXPECT_EQ(context.get_frame().memory_state.index, 20u);
    // A callee does not see the caller's registers: every slot starts unset.
    EXPECT_FALSE(context.get_frame().concept_registers[2].has_value());
    EXPECT_EQ(context.get_frame().arguments.concepts.size(), 2u);
    // With register 0 = {1} and argument 1 = p, which is {2} in this state, the union below is {1,
    // 2}.
    context.set_concept_register(0, 1);
    EXPECT_EQ(to_string(ext::evaluate_in_context(context, *e.constructors, e.parse<ConceptTag>("(c_or (c_argument 1) (c_register 0))"))), "concept{1, 2}");
    // The callee has two concept arguments, so only identifiers 0 and 1 are valid.
    EXPECT_THROW(ext::evaluate_in_context(context, *e.constructors, e.parse<ConceptTag>("(c_argument 2)")), std::out_of_range);
    // The per-category forms read the same frame.
    EXPECT_EQ(to_string(ext::evaluate_concept_in_context(context, *e.constructors, e.parse<ConceptTag>("(c_register 0)"))), "concept{1}");
    // The boolean and numerical forms must give the same text as the generic evaluate_in_context.
    EXPECT_EQ(to_string(ext::evaluate_boolean_in_context(context, *e.constructors, e.parse<BooleanTag>("(b_nonempty (c_argument 0))"))),
              to_string(ext::evaluate_in_context(context, *e.constructors, e.parse<BooleanTag>("(b_nonempty (c_argument 0))"))));
    EXPECT_EQ(to_string(ext::evaluate_numerical_in_context(context, *e.constructors, e.parse<NumericalTag>("(n_count (c_argument 1))"))),
              to_string(ext::evaluate_in_context(context, *e.constructors, e.parse<NumericalTag>("(n_count (c_argument 1))"))));
    // No role arguments are bound in the callee, so even identifier 0 is out of range.
    EXPECT_THROW(ext::evaluate_role_in_context(context, *e.constructors, e.parse<RoleTag>("(r_argument 0)")), std::out_of_range);

    // A copy has its own call stack.
    auto copy = context;
    // Popping the copy returns to the caller there only; the original stays in the callee with one
    // saved frame.
    ASSERT_TRUE(copy.pop_call_frame());
    EXPECT_EQ(context.get_frame_stack().size(), 1u);
    EXPECT_EQ(context.get_frame().module.index, 1u);

    EXPECT_EQ(copy.get_frame().module.index, 0u);
    // 12 is the return memory state from the push, not the 11 set before the call.
    EXPECT_EQ(copy.get_frame().memory_state.index, 12u);
    // The caller's register 2 is restored, and register 0, set only in the callee, is not carried
    // back.
    EXPECT_EQ(copy.get_frame().concept_registers[2], 0u);
    EXPECT_FALSE(copy.get_frame().concept_registers[0].has_value());
    ASSERT_EQ(copy.get_frame().arguments.concepts.size(), 1u);
    EXPECT_EQ(to_string(copy.get_frame().arguments.concepts[0]), "concept{0, 1, 2}");
    // Back at the bottom frame, nothing is left to pop.
    EXPECT_FALSE(copy.pop_call_frame());
}

// There are four concept register slots, 0 to 3; setting slot 4 throws and leaves the slots as
// they were.
TEST_F(Frames, RegistersOutOfRangeAreRefusedAndChangeNothing)
{
    auto context = make({ 0, "m" }, {});
    context.set_concept_register(3, 2);
    try
    {
        context.set_concept_register(4, 1);
        FAIL() << "no error";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "concept register identifier 4 is out of range; max registers is 4.");
    }
    // Only slot 3 holds a value, object 2, from the earlier call that was in range.
    const ext::ConceptRegisterSlots expected { std::nullopt, std::nullopt, std::nullopt, 2u };
    EXPECT_EQ(context.get_frame().concept_registers, expected);

    // The concept form hands back each of these values unchanged, the largest 32-bit value
    // included, while the role form below refuses 4 with a message that does not name the
    // identifier.
    for (const std::uint32_t valid : { 0u, 1u, 2u, 3u, 0xFFFFFFFFu })
        EXPECT_EQ(ext::make_register_identifier<ConceptTag>(valid).value, valid);
    try
    {
        ext::make_register_identifier<RoleTag>(4);
        FAIL() << "no error";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "Register identifier index is out of range.");
    }
}

// One frame is viewed through a DL context at each reachable ground state; registers and argument
// bindings belong to the frame, so the results are the same at every state.
TEST_F(Frames, DlEvaluationContextsSeeTheFrameAtAnyState)
{
    auto context = make({ 0, "m" }, {}, ext::ArgumentBindings { { concept_value("(c_atomic_state \"p\")") }, {}, {}, {} });
    context.set_concept_register(1, 0);
    task->ground.expand_all();
    // At least two states are needed, or the loop would only test the state the frame was built
    // on.
    ASSERT_GT(task->ground.states->size(), 1u);
    for (std::uint32_t s = 0; s < task->ground.states->size(); ++s)
    {
        const auto dl_context = context.make_dl_evaluation_context(task->ground.state(s));
        EXPECT_EQ(dl_context.get_state().get_index().value, s);
        // Register 1 = {0} and argument 0 = p evaluated at state 0, i.e. {2}; the binding does not
        // change with s, so the union is always {0, 2}.
        EXPECT_EQ(e.evaluate_text("(c_or (c_register 1) (c_argument 0))", dl_context), "concept{0, 2}");
        EXPECT_EQ(e.evaluate_text("(c_register 0)", dl_context), "concept{}");
    }
    // The DL context is a copy: setting its registers leaves the frame as it was.
    auto dl_context = context.make_dl_evaluation_context();
    dl_context.set_concept_register(0, 2);
    EXPECT_FALSE(context.get_frame().concept_registers[0].has_value());
}

// One row of the condition table: the kind, the feature value as an unsigned number, and whether
// the condition must hold.
struct ConditionCase
{
    ext::ConditionKind kind;
    std::uint64_t value;
    bool holds;
};

// Booleans are passed as 0 or 1 and counts as plain numbers; 0xFFFFFFFF is just a large value, so
// it is greater than zero.
TEST(FeatureTests, ConditionsAndEffectsCompareUnsignedValues)
{
    using K = ext::ConditionKind;
    const ConditionCase conditions[] = {
        { K::ConceptEqualZero, 0, true },        { K::ConceptEqualZero, 1, false },    { K::ConceptGreaterZero, 0, false },
        { K::ConceptGreaterZero, 2, true },      { K::BooleanPositive, 1, true },      { K::BooleanPositive, 0, false },
        { K::BooleanNegative, 0, true },         { K::BooleanNegative, 1, false },     { K::NumericalEqualZero, 0, true },
        { K::NumericalEqualZero, 0xFFFFFFFF, false }, { K::NumericalGreaterZero, 0xFFFFFFFF, true }, { K::NumericalGreaterZero, 0, false },
    };
    for (const auto& c : conditions)
        EXPECT_EQ(ext::condition_holds(c.kind, c.value), c.holds) << int(c.kind) << " " << c.value;

    using E = ext::EffectKind;
    // Source is the value before a transition and target the value after it.
    struct EffectCase
    {
        E kind;
        std::uint64_t source;
        std::uint64_t target;
        bool holds;
    };
    // BooleanPositive holds whenever the target is 1, whatever the source (0 to 1 and 1 to 1 both
    // hold), and numerical changes compare plainly, so 5 to 0xFFFFFFFF is an increase.
    const EffectCase effects[] = {
        { E::ConceptIncreases, 1, 2, true },          { E::ConceptIncreases, 1, 1, false },     { E::ConceptDecreases, 2, 1, true },
        { E::ConceptDecreases, 1, 2, false },         { E::ConceptUnchanged, 1, 1, true },      { E::ConceptUnchanged, 1, 0, false },
        { E::BooleanPositive, 1, 1, true },           { E::BooleanPositive, 0, 1, true },       { E::BooleanPositive, 1, 0, false },
        { E::BooleanNegative, 0, 0, true },           { E::BooleanNegative, 0, 1, false },      { E::BooleanUnchanged, 1, 1, true },
        { E::BooleanUnchanged, 0, 1, false },         { E::NumericalIncreases, 5, 0xFFFFFFFF, true }, { E::NumericalIncreases, 0xFFFFFFFF, 5, false },
        { E::NumericalDecreases, 0xFFFFFFFF, 5, true }, { E::NumericalDecreases, 0, 0, false }, { E::NumericalUnchanged, 0xFFFFFFFF, 0xFFFFFFFF, true },
        { E::NumericalUnchanged, 3, 4, false },
    };
    for (const auto& c : effects)
        EXPECT_EQ(ext::effect_holds(c.kind, c.source, c.target), c.holds) << int(c.kind) << " " << c.source << " -> " << c.target;
    // The positive and negative boolean effects depend only on the target, which is why they
    // report that they do not read the source; only Unchanged needs both values.
    EXPECT_FALSE(ext::effect_reads_source(E::BooleanPositive));
    EXPECT_FALSE(ext::effect_reads_source(E::BooleanNegative));
    EXPECT_TRUE(ext::effect_reads_source(E::BooleanUnchanged));
}

// An unreachable target gives the distance 0xFFFFFFFF, and conditions and effects treat it like
// any other number.
TEST(FeatureTests, TheUnreachableDistanceIsAnOrdinaryNumber)
{
    const auto task = tiny_task(3);
    ExtEvaluator e(task->domain);
    // A lifted state this time; register 0 is object 2.
    auto context = e.context(task->lifted.state(0));
    context.set_concept_register(0, 2);
    // No r-path leads from o2 to the objects with r-successors.
    const auto distance = e.parse<NumericalTag>("(n_distance (c_register 0) (r_atomic_state \"r\") (c_some (r_atomic_state \"r\") (c_top)))");
    const auto value = ext::evaluate_numerical_value(*e.constructors, distance, context);
    EXPECT_EQ(value, 0xFFFFFFFFu);
    EXPECT_TRUE(ext::condition_holds(ext::ConditionKind::NumericalGreaterZero, value));
    EXPECT_FALSE(ext::condition_holds(ext::ConditionKind::NumericalEqualZero, value));
    EXPECT_TRUE(ext::effect_holds(ext::EffectKind::NumericalIncreases, 5, value));
}

}
}
