/*
 * Binds the repository record views of the formalism as Python classes: objects, the three
 * predicate kinds, action schemas and domains. Each class first gets its own getters over the
 * view's record data. It then gets the shared protocol from bind_view_protocol: get_index,
 * equality, hashing and a text form. Domain getters that return further views take self as a
 * handle and use tied_views, so each returned view keeps the domain view, and through it the
 * repository, alive.
 */
#include "bindings.hpp"
#include "quon/view.hpp"

#include <nanobind/stl/string.h>
#include <nanobind/stl/vector.h>

namespace nb = nanobind;

namespace pydremo::bindings {

namespace {

using namespace dremo::formalism;
using namespace dremo::formalism::planning;
using quon::formalism::RecordView;

/// get_index, equality of (index, repository number), a hash folding both, and
/// the record text as str and repr.
template<typename K, typename Class, typename Text>
void bind_view_protocol(Class& c, Text text)
{
    using V = RecordView<K>;
    // Equality and hash delegate to the view's operator== and quon::hash_view, so wrappers equal
    // by that test also hash alike and can serve as dict keys or set members. The same text
    // callable serves both str and repr.
    c.def("get_index", &V::get_index)
        .def("__eq__", [](const V& self, const V& other) { return self == other; })
        .def("__hash__",
             [](const V& self) { return quon::hash_view(self); })
        .def("__str__", text)
        .def("__repr__", text);
}

// One generic binder covers the static, fluent and derived predicate views. The kind P only
// changes the record type, and the text form is the bare predicate name.
template<IsPredicateKind P>
void bind_predicate_view(nb::module_& m, const char* name)
{
    using V = RecordView<Predicate<P>>;
    nb::class_<V> c(m, name);
    c.def("get_name", [](const V& self) { return self.get_data().name; })
        .def("get_arity", [](const V& self) { return self.get_data().arity; });
    bind_view_protocol<Predicate<P>>(c, [](const V& self) { return self.get_data().name; });
}

// Formats a schema as its name followed by its parameter names, e.g. name move with parameters ?x
// ?y gives "(move ?x ?y)"; a schema with no parameters gives "(move)".
std::string action_text(const quon::Data<Action>& action)
{
    std::string text = "(" + action.name;
    for (const auto& p : action.parameters)
        text += " " + p.name;
    return text + ")";
}

}

void bind_formalism_views(nb::module_& m)
{
    {
        using V = RecordView<ObjectKind>;
        // Objects print as their bare name for both str and repr.
        nb::class_<V> c(m, "Object");
        c.def("get_name", [](const V& self) { return self.get_data().name; });
        bind_view_protocol<ObjectKind>(c, [](const V& self) { return self.get_data().name; });
    }
    bind_predicate_view<StaticTag>(m, "StaticPredicate");
    bind_predicate_view<FluentTag>(m, "FluentPredicate");
    bind_predicate_view<DerivedTag>(m, "DerivedPredicate");
    {
        using V = RecordView<Action>;
        nb::class_<V> c(m, "ActionSchema");
        // The arity is the parameter count cast to std::uint32_t.
        c.def("get_name", [](const V& self) { return self.get_data().name; })
            .def("get_arity", [](const V& self) { return static_cast<std::uint32_t>(self.get_data().parameters.size()); })
            .def("get_parameter_names",
                 [](const V& self)
                 {
                     // Parameter names are copied out in declaration order, one string each.
                     std::vector<std::string> names;
                     for (const auto& p : self.get_data().parameters)
                         names.push_back(p.name);
                     return names;
                 });
        bind_view_protocol<Action>(c, [](const V& self) { return action_text(self.get_data()); });
    }
    {
        using V = DomainView;
        // Domain views print as the domain name alone; the getters below return lists of views
        // tied to this domain view.
        nb::class_<V> c(m, "Domain");
        c.def("get_name", [](const V& self) { return self.get_data().name; })
            .def("get_requirements", [](const V& self) { return self.get_data().requirements; })
            .def("get_constants", [](nb::handle self) { const auto& v = nb::cast<const V&>(self); return tied_views(v.get_data().objects, v.get_repository(), self); })
            .def("get_static_predicates",
                 [](nb::handle self) { const auto& v = nb::cast<const V&>(self); return tied_views(v.get_data().static_predicates, v.get_repository(), self); })
            .def("get_fluent_predicates",
                 [](nb::handle self) { const auto& v = nb::cast<const V&>(self); return tied_views(v.get_data().fluent_predicates, v.get_repository(), self); })
            .def("get_derived_predicates",
                 [](nb::handle self) { const auto& v = nb::cast<const V&>(self); return tied_views(v.get_data().derived_predicates, v.get_repository(), self); })
            .def(
                "get_auxiliary_predicates",
                [](nb::handle self) { const auto& v = nb::cast<const V&>(self); return tied_views(v.get_data().auxiliary_predicates, v.get_repository(), self); },
                "Derived predicates the reader adds for quantifiers and disjunctions in conditions (named \"@...\"); features do not use them.")
            .def("get_action_schemas",
                 [](nb::handle self) { const auto& v = nb::cast<const V&>(self); return tied_views(v.get_data().actions, v.get_repository(), self); });
        bind_view_protocol<Domain>(c, [](const V& self) { return self.get_data().name; });
    }
}

}
