#pragma once

// Evaluation of extension-flavour DL constructors in a DlEvaluationContext: the base
// kinds as the semantics flavour computes them, plus the kinds that read the running
// module's registers and argument bindings. The walk over a constructor tree is
// iterative, so any nesting depth the reader accepts evaluates in a small, fixed amount
// of native stack.
//
// Errors throw before anything is interned and give every temporary back: an empty
// variant ("variant::apply: no value"), a register identifier of 4 or more, an argument
// identifier without binding (std::out_of_range), a register object or binding that does
// not fit the state's objects, a constructor repository of another planning domain.

#include "quon/view.hpp"
#include "velka/kr/dl/constructor_repository.hpp"
#include "velka/kr/dl/semantics/evaluation_context.hpp"
#include "velka/kr/ps/ext/execution/dl_evaluation_context.hpp"

#include <cstdint>

namespace velka::kr::ps::ext {

using ExtConstructorRepository = dl::BasicConstructorRepository<ExtFamilyTag>;

template<typename C>
using ExtConstructorIndex = quon::Index<dl::Constructor<ExtFamilyTag, C>>;

/// The temporary denotation of the constructor `index` (category C) in the context's
/// state, from the context's builder; `scratch` serves the walk and distances.
template<typename C, typename Tag>
dl::semantics::PooledDenotation<C> evaluate_temporary(const ExtConstructorRepository& repository,
                                                      ExtConstructorIndex<C> index,
                                                      const DlEvaluationContext<Tag>& context,
                                                      dl::semantics::EvaluationScratch& scratch);

template<typename Tag>
dl::semantics::PooledDenotation<ConceptTag>
visit_concept(const ExtConstructorRepository& repository, ExtConstructorIndex<ConceptTag> index, const DlEvaluationContext<Tag>& context, dl::semantics::EvaluationScratch& scratch)
{
    return evaluate_temporary<ConceptTag>(repository, index, context, scratch);
}

template<typename Tag>
dl::semantics::PooledDenotation<RoleTag>
visit_role(const ExtConstructorRepository& repository, ExtConstructorIndex<RoleTag> index, const DlEvaluationContext<Tag>& context, dl::semantics::EvaluationScratch& scratch)
{
    return evaluate_temporary<RoleTag>(repository, index, context, scratch);
}

/// Evaluates a constructor and interns its denotation in the context's repository.
template<typename C, typename Tag>
dl::semantics::DenotationView<C> evaluate_and_intern(const ExtConstructorRepository& repository, ExtConstructorIndex<C> index, const DlEvaluationContext<Tag>& context)
{
    auto temporary = evaluate_temporary<C>(repository, index, context, context.get_builder().get_scratch());
    const auto [denotations, denotation_index, inserted] = context.get_denotation_repository().get_or_create(*temporary);
    return dl::semantics::DenotationView<C>(dl::semantics::DenotationIndex<C> { denotation_index }, denotations);
}

/// The number of objects of a concept (the value of a concept feature).
template<typename Tag>
std::uint64_t evaluate_concept_count(const ExtConstructorRepository& repository, ExtConstructorIndex<ConceptTag> index, const DlEvaluationContext<Tag>& context)
{
    const auto view = evaluate_and_intern<ConceptTag>(repository, index, context);
    return view.get_repository().get_concept_denotation_bits(view.get_index()).count();
}

/// The value of a boolean (the value of a boolean feature).
template<typename Tag>
bool evaluate_boolean_value(const ExtConstructorRepository& repository, ExtConstructorIndex<BooleanTag> index, const DlEvaluationContext<Tag>& context)
{
    const auto view = evaluate_and_intern<BooleanTag>(repository, index, context);
    return view.get_repository().get(view.get_index()).value;
}

/// The value of a numerical (the value of a numerical feature).
template<typename Tag>
std::uint32_t evaluate_numerical_value(const ExtConstructorRepository& repository, ExtConstructorIndex<NumericalTag> index, const DlEvaluationContext<Tag>& context)
{
    const auto view = evaluate_and_intern<NumericalTag>(repository, index, context);
    return view.get_repository().get(view.get_index()).value;
}

}
