#pragma once

// Strata of derived predicates: a rule's head is at least as high as its positive
// derived body predicates and higher than its negated ones. Used by the reader to
// refuse unstratified domains and by tasks to order axiom evaluation.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace dremo::formalism {

struct DerivationRule
{
    std::uint32_t head = 0;
    /// Derived body predicates with their polarity (true: positive).
    std::vector<std::pair<std::uint32_t, bool>> body;
};

struct Stratification
{
    /// Per predicate number (up to the largest one the rules name).
    std::vector<std::uint32_t> stratum_of_predicate;
    /// The rule at which negation through recursion was found, if any.
    std::optional<std::size_t> unstratified_rule;
};

Stratification stratify(std::span<const DerivationRule> rules);

}
