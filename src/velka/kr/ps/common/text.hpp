#pragma once

// Text pieces that sketch and module listings share: indentation, joined items and the
// names the features of one text get.

#include "quon/index.hpp"
#include "quon/type_list.hpp"
#include "velka/kr/ps/common/records.hpp"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace velka::kr::ps {

/// Four blanks per level.
std::string indent(int level);

/// The items separated by single blanks.
std::string join(const std::vector<std::string>& items);

/// Names the features of one text: the kind's name prefix and the feature's position
/// among the features of its kind in order of first use, each kind numbered apart.
template<template<typename> typename FeatureRecord, typename FeatureKinds>
class BasicFeatureNames;

template<template<typename> typename FeatureRecord, typename... FKs>
class BasicFeatureNames<FeatureRecord, quon::TypeList<FKs...>>
{
public:
    using feature_kinds = quon::TypeList<FKs...>;

    template<typename FK>
    std::string get_name(quon::Index<FeatureRecord<FK>> feature)
    {
        auto& list = std::get<quon::index_of_v<FK, feature_kinds>>(m_features);
        const auto it = std::find(list.begin(), list.end(), feature);
        const auto position = static_cast<std::size_t>(it - list.begin());
        if (it == list.end())
            list.push_back(feature);
        return std::string(FeatureKindTraits<FK>::name_prefix) + "_" + std::to_string(position);
    }

    template<typename FK>
    const std::vector<quon::Index<FeatureRecord<FK>>>& get_features() const
    {
        return std::get<quon::index_of_v<FK, feature_kinds>>(m_features);
    }

private:
    std::tuple<std::vector<quon::Index<FeatureRecord<FKs>>>...> m_features;
};

}
