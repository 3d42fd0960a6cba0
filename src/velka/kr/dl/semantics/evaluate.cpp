/*
 * Defines evaluate_tree for the base family by forwarding the constructor repository, the index,
 * the state's facts, the builder and the scratch to run_tree_evaluation. Explicit instantiations
 * give the four categories (concept, role, boolean, numerical) their definitions here, so the
 * header's callers link against them. A Builder owns its EvaluationScratch through a unique_ptr
 * created in its constructor.
 */
#include "velka/kr/dl/semantics/evaluate.hpp"
#include "velka/kr/dl/semantics/tree_evaluation.hpp"

namespace velka::kr::dl::semantics {

template<typename F, typename C>
PooledDenotation<C> evaluate_tree(const BasicConstructorRepository<F>& repository,
                                  quon::Index<Constructor<F, C>> index,
                                  const StateFacts& facts,
                                  Builder& builder,
                                  EvaluationScratch& scratch)
{
    return run_tree_evaluation(repository, index, facts, builder, scratch);
}

// Only BaseFamilyTag is instantiated, so a call with another family F finds no definition from
// this file; each new category needs its own line here.
template PooledDenotation<ConceptTag> evaluate_tree(const BasicConstructorRepository<BaseFamilyTag>&,
                                                    quon::Index<Constructor<BaseFamilyTag, ConceptTag>>,
                                                    const StateFacts&,
                                                    Builder&,
                                                    EvaluationScratch&);
template PooledDenotation<RoleTag> evaluate_tree(const BasicConstructorRepository<BaseFamilyTag>&,
                                                 quon::Index<Constructor<BaseFamilyTag, RoleTag>>,
                                                 const StateFacts&,
                                                 Builder&,
                                                 EvaluationScratch&);
template PooledDenotation<BooleanTag> evaluate_tree(const BasicConstructorRepository<BaseFamilyTag>&,
                                                    quon::Index<Constructor<BaseFamilyTag, BooleanTag>>,
                                                    const StateFacts&,
                                                    Builder&,
                                                    EvaluationScratch&);
template PooledDenotation<NumericalTag> evaluate_tree(const BasicConstructorRepository<BaseFamilyTag>&,
                                                      quon::Index<Constructor<BaseFamilyTag, NumericalTag>>,
                                                      const StateFacts&,
                                                      Builder&,
                                                      EvaluationScratch&);

// Each builder gets its own heap-allocated scratch, so the working memory of its evaluations is
// kept and reused.
Builder::Builder() : m_scratch(std::make_unique<EvaluationScratch>()) {}
// Defaulted here, where EvaluationScratch is a complete type, as destroying the unique_ptr
// requires.
Builder::~Builder() = default;

}
