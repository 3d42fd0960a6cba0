#include "graphs/certificates.hpp"
#include "module/submodules.hpp"

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_graphs_module(nb::module_& graphs) { bind_signature_and_certificate_classes(graphs); }

}
