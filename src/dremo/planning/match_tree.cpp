#include "dremo/planning/match_tree.hpp"

#include <algorithm>

namespace dremo::planning {

MatchTree::MatchTree(const std::vector<Condition>& conditions)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> items;  // (item, position in its condition)
    for (std::uint32_t i = 0; i < conditions.size(); ++i)
        items.emplace_back(i, 0);
    if (!items.empty())
        build(conditions, items);
}

std::int32_t MatchTree::build(const std::vector<Condition>& conditions, std::vector<std::pair<std::uint32_t, std::uint32_t>>& items)
{
    const auto n = static_cast<std::int32_t>(m_nodes.size());
    m_nodes.emplace_back();

    // Items whose conditions are used up are yielded here.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> rest;
    const auto first_item = static_cast<std::uint32_t>(m_items.size());
    std::uint32_t proposition = 0xFFFFFFFF;
    for (const auto& [item, pos] : items)
    {
        if (pos == conditions[item].size())
            m_items.push_back(item);
        else
        {
            rest.emplace_back(item, pos);
            proposition = std::min(proposition, conditions[item][pos].first);
        }
    }
    m_nodes[n].first_item = first_item;
    m_nodes[n].num_items = static_cast<std::uint32_t>(m_items.size()) - first_item;
    if (rest.empty())
        return n;

    std::vector<std::pair<std::uint32_t, std::uint32_t>> on_true, on_false, on_any;
    for (const auto& [item, pos] : rest)
    {
        const auto& [p, value] = conditions[item][pos];
        if (p != proposition)
            on_any.emplace_back(item, pos);
        else
            (value ? on_true : on_false).emplace_back(item, pos + 1);
    }
    m_nodes[n].proposition = proposition;
    if (!on_true.empty())
    {
        const auto child = build(conditions, on_true);
        m_nodes[n].on_true = child;
    }
    if (!on_false.empty())
    {
        const auto child = build(conditions, on_false);
        m_nodes[n].on_false = child;
    }
    if (!on_any.empty())
    {
        const auto child = build(conditions, on_any);
        m_nodes[n].on_any = child;
    }
    return n;
}

}
