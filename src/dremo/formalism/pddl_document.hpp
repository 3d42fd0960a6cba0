#pragma once

// What every PDDL document shares: the file, the `(define (KIND NAME) ...)` header,
// the section keywords, the requirements and numbers.

#include "dremo/formalism/sexpr.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace dremo::formalism::planning::reader {

/// The file's bytes; a path the system cannot open, or one with an embedded NUL, throws std::invalid_argument.
std::string read_file(const std::string& path);

/// `(define (<kind> NAME) sections...)`: returns NAME.
std::string read_header(const pddl::SExpr& root, std::string_view kind, const std::string& source);

/// The keyword of a section such as `(:requirements ...)`.
const pddl::SExpr& section_keyword(const pddl::SExpr& section, const std::string& source);

/// The requirements of a `(:requirements ...)` section, each once; unknown and unsupported ones throw.
std::vector<std::string> read_requirements(const pddl::SExpr& section, const std::string& source);

/// A finite number.
double read_number(const pddl::SExpr& e, const std::string& source);

}
