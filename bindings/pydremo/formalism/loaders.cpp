/*
 * Exposes PDDL domain and problem loading to Python as the PlanningDomain and Problem classes.
 * Loading is done by static factories that read a file or a string. Accessors return either plain
 * strings (names, atom texts, goal texts) or record views. Every accessor that returns views goes
 * through tied or tied_views, so the Python object owning the repository outlives the views. The
 * helpers in the anonymous namespace build goal and atom texts from the problem's repository.
 */
#include "bindings.hpp"

#include <nanobind/stl/optional.h>
#include <nanobind/stl/string.h>
#include <nanobind/stl/vector.h>

namespace nb = nanobind;

namespace pydremo::bindings {

namespace {

using namespace dremo::formalism;
using namespace dremo::formalism::planning;

// Renders a ground literal of kind P as its atom text, wrapped in "(not ...)" when the polarity is
// false; e.g. a negative literal of atom "(on a b)" gives "(not (on a b))".
template<IsPredicateKind P>
std::string literal_text(const Repository& repository, GroundLiteralIndex<P> literal)
{
    const auto& record = repository.get(literal);
    const auto atom = to_string(repository, record.atom);
    return record.polarity ? atom : "(not " + atom + ")";
}

// Lists the goal in a fixed order: static literals, then positive fluent facts, then negative
// fluent facts, then derived literals. Fluent facts are stored as facts rather than literals, so
// each is turned back into a fluent ground atom index from its variable's index value before
// printing.
std::vector<std::string> goal_texts(const Problem& problem)
{
    const auto& repository = problem.get_repository();
    const auto& goal = repository.get(problem.get_task().goal);
    std::vector<std::string> texts;
    for (const auto l : goal.static_literals)
        texts.push_back(literal_text(repository, l));
    for (const auto& f : goal.positive_facts)
        texts.push_back(to_string(repository, GroundAtomIndex<FluentTag> { f.variable.value }));
    for (const auto& f : goal.negative_facts)
        texts.push_back("(not " + to_string(repository, GroundAtomIndex<FluentTag> { f.variable.value }) + ")");
    for (const auto l : goal.derived_literals)
        texts.push_back(literal_text(repository, l));
    return texts;
}

// Prints each ground atom of kind P in the given order; an empty vector gives an empty list.
template<IsPredicateKind P>
std::vector<std::string> atom_texts(const Repository& repository, const std::vector<GroundAtomIndex<P>>& atoms)
{
    std::vector<std::string> texts;
    for (const auto a : atoms)
        texts.push_back(to_string(repository, a));
    return texts;
}

}

void bind_formalism_loaders(nb::module_& m)
{
    // Accessors that return views take self as a handle rather than a reference, so the Python
    // object itself can be passed to tied as the owner.
    nb::class_<PlanningDomain>(m, "PlanningDomain")
        .def_static("from_file", &PlanningDomain::from_file, nb::arg("path"), "Reads a PDDL domain file.")
        .def_static(
            "from_text",
            [](const std::string& text) { return PlanningDomain::from_text(text); },
            nb::arg("text"),
            "Reads a PDDL domain from a string.")
        .def("get_name", [](const PlanningDomain& self) { return self.get_domain().name; })
        .def("get_domain", [](nb::handle self) { return tied(nb::cast<const PlanningDomain&>(self).domain, self); })
        .def(
            "get_predicate",
            [](nb::handle self, const std::string& name) -> nb::object
            {
                const auto& domain = nb::cast<const PlanningDomain&>(self);
                // find_predicate yields an optional variant over the three predicate index kinds.
                // std::visit builds the view of whichever kind matched, so the Python type of the
                // result depends on the predicate's kind.
                const auto predicate = domain.find_predicate(name);
                if (!predicate)
                    return nb::none();
                return std::visit([&](auto index) { return tied(quon::formalism::make_view(index, domain.get_repository()), self); }, *predicate);
            },
            nb::arg("name"),
            "The static, fluent or derived predicate of this name, or None.")
        .def("__repr__", [](const PlanningDomain& self) { return "PlanningDomain(" + self.get_domain().name + ")"; });

    // The name, atom and goal getters return fresh strings, which need no owner. get_objects and
    // get_auxiliary_predicates return views and therefore tie them to self.
    nb::class_<Problem>(m, "Problem")
        .def_static("from_file", &Problem::from_file, nb::arg("domain"), nb::arg("path"), "Reads a PDDL problem file of `domain`.")
        .def_static(
            "from_text",
            [](const PlanningDomain& domain, const std::string& text) { return Problem::from_text(domain, text); },
            nb::arg("domain"),
            nb::arg("text"),
            "Reads a PDDL problem of `domain` from a string.")
        .def("get_name", [](const Problem& self) { return self.get_task().name; })
        .def("get_domain", [](const Problem& self) { return self.domain; })
        .def("get_num_objects", [](const Problem& self) { return get_num_objects(self.get_repository(), self.task.get_index()); })
        .def(
            "get_objects",
            [](nb::handle self)
            {
                const auto& problem = nb::cast<const Problem&>(self);
                // The domain's constant indices are copied by value and the problem's own are
                // appended, so the list starts with the constants and the domain's vector stays
                // unchanged.
                auto objects = problem.domain.get_domain().objects;
                const auto& own = problem.get_task().objects;
                objects.insert(objects.end(), own.begin(), own.end());
                return tied_views(objects, problem.get_repository(), self);
            },
            "The domain's constants, then the problem's objects, in index order.")
        .def("get_static_atoms", [](const Problem& self) { return atom_texts(self.get_repository(), self.get_task().static_atoms); })
        .def("get_fluent_atoms", [](const Problem& self) { return atom_texts(self.get_repository(), self.get_task().fluent_atoms); })
        .def("get_goal", &goal_texts, "The goal's literals as text.")
        .def(
            "get_auxiliary_predicates",
            [](nb::handle self)
            {
                const auto& problem = nb::cast<const Problem&>(self);
                return tied_views(problem.get_task().auxiliary_predicates, problem.get_repository(), self);
            },
            "Derived predicates the reader adds for a goal that is not a conjunction of literals (named \"@goal-...\").")
        .def("__repr__", [](const Problem& self) { return "Problem(" + self.get_task().name + ")"; });
}

}
