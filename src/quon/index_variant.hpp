#pragma once

#include "common/hash.hpp"
#include "quon/type_list.hpp"

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace quon {

/// A variant over typed indices: one tag byte (the position of the held alternative,
/// 255 when empty) and the held alternative's 32-bit value. Plain bits: copying an
/// empty variant is fine, only reading or visiting it fails.
template<typename... Indices>
class IndexVariant
{
    static_assert(sizeof...(Indices) > 0 && sizeof...(Indices) < 255);

public:
    using Alternatives = TypeList<Indices...>;
    static constexpr std::uint8_t npos = 255;

    constexpr IndexVariant() noexcept = default;

    template<typename I>
        requires contains_v<I, Alternatives>
    constexpr IndexVariant(I index) noexcept : m_tag(static_cast<std::uint8_t>(index_of_v<I, Alternatives>)), m_value(index.value)
    {
    }

    constexpr bool has_value() const noexcept { return m_tag != npos; }
    /// Position of the held alternative, 255 when empty.
    constexpr std::uint8_t tag() const noexcept { return m_tag; }
    /// The held alternative's value; meaningful only when not empty.
    constexpr std::uint32_t value() const noexcept { return m_value; }
    /// The held value in place, for Python properties that hand out references into a record.
    constexpr std::uint32_t* value_address() noexcept { return &m_value; }

    template<typename I>
    constexpr bool holds() const noexcept
    {
        return m_tag == index_of_v<I, Alternatives>;
    }

    /// The held index of alternative I; throws when another alternative or none is held.
    template<typename I>
    I get() const
    {
        if (!has_value())
            throw std::runtime_error("variant::apply: no value");
        if (!holds<I>())
            throw std::runtime_error("variant: the held alternative differs from the requested one");
        return I { m_value };
    }

    /// Calls f with the held index as its own type; throws "variant::apply: no value" when empty.
    template<typename F>
    decltype(auto) visit(F&& f) const
    {
        if (!has_value())
            throw std::runtime_error("variant::apply: no value");
        return visit_from<0, Indices...>(std::forward<F>(f));
    }

    friend constexpr bool operator==(const IndexVariant&, const IndexVariant&) noexcept = default;

private:
    template<std::size_t N, typename I, typename... Rest, typename F>
    decltype(auto) visit_from(F&& f) const
    {
        if constexpr (sizeof...(Rest) == 0)
            return std::forward<F>(f)(I { m_value });
        else
        {
            if (m_tag == N)
                return std::forward<F>(f)(I { m_value });
            return visit_from<N + 1, Rest...>(std::forward<F>(f));
        }
    }

    std::uint8_t m_tag = npos;
    std::uint32_t m_value = 0;
};

template<typename... Indices>
struct Hash<IndexVariant<Indices...>>
{
    std::uint64_t operator()(const IndexVariant<Indices...>& v) const noexcept
    {
        std::uint64_t seed = 2;
        hash_combine(seed, v.tag());
        hash_combine(seed, v.value());
        return seed;
    }
};

}
