// Feature generation over the states of small tasks: the invariants of the results and a
// brute-force cross-check against every constructor a tiny grammar derives.

#include "../semantics/fixture.hpp"
#include "velka/kr/dl/cnf_grammar/generate.hpp"
#include "velka/kr/dl/cnf_grammar/text.hpp"
#include "velka/kr/dl/cnf_grammar/translate.hpp"
#include "velka/kr/dl/grammar/planning_domain.hpp"
#include "velka/kr/dl/language/walk.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <stdexcept>

namespace {

using namespace semantics_test;
namespace cnf = velka::kr::dl::cnf_grammar;
namespace plain = velka::kr::dl::grammar;

using Signature = std::vector<std::uint32_t>;

// One task with every state collected, the plain and normal-form constructor repositories, and the
// translated grammar. normal_forms is kept so that a test can add records to it and build another
// GrammarView over it.
struct Setup
{
    std::unique_ptr<semantics_test::Task> task;
    std::shared_ptr<plain::ConstructorRepository> grammars;
    std::shared_ptr<cnf::ConstructorRepository> normal_forms;
    cnf::GrammarView grammar;
    std::vector<dp::StateView<dp::GroundTag>> states;

    static std::unique_ptr<Setup> make(const std::string& folder, const std::string& problem, const std::string& description)
    {
        auto task = semantics_test::Task::from_files(std::string(RORAVOZ_DATA_DIR) + "/" + folder + "/domain.pddl",
                                                     std::string(RORAVOZ_DATA_DIR) + "/" + folder + "/" + problem);
        auto symbols = plain::make_domain_symbols(task->domain);
        auto grammars = plain::ConstructorRepositoryFactory().create(symbols);
        // An empty description selects the built-in grammar specification; any other text is
        // parsed as a grammar.
        const auto parsed = description.empty()
                                ? plain::base::GrammarFactory::create(plain::base::GrammarSpecification::MELVANE_ET_AL_AAAI2021, *symbols, *grammars)
                                : plain::base::parse_grammar(description, *symbols, *grammars);
        auto normal_forms = cnf::ConstructorRepositoryFactory().create(symbols);
        auto grammar = cnf::base::translate(parsed, *normal_forms);
        // States are read only after expand_all, and the loop then takes every state index from 0
        // to states->size().
        task->ground.expand_all();
        std::vector<dp::StateView<dp::GroundTag>> states;
        for (std::uint32_t s = 0; s < task->ground.states->size(); ++s)
            states.push_back(task->ground.state(s));
        return std::unique_ptr<Setup>(new Setup { std::move(task), std::move(grammars), std::move(normal_forms), std::move(grammar), std::move(states) });
    }

