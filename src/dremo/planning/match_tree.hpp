#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace dremo::planning {

/// Decision tree over propositions that yields the items whose conditions hold,
/// without looking at the other items. A condition is a list of (proposition,
/// required value) sorted by proposition.
class MatchTree
{
public:
    using Condition = std::vector<std::pair<std::uint32_t, bool>>;

    MatchTree() = default;
    explicit MatchTree(const std::vector<Condition>& conditions);

    /// Appends to `out` the items whose conditions hold, in no particular order.
    /// Proposition p holds when bit p % 64 of words[p / 64] is set; words past the end
    /// of `words` are all false.
    void collect(std::span<const std::uint64_t> words, std::vector<std::uint32_t>& out) const
    {
        if (m_nodes.empty())
            return;
        collect_from(m_root, words, out);
    }

    std::size_t num_nodes() const noexcept { return m_nodes.size(); }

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

    static std::uint64_t word_at(std::span<const std::uint64_t> words, std::size_t w) noexcept
    {
        return w < words.size() ? words[w] : 0;
    }

    void collect_from(std::int32_t n, std::span<const std::uint64_t> words, std::vector<std::uint32_t>& out) const
    {
        while (n != none)
        {
            const auto& node = m_nodes[n];
            // One at a time: the common growth path stays inline in the walk.
            for (std::uint32_t i = 0; i < node.num_items; ++i)
                out.push_back(m_items[node.first_item + i]);
            if (node.num_groups != 0)
            {
                for (std::uint32_t g = node.first_group; g < node.first_group + node.num_groups; ++g)
                {
                    const auto& group = m_groups[g];
                    for (auto bits = word_at(words, group.word) & group.mask; bits != 0; bits &= bits - 1)
                    {
                        const auto below = group.mask & ((bits & -bits) - 1);
                        collect_from(m_fan_children[group.first_child + static_cast<std::uint32_t>(std::popcount(below))], words, out);
                    }
                }
            }
            else if (node.on_true != none || node.on_false != none)
            {
                const bool holds = ((word_at(words, node.proposition / 64) >> (node.proposition % 64)) & 1) != 0;
                const auto next = holds ? node.on_true : node.on_false;
                if (next != none)
                    collect_from(next, words, out);
            }
            n = node.on_any;
        }
    }

    void make_fans();

    std::int32_t m_root = 0;
    std::vector<Node> m_nodes;
    std::vector<std::uint32_t> m_items;
    std::vector<FanGroup> m_groups;
    std::vector<std::int32_t> m_fan_children;
};

}
