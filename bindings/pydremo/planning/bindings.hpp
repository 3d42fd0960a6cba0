#pragma once

// Shared helpers of the planning bindings.

#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/search/search.hpp"
#include "use_locks.hpp"

#include <nanobind/nanobind.h>

#include <string>
#include <vector>

namespace pydremo::bindings {

template<typename Tag>
constexpr const char* tag_prefix() noexcept
{
    return std::is_same_v<Tag, dremo::planning::GroundTag> ? "Ground" : "Lifted";
}

/// "<prefix><name>", e.g. "GroundState".
template<typename Tag>
std::string tagged(const char* name)
{
    return std::string(tag_prefix<Tag>()) + name;
}

/// Runs `call` holding the family of `task`: it reads or grows what a search of the family
/// in another thread may be growing (dremo/planning/use_lock.hpp).
template<typename Call>
auto holding_family(const dremo::planning::TaskBase& task, Call&& call)
{
    dremo::planning::UseLocks locks;
    roravoz::shared::lock_families(locks, { &task.get_use_mutex() });
    return call();
}

/// Runs `call` holding the family of the tasks over `repository`, for reading records that
/// their searches may be adding to it in another thread.
template<typename Call>
auto holding_family(const quon::formalism::Repository& repository, Call&& call)
{
    dremo::planning::UseLocks locks;
    roravoz::shared::lock_families(locks, { &repository.get_use_mutex() });
    return call();
}

/// "(schema o1 o2)".
inline std::string action_text(const dremo::planning::GroundActionView& action)
{
    return holding_family(action.get_repository(),
                          [&] { return dremo::formalism::planning::to_string(action.get_repository(), action.get_index()); });
}

/// Texts "(p o1 o2)" of the fluent atoms at the given positions of a task.
template<typename Tag>
std::vector<std::string> fluent_atom_texts(const dremo::planning::Task<Tag>& task, const dremo::planning::DynamicBitset& positions);
std::vector<std::string> derived_atom_texts(const dremo::planning::TaskBase& task, const dremo::planning::DynamicBitset& atoms);
std::vector<std::string> static_atom_texts(const dremo::planning::TaskBase& task, const dremo::planning::DynamicBitset& atoms);

template<typename Tag>
void bind_planning_tasks(nanobind::module_& m);
template<typename Tag>
void bind_planning_generators(nanobind::module_& m);
template<typename Tag>
void bind_planning_states(nanobind::module_& m);
template<typename Tag>
void bind_planning_searches(nanobind::module_& m);
void bind_planning_common(nanobind::module_& m);

}
