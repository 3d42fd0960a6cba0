#include "bindings.hpp"

#include <nanobind/stl/string.h>

#include <new>

namespace nb = nanobind;

namespace pydremo::bindings {

namespace {

// Index classes: construction from nothing (no index) or an int, int/index/hash
// conversions, comparisons with the same class only (anything else raises
// TypeError) and "Name(value)" as repr.
template<typename T>
void bind_index_class(nb::module_& m, const char* name)
{
    using I = quon::Index<T>;
    nb::class_<I>(m, name)
        .def("__init__", [](I* self) { new (self) I {}; })
        .def("__init__", [](I* self, std::uint32_t index) { new (self) I { index }; }, nb::arg("index"))
        .def("__int__", [](const I& self) { return self.value; })
        .def("__index__", [](const I& self) { return self.value; })
        .def("__hash__", [](const I& self) { return self.value; })
        .def("__eq__", [](const I& self, const I& other) { return self.value == other.value; })
        .def("__lt__", [](const I& self, const I& other) { return self.value < other.value; })
        .def("__le__", [](const I& self, const I& other) { return self.value <= other.value; })
        .def("__gt__", [](const I& self, const I& other) { return self.value > other.value; })
        .def("__ge__", [](const I& self, const I& other) { return self.value >= other.value; })
        .def("__repr__", [registered = std::string(name)](const I& self) { return registered + "(" + std::to_string(self.value) + ")"; });
}

}

void bind_formalism_indices(nb::module_& m)
{
    using namespace dremo::formalism;
    bind_index_class<ObjectKind>(m, "ObjectIndex");
    bind_index_class<Predicate<StaticTag>>(m, "StaticPredicateIndex");
    bind_index_class<Predicate<FluentTag>>(m, "FluentPredicateIndex");
    bind_index_class<Predicate<DerivedTag>>(m, "DerivedPredicateIndex");
    bind_index_class<planning::Domain>(m, "DomainIndex");
}

}
