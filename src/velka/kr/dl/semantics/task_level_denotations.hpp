#pragma once

// Denotations of constructors whose value depends on the task alone: goal atoms, static
// atoms, nominals, and whatever is built only from those. A sketch feature compares a
// state with its goal through such parts (the goal's relation of a predicate, the closure
// of a static road map); computing them once per task instead of once per state removes
// a cost that grows with the square or cube of the object count from every evaluation.
//
// Kept for one constructor repository (told apart by its address while it lives and by its
// number of clears) and one state repository (by its process-unique number, which also
// fixes the task) at a time; either changing forgets the values. Lives in one builder's
// scratch, used by one evaluation at a time; the values never leave the walk: results are
// copied out.

#include "velka/kr/dl/semantics/denotation.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace velka::kr::dl::semantics {

/// A pair (a, b) of a role.
using RolePair = std::pair<std::uint32_t, std::uint32_t>;

class TaskLevelDenotations
{
public:
    /// Makes the store fit a constructor repository and a state repository; answers whether
    /// the store may be used at all (not for a repository outside shared ownership).
    template<typename ConstructorRepository>
    bool bind(const ConstructorRepository& constructors, std::uint32_t state_repository_number)
    {
        const void* address = &constructors;
        const auto clears = constructors.get_num_clears();
        if (address != m_constructors || m_owner.expired() || clears != m_num_clears)
        {
            forget_all();
            std::weak_ptr<const void> owner = constructors.weak_from_this();
            if (owner.expired())
                return false;
            m_owner = std::move(owner);
            m_constructors = address;
            m_num_clears = clears;
        }
        if (state_repository_number != m_state_repository_number)
        {
            forget_values();
            m_state_repository_number = state_repository_number;
        }
        return true;
    }

    /// The kept value of a constructor, or null.
    template<typename C>
    const Denotation<C>* find(std::uint32_t constructor) const noexcept
    {
        const auto& entries = std::get<Entries<C>>(m_entries);
        if (constructor >= entries.slots.size() || entries.slots[constructor] < 0)
            return nullptr;
        return entries.values[static_cast<std::size_t>(entries.slots[constructor])].get();
    }

    /// The pairs of a kept role, row by row and ascending (null for a constructor not kept).
    const std::vector<RolePair>* find_pairs(std::uint32_t constructor) const noexcept
    {
        const auto& entries = std::get<Entries<RoleTag>>(m_entries);
        if (constructor >= entries.slots.size() || entries.slots[constructor] < 0)
            return nullptr;
        return m_role_pairs[static_cast<std::size_t>(entries.slots[constructor])].get();
    }

    /// Keeps a copy of the value of a constructor that depends on the task alone.
    template<typename C>
    const Denotation<C>& keep(std::uint32_t constructor, const Denotation<C>& value)
    {
        auto& entries = std::get<Entries<C>>(m_entries);
        auto& slot = entries.slot(constructor);
        if (slot >= 0)
            return *entries.values[static_cast<std::size_t>(slot)];
        auto kept = std::make_unique<Denotation<C>>(value);
        if constexpr (std::is_same_v<C, RoleTag>)
        {
            auto pairs = std::make_unique<std::vector<RolePair>>();
            for (std::uint32_t a = 0; a < kept->num_objects; ++a)
                std::as_const(*kept).row(a).for_each([&](std::uint32_t b) { pairs->emplace_back(a, b); });
            m_role_pairs.push_back(std::move(pairs));
        }
        entries.values.push_back(std::move(kept));
        slot = static_cast<std::int32_t>(entries.values.size() - 1);
        return *entries.values.back();
    }

private:
    static constexpr std::int32_t none = -1;

    /// Per constructor index: the position of its kept value, or none. Kept values stay
    /// where they are while others are added.
    template<typename C>
    struct Entries
    {
        std::vector<std::int32_t> slots;
        std::vector<std::unique_ptr<Denotation<C>>> values;

        std::int32_t& slot(std::uint32_t constructor)
        {
            if (constructor >= slots.size())
                slots.resize(std::size_t(constructor) + 1, none);
            return slots[constructor];
        }

        void forget_values()
        {
            values.clear();
            slots.clear();
        }
    };

    void forget_values()
    {
        std::apply([](auto&... entries) { (entries.forget_values(), ...); }, m_entries);
        m_role_pairs.clear();
    }

    void forget_all()
    {
        forget_values();
        m_owner.reset();
        m_constructors = nullptr;
        m_state_repository_number = no_state_repository;
    }

    static constexpr std::uint32_t no_state_repository = 0xFFFFFFFF;

    std::tuple<Entries<ConceptTag>, Entries<RoleTag>, Entries<BooleanTag>, Entries<NumericalTag>> m_entries;
    /// The pairs of each kept role, by the position of its value.
    std::vector<std::unique_ptr<std::vector<RolePair>>> m_role_pairs;
    std::weak_ptr<const void> m_owner;
    const void* m_constructors = nullptr;
    std::uint64_t m_num_clears = 0;
    std::uint32_t m_state_repository_number = no_state_repository;
};

}
