#include "fixtures.hpp"
#include "velka/kr/dl/grammar/parser.hpp"
#include "velka/kr/dl/grammar/text.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace velka::kr::dl::grammar;
using velka::kr::dl::grammar::base::parse_grammar;

TEST(GrammarParser, RoundTripSmall)
{
    ConstructorRepositoryFactory factory;
    auto repository = test::make_repository(factory);
    const std::string text = "(\n    (C (c_bot or c_and C (c_top) or D))\n    (D (c_atomic_state \"clear\"))\n)\n";
    const auto grammar = parse_grammar(text, repository->get_domain(), *repository);
    EXPECT_EQ(to_text(grammar), text);
}
