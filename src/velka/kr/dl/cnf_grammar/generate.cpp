#include "velka/kr/dl/cnf_grammar/generate.hpp"

#include "dremo/planning/interrupt.hpp"
#include "velka/kr/dl/cnf_grammar/convert.hpp"
#include "velka/kr/dl/language/walk.hpp"
#include "velka/kr/dl/semantics/denotation_repository.hpp"
#include "velka/kr/dl/semantics/evaluate.hpp"
#include "velka/kr/dl/semantics/kind_evaluation.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velka::kr::dl::cnf_grammar::base {
namespace {

using Clock = std::chrono::steady_clock;
using FeatureRepository = dl::BasicConstructorRepository<BaseFamilyTag>;

template<typename C>
constexpr std::uint32_t category_number = quon::index_of_v<C, Categories>;

/// A kept feature: its constructor in the output repository.
struct Feature
{
    std::uint32_t output_index;
};

class OutOfTime
{
};

/// The features a non-terminal holds, by size; each feature at most once.
struct Holdings
{
    // A deque: growing it keeps the lists of smaller sizes in place while they are read.
    std::deque<std::vector<std::uint32_t>> by_size;
    std::unordered_set<std::uint32_t> held;

    const std::vector<std::uint32_t>& at(std::size_t size) const
    {
        static const std::vector<std::uint32_t> none;
        return size < by_size.size() ? by_size[size] : none;
    }

    bool add(std::size_t size, std::uint32_t feature)
    {
        if (!held.insert(feature).second)
            return false;
        if (by_size.size() <= size)
            by_size.resize(size + 1);
        by_size[size].push_back(feature);
        return true;
    }
};

template<typename Tag>
class Generator
{
public:
    Generator(const GrammarView& grammar, const std::vector<dremo::planning::StateView<Tag>>& states, FeatureRepository& output, const GenerateOptions& options) :
        m_grammar(grammar.get_repository()),
        m_grammar_record(grammar.get_repository().get<Grammar<Family>>(grammar.get_index())),
        m_output(output),
        m_options(options),
        m_start(Clock::now()),
        m_denotations(semantics::DenotationRepositoryFactory().create())
    {
        // The facts of every state are read once and held together, so each state has its
        // own room for derived atoms; each state repository (each task) has its own
        // predicate positions.
        m_derived_atoms.resize(states.size());
        m_facts.reserve(states.size());
        for (std::size_t i = 0; i < states.size(); ++i)
        {
            auto& positions = m_positions[states[i].get_state_repository()->get_unique_number()];
            if (!positions)
                positions = std::make_unique<semantics::PredicatePositions>();
            m_facts.push_back(semantics::make_state_facts(states[i], *positions, m_derived_atoms[i]));
        }
        if (m_options.max_time)
            m_deadline = m_start + *m_options.max_time;
        std::size_t role_words = 0;
        for (const auto& facts : m_facts)
            role_words += std::max<std::size_t>(1, content_words<RoleTag>(facts.num_objects));
        m_content.resize(role_words);
    }

    GenerateResults run()
    {
        try
        {
            for (std::uint64_t size = 1; size <= m_options.max_syntactic_complexity; ++size)
            {
                quon::for_each_type(Categories {}, [&]<typename C>() { derive_level<C>(size); });
                close_substitutions(size);
            }
            m_results.status = GenerateStatus::COMPLETED;
        }
        catch (const OutOfTime&)
        {
            m_results.status = GenerateStatus::OUT_OF_TIME;
        }
        m_results.statistics.total_time = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - m_start);
        return std::move(m_results);
    }

private:
    static std::uint64_t key(std::uint32_t category, std::uint32_t non_terminal) { return (std::uint64_t(category) << 32) | non_terminal; }

    Holdings& holdings(std::uint64_t non_terminal) { return m_holdings[non_terminal]; }

