/*
 * Exposes the per-tag planning types to Python: states, nodes that pair a state with a path cost
 * g, labelled nodes, plans and search results. Atom texts are built inside holding_family with the
 * task, which is reached through the state's own repository. A ground action label returned to
 * Python is tied to the Python object it came from. Each class gets its name through tagged<Tag>,
 * and the whole set is instantiated for GroundTag and LiftedTag at the end.
 */
#include "bindings.hpp"

#include <nanobind/stl/optional.h>
#include <nanobind/stl/shared_ptr.h>
#include <nanobind/stl/string.h>
#include <nanobind/stl/vector.h>

namespace nb = nanobind;

namespace pydremo::bindings {

using namespace dremo::planning;

namespace {

/// Returns a ground action view that keeps `owner` (which keeps the view's repository alive) alive.
nb::object tied_label(const GroundActionView& label, nb::handle owner)
{
    // The view is copied into a fresh Python object, and keep_alive then makes that object keep
    // `owner` alive for as long as it lives, so the copy cannot outlive the repository it views.
    auto result = nb::cast(label, nb::rv_policy::copy);
    nb::detail::keep_alive(result.ptr(), owner.ptr());
    return result;
}

// Gives one string per step, taken from the label of each labelled successor node in plan order;
// the start node adds none, so a three-step plan gives three strings.
template<typename Tag>
std::vector<std::string> plan_texts(const Plan<Tag>& plan)
{
    std::vector<std::string> texts;
    for (const auto& step : plan.get_labeled_succ_nodes())
        texts.push_back(action_text(step.get_label()));
    return texts;
}

}

template<typename Tag>
void bind_planning_states(nb::module_& m)
{
    using S = StateView<Tag>;
    nb::class_<S>(m, tagged<Tag>("State").c_str(), "A state of a state repository.")
        .def("get_index", [](const S& self) { return self.get_index().value; })
        .def("get_state_repository", &S::get_state_repository)
        .def("get_fluent_atoms",
             [](const S& self)
             {
                 // The task comes from the state's repository, so a state can list its atoms in
                 // Python without being handed its task.
                 const auto& task = *self.get_state_repository()->get_task();
                 return holding_family(task, [&] { return fluent_atom_texts(task, self.get_fluent_positions()); });
             })
        .def("get_derived_atoms",
             [](const S& self)
             {
                 const auto& task = *self.get_state_repository()->get_task();
                 return holding_family(task, [&] { return derived_atom_texts(task, self.get_derived_atoms()); });
             })
        .def("get_static_atoms",
             [](const S& self)
             {
                 const auto& task = *self.get_state_repository()->get_task();
                 return holding_family(task, [&] { return static_atom_texts(task, self.get_static_atoms()); });
             })
        .def(
            "get_fluent_facts",
            [](const S& self) -> std::vector<std::uint32_t> {
                // Ground states already store one value per FDR variable, while lifted states are
                // converted with to_indices; the two tags therefore return differently shaped
                // lists under one Python name, and the docstring below is chosen to match.
                if constexpr (std::is_same_v<Tag, GroundTag>)
                    return self.get_fluent_facts();
                else
                    return self.get_fluent_facts().to_indices();
            },
            std::is_same_v<Tag, GroundTag> ? "One value per FDR variable (1 = its atom holds)." : "Indices of the fluent atoms that hold.")
        .def("identifying_members", [](const S& self) { const auto [i, r] = self.identifying_members(); return nb::make_tuple(i, r); })
        .def("__eq__", [](const S& self, const S& other) { return self == other; })
        .def("__hash__", [](const S& self) { return quon::Hash<S> {}(self); })
        .def("__repr__", [](const S& self) { return tagged<Tag>("State(") + std::to_string(self.get_index().value) + ")"; });

    using N = Node<Tag>;
    // g defaults to 0.0, so a start node can be made from a state alone.
    nb::class_<N>(m, tagged<Tag>("Node").c_str(), "A state reached with path cost g.")
        .def(nb::init<S, double>(), nb::arg("state"), nb::arg("g") = 0.0)
        .def("get_state", &N::get_state)
        .def("get_g", &N::get_g)
        .def("__repr__", [](const N& self) { return tagged<Tag>("Node(state=") + std::to_string(self.get_state().get_index().value) + ", g=" + std::to_string(self.get_g()) + ")"; });

    using L = LabeledNode<Tag>;
    // get_label takes the Python handle rather than a C++ reference so that tied_label can make
    // the returned label keep this labelled node alive.
    nb::class_<L>(m, tagged<Tag>("LabeledNode").c_str(), "A node and the ground action that reached it.")
        .def("get_label", [](nb::handle self) { return tied_label(nb::cast<const L&>(self).get_label(), self); })
        .def("get_node", &L::get_node);

    using P = Plan<Tag>;
    nb::class_<P>(m, tagged<Tag>("Plan").c_str(), "A start node and the labelled nodes that follow it.")
        .def("get_start_node", &P::get_start_node)
        .def("get_labeled_succ_nodes", &P::get_labeled_succ_nodes)
        .def("get_length", &P::get_length)
        .def("get_cost", &P::get_cost)
        .def("get_actions", &plan_texts<Tag>, "The actions as text, \"(schema o1 o2)\".")
        .def("__len__", &P::get_length)
        .def("__repr__", [](const P& self) {
            // The separator is added only once text holds more than the opening bracket: two
            // actions give "[(a x), (b y)]" and an empty plan gives "[]".
            std::string text = "[";
            for (const auto& a : plan_texts(self))
                text += (text.size() > 1 ? ", " : "") + a;
            return text + "]";
        });

    using R = SearchResult<Tag>;
    // The property lambdas return status, plan and goal node by value; __repr__ adds the plan
    // length only when a plan is present.
    nb::class_<R>(m, tagged<Tag>("SearchResult").c_str(), "Status, plan and goal node of a search.")
        .def_prop_ro("status", [](const R& self) { return self.status; })
        .def_prop_ro("plan", [](const R& self) { return self.plan; })
        .def_prop_ro("goal_node", [](const R& self) { return self.goal_node; })
        .def("__repr__", [](const R& self) {
            // to_string turns the status into text, and the empty std::string keeps both branches
            // of the conditional the same type.
            return tagged<Tag>("SearchResult(status=") + std::string(to_string(self.status))
                   + (self.plan ? ", plan length=" + std::to_string(self.plan->get_length()) : std::string()) + ")";
        });
}

// Both tags are instantiated here, so the template body can stay in this file.
template void bind_planning_states<GroundTag>(nb::module_&);
template void bind_planning_states<LiftedTag>(nb::module_&);

}
