#pragma once

// The binders every DL flavour uses, driven by a list of the flavour's record kinds:
// index classes, data classes (one property per record field, from the field list of
// the record's shape) and view classes. Each flavour instantiates them in its own
// sources; a flavour's binding traits name its repository, its text and where its
// planning names live.
//
// View classes: get_index, __str__ and __repr__ (the DL text), __eq__ and __hash__
// (index and repository number), then the accessors: get_variant, get_name, or one
// get_<field> per field. A view holds a share of its repository; predicate and object
// views keep the view they came from (and so the planning domain) alive.

#include "bind_index_class.hpp"
#include "quon/type_list.hpp"
#include "quon/view.hpp"
#include "velka/kr/dl/language/keywords.hpp"
#include "velka/kr/dl/language/records.hpp"
#include "velka/kr/dl/language/repository.hpp"

#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>
#include <nanobind/stl/variant.h>
#include <nanobind/stl/vector.h>

#include <deque>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace roravoz::bindings::dl_flavour {

namespace nb = nanobind;
namespace language = velka::kr::dl::language;

/// Keeps a name for the life of the process (class and method names are registered once).
inline const char* keep_name(std::string name)
{
    static std::deque<std::string> names;
    return names.emplace_back(std::move(name)).c_str();
}

/// Calls f(field) for the fields of X in Python order: the record order, except that
/// role fillers show their objects before their role.
template<typename X, typename F>
void for_each_python_field(F&& f)
{
    auto fields = quon::Data<X>::fields();
    if constexpr (language::is_kind_of_tag<X, velka::kr::dl::RoleFillersTag>())
    {
        f(std::get<1>(fields));
        f(std::get<0>(fields));
    }
    else
        std::apply([&](const auto&... field) { (f(field), ...); }, fields);
}

template<typename Records>
void bind_index_classes(nb::module_& module)
{
    quon::for_each_type(Records {},
                        [&]<typename X>() { binding_helpers::bind_index_class<X>(module, keep_name(language::record_name<X>() + "Index")); });
}

/* Data classes */

template<typename V>
struct VariantOf;
template<typename... Is>
struct VariantOf<quon::IndexVariant<Is...>>
{
    using type = std::variant<Is...>;
    using references = std::variant<Is*...>;
};

template<typename M>
constexpr bool is_index_variant_v = false;
template<typename... Is>
constexpr bool is_index_variant_v<quon::IndexVariant<Is...>> = true;

template<typename X, typename Class, typename Field>
void bind_data_field(Class& cls, const Field& field)
{
    using M = typename Field::member_type;
    const auto member = field.member;
    const char* name = field.name.data();
    if constexpr (is_index_variant_v<M>)
    {
        // The variant reads as the held alternative's index, a reference to the value inside
        // the record (as for the other index fields), and takes an index of any alternative;
        // reading it while empty raises RuntimeError.
        using Python = typename VariantOf<M>::type;
        using References = typename VariantOf<M>::references;
        cls.def_prop_rw(
            name,
            [member](quon::Data<X>& record)
            {
                auto& variant = record.*member;
                return variant.visit(
                    [&](auto index)
                    {
                        using I = decltype(index);
                        static_assert(sizeof(I) == sizeof(std::uint32_t) && std::is_standard_layout_v<I>);
                        return References(reinterpret_cast<I*>(variant.value_address()));
                    });
            },
            [member](quon::Data<X>& record, const Python& value) { std::visit([&](auto index) { record.*member = M(index); }, value); });
    }
    else if constexpr (std::is_same_v<M, std::vector<velka::kr::dl::ObjectIndex>>)
    {
        // A list of copies: no element refers into the array that a later assignment replaces.
        cls.def_prop_rw(
            name,
            [member](const quon::Data<X>& record) { return record.*member; },
            [member](quon::Data<X>& record, M value) { record.*member = std::move(value); },
            nb::rv_policy::move);
    }
    else
        cls.def_rw(name, member);
}

/// What the data class of a category record shows besides `index`: its variant as
/// `value`, or nothing.
enum class CategoryDataFields
{
    value,
    index_only,
};

template<typename X, CategoryDataFields category_fields = CategoryDataFields::value>
void bind_data_class(nb::module_& module)
{
    using Record = quon::Data<X>;
    nb::class_<Record> cls(module, keep_name(language::record_name<X>() + "Data"));
    cls.def("__init__", [](Record* self) { new (self) Record {}; });
    cls.def_rw("index", &Record::index);
    if constexpr (category_fields == CategoryDataFields::value || !language::ConstructorRecordType<X>)
        for_each_python_field<X>([&](const auto& field) { bind_data_field<X>(cls, field); });
}

template<typename Records, CategoryDataFields category_fields = CategoryDataFields::value>
void bind_data_classes(nb::module_& module)
{
    quon::for_each_type(Records {}, [&]<typename X>() { bind_data_class<X, category_fields>(module); });
}

