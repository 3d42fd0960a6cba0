/*
 * Supplies the traits that the generic dl_flavour view binder needs for grammar views: the
 * repository type, the text form of any view, and the way to reach the planning formalism
 * repository behind a grammar repository.
 */
#pragma once

// The grammar flavour's view classes: the generic view binder over the grammar
// repository, printing the grammar text.

#include "kr/dl/flavour_binders.hpp"
#include "kr/dl/grammar/grammar_bindings.hpp"
#include "velka/kr/dl/grammar/planning_domain.hpp"
#include "velka/kr/dl/grammar/text.hpp"

#include <stdexcept>
#include <string>

namespace roravoz::bindings::grammar_views {

namespace grammar = velka::kr::dl::grammar;

struct GrammarViewTraits
{
    using Repository = grammar::ConstructorRepository;

    template<typename X>
    static std::string text(const grammar::View<X>& view)
    {
        return grammar::to_text(view);
    }

    // Reaches the formalism repository through the repository's domain. When the domain holds
    // none, it throws std::runtime_error, which nanobind raises in Python as RuntimeError, instead
    // of dereferencing an empty handle.
    static const quon::formalism::Repository& formalism_repository(const Repository& repository)
    {
        const auto& formalism = repository.get_domain().get_formalism_repository();
        if (!formalism)
            throw std::runtime_error("The grammar repository holds no planning formalism repository.");
        return *formalism;
    }
};

template<typename Records>
void bind_view_classes(nanobind::module_& module)
{
    dl_flavour::bind_view_classes<GrammarViewTraits, Records>(module);
}

}
