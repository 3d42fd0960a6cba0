#pragma once

// The view classes of the grammar flavour: a record of a grammar repository named by its
// index. Every class has get_index, __str__ and __repr__ (the DL text), __eq__ and
// __hash__ (index and repository number), then its accessors: get_variant, get_name, or
// one get_<field> per field. A view holds a share of its repository; predicate and
// object views keep the grammar view they came from (and so the planning domain) alive.

#include "kr/dl/grammar/grammar_bindings.hpp"
#include "velka/kr/dl/grammar/planning_domain.hpp"
#include "velka/kr/dl/grammar/text.hpp"

#include <nanobind/stl/string.h>
#include <nanobind/stl/variant.h>

#include <stdexcept>
#include <type_traits>
#include <variant>

namespace roravoz::bindings::grammar_views {

namespace nb = nanobind;
namespace grammar = velka::kr::dl::grammar;

template<typename X>
using View = grammar::View<X>;

template<typename V>
struct Views;
template<typename... Is>
struct Views<quon::IndexVariant<Is...>>
{
    using type = std::variant<View<grammar::index_target_t<Is>>...>;
};

/// The views of the alternative that a stored variant holds.
template<typename... Is>
typename Views<quon::IndexVariant<Is...>>::type variant_view(const quon::IndexVariant<Is...>& variant, const grammar::ConstructorRepositoryPtr& repository)
{
    using Result = typename Views<quon::IndexVariant<Is...>>::type;
    return variant.visit([&](auto index) { return Result(View<grammar::index_target_t<decltype(index)>>(index, repository)); });
}

inline const quon::formalism::Repository& formalism_repository(const grammar::ConstructorRepository& repository)
{
    const auto& formalism = repository.get_domain().get_formalism_repository();
    if (!formalism)
        throw std::runtime_error("The grammar repository holds no planning formalism repository.");
    return *formalism;
}

template<typename K>
quon::View<quon::Index<K>, quon::formalism::Repository> planning_view(const grammar::ConstructorRepository& repository, quon::Index<K> index)
{
    return quon::View<quon::Index<K>, quon::formalism::Repository>(index, &formalism_repository(repository).get_owner(index));
}

template<typename M>
constexpr bool is_planning_index()
{
    return std::is_same_v<M, velka::kr::dl::ObjectIndex> || std::is_same_v<M, velka::kr::dl::PredicateIndex<dremo::formalism::StaticTag>>
           || std::is_same_v<M, velka::kr::dl::PredicateIndex<dremo::formalism::FluentTag>>
           || std::is_same_v<M, velka::kr::dl::PredicateIndex<dremo::formalism::DerivedTag>>;
}

template<typename X, typename Class, typename Field>
void bind_accessor(Class& cls, const Field& field)
{
    using M = typename Field::member_type;
    const auto member = field.member;
    const char* name = keep_name("get_" + std::string(field.name));
    if constexpr (std::is_same_v<M, grammar::Argument<velka::kr::dl::ConceptTag>> || std::is_same_v<M, grammar::Argument<velka::kr::dl::RoleTag>>)
        cls.def(name, [member](const View<X>& view) { return View<grammar::index_target_t<M>>(grammar::get_data(view).*member, view.get_handle()); });
    else if constexpr (std::is_same_v<M, grammar::ConceptOrRoleArgument>)
        cls.def(name, [member](const View<X>& view) { return variant_view(grammar::get_data(view).*member, view.get_handle()); });
    else if constexpr (is_planning_index<M>())
        cls.def(
            name,
            [member](const View<X>& view) { return planning_view(view.get_repository(), grammar::get_data(view).*member); },
            nb::keep_alive<0, 1>());
    else if constexpr (std::is_same_v<M, std::vector<velka::kr::dl::ObjectIndex>>)
        cls.def(name,
                [member](nb::pointer_and_handle<View<X>> self)
                    -> nb::typed<nb::list, quon::View<velka::kr::dl::ObjectIndex, quon::formalism::Repository>>
                {
                    const auto& view = *self.p;
                    nb::list result;
                    for (const auto object : grammar::get_data(view).*member)
                    {
                        auto element = nb::cast(planning_view(view.get_repository(), object), nb::rv_policy::move);
                        nb::detail::keep_alive(element.ptr(), self.h.ptr());
                        result.append(element);
                    }
                    return nb::typed<nb::list, quon::View<velka::kr::dl::ObjectIndex, quon::formalism::Repository>>(std::move(result));
                });
    else
        cls.def(name, [member](const View<X>& view) { return M(grammar::get_data(view).*member); });
}

template<typename X>
void bind_view_class(nb::module_& module)
{
    nb::class_<View<X>> cls(module, keep_name(grammar::record_name<X>()));
    cls.def("get_index", [](const View<X>& view) { return view.get_index(); })
        .def("__str__", [](const View<X>& view) { return grammar::to_text(view); })
        .def("__repr__", [](const View<X>& view) { return grammar::to_text(view); })
        .def("__eq__", [](const View<X>& view, const View<X>& other) { return view == other; })
        .def("__hash__", [](const View<X>& view) { return grammar::hash_view(view); });

    if constexpr (grammar::KindRecordType<X>)
    {
        auto fields = grammar::record_fields<X>();
        if constexpr (std::is_same_v<typename grammar::KindOf<X>::tag, velka::kr::dl::RoleFillersTag>)
        {
            bind_accessor<X>(cls, std::get<1>(fields));
            bind_accessor<X>(cls, std::get<0>(fields));
        }
        else
            std::apply([&](const auto&... field) { (bind_accessor<X>(cls, field), ...); }, fields);
    }
    else if constexpr (std::is_same_v<X, grammar::NonTerminal<grammar::Family, grammar::category_of_t<X>>>)
        cls.def("get_name", [](const View<X>& view) { return grammar::get_data(view).name; });
    else
        cls.def("get_variant", [](const View<X>& view) { return variant_view(grammar::get_data(view).value, view.get_handle()); });
}

template<typename... Xs>
void bind_view_classes(nb::module_& module, quon::TypeList<Xs...>)
{
    (bind_view_class<Xs>(module), ...);
}

}
