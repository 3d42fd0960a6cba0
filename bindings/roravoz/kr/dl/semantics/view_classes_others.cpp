/*
 * Binds semantics view classes for the kinds of the role, boolean and numerical categories.
 * Concept kinds are bound in their own source.
 */
#include "kr/dl/semantics/view_classes.hpp"

namespace roravoz::bindings {

void bind_semantics_other_view_classes(nanobind::module_& module)
{
    namespace dl = velka::kr::dl;
    semantics_views::bind_view_classes<quon::concat_t<dl::semantics::category_kinds_t<dl::RoleTag>,
                                                      dl::semantics::category_kinds_t<dl::BooleanTag>,
                                                      dl::semantics::category_kinds_t<dl::NumericalTag>>>(module);
}

}
