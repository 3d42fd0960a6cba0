/*
 * Writes a grounded task into the repository as an FDR task. Each fluent atom in
 * parts.variable_atoms becomes a binary FDR variable, and the goal becomes static and derived
 * literal records plus fluent facts. The task record copies its name, domain, objects and static
 * atoms from the lifted task's record, then adds the initial values, the ground actions and one
 * ground axiom per reachable binding of each axiom. The variable records must be numbered from 0
 * in atom order, and the resulting index is left in parts.fdr_task.
 */
#include "dremo/planning/grounding/fdr_records.hpp"

#include "dremo/planning/interrupt.hpp"

#include <stdexcept>

namespace dremo::planning {

namespace df = formalism;
namespace dfp = formalism::planning;

void record_fdr_task(dfp::Repository& repository, const Task<LiftedTag>& lifted, const ReachableBindings& reachable, GroundTaskParts& parts)
{
    using FluentVariable = quon::Data<df::FDRVariable<df::FluentTag>>;
    using Fact = quon::Data<df::FDRFact<df::FluentTag>>;
    const auto num_variables = static_cast<std::uint32_t>(parts.variable_atoms.size());
    for (const auto atom : parts.variable_atoms)
        parts.variable_records.push_back(repository.get_or_create(FluentVariable { {}, { df::GroundAtomIndex<df::FluentTag> { atom } } }).first.index.value);
    // States list one value per variable in this order, and readers resolve value
    // position v through FDR variable record v.
    for (std::uint32_t variable = 0; variable < num_variables; ++variable)
        if (parts.variable_records[variable] != variable)
            throw std::logic_error("ground: the task's repository already numbers other FDR variables; ground each lifted task in its own repository.");
    auto variable_index = [&](std::uint32_t variable) { return df::FDRVariableIndex { parts.variable_records[variable] }; };

    quon::Data<dfp::GroundConjunctiveCondition> goal;
    for (const auto& [atom, polarity] : parts.goal.static_literals)
        goal.static_literals.push_back(
            repository.get_or_create(quon::Data<df::GroundLiteral<df::StaticTag>> { {}, df::GroundAtomIndex<df::StaticTag> { atom }, polarity }).first.index);
    for (const auto atom : parts.goal.dynamic.positive_derived)
        goal.derived_literals.push_back(
            repository.get_or_create(quon::Data<df::GroundLiteral<df::DerivedTag>> { {}, df::GroundAtomIndex<df::DerivedTag> { atom }, true }).first.index);
    for (const auto atom : parts.goal.dynamic.negative_derived)
        goal.derived_literals.push_back(
            repository.get_or_create(quon::Data<df::GroundLiteral<df::DerivedTag>> { {}, df::GroundAtomIndex<df::DerivedTag> { atom }, false }).first.index);
    for (const auto variable : parts.goal.dynamic.positive_fluent)
        goal.positive_facts.push_back(Fact { variable_index(variable), 1 });
    for (const auto variable : parts.goal.dynamic.negative_fluent)
        goal.negative_facts.push_back(Fact { variable_index(variable), 1 });

    const auto& task_record = repository.get(lifted.get_lifted_task_index());
    quon::Data<dfp::FDRTask> fdr;
    fdr.name = task_record.name;
    fdr.domain = task_record.domain;
    fdr.task = lifted.get_lifted_task_index();
    fdr.objects = task_record.objects;
    fdr.static_atoms = task_record.static_atoms;
    for (std::uint32_t variable = 0; variable < num_variables; ++variable)
    {
        fdr.variables.push_back(variable_index(variable));
        // The initial value is 1 exactly when bit `variable` of parts.initial is set; the bit
        // position is the variable's position, not its atom.
        fdr.initial_facts.push_back(Fact { variable_index(variable), parts.initial.test(variable) ? 1U : 0U });
    }
    // The goal record is created only after all its literals and facts are collected; goal is
    // moved and not used afterwards.
    fdr.goal = repository.get_or_create(std::move(goal)).first.index;
    for (const auto& action : parts.actions)
        fdr.ground_actions.push_back(action.index);
    const auto& model = lifted.get_model();
    for (std::uint32_t axiom_position = 0; axiom_position < model.axioms.size(); ++axiom_position)
    {
        // axiom_bindings runs parallel to model.axioms, so the bindings at a position belong to
        // the axiom at that same position.
        const auto& bindings = reachable.axiom_bindings[axiom_position];
        for (std::size_t b = 0; b < bindings.size(); ++b)
        {
            // Polling once per binding keeps a long loop over many bindings interruptible.
            poll_interrupt();
            const auto binding = bindings.at(b);
            fdr.ground_axioms.push_back(
                dfp::get_or_create_ground_axiom(repository, dfp::AxiomIndex { model.axioms[axiom_position].index }, { binding.begin(), binding.end() }).index);
        }
    }
    // The task record is created last, once every record it refers to exists.
    parts.fdr_task = repository.get_or_create(std::move(fdr)).first.index;
}

}
