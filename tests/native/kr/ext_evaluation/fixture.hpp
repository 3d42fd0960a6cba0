#pragma once

// Extension-flavour constructors parsed over a domain and evaluated in DL evaluation
// contexts with one builder and one denotation repository; tiny tasks of any number of
// objects.

#include "../semantics/fixture.hpp"
#include "velka/kr/ps/ext/execution/call_frames.hpp"
#include "velka/kr/ps/ext/execution/evaluate.hpp"

#include <memory>
#include <string>

namespace ext_evaluation_test {

using namespace semantics_test;
namespace ext = velka::kr::ps::ext;

/// Objects o0 .. o{n-1}; p holds of the last object; r holds of (o0, last) and (o1, o0)
/// when there are two objects or more.
inline std::unique_ptr<Task> tiny_task(std::uint32_t n)
{
    const std::string domain = R"(
(define (domain tiny)
  (:requirements :strips)
  (:predicates (p ?x) (r ?x ?y) (done))
  (:action finish :parameters (?x) :precondition (p ?x) :effect (done)))
)";
    std::string objects;
    for (std::uint32_t i = 0; i < n; ++i)
        objects += " o" + std::to_string(i);
    std::string init;
    if (n > 0)
        init += " (p o" + std::to_string(n - 1) + ")";
    if (n > 1)
        init += " (r o0 o" + std::to_string(n - 1) + ") (r o1 o0)";
    const std::string problem = "(define (problem tiny-" + std::to_string(n) + ") (:domain tiny) (:objects" + objects + ") (:init" + init + ") (:goal (done)))";
    return Task::from_texts(domain, problem);
}

/// Stands for a view of a module record: what frames read of it is its index.
struct RecordRef
{
    std::uint32_t index;
    std::string name;
    std::uint32_t get_index() const noexcept { return index; }
};

struct ExtEvaluator
{
    const dfp::PlanningDomain& domain;
    DomainNameResolver resolver { domain };
    BasicConstructorRepositoryFactory<ExtFamilyTag> factory;
    std::shared_ptr<ext::ExtConstructorRepository> constructors = factory.create(domain.repository);
    Builder builder;
    DenotationRepositoryFactory denotation_factory;
    std::shared_ptr<DenotationRepository> denotations = denotation_factory.create();

    explicit ExtEvaluator(const dfp::PlanningDomain& d) : domain(d) {}

    template<typename C>
    ext::ExtConstructorIndex<C> parse(const std::string& text)
    {
        return parse_and_store<ExtFamilyTag, C>(text, resolver, *constructors);
    }

    template<typename Tag>
    ext::DlEvaluationContext<Tag> context(const dp::StateView<Tag>& state, ext::ArgumentBindings arguments = {})
    {
        return ext::DlEvaluationContext<Tag>(state, builder, *denotations, std::move(arguments));
    }

    template<typename C, typename Tag>
    DenotationView<C> evaluate(ext::ExtConstructorIndex<C> index, const ext::DlEvaluationContext<Tag>& context)
    {
        return ext::evaluate_and_intern<C>(*constructors, index, context);
    }

    /// The denotation text of a constructor text of any category (told by its keyword).
    template<typename Tag>
    std::string evaluate_text(const std::string& text, const ext::DlEvaluationContext<Tag>& context)
    {
        const auto keyword = text.substr(text.find_first_not_of("( "), 2);
        if (keyword == "c_")
            return to_string(evaluate(parse<ConceptTag>(text), context));
        if (keyword == "r_")
            return to_string(evaluate(parse<RoleTag>(text), context));
        if (keyword == "b_")
            return to_string(evaluate(parse<BooleanTag>(text), context));
        return to_string(evaluate(parse<NumericalTag>(text), context));
    }
};

}
