#pragma once

#include "dremo/planning/matching/match_tree.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace dremo::planning {

/// Chooses a match tree's test order by what collecting costs on the states the tree
/// sees, rather than by one rule fixed before any state is seen. The tree's owner shows
/// it every state it collects for (`observe`: a count, and for a sample of them a copy
/// of the words); once a sample is full and the collections so far have cost more than
/// making a few trees would, `due` says so, and `retune` makes trees under candidate
/// orders and measures each (MatchTree::cost) on the sampled states against the current
/// tree, keeping the cheapest. The candidates: the tests most items share first (then
/// those sampled states pass least often), and by number. It retunes a bounded number of
/// times, each later sample spread over more states.
class MatchTreeTuner
{
public:
    /// A cheaper tree than the current one, and the ranks it tests its propositions by.
    struct Choice
    {
        std::vector<std::uint32_t> rank;
        MatchTree tree;
    };

    /// Shows a state the tree collects for, as the tree reads it: `word(w)` gives
    /// propositions 64 w to 64 w + 63, for w below `num_words`.
    template<typename Word>
    void observe(const Word& word, std::size_t num_words)
    {
        ++m_seen;
        if (m_round == num_rounds || m_full || --m_until_sample != 0)
            return;
        m_until_sample = stride(m_round);
        for (std::size_t w = 0; w < num_words; ++w)
            m_words.push_back(word(w));
        m_sample_offsets.push_back(m_words.size());
        m_full = num_samples() == sample_size(num_words);
    }

    /// Once a sample is full, measures `current` on it (once per sample) to learn when
    /// retuning pays; true when the collections so far have cost enough that trying other
    /// orders is worth making their trees. An interrupt while measuring leaves the sample
    /// unmeasured, to be measured at the next call.
    bool measure_and_decide(const MatchTree& current) { return m_full && m_seen >= m_due_at && (m_measured || measure(current)); }

    /// Makes the candidates' trees over the conditions `current` was made from (item i's
    /// tests are tests[offsets[i] .. offsets[i + 1]), propositions below
    /// `num_propositions`); the cheapest on the sample if cheaper than `current` by a
    /// margin, else none. Starts the next round's sample either way.
    std::optional<Choice> retune(const MatchTree& current,
                                 std::span<const std::uint32_t> offsets,
                                 std::span<const std::pair<std::uint32_t, bool>> tests,
                                 std::size_t num_propositions);

    /// Drops the sample, for a tree whose propositions were numbered again; the round stays.
    void restart();

private:
    static constexpr std::size_t num_rounds = 3;
    static constexpr std::size_t max_sample_words = std::size_t(1) << 20;
    /// Every state at first, then one in 16, then one in 256: the first sample sees where the
    /// search starts, the later ones wider stretches of it, as the states it reaches drift.
    static constexpr std::size_t stride(std::size_t round) { return round == 0 ? 1 : (round == 1 ? 16 : 256); }
    /// 256 states, fewer (not below 32) where a state has many words.
    static std::size_t sample_size(std::size_t num_words)
    {
        const auto fits = max_sample_words / (num_words == 0 ? 1 : num_words);
        return fits < 32 ? 32 : (fits > 256 ? 256 : fits);
    }
    std::size_t num_samples() const { return m_sample_offsets.size() - 1; }
    /// Measures the current tree on the first eighth of the sample and sets when retuning
    /// pays; whether it does now. Marks the sample measured only once the measure is taken.
    bool measure(const MatchTree& current);
    /// Collecting with `tree` on every sampled state, in steps; once past `bound`, some number past it.
    std::size_t sample_cost(const MatchTree& tree, std::size_t bound = ~std::size_t(0)) const;

    std::size_t m_round = 0;
    std::size_t m_until_sample = 1;
    bool m_full = false;
    std::uint64_t m_seen = 0;
    std::vector<std::uint64_t> m_words;
    std::vector<std::size_t> m_sample_offsets { 0 };  ///< per sampled state, where its words start; then the end
    bool m_measured = false;
    std::uint64_t m_due_at = 0;  ///< states seen before retuning pays, once measured
};

}
