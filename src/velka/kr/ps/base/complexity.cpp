/*
 * Computes the syntactic complexity of sketch features and whole sketches. A concrete feature
 * counts as the semantics flavour's complexity of its DL constructor plus one, and a feature
 * forwards to its concrete variant. A sketch walks its rules' text to collect the features, then
 * sums the Boolean features followed by the numerical ones.
 */
#include "velka/kr/ps/base/complexity.hpp"

#include "velka/kr/dl/semantics/constructor_views.hpp"
#include "velka/kr/ps/base/accessors.hpp"
#include "velka/kr/ps/base/text.hpp"


namespace velka::kr::ps {

template<typename FK>
std::uint64_t syntactic_complexity(const View<ConcreteFeatureOf<FK>>& feature)
{
    const auto& dl_repository = *feature.get_repository().get_dl_repository();
    // The added 1 counts the feature over its constructor, so a constructor of complexity 3 gives
    // 4.
    return kr::dl::semantics::syntactic_complexity(dl_repository, kr::dl::semantics::AnyRecord(get_data(feature).feature)) + 1;
}

template<typename FK>
std::uint64_t syntactic_complexity(const View<FeatureOf<FK>>& feature)
{
    return syntactic_complexity<FK>(get_variant(feature));
}

std::uint64_t syntactic_complexity(const SketchView& sketch)
{
    // The text's naming walk collects each feature once, in order of first use.
    FeatureNames names;
    // Only the names this walk fills are used here.
    for (const auto rule : get_data(sketch).rules)
        rule_text(sibling(sketch, rule), names, 0);
    // A feature used by several rules adds once, since names holds each feature once.
    std::uint64_t total = 0;
    for (const auto feature : names.get_features<dl::BooleanFeature>())
        total += syntactic_complexity<dl::BooleanFeature>(sibling(sketch, feature));
    for (const auto feature : names.get_features<dl::NumericalFeature>())
        total += syntactic_complexity<dl::NumericalFeature>(sibling(sketch, feature));
    return total;
}

// These explicit instantiations let the header declare templates whose bodies exist only in this
// file.
template std::uint64_t syntactic_complexity<dl::BooleanFeature>(const View<ConcreteFeatureOf<dl::BooleanFeature>>&);
template std::uint64_t syntactic_complexity<dl::NumericalFeature>(const View<ConcreteFeatureOf<dl::NumericalFeature>>&);
template std::uint64_t syntactic_complexity<dl::BooleanFeature>(const View<FeatureOf<dl::BooleanFeature>>&);
template std::uint64_t syntactic_complexity<dl::NumericalFeature>(const View<FeatureOf<dl::NumericalFeature>>&);

}
