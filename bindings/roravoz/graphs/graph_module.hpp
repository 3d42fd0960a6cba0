#pragma once

// The parts of the graphs submodule, registered by bind_graphs_module in order.

#include "graphs/python_graphs.hpp"

#include <nanobind/nanobind.h>

namespace roravoz::bindings {

/// DynamicGraph, StaticGraphBuilder, StaticGraph, BackwardStaticGraphView, BidirectionalStaticGraph.
void bind_graph_classes(nanobind::module_& m);

/// DynamicGraphTraversalVisitor, StaticGraphTraversalVisitor, BackwardStaticGraphViewTraversalVisitor.
void bind_traversal_visitor_classes(nanobind::module_& m);

/// strong_components, breadth_first_search, breadth_first_visit, depth_first_search,
/// depth_first_visit and topological_sort for the graph kind G.
template<typename G>
void bind_traversal_functions(nanobind::module_& m);

/// dijkstra_shortest_paths and floyd_warshall_all_pairs_shortest_paths for the graph kind G.
template<typename G>
void bind_shortest_path_functions(nanobind::module_& m);

extern template void bind_traversal_functions<PyDynamicGraph>(nanobind::module_&);
extern template void bind_traversal_functions<PyStaticGraph>(nanobind::module_&);
extern template void bind_traversal_functions<PyBackwardStaticGraphView>(nanobind::module_&);
extern template void bind_shortest_path_functions<PyDynamicGraph>(nanobind::module_&);
extern template void bind_shortest_path_functions<PyStaticGraph>(nanobind::module_&);
extern template void bind_shortest_path_functions<PyBackwardStaticGraphView>(nanobind::module_&);

}
