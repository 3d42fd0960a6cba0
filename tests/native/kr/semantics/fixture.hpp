/*
 * Sets up planning tasks and evaluates constructor texts over their states for tests. A Task
 * parses a domain and a problem and builds a lifted and a ground StateSpace from the problem. Each
 * StateSpace has its own state repository, with the initial state already created. expand_all
 * fills a space with every reachable state. An Evaluator parses constructor texts into one
 * repository over a domain and evaluates them in a state through one builder and one denotation
 * repository, so denotations persist across its calls.
 */
#pragma once

// A planning task with its ground and lifted state spaces, a semantics constructor
// repository over its domain, and evaluation of constructor texts over its states.

#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/search/search.hpp"
#include "dremo/planning/use_lock.hpp"
#include "velka/kr/dl/domain_name_resolver.hpp"
#include "velka/kr/dl/parser/builder.hpp"
#include "velka/kr/dl/semantics/evaluate.hpp"
#include "velka/kr/dl/semantics/text.hpp"

#include <memory>
#include <string>
#include <vector>

namespace semantics_test {

namespace dp = dremo::planning;
namespace dfp = dremo::formalism::planning;
using namespace velka::kr;
using namespace velka::kr::dl;
using namespace velka::kr::dl::semantics;

template<typename Tag>
struct StateSpace
{
    std::shared_ptr<dp::Task<Tag>> task;
    std::shared_ptr<dp::StateRepository<Tag>> states;

    explicit StateSpace(std::shared_ptr<dp::Task<Tag>> t) : task(std::move(t))
    {
        auto context = std::make_shared<quon::ExecutionContext>();
        auto evaluator = std::make_shared<dp::AxiomEvaluator<Tag>>(0, task, context);
        states = std::make_shared<dp::StateRepository<Tag>>(0, task, evaluator);
        // The initial state is requested at once, so index 0 exists before expand_all or state is
        // called.
        states->get_initial_state_index();
    }

    /// Generates every reachable state (states are numbered breadth first).
    void expand_all()
    {
        // The task's use mutex is held for the whole expansion and released when locks leaves
        // scope.
        const dp::UseLocks locks({ &task->get_use_mutex() });
        auto context = std::make_shared<quon::ExecutionContext>();
        // A generator for this call only; it adds the successors it finds to the shared states
        // repository.
        dp::SuccessorGenerator<Tag> generator(0, task, context, states);
        std::vector<dp::Transition> transitions;
        // The bound is reread each pass, so newly added states are expanded in turn until none
        // appear.
        for (std::uint32_t s = 0; s < states->size(); ++s)
            generator.expand(s, transitions);
    }

    dp::StateView<Tag> state(std::uint32_t index) const { return states->get_state(index); }
};

struct Task
{
    // Members are initialized in declaration order, so domain and problem exist before lifted and
    // ground read problem.repository.
    dfp::PlanningDomain domain;
    dfp::Problem problem;
    StateSpace<dp::LiftedTag> lifted;
    StateSpace<dp::GroundTag> ground;

    Task(dfp::PlanningDomain d, dfp::Problem p) :
        domain(std::move(d)),
        problem(std::move(p)),
        lifted(std::make_shared<dp::Task<dp::LiftedTag>>(problem.repository, problem.task.get_index())),
        ground(dp::ground(std::make_shared<dp::Task<dp::LiftedTag>>(problem.repository, problem.task.get_index())))
    {
    }

    static std::unique_ptr<Task> from_files(const std::string& domain_file, const std::string& problem_file)
    {
        auto domain = dfp::PlanningDomain::from_file(domain_file);
        auto problem = dfp::Problem::from_file(domain, problem_file);
        return std::make_unique<Task>(std::move(domain), std::move(problem));
    }

    static std::unique_ptr<Task> from_texts(const std::string& domain_text, const std::string& problem_text)
    {
        auto domain = dfp::PlanningDomain::from_text(domain_text);
        auto problem = dfp::Problem::from_text(domain, problem_text);
        return std::make_unique<Task>(std::move(domain), std::move(problem));
    }
};

/// A small task with constants, static, fluent and derived predicates of arities 1 and 2,
/// and a goal with positive and negative static, fluent and derived literals.
Task& toy_task();

/// Constructors parsed over a domain, evaluated with one builder and one denotation repository.
struct Evaluator
{
    const dfp::PlanningDomain& domain;
    // resolver and constructors are built from domain, which must outlive the Evaluator because
    // only a reference is kept.
    DomainNameResolver resolver { domain };
    BasicConstructorRepositoryFactory<BaseFamilyTag> factory;
    std::shared_ptr<BasicConstructorRepository<BaseFamilyTag>> constructors = factory.create(domain.repository);
    Builder builder;
    DenotationRepositoryFactory denotation_factory;
    std::shared_ptr<DenotationRepository> denotations = denotation_factory.create();

    explicit Evaluator(const dfp::PlanningDomain& d) : domain(d) {}

    template<typename C>
    ConstructorView<BaseFamilyTag, C> parse(const std::string& text)
    {
        return { parse_and_store<BaseFamilyTag, C>(text, resolver, *constructors), constructors.get() };
    }

    template<typename C, typename Tag>
    DenotationView<C> evaluate(const ConstructorView<BaseFamilyTag, C>& view, const dp::StateView<Tag>& state)
    {
        EvaluationContext<BaseFamilyTag, Tag> context(state, builder, *denotations);
        return evaluate_and_intern(view, context);
    }

    /// The denotation text of a constructor text of any category (told by its keyword).
    template<typename Tag>
    std::string evaluate_text(const std::string& text, const dp::StateView<Tag>& state)
    {
        // The two characters after any leading parentheses and spaces pick the category; "(c_top)"
        // gives "c_". Any other prefix is parsed as numerical.
        const auto keyword = text.substr(text.find_first_not_of("( "), 2);
        if (keyword == "c_")
            return to_string(evaluate(parse<ConceptTag>(text), state));
        if (keyword == "r_")
            return to_string(evaluate(parse<RoleTag>(text), state));
        if (keyword == "b_")
            return to_string(evaluate(parse<BooleanTag>(text), state));
        return to_string(evaluate(parse<NumericalTag>(text), state));
    }
};

}
