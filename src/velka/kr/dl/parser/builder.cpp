/*
 * Builds repository records from a parsed constructor forest in two passes over the same nodes.
 * Builder::build visits nodes in id order up to the root. Each nested constructor was added to the
 * forest before the one holding it, so every argument's record index is already in m_results when
 * its holder is built. With a null repository a pass only resolves names and checks categories,
 * and every result is 0; store_constructor runs that pass first, so any exception comes before
 * anything is stored. The explicit instantiations at the end are the only combinations of family
 * and category that other files can link against.
 */
#include "velka/kr/dl/parser/builder.hpp"

#include "velka/kr/dl/language/reading.hpp"

#include <fmt/format.h>

#include <type_traits>
#include <vector>

namespace velka::kr::dl {

namespace {

using grammar::parser::Argument;
using grammar::parser::ConstructorForest;
using grammar::parser::ConstructorNode;
using grammar::parser::NodeId;
using grammar::parser::NonTerminalReference;
using grammar::parser::throw_error_at;
using language::category_of;

/// Builds the constructors of a forest in its order, arguments before the constructors
/// that hold them, so no recursion is needed at any depth. Without a repository the
/// builder only checks: it resolves every name and stores nothing.
template<typename F>
class Builder
{
public:
    // m_results has one slot per forest node, indexed by NodeId::value, so argument() can read the
    // index of any node built earlier.
    Builder(const ConstructorForest& forest, const NameResolver& resolver, BasicConstructorRepository<F>* repository) :
        m_forest(forest),
        m_resolver(resolver),
        m_repository(repository),
        m_results(forest.size())
    {
    }

    template<typename C>
    quon::Index<Constructor<F, C>> build(NodeId root)
    {
        // Nodes after the root are never built; every node before it is, even one the root does
        // not reach.
        for (std::uint32_t id = 0; id <= root.value; ++id)
            m_results[id] = build_node(m_forest[NodeId { id }]);
        // The root's category is checked only after all nodes are built; store_constructor's
        // checking pass makes sure a mismatch throws before the storing pass stores anything.
        check_category<C>(m_forest[root]);
        return quon::Index<Constructor<F, C>> { m_results[root.value] };
    }

private:
    template<typename C>
    static void check_category(const ConstructorNode& node)
    {
        // The message names the expected category and the keyword found, at the node's position.
        if (node.category() != category_of<C>())
            throw_error_at(node.position,
                           fmt::format("expected a {} constructor, found {}", language::category_name(category_of<C>()), node.keyword_text()));
    }

    template<typename C>
    quon::Index<Constructor<F, C>> argument(const Argument& argument) const
    {
        // A bare name parsed as a non-terminal has no record to point to, so it is refused at its
        // own position.
        if (const auto* reference = std::get_if<NonTerminalReference>(&argument))
            throw_error_at(reference->position,
                           fmt::format("non-terminal '{}' cannot stand in a constructor description", grammar::parser::printable(reference->name)));
        const auto id = std::get<NodeId>(argument);
        // For forests built by ConstructorParser the nested node's id is smaller than its
        // holder's, so its slot in m_results was filled earlier in the same pass.
        check_category<C>(m_forest[id]);
        return quon::Index<Constructor<F, C>> { m_results[id.value] };
    }

    std::uint32_t build_node(const ConstructorNode& node)
    {
        // Resolves the keyword's kind and its predicate and object names through m_resolver; an
        // unknown name throws here, in both passes.
        const auto resolved = language::resolve_kind(node, m_resolver, language::ArityRule::at_least);
        std::uint32_t result = 0;
        // with_kind_record calls the templated lambda with the record type X of the resolved kind,
        // so the record and the repository call are typed per kind.
        language::with_kind_record<ConstructorFlavour<F>>(
            node,
            *resolved.kind,
            [&]<typename X>()
            {
                auto record = language::make_record<X>(node,
                                                       m_resolver,
                                                       resolved,
                                                       [&]<typename M>(std::size_t i) -> M
                                                       {
                                                           const auto& given = node.arguments.at(i);
                                                           // A field type with Alternatives holds a concept or
                                                           // a role, chosen by the nested node's category. A
                                                           // non-terminal has no category, so it falls to the
                                                           // concept branch, where argument() refuses it.
                                                           if constexpr (requires { M::Alternatives::size; })
                                                           {
                                                               if (grammar::parser::argument_category(m_forest, given) == language::Category::role)
                                                                   return M(argument<RoleTag>(given));
                                                               return M(argument<ConceptTag>(given));
                                                           }
                                                           else
                                                               return argument<category_of_t<M>>(given);
                                                       });
                // In the checking pass result stays 0, so the indices put into later records are
                // meaningless there, but those records are never stored.
                if (m_repository)
                    result = m_repository->get_or_create_constructor(std::move(record)).value;
            });
        return result;
    }

    template<typename M>
    using category_of_t = typename language::index_target_t<M>::category;

    const ConstructorForest& m_forest;
    const NameResolver& m_resolver;
    BasicConstructorRepository<F>* m_repository;
    std::vector<std::uint32_t> m_results;
};

}

template<typename F, typename C>
quon::Index<Constructor<F, C>> store_constructor(const grammar::parser::ParsedConstructor& parsed,
                                                 const NameResolver& resolver,
                                                 BasicConstructorRepository<F>& repository)
{
    // The checking pass runs the whole build first, so a description that throws leaves the
    // repository unchanged; the storing pass repeats name resolution.
    Builder<F>(parsed.forest, resolver, nullptr).template build<C>(parsed.root);
    return Builder<F>(parsed.forest, resolver, &repository).template build<C>(parsed.root);
}

template<typename F, typename C>
void check_constructor(const grammar::parser::ParsedConstructor& parsed, const NameResolver& resolver)
{
    Builder<F>(parsed.forest, resolver, nullptr).template build<C>(parsed.root);
}

template<typename F, typename C>
quon::Index<Constructor<F, C>> parse_and_store(const std::string& description, const NameResolver& resolver, BasicConstructorRepository<F>& repository)
{
    // Only the extension family reads the extension dialect; every other family reads the base
    // one, and non-terminals are refused.
    const auto dialect = std::is_same_v<F, ExtFamilyTag> ? grammar::parser::Dialect::ext : grammar::parser::Dialect::base;
    const auto parsed = grammar::parser::parse_constructor(description, category_of<C>(), { dialect, false });
    return store_constructor<F, C>(parsed, resolver, repository);
}

// Eight instantiations: each of the two families with each of the four categories.
#define VELKA_DL_INSTANTIATE(F, C)                                                                                              \
    template quon::Index<Constructor<F, C>> store_constructor<F, C>(const grammar::parser::ParsedConstructor&,                \
                                                                    const NameResolver&,                                       \
                                                                    BasicConstructorRepository<F>&);                           \
    template void check_constructor<F, C>(const grammar::parser::ParsedConstructor&, const NameResolver&);                    \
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
