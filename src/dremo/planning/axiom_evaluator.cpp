#include "dremo/planning/axiom_evaluator.hpp"

#include <stdexcept>

namespace dremo::planning {

template<typename Tag>
AxiomEvaluator<Tag>::AxiomEvaluator(unsigned int number, std::shared_ptr<Task<Tag>> task, std::shared_ptr<quon::ExecutionContext> execution_context) :
    m_number(number), m_task(std::move(task)), m_execution_context(std::move(execution_context))
{
    if (!m_task)
        throw std::invalid_argument("AxiomEvaluator: the task is empty.");
    m_scratch = std::make_unique<AtomSet>(m_task->get_atoms());
}

template<>
void AxiomEvaluator<GroundTag>::evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const
{
    derived.clear();
    const auto& axioms = m_task->get_axioms();
    auto fluent_holds = [&](std::uint32_t v) { return test_bit(fluent, v); };
    auto derived_holds = [&](std::uint32_t a) { return derived.test(a); };
    for (const auto& stratum : m_task->get_ground_axiom_strata())
    {
        for (bool changed = true; changed;)
        {
            changed = false;
            for (const auto x : stratum)
            {
                const auto& axiom = axioms[x];
                if (!derived.test(axiom.head) && axiom.body.holds(fluent_holds, derived_holds))
                {
                    derived.set(axiom.head);
                    changed = true;
                }
            }
        }
    }
}

template<>
void AxiomEvaluator<LiftedTag>::evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived) const
{
    auto& atoms = *m_scratch;
    atoms.assign(PredicateKind::Fluent, fluent);
    atoms.clear(PredicateKind::Derived);
    const auto& model = m_task->get_model();
    std::vector<std::uint32_t> heads;
    for (const auto& stratum : m_task->get_axiom_strata())
    {
        for (bool changed = true; changed;)
        {
            heads.clear();
            for (const auto x : stratum)
                m_task->get_axiom_matchers()[x].match(atoms, {}, false, [&](std::span<const std::uint32_t> binding) {
                    heads.push_back(m_task->instantiate(model.axioms[x].head, binding));
                });
            changed = false;
            for (const auto h : heads)
                if (!atoms.contains(PredicateKind::Derived, h))
                {
                    atoms.add(PredicateKind::Derived, h);
                    changed = true;
                }
        }
    }
    derived = atoms.truth(PredicateKind::Derived);
}

template class AxiomEvaluator<GroundTag>;
template class AxiomEvaluator<LiftedTag>;

}
