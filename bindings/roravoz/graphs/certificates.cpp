/*
 * Binds the color refinement and Weisfeiler-Leman signature and certificate classes, and the free
 * functions that compute certificates for a graph. Each class gets the same value protocol of
 * text, equality and hashing, so certificates can be compared and used as dict keys from Python.
 * nanobind can only convert a returned certificate whose class is already registered.
 * bind_certificate_functions runs once per graph kind and adds one more overload under the same
 * three names each time.
 */
#include "graphs/certificates.hpp"

#include "graphs/python_graphs.hpp"
#include "velka/graphs/color_refinement/compute_certificate.hpp"
#include "velka/graphs/weisfeiler_leman/compute_certificate.hpp"

#include <nanobind/stl/array.h>
#include <nanobind/stl/pair.h>
#include <nanobind/stl/string.h>
#include <nanobind/stl/vector.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace nb = nanobind;

namespace roravoz::bindings {

namespace {

namespace cr = velka::graphs::color_refinement;
namespace wl = velka::graphs::weisfeiler_leman;

using ColorRefinementCertificate = cr::Certificate<PyObjectProperty>;

/// Text, equality and hash shared by the signature and certificate classes. `__eq__` is an
/// ordinary method, so an argument of another class raises TypeError instead of giving False.
template<typename T>
void bind_value_protocol(nb::class_<T>& cls)
{
    cls.def("__str__", [](const T& self) { return to_string(self); })
        .def("__repr__", [](const T& self) { return to_string(self); })
        .def("__eq__", [](const T& self, const T& other) { return self == other; }, nb::arg("other"))
        .def("__hash__", [](const T& self) { return quon::Hash<T> {}(self); });
}

// K matches the number in the Python name, for example 2 for WeisfeilerLeman2Signature; color and
// neighbor_colors are exposed as read-write attributes.
template<std::size_t K>
void bind_signature_class(nb::module_& m, const char* name)
{
    using Signature = wl::Signature<K>;
    nb::class_<Signature> cls(m, name);
    cls.def(nb::init<>())
        .def_rw("color", &Signature::color)
        // The setter converts the whole sequence before it replaces the stored one.
        .def_rw("neighbor_colors", &Signature::neighbor_colors);
    bind_value_protocol(cls);
}

template<typename Certificate>
void bind_certificate_class(nb::module_& m, const char* name)
{
    nb::class_<Certificate> cls(m, name);
    // Results are copies, so changing them never changes the certificate.
    cls.def(nb::init<>())
        .def("get_round_summaries", [](const Certificate& self) { return self.get_round_summaries(); })
        .def("get_colors", [](const Certificate& self) { return self.get_colors(); });
    bind_value_protocol(cls);
}

// Registering the same names for several graph types makes nanobind try each overload in turn and
// pick the one whose graph argument converts.
template<typename Graph>
void bind_certificate_functions_for(nb::module_& m)
{
    m.def("color_refinement_certificate", [](const Graph& graph) { return cr::compute_certificate(graph); }, nb::arg("graph"));
    m.def("weisfeiler_leman_2_certificate", [](const Graph& graph) { return wl::compute_certificate<2>(graph); }, nb::arg("graph"));
    m.def("weisfeiler_leman_3_certificate", [](const Graph& graph) { return wl::compute_certificate<3>(graph); }, nb::arg("graph"));
}

}

// Five classes: two signature sizes and three certificate kinds.
void bind_signature_and_certificate_classes(nb::module_& m)
{
    bind_signature_class<2>(m, "WeisfeilerLeman2Signature");
    bind_signature_class<3>(m, "WeisfeilerLeman3Signature");
    bind_certificate_class<ColorRefinementCertificate>(m, "ColorRefinementCertificate");
    bind_certificate_class<wl::Certificate<2>>(m, "WeisfeilerLeman2Certificate");
    bind_certificate_class<wl::Certificate<3>>(m, "WeisfeilerLeman3Certificate");
}

void bind_certificate_functions(nb::module_& m, PythonGraphKind kind)
{
    // A kind outside the three enumerators registers nothing.
    switch (kind)
    {
        case PythonGraphKind::Dynamic:
            bind_certificate_functions_for<PyDynamicGraph>(m);
            break;
        case PythonGraphKind::Static:
            bind_certificate_functions_for<PyStaticGraph>(m);
            break;
        case PythonGraphKind::BackwardView:
            bind_certificate_functions_for<PyBackwardStaticGraphView>(m);
            break;
    }
}

}
