// Placeholder until the grammar flavour lands: kr.dl.base gets no parse_grammar and
// kr.dl.base.grammar stays empty.
#include "kr/registration.hpp"

namespace roravoz::bindings {

void bind_parse_grammar(nanobind::module_&) {}
void bind_grammar_module(nanobind::module_&) {}

}
