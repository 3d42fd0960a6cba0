/*
 * Parses a PDDL problem text against a domain that has already been read, and stores the resulting
 * task in a new repository layered over the domain's repository. read_problem creates a
 * ProblemReader, and its read method parses the S-expression, checks the header and the :domain
 * name, and collects each allowed section exactly once. It then handles the sections in a fixed
 * order: requirements, objects, init, goal, metric. The task record builds up in m_task and is
 * stored only after the domain's and task's axioms pass the stratification check.
 */
#include "dremo/formalism/problem_reader.hpp"

#include "dremo/formalism/condition_reader.hpp"
#include "dremo/formalism/domain_compiler.hpp"
#include "dremo/formalism/goal_compiler.hpp"
#include "dremo/formalism/pddl_document.hpp"

#include <fmt/format.h>

#include <map>
#include <unordered_map>
#include <unordered_set>

namespace dremo::formalism::planning::reader {

using pddl::fail;
using pddl::SExpr;
using quon::Data;

namespace {

class ProblemReader
{
public:
    // The repository is created as a child of the domain's repository, so the task's records are
    // numbered after the domain's records. Creating it also flags the domain's repository as
    // having a child.
    ProblemReader(const PlanningDomain& domain, const std::string& source) :
        m_domain(domain),
        m_names(*domain.names),
        m_source(source),
        m_repository(std::make_shared<Repository>(domain.repository))
    {
    }

    Problem read(std::string_view text)
    {
        const auto root = pddl::read_sexpr(text, m_source);
        m_task.name = read_header(root, "problem", m_source);
        m_task.domain = m_domain.domain.get_index();

        std::map<std::string, const SExpr*> sections;
        bool has_domain = false;
        // Items before index 2 form the header that read_header consumed; every later item must be
        // a section.
        for (std::size_t i = 2; i < root.items.size(); ++i)
        {
            const auto& section = root.items[i];
            const auto& keyword = section_keyword(section, m_source);
            const auto& k = keyword.symbol;
            if (k == ":domain")
            {
                if (section.items.size() != 2 || !section.items[1].is_symbol())
                    fail(m_source, section.line, "Expected '(:domain NAME)'");
                if (section.items[1].symbol != m_names.domain_name)
                    fail(m_source,
                         section.items[1].line,
                         fmt::format("The problem is for domain '{}', not for domain '{}'", section.items[1].symbol, m_names.domain_name));
                has_domain = true;
            }
            else if (k == ":requirements" || k == ":objects" || k == ":init" || k == ":goal" || k == ":metric")
            {
                // emplace fails when the keyword is already present, so a repeated section is an
                // error and never silently replaces the first one.
                if (!sections.emplace(k, &section).second)
                    fail(m_source, keyword.line, fmt::format("Duplicate section '{}'", k));
            }
            else if (k == ":constraints" || k == ":length")
                fail(m_source, keyword.line, fmt::format("Unsupported construct '{}'", k));
            else
                fail(m_source, keyword.line, fmt::format("Unknown section '{}'", k));
        }
        if (!has_domain)
            fail(m_source, root.line, "Missing section '(:domain NAME)'");
        if (!sections.contains(":goal"))
            fail(m_source, root.line, "Missing section '(:goal ...)'");

        // Objects must be read before :init and :goal, because both resolve names through
        // m_objects; sections are therefore processed in this order, not in file order.
        if (const auto it = sections.find(":requirements"); it != sections.end())
            read_requirements(*it->second, m_source);
        if (const auto it = sections.find(":objects"); it != sections.end())
            read_objects(*it->second);
        if (const auto it = sections.find(":init"); it != sections.end())
            read_init(*it->second);
        read_goal(*sections.at(":goal"));
        if (const auto it = sections.find(":metric"); it != sections.end())
            read_metric(*it->second);

        // The goal compiler may have appended axioms to m_task, so stratification is checked over
        // the domain's axioms followed by the task's. Any offending derived predicate is reported
        // at the :goal section's line.
        std::vector<AxiomIndex> all_axioms = m_domain.get_domain().axioms;
        all_axioms.insert(all_axioms.end(), m_task.axioms.begin(), m_task.axioms.end());
        check_stratification(*m_repository, all_axioms, m_source, [&](PredicateIndex<DerivedTag>) { return sections.at(":goal")->line; });

        // m_task is moved into the repository here, so read can be called only once per reader.
        // The returned Problem shares ownership of the repository, which keeps the view valid.
        const auto& task = m_repository->get_or_create(std::move(m_task)).first;
        return Problem { m_repository, m_domain, quon::View<TaskIndex, Repository>(task.index, m_repository.get()) };
    }

private:
    // Names of task objects and domain constants are both valid wherever an object is expected.
    bool object_exists(const std::string& name) const { return m_objects.contains(name) || m_names.constants.contains(name); }

