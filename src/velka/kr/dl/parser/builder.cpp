#include "velka/kr/dl/parser/builder.hpp"

#include <fmt/format.h>

#include <type_traits>

namespace velka::kr::dl {

namespace {

using grammar::parser::Argument;
using grammar::parser::Category;
using grammar::parser::category_of;
using grammar::parser::ConstructorNode;
using grammar::parser::Keyword;
using grammar::parser::NonTerminalReference;
using grammar::parser::QuotedName;
using grammar::parser::throw_error_at;

template<typename F>
class Builder
{
public:
    /// Without a repository the builder only checks: it resolves every name and returns
    /// placeholder indices.
    Builder(const NameResolver& resolver, BasicConstructorRepository<F>* repository) : m_resolver(resolver), m_repository(repository) {}

    template<typename C>
    quon::Index<Constructor<F, C>> build(const ConstructorNode& node)
    {
        if (node.category() != category_of<C>())
            throw_error_at(node.position,
                           fmt::format("expected a {} constructor, found {}",
                                       grammar::parser::category_name(category_of<C>()),
                                       grammar::parser::keyword_info(node.keyword).text));
        if constexpr (std::is_same_v<C, ConceptTag>)
            return build_concept(node);
        else if constexpr (std::is_same_v<C, RoleTag>)
            return build_role(node);
        else if constexpr (std::is_same_v<C, BooleanTag>)
            return build_boolean(node);
        else
            return build_numerical(node);
    }

private:
    static constexpr bool is_ext = std::is_same_v<F, ExtFamilyTag>;

    template<typename X>
    quon::Index<Constructor<F, typename KindOf<X>::category>> store(quon::Data<X> record)
    {
        if (!m_repository)
            return {};
        return m_repository->get_or_create_constructor(std::move(record));
    }

    template<typename C, typename T>
    quon::Data<kind_t<F, C, T>> record() const
    {
        return quon::Data<kind_t<F, C, T>> {};
    }

    template<typename C>
    quon::Index<Constructor<F, C>> argument(const Argument& argument)
    {
        if (const auto* reference = std::get_if<NonTerminalReference>(&argument))
            throw_error_at(reference->position, fmt::format("non-terminal '{}' cannot stand in a constructor description", reference->name));
        return build<C>(*std::get<std::unique_ptr<ConstructorNode>>(argument));
    }

    quon::IndexVariant<quon::Index<Constructor<F, ConceptTag>>, quon::Index<Constructor<F, RoleTag>>> concept_or_role(const Argument& argument)
    {
        if (grammar::parser::argument_category(argument) == Category::role)
            return this->argument<RoleTag>(argument);
        return this->argument<ConceptTag>(argument);
    }

    ResolvedPredicate predicate(const ConstructorNode& node, std::uint32_t min_arity) const
    {
        const auto& name = *node.predicate;
        const auto found = m_resolver.find_predicate(name.name);
        if (!found)
            throw_error_at(name.position, fmt::format("unknown predicate \"{}\"", name.name));
        if (found->arity < min_arity)
            throw_error_at(name.position,
                           fmt::format("predicate \"{}\" has arity {}, but {} needs a predicate of arity at least {}",
                                       name.name,
                                       found->arity,
                                       grammar::parser::keyword_info(node.keyword).text,
                                       min_arity));
        return *found;
    }

    ObjectIndex object(const QuotedName& name) const
    {
        const auto found = m_resolver.find_object(name.name);
        if (!found)
            throw_error_at(name.position, fmt::format("unknown object \"{}\"", name.name));
        return ObjectIndex { *found };
    }

    std::vector<ObjectIndex> objects(const ConstructorNode& node) const
    {
        std::vector<ObjectIndex> result;
        result.reserve(node.objects.size());
        for (const auto& name : node.objects)
            result.push_back(object(name));
        return result;
    }

    /// Stores an atomic kind of category C; Tag is AtomicStateTag or AtomicGoalTag.
    template<typename C, template<typename> typename Tag>
    quon::Index<Constructor<F, C>> atomic(const ConstructorNode& node, std::uint32_t min_arity)
    {
        const auto resolved = predicate(node, min_arity);
        const bool polarity = node.polarity.value_or(true);
        auto make = [&]<typename P>()
        {
            auto r = record<C, Tag<P>>();
            r.predicate = PredicateIndex<P> { resolved.index };
            r.polarity = polarity;
            return store(std::move(r));
        };
        switch (resolved.kind)
        {
            case PredicateKind::static_:
                return make.template operator()<StaticTag>();
            case PredicateKind::fluent:
                return make.template operator()<FluentTag>();
            default:
                return make.template operator()<DerivedTag>();
        }
    }

    template<typename C, typename T, typename L, typename R>
    quon::Index<Constructor<F, C>> binary(const ConstructorNode& node)
    {
        auto r = record<C, T>();
        r.lhs = argument<L>(node.arguments.at(0));
        r.rhs = argument<R>(node.arguments.at(1));
        return store(std::move(r));
    }

