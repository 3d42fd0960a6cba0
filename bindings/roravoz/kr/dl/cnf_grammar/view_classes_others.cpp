/*
 * Binds the view classes of the role, boolean and numerical kinds; concept kinds are bound
 * separately by bind_cnf_grammar_concept_view_classes.
 */
#include "kr/dl/cnf_grammar/view_classes.hpp"

namespace roravoz::bindings {

void bind_cnf_grammar_other_view_classes(nanobind::module_& module)
{
    namespace cnf = velka::kr::dl::cnf_grammar;
    cnf_grammar_views::bind_view_classes<quon::concat_t<cnf::category_kinds_t<velka::kr::dl::RoleTag>,
                                                        cnf::category_kinds_t<velka::kr::dl::BooleanTag>,
                                                        cnf::category_kinds_t<velka::kr::dl::NumericalTag>>>(module);
}

}
