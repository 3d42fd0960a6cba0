// The base kinds through the module engine's evaluator agree with the semantics
// evaluator on every state of small tasks; deep trees evaluate on a small stack.

#include "../semantics/random_constructors.hpp"
#include "../run_with_stack.hpp"
#include "fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ext_evaluation_test {
namespace {

// Name is what gtest prints and uses as the test suffix; the two paths give the PDDL domain and
// problem.
struct DifferentialCase
{
    const char* name;
    std::string domain_file;
    std::string problem_file;
};

// Without this overload gtest would print the raw bytes of the struct; only the name is shown.
void PrintTo(const DifferentialCase& c, std::ostream* os) { *os << c.name; }

class AgreesWithSemantics : public ::testing::TestWithParam<DifferentialCase>
{
};

// Expands the whole state space first, then renders each node to text and evaluates that text
// through both evaluators in every state; the first textual mismatch stops the function and
// reports the description and state.
template<typename Tag>
void compare_over_all_states(StateSpace<Tag>& space, Evaluator& base, ExtEvaluator& extension, const std::vector<Node>& nodes)
{
    space.expand_all();
    for (std::uint32_t s = 0; s < space.states->size(); ++s)
        for (const auto& node : nodes)
        {
            const auto description = text(node);
            ASSERT_EQ(extension.evaluate_text(description, extension.context(space.state(s))), base.evaluate_text(description, space.state(s)))
                << description << " in state " << s;
        }
}

// 160 random nodes from a fixed seed, so every run tests the same trees.
TEST_P(AgreesWithSemantics, RandomBaseConstructorsOnEveryState)
{
    const auto task = Task::from_files(GetParam().domain_file, GetParam().problem_file);
    Generator generator(task->domain, 4242);
    std::vector<Node> nodes;
    // The category and the depth both come from i % 4, so concepts always have depth 1, roles 2,
    // booleans 3 and numericals 4, 40 of each.
    for (int i = 0; i < 160; ++i)
    {
        const int depth = 1 + i % 4;
        switch (i % 4)
        {
            case 0: nodes.push_back(generator.concept_(depth)); break;
            case 1: nodes.push_back(generator.role(depth)); break;
            case 2: nodes.push_back(generator.boolean(depth)); break;
            default: nodes.push_back(generator.numerical(depth)); break;
        }
    }
    Evaluator base(task->domain);
    ExtEvaluator extension(task->domain);
    // The same nodes are checked on both the ground and the lifted state spaces.
    compare_over_all_states(task->ground, base, extension, nodes);
    compare_over_all_states(task->lifted, base, extension, nodes);
}

// The data directory comes from a macro defined at build time.
const std::string data = RORAVOZ_DATA_DIR;

INSTANTIATE_TEST_SUITE_P(SmallTasks,
                         AgreesWithSemantics,
                         ::testing::Values(DifferentialCase { "blocks3", data + "/blocks3/domain.pddl", data + "/blocks3/p01.pddl" },
                                           DifferentialCase { "gripper", data + "/gripper/domain.pddl", data + "/gripper/p01.pddl" }),
                         [](const auto& info) { return std::string(info.param.name); });

// The deep trees are built record by record with get_or_create_constructor, so only their
// evaluation recurses over the nesting, and that runs on a small stack.
TEST(DeepNesting, RegistersAndArgumentsBelowDeepTreesNeedLittleStack)
{
    using F = ExtFamilyTag;
    const auto task = tiny_task(3);
    ExtEvaluator e(task->domain);
    // 20,000 negations over a register and 20,000 inversions over an argument.
    auto concept_index = e.parse<ConceptTag>("(c_register 0)");
    auto role_index = e.parse<RoleTag>("(r_argument 0)");
    // Both counts are even, so the negations cancel to register 0 and the inversions cancel to
    // argument 0.
    for (int level = 0; level < 20000; ++level)
    {
        quon::Data<kind_t<F, ConceptTag, NegationTag>> negation {};
        negation.arg = concept_index;
        concept_index = e.constructors->get_or_create_constructor(negation);
        quon::Data<kind_t<F, RoleTag, InverseTag>> inverse {};
        inverse.arg = role_index;
        role_index = e.constructors->get_or_create_constructor(inverse);
    }
    // Distance from register 1 along the deep role to the deep concept.
    quon::Data<kind_t<F, NumericalTag, DistanceTag>> distance {};
    distance.lhs = e.parse<ConceptTag>("(c_register 1)");
    distance.mid = role_index;
    distance.rhs = e.parse<ConceptTag>("(c_register 0)");
    const auto distance_index = e.constructors->get_or_create_constructor(distance);

    // The r relation at ground state 0, bound below as role argument 0.
    const auto role_binding = e.evaluate(e.parse<RoleTag>("(r_atomic_state \"r\")"), e.context(task->ground.state(0)));
    std::string concept_text;
    std::string distance_text;
    std::string deep_text;
    // The results are copied out as strings so that the assertions run on the normal stack.
    kr_test::run_with_stack(kr_test::small_stack_bytes, [&] {
        auto context = e.context(task->ground.state(0), ext::ArgumentBindings { {}, { role_binding }, {}, {} });
        context.set_concept_register(0, 2);
        context.set_concept_register(1, 1);
        concept_text = to_string(e.evaluate(concept_index, context));
        distance_text = to_string(e.evaluate(distance_index, context));
    });
    // 20,000 negations of register 0 = {2} give {2} again.
    EXPECT_EQ(concept_text, "concept{2}");
    EXPECT_EQ(distance_text, "2");

    // The DL reader's deepest description evaluates as well; the reader recurses over the
    // nesting, so it gets a large stack of its own.
    std::string description = "(c_register 1)";
    // Levels 1 to 999 add 999 negations, an odd count, so the result is the complement of register
    // 1.
    for (int level = 1; level < 1000; ++level)
        description = "(c_not " + description + ")";
    ext::ExtConstructorIndex<ConceptTag> deep {};
    // 64 MiB (64 << 20 bytes) for the recursive reader.
    kr_test::run_with_stack(std::size_t(64) << 20, [&] { deep = e.parse<ConceptTag>(description); });
    kr_test::run_with_stack(kr_test::small_stack_bytes, [&] {
        auto context = e.context(task->lifted.state(0));
        context.set_concept_register(1, 0);
        deep_text = to_string(e.evaluate(deep, context));
    });
    // Register 1 = object 0, so the complement within three objects is {1, 2}.
    EXPECT_EQ(deep_text, "concept{1, 2}");
}

}
}
