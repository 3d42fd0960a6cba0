#pragma once

// The graph types of the graphs submodule: the Python-object property and the graph
// templates instantiated with it.

#include "common/hash.hpp"
#include "velka/graphs/dynamic_graph.hpp"
#include "velka/graphs/static_graph.hpp"

#include <fmt/format.h>
#include <nanobind/nanobind.h>

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace velka::graphs {

/// An owning reference to a hashable Python object, used as vertex and edge property.
/// The object's hash is taken once, when it is wrapped: an unhashable object is
/// rejected before it reaches a graph, and the stores never call back into Python to
/// hash a stored object again (a `__hash__` that changes or raises later cannot corrupt
/// them). Equality and text call the object's `__eq__` and `__repr__`; their Python
/// exceptions propagate as `nanobind::python_error`. Requires the interpreter lock.
class PyObjectProperty
{
public:
    /// Takes a new reference to the object; raises the interpreter's error when it is unhashable.
    explicit PyObjectProperty(nanobind::handle object) : m_object(nanobind::borrow(object))
    {
        const auto h = PyObject_Hash(m_object.ptr());
        if (h == -1 && PyErr_Occurred())
            throw nanobind::python_error();
        m_hash = static_cast<std::uint64_t>(static_cast<std::int64_t>(h));
    }

    PyObject* ptr() const noexcept { return m_object.ptr(); }
    const nanobind::object& get_object() const noexcept { return m_object; }
    /// The object's Python hash as an unsigned 64-bit two's-complement number.
    std::uint64_t get_python_hash() const noexcept { return m_hash; }

    /// The stored object is the left operand; the interpreter's identity shortcut makes an object equal to itself.
    friend bool operator==(const PyObjectProperty& stored, const PyObjectProperty& probe)
    {
        const int result = PyObject_RichCompareBool(stored.ptr(), probe.ptr(), Py_EQ);
        if (result < 0)
            throw nanobind::python_error();
        return result == 1;
    }

    /// The UTF-8 text of the object's repr(). Raises the repr's own exception, or
    /// std::runtime_error when the text cannot be encoded as UTF-8.
    std::string repr() const
    {
        nanobind::object text = nanobind::steal(PyObject_Repr(ptr()));
        if (!text.is_valid())
            throw nanobind::python_error();
        Py_ssize_t size = 0;
        const char* data = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
        if (!data)
        {
            PyErr_Clear();
            throw std::runtime_error("Unable to convert the repr() of a graph property to UTF-8.");
        }
        return std::string(data, static_cast<std::size_t>(size));
    }

private:
    nanobind::object m_object;
    std::uint64_t m_hash = 0;
};

using PyDynamicGraph = DynamicGraph<PyObjectProperty, PyObjectProperty>;
using PyStaticGraphBuilder = StaticGraphBuilder<PyObjectProperty, PyObjectProperty>;
using PyStaticGraph = StaticGraph<PyObjectProperty, PyObjectProperty>;
using PyBackwardStaticGraphView = BackwardStaticGraphView<PyStaticGraph>;
using PyBidirectionalStaticGraph = BidirectionalStaticGraph<PyObjectProperty, PyObjectProperty>;

}

/// Value hash of a one-member record holding the object's Python hash.
template<>
struct quon::Hash<velka::graphs::PyObjectProperty>
{
    std::uint64_t operator()(const velka::graphs::PyObjectProperty& property) const noexcept
    {
        return quon::hash_record(property.get_python_hash());
    }
};

/// Formats the object's repr() with a string's formatting options (fill, alignment, width, precision).
template<>
struct fmt::formatter<velka::graphs::PyObjectProperty> : fmt::formatter<std::string_view>
{
    template<typename FormatContext>
    auto format(const velka::graphs::PyObjectProperty& property, FormatContext& ctx) const -> decltype(ctx.out())
    {
        const auto text = property.repr();
        return fmt::formatter<std::string_view>::format(std::string_view(text), ctx);
    }
};

namespace roravoz::bindings {

using velka::graphs::PyBackwardStaticGraphView;
using velka::graphs::PyBidirectionalStaticGraph;
using velka::graphs::PyDynamicGraph;
using velka::graphs::PyObjectProperty;
using velka::graphs::PyStaticGraph;
using velka::graphs::PyStaticGraphBuilder;

}
