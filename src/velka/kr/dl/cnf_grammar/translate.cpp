/*
 * Walks one plain grammar's rules category by category and writes their normal form into the
 * target repository. run visits each alternative of each rule. A non-terminal alternative becomes
 * a substitution rule. A constructor alternative goes through translate_constructor, which uses an
 * explicit stack to translate nested constructors before the constructors holding them, and
 * records each result in m_translated under a key built from category and index. helper reads that
 * record to give a nested argument its helper non-terminal, so translate_one may run only after
 * all nested constructors are recorded. Rules are gathered per category in repeat-dropping lists
 * and moved into one grammar record at the end.
 */
#include "velka/kr/dl/cnf_grammar/translate.hpp"

#include "dremo/planning/interrupt.hpp"
#include "velka/kr/dl/cnf_grammar/convert.hpp"
#include "velka/kr/dl/language/walk.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velka::kr::dl::cnf_grammar::base {
namespace {

namespace plain = velka::kr::dl::grammar;

using PlainConstructor = language::AnyConstructor<plain::GrammarFlavour>;

// Position of C in Categories; key shifts it into the high 32 bits so that equal indices of
// different categories never share a key.
template<typename C>
constexpr std::uint64_t category_number = quon::index_of_v<C, Categories>;

// Holds the translation record and rule lists for one run. m_translated lives across all rules, so
// a constructor reached from several alternatives or arguments is translated once.
class Translator
{
public:
    // Only references are stored, so both repositories must outlive the Translator.
    Translator(const plain::ConstructorRepository& source, ConstructorRepository& target) : m_source(source), m_target(target) {}

    GrammarView run(quon::Index<plain::GrammarTag<plain::Family>> index)
    {
        const auto& grammar = m_source.get<plain::GrammarTag<plain::Family>>(index);
        quon::for_each_type(Categories {},
                            [&]<typename C>()
                            {
                                for (const auto rule_index : grammar.template rules<C>())
                                {
                                    const auto& rule = m_source.get<plain::DerivationRule<plain::Family, C>>(rule_index);
                                    // The left-hand side is made from the source non-terminal's
                                    // name, so source non-terminals with the same name map to one
                                    // target non-terminal.
                                    const auto lhs = non_terminal<C>(rule.non_terminal);
                                    for (const auto alternative : rule.alternatives)
                                        m_source.get<plain::ConstructorOrNonTerminal<plain::Family, C>>(alternative)
                                            .value.visit(
                                                [&](auto held)
                                                {
                                                    // The index type held by the alternative chooses the
                                                    // rule form: a non-terminal index gives a
                                                    // substitution rule, and anything else is treated as
                                                    // a constructor and gives a derivation rule.
                                                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, quon::Index<plain::NonTerminal<plain::Family, C>>>)
                                                        add_substitution_rule<C>(lhs, non_terminal<C>(held));
                                                    else
                                                        add_derivation_rule<C>(lhs, translate_constructor<C>(held));
                                                });
                                }
                            });
        // The record is assembled only after every category is done, because translating a
        // constructor of one category can add helper derivation rules to another category, such as
        // a concept argument nested in a numerical constructor.
        quon::Data<Grammar<Family>> record {};
        quon::for_each_type(Categories {},
                            [&]<typename C>()
                            {
                                // Moving out empties the rule vectors, so the lists are consumed
                                // by this single assembly.
                                record.derivation_rules<C>() = std::move(derivation_rules<C>().rules);
                                record.substitution_rules<C>() = std::move(substitution_rules<C>().rules);
                            });
        const auto grammar_index = m_target.get_or_create(std::move(record)).first;
        return GrammarView(grammar_index, m_target.shared_from_this());
    }

private:
    // Keeps rules in first-insertion order and drops repeats by index value; for example, add(5),
    // add(3), add(5) leaves rules as [5, 3].
    template<typename I>
    struct RuleList
    {
        std::vector<I> rules;
        std::unordered_set<std::uint32_t> seen;

        void add(I index)
        {
            // insert reports false in second when the value is already present, so a repeat is
            // neither stored nor moved.
            if (seen.insert(index.value).second)
                rules.push_back(index);
        }
    };
    // One list per category; std::get by type below works because the four index types are
    // distinct.
    template<template<typename> typename Index>
    using RuleLists = std::tuple<RuleList<Index<ConceptTag>>, RuleList<Index<RoleTag>>, RuleList<Index<BooleanTag>>, RuleList<Index<NumericalTag>>>;

