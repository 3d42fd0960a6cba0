/*
 * Instantiates the traversal and shortest-path bindings for the backward static graph view.
 */
#include "graphs/graph_algorithms.hpp"

namespace roravoz::bindings {

template void bind_traversal_functions<PyBackwardStaticGraphView>(nanobind::module_&);
template void bind_shortest_path_functions<PyBackwardStaticGraphView>(nanobind::module_&);

}
