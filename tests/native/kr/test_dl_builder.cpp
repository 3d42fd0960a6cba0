/*
 * Tests parse_and_store, which turns description text into shared records in a constructor
 * repository and resolves predicate and object names through a NameResolver. A fake resolver
 * supplies fixed tables, and Fixture pairs it with a repository from a factory. store parses text
 * and returns the category record, whose variant tag and value lead to the kind record. The tests
 * cover kind selection by keyword and fields, record sharing, positioned error messages with
 * nothing stored, base-family restrictions, slot layout, factory numbering and clear, deep input
 * on a small stack, and the framed and prefix text writers.
 */
#include "velka/kr/dl/constructor_repository.hpp"
#include "velka/kr/dl/language/constructor_text.hpp"
#include "velka/kr/dl/language/walk.hpp"
#include "velka/kr/dl/parser/builder.hpp"

#include "run_with_stack.hpp"

#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using namespace velka::kr;
using namespace velka::kr::dl;

// Predicate indices are numbered per kind: "on", "ontable" and "above" all have index 0 but differ
// in kind. The transparent std::less<> lets find take a string_view without building a string.
struct FakeResolver final : NameResolver
{
    std::map<std::string, ResolvedPredicate, std::less<>> predicates {
        { "on", { PredicateKind::fluent, 0, 2 } },        { "clear", { PredicateKind::fluent, 1, 1 } },
        { "handempty", { PredicateKind::fluent, 2, 0 } }, { "ontable", { PredicateKind::static_, 0, 1 } },
        { "above", { PredicateKind::derived, 0, 2 } },
    };
    std::map<std::string, std::uint32_t, std::less<>> objects { { "a", 0 }, { "b", 1 } };

    std::optional<ResolvedPredicate> find_predicate(std::string_view name) const override
    {
        const auto it = predicates.find(name);
        // Unknown names give nullopt, which the builder turns into its "has no predicate" error.
        return it == predicates.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<std::uint32_t> find_object(std::string_view name) const override
    {
        const auto it = objects.find(name);
        return it == objects.end() ? std::nullopt : std::optional(it->second);
    }
};

// factory is declared before repository because repository's initialiser calls it; members are
// built in declaration order. nullptr creates the repository without a planning-domain repository.
template<typename F>
struct Fixture
{
    FakeResolver resolver;
    BasicConstructorRepositoryFactory<F> factory;
    std::shared_ptr<BasicConstructorRepository<F>> repository = factory.create(nullptr);

