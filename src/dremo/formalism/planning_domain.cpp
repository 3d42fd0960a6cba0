/*
 * Loading from a file reads the whole text and passes it to the same path as loading from a
 * string, with the path as the source named in errors. Domain lookups go through the shared name
 * tables, so they resolve only names the reader recorded. Problem lookups instead scan object
 * records, since the problem has no name table of its own.
 */
#include "dremo/formalism/planning_domain.hpp"

#include "dremo/formalism/domain_reader.hpp"
#include "dremo/formalism/pddl_document.hpp"
#include "dremo/formalism/pddl_syntax.hpp"
#include "dremo/formalism/problem_reader.hpp"

#include <stdexcept>

namespace dremo::formalism::planning {

PlanningDomain PlanningDomain::from_text(std::string_view text, const std::string& source) { return reader::read_domain(text, source); }

PlanningDomain PlanningDomain::from_file(const std::string& path) { return from_text(reader::read_file(path), path); }

std::optional<AnyPredicateIndex> PlanningDomain::find_predicate(std::string_view name) const
{
    // The tables are keyed by std::string, so the view is copied into one for the lookup; an
    // unknown name gives nullopt rather than throwing.
    if (const auto it = names->predicates.find(std::string(name)); it != names->predicates.end())
        return it->second;
    return std::nullopt;
}

std::optional<ObjectIndex> PlanningDomain::find_constant(std::string_view name) const
{
    if (const auto it = names->constants.find(std::string(name)); it != names->constants.end())
        return it->second;
    return std::nullopt;
}

std::optional<TypeIndex> PlanningDomain::find_type(std::string_view name) const
{
    if (const auto it = names->types.find(std::string(name)); it != names->types.end())
        return it->second;
    return std::nullopt;
}

std::optional<ActionIndex> PlanningDomain::find_action(std::string_view name) const
{
    if (const auto it = names->actions.find(std::string(name)); it != names->actions.end())
        return it->second;
    return std::nullopt;
}

Problem Problem::from_text(const PlanningDomain& domain, std::string_view text, const std::string& source)
{
    // A default-constructed domain has null pointers, and the problem reader needs both the
    // domain's repository and its name tables.
    if (!domain.repository || !domain.names)
        throw std::invalid_argument("The planning domain is empty.");
    return reader::read_problem(domain, text, source);
}

Problem Problem::from_file(const PlanningDomain& domain, const std::string& path) { return from_text(domain, reader::read_file(path), path); }

std::optional<ObjectIndex> Problem::find_object(std::string_view name) const
{
    const auto& task = get_task();
    // Domain objects are searched before task objects with a linear name comparison, so the first
    // match wins and a domain object hides a same-named task object.
    for (const auto& list : { &domain.get_domain().objects, &task.objects })
        for (const auto object : *list)
            if (repository->get(object).name == name)
                return object;
    return std::nullopt;
}

}
