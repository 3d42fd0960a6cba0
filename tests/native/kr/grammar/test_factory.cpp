/*
 * Checks that GrammarFactory builds its grammar specification from a domain's predicates. The
 * description text follows each predicate's arity and kind. The created grammar must equal what
 * parse_grammar makes of that text, and must read back from its own listing without adding
 * records. It must also print without category markers.
 */
#include "fixtures.hpp"
#include "velka/kr/dl/grammar/factory.hpp"
#include "velka/kr/dl/grammar/parser.hpp"
#include "velka/kr/dl/grammar/text.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace velka::kr::dl::grammar;
using velka::kr::dl::grammar::base::GrammarFactory;
using velka::kr::dl::grammar::base::GrammarSpecification;
using velka::kr::dl::grammar::base::parse_grammar;

namespace {

// Unary predicates become concept alternatives, binary ones role alternatives, and nullary ones
// booleans with polarity true. Static predicates (block, above, ready) get only a state
// alternative, while fluent and derived ones also get a goal alternative with polarity true.
// Within each category the predicates follow the order in which blocks_symbols adds them.
const std::string expected_description =
    "(\n"
    "    (concept Concept (c_bot or c_top or c_atomic_state \"block\" or c_atomic_state \"clear\" or c_atomic_goal \"clear\" true"
    " or c_atomic_state \"holding\" or c_atomic_goal \"holding\" true or c_atomic_state \"tower\" or c_atomic_goal \"tower\" true"
    " or c_not Concept or c_and Concept Concept or c_some Role Concept or c_all Role Concept))\n"
    "    (role Role (r_atomic_state \"above\" or r_atomic_state \"on\" or r_atomic_goal \"on\" true or r_atomic_state \"reach\""
    " or r_atomic_goal \"reach\" true or r_inverse Role or r_transitive_closure Role))\n"
    "    (boolean Boolean (b_atomic_state \"handempty\" true or b_atomic_state \"ready\" true or b_atomic_state \"done\" true"
    " or b_nonempty Concept or b_nonempty Role))\n"
    "    (numerical Numerical (n_count Concept or n_count Role or n_distance Concept Role Concept))\n"
    ")\n";

TEST(GrammarFactory, DescriptionListsTheDomainsPredicatesByArity)
{
    const auto symbols = test::blocks_symbols();
    EXPECT_EQ(GrammarFactory::create_melvane_et_al_aaai2021_description(*symbols), expected_description);
    EXPECT_EQ(GrammarFactory::create_description(GrammarSpecification::MELVANE_ET_AL_AAAI2021, *symbols), expected_description);
}

TEST(GrammarFactory, CreatedGrammarIsItsParsedDescriptionAndPrintsWithoutMarkers)
{
    ConstructorRepositoryFactory factory;
    auto repository = test::make_repository(factory);
    const auto& domain = repository->get_domain();
    const auto created = GrammarFactory::create(GrammarSpecification::MELVANE_ET_AL_AAAI2021, domain, *repository);
    const auto size = repository->size();

    EXPECT_EQ(parse_grammar(GrammarFactory::create_description(GrammarSpecification::MELVANE_ET_AL_AAAI2021, domain), domain, *repository),
              created);
    EXPECT_EQ(GrammarFactory::create_melvane_et_al_aaai2021(domain, *repository), created);
    EXPECT_EQ(parse_grammar(to_text(created), domain, *repository), created);
    // All three routes find the records that create already stored, so the repository does not
    // grow.
    EXPECT_EQ(repository->size(), size);

    std::string unmarked = expected_description;
    for (const std::string marker : { "concept ", "role ", "boolean ", "numerical " })
        unmarked.erase(unmarked.find("(" + marker) + 1, marker.size());
    EXPECT_EQ(to_text(created), unmarked);
}

TEST(GrammarFactory, UnknownSpecificationIsRefused)
{
    const auto symbols = test::blocks_symbols();
    // The cast gives a specification value that create_description does not map to any grammar, so
    // it must throw instead.
    EXPECT_THROW(GrammarFactory::create_description(static_cast<GrammarSpecification>(1), *symbols), std::invalid_argument);
}

// With no predicates every atomic alternative drops out, leaving only the constructors built from
// other categories, and the markers still go unprinted.
TEST(GrammarFactory, DomainWithoutPredicatesStillGivesAGrammar)
{
    ConstructorRepositoryFactory factory;
    auto repository = factory.create(std::make_shared<DomainSymbols>());
    const auto grammar = GrammarFactory::create_melvane_et_al_aaai2021(repository->get_domain(), *repository);
    EXPECT_EQ(to_text(grammar),
              "(\n"
              "    (Concept (c_bot or c_top or c_not Concept or c_and Concept Concept or c_some Role Concept or c_all Role Concept))\n"
              "    (Role (r_inverse Role or r_transitive_closure Role))\n"
              "    (Boolean (b_nonempty Concept or b_nonempty Role))\n"
              "    (Numerical (n_count Concept or n_count Role or n_distance Concept Role Concept))\n"
              ")\n");
}

}
