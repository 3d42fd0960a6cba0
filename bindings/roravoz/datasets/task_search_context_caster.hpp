#pragma once

#include "velka/datasets/task_search_context.hpp"

#include <nanobind/nanobind.h>
#include <nanobind/stl/shared_ptr.h>

#include <cstdint>
#include <memory>

namespace roravoz::bindings::datasets {

/// Converts a Python task search context of the tag into a shared pointer that shares
/// ownership with the Python object. Returns false, without raising, for any other
/// object, so that a binding using it can move on to its next overload.
template<typename Tag>
bool load_shared_task_search_context(nanobind::handle source,
                                     std::uint8_t flags,
                                     nanobind::detail::cleanup_list* cleanup,
                                     std::shared_ptr<velka::datasets::TaskSearchContext<Tag>>& result)
{
    nanobind::detail::make_caster<std::shared_ptr<velka::datasets::TaskSearchContext<Tag>>> caster;
    if (!caster.from_python(source, flags, cleanup))
        return false;
    result = caster.value;
    return true;
}

}