    template<typename C, typename T, typename A>
    quon::Index<Constructor<F, C>> unary(const ConstructorNode& node)
    {
        auto r = record<C, T>();
        r.arg = argument<A>(node.arguments.at(0));
        return store(std::move(r));
    }

    template<typename Plain, typename Qualified>
    quon::Index<Constructor<F, ConceptTag>> number_restriction(const ConstructorNode& node)
    {
        if (node.arguments.size() == 2)
        {
            auto r = record<ConceptTag, Qualified>();
            r.n = *node.number;
            r.role = argument<RoleTag>(node.arguments[0]);
            r.concept_ = argument<ConceptTag>(node.arguments[1]);
            return store(std::move(r));
        }
        auto r = record<ConceptTag, Plain>();
        r.n = *node.number;
        r.role = argument<RoleTag>(node.arguments.at(0));
        return store(std::move(r));
    }

    template<typename C, typename T, typename Identifier>
    quon::Index<Constructor<F, C>> identifier(const ConstructorNode& node)
    {
        if constexpr (is_ext)
        {
            auto r = record<C, T>();
            r.identifier = Identifier { *node.number };
            return store(std::move(r));
        }
        else
            throw_error_at(node.position,
                           fmt::format("{} belongs to the extension language", grammar::parser::keyword_info(node.keyword).text));
    }

    quon::Index<Constructor<F, ConceptTag>> build_concept(const ConstructorNode& node)
    {
        using C = ConceptTag;
        switch (node.keyword)
        {
            case Keyword::c_bot:
                return store(record<C, BotTag>());
            case Keyword::c_top:
                return store(record<C, TopTag>());
            case Keyword::c_atomic_state:
                return atomic<C, AtomicStateTag>(node, 1);
            case Keyword::c_atomic_goal:
                return atomic<C, AtomicGoalTag>(node, 1);
            case Keyword::c_and:
                return binary<C, IntersectionTag, ConceptTag, ConceptTag>(node);
            case Keyword::c_or:
                return binary<C, UnionTag, ConceptTag, ConceptTag>(node);
            case Keyword::c_not:
                return unary<C, NegationTag, ConceptTag>(node);
            case Keyword::c_all:
                return binary<C, ValueRestrictionTag, RoleTag, ConceptTag>(node);
            case Keyword::c_some:
                return binary<C, ExistentialQuantificationTag, RoleTag, ConceptTag>(node);
            case Keyword::c_at_least:
                return number_restriction<AtLeastNumberRestrictionTag, QualifiedAtLeastNumberRestrictionTag>(node);
            case Keyword::c_at_most:
                return number_restriction<AtMostNumberRestrictionTag, QualifiedAtMostNumberRestrictionTag>(node);
            case Keyword::c_exactly:
                return number_restriction<ExactNumberRestrictionTag, QualifiedExactNumberRestrictionTag>(node);
            case Keyword::c_subset:
                return binary<C, RoleValueMapTag, RoleTag, RoleTag>(node);
            case Keyword::c_same_as:
                return binary<C, AgreementTag, RoleTag, RoleTag>(node);
            case Keyword::c_fillers:
            {
                auto r = record<C, RoleFillersTag>();
                r.role = argument<RoleTag>(node.arguments.at(0));
                r.objects = objects(node);
                return store(std::move(r));
            }
            case Keyword::c_one_of:
            {
                auto r = record<C, OneOfTag>();
                r.objects = objects(node);
                return store(std::move(r));
            }
            case Keyword::c_nominal:
            {
                auto r = record<C, NominalTag>();
                r.object = object(node.objects.at(0));
                return store(std::move(r));
            }
            case Keyword::c_register:
                if constexpr (is_ext)
                    return identifier<C, RegisterTag, RegisterIdentifier<ConceptTag>>(node);
                break;
            case Keyword::c_argument:
                if constexpr (is_ext)
                    return identifier<C, ArgumentTag, ArgumentIdentifier<ConceptTag>>(node);
                break;
            default:
                break;
        }
        return unsupported<C>(node);
    }

    quon::Index<Constructor<F, RoleTag>> build_role(const ConstructorNode& node)
    {
        using C = RoleTag;
        switch (node.keyword)
        {
            case Keyword::r_universal:
                return store(record<C, UniversalTag>());
            case Keyword::r_atomic_state:
                return atomic<C, AtomicStateTag>(node, 2);
            case Keyword::r_atomic_goal:
                return atomic<C, AtomicGoalTag>(node, 2);
            case Keyword::r_and:
                return binary<C, IntersectionTag, RoleTag, RoleTag>(node);
            case Keyword::r_or:
                return binary<C, UnionTag, RoleTag, RoleTag>(node);
            case Keyword::r_complement:
                return unary<C, ComplementTag, RoleTag>(node);
            case Keyword::r_inverse:
                return unary<C, InverseTag, RoleTag>(node);
            case Keyword::r_composition:
                return binary<C, CompositionTag, RoleTag, RoleTag>(node);
            case Keyword::r_transitive_closure:
                return unary<C, TransitiveClosureTag, RoleTag>(node);
            case Keyword::r_reflexive_transitive_closure:
                return unary<C, ReflexiveTransitiveClosureTag, RoleTag>(node);
            case Keyword::r_restriction:
                return binary<C, RestrictionTag, RoleTag, ConceptTag>(node);
            case Keyword::r_identity:
                return unary<C, IdentityTag, ConceptTag>(node);
            case Keyword::r_register:
                if constexpr (is_ext)
                    return identifier<C, RegisterTag, RegisterIdentifier<RoleTag>>(node);
                break;
            case Keyword::r_argument:
                if constexpr (is_ext)
                    return identifier<C, ArgumentTag, ArgumentIdentifier<RoleTag>>(node);
                break;
            default:
                break;
        }
        return unsupported<C>(node);
    }

