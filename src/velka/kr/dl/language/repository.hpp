#pragma once

// The one constructor repository of every DL flavour: one slot per record kind of the
// flavour, the context the flavour needs to name things (the planning formalism
// repository, or the planning domain's names), and the number its factory gave it.
// Repositories live in shared pointers: views hold a share, so a repository outlives
// them.

#include "quon/slot_repository.hpp"
#include "quon/view.hpp"
#include "velka/kr/dl/language/records.hpp"

#include <cstdint>
#include <memory>
#include <utility>

namespace velka::kr::dl::language {

/// Kinds: the flavour's record kinds in slot order. Context: a base class holding what
/// the flavour names things by, constructible from `Context::argument_type`.
template<typename Flavour, typename Kinds, typename Context>
class FlavourRepository :
    public quon::SlotRepository<FlavourRepository<Flavour, Kinds, Context>, Kinds>,
    public Context,
    public std::enable_shared_from_this<FlavourRepository<Flavour, Kinds, Context>>
{
    using Slots = quon::SlotRepository<FlavourRepository<Flavour, Kinds, Context>, Kinds>;

public:
    using flavour = Flavour;
    using context_argument = typename Context::argument_type;

    /// Defined in repository_impl.hpp: each flavour instantiates its repository in one
    /// unit, so the code for its slots is compiled once.
    FlavourRepository(const FlavourRepository* parent, context_argument context, std::uint64_t index);
    ~FlavourRepository();

    /// Empties every slot, first to last; the memory is kept for reuse.
    void clear();

    std::uint64_t get_index() const noexcept { return m_index; }
    /// How often the repository was emptied: after a clear, an index may name another record,
    /// so whoever keeps results by index compares this number too.
    std::uint64_t get_num_clears() const noexcept { return m_num_clears; }

    /// Stores a kind record and the category record that designates it; returns the latter.
    template<typename X>
        requires KindRecordType<X>
    quon::Index<typename Flavour::template constructor<typename KindOf<X>::category>> get_or_create_constructor(quon::Data<X> record)
    {
        using C = typename KindOf<X>::category;
        const auto kind_index = this->get_or_create(record).first;
        quon::Data<typename Flavour::template constructor<C>> constructor {};
        constructor.value = constructor_variant_t<Flavour, C>(kind_index);
        return this->get_or_create(constructor).first;
    }

private:
    std::uint64_t m_index;
    std::uint64_t m_num_clears = 0;
};

/// Numbers the repositories it makes from 0; the number is drawn before the repository
/// is built, so a failed creation still uses it up.
template<typename Repository>
class RepositoryFactory
{
public:
    /// Defined in repository_impl.hpp, with the repository.
    std::shared_ptr<Repository> create(typename Repository::context_argument context);

    std::uint64_t get_next_index() const noexcept { return m_next_index; }

private:
    std::uint64_t m_next_index = 0;
};

/// A record of a repository, named by its index; holds a share of the repository.
template<typename Repository, typename X>
using View = quon::View<quon::Index<X>, std::shared_ptr<Repository>>;

/// The record a view names. A stale index (after the repository was cleared) throws
/// std::out_of_range instead of reading past the stored records.
template<typename X, typename Repository>
const quon::Data<X>& get_data(const quon::View<quon::Index<X>, std::shared_ptr<Repository>>& view)
{
    return view.get_repository().template get<X>(view.get_index());
}

}

// The names of a grammar flavour's repository, declared in the flavour's namespace next to
// its RecordKinds: BasicConstructorRepository<F> and its factory (F is always the base
// family), ConstructorRepository, ConstructorRepositoryPtr, ConstructorRepositoryFactory,
// View<X> for its records and GrammarView for its GRAMMAR_RECORD.
#define VELKA_DL_GRAMMAR_REPOSITORY(FLAVOUR, CONTEXT, GRAMMAR_RECORD) \
    template<typename F> \
    using BasicConstructorRepository = ::velka::kr::dl::language::FlavourRepository<FLAVOUR, RecordKinds, CONTEXT>; \
    using ConstructorRepository = BasicConstructorRepository<::velka::kr::BaseFamilyTag>; \
    using ConstructorRepositoryPtr = ::std::shared_ptr<ConstructorRepository>; \
    template<typename F> \
    using BasicConstructorRepositoryFactory = ::velka::kr::dl::language::RepositoryFactory<BasicConstructorRepository<F>>; \
    using ConstructorRepositoryFactory = BasicConstructorRepositoryFactory<::velka::kr::BaseFamilyTag>; \
    /* A record of the repository, named by its index; holds a share of the repository. */ \
    template<typename X> \
    using View = ::velka::kr::dl::language::View<ConstructorRepository, X>; \
    using GrammarView = View<GRAMMAR_RECORD>; \
    using ::velka::kr::dl::language::get_data
