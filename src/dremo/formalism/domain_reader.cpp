/*
 * Reads a whole domain text: it parses the s-expression, sorts the top-level sections, reads the
 * declarations in a fixed dependency order (requirements, types, constants, predicates,
 * functions), then reads actions and derived axioms into syntax trees and passes them to
 * compile_domain. The repository and names table are shared pointers, so the returned
 * PlanningDomain keeps them alive after the reader is gone. Every error is raised through fail
 * with the source name and line.
 */
#include "dremo/formalism/domain_reader.hpp"

#include "dremo/formalism/condition_reader.hpp"
#include "dremo/formalism/domain_compiler.hpp"
#include "dremo/formalism/pddl_document.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace dremo::formalism::planning::reader {

using pddl::fail;
using pddl::SExpr;
using quon::Data;

namespace {

class DomainReader
{
public:
    DomainReader(const std::string& source) : m_source(source), m_repository(std::make_shared<Repository>()), m_names(std::make_shared<DomainNames>())
    {
        m_names->source = source;
    }

    PlanningDomain read(std::string_view text)
    {
        const auto root = pddl::read_sexpr(text, m_source);
        m_names->domain_name = read_header(root, "domain", m_source);
        m_domain.name = m_names->domain_name;

        // Sections go into a map keyed by keyword, so they are read in dependency order rather
        // than source order; actions and axioms may repeat and keep their order.
        std::map<std::string, const SExpr*> sections;
        std::vector<const SExpr*> actions;
        std::vector<const SExpr*> derived;
        // The loop starts past the first two root items, which hold the header read above.
        for (std::size_t i = 2; i < root.items.size(); ++i)
        {
            const auto& section = root.items[i];
            const auto& keyword = section_keyword(section, m_source);
            const auto& k = keyword.symbol;
            if (k == ":action")
                actions.push_back(&section);
            else if (k == ":derived")
                derived.push_back(&section);
            else if (k == ":requirements" || k == ":types" || k == ":constants" || k == ":predicates" || k == ":functions")
            {
                if (!sections.emplace(k, &section).second)
                    fail(m_source, keyword.line, fmt::format("Duplicate section '{}'", k));
            }
            else if (k == ":durative-action" || k == ":constraints" || k == ":process" || k == ":event")
                fail(m_source, keyword.line, fmt::format("Unsupported construct '{}'", k));
            else
                fail(m_source, keyword.line, fmt::format("Unknown section '{}'", k));
        }

        if (const auto it = sections.find(":requirements"); it != sections.end())
            m_domain.requirements = read_requirements(*it->second, m_source);
        // read_types runs even without a :types section, so object always exists; it must come
        // before constants, predicates and actions, which resolve type names.
        read_types(sections.contains(":types") ? sections.at(":types") : nullptr);
        if (const auto it = sections.find(":constants"); it != sections.end())
            read_constants(*it->second);
        std::vector<PredicateDeclaration> predicates;
        if (const auto it = sections.find(":predicates"); it != sections.end())
            predicates = read_predicates(*it->second);
        if (const auto it = sections.find(":functions"); it != sections.end())
            read_functions(*it->second);

        // From here on, a non-variable name in a condition or effect is accepted only if it is a
        // domain constant.
        SyntaxReader syntax(m_source, *m_names, [this](const std::string& name) { return m_names->constants.contains(name); });
        std::vector<ActionAst> action_asts;
        for (const auto* a : actions)
            action_asts.push_back(read_action(syntax, *a));
        std::vector<AxiomAst> axiom_asts;
        for (const auto* d : derived)
            axiom_asts.push_back(read_axiom(syntax, *d));

        // compile_domain also fills m_names, which the returned PlanningDomain shares.
        compile_domain(DomainSyntax { std::move(predicates), std::move(action_asts), std::move(axiom_asts), root.line }, *m_repository, *m_names, m_domain);

        // m_domain is moved into the repository here, so a reader serves a single read.
        const auto& domain = m_repository->get_or_create(std::move(m_domain)).first;
        return PlanningDomain { m_repository, m_names, DomainView(domain.index, m_repository.get()) };
    }

private:
    void read_types(const SExpr* section)
    {
        // Every name is numbered first (a parent may be declared after its children
        // or only as a parent), then the records are made with their parents.
        std::vector<std::string> order { "object" };
        // parents holds the declared parent names per type; a type named only as a parent gets no
        // entry and so takes object as its parent.
        std::unordered_map<std::string, std::vector<std::string>> parents;
        std::vector<TypedName> typed;
        if (section)
        {
            // Type names are not variables, so object lookup never applies and the callback
            // refuses everything.
            SyntaxReader syntax(m_source, *m_names, [](const std::string&) { return false; });
            typed = syntax.typed_list(section->items, 1, false);
        }
        auto number = [&](const std::string& name)
        {
            if (std::find(order.begin(), order.end(), name) == order.end())
                order.push_back(name);
        };
        for (const auto& t : typed)
        {
            // Declaring object itself, with or without a parent, is ignored, so object stays the
            // root with no parents.
            if (t.name == "object")
                continue;
            // A type declared again takes the later parents.
            number(t.name);
            for (const auto& parent : t.types)
                number(parent);
            parents[t.name] = t.types;
        }
        // TypeIndex values are positions in order, with object at 0, so parents can be resolved by
        // name before any record exists.
        for (std::uint32_t i = 0; i < order.size(); ++i)
            m_names->types.emplace(order[i], TypeIndex { i });
        for (const auto& name : order)
        {
            Data<Type> record { {}, name, {} };
            if (name != "object")
            {
                for (const auto& parent : parents.contains(name) ? parents.at(name) : std::vector<std::string> { "object" })
                    record.parents.push_back(m_names->types.at(parent));
            }
            m_domain.types.push_back(m_repository->get_or_create(std::move(record)).first.index);
        }
        // Each declared type is checked with its own line, so the error points at the first
        // declaration in source order from which a cycle can be reached.
        for (const auto& t : typed)
            check_acyclic(m_names->types.at(t.name), t.line);
    }

