#pragma once

// The semantics flavour's constructor view classes: the generic view binder over the
// semantics constructor repository, printing the prefix text; category views evaluate
// over a ground or lifted context, and every constructor view tells its complexity.
// A returned denotation view keeps its context (and so the denotation repository) alive.

#include "kr/dl/flavour_binders.hpp"
#include "kr/dl/semantics/semantics_bindings.hpp"
#include "use_locks.hpp"
#include "velka/kr/dl/semantics/constructor_views.hpp"
#include "velka/kr/dl/semantics/evaluate.hpp"

#include <stdexcept>
#include <string>

namespace roravoz::bindings::semantics_views {

namespace nb = nanobind;
namespace dl = velka::kr::dl;
namespace semantics = velka::kr::dl::semantics;

/// Evaluates a category view over a context and interns the result in the context's
/// denotation repository.
template<typename C, typename Tag>
semantics::DenotationView<C> evaluate(const semantics::RecordView<dl::Constructor<velka::kr::BaseFamilyTag, C>>& view,
                                      const semantics::EvaluationContext<velka::kr::BaseFamilyTag, Tag>& context)
{
    dremo::planning::UseLocks locks;
    roravoz::shared::lock_families_of(locks, context.get_state());
    return semantics::evaluate_and_intern(semantics::ConstructorView<velka::kr::BaseFamilyTag, C>(view.get_index(), &view.get_repository()), context);
}

struct SemanticsViewTraits
{
    using Repository = semantics::ConstructorRepository;
    static constexpr bool hide_category_variant = true;

    template<typename X>
    static std::string text(const semantics::RecordView<X>& view)
    {
        return semantics::to_text(view);
    }

    static const quon::formalism::Repository& formalism_repository(const Repository& repository)
    {
        const auto& formalism = repository.get_formalism_repository();
        if (!formalism)
            throw std::runtime_error("The constructor repository belongs to no planning domain.");
        return *formalism;
    }

    template<typename X, typename Class>
    static void add_methods(Class& cls)
    {
        using V = semantics::RecordView<X>;
        if constexpr (dl::language::ConstructorRecordType<X>)
        {
            using C = typename X::category;
            cls.def("evaluate", &evaluate<C, dremo::planning::GroundTag>, nb::arg("context"), nb::keep_alive<0, 2>())
                .def("evaluate", &evaluate<C, dremo::planning::LiftedTag>, nb::arg("context"), nb::keep_alive<0, 2>());
        }
        cls.def("syntactic_complexity", [](const V& view) { return semantics::syntactic_complexity(view); });
    }
};

template<typename Records>
void bind_view_classes(nb::module_& module)
{
    dl_flavour::bind_view_classes<SemanticsViewTraits, Records>(module);
}

}
