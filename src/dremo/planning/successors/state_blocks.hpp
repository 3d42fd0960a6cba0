#pragma once

// A state's bits as 64-bit blocks, the form successor generation works on.

#include "dremo/planning/matching/dynamic_bitset.hpp"
#include "dremo/planning/states/state_repository.hpp"
#include "dremo/planning/tasks/task_model.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace dremo::planning {

[[gnu::noinline]] inline void grow_to(std::vector<std::uint64_t>& blocks, std::size_t size) { blocks.resize(size, 0); }

inline void set_bit(std::vector<std::uint64_t>& blocks, std::uint32_t pos)
{
    const auto i = pos / 64;
    if (i >= blocks.size()) [[unlikely]]
        grow_to(blocks, std::size_t(i) + 1);
    blocks[i] |= std::uint64_t(1) << (pos % 64);
}

inline void reset_bit(std::vector<std::uint64_t>& blocks, std::uint32_t pos) noexcept
{
    const auto i = pos / 64;
    if (i < blocks.size())
        blocks[i] &= ~(std::uint64_t(1) << (pos % 64));
}

/// Copies a state's few blocks without the library call a vector assignment makes.
inline void copy_blocks(std::vector<std::uint64_t>& to, std::span<const std::uint64_t> from)
{
    if (to.size() != from.size())
        to.resize(from.size());
    auto* out = to.data();
    for (std::size_t b = 0; b < from.size(); ++b)
        out[b] = from[b];
}

/// The state being expanded: its fluent blocks and the derived ones its actions read,
/// copied, since interning successors may move the repository's storage while they
/// are read.
struct SourceState
{
    std::vector<std::uint64_t> fluent;
    std::vector<std::uint64_t> derived;
    DerivedAtomsBuffer derived_atoms;

    /// Loads a state of the repository, with the derived atoms static atoms decide,
    /// which states do not evaluate for actions.
    template<typename Tag>
    void load(const StateRepository<Tag>& repository, std::uint32_t state, std::span<const std::uint64_t> static_derived)
    {
        repository.check_index(state);
        copy_blocks(fluent, repository.get_fluent_blocks(state, derived_atoms));
        copy_blocks(derived, repository.get_derived_blocks_read_by_actions(state, derived_atoms));
        if (!static_derived.empty())
        {
            if (derived.size() < static_derived.size())
                derived.resize(static_derived.size(), 0);
            for (std::size_t b = 0; b < static_derived.size(); ++b)
                derived[b] |= static_derived[b];
        }
    }

    bool holds(PredicateKind kind, std::uint32_t atom) const noexcept { return test_bit(kind == PredicateKind::Fluent ? fluent : derived, atom); }
};

}
