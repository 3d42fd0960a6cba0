#pragma once

// What the factories of predefined sketches and modules share: the table from a
// specification to its description, and the named entry points of each specification.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velka::kr::ps {

template<typename Specification>
struct PredefinedDescription
{
    Specification specification;
    const char* text;
};

/// The description of `specification`; `what` names the kind in the error ("sketch", "module").
template<typename Specification, std::size_t N>
std::string find_description(const std::array<PredefinedDescription<Specification>, N>& table, Specification specification, std::string_view what)
{
    for (const auto& entry : table)
        if (entry.specification == specification)
            return entry.text;
    throw std::invalid_argument("Unknown " + std::string(what) + " specification.");
}

}

/// Defines FACTORY::create_NAME(domain, repository), which builds SPECIFICATION with
/// FACTORY::create, and FACTORY::create_NAME_description(), which gives its text.
#define VELKA_PS_DEFINE_PREDEFINED_ENTRY(FACTORY, VIEW, NAME, SPECIFICATION)                                                              \
    VIEW FACTORY::create_##NAME(const Domain& domain, Repository& repository) { return create(SPECIFICATION, domain, repository); } \
    std::string FACTORY::create_##NAME##_description() { return create_description(SPECIFICATION); }
