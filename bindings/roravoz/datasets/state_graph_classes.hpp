/*
 * Vertex labels are exposed read-only, while the graph classes come from the shared label-graph
 * binders. Each of the three module functions takes a task search context, moves it into a local
 * and runs through call_holding_context<false>, which keeps the interpreter lock during the call.
 * Generated graphs and results are returned in shared pointers. The result class hands out its
 * graph by reference, tied to the result.
 */
#pragma once

// Per planning tag: the vertex labels, the state-graph classes, the generation result
// and the three functions, in registration order. Instantiated once per tag in its own
// translation unit.

#include "datasets/context_use.hpp"
#include "datasets/label_graphs.hpp"
#include "datasets/tags.hpp"
#include "velka/datasets/state_graph.hpp"

#include <nanobind/nanobind.h>
#include <nanobind/stl/shared_ptr.h>

#include <memory>
#include <utility>

namespace roravoz::bindings::datasets {

template<typename Tag>
void bind_state_graphs_of(nanobind::module_& m)
{
    namespace nb = nanobind;
    using namespace nb::literals;
    using namespace velka::datasets;
    using Context = TaskSearchContext<Tag>;
    using VertexLabel = StateGraphVertexLabel<Tag>;
    using AnnotatedVertexLabel = AnnotatedStateGraphVertexLabel<Tag>;
    using Result = StateGraphGenerationResult<Tag>;

    // The state is a read-only field, so a Python label cannot change the graph's stored state.
    nb::class_<VertexLabel>(m, tag_class_name<Tag>("StateGraphVertexLabel").c_str()).def_ro("state", &VertexLabel::state);

    nb::class_<AnnotatedVertexLabel>(m, tag_class_name<Tag>("AnnotatedStateGraphVertexLabel").c_str())
        .def_ro("state", &AnnotatedVertexLabel::state)
        .def_ro("goal_distance", &AnnotatedVertexLabel::goal_distance)
        .def_ro("is_initial", &AnnotatedVertexLabel::is_initial)
        .def_ro("is_goal", &AnnotatedVertexLabel::is_goal)
        .def_ro("is_alive", &AnnotatedVertexLabel::is_alive)
        .def_ro("is_unsolvable", &AnnotatedVertexLabel::is_unsolvable);

    // Both static families share StateGraphEdgeLabel, and only the vertex label differs.
    bind_static_label_graphs<VertexLabel, StateGraphEdgeLabel>(m,
                                                              { tag_class_name<Tag>("StateGraphBuilder"),
                                                                tag_class_name<Tag>("StaticStateGraph"),
                                                                tag_class_name<Tag>("BackwardStateGraphView"),
                                                                tag_class_name<Tag>("StateGraph") });
    bind_static_label_graphs<AnnotatedVertexLabel, StateGraphEdgeLabel>(m,
                                                                       { tag_class_name<Tag>("AnnotatedStateGraphBuilder"),
                                                                         tag_class_name<Tag>("StaticAnnotatedStateGraph"),
                                                                         tag_class_name<Tag>("BackwardAnnotatedStateGraphView"),
                                                                         tag_class_name<Tag>("AnnotatedStateGraph") });
    // Only the annotated labels get a dynamic graph, with both out-edge and in-edge methods.
    bind_dynamic_label_graph<AnnotatedVertexLabel, StateGraphEdgeLabel>(m, tag_class_name<Tag>("DynamicAnnotatedStateGraph"));

    // The graph is returned as a raw pointer with reference_internal, so the Python graph keeps
    // its result object alive.
    nb::class_<Result>(m, tag_class_name<Tag>("StateGraphGenerationResult").c_str())
        .def_prop_ro("graph", [](const Result& result) { return result.graph.get(); }, nb::rv_policy::reference_internal)
        .def_ro("status", &Result::status);

    // The context's pointer is moved into a local, so it is released when the call ends.
    m.def(
        tag_function_name<Tag>("generate_", "_state_graph").c_str(),
        [](std::shared_ptr<Context> context, const StateGraphGenerationOptions& options)
        {
            const auto held = std::move(context);
            // If held is non-null, call_holding_context holds a context use around the generation,
            // and the generated graph is returned to Python in a shared pointer.
            return call_holding_context<false>(held, [&] { return std::shared_ptr<StateGraph<Tag>>(generate_state_graph<Tag>(*held, options)); });
        },
        "context"_a,
        "options"_a = StateGraphGenerationOptions());
    m.def(
        tag_function_name<Tag>("generate_", "_state_graph_result").c_str(),
        [](std::shared_ptr<Context> context, const StateGraphGenerationOptions& options)
        {
            const auto held = std::move(context);
            // The result is moved or copied into a new shared object, so Python owns it apart from
            // the context.
            return call_holding_context<false>(held, [&] { return std::make_shared<Result>(generate_state_graph_result<Tag>(*held, options)); });
        },
        "context"_a,
        "options"_a = StateGraphGenerationOptions());
    m.def(
        tag_function_name<Tag>("annotate_", "_state_graph").c_str(),
        [](std::shared_ptr<Context> context, const StateGraph<Tag>& graph, StateGraphCostMode cost_mode)
        {
            const auto held = std::move(context);
            // The input graph is only read, and a new annotated graph is returned; cost_mode has
            // no default and must be given.
            return call_holding_context<false>(held, [&] { return std::shared_ptr<AnnotatedStateGraph<Tag>>(annotate_state_graph<Tag>(*held, graph, cost_mode)); });
        },
        "context"_a,
        "graph"_a,
        "cost_mode"_a);
}

}
