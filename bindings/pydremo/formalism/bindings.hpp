#pragma once

// Shared helpers of the formalism bindings.

#include "dremo/formalism/planning_domain.hpp"

#include <nanobind/nanobind.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pydremo::bindings {

/// Casts a view to Python and keeps `owner` (which keeps the view's repository
/// alive) alive as long as the result.
template<typename T>
nanobind::object tied(T value, nanobind::handle owner)
{
    auto result = nanobind::cast(std::move(value), nanobind::rv_policy::move);
    nanobind::detail::keep_alive(result.ptr(), owner.ptr());
    return result;
}

template<typename K>
nanobind::list tied_views(const std::vector<quon::Index<K>>& indices, const quon::formalism::Repository& repository, nanobind::handle owner)
{
    nanobind::list result;
    for (const auto index : indices)
        result.append(tied(quon::formalism::make_view(index, repository), owner));
    return result;
}

void bind_formalism_indices(nanobind::module_& m);
void bind_formalism_views(nanobind::module_& m);
void bind_formalism_loaders(nanobind::module_& m);

}