    void check_acyclic(TypeIndex start, std::uint32_t line) const
    {
        // Depth-first walk over parents with the current path on a stack; meeting a type already
        // on the path means a cycle, as in `a - b b - a`, where the walk a, b, a fails at a. A
        // type reached twice by different paths, as in a diamond, is walked again but not
        // reported.
        std::vector<TypeIndex> path;
        std::function<void(TypeIndex)> visit = [&](TypeIndex t)
        {
            if (std::find(path.begin(), path.end(), t) != path.end())
                fail(m_source, line, fmt::format("Cyclic type hierarchy at type '{}'", m_repository->get(t).name));
            path.push_back(t);
            for (const auto parent : m_repository->get(t).parents)
                visit(parent);
            path.pop_back();
        };
        visit(start);
    }

    void read_constants(const SExpr& section)
    {
        SyntaxReader syntax(m_source, *m_names, [](const std::string&) { return false; });
        // Constants are plain names; their types are resolved against the table read_types built,
        // and each becomes an object of the domain.
        for (const auto& c : syntax.typed_list(section.items, 1, false))
        {
            if (m_names->constants.contains(c.name))
                fail(m_source, c.line, fmt::format("Duplicate constant '{}'", c.name));
            const auto& object = m_repository->get_or_create(Data<ObjectKind> { {}, c.name, syntax.resolve_types(c.types, c.line) }).first;
            m_names->constants.emplace(c.name, object.index);
            m_domain.objects.push_back(object.index);
        }
    }

    std::vector<PredicateDeclaration> read_predicates(const SExpr& section)
    {
        SyntaxReader syntax(m_source, *m_names, [](const std::string&) { return false; });
        std::vector<PredicateDeclaration> result;
        for (std::size_t i = 1; i < section.items.size(); ++i)
        {
            const auto& p = section.items[i];
            if (!p.is_list || p.items.empty() || !p.items.front().is_symbol())
                fail(m_source, p.line, fmt::format("Expected a predicate declaration such as '(on ?x ?y)' but found '{}'", p.describe()));
            const auto& name = p.items.front().symbol;
            // The name = is reserved for equality in conditions.
            if (!is_name(name) || name == "=")
                fail(m_source, p.line, fmt::format("Invalid predicate name '{}'", name));
            if (m_names->predicate_arities.contains(name))
                fail(m_source, p.line, fmt::format("Duplicate predicate '{}'", name));
            // The arguments are wrapped in a fresh list so placeholder_list can read them; their
            // types are resolved, so an undeclared type fails, but only the count is kept.
            SExpr parameters;
            parameters.is_list = true;
            parameters.line = p.line;
            parameters.items.assign(p.items.begin() + 1, p.items.end());
            const auto variables = syntax.placeholder_list(parameters);
            m_names->predicate_arities.emplace(name, static_cast<std::uint32_t>(variables.size()));
            result.push_back({ name, static_cast<std::uint32_t>(variables.size()), p.line });
        }
        return result;
    }

