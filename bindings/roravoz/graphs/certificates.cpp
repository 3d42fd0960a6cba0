#include "graphs/certificates.hpp"

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_signature_and_certificate_classes(nb::module_& m) { (void) m; }

void bind_certificate_functions(nb::module_& m, PythonGraphKind kind)
{
    (void) m;
    (void) kind;
}

}
