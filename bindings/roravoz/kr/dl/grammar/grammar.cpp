/*
 * Binds the grammar view as the Python class Grammar, giving it its index, a text form, equality
 * and hashing.
 */
#include "kr/dl/grammar/grammar_bindings.hpp"
#include "velka/kr/dl/grammar/text.hpp"

#include <nanobind/stl/string.h>

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_grammar_view(nb::module_& module)
{
    namespace grammar = velka::kr::dl::grammar;
    using View = grammar::GrammarView;
    // __str__ and __repr__ return the same to_text output, and __hash__ via quon::hash_view sits
    // beside __eq__ so that grammars can key Python dicts and sets.
    nb::class_<View>(module, "Grammar")
        .def("get_index", [](const View& view) { return view.get_index(); })
        .def("__str__", [](const View& view) { return grammar::to_text(view); })
        .def("__repr__", [](const View& view) { return grammar::to_text(view); })
        .def("__eq__", [](const View& view, const View& other) { return view == other; })
        .def("__hash__", [](const View& view) { return quon::hash_view(view); });
}

}
