#include "velka/kr/ps/ext/execution/evaluate.hpp"

#include "velka/kr/dl/semantics/evaluate.hpp"
#include "velka/kr/dl/semantics/kind_evaluation.hpp"

#include <array>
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

/// Calls f.template operator()<C>() for the category with the given number.
template<typename Fn>
decltype(auto) with_category(std::uint8_t category, Fn&& f)
{
    switch (category)
    {
        case 0: return f.template operator()<ConceptTag>();
        case 1: return f.template operator()<RoleTag>();
        case 2: return f.template operator()<BooleanTag>();
        default: return f.template operator()<NumericalTag>();
    }
}

template<typename T>
constexpr bool reads_frame = std::is_same_v<T, dl::RegisterTag> || std::is_same_v<T, dl::ArgumentTag>;

void check_binding_size(std::uint32_t bound, std::uint32_t n)
{
    if (bound != n)
        throw std::invalid_argument("An argument binding over " + std::to_string(bound) + " objects cannot be read in a state of a task with "
                                    + std::to_string(n) + " objects.");
}

/// The evaluation of one constructor tree in a DlEvaluationContext.
template<typename Tag>
class ExtTreeEvaluation
{
public:
    using WalkNode = EvaluationScratch::WalkNode;

    ExtTreeEvaluation(const ExtConstructorRepository& repository, const StateFacts& facts, const DlEvaluationContext<Tag>& context, EvaluationScratch& scratch) :
        m_repository(repository), m_facts(facts), m_context(context), m_builder(context.get_builder()), m_scratch(scratch)
    {
    }

    template<typename C>
    PooledDenotation<C> run(ExtConstructorIndex<C> root)
    {
        auto& walk = m_scratch.walk;
        walk.push_back(resolve(category_number<C>, root.value));
        while (!walk.empty())
        {
            const auto node = walk.back();
            walk.pop_back();
            switch (node.category)
            {
                case 0: (this->*handlers<ConceptTag>[node.kind])(node); break;
                case 1: (this->*handlers<RoleTag>[node.kind])(node); break;
                case 2: (this->*handlers<BooleanTag>[node.kind])(node); break;
                default: (this->*handlers<NumericalTag>[node.kind])(node); break;
            }
        }
        auto& results = m_scratch.stack<C>();
        auto result = std::move(results.back());
        results.pop_back();
        return result;
    }

private:
    using Handler = void (ExtTreeEvaluation::*)(WalkNode);

    template<typename C, typename Kinds = dl::category_kinds_t<F, C>>
    static constexpr auto make_handlers()
    {
        return []<typename... Xs>(quon::TypeList<Xs...>) { return std::array<Handler, sizeof...(Xs)> { &ExtTreeEvaluation::process<Xs>... }; }(Kinds {});
    }
    template<typename C>
    static constexpr auto handlers = make_handlers<C>();

    WalkNode resolve(std::uint8_t category, std::uint32_t index) const
    {
        return with_category(category, [&]<typename C>() {
            const auto& value = m_repository.template get<dl::Constructor<F, C>>(ExtConstructorIndex<C> { index }).value;
            if (!value.has_value())
                throw std::runtime_error("variant::apply: no value");
            return WalkNode { category, value.tag(), false, value.value() };
        });
    }

    /// A kind without children is computed at once; others first put themselves back,
    /// expanded, with their children above them (the first child on top).
    template<typename X>
    void process(WalkNode node)
    {
        const auto& record = m_repository.template get<X>(quon::Index<X> { node.kind_index });
        if constexpr (has_children<F, quon::Data<X>>())
        {
            if (!node.expanded)
            {
                std::array<WalkNode, 3> children {};
                std::size_t count = 0;
                for_each_child<F>(record, [&](std::uint8_t category, std::uint32_t index) { children[count++] = resolve(category, index); });
                node.expanded = true;
                auto& walk = m_scratch.walk;
                walk.push_back(node);
                while (count > 0)
                    walk.push_back(children[--count]);
                return;
            }
        }
        combine<X>(record);
    }

