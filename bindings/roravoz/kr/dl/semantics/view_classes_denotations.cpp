/*
 * Binds a Python view class for each denotation category, with its index, text form, equality and
 * hashing. Boolean and numerical denotations also expose their stored value.
 */
#include "kr/dl/flavour_binders.hpp"
#include "kr/dl/semantics/semantics_bindings.hpp"
#include "velka/kr/dl/semantics/text.hpp"

#include <nanobind/stl/string.h>

#include <string>
#include <type_traits>

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_semantics_denotation_view_classes(nb::module_& module)
{
    namespace dl = velka::kr::dl;
    namespace semantics = dl::semantics;
    using Categories = quon::TypeList<dl::BooleanTag, dl::NumericalTag, dl::ConceptTag, dl::RoleTag>;
    quon::for_each_type(Categories {},
                        [&]<typename C>()
                        {
                            using V = semantics::DenotationView<C>;
                            // The class name is the category's CategoryTraits name followed by
                            // Denotation, passed through keep_name.
                            nb::class_<V> cls(module, dl_flavour::keep_name(std::string(dl::CategoryTraits<C>::name) + "Denotation"));
                            cls.def("get_index", [](const V& view) { return view.get_index(); })
                                .def("__str__", [](const V& view) { return semantics::to_string(view); })
                                .def("__repr__", [](const V& view) { return semantics::to_string(view); })
                                .def("__eq__", [](const V& view, const V& other) { return view == other; })
                                .def("__hash__", [](const V& view) { return quon::hash_view(view); });
                            // This branch is chosen at compile time, so concept and role
                            // denotation classes have no get. For the other two categories, get
                            // looks up the view's index in its repository and returns that entry's
                            // value field.
                            if constexpr (std::is_same_v<C, dl::BooleanTag> || std::is_same_v<C, dl::NumericalTag>)
                                cls.def("get", [](const V& view) { return view.get_repository().get(view.get_index()).value; });
                        });
}

}