    void read_functions(const SExpr& section)
    {
        for (std::size_t i = 1; i < section.items.size(); ++i)
        {
            const auto& f = section.items[i];
            if (f.is_symbol("-"))
            {
                // A '-' between declarations is accepted only when number follows, and both are
                // skipped; a trailing '-' reports '-' as the type found.
                if (i + 1 >= section.items.size() || !section.items[i + 1].is_symbol("number"))
                    fail(m_source, f.line, fmt::format("Unsupported function type '{}': only 'number' is supported",
                                                       i + 1 < section.items.size() ? section.items[i + 1].describe() : "-"));
                ++i;
                continue;
            }
            if (!f.is_list || f.items.empty() || !f.items.front().is_symbol())
                fail(m_source, f.line, fmt::format("Expected a function declaration such as '(total-cost)' but found '{}'", f.describe()));
            const auto& name = f.items.front().symbol;
            if (m_names->functions.contains(name))
                fail(m_source, f.line, fmt::format("Duplicate function '{}'", name));
            SExpr parameters;
            parameters.is_list = true;
            parameters.line = f.line;
            parameters.items.assign(f.items.begin() + 1, f.items.end());
            SyntaxReader syntax(m_source, *m_names, [](const std::string&) { return false; });
            const auto arity = static_cast<std::uint32_t>(syntax.placeholder_list(parameters).size());
            // total-cost gets no function record, only the has_total_cost flag and a default
            // index; read_effect refuses it as a cost term, so that index never reaches a cost.
            if (name == "total-cost")
            {
                if (arity != 0)
                    fail(m_source, f.line, "'total-cost' takes no arguments");
                m_names->has_total_cost = true;
                m_names->functions.emplace(name, FunctionDeclaration { FunctionIndex {}, 0 });
                continue;
            }
            const auto& record = m_repository->get_or_create(Data<Function> { {}, name, arity }).first;
            m_names->functions.emplace(name, FunctionDeclaration { record.index, arity });
            m_domain.functions.push_back(record.index);
        }
    }

    ActionAst read_action(const SyntaxReader& syntax, const SExpr& section)
    {
        ActionAst action;
        action.line = section.line;
        if (section.items.size() < 2 || !section.items[1].is_symbol() || !is_name(section.items[1].symbol))
            fail(m_source, section.line, "Expected an action name after ':action'");
        action.name = section.items[1].symbol;
        // m_action_names spans all actions read by this reader, so a name may not repeat anywhere
        // in the domain.
        if (m_action_names.contains(action.name))
            fail(m_source, section.items[1].line, fmt::format("Duplicate action '{}'", action.name));
        m_action_names.insert(action.name);
        // Block 0 is created up front to hold the unconditional effects.
        action.blocks.emplace_back();
        bool seen_parameters = false, seen_precondition = false, seen_effect = false;
        std::vector<std::string> scope;
        // The rest of the section is read as key and value pairs; an odd item count ends with a
        // missing value.
        for (std::size_t i = 2; i < section.items.size(); i += 2)
        {
            const auto& key = section.items[i];
            if (!key.is_symbol() || (key.symbol != ":parameters" && key.symbol != ":precondition" && key.symbol != ":effect"))
                fail(m_source, key.line, fmt::format("Expected ':parameters', ':precondition' or ':effect' but found '{}'", key.describe()));
            if (i + 1 >= section.items.size())
                fail(m_source, key.line, fmt::format("Missing value after '{}'", key.symbol));
            const auto& value = section.items[i + 1];
            if (key.symbol == ":parameters")
            {
                // :parameters must precede the other keys; without it the scope stays empty, so
                // any variable in a condition or effect is undeclared.
                if (seen_parameters || seen_precondition || seen_effect)
                    fail(m_source, key.line, "':parameters' must come first and only once");
                seen_parameters = true;
                action.parameters = syntax.variable_list(value);
                scope = names_of(action.parameters);
            }
            else if (key.symbol == ":precondition")
            {
                if (seen_precondition)
                    fail(m_source, key.line, "Duplicate ':precondition'");
                seen_precondition = true;
                // Free variables of the precondition must come from :parameters; the formula
                // pushes and pops its own quantified variables.
                action.precondition = syntax.formula(value, scope);
            }
            else
            {
                if (seen_effect)
                    fail(m_source, key.line, "Duplicate ':effect'");
                seen_effect = true;
                // Effects start in block 0 at top level, where cost increases are allowed.
                read_effect(syntax, value, scope, action, 0, true);
            }
        }
        return action;
    }

