// Every kind that reads registers and argument bindings, on tasks of 0, 3 and 33
// objects, with the errors of identifiers out of range and of empty variants.

#include "fixture.hpp"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace ext_evaluation_test {
namespace {

// Registers are given as (identifier, object) and (identifier, first, second); arguments are
// descriptions, evaluated at the case's state before the run.
struct Setup
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> concept_registers;
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> role_registers;
    std::vector<std::string> concept_arguments;
    std::vector<std::string> role_arguments;
    std::vector<std::string> boolean_arguments;
    std::vector<std::string> numerical_arguments;
};

/// `constructor` is a description, or "#c_register i" / "#r_register i" for a register
/// identifier the reader refuses, "#empty" for a concept with an empty variant and
/// "#c_and empty" for one nested below an intersection. `expected` is the denotation text
/// or "error: " and the message.
struct Case
{
    // Object count of the tiny task: 0, 3 or 33 in the table.
    std::uint32_t objects;
    std::string constructor;
    Setup setup;
    std::string expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.objects << " objects: " << c.constructor; }

class FrameKinds : public ::testing::TestWithParam<Case>
{
};

// Tasks are kept for the whole process, one per object count, so cases of the same size share one
// task.
std::map<std::uint32_t, std::unique_ptr<Task>>& tasks()
{
    static std::map<std::uint32_t, std::unique_ptr<Task>> cache;
    return cache;
}

// Indexing the map creates a null entry on first use, and the task is built then; later calls
// return the same task.
Task& task_of(std::uint32_t n)
{
    auto& task = tasks()[n];
    if (!task)
        task = tiny_task(n);
    return *task;
}

/// Stores a constructor the reader cannot make.
template<typename Tag>
std::string evaluate_raw(ExtEvaluator& e, const std::string& text, const ext::DlEvaluationContext<Tag>& context)
{
    using F = ExtFamilyTag;
    // "#c_register " is 12 characters, so "#c_register 4" gives 4; "#c_and empty" is exactly 12
    // characters and gets 0 instead of reaching stoul with an empty string.
    const auto identifier = text.size() > 12 ? std::uint32_t(std::stoul(text.substr(12))) : 0;
    // The record is stored directly, which skips the range check the reader would apply to the
    // identifier.
    if (text.starts_with("#c_register"))
    {
        quon::Data<kind_t<F, ConceptTag, RegisterTag>> record {};
        record.identifier.value = identifier;
        return to_string(e.evaluate(e.constructors->get_or_create_constructor(record), context));
    }
    if (text.starts_with("#r_register"))
    {
        quon::Data<kind_t<F, RoleTag, RegisterTag>> record {};
        record.identifier.value = identifier;
        return to_string(e.evaluate(e.constructors->get_or_create_constructor(record), context));
    }
    // A default-constructed constructor holds an empty variant; the first member of the pair is
    // its index. It is created for both "#empty" and "#c_and empty".
    const auto empty = e.constructors->get_or_create(quon::Data<Constructor<F, ConceptTag>> {}).first;
    if (text == "#empty")
        return to_string(e.evaluate(ext::ExtConstructorIndex<ConceptTag> { empty }, context));
    // Every other '#' text puts the empty variant below an intersection with c_top, so the error
    // has to come up from a nested evaluation.
    quon::Data<kind_t<F, ConceptTag, IntersectionTag>> record {};
    record.lhs = e.parse<ConceptTag>("(c_top)");
    record.rhs = ext::ExtConstructorIndex<ConceptTag> { empty };
    return to_string(e.evaluate(e.constructors->get_or_create_constructor(record), context));
}

// Sum over the four denotation kinds, compared before and after a failing evaluation.
std::uint64_t interned_total(const ExtEvaluator& e)
{
    const auto& d = *e.denotations;
    return d.size<ConceptTag>() + d.size<RoleTag>() + d.size<BooleanTag>() + d.size<NumericalTag>();
}