    // Each call makes a fresh output repository over the domain's repository, so output->size()
    // counts only what the runs into it create.
    std::shared_ptr<BasicConstructorRepository<BaseFamilyTag>> output() const { return BasicConstructorRepositoryFactory<BaseFamilyTag>().create(task->domain.repository); }
};

/// Number of nodes of a constructor tree, each argument counted where it stands.
template<typename C>
std::uint64_t tree_size(const BasicConstructorRepository<BaseFamilyTag>& repository, quon::Index<Constructor<BaseFamilyTag, C>> index)
{
    // Starts at 1 for this node and adds the size of each argument's subtree. A repeated argument
    // is counted at each place it appears, so (c_and X X) with an atomic X is 3, not 2.
    std::uint64_t size = 1;
    repository.get<Constructor<BaseFamilyTag, C>>(index).value.visit(
        [&](auto kind_index)
        {
            using K = language::index_target_t<std::remove_cvref_t<decltype(kind_index)>>;
            // The visit picks the active kind of the constructor's variant, and for_each_argument
            // walks that kind's argument indices.
            language::for_each_argument<K>(repository.get<K>(kind_index),
                                           [&](auto argument)
                                           {
                                               using X = language::category_of_t<language::index_target_t<std::remove_cvref_t<decltype(argument)>>>;
                                               size += tree_size<X>(repository, argument);
                                           });
        });
    return size;
}

template<typename C, typename Tag>
Signature signature(Evaluator& evaluator, const ConstructorView<BaseFamilyTag, C>& view, const std::vector<dp::StateView<Tag>>& states)
{
    // One denotation index per state, in state order. Equal signatures therefore mean equal
    // denotations on every state given.
    Signature result;
    for (const auto& state : states)
        result.push_back(evaluator.evaluate(view, state).get_index().value);
    return result;
}

template<typename C>
ConstructorView<BaseFamilyTag, C> plain_view(const cnf::FeatureView<BaseFamilyTag, C>& view)
{
    // Rebuilds a plain constructor view from the feature's index and repository, so that the
    // Evaluator can take it.
    return { view.get_index(), view.get_handle().get() };
}

void check_invariants(const Setup& setup, std::uint64_t bound)
{
    auto output = setup.output();
    cnf::GenerateOptions options;
    options.max_syntactic_complexity = bound;
    const auto results = cnf::base::generate(setup.grammar, setup.states, *output, options);
    const auto& statistics = results.statistics;
    EXPECT_EQ(results.status, cnf::GenerateStatus::COMPLETED);
    // Every generated candidate is counted either as pruned or as kept.
    EXPECT_EQ(statistics.num_generated, statistics.num_pruned + statistics.num_kept);
    EXPECT_EQ(statistics.num_kept, results.concepts.size() + results.roles.size() + results.booleans.size() + results.numericals.size());
    EXPECT_GT(results.concepts.size(), 0u);
    EXPECT_GT(results.roles.size(), 0u);
    EXPECT_GT(results.booleans.size(), 0u);
    EXPECT_GT(results.numericals.size(), 0u);

    Evaluator evaluator(setup.task->domain);
    // The check is generic over the category and runs once for each of the four feature lists.
    const auto check = [&]<typename C>(const std::vector<cnf::FeatureView<BaseFamilyTag, C>>& features)
    {
        std::set<Signature> seen;
        for (const auto& feature : features)
        {
            // Kept features must live in the output repository passed to generate.
            EXPECT_EQ(&feature.get_repository(), output.get());
            EXPECT_LE(tree_size<C>(*output, feature.get_index()), bound);
            // Kept features must be pairwise distinct in what they denote over the states.
            EXPECT_TRUE(seen.insert(signature(evaluator, plain_view(feature), setup.states)).second) << "two kept features denote alike";
        }
    };
    check(results.concepts);
    check(results.roles);
    check(results.booleans);
    check(results.numericals);

    // The features of a smaller bound are the first ones of a larger bound.
    auto smaller_output = setup.output();
    // The second run writes into its own fresh output, so its indices reflect only its own
    // creation order.
    options.max_syntactic_complexity = bound - 1;
    const auto smaller = cnf::base::generate(setup.grammar, setup.states, *smaller_output, options);
    // Indices from two fresh outputs match only if both runs created the shared constructors in
    // the same order, so this checks order as well as membership.
    const auto prefix = [&](const auto& small, const auto& large)
    {
        // An ASSERT inside the lambda returns only from the lambda; the remaining category checks
        // still run.
        ASSERT_LE(small.size(), large.size());
        for (std::size_t i = 0; i < small.size(); ++i)
            EXPECT_EQ(small[i].get_index(), large[i].get_index());
    };
    prefix(smaller.concepts, results.concepts);
    prefix(smaller.roles, results.roles);
    prefix(smaller.booleans, results.booleans);
    prefix(smaller.numericals, results.numericals);
}

TEST(Generate, InvariantsOnBlocks) { check_invariants(*Setup::make("blocks4", "p01.pddl", ""), 5); }

TEST(Generate, InvariantsOnGripper) { check_invariants(*Setup::make("gripper", "p01.pddl", ""), 5); }

TEST(Generate, BoundZeroAndTimeLimitZero)
{
    const auto setup = Setup::make("blocks4", "p01.pddl", "");
    auto output = setup->output();
    cnf::GenerateOptions options;
    // Default options make no candidate at all, as the counter shows.
    auto results = cnf::base::generate(setup->grammar, setup->states, *output, options);
    EXPECT_EQ(results.status, cnf::GenerateStatus::COMPLETED);
    EXPECT_EQ(results.statistics.num_generated, 0u);

    options.max_syntactic_complexity = 4;
    // A zero time limit stops the run before any candidate. Because the output is shared with the
    // first run, its staying empty also shows that the first run created nothing.
    options.max_time = std::chrono::nanoseconds(0);
    results = cnf::base::generate(setup->grammar, setup->states, *output, options);
    EXPECT_EQ(results.status, cnf::GenerateStatus::OUT_OF_TIME);
    EXPECT_EQ(results.statistics.num_generated, 0u);
    EXPECT_EQ(output->size(), 0u);
}

// With no states every signature is empty, so all candidates of a category denote alike and only
// one per category is kept.
TEST(Generate, NoStatesKeepsOneFeaturePerCategory)
{
    const auto setup = Setup::make("blocks4", "p01.pddl", "");
    auto output = setup->output();
    cnf::GenerateOptions options;
    options.max_syntactic_complexity = 3;
    // The tag is given explicitly because the empty braces leave it undeducible.
    const auto results = cnf::base::generate<dp::GroundTag>(setup->grammar, {}, *output, options);
    EXPECT_EQ(results.concepts.size(), 1u);
    EXPECT_EQ(results.roles.size(), 1u);
    EXPECT_EQ(results.booleans.size(), 1u);
    EXPECT_EQ(results.numericals.size(), 1u);
}

TEST(Generate, RefusesAnotherDomain)
{
    const auto blocks = Setup::make("blocks4", "p01.pddl", "");
    const auto gripper = Setup::make("gripper", "p01.pddl", "");
    cnf::GenerateOptions options;
    options.max_syntactic_complexity = 3;
    auto output = blocks->output();
    // Blocks states with the gripper grammar and the reverse are both rejected with
    // invalid_argument.
    EXPECT_THROW(cnf::base::generate(blocks->grammar, gripper->states, *output, options), std::invalid_argument);
    EXPECT_THROW(cnf::base::generate(gripper->grammar, blocks->states, *output, options), std::invalid_argument);
    // Neither refused call may write anything into the output.
    EXPECT_EQ(output->size(), 0u);
}

// Every constructor that a tiny grammar derives up to the bound, written out as text.
const std::map<std::string, std::vector<std::vector<std::string>>> tiny_rules {
    { "C", { { "(c_atomic_state \"clear\")" }, { "(c_not ", "C", ")" }, { "(c_and ", "C", " ", "C", ")" }, { "(c_some ", "R", " ", "C", ")" } } },
    { "R", { { "(r_atomic_state \"on\")" }, { "(r_inverse ", "R", ")" } } },
    { "B", { { "(b_nonempty ", "C", ")" } } },
    { "N", { { "(n_count ", "C", ")" } } },
};
// The same rules as tiny_rules in grammar syntax; the two must agree for the cross-check to hold.
const char* tiny_grammar = "((C (c_atomic_state \"clear\" or c_not C or c_and C C or c_some R C)) (R (r_atomic_state \"on\" or r_inverse R))"
                           " (boolean B (b_nonempty C)) (numerical N (n_count C)))";

/// The texts of size exactly `size` derived from a non-terminal.
std::vector<std::string> derive(const std::string& non_terminal, std::uint64_t size)
{
    // For each rule, the non-terminal pieces become arguments. The rule itself costs 1, and the
    // remaining size - 1 is split over the arguments, each taking at least 1. For example,
    // derive("C", 2) gives only (c_not (c_atomic_state "clear")): c_some needs at least 3 and the
    // atomic rule exactly 1.
    std::vector<std::string> texts;
    for (const auto& pieces : tiny_rules.at(non_terminal))
    {
        std::vector<std::string> arguments;
        for (const auto& piece : pieces)
            if (tiny_rules.contains(piece))
                arguments.push_back(piece);
        // The lambda takes itself as a parameter to recurse, and chosen is copied for each branch
        // so that sibling choices do not mix.
        const auto fill = [&](auto& self, std::size_t argument, std::uint64_t left, std::vector<std::string> chosen) -> void
        {
            if (argument == arguments.size())
            {
                // Size left unassigned means the text would be smaller than asked, so it is
                // dropped; sizes are exact.
                if (left != 0)
                    return;
                std::string text;
                std::size_t next = 0;
                for (const auto& piece : pieces)
                    text += tiny_rules.contains(piece) ? chosen[next++] : piece;
                texts.push_back(text);
                return;
            }
            // Each argument takes s >= 1 and derive recurses only on sizes below the current one,
            // so the recursion ends.
            for (std::uint64_t s = 1; s <= left; ++s)
                for (const auto& text : derive(arguments[argument], s))
                {
                    auto more = chosen;
                    more.push_back(text);
                    self(self, argument + 1, left - s, std::move(more));
                }
        };
        // Size 0 derives nothing, and the check keeps size - 1 from wrapping.
        if (size >= 1)
            fill(fill, 0, size - 1, {});
    }
    return texts;
}

template<typename C>
void cross_check(const Setup& setup, const std::string& non_terminal, const std::vector<cnf::FeatureView<BaseFamilyTag, C>>& features, std::uint64_t bound)
{
    Evaluator evaluator(setup.task->domain);
    std::set<Signature> expected;
    for (std::uint64_t size = 1; size <= bound; ++size)
        for (const auto& text : derive(non_terminal, size))
            expected.insert(signature(evaluator, evaluator.parse<C>(text), setup.states));
    std::set<Signature> found;
    for (const auto& feature : features)
        found.insert(signature(evaluator, plain_view(feature), setup.states));
    // Equal sets mean generate finds every distinct denotation the grammar derives up to the
    // bound, and nothing else.
    EXPECT_EQ(found, expected) << non_terminal;
    // No two kept features may share a signature.
    EXPECT_EQ(found.size(), features.size());
}

TEST(Generate, FindsEveryDenotationThatTheGrammarDerives)
{
    const auto setup = Setup::make("blocks4", "p01.pddl", tiny_grammar);
    auto output = setup->output();
    cnf::GenerateOptions options;
    options.max_syntactic_complexity = 6;
    const auto results = cnf::base::generate(setup->grammar, setup->states, *output, options);
    cross_check(*setup, "C", results.concepts, 6);
    cross_check(*setup, "R", results.roles, 6);
    cross_check(*setup, "B", results.booleans, 6);
    cross_check(*setup, "N", results.numericals, 6);
}

// An error in one candidate's evaluation (here a nominal beyond the states' objects, which no
// parsed grammar can name) reaches the caller after the candidates found before it were
// judged, on one thread and on several alike.
TEST(Generate, AnEvaluationErrorReachesTheCallerInItsTurn)
{
    const auto setup = Setup::make("blocks4", "p01.pddl", R"(((C (c_atomic_state "clear" or c_not C))))");
    auto& normal_forms = *setup->normal_forms;
    // A copy of the grammar record gains one rule C -> nominal object 99. The changed copy is
    // interned as a new grammar record, and a view over it is built.
    auto grammar_record = normal_forms.get<cnf::Grammar<cnf::Family>>(setup->grammar.get_index());
    const auto lhs = normal_forms.get<cnf::DerivationRule<cnf::Family, ConceptTag>>(grammar_record.concept_derivation_rules.front()).lhs;
    quon::Data<cnf::Concept<cnf::Family, NominalTag>> nominal {};
    nominal.object = ObjectIndex { 99 };
    quon::Data<cnf::DerivationRule<cnf::Family, ConceptTag>> rule {};
    rule.lhs = lhs;
    rule.rhs = normal_forms.get_or_create_constructor(nominal);
    grammar_record.concept_derivation_rules.push_back(normal_forms.get_or_create(std::move(rule)).first);
    const cnf::GrammarView grammar(normal_forms.get_or_create(std::move(grammar_record)).first, setup->normal_forms);

    std::vector<std::size_t> sizes;
    for (const std::uint32_t threads : { 1u, 4u })
    {
        auto output = setup->output();
        cnf::GenerateOptions options;
        options.max_syntactic_complexity = 3;
        options.num_threads = threads;
        // Both thread counts must end with the same out_of_range from evaluating the nominal.
        EXPECT_THROW(cnf::base::generate(grammar, setup->states, *output, options), std::out_of_range) << threads;
        sizes.push_back(output->size());
    }
    EXPECT_GT(sizes[0], 0u) << "the candidate before the failing one was kept";
    // Equal output sizes show that one thread and four threads created the same constructors
    // before failing.
    EXPECT_EQ(sizes[0], sizes[1]);
}

// The features and their order do not depend on the number of threads: runs on one and on
// several threads into one output repository find the same constructors (a constructor's
// index there is its identity), with the same counts.
struct ThreadCase
{
    const char* folder;
    const char* problem;
    // The value used for max_syntactic_complexity.
    std::uint64_t bound;
};

class ThreadCount : public testing::TestWithParam<ThreadCase>
{
};

TEST_P(ThreadCount, DoesNotChangeTheFeaturesOrTheirOrder)
{
    const auto setup = Setup::make(GetParam().folder, GetParam().problem, "");
    auto output = setup->output();
    cnf::GenerateOptions options;
    options.max_syntactic_complexity = GetParam().bound;
    options.num_threads = 1;
    // Every run writes into this one output, so features and their indices can be compared
    // directly.
    const auto alone = cnf::base::generate(setup->grammar, setup->states, *output, options);
    // The size after the single-thread run is the baseline; a later run may reuse those
    // constructors but must not add any.
    const auto size = output->size();
    for (const std::uint32_t threads : { 2u, 3u, 8u })
    {
        options.num_threads = threads;
        const auto shared = cnf::base::generate(setup->grammar, setup->states, *output, options);
        EXPECT_EQ(output->size(), size) << threads << " threads made constructors that one thread did not";
        EXPECT_EQ(shared.statistics.num_generated, alone.statistics.num_generated);
        EXPECT_EQ(shared.statistics.num_pruned, alone.statistics.num_pruned);
        // Views compare by index and repository, and all runs share one output, so this checks the
        // same constructors in the same order.
        EXPECT_EQ(shared.concepts, alone.concepts) << threads;
        EXPECT_EQ(shared.roles, alone.roles) << threads;
        EXPECT_EQ(shared.booleans, alone.booleans) << threads;
        EXPECT_EQ(shared.numericals, alone.numericals) << threads;
    }
}

INSTANTIATE_TEST_SUITE_P(Generate,
                         ThreadCount,
                         testing::Values(ThreadCase { "blocks4", "p02.pddl", 7 },
                                         ThreadCase { "blocks-derived", "p01.pddl", 7 },
                                         ThreadCase { "gripper", "p01.pddl", 7 },
                                         ThreadCase { "childsnack", "p01.pddl", 6 },
                                         ThreadCase { "pieces", "p01.pddl", 6 }),
                         [](const auto& info) { return std::string(info.param.folder == std::string("blocks-derived") ? "blocks_derived" : info.param.folder); });

}