    // block is an index into action.blocks rather than a reference, because nested effects push
    // new blocks and may reallocate the vector; top_level stays true only through `and`, which
    // passes it on unchanged.
    void read_effect(const SyntaxReader& syntax, const SExpr& e, std::vector<std::string>& scope, ActionAst& action, std::size_t block, bool top_level)
    {
        if (!e.is_list)
            fail(m_source, e.line, fmt::format("Expected an effect in parentheses but found '{}'", e.symbol));
        if (e.items.empty())
            return;
        const auto& head = e.items.front();
        if (!head.is_symbol())
            fail(m_source, head.line, "Expected a predicate or 'and', 'not', 'forall', 'when' after '('");
        const auto& h = head.symbol;
        if (h == "and")
        {
            for (std::size_t i = 1; i < e.items.size(); ++i)
                read_effect(syntax, e.items[i], scope, action, block, top_level);
        }
        else if (h == "forall" || h == "when")
        {
            syntax.expect_arguments(e, 2);
            // The new block copies the enclosing block's variables and conditions but not its
            // literals, so each block is complete on its own; e.g. (forall (?x) (when (p ?x) (q
            // ?x))) yields one block with ?x and no literals and another with ?x, condition (p ?x)
            // and literal (q ?x).
            auto nested = action.blocks[block];
            nested.literals.clear();
            const auto scope_size = scope.size();
            if (h == "forall")
            {
                for (auto& v : syntax.variable_list(e.items[1]))
                {
                    scope.push_back(v.name);
                    nested.variables.push_back(std::move(v));
                }
            }
            else
                nested.conditions.push_back(syntax.formula(e.items[1], scope));
            action.blocks.push_back(std::move(nested));
            // The new block is last in the vector, so its index is size minus one; the scope is
            // cut back afterwards so forall variables do not leak into sibling effects.
            read_effect(syntax, e.items[2], scope, action, action.blocks.size() - 1, false);
            scope.resize(scope_size);
        }
        else if (h == "increase")
        {
            syntax.expect_arguments(e, 2);
            if (!e.items[1].has_head("total-cost") || e.items[1].items.size() != 1)
                fail(m_source, e.line, fmt::format("Unsupported construct: 'increase' of '{}'; only '(total-cost)' is supported", e.items[1].describe()));
            if (!m_names->has_total_cost)
                fail(m_source, e.items[1].line, "Undeclared function 'total-cost'");
            if (!top_level)
                fail(m_source, e.line, "Unsupported construct: action costs inside 'forall' or 'when'");
            const auto& amount = e.items[2];
            if (amount.is_symbol())
            {
                const auto value = read_number(amount, m_source);
                if (value < 0)
                    fail(m_source, amount.line, fmt::format("Negative action cost '{}'", amount.symbol));
                // Constant increases add up, so increases by 2 and by 3 give an action cost of 5.
                action.cost_constant += value;
            }
            else
            {
                if (amount.items.empty() || !amount.items.front().is_symbol())
                    fail(m_source, amount.line, fmt::format("Expected a number or a function term but found '{}'", amount.describe()));
                const auto& name = amount.items.front().symbol;
                const auto it = m_names->functions.find(name);
                // total-cost itself is refused as an amount; an arithmetic head gets its own
                // message before the generic unknown-function error.
                if (it == m_names->functions.end() || name == "total-cost")
                {
                    if (name == "+" || name == "-" || name == "*" || name == "/")
                        fail(m_source, amount.line, fmt::format("Unsupported construct: arithmetic '{}' in an action cost", name));
                    fail(m_source, amount.line, fmt::format("Unknown function '{}'", name));
                }
                // The argument count must equal the declared arity; the arguments are then
                // resolved like atom terms, in the current scope.
                if (amount.items.size() - 1 != it->second.arity)
                    fail(m_source, amount.line, fmt::format("Wrong number of arguments for function '{}': expected {}, got {}", name, it->second.arity, amount.items.size() - 1));
                CostTermAst term { name, {}, amount.line };
                for (std::size_t i = 1; i < amount.items.size(); ++i)
                    term.terms.push_back(syntax.term(amount.items[i], scope));
                action.cost_functions.push_back(std::move(term));
            }
        }
        else if (h == "decrease" || h == "assign" || h == "scale-up" || h == "scale-down")
            fail(m_source, head.line, fmt::format("Unsupported construct: numeric effect '{}'", h));
        else if (h == "not")
        {
            syntax.expect_arguments(e, 1);
            // (not atom) adds a negative literal to the current block; a connective inside the not
            // is refused by effect_literal.
            action.blocks[block].literals.push_back(effect_literal(syntax, e.items[1], scope, false));
        }
        else
            action.blocks[block].literals.push_back(effect_literal(syntax, e, scope, true));
    }

