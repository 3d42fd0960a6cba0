/*
 * Registers the Python index classes for objects, the three predicate kinds and domains, each
 * through the shared bind_index_class helper under its own Python name.
 */
#include "bind_index_class.hpp"
#include "bindings.hpp"

namespace nb = nanobind;

namespace pydremo::bindings {

using binding_helpers::bind_index_class;

void bind_formalism_indices(nb::module_& m)
{
    using namespace dremo::formalism;
    bind_index_class<ObjectKind>(m, "ObjectIndex");
    bind_index_class<Predicate<StaticTag>>(m, "StaticPredicateIndex");
    bind_index_class<Predicate<FluentTag>>(m, "FluentPredicateIndex");
    bind_index_class<Predicate<DerivedTag>>(m, "DerivedPredicateIndex");
    bind_index_class<planning::Domain>(m, "DomainIndex");
}

}