/* View classes. Traits: `Repository`, `text(view)` and `formalism_repository(repository)`;
   optionally `hide_category_variant` (category views get no `get_variant`) and
   `add_methods<X>(cls)`, which appends the flavour's own methods to each class. */

template<typename Traits>
constexpr bool hides_category_variant = requires { requires Traits::hide_category_variant; };

template<typename Traits, typename X>
using View = language::View<typename Traits::Repository, X>;

template<typename Traits, typename V>
struct Views;
template<typename Traits, typename... Is>
struct Views<Traits, quon::IndexVariant<Is...>>
{
    using type = std::variant<View<Traits, language::index_target_t<Is>>...>;
};

/// The views of the alternative that a stored variant holds.
template<typename Traits, typename... Is>
typename Views<Traits, quon::IndexVariant<Is...>>::type variant_view(const quon::IndexVariant<Is...>& variant,
                                                                     const std::shared_ptr<typename Traits::Repository>& repository)
{
    using Result = typename Views<Traits, quon::IndexVariant<Is...>>::type;
    return variant.visit([&](auto index) { return Result(View<Traits, language::index_target_t<decltype(index)>>(index, repository)); });
}

template<typename Traits, typename K>
quon::View<quon::Index<K>, quon::formalism::Repository> planning_view(const typename Traits::Repository& repository, quon::Index<K> index)
{
    return quon::View<quon::Index<K>, quon::formalism::Repository>(index, &Traits::formalism_repository(repository).get_owner(index));
}

template<typename Traits, typename X, typename Class, typename Field>
void bind_accessor(Class& cls, const Field& field)
{
    using M = typename Field::member_type;
    using language::FieldKind;
    constexpr auto kind = language::field_kind_v<M>;
    const auto member = field.member;
    const char* name = keep_name("get_" + std::string(field.name));
    if constexpr (kind == FieldKind::concept_argument || kind == FieldKind::role_argument)
        cls.def(name,
                [member](const View<Traits, X>& view)
                { return View<Traits, language::index_target_t<M>>(language::get_data(view).*member, view.get_handle()); });
    else if constexpr (kind == FieldKind::concept_or_role_argument)
        cls.def(name, [member](const View<Traits, X>& view) { return variant_view<Traits>(language::get_data(view).*member, view.get_handle()); });
    else if constexpr (kind == FieldKind::predicate || kind == FieldKind::object)
        cls.def(
            name,
            [member](const View<Traits, X>& view) { return planning_view<Traits>(view.get_repository(), language::get_data(view).*member); },
            nb::keep_alive<0, 1>());
    else if constexpr (kind == FieldKind::objects)
        cls.def(name,
                [member](nb::pointer_and_handle<View<Traits, X>> self)
                    -> nb::typed<nb::list, quon::View<velka::kr::dl::ObjectIndex, quon::formalism::Repository>>
                {
                    const auto& view = *self.p;
                    nb::list result;
                    for (const auto object : language::get_data(view).*member)
                    {
                        auto element = nb::cast(planning_view<Traits>(view.get_repository(), object), nb::rv_policy::move);
                        nb::detail::keep_alive(element.ptr(), self.h.ptr());
                        result.append(element);
                    }
                    return nb::typed<nb::list, quon::View<velka::kr::dl::ObjectIndex, quon::formalism::Repository>>(std::move(result));
                });
    else
        cls.def(name, [member](const View<Traits, X>& view) { return M(language::get_data(view).*member); });
}

template<typename Traits, typename X>
void bind_view_class(nb::module_& module)
{
    using V = View<Traits, X>;
    nb::class_<V> cls(module, keep_name(language::record_name<X>()));
    cls.def("get_index", [](const V& view) { return view.get_index(); })
        .def("__str__", [](const V& view) { return Traits::text(view); })
        .def("__repr__", [](const V& view) { return Traits::text(view); })
        .def("__eq__", [](const V& view, const V& other) { return view == other; })
        .def("__hash__", [](const V& view) { return quon::hash_view(view); });

    if constexpr (language::KindRecordType<X>)
        for_each_python_field<X>([&](const auto& field) { bind_accessor<Traits, X>(cls, field); });
    else if constexpr (requires { quon::Data<X>::fields(); } && requires(const quon::Data<X>& record) { record.name; })
        cls.def("get_name", [](const V& view) { return language::get_data(view).name; });
    else if constexpr (!hides_category_variant<Traits>)
        cls.def("get_variant", [](const V& view) { return variant_view<Traits>(language::get_data(view).value, view.get_handle()); });

    if constexpr (requires { Traits::template add_methods<X>(cls); })
        Traits::template add_methods<X>(cls);
}

template<typename Traits, typename Records>
void bind_view_classes(nb::module_& module)
{
    quon::for_each_type(Records {}, [&]<typename X>() { bind_view_class<Traits, X>(module); });
}

}
