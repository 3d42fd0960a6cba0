#pragma once

// Writers of the parts that sketch and module listings share, for the text sources of
// the flavours: features print as
//   (numerical n_0 "symbol" "description" (n_count (c_atomic_state "holding")))
// and conditions and effects as (keyword name), under the names of one text.

#include "velka/kr/ps/common/accessors.hpp"
#include "velka/kr/ps/common/text.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace velka::kr::ps {

/// A concrete condition or effect: (keyword name), its feature named in `names`.
template<typename X, typename R, typename Names>
std::string test_item(const quon::View<quon::Index<X>, R>& test, Names& names)
{
    return fmt::format("({} {})", test_keyword<X>(), names.template get_name<typename TestOf<X>::feature_kind>(get_data(test).feature));
}

/// The item of a condition or effect variant, or of the concrete variant it holds.
template<typename VariantView, typename Names>
std::string variant_item(const VariantView& variant, Names& names)
{
    return visit_variant(variant,
                         [&]<typename Y, typename R>(const quon::View<quon::Index<Y>, R>& alternative)
                         {
                             if constexpr (requires { typename TestOf<Y>::feature_kind; })
                                 return test_item(alternative, names);
                             else
                                 return variant_item(alternative, names);
                         });
}

/// The item of a condition or effect variant, or of a concrete variant, under names of
/// its own (b_0, n_0, c_0).
template<typename Names, typename VariantView>
std::string item_with_own_names(const VariantView& variant)
{
    Names names;
    return variant_item(variant, names);
}

/// (section item ...) for condition or effect variants of the owner's repository, named
/// in their order.
template<typename Owner, typename Indices, typename Names>
std::string items_section(std::string_view section, const Owner& owner, const Indices& variants, Names& names)
{
    std::vector<std::string> items;
    for (const auto variant : variants)
        items.push_back(variant_item(sibling(owner, variant), names));
    return fmt::format("({} {})", section, join(items));
}

/// The line of a concrete feature under `name`; `write_constructor` gives the text of
/// the feature's DL constructor.
template<typename FK, typename ConcreteFeatureView, typename ConstructorText>
std::string feature_line(const ConcreteFeatureView& feature, const std::string& name, const ConstructorText& write_constructor)
{
    const auto& record = get_data(feature);
    return fmt::format("({} {} \"{}\" \"{}\" {})", FeatureKindTraits<FK>::keyword, name, record.symbol, record.description, write_constructor(feature));
}

/// The lines of the features a text named, kind by kind in the order of the kinds, each
/// at `level` and ending with a newline.
template<typename Owner, typename Names, typename ConstructorText>
void write_feature_lines(std::string& out, const Owner& owner, const Names& names, int level, const ConstructorText& write_constructor)
{
    const auto write_kind = [&]<typename FK>()
    {
        const auto& features = names.template get_features<FK>();
        for (std::size_t i = 0; i < features.size(); ++i)
            out += indent(level) + feature_line<FK>(get_variant(sibling(owner, features[i])), fmt::format("{}_{}", FeatureKindTraits<FK>::name_prefix, i), write_constructor)
                   + "\n";
    };
    [&]<typename... FKs>(quon::TypeList<FKs...>) { (write_kind.template operator()<FKs>(), ...); }(typename Names::feature_kinds {});
}

}
