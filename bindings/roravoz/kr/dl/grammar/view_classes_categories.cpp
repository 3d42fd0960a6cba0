/*
 * Binds grammar view classes, through the shared grammar traits, for every per-category
 * constructor, non-terminal and constructor-or-non-terminal kind, in that order.
 */
#include "kr/dl/grammar/view_classes.hpp"

namespace roravoz::bindings {

void bind_grammar_category_view_classes(nanobind::module_& module)
{
    namespace grammar = velka::kr::dl::grammar;
    grammar_views::bind_view_classes<quon::concat_t<grammar::per_category_t<grammar::Constructor>,
                                                    grammar::per_category_t<grammar::NonTerminal>,
                                                    grammar::per_category_t<grammar::ConstructorOrNonTerminal>>>(module);
}

}
