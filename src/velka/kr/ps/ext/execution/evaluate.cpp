/*
 * Evaluates extension-flavour DL constructors in a DlEvaluationContext. evaluate_temporary checks
 * that the repository and the state share a planning domain, gathers the state's facts into
 * scratch buffers, and runs the tree evaluation with FrameKinds handling the register and argument
 * kinds. FrameKinds copies register slots and bound denotations into the result, checking object
 * counts against the task's. Instances exist for the four categories under both ground and lifted
 * states.
 */
#include "velka/kr/ps/ext/execution/evaluate.hpp"

#include "velka/kr/dl/semantics/evaluate.hpp"
#include "velka/kr/dl/semantics/tree_evaluation.hpp"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace velka::kr::ps::ext {
namespace {

using namespace dl::semantics::kind_evaluation;
using dl::semantics::BitsetSpan;
using dl::semantics::Builder;
using dl::semantics::ConstBitsetSpan;
using dl::semantics::Denotation;
using dl::semantics::EvaluationScratch;
using dl::semantics::PooledDenotation;
using dl::semantics::StateFacts;

using F = ExtFamilyTag;

// Register and argument kinds are the ones whose value comes from the running module's frame
// rather than from the planning state.
template<typename T>
constexpr bool reads_frame = std::is_same_v<T, dl::RegisterTag> || std::is_same_v<T, dl::ArgumentTag>;

// A bound denotation must span exactly the state's object count. For example, a binding over 5
// objects read in a 6-object task throws.
void check_binding_size(std::uint32_t bound, std::uint32_t n)
{
    if (bound != n)
        throw std::invalid_argument("An argument binding over " + std::to_string(bound) + " objects cannot be read in a state of a task with "
                                    + std::to_string(n) + " objects.");
}

/// The kinds that read the running module's registers and argument bindings.
template<typename Tag>
class FrameKinds
{
public:
    // Only register and argument kinds report true here.
    template<typename T>
    static constexpr bool handles = reads_frame<T>;

    // Keeps a reference to the context, so the context must outlive the handler;
    // evaluate_temporary builds the handler for one run.
    explicit FrameKinds(const DlEvaluationContext<Tag>& context) : m_context(context) {}

    template<typename R>
    void evaluate(ConceptTag, dl::RegisterTag, const R& record, Denotation<ConceptTag>& result) const
    {
        const auto& slot = m_context.get_concept_register(record.identifier.value);
        // An unset register adds no object to the result.
        if (slot)
        {
            // The stored object is checked against the state's object count before its bit is set.
            check_object(dl::ObjectIndex { *slot }, result.num_objects);
            result.span().set(*slot);
        }
    }

    template<typename R>
    void evaluate(RoleTag, dl::RegisterTag, const R& record, Denotation<RoleTag>& result) const
    {
        const auto& slot = m_context.get_role_register(record.identifier.value);
        if (slot)
        {
            check_object(dl::ObjectIndex { slot->first }, result.num_objects);
            check_object(dl::ObjectIndex { slot->second }, result.num_objects);
            // Only the single pair is set: row first gets bit second.
            result.row(slot->first).set(slot->second);
        }
    }

    template<typename R>
    void evaluate(ConceptTag, dl::ArgumentTag, const R& record, Denotation<ConceptTag>& result) const
    {
        // The binding's bits are copied word for word into the result after their object count is
        // checked.
        const auto& binding = m_context.get_arguments().template at<ConceptTag>(record.identifier.value);
        const auto bits = binding.get_repository().get_concept_denotation_bits(binding.get_index());
        check_binding_size(bits.n, result.num_objects);
        result.span().assign(bits.words);
    }

    template<typename R>
    void evaluate(RoleTag, dl::ArgumentTag, const R& record, Denotation<RoleTag>& result) const
    {
        const auto& binding = m_context.get_arguments().template at<RoleTag>(record.identifier.value);
        const auto& denotations = binding.get_repository();
        check_binding_size(denotations.get(binding.get_index()).num_objects, result.num_objects);
        // The bound role is copied row by row, one row per object of the state.
        for (std::uint32_t a = 0; a < result.num_objects; ++a)
            result.row(a).assign(denotations.get_role_denotation_row(binding.get_index(), a).words);
    }

    template<typename R>
    bool evaluate(BooleanTag, dl::ArgumentTag, const R& record) const
    {
        // Boolean and numerical arguments are read straight from the bound denotation's value,
        // with no object count to check.
        const auto& binding = m_context.get_arguments().template at<BooleanTag>(record.identifier.value);
        return binding.get_repository().get(binding.get_index()).value;
    }

    template<typename R>
    std::uint32_t evaluate(NumericalTag, dl::ArgumentTag, const R& record) const
    {
        const auto& binding = m_context.get_arguments().template at<NumericalTag>(record.identifier.value);
        return binding.get_repository().get(binding.get_index()).value;
    }

private:
    const DlEvaluationContext<Tag>& m_context;
};

}

template<typename C, typename Tag>
PooledDenotation<C> evaluate_temporary(const ExtConstructorRepository& repository,
                                       ExtConstructorIndex<C> index,
                                       const DlEvaluationContext<Tag>& context,
                                       EvaluationScratch& scratch)
{
    // The planning-domain check runs before any fact is gathered from the state.
    dl::semantics::check_same_planning_domain(repository, context.get_state());
    // The facts are built in the scratch's predicate-position and derived-atom buffers.
    const auto facts = dl::semantics::make_state_facts(context.get_state(), scratch.predicate_positions, scratch.derived_atoms);
    return dl::semantics::run_tree_evaluation(repository, index, facts, context.get_builder(), scratch, FrameKinds<Tag>(context));
}

// Explicit instantiations for each of the four categories under each state tag, so callers link
// against the definitions in this file.
#define VELKA_PS_EXT_INSTANTIATE(C, TAG)                                                                                                        \
    template PooledDenotation<C> evaluate_temporary<C, TAG>(const ExtConstructorRepository&,                                                     \
                                                            ExtConstructorIndex<C>,                                                              \
                                                            const DlEvaluationContext<TAG>&,                                                     \
                                                            EvaluationScratch&);
#define VELKA_PS_EXT_INSTANTIATE_TAG(TAG)                                                                                                       \
    VELKA_PS_EXT_INSTANTIATE(ConceptTag, TAG)                                                                                                   \
    VELKA_PS_EXT_INSTANTIATE(RoleTag, TAG)                                                                                                      \
    VELKA_PS_EXT_INSTANTIATE(BooleanTag, TAG)                                                                                                   \
    VELKA_PS_EXT_INSTANTIATE(NumericalTag, TAG)
VELKA_PS_EXT_INSTANTIATE_TAG(dremo::planning::GroundTag)
VELKA_PS_EXT_INSTANTIATE_TAG(dremo::planning::LiftedTag)
#undef VELKA_PS_EXT_INSTANTIATE_TAG
#undef VELKA_PS_EXT_INSTANTIATE

}
