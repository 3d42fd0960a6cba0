// Placeholder until the normal-form flavour lands: kr.dl.base.cnf_grammar stays empty.
#include "kr/registration.hpp"

namespace roravoz::bindings {

void bind_cnf_grammar_module(nanobind::module_&) {}

}
