/*
 * Turns a parsed constructor's names and fields into a resolved predicate, resolved objects and a
 * chosen kind, and reports each failure at its source position through throw_error_at.
 */
#include "velka/kr/dl/language/reading.hpp"

#include <fmt/format.h>

namespace velka::kr::dl::language {

using grammar::parser::printable;
using grammar::parser::throw_error_at;

ResolvedPredicate resolve_predicate(const NameResolver& names, const QuotedName& name)
{
    // An unknown name gives an empty result, and the message then quotes the name through
    // printable.
    const auto found = names.find_predicate(name.name);
    if (!found)
        throw_error_at(name.position, fmt::format("the planning domain has no predicate \"{}\"", printable(name.name)));
    return *found;
}

ObjectIndex resolve_object(const NameResolver& names, const QuotedName& name)
{
    const auto found = names.find_object(name.name);
    if (!found)
        throw_error_at(name.position, fmt::format("the planning domain has no object \"{}\"", printable(name.name)));
    return ObjectIndex { *found };
}

// Resolves and checks the predicate first, because select_kind needs its predicate kind to choose
// among alternatives such as the three c_atomic_state kinds.
ResolvedKind resolve_kind(const ConstructorNode& node, const NameResolver& names, ArityRule arity)
{
    ResolvedKind resolved { nullptr, std::nullopt };
    if (node.predicate)
    {
        resolved.predicate = resolve_predicate(names, *node.predicate);
        // For example, a concept atom needs arity 1: a predicate of arity 3 passes at_least but
        // fails exactly, and a nullary one fails both.
        const auto needed = predicate_arity(node.category());
        const auto has = resolved.predicate->arity;
        const auto& name = *node.predicate;
        if (arity == ArityRule::at_least && has < needed)
            throw_error_at(name.position,
                           fmt::format("predicate \"{}\" has arity {}, but {} needs a predicate of arity at least {}",
                                       printable(name.name),
                                       has,
                                       node.keyword_text(),
                                       needed));
        if (arity == ArityRule::exactly && has != needed)
            throw_error_at(name.position,
                           fmt::format("'{}' needs a predicate of arity {}, but \"{}\" has arity {}", node.keyword_text(), needed, printable(name.name), has));
    }
    resolved.kind = select_kind(*node.keyword,
                                node.fields_read,
                                resolved.predicate ? std::optional(resolved.predicate->kind) : std::nullopt);
    // Null when no alternative matches the number of fields read or the predicate kind.
    if (!resolved.kind)
        throw_error_at(node.position, fmt::format("no kind of {} has the fields given", node.keyword_text()));
    return resolved;
}

void throw_not_in_family(const ConstructorNode& node)
{
    throw_error_at(node.position, fmt::format("{} belongs to the extension language", node.keyword_text()));
}

}
