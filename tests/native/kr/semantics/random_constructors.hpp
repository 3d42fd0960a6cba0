/*
 * Builds random description trees over a planning domain's predicates and constants and prints
 * them as constructor text, so that tests can hand the same trees to two evaluators. Generator
 * copies the domain's predicates and constants once in its constructor. Its concept_, role,
 * boolean and numerical methods then draw keywords from one seeded std::mt19937 and recurse with
 * depth minus one. text turns a finished Node tree into the parenthesized form. The same seed,
 * domain and sequence of calls give the same trees.
 */
#pragma once

// Random constructor trees over a domain's predicates and constants, as description
// texts, for tests that compare evaluators.

#include "fixture.hpp"

#include <random>
#include <string>
#include <vector>

namespace semantics_test {

// The enumerators also index, as 0, 1 and 2, the naive evaluator's per-kind atom and goal lists,
// so their order matters.
enum Kind
{
    static_,
    fluent,
    derived
};

// predicate stays empty on every node that is not atomic, and then neither a name nor a polarity
// is printed; n is printed only for the count keywords.
struct Node
{
    std::string keyword;
    Kind kind = static_;
    std::string predicate;
    bool polarity = true;
    std::uint32_t n = 0;
    std::vector<std::string> objects;
    std::vector<Node> children;
};

// Prints the keyword, then the quoted predicate with its polarity, then the bound, then the
// children, then the quoted constant names. For example, a qualified count prints as (c_at_least 1
// (r_atomic_state "next" true) (c_atomic_state "red" true)). c_atomic_state does not match
// "c_at_", because "at" is followed by "o" rather than an underscore.
inline std::string text(const Node& node)
{
    std::string t = "(" + node.keyword;
    if (!node.predicate.empty())
        t += " \"" + node.predicate + "\" " + (node.polarity ? "true" : "false");
    if (node.keyword.starts_with("c_at_") || node.keyword == "c_exactly")
        t += " " + std::to_string(node.n);
    for (const auto& child : node.children)
        t += " " + text(child);
    for (const auto& object : node.objects)
        t += " \"" + object + "\"";
    return t + ")";
}

// A domain predicate reduced to name, arity and kind, so that set_predicate can filter by arity
// without the repository.
struct Predicate
{
    std::string name;
    std::uint32_t arity;
    Kind kind;
};

/// Random constructor trees over a domain's predicates and constants.
class Generator
{
public:
    // Copies names and arities out of the repository so later draws need no lookups. Predicates
    // are listed static, then fluent, then derived, and constants follow the domain record's
    // object order.
    Generator(const dfp::PlanningDomain& domain, unsigned seed) : m_random(seed)
    {
        const auto& record = domain.get_domain();
        const auto& repository = domain.get_repository();
        for (const auto p : record.static_predicates)
            m_predicates.push_back({ repository.get(p).name, repository.get(p).arity, static_ });
        for (const auto p : record.fluent_predicates)
            m_predicates.push_back({ repository.get(p).name, repository.get(p).arity, fluent });
        for (const auto p : record.derived_predicates)
            m_predicates.push_back({ repository.get(p).name, repository.get(p).arity, derived });
        for (const auto o : record.objects)
            m_constants.push_back(repository.get(o).name);
    }

    // At depth 0 or below only leaves are drawn; above it, coin(3) still takes a leaf one time in
    // three, so trees are often shallower than depth. A draw that cannot be filled, for lack of a
    // predicate of arity at least 1 or of any constant, restarts the loop with a new keyword.
    // c_bot and c_top need nothing, so a restart can always succeed.
    Node concept_(int depth)
    {
        static const std::vector<std::string> leaves { "c_bot", "c_top", "c_atomic_state", "c_atomic_goal", "c_one_of", "c_nominal" };
        static const std::vector<std::string> inner { "c_and", "c_or", "c_not", "c_all", "c_some", "c_at_least", "c_at_most", "c_exactly",
                                                      "c_at_least_q", "c_at_most_q", "c_exactly_q", "c_subset", "c_same_as", "c_fillers" };
        while (true)
        {
            const auto& keyword = pick(depth <= 0 || coin(3) ? leaves : inner);
            Node node;
            node.keyword = keyword;
            if (keyword == "c_bot" || keyword == "c_top")
            {
            }
            else if (keyword == "c_atomic_state" || keyword == "c_atomic_goal")
            {
                if (!set_predicate(node, 1))
                    continue;
            }
            else if (keyword == "c_one_of" || keyword == "c_nominal" || keyword == "c_fillers")
            {
                if (m_constants.empty())
                    continue;
                // c_nominal takes exactly one constant, while c_one_of and c_fillers take zero to
                // two, drawn with repetition, so both empty lists and duplicates occur.
                const auto count = keyword == "c_nominal" ? 1 : std::uniform_int_distribution<int>(0, 2)(m_random);
                for (int i = 0; i < count; ++i)
                    node.objects.push_back(pick(m_constants));
                if (keyword == "c_fillers")
                    node.children = { role(depth - 1) };
            }
            else if (keyword == "c_and" || keyword == "c_or")
                node.children = { concept_(depth - 1), concept_(depth - 1) };
            else if (keyword == "c_not")
                node.children = { concept_(depth - 1) };
            else if (keyword == "c_all" || keyword == "c_some")
                node.children = { role(depth - 1), concept_(depth - 1) };
            else if (keyword == "c_subset" || keyword == "c_same_as")
                node.children = { role(depth - 1), role(depth - 1) };
            else
            {
                // The remaining keywords are the six count forms, with a bound of 0, 1 or 2. A _q
                // form such as c_exactly_q is renamed to c_exactly and gains a concept child.
                // Having two children is how the evaluators tell a qualified count from a plain
                // one.
                node.n = std::uniform_int_distribution<std::uint32_t>(0, 2)(m_random);
                node.children = { role(depth - 1) };
                if (keyword.ends_with("_q"))
                {
                    node.keyword = keyword.substr(0, keyword.size() - 2);
                    node.children.push_back(concept_(depth - 1));
                }
            }
            return node;
        }
    }

