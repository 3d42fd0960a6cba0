/*
 * Registers one index class per normal-form record kind, plus GrammarIndex for the grammar record
 * itself.
 */
#include "kr/dl/cnf_grammar/cnf_grammar_bindings.hpp"
#include "kr/dl/flavour_binders.hpp"
#include "velka/kr/dl/cnf_grammar/records.hpp"

namespace roravoz::bindings {

void bind_cnf_grammar_index_classes(nanobind::module_& module)
{
    namespace cnf = velka::kr::dl::cnf_grammar;
    dl_flavour::bind_index_classes<cnf::DataRecordKinds>(module);
    binding_helpers::bind_index_class<cnf::Grammar<cnf::Family>>(module, "GrammarIndex");
}

}
