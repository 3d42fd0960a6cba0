/*
 * Fills the graphs submodule. The signature, certificate, graph and visitor classes are registered
 * first. Then, for each graph kind in turn (dynamic, static, backward view), its traversal,
 * certificate and shortest-path functions are registered.
 */
#include "graphs/certificates.hpp"
#include "graphs/graph_module.hpp"
#include "module/submodules.hpp"

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_graphs_module(nb::module_& graphs)
{
    bind_signature_and_certificate_classes(graphs);
    bind_graph_classes(graphs);
    bind_traversal_visitor_classes(graphs);

    bind_traversal_functions<PyDynamicGraph>(graphs);
    bind_certificate_functions(graphs, PythonGraphKind::Dynamic);
    bind_shortest_path_functions<PyDynamicGraph>(graphs);

    bind_traversal_functions<PyStaticGraph>(graphs);
    bind_certificate_functions(graphs, PythonGraphKind::Static);
    bind_shortest_path_functions<PyStaticGraph>(graphs);

    bind_traversal_functions<PyBackwardStaticGraphView>(graphs);
    bind_certificate_functions(graphs, PythonGraphKind::BackwardView);
    bind_shortest_path_functions<PyBackwardStaticGraphView>(graphs);
}

}
