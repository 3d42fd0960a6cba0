/*
 * Rewrites condition trees into negation normal form by carrying a negate flag down the recursion
 * instead of building negated subtrees, and tests whether a variable occurs free in a tree. Every
 * node that to_nnf builds copies the line of the node it replaces, so later errors still point
 * into the source.
 */
#include "dremo/formalism/condition_normalization.hpp"

#include <algorithm>

namespace dremo::formalism::planning::reader {

FormulaAst to_nnf(const FormulaAst& f, bool negate)
{
    using K = FormulaAst::Kind;
    FormulaAst r;
    r.line = f.line;
    switch (f.kind)
    {
        case K::TRUTH:
            if (!negate)
                return f;
            // With negate set, true becomes an OR with no children; when that lands inside another
            // OR, the flattening below drops it, since false is neutral in a disjunction.
            r.kind = K::OR;  // the empty disjunction: false
            return r;
        case K::ATOM:
        case K::EQUALITY:
            if (!negate)
                return f;
            r.kind = K::NOT;
            r.children.push_back(f);
            return r;
        case K::NOT:
            return to_nnf(f.children.front(), !negate);
        case K::AND:
        case K::OR:
            // De Morgan: the kind stays when negate is false and swaps when it is true, so not
            // (and a (or b c)) becomes (or (not a) (and (not b) (not c))).
            r.kind = (f.kind == K::AND) != negate ? K::AND : K::OR;
            for (const auto& c : f.children)
            {
                auto n = to_nnf(c, negate);
                // Only a child of the same kind is spliced in, so (and a (and b c)) becomes (and a
                // b c).
                if (n.kind == r.kind)  // flatten
                    for (auto& g : n.children)
                        r.children.push_back(std::move(g));
                else
                    r.children.push_back(std::move(n));
            }
            return r;
        case K::IMPLY:
        {
            FormulaAst disjunction;
            disjunction.kind = K::OR;
            disjunction.line = f.line;
            FormulaAst premise;
            premise.kind = K::NOT;
            premise.line = f.line;
            premise.children.push_back(f.children[0]);
            disjunction.children = { premise, f.children[1] };
            // a implies b is rewritten as (or (not a) b) and normalised under the same flag.
            return to_nnf(disjunction, negate);
        }
        case K::EXISTS:
        case K::FORALL:
            r.kind = (f.kind == K::EXISTS) != negate ? K::EXISTS : K::FORALL;
            r.variables = f.variables;
            r.children.push_back(to_nnf(f.children.front(), negate));
            return r;
    }
    return r;
}

bool mentions_variable(const FormulaAst& formula, std::string_view name)
{
    for (const auto& term : formula.terms)
        if (term.is_variable && term.name == name)
            return true;
    // A quantifier that rebinds the name hides it from its body, so the search stops there with
    // false.
    for (const auto& variable : formula.variables)
        if (variable.name == name)
            return false;
    return std::any_of(formula.children.begin(), formula.children.end(), [&](const FormulaAst& child) { return mentions_variable(child, name); });
}

}