// Each description is evaluated in a plain context of the given state, without registers or
// arguments.
template<typename C, typename Tag>
std::vector<DenotationView<C>> bind(ExtEvaluator& e, const std::vector<std::string>& texts, const dp::StateView<Tag>& state)
{
    std::vector<DenotationView<C>> values;
    for (const auto& text : texts)
        values.push_back(e.evaluate(e.parse<C>(text), e.context(state)));
    return values;
}

template<typename Tag>
std::string run_case(const Case& c, const dp::StateView<Tag>& state, ExtEvaluator& e)
{
    // The bindings are evaluated at the same state the case then runs on.
    ext::ArgumentBindings arguments { bind<ConceptTag>(e, c.setup.concept_arguments, state),
                                      bind<RoleTag>(e, c.setup.role_arguments, state),
                                      bind<BooleanTag>(e, c.setup.boolean_arguments, state),
                                      bind<NumericalTag>(e, c.setup.numerical_arguments, state) };
    auto context = e.context(state, std::move(arguments));
    for (const auto& [identifier, object] : c.setup.concept_registers)
        context.set_concept_register(identifier, object);
    for (const auto& [identifier, first, second] : c.setup.role_registers)
        context.set_role_register(identifier, first, second);
    // Snapshot taken after the bindings were interned, so only the case's own evaluation is
    // measured.
    const auto interned = interned_total(e);
    try
    {
        // Texts starting with '#' need constructors the reader cannot make, so they go through
        // evaluate_raw.
        return c.constructor.starts_with("#") ? evaluate_raw(e, c.constructor, context) : e.evaluate_text(c.constructor, context);
    }
    catch (const std::exception& error)
    {
        // A failed evaluation interns nothing and gives its temporaries back.
        EXPECT_EQ(interned_total(e), interned);
        // The builder's scratch concepts, roles and walk must all be empty again after the throw.
        EXPECT_TRUE(e.builder.get_scratch().concepts.empty() && e.builder.get_scratch().roles.empty() && e.builder.get_scratch().walk.empty());
        return std::string("error: ") + error.what();
    }
}

// One evaluator serves both runs, so the lifted run also passes through denotations the ground run
// already interned, and both must give the same text.
TEST_P(FrameKinds, GroundAndLiftedStatesGiveTheExpectedDenotation)
{
    const auto& c = GetParam();
    auto& task = task_of(c.objects);
    ExtEvaluator e(task.domain);
    EXPECT_EQ(run_case(c, task.ground.state(0), e), c.expected) << "ground";
    EXPECT_EQ(run_case(c, task.lifted.state(0), e), c.expected) << "lifted";
}

// For example, n = 3 gives "concept{0, 1, 2}" and n = 0 gives "concept{}".
std::string concept_of_all(std::uint32_t n)
{
    std::string text = "concept{";
    for (std::uint32_t i = 0; i < n; ++i)
        text += (i ? ", " : "") + std::to_string(i);
    return text + "}";
}

const std::string p_atom = R"((c_atomic_state "p"))";
const std::string r_atom = R"((r_atomic_state "r"))";

