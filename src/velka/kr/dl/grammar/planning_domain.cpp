/*
 * Builds DomainSymbols, the name table the grammar parser resolves predicates and objects against,
 * from a planning domain. It also gives DomainView overloads of parse_grammar and the
 * GrammarFactory functions, which build such a table and forward to the DomainSymbols versions.
 * check_repository_domain guards the overloads that take a constructor repository: it rejects a
 * domain view from a formalism repository other than the one that constructor repository refers
 * to.
 */
#include "velka/kr/dl/grammar/planning_domain.hpp"

#include <stdexcept>

namespace velka::kr::dl::grammar {

namespace {

// Predicates are added in the order static, fluent, derived, each with its index value, name and
// arity; objects follow with index value and name.
void add_symbols(DomainSymbols& symbols, const quon::formalism::Repository& repository, dremo::formalism::planning::DomainIndex index)
{
    const auto& domain = repository.get(index);
    const auto add = [&](PredicateKind kind, const auto& predicates)
    {
        for (const auto predicate : predicates)
        {
            const auto& record = repository.get(predicate);
            symbols.add_predicate(kind, predicate.value, record.name, record.arity);
        }
    };
    add(PredicateKind::static_, domain.static_predicates);
    add(PredicateKind::fluent, domain.fluent_predicates);
    add(PredicateKind::derived, domain.derived_predicates);
    for (const auto object : domain.objects)
        symbols.add_object(object.value, repository.get(object).name);
}

}

std::shared_ptr<const DomainSymbols> make_domain_symbols(const dremo::formalism::planning::PlanningDomain& domain)
{
    // A domain with a null repository throws std::invalid_argument before any symbol is added.
    if (!domain.repository)
        throw std::invalid_argument("The planning domain holds no repository.");
    auto symbols = std::make_shared<DomainSymbols>(domain.repository);
    add_symbols(*symbols, *domain.repository, domain.domain.get_index());
    return symbols;
}

std::shared_ptr<const DomainSymbols> make_domain_symbols(const DomainView& domain)
{
    // Here no repository is passed to the symbols; the view's repository is only read while the
    // table is filled.
    auto symbols = std::make_shared<DomainSymbols>();
    add_symbols(*symbols, domain.get_repository(), domain.get_index());
    return symbols;
}

}

namespace velka::kr::dl::grammar::base {

void check_repository_domain(const DomainView& domain, const ConstructorRepository& repository)
{
    // When the constructor repository's domain holds no formalism repository, no check is made;
    // otherwise the two repositories must be the same object, compared by address.
    const auto& own = repository.get_domain().get_formalism_repository();
    if (own && own.get() != &domain.get_repository())
        throw std::invalid_argument("The domain is not the planning domain of the grammar constructor repository.");
}

GrammarView parse_grammar(const std::string& description, const DomainView& domain, ConstructorRepository& repository)
{
    check_repository_domain(domain, repository);
    // The symbol table is a temporary that lives until the end of this full expression, so it
    // lasts through the whole parse.
    return parse_grammar(description, *make_domain_symbols(domain), repository);
}

GrammarView GrammarFactory::create(GrammarSpecification specification, const DomainView& domain, ConstructorRepository& repository)
{
    check_repository_domain(domain, repository);
    return create(specification, *make_domain_symbols(domain), repository);
}

std::string GrammarFactory::create_description(GrammarSpecification specification, const DomainView& domain)
{
    // No constructor repository is involved, so no domain check is made.
    return create_description(specification, *make_domain_symbols(domain));
}

GrammarView GrammarFactory::create_melvane_et_al_aaai2021(const DomainView& domain, ConstructorRepository& repository)
{
    // Delegates with the fixed specification, so the domain check happens in create.
    return create(GrammarSpecification::MELVANE_ET_AL_AAAI2021, domain, repository);
}

std::string GrammarFactory::create_melvane_et_al_aaai2021_description(const DomainView& domain)
{
    return create_description(GrammarSpecification::MELVANE_ET_AL_AAAI2021, domain);
}

}