    template<typename C>
    const auto& store(const std::string& text)
    {
        // Returns a reference to the category record stored in the repository, not a copy.
        const auto index = parse_and_store<F, C>(text, resolver, *repository);
        return repository->template get<Constructor<F, C>>(index);
    }
};

// The position of kind tag T in the family's kind list for category C, which is the value a
// category record's variant tag() reports.
template<typename F, typename C, typename T>
constexpr std::uint8_t tag_of = quon::index_of_v<T, category_kind_tags_t<F, C>>;

TEST(DlBuilder, StoresNestedConstructorsWithResolvedPredicates)
{
    Fixture<ExtFamilyTag> fixture;
    const auto& top = fixture.store<ConceptTag>("(c_and (c_atomic_state \"clear\") (c_top))");
    // Once the tag is known, value() is the raw index of the kind record in that kind's own slot.
    ASSERT_EQ(top.value.tag(), (tag_of<ExtFamilyTag, ConceptTag, IntersectionTag>));
    const auto& intersection = fixture.repository->get<Concept<ExtFamilyTag, IntersectionTag>>(quon::Index<Concept<ExtFamilyTag, IntersectionTag>> { top.value.value() });
    const auto& lhs = fixture.repository->get<Constructor<ExtFamilyTag, ConceptTag>>(intersection.lhs);
    EXPECT_EQ(lhs.value.tag(), (tag_of<ExtFamilyTag, ConceptTag, AtomicStateTag<FluentTag>>));
    const auto& atom = fixture.repository->get<Concept<ExtFamilyTag, AtomicStateTag<FluentTag>>>(
        quon::Index<Concept<ExtFamilyTag, AtomicStateTag<FluentTag>>> { lhs.value.value() });
    // "clear" has index 1 in the fake table, so the name was resolved rather than copied.
    EXPECT_EQ(atom.predicate.value, 1u);
    EXPECT_TRUE(atom.polarity) << "an unwritten state polarity is true";
}

TEST(DlBuilder, EqualDescriptionsShareTheirRecords)
{
    Fixture<ExtFamilyTag> fixture;
    const auto first = parse_and_store<ExtFamilyTag, ConceptTag>("(c_some (r_atomic_state \"on\") (c_top))", fixture.resolver, *fixture.repository);
    const auto size = fixture.repository->size();
    // This text drops the outer parentheses, adds line breaks and writes the default polarity true
    // explicitly. It still maps to the same records, so the index is equal and the repository does
    // not grow.
    const auto second = parse_and_store<ExtFamilyTag, ConceptTag>("c_some (r_atomic_state \"on\" true)\n  (c_top)", fixture.resolver, *fixture.repository);
    EXPECT_EQ(first, second);
    EXPECT_EQ(fixture.repository->size(), size);
    // An explicit false polarity makes a different role record, and so a different concept.
    const auto negative = parse_and_store<ExtFamilyTag, ConceptTag>("(c_some (r_atomic_state \"on\" false) (c_top))", fixture.resolver, *fixture.repository);
    EXPECT_NE(first, negative);
}

struct KindCase
{
    const char* text;
    std::uint8_t tag;
};

class ConceptKinds : public testing::TestWithParam<KindCase>
{
};

TEST_P(ConceptKinds, KeywordAndFieldsSelectTheKind)
{
    Fixture<ExtFamilyTag> fixture;
    EXPECT_EQ(fixture.store<ConceptTag>(GetParam().text).value.tag(), GetParam().tag) << GetParam().text;
}

using E = ExtFamilyTag;
// The kind depends on more than the keyword. c_at_least with two fields is unqualified and with
// three is qualified. The predicate's kind picks the atom variant: "ontable" is static and "above"
// is derived. c_one_of with no objects is accepted.
INSTANTIATE_TEST_SUITE_P(
    DlBuilder,
    ConceptKinds,
    testing::Values(KindCase { "(c_at_least 2 (r_atomic_state \"on\"))", tag_of<E, ConceptTag, AtLeastNumberRestrictionTag> },
                    KindCase { "(c_at_least 2 (r_atomic_state \"on\") (c_top))", tag_of<E, ConceptTag, QualifiedAtLeastNumberRestrictionTag> },
                    KindCase { "(c_exactly 0 (r_universal) (c_bot))", tag_of<E, ConceptTag, QualifiedExactNumberRestrictionTag> },
                    KindCase { "(c_atomic_state \"ontable\")", tag_of<E, ConceptTag, AtomicStateTag<StaticTag>> },
                    KindCase { "(c_atomic_goal \"above\" false)", tag_of<E, ConceptTag, AtomicGoalTag<DerivedTag>> },
                    KindCase { "(c_one_of)", tag_of<E, ConceptTag, OneOfTag> },
                    KindCase { "(c_fillers (r_atomic_state \"on\") \"a\" \"b\")", tag_of<E, ConceptTag, RoleFillersTag> },
                    KindCase { "(c_nominal \"b\")", tag_of<E, ConceptTag, NominalTag> },
                    KindCase { "(c_register 3)", tag_of<E, ConceptTag, RegisterTag> },
                    KindCase { "(c_argument 7)", tag_of<E, ConceptTag, ArgumentTag> }));

TEST(DlBuilder, ConceptOrRoleArgumentsKeepTheirCategory)
{
    Fixture<BaseFamilyTag> fixture;
    const auto& count = fixture.store<NumericalTag>("(n_count (r_inverse (r_atomic_state \"on\")))");
    const auto& record = fixture.repository->get<Numerical<BaseFamilyTag, CountTag>>(quon::Index<Numerical<BaseFamilyTag, CountTag>> { count.value.value() });
    // The same count kind accepts either category, and the argument variant records which one was
    // written.
    EXPECT_EQ(record.arg.tag(), 1) << "alternative 1 is a role";
    const auto& nonempty = fixture.store<BooleanTag>("(b_nonempty (c_one_of \"a\"))");
    const auto& boolean = fixture.repository->get<Boolean<BaseFamilyTag, NonemptyTag>>(quon::Index<Boolean<BaseFamilyTag, NonemptyTag>> { nonempty.value.value() });
    EXPECT_EQ(boolean.arg.tag(), 0);
    // Index 0 is valid because each kind has its own slot and this one_of is the first in its
    // slot. "a" resolves to object 0.
    const auto& objects = fixture.repository->get<Concept<BaseFamilyTag, OneOfTag>>(quon::Index<Concept<BaseFamilyTag, OneOfTag>> { 0 }).objects;
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].value, 0u);
}

struct ErrorCase
{
    const char* text;
    const char* message;
};

class BuilderErrors : public testing::TestWithParam<ErrorCase>
{
};

