#include "bind_index_class.hpp"
#include "kr/dl/grammar/grammar_bindings.hpp"
#include "velka/kr/dl/grammar/fields.hpp"

namespace roravoz::bindings {
using binding_helpers::bind_index_class;

void bind_grammar_index_classes(nanobind::module_& module)
{
    namespace grammar = velka::kr::dl::grammar;
    using IndexKinds = quon::concat_t<grammar::KindRecords,
                                      grammar::per_category_t<grammar::Constructor>,
                                      grammar::per_category_t<grammar::NonTerminal>,
                                      grammar::per_category_t<grammar::ConstructorOrNonTerminal>>;
    quon::for_each_type(IndexKinds {},
                        [&]<typename X>()
                        {
                            const std::string name = grammar::record_name<X>() + "Index";
                            bind_index_class<X>(module, name.c_str());
                        });
    bind_index_class<grammar::GrammarTag<grammar::Family>>(module, "GrammarIndex");
}

}