    const std::vector<std::uint32_t>& held(std::uint64_t non_terminal, std::size_t size) const
    {
        static const std::vector<std::uint32_t> none;
        const auto it = m_holdings.find(non_terminal);
        return it == m_holdings.end() ? none : it->second.at(size);
    }

    template<typename C>
    void derive_level(std::uint64_t size)
    {
        for (const auto rule_index : m_grammar_record.template derivation_rules<C>())
        {
            const auto& rule = m_grammar.get<DerivationRule<Family, C>>(rule_index);
            m_grammar.get<Constructor<Family, C>>(rule.rhs).value.visit(
                [&](auto kind_index)
                {
                    using K = language::index_target_t<std::remove_cvref_t<decltype(kind_index)>>;
                    derive<C, K>(key(category_number<C>, rule.lhs.value), m_grammar.get<K>(kind_index), size);
                });
        }
    }

    /// Every candidate of size `size` that the kind record builds from the features of
    /// its argument non-terminals.
    template<typename C, typename K>
    void derive(std::uint64_t lhs, const quon::Data<K>& record, std::uint64_t size)
    {
        std::array<std::uint64_t, 3> arguments {};
        std::size_t num_arguments = 0;
        language::for_each_argument<K>(record,
                                       [&](auto argument)
                                       {
                                           using X = language::category_of_t<language::index_target_t<std::remove_cvref_t<decltype(argument)>>>;
                                           arguments[num_arguments++] = key(category_number<X>, argument.value);
                                       });
        if (num_arguments == 0)
        {
            if (size == 1)
                consider<C, K>(lhs, record, size, {});
            return;
        }
        if (size < 1 + num_arguments)
            return;
        // Sizes of the arguments: each at least 1, summing to size - 1.
        std::array<std::uint64_t, 3> sizes {};
        const auto budget = size - 1;
        const auto enumerate_sizes = [&](auto& self, std::size_t position, std::uint64_t left) -> void
        {
            if (position + 1 == num_arguments)
            {
                sizes[position] = left;
                combine<C, K>(lhs, record, size, arguments, sizes, num_arguments);
                return;
            }
            for (std::uint64_t s = 1; s + (num_arguments - position - 1) <= left; ++s)
            {
                sizes[position] = s;
                self(self, position + 1, left - s);
            }
        };
        enumerate_sizes(enumerate_sizes, 0, budget);
    }

    template<typename C, typename K>
    void combine(std::uint64_t lhs,
                 const quon::Data<K>& record,
                 std::uint64_t size,
                 const std::array<std::uint64_t, 3>& arguments,
                 const std::array<std::uint64_t, 3>& sizes,
                 std::size_t num_arguments)
    {
        std::array<const std::vector<std::uint32_t>*, 3> choices {};
        for (std::size_t i = 0; i < num_arguments; ++i)
        {
            choices[i] = &held(arguments[i], sizes[i]);
            if (choices[i]->empty())
                return;
        }
        std::array<std::size_t, 3> at {};
        std::array<std::uint32_t, 3> picked {};
        while (true)
        {
            for (std::size_t i = 0; i < num_arguments; ++i)
                picked[i] = (*choices[i])[at[i]];
            consider<C, K>(lhs, record, size, picked);
            // Next combination, the last argument fastest.
            std::size_t i = num_arguments;
            while (i > 0)
            {
                --i;
                if (++at[i] < choices[i]->size())
                    break;
                at[i] = 0;
                if (i == 0)
                    return;
            }
        }
    }

