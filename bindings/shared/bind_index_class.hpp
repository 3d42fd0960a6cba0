#pragma once

// The one registration routine of every index class: a Python class per quon::Index<T>
// with construction from nothing (no index) or an unsigned 32-bit int, int/index/hash
// conversions, comparisons that accept only the same class (any other operand raises
// TypeError: they are plain methods, not operators) and "Name(value)" as its repr.

#include "quon/index.hpp"

#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>

#include <cstdint>
#include <new>
#include <string>

namespace binding_helpers {

template<typename T>
void bind_index_class(nanobind::module_& module, const char* name)
{
    namespace nb = nanobind;
    using I = quon::Index<T>;

    nb::class_<I>(module, name)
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
        .def("__repr__", [registered_name = std::string(name)](const I& self) { return registered_name + "(" + std::to_string(self.value) + ")"; });
}

}
