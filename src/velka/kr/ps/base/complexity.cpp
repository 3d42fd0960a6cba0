#include "velka/kr/ps/base/complexity.hpp"

#include "velka/kr/dl/language/walk.hpp"
#include "velka/kr/ps/base/accessors.hpp"
#include "velka/kr/ps/base/text.hpp"

#include <array>
#include <type_traits>
#include <vector>

namespace velka::kr::ps {

namespace {

using Flavour = kr::dl::ConstructorFlavour<BaseFamilyTag>;
namespace kdl = kr::dl;

/// Kinds that count 1 whatever their arguments: the number restrictions and role fillers.
template<typename X>
constexpr bool counts_arguments()
{
    using T = typename kdl::language::KindOf<X>::tag;
    return !(std::is_same_v<T, kdl::AtLeastNumberRestrictionTag> || std::is_same_v<T, kdl::AtMostNumberRestrictionTag>
             || std::is_same_v<T, kdl::ExactNumberRestrictionTag> || std::is_same_v<T, kdl::QualifiedAtLeastNumberRestrictionTag>
             || std::is_same_v<T, kdl::QualifiedAtMostNumberRestrictionTag> || std::is_same_v<T, kdl::QualifiedExactNumberRestrictionTag>
             || std::is_same_v<T, kdl::RoleFillersTag>);
}

}

template<typename C>
std::uint64_t syntactic_complexity(const kdl::semantics::ConstructorView<BaseFamilyTag, C>& constructor)
{
    const auto& repository = constructor.get_repository();
    // The count of each constructor below the root, by category and index; the walk
    // meets arguments before the constructors holding them.
    std::array<std::vector<std::uint64_t>, 4> counts;
    const auto count_of = [&](auto index) -> std::uint64_t&
    {
        using Category = kdl::language::index_target_t<decltype(index)>;
        auto& list = counts[kdl::language::AnyConstructor<Flavour>(index).tag()];
        if (list.size() <= index.value)
            list.resize(std::size_t(index.value) + 1, 0);
        (void) sizeof(Category);
        return list[index.value];
    };
    kdl::language::walk_constructors_postorder<Flavour>(repository,
                                                        kdl::language::AnyConstructor<Flavour>(constructor.get_index()),
                                                        [&](auto index)
                                                        {
                                                            using Category = kdl::language::index_target_t<decltype(index)>;
                                                            std::uint64_t count = 1;
                                                            repository.template get<Category>(index).value.visit(
                                                                [&](auto kind_index)
                                                                {
                                                                    using X = kdl::language::index_target_t<decltype(kind_index)>;
                                                                    if constexpr (counts_arguments<X>())
                                                                        kdl::language::for_each_argument<X>(repository.template get<X>(kind_index),
                                                                                                            [&](auto argument) { count += count_of(argument); });
                                                                });
                                                            count_of(index) = count;
                                                        });
    return count_of(constructor.get_index());
}

template<typename FK>
std::uint64_t syntactic_complexity(const View<ConcreteFeatureOf<FK>>& feature)
{
    return syntactic_complexity(get_constructor<FK>(feature)) + 1;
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
    for (const auto rule : get_data(sketch).rules)
        rule_text(sibling(sketch, rule), names, 0);
    std::uint64_t total = 0;
    for (const auto feature : names.get_features<dl::BooleanFeature>())
        total += syntactic_complexity<dl::BooleanFeature>(sibling(sketch, feature));
    for (const auto feature : names.get_features<dl::NumericalFeature>())
        total += syntactic_complexity<dl::NumericalFeature>(sibling(sketch, feature));
    return total;
}

template std::uint64_t syntactic_complexity<kdl::ConceptTag>(const kdl::semantics::ConstructorView<BaseFamilyTag, kdl::ConceptTag>&);
template std::uint64_t syntactic_complexity<kdl::RoleTag>(const kdl::semantics::ConstructorView<BaseFamilyTag, kdl::RoleTag>&);
template std::uint64_t syntactic_complexity<kdl::BooleanTag>(const kdl::semantics::ConstructorView<BaseFamilyTag, kdl::BooleanTag>&);
template std::uint64_t syntactic_complexity<kdl::NumericalTag>(const kdl::semantics::ConstructorView<BaseFamilyTag, kdl::NumericalTag>&);
template std::uint64_t syntactic_complexity<dl::BooleanFeature>(const View<ConcreteFeatureOf<dl::BooleanFeature>>&);
template std::uint64_t syntactic_complexity<dl::NumericalFeature>(const View<ConcreteFeatureOf<dl::NumericalFeature>>&);
template std::uint64_t syntactic_complexity<dl::BooleanFeature>(const View<FeatureOf<dl::BooleanFeature>>&);
template std::uint64_t syntactic_complexity<dl::NumericalFeature>(const View<FeatureOf<dl::NumericalFeature>>&);

}
