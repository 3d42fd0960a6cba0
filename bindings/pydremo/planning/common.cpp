/*
 * Holds the planning bindings shared by ground and lifted tasks: the SearchStatus enum,
 * ExecutionContext, the GroundAction view and the ground function. It also defines the atom-text
 * helpers declared in bindings.hpp. Atom texts are produced from bitsets of atom indices and fall
 * back to "#<index>" when a task has no repository. Reads of a ground action's record, and the
 * grounding call, run inside holding_family. That way they hold the use lock of the family whose
 * searches may be growing the same repository in another thread.
 */
#include "bindings.hpp"
#include "quon/view.hpp"

#include <nanobind/stl/optional.h>
#include <nanobind/stl/shared_ptr.h>
#include <nanobind/stl/string.h>
#include <nanobind/stl/vector.h>

namespace nb = nanobind;

namespace pydremo::bindings {

namespace {

using namespace dremo::planning;
namespace dfp = dremo::formalism::planning;
namespace df = dremo::formalism;

// Walks the set bits of atoms and prints each as a ground atom of kind P. Without a repository,
// each bit a becomes "#a", e.g. bit 7 gives "#7". An empty bitset gives an empty list.
template<typename P>
std::vector<std::string> texts_of(const TaskBase& task, const DynamicBitset& atoms)
{
    std::vector<std::string> texts;
    // The repository pointer may be null; it is tested for each atom rather than once.
    const auto* repository = task.get_repository().get();
    atoms.for_each([&](std::size_t a) {
        if (repository)
            texts.push_back(dfp::to_string(*repository, df::GroundAtomIndex<P> { static_cast<std::uint32_t>(a) }));
        else
            texts.push_back("#" + std::to_string(a));
    });
    return texts;
}

}

template<typename Tag>
std::vector<std::string> fluent_atom_texts(const Task<Tag>& task, const DynamicBitset& positions)
{
    // Ground tasks index fluents by variable, so each set position v is mapped through
    // get_variable_atom to its atom index before printing. Lifted positions are used directly as
    // atom indices.
    if constexpr (std::is_same_v<Tag, GroundTag>)
    {
        DynamicBitset atoms;
        positions.for_each([&](std::size_t v) { atoms.set(task.get_variable_atom(static_cast<std::uint32_t>(v))); });
        return texts_of<df::FluentTag>(task, atoms);
    }
    else
        return texts_of<df::FluentTag>(task, positions);
}
// Explicit instantiations for both tags, since the template is defined here but declared in
// bindings.hpp.
template std::vector<std::string> fluent_atom_texts<GroundTag>(const Task<GroundTag>&, const DynamicBitset&);
template std::vector<std::string> fluent_atom_texts<LiftedTag>(const Task<LiftedTag>&, const DynamicBitset&);

std::vector<std::string> derived_atom_texts(const TaskBase& task, const DynamicBitset& atoms) { return texts_of<df::DerivedTag>(task, atoms); }
std::vector<std::string> static_atom_texts(const TaskBase& task, const DynamicBitset& atoms) { return texts_of<df::StaticTag>(task, atoms); }

void bind_planning_common(nb::module_& m)
{
    // The Python enum members mirror the C++ enumerators one to one, under the same names.
    nb::enum_<SearchStatus>(m, "SearchStatus", "Outcome of a search.")
        .value("IN_PROGRESS", SearchStatus::IN_PROGRESS)
        .value("OUT_OF_TIME", SearchStatus::OUT_OF_TIME)
        .value("OUT_OF_MEMORY", SearchStatus::OUT_OF_MEMORY)
        .value("OUT_OF_STATES", SearchStatus::OUT_OF_STATES)
        .value("FAILED", SearchStatus::FAILED)
        .value("EXHAUSTED", SearchStatus::EXHAUSTED)
        .value("LOOP", SearchStatus::LOOP)
        .value("SOLVED", SearchStatus::SOLVED)
        .value("UNSOLVABLE", SearchStatus::UNSOLVABLE);

    nb::class_<quon::ExecutionContext>(m, "ExecutionContext", "Execution settings of evaluators and generators.")
        .def(nb::init<>())
        .def(nb::init<std::uint32_t>(), nb::arg("num_threads"))
        .def("get_num_threads", &quon::ExecutionContext::get_num_threads);

    // The view of a ground action; it refers into its task's repository, so every
    // object that hands one out keeps that repository alive.
    nb::class_<GroundActionView>(m, "GroundAction", "A ground action: a schema and one object per parameter.")
        .def("get_index", [](const GroundActionView& self) { return self.get_index().value; })
        .def("get_name",
             [](const GroundActionView& self)
             {
                 // The name is the schema's name: the ground action record gives the schema index,
                 // and the schema's record holds the name.
                 const auto& repository = self.get_repository();
                 return holding_family(repository, [&] { return repository.get(repository.get(self.get_index()).action).name; });
             })
        .def(
            "get_objects",
            [](const GroundActionView& self)
            {
                const auto& repository = self.get_repository();
                return holding_family(repository,
                                      [&]
                                      {
                                          // The record's binding is resolved against its schema to
                                          // a sequence of object index values. Each value is
                                          // wrapped back into an ObjectIndex to look up its name.
                                          const auto& record = repository.get(self.get_index());
                                          std::vector<std::string> names;
                                          for (const auto o : repository.get_binding(record.action, record.binding))
                                              names.push_back(repository.get(df::ObjectIndex { o }).name);
                                          return names;
                                      });
            },
            "Names of the objects bound to the schema's parameters, in parameter order.")
        .def("__eq__", [](const GroundActionView& self, const GroundActionView& other) { return self == other; })
        .def("__hash__",
             [](const GroundActionView& self) { return quon::hash_view(self); })
        .def("__str__", [](const GroundActionView& self) { return action_text(self); })
        .def("__repr__", [](const GroundActionView& self) { return action_text(self); });

    // The grounding runs with the lifted task's family locked for its whole duration, since it
    // reads what a search of that family may be growing.
    m.def(
        "ground",
        [](const std::shared_ptr<Task<LiftedTag>>& lifted)
        { return holding_family(*lifted, [&] { return ground(lifted); }); },
        nb::arg("lifted_task"),
        "Grounds a lifted task: only ground atoms, actions and axioms reachable when delete effects and negative conditions are ignored.");
}

}
