// Proof and search classes of kr.ps.ext and the module-program prove and find
// procedures, which run with the interpreter lock released.

// The execution headers name the DL namespace as `dl`, which kr.ps's own `dl` would hide.
#include "velka/kr/ps/ext/execution/program_proof.hpp"

#include "datasets/context_use.hpp"
#include "datasets/label_graphs.hpp"
#include "datasets/tags.hpp"
#include "graphs/graph_binders.hpp"
#include "kr/ps/ext/ext_bindings.hpp"
#include "kr/ps/procedure_holds.hpp"

#include <nanobind/stl/optional.h>
#include <nanobind/stl/pair.h>
#include <nanobind/stl/shared_ptr.h>
#include <nanobind/stl/string.h>
#include <nanobind/stl/vector.h>

namespace roravoz::bindings {

namespace {

namespace nb = nanobind;
namespace ext = velka::kr::ps::ext;

// Registers the label, graph, results and options classes for one planning tag. tag_class_name
// gives each instantiation a distinct Python name, so the GroundTag and LiftedTag versions can
// live side by side in one module.
template<typename Tag>
void bind_tag_classes(nb::module_& module)
{
    using Label = ext::ModuleProgramProofVertexLabel<Tag>;
    using Graph = ext::ModuleProgramProofGraph<Tag>;
    using Results = ext::ModuleProgramProofResults<Tag>;
    using Options = ext::ModuleProgramSearchOptions<Tag>;

    // memory_state is a std::variant. std::visit casts whichever alternative it holds to that
    // alternative's own registered class, so Python sees the concrete memory-state type and not a
    // wrapper.
    nb::class_<Label>(module, datasets::tag_class_name<Tag>("ModuleProgramProofVertexLabel").c_str(),
                      "Vertex label of a module-program proof graph: an execution state.")
        .def_prop_ro("state", [](const Label& label) { return label.state; })
        .def_prop_ro("memory_state",
                     [](const Label& label) -> nb::object { return std::visit([](const auto& alternative) { return nb::cast(alternative); }, label.memory_state); })
        .def_prop_ro("concept_registers",
                     [](const Label& label)
                     {
                         // A slot is tested and then dereferenced, so an empty slot becomes None
                         // and the list keeps one entry per register position. For example, slots
                         // [c, empty] read as [c, None].
                         nb::list registers;
                         for (const auto& slot : label.concept_registers)
                             registers.append(slot ? nb::cast(*slot) : nb::none());
                         return registers;
                     })
        .def_prop_ro("role_registers",
                     [](const Label& label)
                     {
                         // Built the same way as concept_registers: an empty role slot appears as
                         // None in its position.
                         nb::list registers;
                         for (const auto& slot : label.role_registers)
                             registers.append(slot ? nb::cast(*slot) : nb::none());
                         return registers;
                     })
        .def_prop_ro("module_", [](const Label& label) { return label.module_; })
        .def_ro("goal_distance", &Label::goal_distance)
        .def_ro("is_initial", &Label::is_initial)
        .def_ro("is_goal", &Label::is_goal)
        .def_ro("is_alive", &Label::is_alive)
        .def_ro("is_unsolvable", &Label::is_unsolvable);

    // The graph can be built empty from Python. The shared label-graph helpers and
    // bind_out_edge_methods attach its query and printing methods.
    auto graph = nb::class_<Graph>(module, datasets::tag_class_name<Tag>("ModuleProgramProofGraph").c_str(),
                                   "Proof graph of a module program: the execution states met and the steps between them. Prints as DOT.");
    graph.def(nb::init<>());
    datasets::bind_label_graph_common_methods(graph);
    bind_out_edge_methods(graph);

    // Only status is bound as a plain member. The other fields go through getter lambdas, and
    // is_successful calls the C++ method directly.
    nb::class_<Results>(module, datasets::tag_class_name<Tag>("ModuleProgramProofResults").c_str(), "Outcome of proving or running a module program.")
        .def_ro("status", &Results::status)
        .def_prop_ro("graph", [](const Results& results) { return results.graph; })
        .def_prop_ro("final_state", [](const Results& results) { return results.final_state; }, "The goal state a successful find reached, else None.")
        .def_prop_ro("plan", [](const Results& results) { return results.plan; }, "The plan of a successful find, else None.")
        .def_prop_ro("deadend_transitions", [](const Results& results) { return results.deadend_transitions; }, "Edges into dead ends.")
        .def_prop_ro("open_states", [](const Results& results) { return results.open_states; }, "The target vertex of each dead-end edge.")
        .def_prop_ro("cycle", [](const Results& results) { return results.cycle; },
                     "Vertices of the graph forming a closed walk (first equals last); empty when none.")
        .def("is_successful", &Results::is_successful);

    auto options = nb::class_<Options>(module, datasets::tag_class_name<Tag>("ModuleProgramSearchOptions").c_str(),
                                       "Options of the module-program procedures. The two planning records read back as references into these "
                                       "options; their time and state limits act per sketch sub-search.");
    options.def(nb::init<>());
    // The record type is read off the member pointer, with cv and reference removed. The getter
    // returns a reference with reference_internal, so opts.brfs_options.x = 1 edits these options
    // in place and keeps them alive while the record is held. The setter replaces the whole
    // record.
    auto record = [&options](const char* name, auto member, const char* doc)
    {
        using Record = std::remove_cvref_t<decltype(std::declval<Options&>().*member)>;
        options.def_prop_rw(
            name,
            [member](Options& o) -> Record& { return o.*member; },
            [member](Options& o, const Record& value) { o.*member = value; },
            nb::rv_policy::reference_internal,
            doc);
    };
    record("brfs_options", &Options::brfs_options, "Breadth-first options of every sketch sub-search.");
    record("iw_options", &Options::iw_options, "Iterated-width options of every sketch sub-search.");
    // max_arity is a plain value, so direct read and write is enough.
    options.def_rw("max_arity", &Options::max_arity, "Width bound of every sketch sub-search.");
}

// Wraps one procedure for Python with a fixed call order. First it copies the options and takes
// read holds on the program's repository and its DL repository, both while the interpreter lock is
// still held. Only then does call_holding_context run the procedure.
template<typename Tag, typename Procedure>
void def_procedure(nb::module_& module, const char* name, Procedure procedure, const char* doc)
{
    using Context = velka::datasets::TaskSearchContext<Tag>;
    using Options = ext::ModuleProgramSearchOptions<Tag>;
    module.def(
        name,
        [procedure](std::shared_ptr<Context> context, const ext::ModuleProgramView& program, const Options& options)
        {
            // Copied while the interpreter lock is held: another thread may assign to the Python options object meanwhile.
            const Options copy = options;
            // The holds live until the lambda returns, after the procedure has finished. While
            // they exist, taking records or clearing either repository raises RuntimeError.
            const ProcedureReadHolds holds(program);
            // The procedure receives the local copy through the by-reference capture; the copy
            // lives in the enclosing scope for the whole call.
            return datasets::call_holding_context<true>(context, [&] { return procedure(context, program, copy); });
        },
        nb::arg("context"),
        nb::arg("program"),
        nb::arg("options") = Options(),
        doc);
}

}

// Registers the tag-independent types once, then the per-tag classes for GroundTag and LiftedTag,
// then the four prove and find procedures.
void bind_module_program_search(nb::module_& module)
{
    using dremo::planning::GroundTag;
    using dremo::planning::LiftedTag;

    // value is returned with reference_internal, so the MemoryStateView refers into this memory
    // state and keeps its Python object alive.
    nb::class_<ext::InternalMemoryState>(module, "InternalMemoryState", "Memory state of an execution state reached by a load rule.")
        .def_prop_ro("value", [](const ext::InternalMemoryState& m) -> const ext::MemoryStateView& { return m.value; }, nb::rv_policy::reference_internal);
    nb::class_<ext::ExternalMemoryState>(module, "ExternalMemoryState", "Memory state of the initial execution state or one reached by a step.")
        .def_prop_ro("value", [](const ext::ExternalMemoryState& m) -> const ext::MemoryStateView& { return m.value; }, nb::rv_policy::reference_internal);

    // Both getters return a reference to the optional field with reference_internal. An empty
    // field reads as None in Python.
    nb::class_<ext::ModuleProgramProofEdgeLabel>(module, "ModuleProgramProofEdgeLabel",
                                                 "Edge label of a module-program proof graph: the planning transition and the rule variant, each optional.")
        .def_prop_ro("state_transition",
                     [](const ext::ModuleProgramProofEdgeLabel& label) -> const std::optional<velka::datasets::StateGraphEdgeLabel>& { return label.state_transition; },
                     nb::rv_policy::reference_internal)
        .def_prop_ro("rule", [](const ext::ModuleProgramProofEdgeLabel& label) -> const std::optional<ext::RuleVariantView>& { return label.rule; },
                     nb::rv_policy::reference_internal);

    nb::enum_<ext::ModuleProgramProofStatus>(module, "ModuleProgramProofStatus")
        .value("SUCCESS", ext::ModuleProgramProofStatus::SUCCESS)
        .value("FAILURE", ext::ModuleProgramProofStatus::FAILURE)
        .value("OUT_OF_TIME", ext::ModuleProgramProofStatus::OUT_OF_TIME)
        .value("OUT_OF_STATES", ext::ModuleProgramProofStatus::OUT_OF_STATES);

    // Registration is called once per tag, so each tag gets its own label, graph, results and
    // options classes.
    bind_tag_classes<GroundTag>(module);
    bind_tag_classes<LiftedTag>(module);

    // Each doc string is shared by the ground and lifted variant of its procedure.
    constexpr const char* prove_doc =
        "Proves that the module program solves the task: explores every execution from the initial state and succeeds when none "
        "meets a dead end and the proof graph has no cycle. The options are copied; omitted, they are the defaults. Releases the interpreter lock.";
    constexpr const char* find_doc =
        "Runs the module program's one execution from the initial state; on success the results hold the goal state reached and the "
        "plan. An execution that comes back to an execution state it has met fails with that cycle. Releases the interpreter lock.";
    // The tag fixes the context and options types of each procedure. Passing a lifted options
    // object to a ground procedure therefore fails argument conversion with TypeError.
    def_procedure<GroundTag>(module, "prove_ground_solution", &ext::prove_module_program<GroundTag>, prove_doc);
    def_procedure<LiftedTag>(module, "prove_lifted_solution", &ext::prove_module_program<LiftedTag>, prove_doc);
    def_procedure<GroundTag>(module, "find_ground_solution", &ext::find_module_program<GroundTag>, find_doc);
    def_procedure<LiftedTag>(module, "find_lifted_solution", &ext::find_module_program<LiftedTag>, find_doc);
}

}
