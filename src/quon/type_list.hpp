#pragma once

#include <cstddef>
#include <type_traits>

namespace quon {

/// A compile-time list of types; the record kinds of a repository are one such list.
template<typename... Ts>
struct TypeList
{
    static constexpr std::size_t size = sizeof...(Ts);
};

template<typename... Lists>
struct Concat;

template<>
struct Concat<>
{
    using type = TypeList<>;
};

template<typename... Ts>
struct Concat<TypeList<Ts...>>
{
    using type = TypeList<Ts...>;
};

template<typename... As, typename... Bs, typename... Rest>
struct Concat<TypeList<As...>, TypeList<Bs...>, Rest...>
{
    using type = typename Concat<TypeList<As..., Bs...>, Rest...>::type;
};

template<typename... Lists>
using concat_t = typename Concat<Lists...>::type;

/// Position of T in a list; a compile error when T is absent.
template<typename T, typename List>
struct IndexOf;

template<typename T, typename... Ts>
struct IndexOf<T, TypeList<T, Ts...>> : std::integral_constant<std::size_t, 0>
{
};

template<typename T, typename U, typename... Ts>
struct IndexOf<T, TypeList<U, Ts...>> : std::integral_constant<std::size_t, 1 + IndexOf<T, TypeList<Ts...>>::value>
{
};

template<typename T, typename List>
inline constexpr std::size_t index_of_v = IndexOf<T, List>::value;

template<typename T, typename List>
struct Contains;

template<typename T, typename... Ts>
struct Contains<T, TypeList<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)>
{
};

template<typename T, typename List>
inline constexpr bool contains_v = Contains<T, List>::value;

/// Calls f.template operator()<T>() for every T of the list, in order.
template<typename... Ts, typename F>
constexpr void for_each_type(TypeList<Ts...>, F&& f)
{
    (f.template operator()<Ts>(), ...);
}

/// Applies a template to every element: TypeList<F<Ts>...>.
template<template<typename> typename F, typename List>
struct Transform;

template<template<typename> typename F, typename... Ts>
struct Transform<F, TypeList<Ts...>>
{
    using type = TypeList<F<Ts>...>;
};

template<template<typename> typename F, typename List>
using transform_t = typename Transform<F, List>::type;

}
