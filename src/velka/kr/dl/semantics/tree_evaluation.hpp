#pragma once

// The walk that evaluates a constructor tree, shared by the semantics evaluator and the
// module engine's evaluator (which adds the kinds that read registers and arguments).

#include "velka/kr/dl/semantics/kind_evaluation.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace velka::kr::dl::semantics {

namespace tree_evaluation_detail {

using namespace kind_evaluation;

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

/// Kinds the walk leaves to a caller-given evaluator: none for the base family; the
/// module engine's evaluator reads registers and argument bindings for its own kinds.
struct NoFrameKinds
{
    template<typename T>
    static constexpr bool handles = false;
};

/// The iterative evaluation of one constructor tree: a walk over the constructors that
/// computes each kind with the shared kind routines, children first, on the scratch's
/// stacks, so any nesting depth runs in a small, fixed amount of native stack.
template<typename F, typename FrameKinds = NoFrameKinds>
class TreeEvaluation
{
public:
    using WalkNode = EvaluationScratch::WalkNode;

    TreeEvaluation(const BasicConstructorRepository<F>& repository,
                   const StateFacts& facts,
                   Builder& builder,
                   EvaluationScratch& scratch,
                   const FrameKinds& frame_kinds) :
        m_repository(repository), m_facts(facts), m_builder(builder), m_scratch(scratch), m_frame_kinds(frame_kinds)
    {
    }

    template<typename C>
    PooledDenotation<C> run(quon::Index<Constructor<F, C>> root)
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
    using Handler = void (TreeEvaluation::*)(WalkNode);

    /// One handler per kind of category C, indexed by kind number.
    template<typename C, typename Kinds = category_kinds_t<F, C>>
    static constexpr auto make_handlers()
    {
        return []<typename... Xs>(quon::TypeList<Xs...>) { return std::array<Handler, sizeof...(Xs)> { &TreeEvaluation::process<Xs>... }; }(Kinds {});
    }
    template<typename C>
    static constexpr auto handlers = make_handlers<C>();

    /// The walk node of the constructor `index` of a category: its variant read, an empty
    /// one refused.
    WalkNode resolve(std::uint8_t category, std::uint32_t index) const
    {
        return with_category(category, [&]<typename C>() {
            const auto& value = m_repository.template get<Constructor<F, C>>(quon::Index<Constructor<F, C>> { index }).value;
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
        using C = typename KindOf<X>::category;
        using T = typename KindOf<X>::tag;

        std::size_t num_concepts = 0;
        std::size_t num_roles = 0;
        Operands ops;
        auto& concepts = m_scratch.concepts;
        auto& roles = m_scratch.roles;
        if constexpr (has_children<F, quon::Data<X>>())
        {
            for_each_child<F>(record, [&](std::uint8_t category, std::uint32_t) { ++(category == category_number<ConceptTag> ? num_concepts : num_roles); });
            for (std::size_t i = 0; i < num_concepts; ++i)
                ops.concepts[i] = concepts[concepts.size() - num_concepts + i]->span();
            for (std::size_t i = 0; i < num_roles; ++i)
                ops.roles[i] = roles[roles.size() - num_roles + i]->span();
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
            if constexpr (FrameKinds::template handles<T>)
                m_frame_kinds.evaluate(C {}, T {}, record, *result);
            else
                evaluate_kind(C {}, T {}, record, m_facts, ops, result->span());
            release_children();
            m_scratch.stack<C>().push_back(std::move(result));
        }
        else
        {
            const auto value = [&] {
                if constexpr (FrameKinds::template handles<T>)
                    return m_frame_kinds.evaluate(C {}, T {}, record);
                else
                    return evaluate_kind(C {}, T {}, record, m_facts, ops, m_scratch);
            }();
            release_children();
            auto result = m_builder.get_pool<C>().acquire(value);
            m_scratch.stack<C>().push_back(std::move(result));
        }
    }

    const BasicConstructorRepository<F>& m_repository;
    const StateFacts& m_facts;
    Builder& m_builder;
    EvaluationScratch& m_scratch;
    const FrameKinds& m_frame_kinds;
};


}

using tree_evaluation_detail::NoFrameKinds;

/// Evaluates the tree of `root` into a temporary of `builder`; whatever happens, the scratch
/// gives its temporaries back and is empty afterwards.
template<typename F, typename C, typename FrameKinds = NoFrameKinds>
PooledDenotation<C> run_tree_evaluation(const BasicConstructorRepository<F>& repository,
                                        quon::Index<Constructor<F, C>> root,
                                        const StateFacts& facts,
                                        Builder& builder,
                                        EvaluationScratch& scratch,
                                        const FrameKinds& frame_kinds = {})
{
    struct Release
    {
        EvaluationScratch& scratch;
        ~Release() { scratch.release_all(); }
    } release { scratch };
    scratch.release_all();
    return tree_evaluation_detail::TreeEvaluation<F, FrameKinds>(repository, facts, builder, scratch, frame_kinds).template run<C>(root);
}

}
