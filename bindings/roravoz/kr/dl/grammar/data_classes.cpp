#include "kr/dl/grammar/grammar_bindings.hpp"
#include "velka/kr/dl/grammar/fields.hpp"

#include <nanobind/stl/string.h>
#include <nanobind/stl/variant.h>
#include <nanobind/stl/vector.h>

#include <new>
#include <type_traits>
#include <variant>

namespace nb = nanobind;

namespace roravoz::bindings {

namespace {

namespace grammar = velka::kr::dl::grammar;

template<typename V>
struct VariantOf;
template<typename... Is>
struct VariantOf<quon::IndexVariant<Is...>>
{
    using type = std::variant<Is...>;
    using references = std::variant<Is*...>;
};

template<typename M>
struct is_index_variant : std::false_type
{
};
template<typename... Is>
struct is_index_variant<quon::IndexVariant<Is...>> : std::true_type
{
};

template<typename X, typename Class, typename Field>
void bind_field(Class& cls, const Field& field)
{
    using M = typename Field::member_type;
    const auto member = field.member;
    const char* name = field.name.data();
    if constexpr (is_index_variant<M>::value)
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

template<typename X>
void bind_data_class(nb::module_& module)
{
    using Record = quon::Data<X>;
    nb::class_<Record> cls(module, keep_name(grammar::record_name<X>() + "Data"));
    cls.def("__init__", [](Record* self) { new (self) Record {}; });
    cls.def_rw("index", &Record::index);
    auto fields = grammar::record_fields<X>();
    if constexpr (grammar::is_kind_of_tag<X, velka::kr::dl::RoleFillersTag>())
    {
        // Registered as objects, role although the record holds role first.
        bind_field<X>(cls, std::get<1>(fields));
        bind_field<X>(cls, std::get<0>(fields));
    }
    else
        std::apply([&](const auto&... field) { (bind_field<X>(cls, field), ...); }, fields);
}

}

void bind_grammar_data_classes(nb::module_& module)
{
    quon::for_each_type(grammar::DataRecordKinds {}, [&]<typename X>() { bind_data_class<X>(module); });
}

}
