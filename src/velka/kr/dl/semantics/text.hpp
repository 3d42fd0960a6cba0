#pragma once

// Text of denotations: "concept{0, 3}", "role{(0, 1), (2, 0)}", "true"/"false", and
// numbers in decimal (4294967295 for a distance that does not exist). Members are object
// numbers, ascending; pairs by first, then second object.

#include "velka/kr/dl/semantics/denotation_repository.hpp"

#include <fmt/format.h>

#include <string>

namespace velka::kr::dl::semantics {

std::string to_string(const DenotationView<ConceptTag>& denotation);
std::string to_string(const DenotationView<RoleTag>& denotation);
std::string to_string(const DenotationView<BooleanTag>& denotation);
std::string to_string(const DenotationView<NumericalTag>& denotation);

/// The same texts for temporaries.
std::string to_string(const Denotation<ConceptTag>& denotation);
std::string to_string(const Denotation<RoleTag>& denotation);
std::string to_string(const Denotation<BooleanTag>& denotation);
std::string to_string(const Denotation<NumericalTag>& denotation);

}

template<typename C>
struct fmt::formatter<velka::kr::dl::semantics::DenotationView<C>> : fmt::formatter<fmt::string_view>
{
    template<typename Context>
    auto format(const velka::kr::dl::semantics::DenotationView<C>& denotation, Context& context) const
    {
        const auto text = velka::kr::dl::semantics::to_string(denotation);
        return fmt::formatter<fmt::string_view>::format(fmt::string_view(text), context);
    }
};