    /// Builds the candidate over the picked features, evaluates it and keeps or prunes it.
    /// Its arguments are kept features whose denotations in every state are interned, so
    /// each state applies the candidate's own kind to copies of them. The candidate's
    /// denotations are compared by content with the earlier features' and interned only
    /// when it is kept.
    template<typename C, typename K>
    void consider(std::uint64_t lhs, const quon::Data<K>& record, std::uint64_t size, const std::array<std::uint32_t, 3>& picked)
    {
        dremo::planning::poll_interrupt();
        if (m_deadline && Clock::now() >= *m_deadline)
            throw OutOfTime {};
        ++m_results.statistics.num_generated;

        using Target = dl::kind_t<BaseFamilyTag, C, typename language::KindOf<K>::tag>;
        using T = typename language::KindOf<K>::tag;
        const auto candidate = convert_kind_record<Target>(record,
                                                           [&](auto argument, std::size_t position)
                                                           {
                                                               using X = language::category_of_t<language::index_target_t<std::remove_cvref_t<decltype(argument)>>>;
                                                               return quon::Index<dl::Constructor<BaseFamilyTag, X>>(m_features[picked[position]].output_index);
                                                           });

        // The picked features in the order the kind reads them: concepts and roles apart.
        std::array<std::uint32_t, 3> concept_arguments {};
        std::array<std::uint32_t, 3> role_arguments {};
        std::size_t num_concepts = 0;
        std::size_t num_roles = 0;
        std::size_t position = 0;
        if constexpr (semantics::kind_evaluation::has_children<BaseFamilyTag, quon::Data<Target>>())
            semantics::kind_evaluation::for_each_child<BaseFamilyTag>(candidate,
                                                                      [&](std::uint8_t category, std::uint32_t)
                                                                      {
                                                                          if (category == category_number<ConceptTag>)
                                                                              concept_arguments[num_concepts++] = picked[position++];
                                                                          else
                                                                              role_arguments[num_roles++] = picked[position++];
                                                                      });
        semantics::kind_evaluation::Operands ops;
        for (std::size_t i = 0; i < num_concepts; ++i)
            ops.concepts[i] = &m_concept_operands[i];
        for (std::size_t i = 0; i < num_roles; ++i)
            ops.roles[i] = &m_role_operands[i];

        const auto num_states = m_facts.size();
        std::uint32_t* content = m_content.data();
        std::uint64_t hash = 0xcbf29ce484222325ull;
        for (std::size_t state = 0; state < num_states; ++state)
        {
            const auto& facts = m_facts[state];
            const auto n = facts.num_objects;
            const auto words = content_words<C>(n);
            for (std::size_t i = 0; i < num_concepts; ++i)
                copy_words(m_stored_words[0][m_signatures[std::size_t(concept_arguments[i]) * num_states + state]],
                           semantics::num_words(n),
                           n,
                           m_concept_operands[i]);
            for (std::size_t i = 0; i < num_roles; ++i)
                copy_words(m_stored_words[1][m_signatures[std::size_t(role_arguments[i]) * num_states + state]],
                           std::size_t(n) * semantics::num_words(n),
                           n,
                           m_role_operands[i]);
            if constexpr (std::is_same_v<C, ConceptTag>)
            {
                std::fill_n(content, words, 0u);
                semantics::kind_evaluation::evaluate_kind(C {}, T {}, candidate, facts, ops, semantics::BitsetSpan { content, n });
            }
            else if constexpr (std::is_same_v<C, RoleTag>)
            {
                auto& result = m_role_result;
                result.num_objects = n;
                if (result.bits.size() != words)
                    result.bits.resize(words);
                std::fill(result.bits.begin(), result.bits.end(), 0u);
                semantics::kind_evaluation::evaluate_kind(C {}, T {}, candidate, facts, ops, result);
                std::copy_n(result.bits.data(), words, content);
            }
            else
                *content = semantics::kind_evaluation::evaluate_kind(C {}, T {}, candidate, facts, ops, m_builder.get_scratch());
            for (std::size_t i = 0; i < words; ++i)
                hash = (hash ^ content[i]) * 0x100000001b3ull;
            content += words;
        }

        auto& same_hash = m_seen[category_number<C>][hash];
        for (const auto feature : same_hash)
            if (equal_content<C>(feature))
            {
                ++m_results.statistics.num_pruned;
                holdings(lhs).add(size, feature);
                return;
            }

        const auto output_index = m_output.get_or_create_constructor(candidate);
        intern_content<C>();
        const auto feature = static_cast<std::uint32_t>(m_features.size());
        m_features.push_back(Feature { output_index.value });
        same_hash.push_back(feature);
        holdings(lhs).add(size, feature);
        ++m_results.statistics.num_kept;
        results<C>().emplace_back(output_index, m_output.shared_from_this());
    }

