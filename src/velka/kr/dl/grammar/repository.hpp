#pragma once

// The grammar constructor repository: the kit's repository over the grammar flavour's
// records, holding the planning domain's names. Repositories live in shared pointers:
// the views handed out hold a share, so a repository outlives them.

#include "quon/view.hpp"
#include "velka/kr/dl/grammar/domain.hpp"
#include "velka/kr/dl/grammar/records.hpp"
#include "velka/kr/dl/language/repository.hpp"

#include <cstdint>
#include <memory>

namespace velka::kr::dl::grammar {

/// What grammar repositories name predicates and objects by; a repository needs one.
class DomainContext
{
public:
    using argument_type = std::shared_ptr<const DomainSymbols>;

    explicit DomainContext(argument_type domain);

    const DomainSymbols& get_domain() const noexcept { return *m_domain; }

private:
    std::shared_ptr<const DomainSymbols> m_domain;
};

VELKA_DL_GRAMMAR_REPOSITORY(GrammarFlavour, DomainContext, GrammarTag<Family>);

/// Hash of a view: its index and its repository's number.
template<typename X>
std::uint64_t hash_view(const View<X>& view) noexcept
{
    return quon::hash_view(view);
}

}

// Instantiated once, in repository.cpp.
extern template class velka::kr::dl::language::FlavourRepository<velka::kr::dl::grammar::GrammarFlavour,
                                                                  velka::kr::dl::grammar::RecordKinds,
                                                                  velka::kr::dl::grammar::DomainContext>;
extern template class velka::kr::dl::language::RepositoryFactory<velka::kr::dl::grammar::ConstructorRepository>;