    EffectLiteralAst effect_literal(const SyntaxReader& syntax, const SExpr& atom, const std::vector<std::string>& scope, bool positive)
    {
        if (!atom.is_list || atom.items.empty() || !atom.items.front().is_symbol())
            fail(m_source, atom.line, fmt::format("Expected an atom but found '{}'", atom.describe()));
        const auto& name = atom.items.front().symbol;
        if (name == "=")
            fail(m_source, atom.line, "Equality cannot be an effect");
        if (name == "and" || name == "not" || name == "or" || name == "forall" || name == "when" || name == "exists")
            fail(m_source, atom.line, fmt::format("Unsupported construct: '{}' inside an effect literal", name));
        // atom_terms checks that the predicate is declared and that the argument count matches.
        return { positive, name, syntax.atom_terms(atom, scope), atom.line };
    }

    AxiomAst read_axiom(const SyntaxReader& syntax, const SExpr& section)
    {
        AxiomAst axiom;
        axiom.line = section.line;
        // The section must be exactly the keyword, a head atom and one condition.
        if (section.items.size() != 3)
            fail(m_source, section.line, "Expected '(:derived (PREDICATE ?x ...) CONDITION)'");
        const auto& head = section.items[1];
        if (!head.is_list || head.items.empty() || !head.items.front().is_symbol())
            fail(m_source, head.line, fmt::format("Expected the derived atom such as '(above ?x ?y)' but found '{}'", head.describe()));
        axiom.predicate = head.items.front().symbol;
        const auto it = m_names->predicate_arities.find(axiom.predicate);
        if (it == m_names->predicate_arities.end())
            fail(m_source, head.line, fmt::format("Unknown predicate '{}'", axiom.predicate));
        SExpr parameters;
        parameters.is_list = true;
        parameters.line = head.line;
        parameters.items.assign(head.items.begin() + 1, head.items.end());
        // The head's arguments are read as a variable list, so they must be distinct variables and
        // may carry types.
        axiom.parameters = syntax.variable_list(parameters);
        if (axiom.parameters.size() != it->second)
            fail(m_source, head.line, fmt::format("Wrong number of arguments for predicate '{}': expected {}, got {}", axiom.predicate, it->second, axiom.parameters.size()));
        auto scope = names_of(axiom.parameters);
        // The body sees only the head's variables plus its own quantified ones.
        axiom.body = syntax.formula(section.items[2], scope);
        return axiom;
    }
    std::string m_source;
    std::shared_ptr<Repository> m_repository;
    std::shared_ptr<DomainNames> m_names;
    Data<Domain> m_domain;
    std::set<std::string> m_action_names;
};

}

// Each call builds a fresh reader, so each domain gets its own repository and names table.
PlanningDomain read_domain(std::string_view text, const std::string& source) { return DomainReader(source).read(text); }

}