    // Task objects are looked up first. If the name is neither a task object nor a constant, the
    // at call throws std::out_of_range.
    ObjectIndex resolve_object(const std::string& name) const
    {
        if (const auto it = m_objects.find(name); it != m_objects.end())
            return it->second;
        return m_names.constants.at(name);
    }

    SyntaxReader syntax() const
    {
        // The callback captures this, so the returned reader must not outlive the ProblemReader.
        return SyntaxReader(m_source, m_names, [this](const std::string& name) { return object_exists(name); });
    }

    void read_objects(const SExpr& section)
    {
        const auto reader = syntax();
        for (const auto& o : reader.typed_list(section.items, 1, false))
        {
            if (m_objects.contains(o.name))
                fail(m_source, o.line, fmt::format("Duplicate object '{}'", o.name));
            const auto types = reader.resolve_types(o.types, o.line);
            // The constant's listed types are still resolved, which checks them, but they are
            // discarded. The object keeps its domain index and declared types.
            if (m_names.constants.contains(o.name))
                continue;  // a domain constant listed again
            // Objects are identified by name, so the record gets the next object index in this
            // repository.
            const auto& object = m_repository->get_or_create(Data<ObjectKind> { {}, o.name, types }).first;
            m_objects.emplace(o.name, object.index);
            m_task.objects.push_back(object.index);
        }
    }

    // Maps each term's name to its raw object index, in argument order, for use as a ground atom's
    // objects.
    std::vector<std::uint32_t> ground_objects(const std::vector<TermAst>& terms) const
    {
        std::vector<std::uint32_t> objects;
        for (const auto& t : terms)
            objects.push_back(resolve_object(t.name).value);
        return objects;
    }

    void read_init(const SExpr& section)
    {
        const auto reader = syntax();
        const std::vector<std::string> no_variables;
        // Tracks atom indices already added, so a repeated initial atom is stored once, at its
        // first position.
        std::unordered_set<std::uint32_t> seen_static, seen_fluent;
        for (std::size_t i = 1; i < section.items.size(); ++i)
        {
            const auto& e = section.items[i];
            if (!e.is_list || e.items.empty() || !e.items.front().is_symbol())
                fail(m_source, e.line, fmt::format("Expected an initial atom such as '(on a b)' but found '{}'", e.describe()));
            const auto& h = e.items.front().symbol;
            if (h == "=")
            {
                read_function_value(reader, e);
                continue;
            }
            // '(at X Y)' is taken as a timed initial literal only when the domain declares no
            // predicate named 'at'.
            if (h == "at" && e.items.size() == 3 && e.items[1].is_symbol() && !m_names.predicate_arities.contains("at"))
                fail(m_source, e.line, "Unsupported construct: timed initial literal");
            if (h == "not")
            {
                // The closed-world assumption makes negative initial literals redundant.
                reader.expect_arguments(e, 1);
                if (!e.items[1].is_list || e.items[1].items.empty() || !e.items[1].items.front().is_symbol())
                    fail(m_source, e.line, "Expected an atom after 'not'");
                // The atom is discarded, but its terms are still parsed so that an unknown
                // predicate or object in it is still reported.
                reader.atom_terms(e.items[1], no_variables);
                continue;
            }
            const auto terms = reader.atom_terms(e, no_variables);
            // The variant held for the predicate name picks the branch at compile time: derived
            // predicates are rejected, and static and fluent ones go to their own atom lists.
            std::visit(
                [&]<typename P>(PredicateIndex<P> predicate)
                {
                    if constexpr (std::is_same_v<P, DerivedTag>)
                        fail(m_source, e.line, fmt::format("Derived predicate '{}' cannot appear in ':init'", h));
                    else
                    {
                        const auto& atom = get_or_create_ground_atom<P>(*m_repository, predicate, ground_objects(terms));
                        if constexpr (std::is_same_v<P, StaticTag>)
                        {
                            if (seen_static.insert(atom.index.value).second)
                                m_task.static_atoms.push_back(atom.index);
                        }
                        else if (seen_fluent.insert(atom.index.value).second)
                            m_task.fluent_atoms.push_back(atom.index);
                    }
                },
                m_names.predicates.at(h));
        }
    }

