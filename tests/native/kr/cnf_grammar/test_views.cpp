// Views of normal-form records: text of kind, category and non-terminal views and of the
// rules, the fmt formatter, equality by index and repository number, and the hash.

#include "../grammar/fixtures.hpp"
#include "velka/kr/dl/cnf_grammar/text.hpp"
#include "velka/kr/dl/cnf_grammar/translate.hpp"
#include "velka/kr/dl/grammar/parser.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace cnf = velka::kr::dl::cnf_grammar;
namespace plain = velka::kr::dl::grammar;
using namespace velka::kr::dl;

// Parses a description over the blocks symbols into a plain repository and translates it into a
// normal-form repository from the given factory. repository is declared before grammar, so it
// exists when translate fills it.
struct Translated
{
    std::shared_ptr<const plain::DomainSymbols> symbols = plain::test::blocks_symbols();
    std::shared_ptr<plain::ConstructorRepository> plain_repository = plain::ConstructorRepositoryFactory().create(symbols);
    std::shared_ptr<cnf::ConstructorRepository> repository;
    cnf::GrammarView grammar;

    Translated(const std::string& description, cnf::ConstructorRepositoryFactory& factory) :
        repository(factory.create(symbols)),
        grammar(cnf::base::translate(plain::base::parse_grammar(description, *symbols, *plain_repository), *repository))
    {
    }
};

template<typename X>
cnf::View<X> view(const Translated& translated, std::uint32_t index)
{
    // Builds a view straight from a record index in the translated repository.
    return cnf::View<X>(quon::Index<X>(index), translated.repository);
}

TEST(CnfViews, TextOfKindCategoryAndNonTerminalViews)
{
    cnf::ConstructorRepositoryFactory factory;
    const Translated t(R"(((C (c_some R (c_one_of "b" "a") or c_fillers R or c_at_most 3 R C)) (R (r_atomic_goal "reach" false)))"
                       R"( (boolean B (b_nonempty R))))",
                       factory);
    EXPECT_EQ(cnf::to_text(view<cnf::Concept<cnf::Family, OneOfTag>>(t, 0)), R"((c_one_of "b" "a"))");
    // The c_one_of nested in c_some is lifted into a new non-terminal named 0, so c_some prints
    // that name.
    EXPECT_EQ(cnf::to_text(view<cnf::Concept<cnf::Family, ExistentialQuantificationTag>>(t, 0)), "(c_some R 0)");
    // The role fillers text is printed as it stands, with a space before the closing parenthesis.
    EXPECT_EQ(cnf::to_text(view<cnf::Concept<cnf::Family, RoleFillersTag>>(t, 0)), "(c_fillers R )");
    EXPECT_EQ(cnf::to_text(view<cnf::Constructor<cnf::Family, ConceptTag>>(t, 3)), "(c_at_most 3 R C)");
    EXPECT_EQ(cnf::to_text(view<cnf::Constructor<cnf::Family, RoleTag>>(t, 0)), R"((r_atomic_goal "reach" false))");
    EXPECT_EQ(cnf::to_text(view<cnf::Constructor<cnf::Family, BooleanTag>>(t, 0)), "(b_nonempty R)");
    EXPECT_EQ(cnf::to_text(view<cnf::NonTerminal<cnf::Family, RoleTag>>(t, 0)), "R");
    // The formatter honours width and alignment: the 17-character text is right-aligned in 20.
    EXPECT_EQ(fmt::format("[{:>20}]", view<cnf::Constructor<cnf::Family, ConceptTag>>(t, 3)), "[   (c_at_most 3 R C)]");
    EXPECT_EQ(cnf::format_derivation_rule<ConceptTag>(*t.repository, cnf::DerivationRuleIndex<ConceptTag>(0)), R"((0 (c_one_of "b" "a")))");
    // The grammar text lists the lifted rule for 0 before the C rule.
    EXPECT_TRUE(cnf::to_text(t.grammar).starts_with("(\n    (0 (c_one_of \"b\" \"a\"))\n    (C (c_some R 0))\n"));
}

TEST(CnfViews, AnEmptyVariantRaises)
{
    cnf::ConstructorRepositoryFactory factory;
    auto repository = factory.create(plain::test::blocks_symbols());
    // A value-initialized constructor record holds no alternative in its variant.
    quon::Data<cnf::Constructor<cnf::Family, ConceptTag>> empty {};
    const auto index = repository->get_or_create(empty).first;
    EXPECT_THROW(
        {
            try
            {
                cnf::to_text(cnf::View<cnf::Constructor<cnf::Family, ConceptTag>>(index, repository));
            }
            catch (const std::runtime_error& error)
            {
                // The inner catch checks the message and rethrows, so that EXPECT_THROW still sees
                // the exception.
                EXPECT_STREQ(error.what(), "variant::apply: no value");
                throw;
            }
        },
        std::runtime_error);
}

TEST(CnfViews, EqualityAndHashByIndexAndRepositoryNumber)
{
    cnf::ConstructorRepositoryFactory factory;
    // Both translations come from one factory, so their repositories get different numbers while
    // their records share indices.
    const Translated first("((C (c_bot or c_top)))", factory);
    const Translated second("((C (c_bot or c_top)))", factory);
    using Category = cnf::Constructor<cnf::Family, ConceptTag>;
    EXPECT_EQ(view<Category>(first, 0), view<Category>(first, 0));
    EXPECT_FALSE(view<Category>(first, 0) == view<Category>(first, 1));
    // The same index in another repository is a different view.
    EXPECT_FALSE(view<Category>(first, 0) == view<Category>(second, 0));
    // The hash takes in the repository as well as the index, so the same index hashes differently
    // in the second repository.
    EXPECT_EQ(quon::hash_view(view<Category>(first, 0)), 511152643220ull);
    EXPECT_EQ(quon::hash_view(view<Category>(second, 0)), 511152643221ull);
    EXPECT_EQ(quon::hash_view(view<Category>(first, 1)), 511152649940ull);
    EXPECT_EQ(quon::hash_view(first.grammar), 511152643220ull);
}

}
