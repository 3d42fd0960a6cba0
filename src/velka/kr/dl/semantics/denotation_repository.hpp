#pragma once

// Interns denotations: one stored record per distinct denotation and category, numbered
// 0, 1, 2, ... per category in order of first appearance. Concept and role words are
// kept once per distinct content in a shared pool; the key of a stored concept or role is
// (object count, pool id), so equal bits over different object counts stay apart.

#include "quon/repository_slot.hpp"
#include "quon/view.hpp"
#include "velka/kr/dl/semantics/denotation.hpp"
#include "velka/kr/dl/semantics/raw_vector_pool.hpp"

#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>

namespace velka::kr::dl::semantics {

using BitVectorPool = quon::IndexedRawVectorPool<unsigned int, unsigned int, 1024>;

class DenotationRepository
{
public:
    explicit DenotationRepository(std::uint64_t number) : m_number(number) { clear(); }
    DenotationRepository(const DenotationRepository&) = delete;
    DenotationRepository& operator=(const DenotationRepository&) = delete;

    /// The creation number.
    std::uint64_t get_index() const noexcept { return m_number; }
    const DenotationRepository* get_parent() const noexcept { return nullptr; }
    const DenotationRepository* get_root() const noexcept { return this; }

    /// Interns the value of `temporary`, writes the index into it and returns
    /// (repository, index, whether a record was stored now). Allocates nothing when an
    /// equal denotation is stored already. An error leaves every stored record as it was.
    template<typename C>
    std::tuple<DenotationRepository*, std::uint32_t, bool> get_or_create(Denotation<C>& temporary)
    {
        auto& key = std::get<quon::Data<Denotation<C>>>(m_keys);
        key.index = DenotationIndex<C> {};
        if constexpr (std::is_same_v<C, ConceptTag> || std::is_same_v<C, RoleTag>)
        {
            key.num_objects = temporary.num_objects;
            key.bits_id = m_pool.get_or_create(temporary.bits.data(), temporary.bits.size());
        }
        else
            key.value = temporary.value;
        const auto [index, inserted] = slot<C>().get_or_create(key);
        temporary.index = DenotationIndex<C> { index };
        return { this, index, inserted };
    }

    /// The stored record of an index (std::out_of_range for an index not handed out here).
    template<typename C>
    const quon::Data<Denotation<C>>& get(DenotationIndex<C> index) const
    {
        return slot<C>().get(index.value);
    }

    /// The words of a stored concept denotation.
    ConstBitsetSpan get_concept_denotation_bits(DenotationIndex<ConceptTag> index) const
    {
        const auto& record = get(index);
        return { m_pool[record.bits_id].data(), record.num_objects };
    }

    /// Row a of a stored role denotation (a below its object count, not checked).
    ConstBitsetSpan get_role_denotation_row(DenotationIndex<RoleTag> index, std::uint32_t a) const
    {
        const auto& record = get(index);
        return { m_pool[record.bits_id].data() + std::size_t(a) * num_words(record.num_objects), record.num_objects };
    }

    template<typename C>
    std::uint64_t size() const noexcept
    {
        return slot<C>().size();
    }
    const BitVectorPool& get_pool() const noexcept { return m_pool; }

    /// Empties the boolean, numerical, concept and role stores, then the pool; keeps memory.
    void clear() noexcept
    {
        m_booleans.clear();
        m_numericals.clear();
        m_concepts.clear();
        m_roles.clear();
        m_pool.clear();
        m_keys = {};
    }

private:
    template<typename C>
    quon::RepositorySlot<Denotation<C>>& slot() noexcept
    {
        if constexpr (std::is_same_v<C, RoleTag>)
            return m_roles;
        else if constexpr (std::is_same_v<C, ConceptTag>)
            return m_concepts;
        else if constexpr (std::is_same_v<C, NumericalTag>)
            return m_numericals;
        else
            return m_booleans;
    }
    template<typename C>
    const quon::RepositorySlot<Denotation<C>>& slot() const noexcept
    {
        return const_cast<DenotationRepository*>(this)->slot<C>();
    }

    quon::RepositorySlot<Denotation<RoleTag>> m_roles { nullptr };
    quon::RepositorySlot<Denotation<ConceptTag>> m_concepts { nullptr };
    quon::RepositorySlot<Denotation<NumericalTag>> m_numericals { nullptr };
    quon::RepositorySlot<Denotation<BooleanTag>> m_booleans { nullptr };
    BitVectorPool m_pool;
    std::tuple<quon::Data<Denotation<BooleanTag>>,
               quon::Data<Denotation<NumericalTag>>,
               quon::Data<Denotation<ConceptTag>>,
               quon::Data<Denotation<RoleTag>>>
        m_keys;
    std::uint64_t m_number;
};

/// Numbers the repositories it makes 0, 1, 2, ...; a failed creation still uses its number.
class DenotationRepositoryFactory
{
public:
    std::shared_ptr<DenotationRepository> create()
    {
        const auto number = m_counter++;
        auto repository = std::make_shared<DenotationRepository>(number);
        repository->clear();
        return repository;
    }

private:
    std::uint64_t m_counter = 0;
};

/// A denotation: its repository and index.
template<typename C>
using DenotationView = quon::View<DenotationIndex<C>, DenotationRepository>;

}
