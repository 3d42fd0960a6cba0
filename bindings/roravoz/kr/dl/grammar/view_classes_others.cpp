/*
 * Binds grammar view classes for the kinds of the role, boolean and numerical categories. Concept
 * kinds are bound in their own source.
 */
#include "kr/dl/grammar/view_classes.hpp"

namespace roravoz::bindings {

void bind_grammar_other_view_classes(nanobind::module_& module)
{
    namespace grammar = velka::kr::dl::grammar;
    grammar_views::bind_view_classes<quon::concat_t<grammar::category_kinds_t<velka::kr::dl::RoleTag>,
                                                    grammar::category_kinds_t<velka::kr::dl::BooleanTag>,
                                                    grammar::category_kinds_t<velka::kr::dl::NumericalTag>>>(module);
}

}
