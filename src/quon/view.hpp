#pragma once

// quon::View<I, R>: an index together with the repository that holds its record.
// R names the repository type; the view keeps a pointer to it, or, when R is a
// std::shared_ptr, a share of it (such views keep their repository alive).

#include "common/hash.hpp"

#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace quon {

template<typename R>
struct ViewHandle
{
    using type = const R*;
    static const R& deref(const type& handle) noexcept { return *handle; }
};

template<typename R>
struct ViewHandle<std::shared_ptr<R>>
{
    using type = std::shared_ptr<R>;
    static const R& deref(const type& handle) noexcept { return *handle; }
};

template<typename I, typename R>
class View
{
public:
    using Index = I;
    using Handle = typename ViewHandle<R>::type;
    using Repository = std::remove_cvref_t<decltype(ViewHandle<R>::deref(std::declval<const Handle&>()))>;

    View(I index, Handle repository) : m_repository(std::move(repository)), m_index(index) {}

    I get_index() const noexcept { return m_index; }
    const Handle& get_handle() const noexcept { return m_repository; }
    const Repository& get_repository() const noexcept { return ViewHandle<R>::deref(m_repository); }

    /// The record the view names, when the repository offers get(index).
    decltype(auto) get_data() const
        requires requires(const Repository& r, I i) { r.get(i); }
    {
        return get_repository().get(m_index);
    }

    /// (index, repository number) for repositories that carry a number: views of
    /// repositories with equal numbers and equal indices are equal.
    auto identifying_members() const
        requires requires(const Repository& r) { r.get_index(); }
    {
        return std::make_tuple(m_index, get_repository().get_index());
    }

    friend bool operator==(const View& lhs, const View& rhs)
        requires requires(const Repository& r) { r.get_index(); }
    {
        return lhs.identifying_members() == rhs.identifying_members();
    }

private:
    Handle m_repository;
    I m_index;
};

/// Hash of a view by its identity: the index, hashed as an index, and the number of the
/// repository that holds it. The view's class plays no part.
constexpr std::uint64_t hash_view_identity(std::uint32_t index, std::uint64_t repository_number) noexcept
{
    std::uint64_t seed = 2;
    hash_combine(seed, hash_u32_member_tuple(index));
    hash_combine(seed, repository_number);
    return seed + golden_ratio_32;
}

/// Hash of a view of a numbered repository (the hash Python sees for every view class).
template<typename I, typename R>
    requires requires(const typename View<I, R>::Repository& r) { r.get_index(); }
std::uint64_t hash_view(const View<I, R>& view) noexcept
{
    return hash_view_identity(view.get_index().value, view.get_repository().get_index());
}

}
