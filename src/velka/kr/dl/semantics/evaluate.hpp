#pragma once

// Evaluation of semantics constructors over planning states.
//
//   Builder builder;
//   DenotationRepositoryFactory factory;
//   auto denotations = factory.create();
//   EvaluationContext<BaseFamilyTag, GroundTag> context(state, builder, *denotations);
//   const auto denotation = evaluate_and_intern(ConstructorView<BaseFamilyTag, ConceptTag>(index, &repository), context);
//   to_string(denotation);   // "concept{0, 3}"
//
// The walk over a constructor tree is iterative, so any nesting depth evaluates in a
// small, fixed amount of native stack. Errors (an empty variant, an object index beyond
// the state's objects, a constructor index its repository does not hold, a constructor
// repository of another planning domain) throw before anything is interned.

#include "quon/view.hpp"
#include "velka/kr/dl/constructor_repository.hpp"
#include "velka/kr/dl/semantics/evaluation_context.hpp"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace velka::kr::dl::semantics {

template<typename F, typename C>
using ConstructorView = quon::View<quon::Index<Constructor<F, C>>, BasicConstructorRepository<F>>;

/// Evaluates the constructor `index` of category C over `facts` into a temporary of
/// `builder`. Defined for the base family.
template<typename F, typename C>
PooledDenotation<C> evaluate_tree(const BasicConstructorRepository<F>& repository,
                                  quon::Index<Constructor<F, C>> index,
                                  const StateFacts& facts,
                                  Builder& builder,
                                  EvaluationScratch& scratch);

/// Throws std::invalid_argument unless the constructor repository was made for the
/// planning domain of the state's task.
template<typename F, typename Tag>
void check_same_planning_domain(const BasicConstructorRepository<F>& repository, const dremo::planning::StateView<Tag>& state)
{
    const auto* domain = repository.get_formalism_repository().get();
    if (!domain)
        throw std::invalid_argument("The constructor repository belongs to no planning domain, so its constructors cannot be evaluated over a state.");
    for (const quon::formalism::Repository* r = state.get_repository().get(); r; r = r->get_parent())
        if (r == domain)
            return;
    throw std::invalid_argument("The constructor repository was made for another planning domain than the state's task.");
}

/// The empty set over the objects of the context's state, from the context's builder.
template<typename F, typename Tag>
PooledDenotation<ConceptTag> acquire_concept_denotation(const EvaluationContext<F, Tag>& context)
{
    return context.get_builder().template get_pool<ConceptTag>().acquire(context.get_state().get_state_repository()->get_task()->get_num_objects());
}

/// The empty relation over the objects of the context's state, from the context's builder.
template<typename F, typename Tag>
PooledDenotation<RoleTag> acquire_role_denotation(const EvaluationContext<F, Tag>& context)
{
    return context.get_builder().template get_pool<RoleTag>().acquire(context.get_state().get_state_repository()->get_task()->get_num_objects());
}

/// The temporary denotation of a constructor in a state; the caller releases it.
template<typename F, typename Tag, typename C>
PooledDenotation<C>
evaluate_constructor(const ConstructorView<F, C>& view, const dremo::planning::StateView<Tag>& state, Builder& builder, EvaluationScratch& scratch)
{
    const auto& repository = view.get_repository();
    check_same_planning_domain(repository, state);
    return evaluate_tree<F, C>(repository, view.get_index(), make_state_facts(state, scratch.predicate_positions, scratch.derived_atoms), builder, scratch);
}

/// The temporary denotation of a constructor in the context's state; the caller releases it.
template<typename F, typename Tag, typename C>
PooledDenotation<C> evaluate_constructor(const ConstructorView<F, C>& view, const EvaluationContext<F, Tag>& context, EvaluationScratch& scratch)
{
    return evaluate_constructor(view, context.get_state(), context.get_builder(), scratch);
}

template<typename F, typename Tag>
PooledDenotation<ConceptTag> visit_concept(const ConstructorView<F, ConceptTag>& view, const EvaluationContext<F, Tag>& context, EvaluationScratch& scratch)
{
    return evaluate_constructor(view, context, scratch);
}

template<typename F, typename Tag>
PooledDenotation<RoleTag> visit_role(const ConstructorView<F, RoleTag>& view, const EvaluationContext<F, Tag>& context, EvaluationScratch& scratch)
{
    return evaluate_constructor(view, context, scratch);
}

template<typename F, typename Tag>
PooledDenotation<BooleanTag> evaluate_boolean(const EvaluationContext<F, Tag>& context, EvaluationScratch& scratch, const ConstructorView<F, BooleanTag>& view)
{
    return evaluate_constructor(view, context, scratch);
}

/// Evaluates and interns a numerical constructor: (repository, index of its denotation).
template<typename F, typename Tag>
std::pair<DenotationRepository*, std::uint32_t>
evaluate_numerical(const ConstructorView<F, NumericalTag>& view, const EvaluationContext<F, Tag>& context, EvaluationScratch& scratch)
{
    auto temporary = evaluate_constructor(view, context, scratch);
    const auto [repository, index, inserted] = context.get_denotation_repository().get_or_create(*temporary);
    return { repository, index };
}

/// Evaluates a constructor in a state, interns its denotation in `denotations` and returns
/// it. Reuses the builder's working memory, so a warm call allocates nothing.
template<typename F, typename Tag, typename C>
DenotationView<C> evaluate_and_intern(const ConstructorView<F, C>& view,
                                      const dremo::planning::StateView<Tag>& state,
                                      Builder& builder,
                                      DenotationRepository& denotations)
{
    auto temporary = evaluate_constructor(view, state, builder, builder.get_scratch());
    const auto [repository, index, inserted] = denotations.get_or_create(*temporary);
    return DenotationView<C>(DenotationIndex<C> { index }, repository);
}

/// Evaluates a constructor, interns its denotation in the context's repository and
/// returns it.
template<typename F, typename Tag, typename C>
DenotationView<C> evaluate_and_intern(const ConstructorView<F, C>& view, const EvaluationContext<F, Tag>& context)
{
    return evaluate_and_intern(view, context.get_state(), context.get_builder(), context.get_denotation_repository());
}

}
