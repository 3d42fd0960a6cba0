#pragma once

#include "common/bits.hpp"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace dremo::planning {

/// The ranks of propositions for a tree's test order from (key, proposition) pairs: the
/// lower key first, then the lower number. Propositions not listed rank 0.
std::vector<std::uint32_t> ranks_by_key(std::vector<std::pair<double, std::uint32_t>> keyed, std::size_t num_propositions);

/// Decision tree over propositions that yields the items whose conditions hold,
/// without looking at the other items. A condition is a list of (proposition,
/// required value). The tree tests propositions in the order of their `rank`
/// (lower first, then lower numbers; no ranks: by number), so that ranking the
/// propositions a state seldom holds first rules most items out at the first tests.
class MatchTree
{
public:
    MatchTree() = default;
    /// The conditions one after another: item i's tests are tests[offsets[i] .. offsets[i + 1]).
    MatchTree(std::span<const std::uint32_t> offsets, std::vector<std::pair<std::uint32_t, bool>> tests, std::span<const std::uint32_t> rank);

    /// Appends to `out` the items whose conditions hold, in no particular order.
    /// `holds(p)` tells whether proposition p holds; `word(w)` gives the same for the
    /// propositions 64 w to 64 w + 63 as the bits of one word.
    template<typename Holds, typename Word>
    void collect(const Holds& holds, const Word& word, std::vector<std::uint32_t>& out) const
    {
        if (m_nodes.empty())
            return;
        collect_from(m_root, holds, word, out);
    }

    /// The same, where proposition p holds when bit p % 64 of words[p / 64] is set; words
    /// past the end of `words` are all false.
    void collect(std::span<const std::uint64_t> words, std::vector<std::uint32_t>& out) const
    {
        const auto word = [words](std::size_t w) { return w < words.size() ? words[w] : std::uint64_t(0); };
        collect([&word](std::uint32_t p) { return ((word(p / 64) >> (p % 64)) & 1) != 0; }, word, out);
    }

    /// What collecting costs on states given as `collect(words, ...)` takes them, state s in
    /// words[offsets[s] .. offsets[s + 1]), in steps: the nodes it visits and the words its
    /// fans read. Items yielded are not counted (any test order yields the same). Stops
    /// after the state that takes the sum to `bound` or past it.
    std::size_t cost(std::span<const std::uint64_t> words, std::span<const std::size_t> offsets, std::size_t bound = ~std::size_t(0)) const;

    std::size_t num_nodes() const noexcept { return m_nodes.size(); }
    /// The tests of the conditions the tree was made from, counting repeats.
    std::size_t num_tests() const noexcept { return m_num_tests; }
    /// One past the highest proposition the tree tests (0 if none).
    std::size_t num_propositions() const noexcept { return m_num_propositions; }

private:
    static constexpr std::int32_t none = -1;

    /// A test node splits on `proposition`. A fan node (num_groups > 0) stands for a run
    /// of test nodes joined by on_any, each with only an on_true subtree: it finds the
    /// propositions that hold a word at a time instead of testing them one by one.
    struct Node
    {
        std::uint32_t proposition = 0;
        std::int32_t on_true = none;
        std::int32_t on_false = none;
        std::int32_t on_any = none;
        std::uint32_t first_item = 0;
        std::uint32_t num_items = 0;
        std::uint32_t first_group = 0;
        std::uint32_t num_groups = 0;
    };

    /// The fan's propositions within one word; their subtrees follow from `first_child`
    /// in the order of their bits.
    struct FanGroup
    {
        std::uint32_t word = 0;
        std::uint32_t first_child = 0;
        std::uint64_t mask = 0;
    };

    template<typename Holds, typename Word>
    void collect_from(std::int32_t n, const Holds& holds, const Word& word, std::vector<std::uint32_t>& out) const
    {
        while (n != none)
        {
            const auto& node = m_nodes[n];
            // One at a time: the common growth path stays inline in the walk.
            for (std::uint32_t i = 0; i < node.num_items; ++i)
                out.push_back(m_items[node.first_item + i]);
            if (node.on_true != none || node.on_false != none)
            {
                const auto next = holds(node.proposition) ? node.on_true : node.on_false;
                if (next != none)
                    collect_from(next, holds, word, out);
            }
            else if (node.num_groups != 0)
            {
                for (std::uint32_t g = node.first_group; g < node.first_group + node.num_groups; ++g)
                {
                    const auto& group = m_groups[g];
                    for (auto bits = word(group.word) & group.mask; bits != 0; bits &= bits - 1)
                    {
                        const auto below = group.mask & ((bits & -bits) - 1);
                        collect_from(m_fan_children[group.first_child + quon::count_bits(below)], holds, word, out);
                    }
                }
            }
            n = node.on_any;
        }
    }

    void build(std::span<const std::uint32_t> offsets, std::vector<std::pair<std::uint32_t, bool>> tests, std::span<const std::uint32_t> rank);
    void make_fans();

    std::int32_t m_root = 0;
    std::size_t m_num_tests = 0;
    std::size_t m_num_propositions = 0;
    std::vector<Node> m_nodes;
    std::vector<std::uint32_t> m_items;
    std::vector<FanGroup> m_groups;
    std::vector<std::int32_t> m_fan_children;
};

}
