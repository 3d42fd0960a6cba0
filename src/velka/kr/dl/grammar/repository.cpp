/*
 * Holds the grammar repository's domain context and instantiates the grammar repository and its
 * factory once, for the extern declarations elsewhere.
 */
#include "velka/kr/dl/grammar/repository.hpp"
#include "velka/kr/dl/language/repository_impl.hpp"

#include <stdexcept>
#include <utility>

namespace velka::kr::dl::grammar {

DomainContext::DomainContext(argument_type domain) : m_domain(std::move(domain))
{
    // Refusing null here lets get_domain dereference without a check.
    if (!m_domain)
        throw std::invalid_argument("A grammar constructor repository needs a planning domain.");
}

}

template class velka::kr::dl::language::FlavourRepository<velka::kr::dl::grammar::GrammarFlavour,
                                                           velka::kr::dl::grammar::RecordKinds,
                                                           velka::kr::dl::grammar::DomainContext>;
template class velka::kr::dl::language::RepositoryFactory<velka::kr::dl::grammar::ConstructorRepository>;
