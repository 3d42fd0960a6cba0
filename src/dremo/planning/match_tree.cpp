#include "dremo/planning/match_tree.hpp"

#include <algorithm>
#include <utility>

namespace dremo::planning {

MatchTree::MatchTree(const std::vector<Condition>& conditions)
{
    using Items = std::vector<std::pair<std::uint32_t, std::uint32_t>>;  // (item, position in its condition)
    enum class Link : std::uint8_t { none, on_true, on_false, on_any };
    // A node still to make: the items that reach it, and its parent's link to it.
    struct Pending
    {
        Items items;
        std::int32_t parent;
        Link link;
    };
    if (conditions.empty())
        return;
    // Nodes are made in the order of a depth-first walk (a node, then its on_true, on_false
    // and on_any subtrees) from a stack of pending nodes rather than by recursion, so that
    // only the items of pending nodes are held, not those of every node on the path, and
    // any depth takes no native stack. With many conditions over many propositions the path
    // is as long as there are propositions, and holding its items took memory of the order
    // of propositions times conditions.
    Items root;
    root.reserve(conditions.size());
    for (std::uint32_t i = 0; i < conditions.size(); ++i)
        root.emplace_back(i, 0);
    std::vector<Pending> pending;
    pending.push_back({ std::move(root), none, Link::none });
    while (!pending.empty())
    {
        const Pending current = std::move(pending.back());
        pending.pop_back();
        const auto n = static_cast<std::int32_t>(m_nodes.size());
        m_nodes.emplace_back();
        switch (current.link)
        {
            case Link::on_true: m_nodes[current.parent].on_true = n; break;
            case Link::on_false: m_nodes[current.parent].on_false = n; break;
            case Link::on_any: m_nodes[current.parent].on_any = n; break;
            case Link::none: break;
        }

        // Items whose conditions are used up are yielded here; the others are split on the
        // smallest proposition they test next.
        const auto first_item = static_cast<std::uint32_t>(m_items.size());
        std::uint32_t proposition = 0xFFFFFFFF;
        bool any_left = false;
        for (const auto& [item, pos] : current.items)
        {
            if (pos == conditions[item].size())
                m_items.push_back(item);
            else
            {
                any_left = true;
                proposition = std::min(proposition, conditions[item][pos].first);
            }
        }
        m_nodes[n].first_item = first_item;
        m_nodes[n].num_items = static_cast<std::uint32_t>(m_items.size()) - first_item;
        if (!any_left)
            continue;

        Items on_true, on_false, on_any;
        for (const auto& [item, pos] : current.items)
        {
            if (pos == conditions[item].size())
                continue;
            const auto& [p, value] = conditions[item][pos];
            if (p != proposition)
                on_any.emplace_back(item, pos);
            else
                (value ? on_true : on_false).emplace_back(item, pos + 1);
        }
        m_nodes[n].proposition = proposition;
        // Pushed in reverse, so that on_true is made first.
        if (!on_any.empty())
            pending.push_back({ std::move(on_any), n, Link::on_any });
        if (!on_false.empty())
            pending.push_back({ std::move(on_false), n, Link::on_false });
        if (!on_true.empty())
            pending.push_back({ std::move(on_true), n, Link::on_true });
    }
}

}