TEST_P(BuilderErrors, NameTheProblemAndStoreNothing)
{
    Fixture<ExtFamilyTag> fixture;
    try
    {
        parse_and_store<ExtFamilyTag, ConceptTag>(GetParam().text, fixture.resolver, *fixture.repository);
        // FAIL() leaves the test body, so the size check below runs only after an expected
        // invalid_argument.
        FAIL() << "no error for " << GetParam().text;
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
    // A failing description must not leave behind records for the sub-constructors parsed before
    // the error.
    EXPECT_EQ(fixture.repository->size(), 0u) << "a failing description stores nothing";
}

INSTANTIATE_TEST_SUITE_P(
    DlBuilder,
    BuilderErrors,
    testing::Values(ErrorCase { "(c_and (c_top) (c_atomic_state \"nope\"))", "line 1, column 32: the planning domain has no predicate \"nope\"" },
                    ErrorCase { "(c_some (r_atomic_state \"clear\") (c_top))",
                                "line 1, column 25: predicate \"clear\" has arity 1, but r_atomic_state needs a predicate of arity at least 2" },
                    ErrorCase { "(c_atomic_state \"handempty\")",
                                "line 1, column 17: predicate \"handempty\" has arity 0, but c_atomic_state needs a predicate of arity at least 1" },
                    ErrorCase { "(c_and (c_top)\n (c_one_of \"a\" \"zz\"))", "line 2, column 16: the planning domain has no object \"zz\"" },
                    ErrorCase { "(c_register 4)", "line 1, column 13: expected a register identifier from 0 to 3, found '4'" }));

TEST(DlBuilder, BaseFamilyRejectsExtensionKeywords)
{
    Fixture<BaseFamilyTag> fixture;
    // c_register and n_argument are extension-only keywords, so the base family raises
    // invalid_argument for them.
    EXPECT_THROW((parse_and_store<BaseFamilyTag, ConceptTag>("(c_register 0)", fixture.resolver, *fixture.repository)), std::invalid_argument);
    EXPECT_THROW((parse_and_store<BaseFamilyTag, NumericalTag>("(n_argument 0)", fixture.resolver, *fixture.repository)), std::invalid_argument);
}

TEST(ConstructorRepository, SlotsOfBothFamilies)
{
    // Pins the slot count and chosen slot positions of each family's record kind list, so
    // reordering the kinds fails here.
    static_assert(constructor_record_kinds_t<ExtFamilyTag>::size == 59);
    static_assert(constructor_record_kinds_t<BaseFamilyTag>::size == 53);
    static_assert(quon::index_of_v<grammar::Concept<ExtFamilyTag, RegisterTag>, constructor_record_kinds_t<ExtFamilyTag>> == 24);
    static_assert(quon::index_of_v<Role<ExtFamilyTag, RegisterTag>, constructor_record_kinds_t<ExtFamilyTag>> == 42);
    static_assert(quon::index_of_v<Boolean<ExtFamilyTag, NonemptyTag>, constructor_record_kinds_t<ExtFamilyTag>> == 50);
    static_assert(quon::index_of_v<Constructor<ExtFamilyTag, NumericalTag>, constructor_record_kinds_t<ExtFamilyTag>> == 58);
    // Folds over the kind list and counts the slots whose pointer_table flag is set; both families
    // have 8.
    const auto pointer_tables = []<typename... Xs>(quon::TypeList<Xs...>) { return (0 + ... + int(quon::RepositorySlot<Xs>::pointer_table)); };
    EXPECT_EQ(pointer_tables(constructor_record_kinds_t<ExtFamilyTag>()), 8);
    EXPECT_EQ(pointer_tables(constructor_record_kinds_t<BaseFamilyTag>()), 8);
}

// Repositories are numbered in creation order. clear empties the records but keeps the number, so
// views built before and after clear share a repository number.
TEST(ConstructorRepository, FactoryNumbersAndClearKeepsTheNumber)
{
    BasicConstructorRepositoryFactory<ExtFamilyTag> factory;
    FakeResolver resolver;
    auto first = factory.create(nullptr);
    auto second = factory.create(nullptr);
    EXPECT_EQ(first->get_index(), 0u);
    EXPECT_EQ(second->get_index(), 1u);
    const auto index = parse_and_store<ExtFamilyTag, RoleTag>("(r_and (r_universal) (r_atomic_goal \"on\" true))", resolver, *first);
    first->clear();
    EXPECT_EQ(first->size(), 0u);
    EXPECT_EQ(first->get_index(), 0u);
    // After clear, the old index names no record, and lookup throws out_of_range.
    EXPECT_THROW((first->get<Constructor<ExtFamilyTag, RoleTag>>(index)), std::out_of_range);
    // Storing the same text again reproduces the old index, so numbering within each slot restarts
    // after clear.
    EXPECT_EQ((parse_and_store<ExtFamilyTag, RoleTag>("(r_and (r_universal) (r_atomic_goal \"on\" true))", resolver, *first)), index);
}

TEST(DlBuilder, DeepestDescriptionStoresAndWalksInASmallStack)
{
    Fixture<ExtFamilyTag> fixture;
    std::string deep;
    for (int i = 0; i < 998; ++i)
        deep += "(c_not ";
    deep += "(c_top)" + std::string(998, ')');
    // Each arm is 998 c_not levels around c_top, 999 constructors deep, and the c_and on top makes
    // 1000 levels. Because the arms are identical, they share records: 999 for one arm plus the
    // root.
    const auto description = "(c_and " + deep + " " + deep + ")";  // 1000 levels, both arms shared

    quon::Index<Constructor<ExtFamilyTag, ConceptTag>> root;
    std::vector<std::uint32_t> visited;
    // Parsing and walking both run within kr_test::small_stack_bytes of stack, so 1000 levels must
    // fit in that budget.
    kr_test::run_with_stack(kr_test::small_stack_bytes,
                   [&]
                   {
                       root = parse_and_store<ExtFamilyTag, ConceptTag>(description, fixture.resolver, *fixture.repository);
                       language::walk_constructors_postorder<ConstructorFlavour<ExtFamilyTag>>(
                           *fixture.repository,
                           root,
                           [&](auto index)
                           {
                               // The callback is instantiated for every index type the walk can
                               // pass. Only the concept category index is expected here; any other
                               // type records a failure.
                               if constexpr (std::is_same_v<decltype(index), quon::Index<Constructor<ExtFamilyTag, ConceptTag>>>)
                                   visited.push_back(index.value);
                               else
                                   ADD_FAILURE() << "only concepts are stored";
                           });
                   });
    ASSERT_EQ(visited.size(), 1000u) << "each shared constructor once";
    // The innermost c_top is stored first and gets index 0, and a post-order walk reaches it
    // first.
    EXPECT_EQ(visited.front(), 0u) << "the innermost constructor, stored first, comes first";
    EXPECT_EQ(visited.back(), root.value);
    // Ascending indices mean each argument is visited before any constructor that holds it.
    EXPECT_TRUE(std::is_sorted(visited.begin(), visited.end())) << "arguments before the constructors holding them";
}

/// Names of the fake resolver, for the text writers.
struct FakeNames
{
    const FakeResolver& resolver;

    // A linear reverse lookup needs the kind as well as the index, because indices repeat across
    // kinds ("on" and "ontable" are both 0). Unknown pairs throw out_of_range.
    std::string predicate_name(PredicateKind kind, std::uint32_t index) const
    {
        for (const auto& [name, predicate] : resolver.predicates)
            if (predicate.kind == kind && predicate.index == index)
                return name;
        throw std::out_of_range("no such predicate");
    }
    std::string object_name(std::uint32_t index) const
    {
        for (const auto& [name, object] : resolver.objects)
            if (object == index)
                return name;
        throw std::out_of_range("no such object");
    }
};

struct TextCase
{
    const char* description;
    const char* framed;
    const char* prefix;
};

class ConstructorTexts : public testing::TestWithParam<TextCase>
{
};

TEST_P(ConstructorTexts, FramedAndPrefixFormsOfTheSameRecords)
{
    Fixture<ExtFamilyTag> fixture;
    const FakeNames names { fixture.resolver };
    const auto index = parse_and_store<ExtFamilyTag, ConceptTag>(GetParam().description, fixture.resolver, *fixture.repository);
    using Flavour = ConstructorFlavour<ExtFamilyTag>;
    EXPECT_EQ((language::constructor_text<Flavour>(*fixture.repository, names, index, language::framed_text)), GetParam().framed);
    EXPECT_EQ((language::constructor_text<Flavour>(*fixture.repository, names, index, language::prefix_text)), GetParam().prefix);
}

// The framed form omits the default true polarity of r_atomic_state but keeps the goal polarity. A
// c_fillers with no objects leaves a space before its closing parenthesis in framed text, and a
// trailing space in prefix text.
INSTANTIATE_TEST_SUITE_P(
    DlText,
    ConstructorTexts,
    testing::Values(TextCase { "c_some (r_atomic_state \"on\" true) (c_atomic_goal \"clear\" true)",
                               "(c_some (r_atomic_state \"on\") (c_atomic_goal \"clear\" true))",
                               "@c_some @r_atomic_state \"on\" @c_atomic_goal \"clear\" true" },
                    TextCase { "(c_and (c_register 0) (c_not (c_top)))", "(c_and (c_register 0) (c_not (c_top)))", "@c_and @c_register 0 @c_not @c_top" },
                    TextCase { "(c_at_least 2 (r_inverse (r_universal)) (c_fillers (r_universal)))",
                               "(c_at_least 2 (r_inverse (r_universal)) (c_fillers (r_universal) ))",
                               "@c_at_least 2 @r_inverse @r_universal @c_fillers @r_universal " },
                    TextCase { "(c_one_of \"b\" \"a\")", "(c_one_of \"b\" \"a\")", "@c_one_of \"b\" \"a\"" }));

}
