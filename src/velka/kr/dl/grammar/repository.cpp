#include "velka/kr/dl/grammar/repository.hpp"

#include <stdexcept>
#include <utility>

namespace velka::kr::dl::grammar {

DomainContext::DomainContext(argument_type domain) : m_domain(std::move(domain))
{
    if (!m_domain)
        throw std::invalid_argument("A grammar constructor repository needs a planning domain.");
}

}
