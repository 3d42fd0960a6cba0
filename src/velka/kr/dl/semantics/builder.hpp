#pragma once

// Temporary denotations. A Builder lends building-form records from one pool per
// category; a record handed out comes back when its handle dies and is handed out again,
// word-vector capacity intact, so that evaluation stops allocating once the pools are
// warm. A Builder must outlive every handle taken from it; it is neither copied nor moved.

#include "velka/kr/dl/semantics/denotation.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace velka::kr::dl::semantics {

template<typename C>
class DenotationPool;

/// Move-only handle of a lent record; gives it back on destruction.
template<typename C>
class PooledDenotation
{
public:
    PooledDenotation() noexcept = default;
    PooledDenotation(DenotationPool<C>* pool, Denotation<C>* record) noexcept : m_pool(pool), m_record(record) {}
    PooledDenotation(const PooledDenotation&) = delete;
    PooledDenotation& operator=(const PooledDenotation&) = delete;
    PooledDenotation(PooledDenotation&& other) noexcept :
        m_pool(std::exchange(other.m_pool, nullptr)), m_record(std::exchange(other.m_record, nullptr))
    {
    }
    PooledDenotation& operator=(PooledDenotation&& other) noexcept
    {
        if (this != &other)
        {
            release();
            m_pool = std::exchange(other.m_pool, nullptr);
            m_record = std::exchange(other.m_record, nullptr);
        }
        return *this;
    }
    ~PooledDenotation() { release(); }

    Denotation<C>& operator*() const noexcept { return *m_record; }
    Denotation<C>* operator->() const noexcept { return m_record; }
    Denotation<C>* get() const noexcept { return m_record; }
    explicit operator bool() const noexcept { return m_record != nullptr; }

    void release() noexcept;

private:
    DenotationPool<C>* m_pool = nullptr;
    Denotation<C>* m_record = nullptr;
};

template<typename C>
class DenotationPool
{
public:
    DenotationPool() = default;
    DenotationPool(const DenotationPool&) = delete;
    DenotationPool& operator=(const DenotationPool&) = delete;

    /// Boolean and numerical pools: a record holding `value`.
    template<typename V>
        requires(std::is_same_v<C, BooleanTag> || std::is_same_v<C, NumericalTag>)
    PooledDenotation<C> acquire(V value)
    {
        auto* record = pop();
        record->value = value;
        return { this, record };
    }

    /// Concept pool: the empty set over n objects; role pool: the empty relation.
    PooledDenotation<C> acquire(std::uint32_t n)
        requires(std::is_same_v<C, ConceptTag> || std::is_same_v<C, RoleTag>)
    {
        auto* record = pop();
        PooledDenotation<C> handle(this, record);
        const std::size_t words = std::is_same_v<C, ConceptTag> ? num_words(n) : std::size_t(n) * num_words(n);
        record->num_objects = n;
        record->bits.assign(words, 0);
        return handle;
    }

    /// Makes one more record and puts it on the free stack.
    void grow()
    {
        // The free stack can always take every record back without allocating.
        if (m_free.capacity() < m_owned.size() + 1)
            m_free.reserve(std::max<std::size_t>(8, 2 * (m_owned.size() + 1)));
        m_owned.push_back(std::make_unique<Denotation<C>>());
        m_free.push_back(m_owned.back().get());
    }

    /// Gives a record back; never allocates (the free stack has room for every record).
    void release(Denotation<C>* record) noexcept { m_free.push_back(record); }

    std::size_t num_owned() const noexcept { return m_owned.size(); }
    std::size_t num_free() const noexcept { return m_free.size(); }

private:
    Denotation<C>* pop()
    {
        if (m_free.empty())
            grow();
        auto* record = m_free.back();
        m_free.pop_back();
        record->index = DenotationIndex<C> {};
        return record;
    }

    std::vector<std::unique_ptr<Denotation<C>>> m_owned;
    std::vector<Denotation<C>*> m_free;
};

template<typename C>
void PooledDenotation<C>::release() noexcept
{
    if (m_pool && m_record)
        m_pool->release(m_record);
    m_pool = nullptr;
    m_record = nullptr;
}

class EvaluationScratch;

/// Four pools (role, concept, numerical, boolean) and the reusable working memory of the
/// evaluations that use this builder.
class Builder
{
public:
    Builder();
    ~Builder();
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    template<typename C>
    DenotationPool<C>& get_pool() noexcept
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

    /// The working memory that the evaluation entry points reuse from call to call.
    EvaluationScratch& get_scratch() noexcept { return *m_scratch; }

private:
    DenotationPool<RoleTag> m_roles;
    DenotationPool<ConceptTag> m_concepts;
    DenotationPool<NumericalTag> m_numericals;
    DenotationPool<BooleanTag> m_booleans;
    // Holds handles into the pools above, so it is destroyed first.
    std::unique_ptr<EvaluationScratch> m_scratch;
};

}