    /// The number of words of the candidate's content in a state of n objects.
    template<typename C>
    static std::size_t content_words(std::uint32_t n) noexcept
    {
        if constexpr (std::is_same_v<C, ConceptTag>)
            return semantics::num_words(n);
        else if constexpr (std::is_same_v<C, RoleTag>)
            return std::size_t(n) * semantics::num_words(n);
        else
            return 1;
    }

    /// Copies stored words into an operand, which keeps its capacity from state to state.
    template<typename C>
    static void copy_words(const std::uint32_t* words, std::size_t count, std::uint32_t n, semantics::Denotation<C>& operand) noexcept
    {
        operand.num_objects = n;
        if (operand.bits.size() != count)
            operand.bits.resize(count);
        // Most concepts fit one word; a call to copy one word costs more than the copy.
        if (count == 1)
            operand.bits[0] = words[0];
        else
            std::copy_n(words, count, operand.bits.data());
    }

    /// Whether the candidate's content equals the stored denotations of a kept feature of its category in every state.
    template<typename C>
    bool equal_content(std::uint32_t feature) const
    {
        const auto num_states = m_facts.size();
        const auto* row = m_signatures.data() + std::size_t(feature) * num_states;
        const std::uint32_t* content = m_content.data();
        for (std::size_t state = 0; state < num_states; ++state)
        {
            const auto words = content_words<C>(m_facts[state].num_objects);
            if constexpr (std::is_same_v<C, ConceptTag> || std::is_same_v<C, RoleTag>)
            {
                const auto* stored = m_stored_words[category_number<C>][row[state]];
                if (words == 1 ? *content != *stored : !std::equal(content, content + words, stored))
                    return false;
            }
            else if (*content != m_stored_values[category_number<C> - 2][row[state]])
                return false;
            content += words;
        }
        return true;
    }

    /// Interns the candidate's denotation in every state and appends their indices as the
    /// new feature's row; a denotation stored for the first time gets its words or value
    /// in the tables that evaluation and comparison read.
    template<typename C>
    void intern_content()
    {
        const std::uint32_t* content = m_content.data();
        for (const auto& facts : m_facts)
        {
            const auto words = content_words<C>(facts.num_objects);
            auto& temporary = std::get<semantics::Denotation<C>>(m_interned);
            if constexpr (std::is_same_v<C, ConceptTag> || std::is_same_v<C, RoleTag>)
            {
                temporary.num_objects = facts.num_objects;
                temporary.bits.assign(content, content + words);
            }
            else
                temporary.value = *content;
            const auto created = m_denotations->get_or_create(temporary);
            const auto index = std::get<1>(created);
            if (std::get<2>(created))
            {
                const semantics::DenotationIndex<C> stored { index };
                if constexpr (std::is_same_v<C, ConceptTag>)
                    m_stored_words[0].push_back(m_denotations->get_concept_denotation_bits(stored).words);
                else if constexpr (std::is_same_v<C, RoleTag>)
                    m_stored_words[1].push_back(m_denotations->get_role_denotation_row(stored, 0).words);
                else
                    m_stored_values[category_number<C> - 2].push_back(std::uint32_t(m_denotations->get(stored).value));
            }
            m_signatures.push_back(index);
            content += words;
        }
    }

    template<typename C>
    auto& results()
    {
        if constexpr (std::is_same_v<C, ConceptTag>)
            return m_results.concepts;
        else if constexpr (std::is_same_v<C, RoleTag>)
            return m_results.roles;
        else if constexpr (std::is_same_v<C, BooleanTag>)
            return m_results.booleans;
        else
            return m_results.numericals;
    }

