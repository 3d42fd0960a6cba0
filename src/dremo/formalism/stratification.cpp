/*
 * Assigns strata by fixpoint relaxation: every pass raises each rule's head to the stratum of each
 * body predicate, plus one for a negated predicate, until a pass changes nothing. If some stratum
 * climbs past rules.size() + 1, a cycle through negation must exist, and the rule being relaxed at
 * that moment is reported.
 */
#include "dremo/formalism/stratification.hpp"

#include <algorithm>

namespace dremo::formalism {

Stratification stratify(std::span<const DerivationRule> rules)
{
    std::uint32_t num_predicates = 0;
    for (const auto& rule : rules)
    {
        num_predicates = std::max(num_predicates, rule.head + 1);
        for (const auto& [predicate, positive] : rule.body)
            num_predicates = std::max(num_predicates, predicate + 1);
    }
    Stratification result;
    auto& stratum = result.stratum_of_predicate;
    stratum.assign(num_predicates, 0);
    // Without a cycle through negation no stratum exceeds the number of rules.
    const auto limit = rules.size() + 1;
    for (bool changed = true; changed;)
    {
        changed = false;
        for (std::size_t position = 0; position < rules.size(); ++position)
        {
            const auto& rule = rules[position];
            // head refers into stratum, so a raise is seen at once by this rule's later literals
            // and by later rules in the same pass.
            auto& head = stratum[rule.head];
            for (const auto& [predicate, positive] : rule.body)
            {
                const auto needed = stratum[predicate] + (positive ? 0 : 1);
                if (needed <= head)
                    continue;
                head = needed;
                changed = true;
                // For p :- not q and q :- not p, the limit is 3. Pass one gives p 1 and q 2; pass
                // two gives p 3, then q 4, which exceeds 3, so rule 1 is reported.
                if (head > limit)
                {
                    result.unstratified_rule = position;
                    return result;
                }
            }
        }
    }
    // Reached only when a pass makes no change, so unstratified_rule stays empty.
    return result;
}

}
