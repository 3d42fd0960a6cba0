/*
 * Binds the grammar view classes for the concept category's kinds.
 */
#include "kr/dl/grammar/view_classes.hpp"

namespace roravoz::bindings {

void bind_grammar_concept_view_classes(nanobind::module_& module)
{
    namespace grammar = velka::kr::dl::grammar;
    grammar_views::bind_view_classes<grammar::category_kinds_t<velka::kr::dl::ConceptTag>>(module);
}

}
