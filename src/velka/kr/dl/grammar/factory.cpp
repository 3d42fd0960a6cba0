/*
 * Builds grammar text for the one supported specification from a domain's predicates and parses it
 * into the constructor repository. Unary predicates give atomic concepts and binary ones atomic
 * roles; non-static predicates of those arities also give goal versions. Nullary predicates give
 * atomic booleans with no goal variant, and predicates of higher arity give nothing. Fixed
 * composite alternatives follow the atomic ones, and each category's alternatives are joined with
 * " or ".
 */
#include "velka/kr/dl/grammar/factory.hpp"

#include "velka/kr/dl/grammar/parser.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>
#include <vector>

namespace velka::kr::dl::grammar::base {

namespace {

void check(GrammarSpecification specification)
{
    // Every other enumerator is refused, and its value is printed as an integer in the message.
    if (specification != GrammarSpecification::MELVANE_ET_AL_AAAI2021)
        throw std::invalid_argument(fmt::format("Unknown grammar specification {}.", static_cast<std::int32_t>(specification)));
}

/// Goals are stated over the predicates that states change.
bool may_occur_in_goals(const PredicateSymbol& predicate) { return predicate.kind != PredicateKind::static_; }

}

std::string GrammarFactory::create_melvane_et_al_aaai2021_description(const DomainSymbols& domain)
{
    // The two fixed concepts always come first, ahead of the atomic ones.
    std::vector<std::string> concepts { "c_bot", "c_top" };
    std::vector<std::string> roles;
    std::vector<std::string> booleans;
    for (const auto& predicate : domain.get_predicates())
    {
        if (predicate.arity == 1)
        {
            concepts.push_back(fmt::format("c_atomic_state \"{}\"", predicate.name));
            if (may_occur_in_goals(predicate))
                concepts.push_back(fmt::format("c_atomic_goal \"{}\" true", predicate.name));
        }
        else if (predicate.arity == 2)
        {
            roles.push_back(fmt::format("r_atomic_state \"{}\"", predicate.name));
            if (may_occur_in_goals(predicate))
                roles.push_back(fmt::format("r_atomic_goal \"{}\" true", predicate.name));
        }
        else if (predicate.arity == 0)
            booleans.push_back(fmt::format("b_atomic_state \"{}\" true", predicate.name));
    }
    concepts.insert(concepts.end(),
                    { "c_not Concept", "c_and Concept Concept", "c_some Role Concept", "c_all Role Concept" });
    roles.insert(roles.end(), { "r_inverse Role", "r_transitive_closure Role" });
    booleans.insert(booleans.end(), { "b_nonempty Concept", "b_nonempty Role" });
    const std::vector<std::string> numericals { "n_count Concept", "n_count Role", "n_distance Concept Role Concept" };

    // For example, a domain with a single unary fluent predicate p gives the concept line (concept
    // Concept (c_bot or c_top or c_atomic_state "p" or c_atomic_goal "p" true or c_not Concept or
    // ...)).
    return fmt::format("(\n"
                       "    (concept Concept ({}))\n"
                       "    (role Role ({}))\n"
                       "    (boolean Boolean ({}))\n"
                       "    (numerical Numerical ({}))\n"
                       ")\n",
                       fmt::join(concepts, " or "),
                       fmt::join(roles, " or "),
                       fmt::join(booleans, " or "),
                       fmt::join(numericals, " or "));
}

GrammarView GrammarFactory::create_melvane_et_al_aaai2021(const DomainSymbols& domain, ConstructorRepository& repository)
{
    return parse_grammar(create_melvane_et_al_aaai2021_description(domain), domain, repository);
}

GrammarView GrammarFactory::create(GrammarSpecification specification, const DomainSymbols& domain, ConstructorRepository& repository)
{
    // Checked first, so an unknown specification throws before parsing adds any records to the
    // repository.
    check(specification);
    return create_melvane_et_al_aaai2021(domain, repository);
}

std::string GrammarFactory::create_description(GrammarSpecification specification, const DomainSymbols& domain)
{
    check(specification);
    return create_melvane_et_al_aaai2021_description(domain);
}

}