    // Follows the same scheme as concept_. r_atomic_state fills two of the four leaf slots, so it
    // is chosen half the time a leaf is drawn, and it needs arity at least 2. r_universal never
    // needs a retry. The inner keywords not handled by name (r_complement, r_inverse and both
    // closures) take one role child.
    Node role(int depth)
    {
        static const std::vector<std::string> leaves { "r_universal", "r_atomic_state", "r_atomic_state", "r_atomic_goal" };
        static const std::vector<std::string> inner { "r_and", "r_or", "r_complement", "r_inverse", "r_composition", "r_transitive_closure",
                                                      "r_reflexive_transitive_closure", "r_restriction", "r_identity" };
        while (true)
        {
            Node node;
            node.keyword = pick(depth <= 0 || coin(3) ? leaves : inner);
            if (node.keyword == "r_atomic_state" || node.keyword == "r_atomic_goal")
            {
                if (!set_predicate(node, 2))
                    continue;
            }
            else if (node.keyword == "r_and" || node.keyword == "r_or" || node.keyword == "r_composition")
                node.children = { role(depth - 1), role(depth - 1) };
            else if (node.keyword == "r_restriction")
                node.children = { role(depth - 1), concept_(depth - 1) };
            else if (node.keyword == "r_identity")
                node.children = { concept_(depth - 1) };
            else if (node.keyword != "r_universal")
                node.children = { role(depth - 1) };
            return node;
        }
    }

    // b_nonempty fills two of the four slots and wraps a concept or a role with equal chance. The
    // atomic booleans accept predicates of any arity, 0 included.
    Node boolean(int depth)
    {
        Node node;
        node.keyword = pick(std::vector<std::string> { "b_atomic_state", "b_atomic_goal", "b_nonempty", "b_nonempty" });
        if (node.keyword == "b_nonempty")
            node.children = { coin(2) ? concept_(depth - 1) : role(depth - 1) };
        else
            set_predicate(node, 0);
        return node;
    }

    // n_distance gets a concept, a role and a concept, which the evaluators read as start set,
    // edge relation and target set.
    Node numerical(int depth)
    {
        Node node;
        node.keyword = coin(2) ? "n_count" : "n_distance";
        if (node.keyword == "n_count")
            node.children = { coin(2) ? concept_(depth - 1) : role(depth - 1) };
        else
            node.children = { concept_(depth - 1), role(depth - 1), concept_(depth - 1) };
        return node;
    }

private:
    // Returns true with probability 1/one_in: coin(3) draws 0, 1 or 2 and is true only on 0.
    bool coin(int one_in) { return std::uniform_int_distribution<int>(0, one_in - 1)(m_random) == 0; }

    // Picks a uniform index into values. values must not be empty, because size() - 1 would wrap
    // around.
    template<typename T>
    const T& pick(const std::vector<T>& values)
    {
        return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(m_random)];
    }

    // Chooses uniformly among predicates whose arity is at least min_arity, and sets kind and a
    // random polarity. Concepts pass 1 because they read the first argument, and roles pass 2
    // because they read the first two. Returns false, leaving node unchanged, when no predicate
    // fits.
    bool set_predicate(Node& node, std::uint32_t min_arity)
    {
        std::vector<Predicate> fitting;
        for (const auto& p : m_predicates)
            if (p.arity >= min_arity)
                fitting.push_back(p);
        if (fitting.empty())
            return false;
        const auto& p = pick(fitting);
        node.predicate = p.name;
        node.kind = p.kind;
        node.polarity = coin(2);
        return true;
    }

    // Every draw in the class goes through this engine, so the order of calls decides the trees.
    std::mt19937 m_random;
    std::vector<Predicate> m_predicates;
    std::vector<std::string> m_constants;
};

}
