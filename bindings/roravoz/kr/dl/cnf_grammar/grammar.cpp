/*
 * Binds the normal-form Grammar view, which prints as its normal-form text and compares and hashes
 * as a view. Also binds translate, which converts a grammar of the general grammar flavour into
 * normal form inside a given repository.
 */
#include "kr/dl/cnf_grammar/cnf_grammar_bindings.hpp"
#include "velka/kr/dl/cnf_grammar/text.hpp"
#include "velka/kr/dl/cnf_grammar/translate.hpp"

#include <nanobind/stl/string.h>

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_cnf_grammar_view(nb::module_& module)
{
    namespace cnf = velka::kr::dl::cnf_grammar;
    using View = cnf::GrammarView;
    // __repr__ and __str__ print the same text; equality is the view's own operator, and the hash
    // is quon::hash_view.
    nb::class_<View>(module, "Grammar")
        .def("get_index", [](const View& view) { return view.get_index(); })
        .def("__str__", [](const View& view) { return cnf::to_text(view); })
        .def("__repr__", [](const View& view) { return cnf::to_text(view); })
        .def("__eq__", [](const View& view, const View& other) { return view == other; })
        .def("__hash__", [](const View& view) { return quon::hash_view(view); });
}

void bind_translate(nb::module_& module)
{
    namespace cnf = velka::kr::dl::cnf_grammar;
    // keep_alive<0, 2> keeps the repository alive for as long as the returned grammar exists.
    module.def(
        "translate",
        [](const velka::kr::dl::grammar::GrammarView& grammar, cnf::ConstructorRepository& repository) { return cnf::base::translate(grammar, repository); },
        nb::arg("grammar"),
        nb::arg("repository"),
        nb::keep_alive<0, 2>());
}

}
