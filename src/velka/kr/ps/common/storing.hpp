#pragma once

// Storing what the readers of reading.hpp read, for the parser sources of the flavours:
// the features with their DL constructors, and conditions and effects with the variant
// records that hold them. Everything is checked before, so nothing here fails on the text.

#include "dremo/formalism/planning_domain.hpp"
#include "quon/index.hpp"
#include "quon/type_list.hpp"
#include "velka/kr/dl/constructor_repository.hpp"
#include "velka/kr/dl/parser/builder.hpp"
#include "velka/kr/ps/common/reading.hpp"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velka::kr::ps {

/// Refuses a domain other than the one the repository's DL constructors were made for;
/// `owner` names the repository in the message ("sketch", "module").
template<typename Repository>
void check_planning_domain(const dremo::formalism::planning::PlanningDomain& domain, const Repository& repository, std::string_view owner)
{
    const auto& formalism = repository.get_dl_repository()->get_formalism_repository();
    if (!domain.repository || formalism.get() != domain.repository.get())
        throw std::invalid_argument("The domain is not the planning domain of the " + std::string(owner) + " repository's DL constructor repository.");
}

/// Checks a parsed constructor as storing it in family F would, for its own category.
template<typename F>
void check_parsed_constructor(const kr::dl::grammar::parser::ParsedConstructor& constructor, const kr::dl::NameResolver& resolver)
{
    kr::dl::language::with_category(constructor.node().category(), [&]<typename C>() { kr::dl::check_constructor<F, C>(constructor, resolver); });
}

/// Stores a parsed constructor of category C in a constructor repository of family F.
template<typename C, typename F>
quon::Index<kr::dl::Constructor<F, C>> store_parsed_constructor(const kr::dl::grammar::parser::ParsedConstructor& constructor,
                                                                const kr::dl::NameResolver& resolver,
                                                                kr::dl::BasicConstructorRepository<F>& repository)
{
    return kr::dl::store_constructor<F, C>(constructor, resolver, repository);
}

/// Stores each feature as its concrete record and the feature record holding it, in
/// order, and notes the feature record's index in `stored`.
template<template<typename> typename FeatureRecord, template<typename> typename ConcreteFeatureRecord, typename Repository, typename... FKs>
void store_features(quon::TypeList<FKs...>, std::vector<ParsedFeature>& features, const kr::dl::NameResolver& resolver, Repository& repository)
{
    const auto store = [&]<typename FK>(ParsedFeature& feature)
    {
        quon::Data<ConcreteFeatureRecord<FK>> concrete {};
        concrete.feature = store_parsed_constructor<typename FeatureKindTraits<FK>::category>(feature.constructor, resolver, *repository.get_dl_repository());
        concrete.symbol = feature.symbol;
        concrete.description = feature.description;
        const auto concrete_index = repository.get_or_create(concrete).first;
        quon::Data<FeatureRecord<FK>> record {};
        record.value = decltype(record.value)(concrete_index);
        feature.stored = repository.get_or_create(record).first.value;
    };
    for (auto& feature : features)
    {
        std::size_t position = 0;
        ((position++ == feature.kind ? store.template operator()<FKs>(feature) : void()), ...);
    }
}

/// Stores conditions or effects: for each item the record of the kind with its tag among
/// `Xs`, the concrete variant holding that record and the variant holding the concrete one.
template<typename Variant, typename ConcreteVariant, typename Repository, typename... Xs>
std::vector<quon::Index<Variant>> store_items(quon::TypeList<Xs...>, const std::vector<ParsedItem>& items, const std::vector<ParsedFeature>& features, Repository& repository)
{
    std::vector<quon::Index<Variant>> result;
    for (const auto& item : items)
    {
        quon::Index<ConcreteVariant> concrete_index;
        const auto store = [&]<typename X>(std::uint8_t tag)
        {
            if (tag != item.tag)
                return;
            quon::Data<X> test {};
            test.feature = decltype(test.feature) { features[item.feature].stored };
            const auto test_index = repository.get_or_create(test).first;
            quon::Data<ConcreteVariant> concrete {};
            concrete.value = decltype(concrete.value)(test_index);
            concrete_index = repository.get_or_create(concrete).first;
        };
        std::uint8_t tag = 0;
        (store.template operator()<Xs>(tag++), ...);
        quon::Data<Variant> variant {};
        variant.value = decltype(variant.value)(concrete_index);
        result.push_back(repository.get_or_create(variant).first);
    }
    return result;
}

}
