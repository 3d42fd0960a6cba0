/*
 * Decides whether a ground action fits a do rule. Its schema name must equal the rule's action
 * name, and each bound object must lie in its position's concept denotation.
 */
#include "velka/kr/ps/ext/execution/do_rules.hpp"

#include <algorithm>
#include <cstddef>

namespace velka::kr::ps::ext {

bool do_rule_matches_action(const DoRuleView& rule,
                            const dremo::planning::GroundActionView& action,
                            const std::vector<kr::dl::semantics::DenotationView<ConceptTag>>& argument_denotations)
{
    const auto& repository = action.get_repository();
    const auto& ground_action = repository.get(action.get_index());
    const auto [binding_owner, row] = repository.get_binding_with_owner(ground_action.action, ground_action.binding);
    const auto& schema = binding_owner.get(ground_action.action);
    if (schema.name != get_data(rule).action_name)
        return false;
    // The arity is the shorter of the schema's parameters and the binding row, and it must equal
    // the number of argument denotations.
    const auto arity = std::min<std::size_t>(schema.parameters.size(), row.size());
    if (arity != argument_denotations.size())
        return false;
    for (std::size_t i = 0; i < arity; ++i)
    {
        const auto& denotation = argument_denotations[i];
        const auto bits = denotation.get_repository().get_concept_denotation_bits(denotation.get_index());
        // An object index past the denotation's object count fails the match.
        if (row[i] >= bits.n || !bits.test(row[i]))
            return false;
    }
    return true;
}

}