// Each kind of register has four slots (0 to 3). In state 0 of the three-object task p is {2} and
// r is {(0, 2), (1, 0)}. With 33 objects the universal role has 33 × 33 = 1089 pairs, so the
// complement of one set pair has 1088. 4294967295 is the unreachable distance, and substr(8)
// strips "concept{" so that only objects 0 to 31 remain.
const Case cases[] = {
    // Concept registers: empty, set (object 0 included), out of range.
    { 0, "(c_register 0)", {}, "concept{}" },
    { 3, "(c_register 0)", {}, "concept{}" },
    { 3, "(c_register 3)", { .concept_registers = { { 3, 0 } } }, "concept{0}" },
    { 3, "(c_register 1)", { .concept_registers = { { 1, 2 }, { 0, 1 } } }, "concept{2}" },
    { 33, "(c_register 1)", { .concept_registers = { { 1, 32 } } }, "concept{32}" },
    { 0, "#c_register 4", {}, "error: concept register identifier 4 is out of range; max registers is 4." },
    { 3, "#c_register 4", { .concept_registers = { { 3, 1 } } }, "error: concept register identifier 4 is out of range; max registers is 4." },
    // Role registers.
    { 0, "(r_register 0)", {}, "role{}" },
    { 3, "(r_register 2)", { .role_registers = { { 2, 2, 1 } } }, "role{(2, 1)}" },
    { 33, "(r_register 0)", { .role_registers = { { 0, 32, 0 } } }, "role{(32, 0)}" },
    { 3, "#r_register 7", {}, "error: role register identifier 7 is out of range; max registers is 4." },
    // Concept arguments.
    { 0, "(c_argument 0)", {}, "error: concept argument identifier 0 is out of range; argument count is 0." },
    { 0, "(c_argument 0)", { .concept_arguments = { "(c_top)" } }, "concept{}" },
    { 3, "(c_argument 1)", { .concept_arguments = { "(c_top)", p_atom } }, "concept{2}" },
    { 3, "(c_argument 2)", { .concept_arguments = { "(c_top)", p_atom } }, "error: concept argument identifier 2 is out of range; argument count is 2." },
    { 33, "(c_argument 0)", { .concept_arguments = { "(c_not (c_bot))" } }, concept_of_all(33) },
    // Role arguments.
    { 3, "(r_argument 0)", { .role_arguments = { r_atom } }, "role{(0, 2), (1, 0)}" },
    { 33, "(r_argument 0)", { .role_arguments = { r_atom } }, "role{(0, 32), (1, 0)}" },
    { 3, "(r_argument 1)", { .role_arguments = { r_atom } }, "error: role argument identifier 1 is out of range; argument count is 1." },
    // Boolean arguments.
    { 0, "(b_argument 0)", {}, "error: boolean argument identifier 0 is out of range; argument count is 0." },
    { 0, "(b_argument 1)", { .boolean_arguments = { "(b_nonempty (c_bot))", "(b_nonempty (c_top))" } }, "false" },
    { 3, "(b_argument 1)", { .boolean_arguments = { "(b_nonempty (c_bot))", "(b_nonempty (c_top))" } }, "true" },
    // Numerical arguments.
    { 33, "(n_argument 0)", { .numerical_arguments = { "(n_count (c_top))" } }, "33" },
    { 3,
      "(n_argument 3)",
      { .numerical_arguments = { "(n_count (c_top))", "(n_count (c_bot))", "(n_count (r_universal))" } },
      "error: numerical argument identifier 3 is out of range; argument count is 3." },
    // Registers and arguments below other kinds.
    { 3, "(c_and (c_register 0) (c_argument 0))", { .concept_registers = { { 0, 2 } }, .concept_arguments = { p_atom } }, "concept{2}" },
    { 3, "(c_some (r_argument 0) (c_register 0))", { .concept_registers = { { 0, 2 } }, .role_arguments = { r_atom } }, "concept{0}" },
    { 3, "(n_distance (c_register 0) (r_argument 0) (c_argument 0))", { .concept_registers = { { 0, 1 } }, .concept_arguments = { p_atom }, .role_arguments = { r_atom } }, "2" },
    { 3, "(n_distance (c_register 0) (r_argument 0) (c_argument 0))", { .concept_registers = { { 0, 2 } }, .concept_arguments = { "(c_some (r_atomic_state \"r\") (c_top))" }, .role_arguments = { r_atom } }, "4294967295" },
    { 33, "(n_count (r_complement (r_register 1)))", {}, "1089" },
    { 33, "(n_count (r_complement (r_register 1)))", { .role_registers = { { 1, 5, 6 } } }, "1088" },
    { 0, "(b_nonempty (r_register 0))", {}, "false" },
    { 3, "(b_nonempty (r_inverse (r_register 3)))", { .role_registers = { { 3, 0, 0 } } }, "true" },
    { 3, "(c_or (c_top) (c_argument 5))", { .concept_arguments = { p_atom } }, "error: concept argument identifier 5 is out of range; argument count is 1." },
    // Base kinds keep the bits past the objects clear.
    { 0, "(n_count (c_not (c_bot)))", {}, "0" },
    { 33, "(c_not (c_register 0))", { .concept_registers = { { 0, 32 } } }, "concept{" + concept_of_all(32).substr(8) },
    { 33, "(n_count (r_universal))", {}, "1089" },
    // Empty variants.
    { 3, "#empty", {}, "error: variant::apply: no value" },
    { 3, "#c_and empty", {}, "error: variant::apply: no value" },
};

