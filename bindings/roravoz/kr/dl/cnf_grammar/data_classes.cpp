#include "kr/dl/cnf_grammar/cnf_grammar_bindings.hpp"
#include "kr/dl/flavour_binders.hpp"
#include "velka/kr/dl/cnf_grammar/records.hpp"

namespace roravoz::bindings {

void bind_cnf_grammar_data_classes(nanobind::module_& module)
{
    namespace cnf = velka::kr::dl::cnf_grammar;
    // The category records show their index only: the variant naming the kind has no property.
    dl_flavour::bind_data_classes<cnf::DataRecordKinds, dl_flavour::CategoryDataFields::index_only>(module);
}

}
