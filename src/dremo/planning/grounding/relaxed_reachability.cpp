#include "dremo/planning/grounding/relaxed_reachability.hpp"

#include "dremo/planning/interrupt.hpp"

#include <utility>

namespace dremo::planning {

bool BindingSet::insert(std::span<const std::uint32_t> binding)
{
    std::vector<std::uint32_t> copy(binding.begin(), binding.end());
    if (!seen.insert(copy).second)
        return false;
    list.push_back(std::move(copy));
    return true;
}

ReachableBindings explore_relaxed_reachability(Task<LiftedTag>& lifted)
{
    const auto& model = lifted.get_model();
    ReachableBindings result(lifted.get_atoms());
    auto& reached = result.reached;
    lifted.get_initial_fluent_positions().for_each([&](std::size_t atom) { reached.add(PredicateKind::Fluent, static_cast<std::uint32_t>(atom)); });
    result.action_bindings.resize(model.schemas.size());
    result.axiom_bindings.resize(model.axioms.size());

    // Each round matches everything against the atoms reached so far and adds what
    // the matches produce, until a round adds nothing.
    std::vector<std::pair<PredicateKind, std::uint32_t>> produced;
    for (bool changed = true; changed;)
    {
        produced.clear();
        for (std::uint32_t schema_position = 0; schema_position < model.schemas.size(); ++schema_position)
        {
            const auto& schema = model.schemas[schema_position];
            auto& bindings = result.action_bindings[schema_position];
            lifted.get_schema_matchers()[schema_position].match(reached, {}, true, [&](std::span<const std::uint32_t> binding) {
                poll_interrupt();
                if (bindings.insert(binding))
                    for (const auto& effect : schema.add_effects)
                        produced.emplace_back(PredicateKind::Fluent, lifted.instantiate(effect, binding));
            });
            for (std::uint32_t effect_position = 0; effect_position < schema.conditional_effects.size(); ++effect_position)
            {
                const auto& effect = schema.conditional_effects[effect_position];
                const auto& matcher = lifted.get_effect_matchers()[schema_position][effect_position];
                for (const auto& binding : bindings.list)
                    matcher.match(reached, binding, true, [&](std::span<const std::uint32_t> extended_binding) {
                        poll_interrupt();
                        for (const auto& add : effect.add_effects)
                            produced.emplace_back(PredicateKind::Fluent, lifted.instantiate(add, extended_binding));
                    });
            }
        }
        for (std::uint32_t axiom_position = 0; axiom_position < model.axioms.size(); ++axiom_position)
            lifted.get_axiom_matchers()[axiom_position].match(reached, {}, true, [&](std::span<const std::uint32_t> binding) {
                poll_interrupt();
                if (result.axiom_bindings[axiom_position].insert(binding))
                    produced.emplace_back(PredicateKind::Derived, lifted.instantiate(model.axioms[axiom_position].head, binding));
            });
        changed = false;
        for (const auto& [kind, atom] : produced)
            if (!reached.contains(kind, atom))
            {
                reached.add(kind, atom);
                changed = true;
            }
    }
    return result;
}

}
