// Conditions and effects over features evaluated in execution states of blocks3: the
// tower c on b on a, whose one successor puts c on the table.

#include "fixture.hpp"
#include "velka/kr/ps/ext/execution/feature_evaluation.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ext_evaluation_test {
namespace {

using Context = ext::BasicEvaluationContext<dp::LiftedTag, RecordRef, RecordRef>;

// kind is a raw number, cast to ConditionKind or EffectKind according to is_condition.
struct FeatureCase
{
    std::string feature;
    bool is_condition;
    std::uint8_t kind;
    bool holds;
};

void PrintTo(const FeatureCase& c, std::ostream* os) { *os << (c.is_condition ? "condition " : "effect ") << int(c.kind) << " " << c.feature; }

class FeatureRules : public ::testing::TestWithParam<FeatureCase>
{
};

// The blocks3 task is loaded once and shared by every case in the process.
std::unique_ptr<Task>& blocks()
{
    static auto task = Task::from_files(std::string(RORAVOZ_DATA_DIR) + "/blocks3/domain.pddl", std::string(RORAVOZ_DATA_DIR) + "/blocks3/p01.pddl");
    return task;
}

// Conditions are read at state 0; effects go from state 0 to state 1, the one successor. The state
// space is expanded so that state 1 exists.
TEST_P(FeatureRules, HoldAsTheirTablesSay)
{
    const auto& c = GetParam();
    auto& task = *blocks();
    task.lifted.expand_all();
    ExtEvaluator e(task.domain);
    Context context(task.lifted.state(0), { 0, "m" }, { 0, "entry" }, e.builder, *e.denotations, {}, {});
    // Register 0 holds object 2, the block c of the tower.
    context.set_concept_register(0, 2);

    // The two characters after '(' choose the category: "c_" and "b_" are parsed as concepts and
    // booleans, anything else, e.g. "n_", as a numerical.
    const auto keyword = c.feature.substr(1, 2);
    const ext::FeatureConstructor feature = keyword == "c_" ? ext::FeatureConstructor(e.parse<ConceptTag>(c.feature))
                                            : keyword == "b_" ? ext::FeatureConstructor(e.parse<BooleanTag>(c.feature))
                                                              : ext::FeatureConstructor(e.parse<NumericalTag>(c.feature));
    if (c.is_condition)
        EXPECT_EQ(ext::condition_holds(ext::ConditionKind(c.kind), *e.constructors, feature, context.make_dl_evaluation_context()), c.holds);
    else
        EXPECT_EQ(ext::effect_holds(ext::EffectKind(c.kind), *e.constructors, feature, ext::make_dl_evaluation_context_pair(context, task.lifted.state(1))),
                  c.holds);
}

const std::string on_table = R"((c_atomic_state "on-table"))";
const std::string on = R"((c_atomic_state "on"))";
const std::string nonempty_on = R"((b_nonempty (c_atomic_state "on")))";
const std::string holding_nothing = R"((b_nonempty (c_bot)))";
// From c (register 0) down to the table: 2 in the tower, 0 once c is on the table.
const std::string depth_of_c = R"((n_distance (c_register 0) (r_atomic_state "on") (c_atomic_state "on-table")))";
// From the table upwards to nothing: never reachable.
const std::string unreachable = R"((n_distance (c_atomic_state "on-table") (r_atomic_state "on") (c_bot)))";

// Kinds are given as raw enumerator numbers, and the expected results follow the tower in state 0
// and c on the table in state 1.
const FeatureCase cases[] = {
    { on_table, true, 0, false },
    { on_table, true, 1, true },
    { "(c_and (c_register 0) (c_atomic_state \"on-table\"))", true, 0, true },
    { nonempty_on, true, 2, true },
    { nonempty_on, true, 3, false },
    { depth_of_c, true, 4, false },
    { depth_of_c, true, 5, true },
    { unreachable, true, 5, true },
    { unreachable, true, 4, false },
    { on_table, false, 0, true },
    { on_table, false, 1, false },
    { on_table, false, 2, false },
    { on, false, 1, true },
    { "(c_some (r_atomic_state \"on\") (c_top))", false, 2, false },
    { "(c_register 0)", false, 2, true },
    { nonempty_on, false, 3, true },
    { nonempty_on, false, 4, false },
    { nonempty_on, false, 5, true },
    { holding_nothing, false, 4, true },
    { holding_nothing, false, 5, true },
    { depth_of_c, false, 6, false },
    { depth_of_c, false, 7, true },
    { depth_of_c, false, 8, false },
    { unreachable, false, 8, true },
    { "(n_count (c_atomic_state \"clear\"))", false, 6, true },
};

// Each row becomes one parameterized test of the suite.
INSTANTIATE_TEST_SUITE_P(Blocks3, FeatureRules, ::testing::ValuesIn(cases));

// Errors from evaluation and category mismatches are thrown out of condition_holds and
// effect_holds to the caller.
TEST(FeatureRules, ErrorsReachTheCaller)
{
    auto& task = *blocks();
    ExtEvaluator e(task.domain);
    Context context(task.lifted.state(0), { 0, "m" }, { 0, "entry" }, e.builder, *e.denotations, {}, {});
    const auto dl_context = context.make_dl_evaluation_context();
    // The context binds no arguments, so any numerical argument identifier is out of range.
    const ext::FeatureConstructor argument = e.parse<NumericalTag>("(n_argument 0)");
    try
    {
        ext::condition_holds(ext::ConditionKind::NumericalGreaterZero, *e.constructors, argument, dl_context);
        FAIL() << "no error";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "numerical argument identifier 0 is out of range; argument count is 0.");
    }
    // A condition kind of another feature category than its feature.
    EXPECT_THROW(ext::condition_holds(ext::ConditionKind::ConceptEqualZero, *e.constructors, argument, dl_context), std::invalid_argument);
    // A boolean effect on a numerical feature is refused even when both states of the pair are
    // state 0.
    EXPECT_THROW(ext::effect_holds(ext::EffectKind::BooleanPositive, *e.constructors, argument, ext::make_dl_evaluation_context_pair(context, task.lifted.state(0))),
                 std::invalid_argument);
}

}
}