    template<typename X>
    void combine(const quon::Data<X>& record)
    {
        using C = typename dl::KindOf<X>::category;
        using T = typename dl::KindOf<X>::tag;

        std::size_t num_concepts = 0;
        std::size_t num_roles = 0;
        Operands ops;
        auto& concepts = m_scratch.concepts;
        auto& roles = m_scratch.roles;
        if constexpr (has_children<F, quon::Data<X>>())
        {
            for_each_child<F>(record, [&](std::uint8_t category, std::uint32_t) { ++(category == category_number<ConceptTag> ? num_concepts : num_roles); });
            for (std::size_t i = 0; i < num_concepts; ++i)
                ops.concepts[i] = concepts[concepts.size() - num_concepts + i].get();
            for (std::size_t i = 0; i < num_roles; ++i)
                ops.roles[i] = roles[roles.size() - num_roles + i].get();
        }
        const auto release_children = [&] {
            for (std::size_t i = 0; i < num_concepts; ++i)
                concepts.pop_back();
            for (std::size_t i = 0; i < num_roles; ++i)
                roles.pop_back();
        };
        if constexpr (std::is_same_v<C, ConceptTag> || std::is_same_v<C, RoleTag>)
        {
            auto result = m_builder.get_pool<C>().acquire(m_facts.num_objects);
            if constexpr (reads_frame<T>)
                evaluate_frame_kind(C {}, T {}, record, *result);
            else if constexpr (std::is_same_v<C, ConceptTag>)
                evaluate_kind(C {}, T {}, record, m_facts, ops, result->span());
            else
                evaluate_kind(C {}, T {}, record, m_facts, ops, *result);
            release_children();
            m_scratch.stack<C>().push_back(std::move(result));
        }
        else
        {
            const auto value = [&] {
                if constexpr (reads_frame<T>)
                    return evaluate_frame_kind(C {}, T {}, record);
                else
                    return evaluate_kind(C {}, T {}, record, m_facts, ops, m_scratch);
            }();
            release_children();
            auto result = m_builder.get_pool<C>().acquire(value);
            m_scratch.stack<C>().push_back(std::move(result));
        }
    }

    // The kinds that read the running module's registers and argument bindings.

    template<typename R>
    void evaluate_frame_kind(ConceptTag, dl::RegisterTag, const R& record, Denotation<ConceptTag>& result) const
    {
        const auto& slot = m_context.get_concept_register(record.identifier.value);
        if (slot)
        {
            check_object(dl::ObjectIndex { *slot }, result.num_objects);
            result.span().set(*slot);
        }
    }

    template<typename R>
    void evaluate_frame_kind(RoleTag, dl::RegisterTag, const R& record, Denotation<RoleTag>& result) const
    {
        const auto& slot = m_context.get_role_register(record.identifier.value);
        if (slot)
        {
            check_object(dl::ObjectIndex { slot->first }, result.num_objects);
            check_object(dl::ObjectIndex { slot->second }, result.num_objects);
            result.row(slot->first).set(slot->second);
        }
    }

    template<typename R>
    void evaluate_frame_kind(ConceptTag, dl::ArgumentTag, const R& record, Denotation<ConceptTag>& result) const
    {
        const auto& binding = m_context.get_arguments().template at<ConceptTag>(record.identifier.value);
        const auto bits = binding.get_repository().get_concept_denotation_bits(binding.get_index());
        check_binding_size(bits.n, result.num_objects);
        result.span().assign(bits.words);
    }

    template<typename R>
    void evaluate_frame_kind(RoleTag, dl::ArgumentTag, const R& record, Denotation<RoleTag>& result) const
    {
        const auto& binding = m_context.get_arguments().template at<RoleTag>(record.identifier.value);
        const auto& denotations = binding.get_repository();
        check_binding_size(denotations.get(binding.get_index()).num_objects, result.num_objects);
        for (std::uint32_t a = 0; a < result.num_objects; ++a)
            result.row(a).assign(denotations.get_role_denotation_row(binding.get_index(), a).words);
    }

    template<typename R>
    bool evaluate_frame_kind(BooleanTag, dl::ArgumentTag, const R& record) const
    {
        const auto& binding = m_context.get_arguments().template at<BooleanTag>(record.identifier.value);
        return binding.get_repository().get(binding.get_index()).value;
    }

    template<typename R>
    std::uint32_t evaluate_frame_kind(NumericalTag, dl::ArgumentTag, const R& record) const
    {
        const auto& binding = m_context.get_arguments().template at<NumericalTag>(record.identifier.value);
        return binding.get_repository().get(binding.get_index()).value;
    }

    const ExtConstructorRepository& m_repository;
    const StateFacts& m_facts;
    const DlEvaluationContext<Tag>& m_context;
    Builder& m_builder;
    EvaluationScratch& m_scratch;
};

}

template<typename C, typename Tag>
PooledDenotation<C> evaluate_temporary(const ExtConstructorRepository& repository,
                                       ExtConstructorIndex<C> index,
                                       const DlEvaluationContext<Tag>& context,
                                       EvaluationScratch& scratch)
{
    dl::semantics::check_same_planning_domain(repository, context.get_state());
    // Whatever happens, the scratch gives its temporaries back and is empty afterwards.
    struct Release
    {
        EvaluationScratch& scratch;
        ~Release() { scratch.release_all(); }
    } release { scratch };
    scratch.release_all();
    const auto facts = dl::semantics::make_state_facts(context.get_state(), scratch.predicate_positions);
    return ExtTreeEvaluation<Tag>(repository, facts, context, scratch).template run<C>(index);
}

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
