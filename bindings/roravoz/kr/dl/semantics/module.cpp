/*
 * Fills the semantics submodule by calling each binder once, in a fixed order.
 */
#include "kr/dl/semantics/semantics_bindings.hpp"
#include "kr/registration.hpp"

namespace roravoz::bindings {

void bind_semantics_submodule(nanobind::module_& module)
{
    bind_semantics_index_classes(module);
    bind_semantics_data_classes(module);
    // Denotation views are bound before the constructor views, whose evaluate methods return them.
    bind_semantics_denotation_view_classes(module);
    bind_semantics_category_view_classes(module);
    bind_semantics_concept_view_classes(module);
    bind_semantics_other_view_classes(module);
    bind_semantics_syntactic_complexity(module);
    bind_semantics_repositories(module);
}

}