    template<typename C>
    NonTerminalIndex<C> non_terminal(quon::Index<plain::NonTerminal<plain::Family, C>> index)
    {
        return make_non_terminal<C>(m_source.get<plain::NonTerminal<plain::Family, C>>(index).name);
    }

    template<typename C>
    NonTerminalIndex<C> make_non_terminal(std::string name)
    {
        quon::Data<NonTerminal<Family, C>> record {};
        record.name = std::move(name);
        return m_target.get_or_create(std::move(record)).first;
    }

    template<typename C>
    void add_derivation_rule(NonTerminalIndex<C> lhs, ConstructorIndex<C> rhs)
    {
        quon::Data<DerivationRule<Family, C>> record {};
        record.lhs = lhs;
        record.rhs = rhs;
        // The rule record is interned first, and RuleList then drops an index it has already seen,
        // so an identical rule keeps its first position.
        derivation_rules<C>().add(m_target.get_or_create(std::move(record)).first);
    }

    template<typename C>
    void add_substitution_rule(NonTerminalIndex<C> lhs, NonTerminalIndex<C> rhs)
    {
        quon::Data<SubstitutionRule<Family, C>> record {};
        record.lhs = lhs;
        record.rhs = rhs;
        substitution_rules<C>().add(m_target.get_or_create(std::move(record)).first);
    }

    template<typename C>
    RuleList<DerivationRuleIndex<C>>& derivation_rules()
    {
        return std::get<RuleList<DerivationRuleIndex<C>>>(m_derivation_rules);
    }

    template<typename C>
    RuleList<SubstitutionRuleIndex<C>>& substitution_rules()
    {
        return std::get<RuleList<SubstitutionRuleIndex<C>>>(m_substitution_rules);
    }

    // Packs category position and raw index into one 64-bit key; for example, a constructor at
    // index 7 in the category at position 2 gives (2 << 32) | 7 = 8589934599.
    static std::uint64_t key(const PlainConstructor& constructor)
    {
        return constructor.visit([](auto index) { return (category_number<language::category_of_t<language::index_target_t<std::remove_cvref_t<decltype(index)>>>> << 32) | index.value; });
    }

    /// The helper non-terminal of a nested constructor, with its rule.
    template<typename C>
    NonTerminalIndex<C> helper(quon::Index<plain::Constructor<plain::Family, C>> nested)
    {
        // at throws std::out_of_range if the nested constructor has no recorded translation;
        // translate_constructor records nested constructors before their holder, which keeps this
        // lookup valid.
        const auto constructor = ConstructorIndex<C>(m_translated.at(key(PlainConstructor(nested))));
        const auto lhs = make_non_terminal<C>(std::to_string(constructor.value));
        // Called each time the nested constructor appears, but the rule list keeps only the first
        // occurrence, so equal nested constructors give one helper rule.
        add_derivation_rule<C>(lhs, constructor);
        return lhs;
    }

