#pragma once

// Record accessors of the sketch records, for every repository whose type list begins
// with the sketch record kinds (sketch repositories and module repositories), beside the
// accessors every flavour shares.

#include "quon/view.hpp"
#include "velka/kr/dl/language/records.hpp"
#include "velka/kr/dl/semantics/evaluate.hpp"
#include "velka/kr/ps/base/records.hpp"
#include "velka/kr/ps/common/accessors.hpp"

namespace velka::kr::ps {

using kr::dl::language::index_target_t;

/// The feature a concrete condition or effect tests.
template<typename X, typename R>
    requires requires { typename TestOf<X>::feature_kind; }
quon::View<quon::Index<FeatureOf<typename TestOf<X>::feature_kind>>, R> get_test_feature(const quon::View<quon::Index<X>, R>& view)
{
    return sibling(view, get_data(view).feature);
}

/// The DL constructor of a concrete feature, as a view of the semantics flavour (the
/// repository that the sketch repository holds).
template<typename FK, typename R>
kr::dl::semantics::ConstructorView<BaseFamilyTag, typename FeatureKindTraits<FK>::category>
get_constructor(const quon::View<quon::Index<ConcreteFeatureOf<FK>>, R>& view)
{
    return { get_data(view).feature, view.get_repository().get_dl_repository().get() };
}

}
