/*
 * Tests DomainNameResolver against the childsnack domain file. Predicates resolve to their kind
 * and arity, and objects resolve only among the domain's constants. parse_and_store, using this
 * resolver, writes resolved records into a repository created over the domain's repository.
 */
#include "velka/kr/dl/constructor_repository.hpp"
#include "velka/kr/dl/domain_name_resolver.hpp"
#include "velka/kr/dl/parser/builder.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace velka::kr;
using namespace velka::kr::dl;
using dremo::formalism::planning::PlanningDomain;

// Data path supplied by the build through the RORAVOZ_DATA_DIR macro.
const std::string data_dir = RORAVOZ_DATA_DIR;

TEST(DomainNameResolver, PredicatesResolveByKindWithTheirArity)
{
    const auto domain = PlanningDomain::from_file(data_dir + "/childsnack/domain.pddl");
    const DomainNameResolver resolver(domain);
    const auto at = resolver.find_predicate("at");
    ASSERT_TRUE(at);
    EXPECT_EQ(at->kind, PredicateKind::fluent);
    EXPECT_EQ(at->arity, 2u);
    const auto no_gluten = resolver.find_predicate("no_gluten_bread");
    ASSERT_TRUE(no_gluten);
    EXPECT_EQ(no_gluten->kind, PredicateKind::static_);
    EXPECT_FALSE(resolver.find_predicate("nope"));
    // "kitchen" is a domain constant at index 0. "table1" is not among the domain's constants, so
    // it does not resolve.
    EXPECT_EQ(resolver.find_object("kitchen"), std::optional<std::uint32_t>(0));
    EXPECT_FALSE(resolver.find_object("table1")) << "only the domain's constants are known";
}

TEST(DomainNameResolver, DescriptionsOverADomainStoreResolvedRecords)
{
    const auto domain = PlanningDomain::from_file(data_dir + "/childsnack/domain.pddl");
    const DomainNameResolver resolver(domain);
    BasicConstructorRepositoryFactory<ExtFamilyTag> factory;
    auto repository = factory.create(domain.repository);

    const auto index = parse_and_store<ExtFamilyTag, ConceptTag>("(c_some (r_atomic_state \"at\") (c_nominal \"kitchen\"))", resolver, *repository);
    const auto& concept_record = repository->get(index);
    ASSERT_EQ(concept_record.value.tag(), (quon::index_of_v<ExistentialQuantificationTag, category_kind_tags_t<ExtFamilyTag, ConceptTag>>));
    // The description stores exactly one nominal and one fluent atomic-state role, each in its own
    // slot.
    EXPECT_EQ((repository->get_slot<Concept<ExtFamilyTag, NominalTag>>().size()), 1u);
    EXPECT_EQ((repository->get_slot<Role<ExtFamilyTag, AtomicStateTag<FluentTag>>>().size()), 1u);

    // Both descriptions are rejected with invalid_argument; "table1" fails because only constants
    // resolve.
    EXPECT_THROW((parse_and_store<ExtFamilyTag, ConceptTag>("(c_atomic_state \"on\")", resolver, *repository)), std::invalid_argument);
    EXPECT_THROW((parse_and_store<ExtFamilyTag, ConceptTag>("(c_nominal \"table1\")", resolver, *repository)), std::invalid_argument);
}

}
