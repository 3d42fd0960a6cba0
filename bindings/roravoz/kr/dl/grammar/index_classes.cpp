/*
 * Binds an index class for each grammar record kind and for each per-category constructor,
 * non-terminal and mixed kind, and binds GrammarIndex as well.
 */
#include "kr/dl/flavour_binders.hpp"
#include "kr/dl/grammar/grammar_bindings.hpp"
#include "velka/kr/dl/grammar/records.hpp"

namespace roravoz::bindings {

void bind_grammar_index_classes(nanobind::module_& module)
{
    namespace grammar = velka::kr::dl::grammar;
    using IndexKinds = quon::concat_t<grammar::KindRecords,
                                      grammar::per_category_t<grammar::Constructor>,
                                      grammar::per_category_t<grammar::NonTerminal>,
                                      grammar::per_category_t<grammar::ConstructorOrNonTerminal>>;
    // One generic binder call covers every kind in the concatenated list, in list order.
    dl_flavour::bind_index_classes<IndexKinds>(module);
    // The grammar's own index type gets its Python name here, apart from the generic binder.
    binding_helpers::bind_index_class<grammar::GrammarTag<grammar::Family>>(module, "GrammarIndex");
}

}
