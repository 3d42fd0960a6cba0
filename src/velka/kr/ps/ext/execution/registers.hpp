#pragma once

// Registers and argument bindings of a running module: four concept registers (each
// empty or one object), four role registers (each empty or a pair of objects), and the
// interned denotations bound to the module's concept, role, boolean and numerical
// arguments. Identifiers out of range throw std::out_of_range with the messages users see.

#include "velka/kr/dl/semantics/denotation_repository.hpp"
#include "velka/kr/dl/tags.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace velka::kr::ps::ext {

using dl::BooleanTag;
using dl::ConceptTag;
using dl::NumericalTag;
using dl::RoleTag;

using ConceptRegisterSlots = std::array<std::optional<std::uint32_t>, dl::max_registers>;
using RoleRegisterSlots = std::array<std::optional<std::pair<std::uint32_t, std::uint32_t>>, dl::max_registers>;

template<typename C>
constexpr const char* category_word() noexcept
{
    if constexpr (std::is_same_v<C, ConceptTag>)
        return "concept";
    else if constexpr (std::is_same_v<C, RoleTag>)
        return "role";
    else if constexpr (std::is_same_v<C, BooleanTag>)
        return "boolean";
    else
        return "numerical";
}

/// A register identifier from a number: 0 to 3, or 0xFFFFFFFF for none.
template<typename C>
dl::RegisterIdentifier<C> make_register_identifier(std::uint32_t value)
{
    if (value >= dl::max_registers && value != 0xFFFFFFFF)
        throw std::out_of_range("Register identifier index is out of range.");
    return dl::RegisterIdentifier<C> { value };
}

/// Throws unless `identifier` names one of the register slots of category C.
template<typename C>
void check_register_identifier(std::uint32_t identifier)
{
    if (identifier >= dl::max_registers)
        throw std::out_of_range(std::string(category_word<C>()) + " register identifier " + std::to_string(identifier)
                                + " is out of range; max registers is " + std::to_string(dl::max_registers) + ".");
}

/// Throws unless `identifier` is below the number of bindings of category C.
template<typename C>
void check_argument_identifier(std::uint32_t identifier, std::size_t count)
{
    if (identifier >= count)
        throw std::out_of_range(std::string(category_word<C>()) + " argument identifier " + std::to_string(identifier)
                                + " is out of range; argument count is " + std::to_string(count) + ".");
}

/// The values bound to a module's arguments; binding i of a category is the value of the
/// argument with identifier i.
struct ArgumentBindings
{
    std::vector<dl::semantics::DenotationView<ConceptTag>> concepts;
    std::vector<dl::semantics::DenotationView<RoleTag>> roles;
    std::vector<dl::semantics::DenotationView<BooleanTag>> booleans;
    std::vector<dl::semantics::DenotationView<NumericalTag>> numericals;

    template<typename C>
    const auto& get() const noexcept
    {
        if constexpr (std::is_same_v<C, ConceptTag>)
            return concepts;
        else if constexpr (std::is_same_v<C, RoleTag>)
            return roles;
        else if constexpr (std::is_same_v<C, BooleanTag>)
            return booleans;
        else
            return numericals;
    }

    /// Binding `identifier` of category C, checked.
    template<typename C>
    const dl::semantics::DenotationView<C>& at(std::uint32_t identifier) const
    {
        const auto& bindings = get<C>();
        check_argument_identifier<C>(identifier, bindings.size());
        return bindings[identifier];
    }
};

}
