/*
 * Instantiates the traversal and shortest-path bindings for static graphs.
 */
#include "graphs/graph_algorithms.hpp"

namespace roravoz::bindings {

template void bind_traversal_functions<PyStaticGraph>(nanobind::module_&);
template void bind_shortest_path_functions<PyStaticGraph>(nanobind::module_&);

}
