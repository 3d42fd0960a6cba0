/*
 * Builds the kr module tree. It creates kr.dl with base and ext, and kr.ps with base and ext;
 * under kr.dl.base it adds grammar, cnf_grammar and semantics. Each level creates its child with
 * def_submodule and hands it to that child's binder.
 */
#include "kr/registration.hpp"
#include "module/submodules.hpp"
#include "velka/kr/dl/parser/syntax.hpp"

#include <nanobind/stl/string.h>

#include <string>

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_kr_module(nb::module_& kr)
{
    {
        // Each braced block scopes one submodule handle, and the submodule stays reachable as an
        // attribute of its parent.
        auto dl = kr.def_submodule("dl");
        bind_dl_module(dl);
    }
    {
        auto ps = kr.def_submodule("ps");
        bind_ps_module(ps);
    }
}

void bind_dl_module(nb::module_& dl)
{
    {
        auto base = dl.def_submodule("base");
        bind_dl_base_module(base);
    }
    {
        auto ext = dl.def_submodule("ext");
        bind_dl_ext_module(ext);
    }
}

void bind_dl_base_module(nb::module_& base)
{
    // Base functions are bound first, so parse_grammar, parse_concept and parse_role sit on
    // kr.dl.base itself.
    bind_dl_base_functions(base);
    {
        auto grammar = base.def_submodule("grammar");
        bind_grammar_module(grammar);
    }
    {
        auto cnf_grammar = base.def_submodule("cnf_grammar");
        bind_cnf_grammar_module(cnf_grammar);
    }
    {
        auto semantics = base.def_submodule("semantics");
        bind_semantics_submodule(semantics);
    }
}

void bind_dl_base_functions(nb::module_& base)
{
    namespace parser = velka::kr::dl::grammar::parser;
    bind_parse_grammar(base);
    // These two use the base parser, while kr.dl.ext binds functions of the same names over the
    // extended parser.
    base.def("parse_concept", [](const std::string& description) { parser::base::parse_concept_ast(description); }, nb::arg("description"));
    base.def("parse_role", [](const std::string& description) { parser::base::parse_role_ast(description); }, nb::arg("description"));
}

void bind_ps_module(nb::module_& ps)
{
    {
        auto base = ps.def_submodule("base");
        bind_ps_base_module(base);
    }
    {
        auto ext = ps.def_submodule("ext");
        bind_ps_ext_module(ext);
    }
}

}
