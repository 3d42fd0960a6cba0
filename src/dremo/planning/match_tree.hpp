#pragma once

#include <cstdint>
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
    template<typename Test>
    void collect(const Test& holds, std::vector<std::uint32_t>& out) const
    {
        if (m_nodes.empty())
            return;
        collect_from(0, holds, out);
    }

    std::size_t num_nodes() const noexcept { return m_nodes.size(); }

private:
    static constexpr std::int32_t none = -1;

    struct Node
    {
        std::uint32_t proposition = 0;
        std::int32_t on_true = none;
        std::int32_t on_false = none;
        std::int32_t on_any = none;
        std::uint32_t first_item = 0;
        std::uint32_t num_items = 0;
    };

    template<typename Test>
    void collect_from(std::int32_t n, const Test& holds, std::vector<std::uint32_t>& out) const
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
                    collect_from(next, holds, out);
            }
            n = node.on_any;
        }
    }

    std::vector<Node> m_nodes;
    std::vector<std::uint32_t> m_items;
};

}
