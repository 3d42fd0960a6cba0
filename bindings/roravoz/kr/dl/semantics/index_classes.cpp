/*
 * Binds an index class for each denotation category, and after those one for each semantics record
 * kind.
 */
#include "kr/dl/flavour_binders.hpp"
#include "kr/dl/semantics/semantics_bindings.hpp"
#include "velka/kr/dl/semantics/constructor_views.hpp"
#include "velka/kr/dl/semantics/denotation.hpp"

#include <string>

namespace roravoz::bindings {

void bind_semantics_index_classes(nanobind::module_& module)
{
    namespace dl = velka::kr::dl;
    using DenotationCategories = quon::TypeList<dl::BooleanTag, dl::NumericalTag, dl::ConceptTag, dl::RoleTag>;
    // The categories are visited in list order: boolean, numerical, concept, role.
    quon::for_each_type(DenotationCategories {},
                        [&]<typename C>()
                        {
                            // Each class name is the category's CategoryTraits name followed by
                            // DenotationIndex, passed through keep_name before binding.
                            binding_helpers::bind_index_class<dl::semantics::Denotation<C>>(
                                module,
                                dl_flavour::keep_name(std::string(dl::CategoryTraits<C>::name) + "DenotationIndex"));
                        });
    dl_flavour::bind_index_classes<dl::semantics::RecordKinds>(module);
}

}
