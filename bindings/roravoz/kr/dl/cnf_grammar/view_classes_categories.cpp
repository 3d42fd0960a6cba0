/*
 * Binds the view classes of the normal-form constructor and non-terminal records of every
 * category.
 */
#include "kr/dl/cnf_grammar/view_classes.hpp"

namespace roravoz::bindings {

void bind_cnf_grammar_category_view_classes(nanobind::module_& module)
{
    namespace cnf = velka::kr::dl::cnf_grammar;
    cnf_grammar_views::bind_view_classes<quon::concat_t<cnf::per_category_t<cnf::Constructor>, cnf::per_category_t<cnf::NonTerminal>>>(module);
}

}
