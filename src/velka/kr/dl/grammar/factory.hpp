#pragma once

// Grammars known by name. The description of a named grammar is built from the
// planning domain's predicates; `create` parses that description, so a created grammar
// and its description always agree.

#include "dremo/formalism/planning_domain.hpp"
#include "velka/kr/dl/grammar/domain.hpp"
#include "velka/kr/dl/grammar/repository.hpp"

#include <cstdint>
#include <string>

namespace velka::kr::dl::grammar::base {

enum class GrammarSpecification : std::int32_t
{
    MELVANE_ET_AL_AAAI2021 = 0,
};

using DomainView = dremo::formalism::planning::DomainView;

/// Each function takes the planning domain as the planning library's domain view, which must
/// be the planning domain of `repository`, or as its names.
class GrammarFactory
{
public:
    static GrammarView create(GrammarSpecification specification, const DomainView& domain, ConstructorRepository& repository);
    static std::string create_description(GrammarSpecification specification, const DomainView& domain);
    static GrammarView create_melvane_et_al_aaai2021(const DomainView& domain, ConstructorRepository& repository);
    static std::string create_melvane_et_al_aaai2021_description(const DomainView& domain);

    static GrammarView create(GrammarSpecification specification, const DomainSymbols& domain, ConstructorRepository& repository);
    static std::string create_description(GrammarSpecification specification, const DomainSymbols& domain);

    /// The usual feature grammar: atomic state concepts and roles of the unary and binary
    /// predicates, atomic goal concepts and roles of those that states change (fluent and
    /// derived ones), boolean atomic states of the nullary predicates, top and bottom,
    /// negation, conjunction, existential and universal restriction, role inverse and
    /// transitive closure, non-emptiness, count and distance.
    static GrammarView create_melvane_et_al_aaai2021(const DomainSymbols& domain, ConstructorRepository& repository);
    static std::string create_melvane_et_al_aaai2021_description(const DomainSymbols& domain);
};

}