    /// Calls f(nested constructor) for the arguments of a plain constructor that are constructors.
    template<typename F>
    void for_each_nested(const PlainConstructor& constructor, F&& f) const
    {
        constructor.visit(
            [&](auto index)
            {
                using C = language::category_of_t<language::index_target_t<std::remove_cvref_t<decltype(index)>>>;
                // Goes from the constructor to its kind record and then to each argument. Only
                // arguments that hold a constructor reach f; non-terminal arguments are skipped.
                m_source.get<plain::Constructor<plain::Family, C>>(index).value.visit(
                    [&](auto kind_index)
                    {
                        using K = language::index_target_t<std::remove_cvref_t<decltype(kind_index)>>;
                        language::for_each_argument<K>(m_source.get<K>(kind_index),
                                                       [&](auto argument)
                                                       {
                                                           using X = language::category_of_t<language::index_target_t<std::remove_cvref_t<decltype(argument)>>>;
                                                           m_source.get<plain::ConstructorOrNonTerminal<plain::Family, X>>(argument).value.visit(
                                                               [&](auto held)
                                                               {
                                                                   if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, quon::Index<plain::Constructor<plain::Family, X>>>)
                                                                       f(PlainConstructor(held));
                                                               });
                                                       });
                    });
            });
    }

    /// Translates one constructor whose nested constructors are translated already.
    std::uint32_t translate_one(const PlainConstructor& constructor)
    {
        return constructor.visit(
            [&](auto index) -> std::uint32_t
            {
                using C = language::category_of_t<language::index_target_t<std::remove_cvref_t<decltype(index)>>>;
                return m_source.get<plain::Constructor<plain::Family, C>>(index).value.visit(
                    [&](auto kind_index) -> std::uint32_t
                    {
                        using K = language::index_target_t<std::remove_cvref_t<decltype(kind_index)>>;
                        using Target = kind_t<C, typename language::KindOf<K>::tag>;
                        // convert_kind_record builds the target kind record by mapping each
                        // argument to a non-terminal index. The argument position passed as the
                        // second parameter is ignored.
                        auto record = convert_kind_record<Target>(m_source.get<K>(kind_index),
                                                                  [&](auto argument, std::size_t)
                                                                  {
                                                                      using X = language::category_of_t<language::index_target_t<std::remove_cvref_t<decltype(argument)>>>;
                                                                      return m_source.get<plain::ConstructorOrNonTerminal<plain::Family, X>>(argument).value.visit(
                                                                          [&](auto held) -> NonTerminalIndex<X>
                                                                          {
                                                                              if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, quon::Index<plain::NonTerminal<plain::Family, X>>>)
                                                                                  return non_terminal<X>(held);
                                                                              else
                                                                                  return helper<X>(held);
                                                                          });
                                                                  });
                        // Only the raw index is returned; callers wrap it back into
                        // ConstructorIndex of the matching category.
                        return m_target.get_or_create_constructor(std::move(record)).value;
                    });
            });
    }

    /// Translates a constructor and everything nested in it, arguments before the
    /// constructors holding them, with a stack of its own (any depth).
    template<typename C>
    ConstructorIndex<C> translate_constructor(quon::Index<plain::Constructor<plain::Family, C>> root)
    {
        // Each entry pairs a constructor with an expanded flag. On the first visit its children
        // are pushed; on the second visit, with all children done, it is translated. children is a
        // scratch buffer reused across visits.
        std::vector<std::pair<PlainConstructor, bool>> stack;
        std::vector<PlainConstructor> children;
        stack.emplace_back(PlainConstructor(root), false);
        while (!stack.empty())
        {
            // Polled once per stack step, so a deeply nested or very large constructor can still
            // be interrupted.
            dremo::planning::poll_interrupt();
            auto& [constructor, expanded] = stack.back();
            // item is copied out of the stack because the emplace_back calls below can reallocate
            // the stack and invalidate the structured bindings.
            const auto item = constructor;
            // A constructor can already be recorded when it was pushed twice, for example both
            // arguments of c_and X X, or when it was reached earlier through another rule; it is
            // then just dropped.
            if (m_translated.contains(key(item)))
            {
                stack.pop_back();
                continue;
            }
            if (!expanded)
            {
                // The flag is set before any push, while the reference into the stack is still
                // valid.
                expanded = true;
                children.clear();
                for_each_nested(item, [&](PlainConstructor nested) { children.push_back(nested); });
                // Pushing in reverse leaves the leftmost child on top, so arguments are translated
                // left to right.
                for (auto it = children.rbegin(); it != children.rend(); ++it)
                    if (!m_translated.contains(key(*it)))
                        stack.emplace_back(*it, false);
                continue;
            }
            // Second visit: every nested constructor is recorded by now, which translate_one and
            // helper need.
            stack.pop_back();
            m_translated.emplace(key(item), translate_one(item));
        }
        return ConstructorIndex<C>(m_translated.at(key(PlainConstructor(root))));
    }

    const plain::ConstructorRepository& m_source;
    ConstructorRepository& m_target;
    std::unordered_map<std::uint64_t, std::uint32_t> m_translated;
    RuleLists<DerivationRuleIndex> m_derivation_rules;
    RuleLists<SubstitutionRuleIndex> m_substitution_rules;
};

}

// Accepts the repositories when they share one domain object or when their domains report equal
// formalism repositories; otherwise throws before anything is added.
GrammarView translate(const grammar::GrammarView& grammar, ConstructorRepository& repository)
{
    const auto& source = grammar.get_repository();
    const auto& source_domain = source.get_domain();
    const auto& target_domain = repository.get_domain();
    if (&source_domain != &target_domain && source_domain.get_formalism_repository() != target_domain.get_formalism_repository())
        throw std::invalid_argument("The grammar and the normal-form repository belong to different planning domains.");
    // A fresh Translator per call, so the translation record never carries over between grammars.
    return Translator(source, repository).run(grammar.get_index());
}

}
