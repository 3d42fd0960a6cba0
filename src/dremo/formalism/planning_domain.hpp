#pragma once

// Loading PDDL domains and problems.
//
//   auto domain = PlanningDomain::from_file("blocks/domain.pddl");
//   auto problem = Problem::from_file(domain, "blocks/p01.pddl");
//   const auto& task = problem.get_task();        // quon::Data<Task>
//
// Every error (syntax, unknown or duplicate names, wrong arity, undeclared types or
// objects, unsupported requirements or constructs) throws std::invalid_argument with
// "<file>:<line>: <message>" naming the offending token. A failed load leaves no
// record behind: each load fills a repository of its own.

#include "dremo/formalism/records.hpp"
#include "dremo/formalism/repository.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace dremo::formalism::planning {

/// Lookup tables of a domain's names.
struct DomainNames;

using DomainView = quon::View<DomainIndex, Repository>;

/// A predicate index of one of the three kinds.
using AnyPredicateIndex = std::variant<PredicateIndex<StaticTag>, PredicateIndex<FluentTag>, PredicateIndex<DerivedTag>>;

/// A parsed domain: the owner of its repository (the root of every task's chain),
/// the name tables, and the view of its Domain record.
struct PlanningDomain
{
    std::shared_ptr<Repository> repository;
    std::shared_ptr<const DomainNames> names;
    DomainView domain;

    static PlanningDomain from_file(const std::string& path);
    /// `source` names the text in error messages.
    static PlanningDomain from_text(std::string_view text, const std::string& source = "<domain>");

    const Repository& get_repository() const noexcept { return *repository; }
    const quon::Data<Domain>& get_domain() const { return repository->get(domain.get_index()); }

    std::optional<AnyPredicateIndex> find_predicate(std::string_view name) const;
    std::optional<ObjectIndex> find_constant(std::string_view name) const;
    std::optional<TypeIndex> find_type(std::string_view name) const;
    std::optional<ActionIndex> find_action(std::string_view name) const;
};

/// A parsed problem: the owner of the task's repository (whose parent is the
/// domain's), the domain, and the view of its lifted Task record.
struct Problem
{
    std::shared_ptr<Repository> repository;
    PlanningDomain domain;
    quon::View<TaskIndex, Repository> task;

    static Problem from_file(const PlanningDomain& domain, const std::string& path);
    static Problem from_text(const PlanningDomain& domain, std::string_view text, const std::string& source = "<problem>");

    const Repository& get_repository() const noexcept { return *repository; }
    const quon::Data<Task>& get_task() const { return repository->get(task.get_index()); }
    std::optional<ObjectIndex> find_object(std::string_view name) const;
};

}
