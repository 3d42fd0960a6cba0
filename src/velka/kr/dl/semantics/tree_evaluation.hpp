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

/// Whether a kind reads the state (or a frame) itself; every other kind is computed from
/// its children, the task's goal and static atoms, and fixed objects.
template<typename T>
inline constexpr bool reads_state = std::is_same_v<T, AtomicStateTag<FluentTag>> || std::is_same_v<T, AtomicStateTag<DerivedTag>>
                                    || std::is_same_v<T, RegisterTag> || std::is_same_v<T, ArgumentTag>;

/// The iterative evaluation of one constructor tree: a walk over the constructors that
/// computes each kind with the shared kind routines, children first, on the scratch's
/// stacks, so any nesting depth runs in a small, fixed amount of native stack. A subtree
/// that depends on the task alone is computed once per task: its value is kept in the
/// scratch's task-level store and read from there by later walks.
template<typename F, typename FrameKinds = NoFrameKinds>
class TreeEvaluation
{
public:
    using WalkNode = EvaluationScratch::WalkNode;
    template<typename C>
    using WalkValue = EvaluationScratch::WalkValue<C>;

    TreeEvaluation(const BasicConstructorRepository<F>& repository,
                   const StateFacts& facts,
                   Builder& builder,
                   EvaluationScratch& scratch,
                   const FrameKinds& frame_kinds) :
        m_repository(repository),
        m_facts(facts),
        m_builder(builder),
        m_scratch(scratch),
        m_frame_kinds(frame_kinds),
        m_keeps_task_level(facts.state_repository_number != 0xFFFFFFFF && scratch.task_level.bind(repository, facts.state_repository_number))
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
            if (!node.expanded && m_keeps_task_level && push_kept(node))
                continue;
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
        if (result.temporary)
            return std::move(result.temporary);
        return copy_to_temporary(*result.value);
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
            return WalkNode { category, value.tag(), false, index, value.value() };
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
        combine<X>(node, record);
    }

    /// Pushes the kept value of a task-level constructor, if there is one.
    bool push_kept(WalkNode node)
    {
        return with_category(node.category, [&]<typename C>() {
            const auto* kept = m_scratch.task_level.template find<C>(node.constructor_index);
            if (!kept)
                return false;
            m_scratch.stack<C>().push_back(WalkValue<C> { {}, kept, true, pairs_of<C>(node.constructor_index) });
            return true;
        });
    }

    template<typename C>
    const std::vector<RolePair>* pairs_of(std::uint32_t constructor) const noexcept
    {
        if constexpr (std::is_same_v<C, RoleTag>)
            return m_scratch.task_level.find_pairs(constructor);
        else
            return nullptr;
    }

    template<typename C>
    PooledDenotation<C> copy_to_temporary(const Denotation<C>& value)
    {
        if constexpr (std::is_same_v<C, ConceptTag> || std::is_same_v<C, RoleTag>)
        {
            auto result = m_builder.get_pool<C>().acquire(value.num_objects);
            std::copy(value.bits.begin(), value.bits.end(), result->bits.begin());
            return result;
        }
        else
            return m_builder.get_pool<C>().acquire(value.value);
    }

    template<typename X>
    void combine(WalkNode node, const quon::Data<X>& record)
    {
        using C = typename KindOf<X>::category;
        using T = typename KindOf<X>::tag;

        std::size_t num_concepts = 0;
        std::size_t num_roles = 0;
        Operands ops;
        auto& concepts = m_scratch.concepts;
        auto& roles = m_scratch.roles;
        bool is_task_level = !reads_state<T> && !FrameKinds::template handles<T>;
        if constexpr (has_children<F, quon::Data<X>>())
        {
            for_each_child<F>(record, [&](std::uint8_t category, std::uint32_t) { ++(category == category_number<ConceptTag> ? num_concepts : num_roles); });
            for (std::size_t i = 0; i < num_concepts; ++i)
            {
                const auto& child = concepts[concepts.size() - num_concepts + i];
                ops.concepts[i] = child.value->span();
                is_task_level = is_task_level && child.is_task_level;
            }
            for (std::size_t i = 0; i < num_roles; ++i)
            {
                const auto& child = roles[roles.size() - num_roles + i];
                ops.roles[i] = child.value->span();
                ops.role_pairs[i] = child.pairs;
                is_task_level = is_task_level && child.is_task_level;
            }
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
            push_result(node, is_task_level, std::move(result));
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
            push_result(node, is_task_level, m_builder.get_pool<C>().acquire(value));
        }
    }

    /// Pushes a finished constructor; keeps the value of a task-level one for later walks.
    template<typename C>
    void push_result(WalkNode node, bool is_task_level, PooledDenotation<C> result)
    {
        auto& stack = m_scratch.stack<C>();
        if (m_keeps_task_level && is_task_level)
        {
            const auto& kept = m_scratch.task_level.keep(node.constructor_index, *result);
            stack.push_back(WalkValue<C> { {}, &kept, true, pairs_of<C>(node.constructor_index) });
        }
        else
        {
            const auto* value = result.get();
            stack.push_back(WalkValue<C> { std::move(result), value, is_task_level });
        }
    }

    const BasicConstructorRepository<F>& m_repository;
    const StateFacts& m_facts;
    Builder& m_builder;
    EvaluationScratch& m_scratch;
    const FrameKinds& m_frame_kinds;
    bool m_keeps_task_level;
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