    // Handles '(= (f o1..on) value)'. For example, '(= (road-length a b) 5)' stores a value of 5.0
    // for objects a and b, and a second entry for the same function and objects fails.
    void read_function_value(const SyntaxReader& reader, const SExpr& e)
    {
        reader.expect_arguments(e, 2);
        const auto& term = e.items[1];
        if (!term.is_list || term.items.empty() || !term.items.front().is_symbol())
            fail(m_source, e.line, fmt::format("Expected a function term such as '(road-length a b)' but found '{}'", term.describe()));
        const auto& name = term.items.front().symbol;
        const auto it = m_names.functions.find(name);
        if (it == m_names.functions.end())
            fail(m_source, term.line, fmt::format("Unknown function '{}'", name));
        if (term.items.size() - 1 != it->second.arity)
            fail(m_source, term.line, fmt::format("Wrong number of arguments for function '{}': expected {}, got {}", name, it->second.arity, term.items.size() - 1));
        // total-cost is validated for name, arity and number, but its initial value is not stored.
        const auto value = read_number(e.items[2], m_source);
        if (name == "total-cost")
            return;
        if (value < 0)
            fail(m_source, e.items[2].line, fmt::format("Negative value '{}' of function '{}'", e.items[2].symbol, name));
        std::vector<std::uint32_t> objects;
        for (std::size_t i = 1; i < term.items.size(); ++i)
            objects.push_back(resolve_object(reader.term(term.items[i], {}).name).value);
        // Duplicates are found by a linear scan, so this check costs time proportional to the
        // values already read.
        for (const auto& existing : m_task.function_values)
            if (existing.function == it->second.index && existing.objects == objects)
                fail(m_source, e.line, fmt::format("Duplicate value of function '{}'", name));
        m_task.function_values.push_back({ it->second.index, std::move(objects), value });
    }

    void read_goal(const SExpr& section)
    {
        if (section.items.size() != 2)
            fail(m_source, section.line, "Expected '(:goal CONDITION)'");
        // The goal has no free variables, so it starts with an empty scope.
        std::vector<std::string> scope;
        const auto goal = syntax().formula(section.items[1], scope);
        // compile_goal receives m_task so that a goal which is not a plain conjunction can add
        // auxiliary predicates and axioms to the task.
        m_task.goal = compile_goal(goal, *m_repository, m_names, [this](const std::string& name) { return resolve_object(name); }, m_task);
    }

    void read_metric(const SExpr& section)
    {
        // The metric is only accepted as exactly three items: minimize, and a total-cost term with
        // no arguments.
        if (section.items.size() != 3 || !section.items[1].is_symbol("minimize") || !section.items[2].has_head("total-cost")
            || section.items[2].items.size() != 1)
            fail(m_source, section.line, "Unsupported construct: only '(:metric minimize (total-cost))' is supported");
        if (!m_names.has_total_cost)
            fail(m_source, section.items[2].line, "Undeclared function 'total-cost'");
    }

    const PlanningDomain& m_domain;
    const DomainNames& m_names;
    std::string m_source;
    std::shared_ptr<Repository> m_repository;
    // Maps task object names to their indices; domain constants are resolved through m_names
    // instead.
    std::unordered_map<std::string, ObjectIndex> m_objects;
    // Accumulates the task until read stores it in the repository.
    Data<Task> m_task;
};

}

// A fresh reader is built for each call, because read consumes its m_task.
Problem read_problem(const PlanningDomain& domain, std::string_view text, const std::string& source) { return ProblemReader(domain, source).read(text); }

}
