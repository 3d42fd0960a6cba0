// Evaluation of a fixed table of DL features over every state of the full state space
// of 4-operator blocks with 7 blocks, ground and lifted: evaluations per second per
// category (each evaluation computes its whole constructor tree and interns the
// result), the booleans and numericals of at most 7 constructors on their own, the time
// of the whole table, and bytes per interned denotation.
// Usage: semantics_benchmark [data-dir] [problem (default blocks4/bench-7)]
//
// The domain is data/blocks4's with a static predicate and a derived predicate (above:
// the transitive closure of on) added, so that the table can hold all 49 kinds; the
// state space is the same.

#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/search/search.hpp"
#include "velka/kr/dl/domain_name_resolver.hpp"
#include "velka/kr/dl/parser/builder.hpp"
#include "velka/kr/dl/semantics/evaluate.hpp"
#include "velka/kr/dl/semantics/text.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace dp = dremo::planning;
namespace dfp = dremo::formalism::planning;
using namespace velka::kr;
using namespace velka::kr::dl;
using namespace velka::kr::dl::semantics;

namespace {

using Clock = std::chrono::steady_clock;
using F = BaseFamilyTag;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string read_file(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::string replace_once(std::string text, const std::string& what, const std::string& with)
{
    const auto at = text.find(what);
    if (at == std::string::npos)
        throw std::runtime_error("the blocks4 domain has no '" + what + "'");
    return text.replace(at, what.size(), with);
}

// Makes three edits, each at the first match of its text, and throws if any text is missing. The
// requirements gain existential preconditions because the second derived rule uses exists. The
// predicates smaller and above are declared at the front of the predicate list. The rules go just
// before the first action.
std::string extended_domain(const std::string& path)
{
    auto text = read_file(path);
    text = replace_once(text, "(:requirements :strips", "(:requirements :strips :derived-predicates :existential-preconditions");
    text = replace_once(text, "(:predicates", "(:predicates (smaller ?x ?y) (above ?x ?y)");
    // The two rules make above the transitive closure of on. With (on a b) and (on b c), the first
    // rule gives (above a b) and (above b c). The second rule gives (above a c) from (on a b) and
    // (above b c).
    text = replace_once(text,
                        "(:action",
                        "(:derived (above ?x ?y) (on ?x ?y))\n"
                        "  (:derived (above ?x ?y) (exists (?z) (and (on ?x ?z) (above ?z ?y))))\n"
                        "  (:action");
    return text;
}

// The category of each text comes from its two characters after the opening parenthesis. Its size
// is its count of '(', one per constructor. For example, (c_and (c_atomic_state "clear")
// (c_atomic_state "ontable")) has size 3. The last numerical has size 8, so it falls outside the
// "at most 7" figure.
const std::vector<std::string> feature_texts {
    // Concepts.
    R"((c_bot))",
    R"((c_top))",
    R"((c_atomic_state "clear"))",
    R"((c_atomic_state "ontable"))",
    R"((c_atomic_state "holding" false))",
    R"((c_atomic_state "smaller"))",
    R"((c_atomic_state "above"))",
    R"((c_atomic_goal "on" true))",
    R"((c_atomic_goal "on" false))",
    R"((c_atomic_goal "smaller" true))",
    R"((c_atomic_goal "above" true))",
    R"((c_and (c_atomic_state "clear") (c_atomic_state "ontable")))",
    R"((c_or (c_atomic_state "clear") (c_atomic_state "holding")))",
    R"((c_not (c_atomic_state "clear")))",
    R"((c_all (r_atomic_state "on") (c_atomic_goal "on" true)))",
    R"((c_some (r_atomic_state "on") (c_atomic_state "clear")))",
    R"((c_some (r_transitive_closure (r_atomic_state "on")) (c_atomic_state "ontable")))",
    R"((c_at_least 1 (r_atomic_state "on")))",
    R"((c_at_most 0 (r_inverse (r_atomic_state "on"))))",
    R"((c_exactly 1 (r_atomic_state "above")))",
    R"((c_at_least 2 (r_atomic_state "above") (c_not (c_atomic_state "ontable"))))",
    R"((c_at_most 1 (r_atomic_state "above") (c_atomic_state "clear")))",
    R"((c_exactly 0 (r_atomic_state "on") (c_atomic_goal "on" true)))",
    R"((c_subset (r_atomic_state "on") (r_atomic_goal "on" true)))",
    R"((c_same_as (r_atomic_state "on") (r_atomic_goal "on" true)))",
    R"((c_and (c_some (r_atomic_state "on") (c_top)) (c_not (c_some (r_atomic_goal "on" true) (c_top)))))",
    R"((c_some (r_atomic_goal "on" true) (c_and (c_atomic_state "clear") (c_atomic_state "ontable"))))",
    R"((c_all (r_transitive_closure (r_atomic_state "on")) (c_atomic_goal "on" true)))",
    R"((c_same_as (r_transitive_closure (r_atomic_state "on")) (r_transitive_closure (r_atomic_goal "on" true))))",
    R"((c_some (r_inverse (r_atomic_state "on")) (c_atomic_state "holding")))",
    // Roles.
    R"((r_universal))",
    R"((r_atomic_state "on"))",
    R"((r_atomic_state "on" false))",
    R"((r_atomic_state "smaller"))",
    R"((r_atomic_state "above"))",
    R"((r_atomic_goal "on" true))",
    R"((r_atomic_goal "smaller" true))",
    R"((r_atomic_goal "above" true))",
    R"((r_and (r_atomic_state "on") (r_atomic_goal "on" true)))",
    R"((r_or (r_atomic_state "on") (r_atomic_goal "on" true)))",
    R"((r_complement (r_atomic_state "on")))",
    R"((r_inverse (r_atomic_state "on")))",
    R"((r_composition (r_atomic_state "on") (r_atomic_state "on")))",
    R"((r_transitive_closure (r_atomic_state "on")))",
    R"((r_reflexive_transitive_closure (r_atomic_state "on")))",
    R"((r_restriction (r_atomic_state "on") (c_atomic_state "clear")))",
    R"((r_identity (c_atomic_state "clear")))",
    R"((r_transitive_closure (r_or (r_atomic_state "on") (r_inverse (r_atomic_state "on")))))",
    R"((r_composition (r_inverse (r_atomic_goal "on" true)) (r_atomic_state "on")))",
    R"((r_and (r_transitive_closure (r_atomic_state "on")) (r_atomic_state "above")))",
    // Booleans.
    R"((b_atomic_state "handempty" true))",
    R"((b_atomic_state "holding" false))",
    R"((b_atomic_state "smaller" true))",
    R"((b_atomic_state "above" true))",
    R"((b_atomic_goal "on" true))",
    R"((b_atomic_goal "on" false))",
    R"((b_atomic_goal "smaller" true))",
    R"((b_atomic_goal "above" false))",
    R"((b_nonempty (c_atomic_state "holding")))",
    R"((b_nonempty (r_atomic_state "on")))",
    R"((b_nonempty (c_and (c_atomic_state "clear") (c_atomic_state "ontable"))))",
    R"((b_nonempty (c_some (r_atomic_state "on") (c_atomic_state "clear"))))",
    R"((b_nonempty (r_and (r_atomic_state "on") (r_atomic_goal "on" true))))",
    R"((b_nonempty (c_and (c_atomic_goal "on" true) (c_not (c_some (r_atomic_state "on") (c_top))))))",
    R"((b_nonempty (c_some (r_atomic_goal "on" true) (c_atomic_state "holding"))))",
    R"((b_nonempty (r_restriction (r_atomic_state "on") (c_atomic_state "holding"))))",
    R"((b_nonempty (c_subset (r_atomic_state "on") (r_atomic_goal "on" true))))",
    R"((b_nonempty (c_at_least 1 (r_atomic_state "on") (c_atomic_goal "on" true))))",
    R"((b_nonempty (r_composition (r_atomic_state "on") (r_atomic_goal "on" true))))",
    R"((b_nonempty (c_and (c_atomic_state "clear") (c_not (c_atomic_goal "on" false)))))",
    // Numericals.
    R"((n_count (c_atomic_state "clear")))",
    R"((n_count (c_atomic_state "ontable")))",
    R"((n_count (r_atomic_state "on")))",
    R"((n_count (c_some (r_atomic_state "on") (c_atomic_state "clear"))))",
    R"((n_count (r_and (r_atomic_state "on") (r_atomic_goal "on" true))))",
    R"((n_count (c_not (c_atomic_state "clear"))))",
    R"((n_count (r_atomic_state "above")))",
    R"((n_count (c_and (c_atomic_goal "on" true) (c_some (r_atomic_state "on") (c_top)))))",
    R"((n_count (c_same_as (r_atomic_state "on") (r_atomic_goal "on" true))))",
    R"((n_count (r_transitive_closure (r_atomic_state "on"))))",
    R"((n_count (c_all (r_transitive_closure (r_atomic_state "on")) (c_atomic_goal "on" true))))",
    R"((n_count (r_composition (r_atomic_state "on") (r_atomic_state "on"))))",
    R"((n_count (c_some (r_atomic_goal "on" true) (c_atomic_state "clear"))))",
    R"((n_count (c_at_least 1 (r_atomic_state "above") (c_atomic_state "ontable"))))",
    R"((n_count (r_restriction (r_atomic_state "on") (c_atomic_goal "on" true))))",
    R"((n_distance (c_atomic_state "clear") (r_atomic_state "on") (c_atomic_state "ontable")))",
    R"((n_distance (c_atomic_state "holding") (r_atomic_goal "on" true) (c_atomic_state "clear")))",
    R"((n_distance (c_atomic_state "clear") (r_atomic_state "on") (c_atomic_goal "on" true)))",
    R"((n_distance (c_atomic_state "ontable") (r_inverse (r_atomic_state "on")) (c_atomic_state "clear")))",
    R"((n_distance (c_atomic_goal "on" true) (r_atomic_state "on") (c_not (c_atomic_goal "on" true))))",
    R"((n_distance (c_atomic_state "clear") (r_inverse (r_atomic_goal "on" true)) (c_atomic_state "holding")))",
    R"((n_distance (c_atomic_state "clear") (r_or (r_atomic_state "on") (r_inverse (r_atomic_state "on"))) (c_atomic_state "ontable")))",
    R"((n_distance (c_atomic_state "clear") (r_atomic_state "on") (c_some (r_atomic_goal "on" true) (c_top))))",
    R"((n_distance (c_some (r_atomic_state "on") (c_top)) (r_transitive_closure (r_atomic_state "on")) (c_atomic_state "ontable")))",
    R"((n_count (c_some (r_atomic_state "on") (c_some (r_atomic_state "on") (c_some (r_atomic_state "on") (c_atomic_state "ontable"))))))",
};

// Indexed by Feature::category: 0 concept, 1 role, 2 boolean, 3 numerical, the same order the
// switch in run and Run's arrays use.
const char* category_names[] = { "concept", "role", "boolean", "numerical" };

/// One feature: its category, its constructor index, its size (number of constructors).
struct Feature
{
    // 0 to 3 as in category_names; it selects the constructor category in the switch and the slot
    // in Run's arrays.
    int category;
    // The value of the index that parse_and_store or get_or_create_constructor returned, valid
    // only in the constructor repository it was stored in.
    std::uint32_t index;
    // Counted as '(' in the text for parsed features; direct_feature sets 1, and the caller
    // overrides that for records that hold other constructors.
    int size;
    // Used for the SEMANTICS_BENCHMARK_ONLY filter and the verbose per-feature line.
    std::string text;
};

// Per-category totals, indexed by Feature::category.
template<typename Tag>
struct Run
{
    double seconds[4] = {};
    // Each feature adds one evaluation per state, so a category's count is its number of features
    // times the number of states.
    std::uint64_t evaluations[4] = {};
    // Only booleans and numericals of size at most 7 add to these two totals.
    double small_seconds = 0;
    std::uint64_t small_evaluations = 0;
};

// C must be the category that f.index was stored under, because the view reads the constructor as
// that category. The switch in run picks C from f.category. The interned result is discarded; only
// the time counts.
template<typename Tag, typename C>
void evaluate_one(const Feature& f, const BasicConstructorRepository<F>& constructors, const EvaluationContext<F, Tag>& context)
{
    evaluate_and_intern(ConstructorView<F, C>(quon::Index<Constructor<F, C>> { f.index }, &constructors), context);
}

// The time of each run includes making its task, grounding it for a ground run, and expanding the
// whole state space. It then evaluates every feature on every state into a denotation repository
// of its own and reports sizes from that repository.
template<typename Tag>
void run(const char* label, const dfp::Problem& problem, const std::vector<Feature>& features, const BasicConstructorRepository<F>& constructors)
{
    // Started before the task is made, so the printed generation time includes grounding for the
    // ground run.
    auto start = Clock::now();
    std::shared_ptr<dp::Task<Tag>> task;
    auto lifted = std::make_shared<dp::Task<dp::LiftedTag>>(problem.repository, problem.task.get_index());
    // Chosen at compile time; the ground task is made from a lifted task read from the same
    // problem, so both runs have the same state space.
    if constexpr (std::is_same_v<Tag, dp::GroundTag>)
        task = dp::ground(lifted);
    else
        task = lifted;
    auto execution = std::make_shared<quon::ExecutionContext>();
    auto axioms = std::make_shared<dp::AxiomEvaluator<Tag>>(0, task, execution);
    auto states = std::make_shared<dp::StateRepository<Tag>>(0, task, axioms);
    dp::SuccessorGenerator<Tag> generator(0, task, execution, states);
    std::vector<dp::Transition> transitions;
    // Creates the initial state before the loop. The loop rereads states->size() on each pass, so
    // successors that expand adds are expanded in turn until no new state appears.
    states->get_initial_state_index();
    for (std::uint32_t s = 0; s < states->size(); ++s)
        generator.expand(s, transitions);
    const auto num_states = states->size();
    std::printf("%s: %u states generated in %.3f s\n", label, num_states, seconds_since(start));

    // The builder and the denotation repository are shared by every context. All features
    // therefore intern into one repository, and the counts printed after the table cover all of
    // them.
    Builder builder;
    DenotationRepositoryFactory factory;
    auto denotations = factory.create();
    Run<Tag> r;
    // The contexts are made first: a context is made once per state and serves every feature.
    std::vector<EvaluationContext<F, Tag>> contexts;
    // Reserved so that emplacing a context per state does not reallocate the vector.
    contexts.reserve(num_states);
    for (std::uint32_t s = 0; s < num_states; ++s)
        contexts.emplace_back(states->get_state(s), builder, *denotations);
    // Started after the contexts exist, so the whole-table time covers only evaluation.
    const auto table_start = Clock::now();
    // Feature by feature over all states, so that each feature's time is its own.
    for (const auto& f : features)
    {
        const auto feature_start = Clock::now();
        for (const auto& context : contexts)
        {
            // Any category other than 0, 1 or 2 is evaluated as numerical.
            switch (f.category)
            {
                case 0: evaluate_one<Tag, ConceptTag>(f, constructors, context); break;
                case 1: evaluate_one<Tag, RoleTag>(f, constructors, context); break;
                case 2: evaluate_one<Tag, BooleanTag>(f, constructors, context); break;
                default: evaluate_one<Tag, NumericalTag>(f, constructors, context); break;
            }
        }
        const auto elapsed = seconds_since(feature_start);
        // Read once per feature; any value turns on a line with that feature's time.
        if (std::getenv("SEMANTICS_BENCHMARK_VERBOSE"))
            std::printf("    %8.3f s  %s\n", elapsed, f.text.c_str());
        r.seconds[f.category] += elapsed;
        r.evaluations[f.category] += num_states;
        // Categories 2 and 3 are booleans and numericals; for example, a boolean of size 4 counts
        // here, while the size-8 numerical does not.
        if (f.category >= 2 && f.size <= 7)
        {
            r.small_seconds += elapsed;
            r.small_evaluations += num_states;
        }
    }
    const auto table_seconds = seconds_since(table_start);

    std::uint64_t total = 0;
    // Each line divides its category's evaluations by its summed seconds, giving evaluations per
    // second in millions.
    for (int c = 0; c < 4; ++c)
    {
        std::printf("  %-9s %3d features %10llu evaluations in %7.3f s | %7.2f million evaluations/s\n",
                    category_names[c],
                    int(std::count_if(features.begin(), features.end(), [&](const Feature& f) { return f.category == c; })),
                    static_cast<unsigned long long>(r.evaluations[c]),
                    r.seconds[c],
                    r.evaluations[c] / r.seconds[c] / 1e6);
        // After the loop, total equals the number of features times the number of states.
        total += r.evaluations[c];
    }
    std::printf("  booleans and numericals of at most 7 constructors: %7.2f million evaluations/s\n", r.small_evaluations / r.small_seconds / 1e6);
    std::printf("  whole table: %zu features x %u states = %llu evaluations in %.3f s\n",
                features.size(),
                num_states,
                static_cast<unsigned long long>(total),
                table_seconds);

    // Counts of distinct interned denotations per category. Equal results from different features
    // or states intern to one record, so these can be far below total.
    const std::uint64_t records[4] = { denotations->size<ConceptTag>(), denotations->size<RoleTag>(), denotations->size<BooleanTag>(), denotations->size<NumericalTag>() };
    const auto num_records = records[0] + records[1] + records[2] + records[3];
    using Arithmetic = quon::SegmentArithmetic<32>;
    // Estimates the bytes held for count records. It takes the fewest segments whose total
    // capacity reaches count and multiplies that capacity by the record size. It then adds the
    // index at 5 bytes per record scaled by 8/7. For 700 records the index term is 700*5*8/7 =
    // 4000 bytes; multiplying before dividing keeps the integer result exact.
    const auto held = [](std::uint64_t count, std::size_t record_size) {
        std::uint64_t segments = 0;
        while (Arithmetic::total_capacity(segments) < count)
            ++segments;
        // Record storage plus the hash index: 4-byte positions and a control byte, at most 7/8 full.
        return Arithmetic::total_capacity(segments) * record_size + count * 5 * 8 / 7;
    };
    // Concepts and roles use 12-byte records, booleans and numericals 8-byte records.
    const auto store_bytes = held(records[0], 12) + held(records[1], 12) + held(records[2], 8) + held(records[3], 8);
    // The bit vectors are counted apart from the stores; the pool's size, not the record count, is
    // the number of distinct vectors.
    const auto pool_bytes = denotations->get_pool().memory_usage();
    std::printf("  interned: %llu concepts, %llu roles, %llu booleans, %llu numericals; %llu distinct bit vectors in %llu pages\n",
                static_cast<unsigned long long>(records[0]),
                static_cast<unsigned long long>(records[1]),
                static_cast<unsigned long long>(records[2]),
                static_cast<unsigned long long>(records[3]),
                static_cast<unsigned long long>(denotations->get_pool().size()),
                static_cast<unsigned long long>(denotations->get_pool().get_pool().num_pages()));
    // Both parts are divided by the number of interned records across all four categories.
    std::printf("  %.1f bytes per interned denotation (stores %.1f, bit-vector pool %.1f)\n",
                double(store_bytes + pool_bytes) / num_records,
                double(store_bytes) / num_records,
                double(pool_bytes) / num_records);
}

// Makes a feature from a record without parsing. Its category is the position of the record's kind
// in Categories, which has to follow the 0 to 3 order of category_names. get_or_create_constructor
// returns the existing index for an identical record.
template<typename Record>
Feature direct_feature(BasicConstructorRepository<F>& constructors, quon::Data<Record> record, const std::string& text)
{
    using C = typename KindOf<Record>::category;
    return { int(quon::index_of_v<C, Categories>), constructors.get_or_create_constructor(record).value, 1, text };
}

}

// Reads the extended domain and the problem, parses the table into one constructor repository, and
// adds three features built directly. It applies the optional filter and runs the ground and then
// the lifted evaluation. Any exception is printed, and the program returns 1.
int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // The first argument replaces the data directory and the second the problem path below it,
    // given without .pddl.
    const std::string data = argc > 1 ? argv[1] : RORAVOZ_DATA_DIR;
    const std::string name = argc > 2 ? argv[2] : "blocks4/bench-7";
    try
    {
        // The second argument is only the name the domain is known by, since the text does not
        // come from a file of that name.
        const auto domain = dfp::PlanningDomain::from_text(extended_domain(data + "/blocks4/domain.pddl"), "blocks4/domain.pddl (extended)");
        const auto problem = dfp::Problem::from_file(domain, data + "/" + name + ".pddl");
        const DomainNameResolver resolver(domain);
        BasicConstructorRepositoryFactory<F> factory;
        // Shared by both runs; feature indices stay valid across them because the repository is
        // not rebuilt.
        auto constructors = factory.create(domain.repository);

        std::vector<Feature> features;
        for (const auto& text : feature_texts)
        {
            // No text in the table has a parenthesis inside a quoted name, so this count is the
            // number of constructors.
            const auto size = int(std::count(text.begin(), text.end(), '('));
            // For "(c_bot)" this gives "c_"; any prefix other than c_, r_ or b_ is read as
            // numerical.
            const auto keyword = text.substr(1, 2);
            if (keyword == "c_")
                features.push_back({ 0, parse_and_store<F, ConceptTag>(text, resolver, *constructors).value, size, text });
            else if (keyword == "r_")
                features.push_back({ 1, parse_and_store<F, RoleTag>(text, resolver, *constructors).value, size, text });
            else if (keyword == "b_")
                features.push_back({ 2, parse_and_store<F, BooleanTag>(text, resolver, *constructors).value, size, text });
            else
                features.push_back({ 3, parse_and_store<F, NumericalTag>(text, resolver, *constructors).value, size, text });
        }
        // Object kinds over the task's objects (the reader knows only domain constants).
        quon::Data<Concept<F, NominalTag>> nominal {};
        // Object indices are positions in the task's objects, which the text reader cannot name.
        nominal.object = ObjectIndex { 2 };
        features.push_back(direct_feature(*constructors, nominal, "(c_nominal 2)"));
        quon::Data<Concept<F, OneOfTag>> one_of {};
        one_of.objects = { ObjectIndex { 0 }, ObjectIndex { 3 }, ObjectIndex { 5 } };
        features.push_back(direct_feature(*constructors, one_of, "(c_one_of 0 3 5)"));
        quon::Data<Concept<F, RoleFillersTag>> fillers {};
        // The role is stored first so that the fillers record refers to an index already in the
        // repository.
        fillers.role = parse_and_store<F, RoleTag>(R"((r_transitive_closure (r_atomic_state "on")))", resolver, *constructors);
        fillers.objects = { ObjectIndex { 0 } };
        auto fillers_feature = direct_feature(*constructors, fillers, "(c_fillers (r_transitive_closure (r_atomic_state \"on\")) 0)");
        // Counts the fillers constructor and the two constructors in its role, matching how parsed
        // texts are sized.
        fillers_feature.size = 3;
        features.push_back(fillers_feature);

        // SEMANTICS_BENCHMARK_ONLY=<text> keeps the features whose text contains it (for profiling).
        if (const char* only = std::getenv("SEMANTICS_BENCHMARK_ONLY"))
            std::erase_if(features, [&](const Feature& f) { return f.text.find(only) == std::string::npos; });
        // The count printed is after the filter, so it is the number of features both runs
        // evaluate.
        std::printf("%s: %zu features\n", name.c_str(), features.size());
        // Each run makes its own task, state space and denotation repository. The lifted run
        // therefore gains nothing from the ground one except the shared constructors.
        run<dp::GroundTag>("ground", problem, features, *constructors);
        run<dp::LiftedTag>("lifted", problem, features, *constructors);
    }
    catch (const std::exception& e)
    {
        std::printf("error: %s\n", e.what());
        return 1;
    }
    return 0;
}
