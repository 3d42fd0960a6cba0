// Proof and search classes of kr.ps.base and the prove and find procedures, which run
// with the interpreter lock released.

#include "datasets/context_use.hpp"
#include "datasets/label_graphs.hpp"
#include "datasets/tags.hpp"
#include "kr/ps/base/ps_bindings.hpp"
#include "kr/ps/procedure_holds.hpp"
#include "velka/kr/ps/base/proof.hpp"

#include <nanobind/stl/shared_ptr.h>
#include <nanobind/stl/vector.h>

namespace roravoz::bindings {

namespace {

namespace nb = nanobind;
namespace base = velka::kr::ps::base;

// Called once per tag, so the ground and lifted graph and results types become separate Python
// classes, named by tag_class_name.
template<typename Tag>
void bind_proof_classes(nb::module_& module)
{
    using Graph = base::SketchProofGraph<Tag>;
    using Results = base::SketchProofResults<Tag>;

    // The graph gets a default constructor, the methods shared by label graphs, and the out-edge
    // methods, in that order.
    auto graph = nb::class_<Graph>(module, datasets::tag_class_name<Tag>("SketchProofGraph").c_str(),
                                   "Proof graph of a sketch: the states met, and the rule steps accepted between them. Prints as DOT.");
    graph.def(nb::init<>());
    datasets::bind_label_graph_common_methods(graph);
    bind_out_edge_methods(graph);

    // The graph, deadend_transitions, open_states and cycle getters return their member by value.
    // Each read is therefore a fresh copy, and changing it leaves the results untouched.
    // is_successful compares against SUCCESS only, so OUT_OF_TIME and OUT_OF_STATES count as
    // unsuccessful as well as FAILURE.
    nb::class_<Results>(module, datasets::tag_class_name<Tag>("SketchProofResults").c_str(), "Outcome of proving or finding with a sketch.")
        .def_ro("status", &Results::status)
        .def_prop_ro("graph", [](const Results& results) { return results.graph; })
        .def_prop_ro("deadend_transitions", [](const Results& results) { return results.deadend_transitions; }, "Always empty.")
        .def_prop_ro("open_states", [](const Results& results) { return results.open_states; },
                     "Vertices of the graph from which no step accepted by a rule was found.")
        .def_prop_ro("cycle", [](const Results& results) { return results.cycle; },
                     "Vertices of the graph forming a closed walk of rule steps (first equals last); empty when none.")
        .def("is_successful", [](const Results& results) { return results.status == base::SketchProofStatus::SUCCESS; });
}

// Called once per tag, like bind_proof_classes, giving one options class per tag.
template<typename Tag>
void bind_options_class(nb::module_& module)
{
    using Options = base::SketchSearchOptions<Tag>;
    auto cls = nb::class_<Options>(module, datasets::tag_class_name<Tag>("SketchSearchOptions").c_str(),
                                   "Options of the sketch procedures. The three records read back as references into these options.");
    cls.def(nb::init<>());
    // Record is the field's type with const and reference removed. The getter hands out a
    // reference with reference_internal, so the returned object keeps the options alive. For
    // example, options.iw_options.x = 5 writes into options itself. The setter replaces the whole
    // record by copy.
    auto record = [&cls](const char* name, auto member, const char* doc)
    {
        using Record = std::remove_cvref_t<decltype(std::declval<Options&>().*member)>;
        cls.def_prop_rw(
            name,
            [member](Options& options) -> Record& { return options.*member; },
            [member](Options& options, const Record& value) { options.*member = value; },
            nb::rv_policy::reference_internal,
            doc);
    };
    record("brfs_options", &Options::brfs_options, "Breadth-first options of every (sub-)search: limits per sub-search.");
    record("iw_options", &Options::iw_options, "Iterated-width options of every (sub-)search: limits per sub-search.");
    record("siw_options", &Options::siw_options, "Serialized iterated-width options of find: start node, strategies, sub-search budget.");
    cls.def_rw("max_arity", &Options::max_arity, "Width bound of the iterated-width (sub-)searches.");
}

// Binds a procedure taking (context, sketch, options), with options defaulting to a
// default-constructed Options.
template<typename Tag, typename Procedure>
void def_procedure(nb::module_& module, const char* name, Procedure procedure, const char* doc)
{
    using Context = velka::datasets::TaskSearchContext<Tag>;
    using Options = base::SketchSearchOptions<Tag>;
    module.def(
        name,
        [procedure](std::shared_ptr<Context> context, const velka::kr::ps::SketchView& sketch, const Options& options)
        {
            // Copied while the interpreter lock is held: another thread may assign to the Python options object
            // meanwhile, after the procedure has checked the start node and strategies it reads.
            const Options copy = options;
            // Built before the procedure starts and destroyed only after the lambda returns, so
            // whatever it holds spans the whole run.
            const ProcedureReadHolds holds(sketch);
            // The inner lambda captures by reference; context, sketch and the copy all live in
            // this frame until the call returns.
            return datasets::call_holding_context<true>(context, [&] { return procedure(context, sketch, copy); });
        },
        nb::arg("context"),
        nb::arg("sketch"),
        nb::arg("options") = Options(),
        doc);
}

}

void bind_ps_base_proofs(nb::module_& module)
{
    using dremo::planning::GroundTag;
    using dremo::planning::LiftedTag;

    // Both getters return references into the label with reference_internal, so the transition and
    // rule objects keep the label alive.
    nb::class_<base::SketchProofEdgeLabel>(module, "SketchProofEdgeLabel", "Edge label of a proof graph: a planning step and the rule that accepted it.")
        .def_prop_ro("transition", [](const base::SketchProofEdgeLabel& label) -> const velka::datasets::StateGraphEdgeLabel& { return label.transition; },
                     nb::rv_policy::reference_internal)
        .def_prop_ro("rule", [](const base::SketchProofEdgeLabel& label) -> const velka::kr::ps::RuleView& { return label.rule; },
                     nb::rv_policy::reference_internal)
        .def("__str__", [](const base::SketchProofEdgeLabel& label) { return fmt::format("{}", label); });

    nb::enum_<base::SketchProofStatus>(module, "SketchProofStatus")
        .value("SUCCESS", base::SketchProofStatus::SUCCESS)
        .value("FAILURE", base::SketchProofStatus::FAILURE)
        .value("OUT_OF_TIME", base::SketchProofStatus::OUT_OF_TIME)
        .value("OUT_OF_STATES", base::SketchProofStatus::OUT_OF_STATES);

    // The edge label and status types are shared by both tags and bound once above; the per-tag
    // classes follow, ground before lifted.
    bind_proof_classes<GroundTag>(module);
    bind_proof_classes<LiftedTag>(module);
    bind_options_class<GroundTag>(module);
    bind_options_class<LiftedTag>(module);

    // prove_doc is shared by the ground and lifted prove functions, and find_doc by the two find
    // functions.
    constexpr const char* prove_doc =
        "Proves that the sketch solves the task: from every state the sketch leads to, an iterated-width sub-search of width "
        "options.max_arity must reach a state some rule accepts (goal states excepted), and the accepted steps must not loop. "
        "Limits of the option records act per sub-search. Releases the interpreter lock.";
    constexpr const char* find_doc =
        "Solves the task with serialized iterated width, a subgoal being a state some rule of the sketch accepts from the current "
        "one, and returns the plan found, replayed along the rules, as a proof graph. Releases the interpreter lock.";
    // Each procedure is passed as an explicit instantiation for its tag, which must match the Tag
    // given to def_procedure.
    def_procedure<GroundTag>(module, "prove_ground_solution", &base::execute_proof<GroundTag>, prove_doc);
    def_procedure<LiftedTag>(module, "prove_lifted_solution", &base::execute_proof<LiftedTag>, prove_doc);
    def_procedure<GroundTag>(module, "find_ground_solution", &base::execute_find<GroundTag>, find_doc);
    def_procedure<LiftedTag>(module, "find_lifted_solution", &base::execute_find<LiftedTag>, find_doc);
}

}