    /// Substitution rules, to a fixpoint (they may form cycles): a non-terminal holds the
    /// features of this size that the non-terminals it stands for hold.
    void close_substitutions(std::uint64_t size)
    {
        bool changed = true;
        while (changed)
        {
            changed = false;
            quon::for_each_type(Categories {},
                                [&]<typename C>()
                                {
                                    for (const auto rule_index : m_grammar_record.template substitution_rules<C>())
                                    {
                                        dremo::planning::poll_interrupt();
                                        const auto& rule = m_grammar.get<SubstitutionRule<Family, C>>(rule_index);
                                        const auto source = held(key(category_number<C>, rule.rhs.value), size);
                                        auto& target = holdings(key(category_number<C>, rule.lhs.value));
                                        for (const auto feature : source)
                                            changed |= target.add(size, feature);
                                    }
                                });
        }
    }

    const ConstructorRepository& m_grammar;
    const quon::Data<Grammar<Family>>& m_grammar_record;
    FeatureRepository& m_output;
    const GenerateOptions& m_options;
    Clock::time_point m_start;
    std::optional<Clock::time_point> m_deadline;

    semantics::Builder m_builder;
    std::shared_ptr<semantics::DenotationRepository> m_denotations;
    std::vector<std::uint32_t> m_signatures;  // one row of denotation indices per feature
    std::map<std::uint32_t, std::unique_ptr<semantics::PredicatePositions>> m_positions;
    std::vector<dremo::planning::DerivedAtomsBuffer> m_derived_atoms;
    std::vector<semantics::StateFacts> m_facts;

    std::vector<Feature> m_features;
    // The candidate being considered: its denotations in all states, state after state
    // (the words of a concept or role, the value of a boolean or numerical).
    std::vector<std::uint32_t> m_content;
    std::array<semantics::Denotation<ConceptTag>, 3> m_concept_operands;
    std::array<semantics::Denotation<RoleTag>, 3> m_role_operands;
    semantics::Denotation<RoleTag> m_role_result;
    std::tuple<semantics::Denotation<ConceptTag>, semantics::Denotation<RoleTag>, semantics::Denotation<BooleanTag>, semantics::Denotation<NumericalTag>> m_interned;
    // By denotation index: the words of each stored concept and role (the pool never moves
    // them) and the value of each stored boolean and numerical.
    std::array<std::vector<const std::uint32_t*>, 2> m_stored_words;
    std::array<std::vector<std::uint32_t>, 2> m_stored_values;
    std::array<std::unordered_map<std::uint64_t, std::vector<std::uint32_t>>, 4> m_seen;
    std::unordered_map<std::uint64_t, Holdings> m_holdings;
    GenerateResults m_results;
};

}

template<typename Tag>
GenerateResults generate(const GrammarView& grammar,
                         const std::vector<dremo::planning::StateView<Tag>>& states,
                         FeatureRepository& output,
                         const GenerateOptions& options)
{
    const auto* grammar_domain = grammar.get_repository().get_domain().get_formalism_repository().get();
    bool same_domain = false;
    for (const auto* r = output.get_formalism_repository().get(); r && grammar_domain && !same_domain; r = r->get_parent())
        same_domain = r == grammar_domain;
    if (!same_domain)
        throw std::invalid_argument("The grammar and the output constructor repository belong to different planning domains.");
    for (const auto& state : states)
        semantics::check_same_planning_domain(output, state);
    return Generator<Tag>(grammar, states, output, options).run();
}

template GenerateResults generate<dremo::planning::GroundTag>(const GrammarView&,
                                                              const std::vector<dremo::planning::StateView<dremo::planning::GroundTag>>&,
                                                              FeatureRepository&,
                                                              const GenerateOptions&);
template GenerateResults generate<dremo::planning::LiftedTag>(const GrammarView&,
                                                              const std::vector<dremo::planning::StateView<dremo::planning::LiftedTag>>&,
                                                              FeatureRepository&,
                                                              const GenerateOptions&);

}
