/*
 * Adds parse_concept and parse_role to the ext module. Each parses a description with the extended
 * parser and discards the resulting tree.
 */
#include "kr/ext.hpp"
#include "velka/kr/dl/parser/syntax.hpp"

#include <nanobind/stl/string.h>

#include <string>

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_ext_description_checks(nb::module_& ext)
{
    namespace parser = velka::kr::dl::grammar::parser;
    // On success the call returns None, and any exception the parser throws passes on to Python.
    ext.def("parse_concept", [](const std::string& description) { parser::ext::parse_concept_ast(description); }, nb::arg("description"));
    ext.def("parse_role", [](const std::string& description) { parser::ext::parse_role_ast(description); }, nb::arg("description"));
}

}
