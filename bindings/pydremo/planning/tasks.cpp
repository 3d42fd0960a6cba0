/*
 * Exposes planning tasks and the objects that search them to Python. For each tag,
 * bind_planning_tasks registers the task class, and bind_task_common then appends the accessors
 * both tags share to that same class object. A lifted task is built from a parsed problem, a file
 * or a string, while a ground task exposes its actions, axioms and FDR variables.
 * bind_planning_generators registers the axiom evaluator, state repository and successor
 * generator; each is built in place from shared pointers to the task and, where needed, to the
 * evaluator or repository, so a later object holds the earlier ones. Many calls that read the
 * task's repository run inside holding_family.
 */
#include "bindings.hpp"

#include <nanobind/stl/shared_ptr.h>
#include <nanobind/stl/string.h>
#include <nanobind/stl/vector.h>

#include <new>

namespace nb = nanobind;

namespace pydremo::bindings {

namespace {

using namespace dremo::planning;
namespace dfp = dremo::formalism::planning;

// Takes the class object already created by a specialization, so the shared methods land on the
// same Python class.
template<typename Tag>
void bind_task_common(nb::class_<Task<Tag>>& c)
{
    c.def("get_num_objects", &Task<Tag>::get_num_objects, "Number of objects: the domain's constants, then the problem's objects.")
        .def(
            "get_static_atoms",
            [](const Task<Tag>& self) { return holding_family(self, [&] { return static_atom_texts(self, self.get_static_atoms()); }); },
            "The static atoms as text.")
        .def("get_initial_atoms",
             [](const Task<Tag>& self) { return holding_family(self, [&] { return fluent_atom_texts(self, self.get_initial_fluent_positions()); }); },
             "The fluent atoms of the initial state as text.")
        .def("get_schema_names",
             [](const Task<Tag>& self) {
                 // Names follow the order of the model's schemas list.
                 std::vector<std::string> names;
                 for (const auto& s : self.get_model().schemas)
                     names.push_back(s.name);
                 return names;
             })
        .def("get_goal_is_statically_satisfiable", [](const Task<Tag>& self) { return self.get_goal().static_goal_holds; });
}

}

// Lifted tasks match action schemas against states, so they report only the ground actions that
// successor generation has made so far.
template<>
void bind_planning_tasks<LiftedTag>(nb::module_& m)
{
    using T = Task<LiftedTag>;
    nb::class_<T> c(m, "LiftedTask", "A planning task whose action schemas are matched against states.");
    c.def(
         "__init__",
         [](T* self, const dfp::Problem& problem)
         {
             // Tasks of one problem share its repository, which a search of another of them may be growing.
             dremo::planning::UseLocks locks;
             // The use mutex of the problem's repository is taken into `locks` before a task is
             // built on that repository.
             roravoz::shared::lock_families(locks, { &problem.repository->get_use_mutex() });
             // nanobind passes uninitialised storage to __init__, so the task is constructed in
             // place with placement new.
             new (self) T(problem.repository, problem.task.get_index());
         },
         nb::arg("problem"))
        .def_static(
            "from_file",
            [](const dfp::PlanningDomain& domain, const std::string& path) {
                // Only the parsed problem's repository and task index are passed to the task; the
                // local problem itself ends with the lambda.
                const auto problem = dfp::Problem::from_file(domain, path);
                return std::make_shared<T>(problem.repository, problem.task.get_index());
            },
            nb::arg("domain"),
            nb::arg("path"),
            "Reads a PDDL problem file of `domain`.")
        .def_static(
            "from_text",
            [](const dfp::PlanningDomain& domain, const std::string& text) {
                // Same as from_file, but the PDDL is parsed from the given string.
                const auto problem = dfp::Problem::from_text(domain, text);
                return std::make_shared<T>(problem.repository, problem.task.get_index());
            },
            nb::arg("domain"),
            nb::arg("text"),
            "Reads a PDDL problem of `domain` from a string.")
        .def("get_name", [](const T& self) { return holding_family(self, [&] { return self.get_repository()->get(self.get_lifted_task_index()).name; }); })
        .def(
            "get_num_ground_actions",
            [](const T& self) { return holding_family(self, [&] { return self.get_num_created_actions(); }); },
            "Ground actions made so far by successor generation.");
    // The shared accessors are added after the lifted-only ones on the same class.
    bind_task_common<LiftedTag>(c);
}

template<>
void bind_planning_tasks<GroundTag>(nb::module_& m)
{
    using T = Task<GroundTag>;
    // Ground tasks expose their actions, axioms and FDR variables directly, with counts taken from
    // the sizes of the stored vectors.
    nb::class_<T> c(m, "GroundTask", "A grounded planning task: one binary FDR variable per reachable fluent atom.");
    c.def("get_lifted_task", &T::get_lifted_task)
        .def("get_name", [](const T& self) { return holding_family(self, [&] { return self.get_repository()->get(self.get_lifted_task_index()).name; }); })
        .def("get_num_variables", &T::get_num_variables)
        .def("get_num_actions", [](const T& self) { return self.get_actions().size(); })
        .def("get_num_axioms", [](const T& self) { return self.get_axioms().size(); })
        .def(
            "get_actions",
            [](nb::handle self) {
                // The handle is taken, not a reference, so that every view built below can keep
                // this task object alive.
                const auto& task = nb::cast<const T&>(self);
                nb::list result;
                for (const auto& a : task.get_actions())
                {
                    // Each view holds the action's index and a raw pointer to the task's
                    // repository; keep_alive on the next line ties the view to the task, which
                    // keeps that pointer valid.
                    auto view = nb::cast(GroundActionView(a.index, task.get_repository().get()), nb::rv_policy::move);
                    nb::detail::keep_alive(view.ptr(), self.ptr());
                    result.append(view);
                }
                return result;
            },
            "The ground actions in index order.")
        .def(
            "get_variable_atoms",
            [](const T& self) {
                // Setting every bit asks fluent_atom_texts for all variables; with 3 variables,
                // bits 0, 1 and 2 give three texts in that order.
                DynamicBitset all(self.get_num_variables());
                for (std::uint32_t v = 0; v < self.get_num_variables(); ++v)
                    all.set(v);
                return holding_family(self, [&] { return fluent_atom_texts(self, all); });
            },
            "The fluent atom of each FDR variable, in variable order.");
    bind_task_common<GroundTag>(c);
}

template<typename Tag>
void bind_planning_generators(nb::module_& m)
{
    using E = AxiomEvaluator<Tag>;
    // The evaluator is built from a number, a task and an execution context.
    nb::class_<E>(m, tagged<Tag>("AxiomEvaluator").c_str(), "Computes the derived atoms of states.")
        .def(
            "__init__",
            [](E* self, unsigned int number, std::shared_ptr<Task<Tag>> task, std::shared_ptr<quon::ExecutionContext> execution_context)
            {
                // Construction runs inside holding_family for the task, in nanobind's
                // uninitialised storage; the pointer returned by the lambda is not used.
                holding_family(*task, [&] { return new (self) E(number, task, std::move(execution_context)); });
            },
            nb::arg("number"),
             nb::arg("task"),
             nb::arg("execution_context"))
        .def("get_number", &E::get_number)
        .def("get_task", &E::get_task);

    using R = StateRepository<Tag>;
    // The repository is built from a number, its task and an axiom evaluator, which is moved in.
    nb::class_<R>(m, tagged<Tag>("StateRepository").c_str(), "Interns states by their fluent atoms; numbers them in creation order.")
        .def(
            "__init__",
            [](R* self, unsigned int number, std::shared_ptr<Task<Tag>> task, std::shared_ptr<E> axiom_evaluator)
            {
                holding_family(*task, [&] { return new (self) R(number, task, std::move(axiom_evaluator)); });
            },
            nb::arg("number"),
            nb::arg("task"),
            nb::arg("axiom_evaluator"))
        // Taking `self` as a shared pointer lets a repository made from Python hand
        // out states that share it.
        .def("get_initial_state", [](std::shared_ptr<R> self) { return holding_family(*self->get_task(), [&] { return self->get_initial_state(); }); })
        .def("get_state", [](std::shared_ptr<R> self, std::uint32_t index) { return holding_family(*self->get_task(), [&] { return self->get_state(index); }); }, nb::arg("index"))
        .def("get_num_states", &R::size)
        .def("__len__", &R::size)
        .def("get_memory_usage", &R::get_memory_usage, "Bytes held for the states, by capacity.")
        .def("get_number", &R::get_number)
        .def("get_task", &R::get_task);

    using G = SuccessorGenerator<Tag>;
    // The generator shares the task and the state repository, and nodes it makes hold states from
    // that repository.
    nb::class_<G>(m, tagged<Tag>("SuccessorGenerator").c_str(), "Generates the labelled successors of nodes in a fixed order.")
        .def(
            "__init__",
            [](G* self, unsigned int number, std::shared_ptr<Task<Tag>> task, std::shared_ptr<quon::ExecutionContext> execution_context, std::shared_ptr<R> states)
            {
                // The execution context and the repository pointer are moved into the generator
                // inside holding_family.
                holding_family(*task, [&] { return new (self) G(number, task, std::move(execution_context), std::move(states)); });
            },
            nb::arg("number"),
             nb::arg("task"),
             nb::arg("execution_context"),
             nb::arg("state_repository"))
        .def("get_initial_node", [](G& self) { return holding_family(*self.get_task(), [&] { return self.get_initial_node(); }); })
        .def("get_node", [](G& self, std::uint32_t state_index) { return holding_family(*self.get_task(), [&] { return self.get_node(state_index); }); }, nb::arg("state_index"))
        .def("get_labeled_successor_nodes",
             [](G& self, const Node<Tag>& node) { return holding_family(*self.get_task(), [&] { return self.get_labeled_successor_nodes(node); }); },
             nb::arg("node"))
        .def("get_state_repository", &G::get_state_repository)
        .def("get_task", &G::get_task)
        .def("get_number", &G::get_number);
}

// Both tags are instantiated here so the template body stays in this translation unit.
template void bind_planning_generators<GroundTag>(nb::module_&);
template void bind_planning_generators<LiftedTag>(nb::module_&);

}
