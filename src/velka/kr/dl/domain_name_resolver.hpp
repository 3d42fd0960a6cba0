#pragma once

#include "dremo/formalism/planning_domain.hpp"
#include "velka/kr/dl/name_resolver.hpp"

namespace velka::kr::dl {

/// Resolves predicate names among the domain's predicates of every kind and object
/// names among the domain's constants.
class DomainNameResolver final : public NameResolver
{
public:
    explicit DomainNameResolver(const dremo::formalism::planning::PlanningDomain& domain) : m_domain(domain) {}

    std::optional<ResolvedPredicate> find_predicate(std::string_view name) const override;
    std::optional<std::uint32_t> find_object(std::string_view name) const override;

private:
    const dremo::formalism::planning::PlanningDomain& m_domain;
};

}
