#pragma once

#include <nanobind/nanobind.h>

namespace roravoz::bindings {

/// The graph kinds whose free functions the graphs module registers, in registration order.
enum class PythonGraphKind
{
    Dynamic,
    Static,
    BackwardView,
};

/// WeisfeilerLeman2Signature, WeisfeilerLeman3Signature, ColorRefinementCertificate,
/// WeisfeilerLeman2Certificate, WeisfeilerLeman3Certificate.
void bind_signature_and_certificate_classes(nanobind::module_& m);

/// color_refinement_certificate, weisfeiler_leman_2_certificate and
/// weisfeiler_leman_3_certificate for one graph kind.
void bind_certificate_functions(nanobind::module_& m, PythonGraphKind kind);

}
