/*
 * Registers the grammar flavour's data record classes in the given module through the shared
 * flavour binder.
 */
#include "kr/dl/flavour_binders.hpp"
#include "kr/dl/grammar/grammar_bindings.hpp"
#include "velka/kr/dl/grammar/records.hpp"

namespace roravoz::bindings {

void bind_grammar_data_classes(nanobind::module_& module)
{
    dl_flavour::bind_data_classes<velka::kr::dl::grammar::DataRecordKinds>(module);
}

}
