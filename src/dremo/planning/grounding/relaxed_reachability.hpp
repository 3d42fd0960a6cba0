#pragma once

// Relaxed reachability of a lifted task, the first phase of grounding: the atoms
// and the bindings of schemas and axioms reachable from the initial state when
// negative conditions and delete effects are ignored.

#include "dremo/planning/tasks/task.hpp"

#include "common/flat_hash.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace dremo::planning {

/// Bindings in the order they were first found, each once.
struct BindingSet
{
    gtl::flat_hash_set<std::vector<std::uint32_t>> seen;
    std::vector<std::vector<std::uint32_t>> list;

    bool insert(std::span<const std::uint32_t> binding);
};

struct ReachableBindings
{
    explicit ReachableBindings(const AtomRegistry& atoms) : reached(atoms) {}

    AtomSet reached;
    std::vector<BindingSet> action_bindings;  ///< per schema
    std::vector<BindingSet> axiom_bindings;   ///< per axiom
};

/// Interns the reachable atoms in the lifted task's registry.
ReachableBindings explore_relaxed_reachability(Task<LiftedTag>& lifted);

}
