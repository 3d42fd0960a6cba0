#include "dremo/planning/match_tree.hpp"

#include <algorithm>
#include <utility>

namespace dremo::planning {

MatchTree::MatchTree(std::vector<Condition> conditions, std::span<const std::uint32_t> rank)
{
    // Each condition in test order; an atom required both true and false reaches no
    // item, and the tree tests it twice.
    const auto before = [rank](const std::pair<std::uint32_t, bool>& a, const std::pair<std::uint32_t, bool>& b) {
        if (!rank.empty() && rank[a.first] != rank[b.first])
            return rank[a.first] < rank[b.first];
        return a < b;
    };
    for (auto& condition : conditions)
    {
        std::sort(condition.begin(), condition.end(), before);
        condition.erase(std::unique(condition.begin(), condition.end()), condition.end());
    }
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
        // first proposition in test order that they test next.
        const auto first_item = static_cast<std::uint32_t>(m_items.size());
        std::uint32_t proposition = 0xFFFFFFFF;
        bool any_left = false;
        for (const auto& [item, pos] : current.items)
        {
            if (pos == conditions[item].size())
                m_items.push_back(item);
            else if (const auto p = conditions[item][pos].first; !any_left || before({ p, false }, { proposition, false }))
            {
                any_left = true;
                proposition = p;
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
    make_fans();
}

void MatchTree::make_fans()
{
    // Shorter runs walk as fast node by node.
    constexpr std::size_t min_run = 4;
    const auto joins_run = [&](std::int32_t n) {
        const auto& node = m_nodes[n];
        return node.num_items == 0 && node.num_groups == 0 && node.on_false == none && node.on_true != none;
    };
    std::vector<std::int32_t> run;
    // What a link to n should point to: a new fan node for a long enough run starting at n, else n.
    const auto resolve = [&](std::int32_t n) -> std::int32_t {
        run.clear();
        for (auto m = n; m != none && joins_run(m); m = m_nodes[m].on_any)
            run.push_back(m);
        if (run.size() < min_run)
            return n;
        Node fan;
        fan.first_group = static_cast<std::uint32_t>(m_groups.size());
        fan.on_any = m_nodes[run.back()].on_any;
        // The fan finds its propositions by word: in number order, each word's are adjacent.
        std::sort(run.begin(), run.end(), [&](std::int32_t a, std::int32_t b) { return m_nodes[a].proposition < m_nodes[b].proposition; });
        for (const auto m : run)
        {
            const auto p = m_nodes[m].proposition;
            if (m_groups.size() == fan.first_group || m_groups.back().word != p / 64)
                m_groups.push_back({ p / 64, static_cast<std::uint32_t>(m_fan_children.size()), 0 });
            m_groups.back().mask |= std::uint64_t(1) << (p % 64);
            m_fan_children.push_back(m_nodes[m].on_true);
        }
        fan.num_groups = static_cast<std::uint32_t>(m_groups.size()) - fan.first_group;
        m_nodes.push_back(fan);
        return static_cast<std::int32_t>(m_nodes.size() - 1);
    };
    m_root = resolve(0);
    std::vector<std::int32_t> stack { m_root };
    while (!stack.empty())
    {
        const auto n = stack.back();
        stack.pop_back();
        // resolve appends to m_nodes and m_fan_children: callers store the result
        // rather than hold a reference into them across the call.
        const auto relinked = [&](std::int32_t link) {
            if (link == none)
                return link;
            link = resolve(link);
            stack.push_back(link);
            return link;
        };
        if (m_nodes[n].num_groups != 0)
        {
            const auto& last = m_groups[m_nodes[n].first_group + m_nodes[n].num_groups - 1];
            const auto end = last.first_child + quon::count_bits(last.mask);
            for (auto c = m_groups[m_nodes[n].first_group].first_child; c < end; ++c)
            {
                const auto child = relinked(m_fan_children[c]);
                m_fan_children[c] = child;
            }
        }
        else
        {
            const auto on_true = relinked(m_nodes[n].on_true);
            m_nodes[n].on_true = on_true;
            const auto on_false = relinked(m_nodes[n].on_false);
            m_nodes[n].on_false = on_false;
        }
        const auto on_any = relinked(m_nodes[n].on_any);
        m_nodes[n].on_any = on_any;
    }
}

}
