/*
 * Supplies the traits that adapt the generic view binder of flavour_binders.hpp to the normal-form
 * flavour. The traits name the repository type and the text, and reach the planning formalism
 * repository through the repository's domain, where predicate and object accessors look up
 * planning views.
 */
#pragma once

// The normal-form flavour's view classes: the generic view binder over the normal-form
// repository, printing the normal-form text.

#include "kr/dl/cnf_grammar/cnf_grammar_bindings.hpp"
#include "kr/dl/flavour_binders.hpp"
#include "velka/kr/dl/cnf_grammar/text.hpp"

#include <stdexcept>
#include <string>

namespace roravoz::bindings::cnf_grammar_views {

namespace cnf = velka::kr::dl::cnf_grammar;

// Defines neither hide_category_variant nor add_methods, so category views get get_variant and no
// class gains extra methods.
struct CnfGrammarViewTraits
{
    using Repository = cnf::ConstructorRepository;

    template<typename X>
    static std::string text(const cnf::View<X>& view)
    {
        return cnf::to_text(view);
    }

    // Throws std::runtime_error, which reaches Python as RuntimeError, when the domain holds no
    // formalism repository, so a predicate or object accessor fails instead of dereferencing an
    // empty one.
    static const quon::formalism::Repository& formalism_repository(const Repository& repository)
    {
        const auto& formalism = repository.get_domain().get_formalism_repository();
        if (!formalism)
            throw std::runtime_error("The normal-form repository holds no planning formalism repository.");
        return *formalism;
    }
};

template<typename Records>
void bind_view_classes(nanobind::module_& module)
{
    dl_flavour::bind_view_classes<CnfGrammarViewTraits, Records>(module);
}

}
