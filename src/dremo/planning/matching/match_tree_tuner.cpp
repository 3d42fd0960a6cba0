#include "dremo/planning/matching/match_tree_tuner.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace dremo::planning {

namespace {

/// Making a tree takes up to the time of this many collection steps per test of its
/// conditions (sorting them into place; 9 on gripper, 27 on folding).
constexpr std::uint64_t build_steps_per_test = 32;
/// Candidates made per retune.
constexpr std::uint64_t num_candidates = 2;
/// Retuning waits until the collections so far cost this many times the candidates' trees,
/// so that a search that ends soon after pays little for it.
constexpr std::uint64_t payback = 4;

}

std::size_t MatchTreeTuner::sample_cost(const MatchTree& tree, std::size_t bound) const
{
    return tree.cost(m_words, m_sample_offsets, bound);
}

bool MatchTreeTuner::measure(const MatchTree& current)
{
    if (current.num_tests() == 0)
    {
        m_due_at = ~std::uint64_t(0);
        m_measured = true;
        return false;
    }
    // When to retune needs only the scale of a collection: a few states tell it. Measuring
    // polls for interrupts: until it is done, the sample stays unmeasured.
    const auto probed = std::max<std::size_t>(num_samples() / 8, 1);
    const auto cost = current.cost(m_words, std::span(m_sample_offsets).first(probed + 1));
    const auto per_state = double(std::max<std::size_t>(cost, 1)) / double(probed);
    m_due_at = static_cast<std::uint64_t>(double(payback * num_candidates * build_steps_per_test * current.num_tests()) / per_state) + 1;
    m_measured = true;
    return m_seen >= m_due_at;
}

std::optional<MatchTreeTuner::Choice> MatchTreeTuner::retune(const MatchTree& current,
                                                             std::span<const std::uint32_t> offsets,
                                                             std::span<const std::pair<std::uint32_t, bool>> tests,
                                                             std::size_t num_propositions)
{
    const auto current_cost = std::max<std::size_t>(sample_cost(current), 1);

    // How often each proposition held in the sample, and how many tests want it true and false.
    std::vector<std::uint32_t> held(num_propositions, 0);
    for (std::size_t s = 0; s < num_samples(); ++s)
        for (auto w = m_sample_offsets[s]; w < m_sample_offsets[s + 1]; ++w)
            for (auto bits = m_words[w]; bits != 0; bits &= bits - 1)
            {
                const auto p = (w - m_sample_offsets[s]) * 64 + std::size_t(std::countr_zero(bits));
                if (p < num_propositions)
                    ++held[p];
            }
    std::vector<std::uint32_t> wanted_true(num_propositions, 0), wanted_false(num_propositions, 0);
    for (const auto& [p, value] : tests)
        ++(value ? wanted_true : wanted_false)[p];

    // Two orders that do not lean on the numbering's accidents. The tests most items share
    // first: one test rules out or admits many items at once. Among propositions as widely
    // shared, those the sampled states pass least often, which rule out their items soonest
    // (shares in eighths, so that propositions that pass about as often keep their numbers'
    // order, which keeps the tests of one kind of item together). Passing shares alone are
    // not a candidate: an atom no sampled state held (a ball in the other room early on)
    // would go first, and cost most once the search reaches states that hold it. Then
    // number order.
    const auto samples = double(std::max<std::size_t>(num_samples(), 1));
    std::vector<std::pair<double, std::uint32_t>> shared;
    shared.reserve(num_propositions);
    for (std::uint32_t p = 0; p < num_propositions; ++p)
    {
        const auto uses = wanted_true[p] + wanted_false[p];
        const auto share = held[p] / samples;
        const auto pass = uses == 0 ? 1.0 : (wanted_true[p] * share + wanted_false[p] * (1.0 - share)) / uses;
        shared.emplace_back(-double(uses) * 16 + std::floor(pass * 8), p);
    }
    std::vector<std::vector<std::uint32_t>> candidates;
    candidates.push_back(ranks_by_key(std::move(shared), num_propositions));
    candidates.emplace_back(num_propositions);
    std::iota(candidates.back().begin(), candidates.back().end(), 0);

    std::optional<Choice> best;
    // A new tree must save a tenth of the steps: equal orders are not worth making again.
    auto best_cost = current_cost - current_cost / 10;
    for (auto& rank : candidates)
    {
        MatchTree tree(offsets, { tests.begin(), tests.end() }, rank);
        const auto cost = sample_cost(tree, best_cost);
        if (cost < best_cost)
        {
            best_cost = cost;
            best = Choice { std::move(rank), std::move(tree) };
        }
    }

    ++m_round;
    restart();
    return best;
}

void MatchTreeTuner::restart()
{
    m_words.clear();
    m_sample_offsets.assign(1, 0);
    m_until_sample = 1;
    m_full = false;
    m_measured = false;
    m_due_at = 0;
}

}
