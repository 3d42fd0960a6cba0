/*
 * Instantiates the sketch repository and the sketch goal strategy for ground and lifted planning,
 * and turns a sketch's rules into CompiledRule values, each holding its rule index and one
 * compiled test per condition and effect.
 */
#include "velka/kr/ps/base/repository.hpp"

#include "velka/kr/ps/base/evaluation.hpp"

template class velka::kr::ps::BasicRepository<velka::kr::BaseFamilyTag, velka::kr::ps::RecordKinds, velka::kr::ps::DlRepositoryPtr>;
template class velka::kr::ps::base::SketchGoalStrategy<dremo::planning::GroundTag>;
template class velka::kr::ps::base::SketchGoalStrategy<dremo::planning::LiftedTag>;

namespace velka::kr::ps::base::detail {

std::vector<CompiledRule> compile_rules(const SketchView& sketch)
{
    std::vector<CompiledRule> rules;
    for (const auto rule_index : get_data(sketch).rules)
    {
        const auto rule = sibling(sketch, rule_index);
        // The tests start empty and are filled in rule order, so rules[i] corresponds to the i-th
        // rule index of the sketch.
        CompiledRule compiled { rule_index, {} };
        const auto& record = get_data(rule);
        for (const auto condition : record.conditions)
            compiled.tests.push_back(visit_variant(get_variant(sibling(rule, condition)), [](const auto& test) { return compile_test(test); }));
        // Effects are appended after the conditions in the same tests vector, so its first
        // conditions.size() entries are the conditions; each variant record is unwrapped to its
        // concrete record before compile_test sees it.
        for (const auto effect : record.effects)
            compiled.tests.push_back(visit_variant(get_variant(sibling(rule, effect)), [](const auto& test) { return compile_test(test); }));
        rules.push_back(std::move(compiled));
    }
    return rules;
}

}
