/*
 * Binds the semantics view classes for the concept category's kinds.
 */
#include "kr/dl/semantics/view_classes.hpp"

namespace roravoz::bindings {

void bind_semantics_concept_view_classes(nanobind::module_& module)
{
    semantics_views::bind_view_classes<velka::kr::dl::semantics::category_kinds_t<velka::kr::dl::ConceptTag>>(module);
}

}
