#pragma once

#include <fmt/format.h>
#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>

#include <string>

namespace roravoz::bindings::datasets {

/// The text, equality and hash protocol of a label class. `__eq__` is not an operator:
/// a foreign operand raises TypeError instead of returning NotImplemented.
template<typename Label, typename ValueHash>
void bind_label_protocol(nanobind::class_<Label>& cls, ValueHash value_hash)
{
    cls.def("__str__", [](const Label& self) { return fmt::format("{}", self); })
        .def("__repr__", [](const Label& self) { return fmt::format("{}", self); })
        .def("__eq__", [](const Label& self, const Label& other) { return self == other; }, nanobind::arg("other"))
        .def("__hash__", [value_hash](const Label& self) { return value_hash(self); });
}

}
