#include "dremo/planning/matching/match_tree_tuner.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace dremo::planning {

namespace {

/// Making a tree takes about the time of this many collection steps per test of its
/// conditions (sorting them into place), from thousands to hundreds of thousands of tests.
constexpr std::uint64_t build_steps_per_test = 8;
/// Candidates made per retune.
constexpr std::uint64_t num_candidates = 2;
/// Retuning waits until the collections so far cost this many times the candidates' trees,
/// so that a search that ends soon after pays little for it.
constexpr std::uint64_t payback = 4;

}

std::size_t MatchTreeTuner::sample_cost(const MatchTree& tree) const
{
    std::size_t steps = 0;
    for (std::size_t s = 0; s < num_samples(); ++s)
        steps += tree.cost({ m_words.data() + m_sample_offsets[s], m_sample_offsets[s + 1] - m_sample_offsets[s] });
    return steps;
}

bool MatchTreeTuner::measure(const MatchTree& current)
{
    m_current_cost = std::max<std::size_t>(sample_cost(current), 1);
    if (current.num_tests() == 0)
    {
        m_due_at = ~std::uint64_t(0);
        return false;
    }
    const auto per_state = double(m_current_cost) / double(num_samples());
    m_due_at = static_cast<std::uint64_t>(double(payback * num_candidates * build_steps_per_test * current.num_tests()) / per_state) + 1;
    return m_seen >= m_due_at;
}

std::optional<MatchTreeTuner::Choice> MatchTreeTuner::retune(const MatchTree& current,
                                                             std::span<const std::uint32_t> offsets,
                                                             std::span<const std::pair<std::uint32_t, bool>> tests,
                                                             std::size_t num_propositions)
{
    const auto current_cost = m_current_cost != 0 ? m_current_cost : std::max<std::size_t>(sample_cost(current), 1);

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

    // The share of its tests a sampled state passes: a test that seldom passes rules out
    // its items at once, so the tree is best to put it first. Shares are taken in eighths,
    // so that propositions that pass about as often keep their numbers' order, which
    // keeps the tests of one kind of item together.
    const auto samples = double(std::max<std::size_t>(num_samples(), 1));
    std::vector<std::pair<double, std::uint32_t>> passing;
    passing.reserve(num_propositions);
    for (std::uint32_t p = 0; p < num_propositions; ++p)
    {
        const auto uses = wanted_true[p] + wanted_false[p];
        const auto share = held[p] / samples;
        const auto pass = uses == 0 ? 2.0 : (wanted_true[p] * share + wanted_false[p] * (1.0 - share)) / uses;
        passing.emplace_back(std::floor(pass * 8), p);
    }
    std::vector<std::vector<std::uint32_t>> candidates;
    candidates.push_back(ranks_by_key(std::move(passing), num_propositions));
    candidates.emplace_back(num_propositions);
    std::iota(candidates.back().begin(), candidates.back().end(), 0);

    std::optional<Choice> best;
    // A new tree must save a tenth of the steps: equal orders are not worth making again.
    auto best_cost = current_cost - current_cost / 10;
    for (auto& rank : candidates)
    {
        MatchTree tree(offsets, { tests.begin(), tests.end() }, rank);
        const auto cost = sample_cost(tree);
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
    m_current_cost = 0;
    m_due_at = 0;
}

}
