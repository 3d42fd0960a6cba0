#pragma once

// Relaxed reachability of a lifted task, the first phase of grounding: the atoms
// and the bindings of schemas and axioms reachable from the initial state when
// negative conditions and delete effects are ignored.

#include "dremo/planning/tasks/task.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace dremo::planning {

/// Distinct bindings of one arity, one after another in the order first inserted.
class BindingList
{
public:
    /// False when the binding is in the list already.
    bool insert(std::span<const std::uint32_t> binding);
    std::size_t size() const noexcept { return m_count; }
    std::span<const std::uint32_t> at(std::size_t i) const noexcept { return { m_objects.data() + i * m_arity, m_arity }; }
    /// The objects of all bindings, binding after binding.
    const std::vector<std::uint32_t>& objects() const noexcept { return m_objects; }

private:
    std::uint64_t hash(std::span<const std::uint32_t> binding) const noexcept;
    void place(std::uint32_t index);

    std::size_t m_arity = 0;
    std::size_t m_count = 0;
    std::vector<std::uint32_t> m_objects;
    std::vector<std::uint32_t> m_slots;  ///< open addressing: index + 1, or 0 when free
};

/// The positions of a list's bindings (of `arity` objects below `num_objects`) in
/// lexicographic order.
std::vector<std::uint32_t> sorted_bindings(const BindingList& list, std::uint32_t arity, std::uint32_t num_objects);

struct ReachableBindings
{
    explicit ReachableBindings(const AtomRegistry& atoms) : reached(atoms) {}

    AtomSet reached;
    std::vector<BindingList> action_bindings;  ///< per schema
    std::vector<BindingList> axiom_bindings;   ///< per axiom
};

/// Interns the reachable atoms in the lifted task's registry.
ReachableBindings explore_relaxed_reachability(Task<LiftedTag>& lifted);

}
