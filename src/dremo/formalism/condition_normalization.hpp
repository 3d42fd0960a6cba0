#pragma once

// Normalisation of condition syntax trees before they are compiled.

#include "dremo/formalism/pddl_syntax.hpp"

#include <string_view>

namespace dremo::formalism::planning::reader {

/// Negation normal form of `formula` (of its negation when `negate`): negation only
/// on atoms and equalities, `imply` expanded, nested `and`/`or` flattened.
FormulaAst to_nnf(const FormulaAst& formula, bool negate);

/// Whether a term of `formula` names the variable `name` where it is free (not
/// rebound by a quantifier inside).
bool mentions_variable(const FormulaAst& formula, std::string_view name);

}
