#pragma once

// The walk over stored constructors that evaluation, normal forms and printing use in
// flavours whose arguments are indices of category records: every constructor below a
// root, arguments before the constructors that hold them, each distinct constructor
// once. It keeps its own stack instead of recursing, so it is safe at any depth.

#include "quon/index.hpp"
#include "quon/index_variant.hpp"
#include "velka/kr/dl/language/keywords.hpp"
#include "velka/kr/dl/language/records.hpp"

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace velka::kr::dl::language {

/// A constructor of any category: the index of its category record.
template<typename Flavour>
using AnyConstructor = quon::IndexVariant<quon::Index<typename Flavour::template constructor<ConceptTag>>,
                                          quon::Index<typename Flavour::template constructor<RoleTag>>,
                                          quon::Index<typename Flavour::template constructor<BooleanTag>>,
                                          quon::Index<typename Flavour::template constructor<NumericalTag>>>;

/// Calls f(argument) with the index of every argument of a kind record, in field order.
template<typename X, typename F>
void for_each_argument(const quon::Data<X>& record, F&& f)
{
    for_each_field<quon::Data<X>>(
        [&](const auto& field)
        {
            using M = typename std::remove_cvref_t<decltype(field)>::member_type;
            constexpr auto kind = field_kind_v<M>;
            if constexpr (kind == FieldKind::concept_argument || kind == FieldKind::role_argument)
                f(record.*(field.member));
            else if constexpr (kind == FieldKind::concept_or_role_argument)
                (record.*(field.member)).visit(f);
        });
}

/// Calls visit(index) (a category record index of the flavour) for `root` and every
/// constructor below it, arguments first, each once.
template<typename Flavour, typename Repository, typename Visit>
void walk_constructors_postorder(const Repository& repository, AnyConstructor<Flavour> root, Visit&& visit)
{
    struct Entry
    {
        AnyConstructor<Flavour> constructor;
        bool arguments_pushed;
    };
    std::array<std::vector<bool>, 4> visited;
    const auto seen = [&](const AnyConstructor<Flavour>& constructor) -> std::vector<bool>::reference
    {
        auto& marks = visited[constructor.tag()];
        if (marks.size() <= constructor.value())
            marks.resize(std::size_t(constructor.value()) + 1, false);
        return marks[constructor.value()];
    };

    std::vector<Entry> stack { Entry { root, false } };
    std::vector<AnyConstructor<Flavour>> arguments;
    while (!stack.empty())
    {
        const auto entry = stack.back();
        if (seen(entry.constructor))
        {
            stack.pop_back();
            continue;
        }
        if (entry.arguments_pushed)
        {
            stack.pop_back();
            seen(entry.constructor) = true;
            entry.constructor.visit([&](auto index) { visit(index); });
            continue;
        }
        stack.back().arguments_pushed = true;
        arguments.clear();
        entry.constructor.visit(
            [&](auto index)
            {
                using Category = index_target_t<decltype(index)>;
                repository.template get<Category>(index).value.visit(
                    [&](auto kind_index)
                    {
                        using X = index_target_t<decltype(kind_index)>;
                        for_each_argument<X>(repository.template get<X>(kind_index),
                                             [&](auto argument) { arguments.push_back(AnyConstructor<Flavour>(argument)); });
                    });
            });
        for (auto it = arguments.rbegin(); it != arguments.rend(); ++it)
            stack.push_back(Entry { *it, false });
    }
}

}
