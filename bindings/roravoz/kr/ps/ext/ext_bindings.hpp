/*
 * Declares the kr.ps.ext binders and supplies IndexedKinds and record_name. index_classes.cpp uses
 * these two to name and register one index class per kind. Adding a kind to IndexedKinds needs a
 * matching branch in record_name, or compilation stops at its static_assert. Rule kinds enter the
 * list through ext::RuleKinds and argument kinds through ext::ArgumentKinds, so their order comes
 * from those lists.
 */
#pragma once

// Binders of kr.ps.ext, one source per kind of binding, in the order the submodule body
// calls them.

#include "velka/kr/ps/ext/records.hpp"

#include <nanobind/nanobind.h>

#include <string>

namespace roravoz::bindings {

void bind_ps_ext_index_classes(nanobind::module_& module);
void bind_ps_ext_data_classes(nanobind::module_& module);
void bind_ps_ext_view_classes(nanobind::module_& module);
void bind_ps_ext_repositories(nanobind::module_& module);
void bind_module_program_search(nanobind::module_& module);
void bind_ps_ext_factory_and_parsing(nanobind::module_& module);

namespace ps_ext {

namespace ext = velka::kr::ps::ext;

/// The sixteen record kinds with index and view classes, in registration order.
using IndexedKinds = quon::concat_t<ext::ArgumentKinds,
                                    quon::TypeList<ext::Register,
                                                   ext::MemoryState,
                                                   ext::MemoryTransition,
                                                   ext::Module,
                                                   ext::ModuleProgram,
                                                   ext::ConditionVariant,
                                                   ext::EffectVariant,
                                                   ext::RuleVariant>,
                                    ext::RuleKinds>;

/// Python name of a record kind with an index or view class ("ConceptArgument", "LoadRule", ...).
template<typename X>
std::string record_name()
{
    using namespace velka::kr::ps::ext;
    // Rule kinds are named by RuleTraits<X>::name when it exists, and this check runs first. For
    // argument kinds, the immediately invoked template lambda deduces C from a null Argument<C>*
    // and appends "Argument" to CategoryTraits<C>::name. The rest match exact types.
    if constexpr (requires { RuleTraits<X>::name; })
        return std::string(RuleTraits<X>::name);
    else if constexpr (std::is_same_v<X, Argument<ConceptTag>> || std::is_same_v<X, Argument<RoleTag>> || std::is_same_v<X, Argument<BooleanTag>>
                       || std::is_same_v<X, Argument<NumericalTag>>)
        return [&]<typename C>(Argument<C>*) { return std::string(CategoryTraits<C>::name) + "Argument"; }(static_cast<X*>(nullptr));
    else if constexpr (std::is_same_v<X, Register>)
        return "Register";
    else if constexpr (std::is_same_v<X, MemoryState>)
        return "MemoryState";
    else if constexpr (std::is_same_v<X, MemoryTransition>)
        return "MemoryTransition";
    else if constexpr (std::is_same_v<X, Module>)
        return "Module";
    else if constexpr (std::is_same_v<X, ModuleProgram>)
        return "ModuleProgram";
    else if constexpr (std::is_same_v<X, ConditionVariant>)
        return "ConditionVariant";
    else if constexpr (std::is_same_v<X, EffectVariant>)
        return "EffectVariant";
    else
    {
        static_assert(std::is_same_v<X, RuleVariant>);
        return "RuleVariant";
    }
}

}

}
