#pragma once

// Binders of the kr submodule tree. Each takes the submodule it fills.
//
// The flavours and units of later work plug in through the functions in the second
// group; each has its own source in flavours/ that a unit replaces with its own
// definition (or deletes when it defines the function in its own folder).

#include <nanobind/nanobind.h>

namespace roravoz::bindings {

void bind_dl_module(nanobind::module_& dl);
void bind_dl_base_module(nanobind::module_& base);
void bind_dl_base_functions(nanobind::module_& base);
void bind_dl_ext_module(nanobind::module_& ext);
void bind_ps_module(nanobind::module_& ps);

// Plug-in points, called in this order while the tree is built:
/// Registers `parse_grammar` in kr.dl.base, before `parse_concept` and `parse_role`.
void bind_parse_grammar(nanobind::module_& base);
/// Fills kr.dl.base.grammar.
void bind_grammar_module(nanobind::module_& grammar);
/// Fills kr.dl.base.cnf_grammar.
void bind_cnf_grammar_module(nanobind::module_& cnf_grammar);
/// Fills kr.dl.base.semantics.
void bind_semantics_submodule(nanobind::module_& semantics);
/// Fills kr.ps.base; its last step creates and fills kr.ps.base.dl.
void bind_ps_base_module(nanobind::module_& base);
/// Fills kr.ps.ext.
void bind_ps_ext_module(nanobind::module_& ext);

}
