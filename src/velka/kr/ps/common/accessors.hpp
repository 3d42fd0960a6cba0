#pragma once

// Record accessors that take a view {repository handle, index} and give the record or the
// views it refers to, in the same repository; reading an index that the repository does
// not hold throws std::out_of_range, and an empty variant throws "variant::apply: no value".

#include "quon/view.hpp"

#include <utility>

namespace velka::kr::ps {

template<typename X, typename R>
const quon::Data<X>& get_data(const quon::View<quon::Index<X>, R>& view)
{
    return view.get_repository().template get<X>(view.get_index());
}

/// The view of `index` in the repository of `view`.
template<typename Y, typename X, typename R>
quon::View<quon::Index<Y>, R> sibling(const quon::View<quon::Index<X>, R>& view, quon::Index<Y> index)
{
    return quon::View<quon::Index<Y>, R>(index, view.get_handle());
}

/// Calls f with the view of the alternative the record's variant holds.
template<typename X, typename R, typename Fn>
decltype(auto) visit_variant(const quon::View<quon::Index<X>, R>& view, Fn&& f)
{
    return get_data(view).value.visit([&](auto index) -> decltype(auto) { return std::forward<Fn>(f)(sibling(view, index)); });
}

/// The concrete record of a one-alternative variant record (feature, condition or effect variant).
template<typename X, typename R>
auto get_variant(const quon::View<quon::Index<X>, R>& view)
{
    return visit_variant(view, [](auto alternative) { return alternative; });
}

}
