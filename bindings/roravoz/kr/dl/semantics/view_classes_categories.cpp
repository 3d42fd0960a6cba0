/*
 * Binds the semantics view classes for the category records, and adds a module-level
 * syntactic_complexity function.
 */
#include "kr/dl/semantics/view_classes.hpp"

namespace roravoz::bindings {

void bind_semantics_category_view_classes(nanobind::module_& module)
{
    semantics_views::bind_view_classes<velka::kr::dl::semantics::CategoryRecords>(module);
}

void bind_semantics_syntactic_complexity(nanobind::module_& module)
{
    namespace dl = velka::kr::dl;
    // Each category record kind adds its own syntactic_complexity under the same name. nanobind
    // chains these as overloads and calls the one whose view type accepts the argument.
    quon::for_each_type(dl::semantics::CategoryRecords {},
                        [&]<typename X>()
                        {
                            module.def(
                                "syntactic_complexity",
                                [](const dl::semantics::RecordView<X>& constructor) { return dl::semantics::syntactic_complexity(constructor); },
                                nanobind::arg("constructor"));
                        });
}

}