// Each row runs on ground and lifted state 0 of its task.
INSTANTIATE_TEST_SUITE_P(TinyTasks, FrameKinds, ::testing::ValuesIn(cases));

// Bindings made on a three-object task are refused by contexts of the 33-object task, and a
// register naming object 3 is refused when a three-object context evaluates it.
TEST(FrameKinds, BindingsOfAnotherObjectCountAreRefused)
{
    auto& small = task_of(3);
    auto& large = task_of(33);
    ExtEvaluator e(large.domain);
    ExtEvaluator other(small.domain);
    ext::ArgumentBindings arguments;
    arguments.concepts.push_back(other.evaluate(other.parse<ConceptTag>("(c_top)"), other.context(small.ground.state(0))));
    arguments.roles.push_back(other.evaluate(other.parse<RoleTag>("(r_universal)"), other.context(small.ground.state(0))));
    const auto context = e.context(large.ground.state(0), std::move(arguments));
    EXPECT_THROW(e.evaluate(e.parse<ConceptTag>("(c_argument 0)"), context), std::invalid_argument);
    EXPECT_THROW(e.evaluate(e.parse<RoleTag>("(r_argument 0)"), context), std::invalid_argument);

    auto registers = e.context(small.ground.state(0));
    // Setting object 3 is accepted here; with objects 0 to 2 the range error only comes when the
    // register is evaluated.
    registers.set_concept_register(0, 3);
    ExtEvaluator same(small.domain);
    EXPECT_THROW(same.evaluate(same.parse<ConceptTag>("(c_register 0)"), registers), std::out_of_range);
}

TEST(FrameKinds, FeatureValuesAndInterning)
{
    auto& task = task_of(3);
    ExtEvaluator e(task.domain);
    auto context = e.context(task.ground.state(0));
    // Register 0 = object 1; the distance along r to p = {2} is 2, and {1} ∪ {2} counts 2.
    context.set_concept_register(0, 1);
    const auto distance = e.parse<NumericalTag>("(n_distance (c_register 0) (r_atomic_state \"r\") (c_atomic_state \"p\"))");
    EXPECT_EQ(ext::evaluate_numerical_value(*e.constructors, distance, context), 2u);
    EXPECT_EQ(ext::evaluate_concept_count(*e.constructors, e.parse<ConceptTag>("(c_or (c_register 0) (c_atomic_state \"p\"))"), context), 2u);
    EXPECT_TRUE(ext::evaluate_boolean_value(*e.constructors, e.parse<BooleanTag>("(b_nonempty (c_register 0))"), context));
    EXPECT_FALSE(ext::evaluate_boolean_value(*e.constructors, e.parse<BooleanTag>("(b_nonempty (c_register 1))"), context));

    // Equal values share one record; a repository that has seen both booleans holds two.
    const auto before = e.denotations->size<BooleanTag>();
    // The true and false evaluations above interned one record each, so there are two; the true
    // below adds nothing.
    EXPECT_EQ(before, 2u);
    EXPECT_TRUE(ext::evaluate_boolean_value(*e.constructors, e.parse<BooleanTag>("(b_nonempty (c_top))"), context));
    EXPECT_EQ(e.denotations->size<BooleanTag>(), before);
}

}
}