    quon::Index<Constructor<F, BooleanTag>> build_boolean(const ConstructorNode& node)
    {
        using C = BooleanTag;
        switch (node.keyword)
        {
            case Keyword::b_atomic_state:
                return atomic<C, AtomicStateTag>(node, 0);
            case Keyword::b_atomic_goal:
                return atomic<C, AtomicGoalTag>(node, 0);
            case Keyword::b_nonempty:
            {
                auto r = record<C, NonemptyTag>();
                r.arg = concept_or_role(node.arguments.at(0));
                return store(std::move(r));
            }
            case Keyword::b_argument:
                if constexpr (is_ext)
                    return identifier<C, ArgumentTag, ArgumentIdentifier<BooleanTag>>(node);
                break;
            default:
                break;
        }
        return unsupported<C>(node);
    }

    quon::Index<Constructor<F, NumericalTag>> build_numerical(const ConstructorNode& node)
    {
        using C = NumericalTag;
        switch (node.keyword)
        {
            case Keyword::n_count:
            {
                auto r = record<C, CountTag>();
                r.arg = concept_or_role(node.arguments.at(0));
                return store(std::move(r));
            }
            case Keyword::n_distance:
            {
                auto r = record<C, DistanceTag>();
                r.lhs = argument<ConceptTag>(node.arguments.at(0));
                r.mid = argument<RoleTag>(node.arguments.at(1));
                r.rhs = argument<ConceptTag>(node.arguments.at(2));
                return store(std::move(r));
            }
            case Keyword::n_argument:
                if constexpr (is_ext)
                    return identifier<C, ArgumentTag, ArgumentIdentifier<NumericalTag>>(node);
                break;
            default:
                break;
        }
        return unsupported<C>(node);
    }

    template<typename C>
    [[noreturn]] quon::Index<Constructor<F, C>> unsupported(const ConstructorNode& node)
    {
        throw_error_at(node.position,
                       fmt::format("{} belongs to the extension language", grammar::parser::keyword_info(node.keyword).text));
    }

    const NameResolver& m_resolver;
    BasicConstructorRepository<F>* m_repository;
};

}

template<typename F, typename C>
quon::Index<Constructor<F, C>> store_constructor(const grammar::parser::ConstructorNode& node,
                                                 const NameResolver& resolver,
                                                 BasicConstructorRepository<F>& repository)
{
    Builder<F>(resolver, nullptr).template build<C>(node);
    return Builder<F>(resolver, &repository).template build<C>(node);
}

template<typename F, typename C>
quon::Index<Constructor<F, C>> parse_and_store(const std::string& description, const NameResolver& resolver, BasicConstructorRepository<F>& repository)
{
    const auto dialect = std::is_same_v<F, ExtFamilyTag> ? grammar::parser::Dialect::ext : grammar::parser::Dialect::base;
    const auto node = grammar::parser::parse_constructor(description, category_of<C>(), { dialect, false });
    return store_constructor<F, C>(*node, resolver, repository);
}

#define VELKA_DL_INSTANTIATE(F, C)                                                                                              \
    template quon::Index<Constructor<F, C>> store_constructor<F, C>(const grammar::parser::ConstructorNode&,                  \
                                                                    const NameResolver&,                                       \
                                                                    BasicConstructorRepository<F>&);                           \
    template quon::Index<Constructor<F, C>> parse_and_store<F, C>(const std::string&, const NameResolver&, BasicConstructorRepository<F>&);

VELKA_DL_INSTANTIATE(BaseFamilyTag, ConceptTag)
VELKA_DL_INSTANTIATE(BaseFamilyTag, RoleTag)
VELKA_DL_INSTANTIATE(BaseFamilyTag, BooleanTag)
VELKA_DL_INSTANTIATE(BaseFamilyTag, NumericalTag)
VELKA_DL_INSTANTIATE(ExtFamilyTag, ConceptTag)
VELKA_DL_INSTANTIATE(ExtFamilyTag, RoleTag)
VELKA_DL_INSTANTIATE(ExtFamilyTag, BooleanTag)
VELKA_DL_INSTANTIATE(ExtFamilyTag, NumericalTag)

#undef VELKA_DL_INSTANTIATE

}
