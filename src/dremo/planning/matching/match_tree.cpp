#include "dremo/planning/matching/match_tree.hpp"

#include "dremo/planning/interrupt.hpp"

#include <algorithm>
#include <utility>

namespace dremo::planning {

std::vector<std::uint32_t> ranks_by_key(std::vector<std::pair<double, std::uint32_t>> keyed, std::size_t num_propositions)
{
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::uint32_t> rank(num_propositions, 0);
    for (std::uint32_t r = 0; r < keyed.size(); ++r)
        rank[keyed[r].second] = r;
    return rank;
}

MatchTree::MatchTree(std::span<const std::uint32_t> offsets, std::vector<std::pair<std::uint32_t, bool>> tests, std::span<const std::uint32_t> rank)
{
    build(offsets, std::move(tests), rank);
}

void MatchTree::build(std::span<const std::uint32_t> offsets, std::vector<std::pair<std::uint32_t, bool>> tests, std::span<const std::uint32_t> rank)
{
    const auto num_items = offsets.empty() ? 0 : offsets.size() - 1;
    if (num_items == 0)
        return;
    m_num_tests = tests.size();
    for (const auto& [p, value] : tests)
        m_num_propositions = std::max<std::size_t>(m_num_propositions, std::size_t(p) + 1);
    // Each condition in test order; an atom required both true and false reaches no
    // item, and the tree tests it twice.
    const auto rank_of = [rank](std::uint32_t p) { return rank.empty() ? 0 : rank[p]; };
    std::vector<std::uint32_t> ends(num_items);
    for (std::size_t i = 0; i < num_items; ++i)
    {
        const auto first = tests.begin() + offsets[i];
        const auto last = tests.begin() + offsets[i + 1];
        std::sort(first, last, [&](const auto& a, const auto& b) {
            return rank_of(a.first) != rank_of(b.first) ? rank_of(a.first) < rank_of(b.first) : a < b;
        });
        ends[i] = static_cast<std::uint32_t>(std::unique(first, last) - tests.begin());
    }

    // The items that reach a node, each with its next test, are a range of one array,
    // sorted by that test: the node yields the items whose conditions are used up and
    // splits on the first test of the others; the items of each further test follow along
    // the node's on_any chain, and a test's items, advanced by one test, split into its
    // on_true and on_false subtrees. Nodes are made depth first (a node, its on_true,
    // on_false and on_any subtrees) from a stack rather than by recursion, so any depth
    // takes no native stack, and ranges are split in place.
    constexpr std::uint32_t used_up = 0xFFFFFFFF;
    struct Entry
    {
        std::uint32_t rank;  ///< of the next test's proposition, or `used_up`
        std::uint32_t proposition;
        bool value;
        std::uint32_t item;
        std::uint32_t next;  ///< in `tests`
    };
    const auto advance = [&](Entry& e) {
        if (e.next == ends[e.item])
        {
            e.rank = used_up;
            return;
        }
        const auto [p, v] = tests[e.next++];
        e.rank = rank_of(p);
        e.proposition = p;
        e.value = v;
    };
    std::vector<Entry> entries(num_items);
    for (std::uint32_t i = 0; i < num_items; ++i)
    {
        entries[i] = { 0, 0, false, i, offsets[i] };
        advance(entries[i]);
    }
    enum class Link : std::uint8_t { none, on_true, on_false, on_any };
    struct Pending
    {
        std::uint32_t begin;
        std::uint32_t end;
        std::int32_t parent;
        Link link;
        bool sorted;  ///< a rest of an on_any chain: no item used up, sorted by test
    };
    std::vector<Pending> pending { { 0, static_cast<std::uint32_t>(entries.size()), none, Link::none, false } };
    while (!pending.empty())
    {
        poll_interrupt();
        auto current = pending.back();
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
        const auto first = entries.begin() + current.begin;
        const auto last = entries.begin() + current.end;
        auto rest = first;
        if (!current.sorted)
        {
            // By test, true before false; the items used up last.
            std::sort(first, last, [](const Entry& a, const Entry& b) {
                if (a.rank != b.rank)
                    return a.rank < b.rank;
                if (a.proposition != b.proposition)
                    return a.proposition < b.proposition;
                if (a.value != b.value)
                    return a.value;
                return a.item < b.item;
            });
            auto used = last;
            while (used != first && (used - 1)->rank == used_up)
                --used;
            m_nodes[n].first_item = static_cast<std::uint32_t>(m_items.size());
            for (auto e = used; e != last; ++e)
                m_items.push_back(e->item);
            m_nodes[n].num_items = static_cast<std::uint32_t>(last - used);
            current.end = static_cast<std::uint32_t>(used - entries.begin());
        }
        const auto end = entries.begin() + current.end;
        if (rest == end)
            continue;
        const auto proposition = rest->proposition;
        auto group_end = rest;
        while (group_end != end && group_end->proposition == proposition && group_end->rank != used_up)
            ++group_end;
        auto true_end = rest;
        while (true_end != group_end && true_end->value)
            ++true_end;
        for (auto e = rest; e != group_end; ++e)
            advance(*e);
        m_nodes[n].proposition = proposition;
        const auto at = [&](auto it) { return static_cast<std::uint32_t>(it - entries.begin()); };
        // Pushed in reverse, so that on_true is made first.
        if (group_end != end)
            pending.push_back({ at(group_end), at(end), n, Link::on_any, true });
        if (true_end != group_end)
            pending.push_back({ at(true_end), at(group_end), n, Link::on_false, false });
        if (rest != true_end)
            pending.push_back({ at(rest), at(true_end), n, Link::on_true, false });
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

std::size_t MatchTree::cost(std::span<const std::uint64_t> words, std::span<const std::size_t> offsets, std::size_t bound) const
{
    if (m_nodes.empty())
        return 0;
    std::size_t steps = 0;
    // The nodes collect_from visits, in another order: on_any links and subtrees alike wait on the stack.
    std::vector<std::int32_t> stack;
    for (std::size_t s = 0; s + 1 < offsets.size() && steps < bound; ++s)
    {
        poll_interrupt();
        const auto state = words.subspan(offsets[s], offsets[s + 1] - offsets[s]);
        const auto word = [state](std::size_t w) { return w < state.size() ? state[w] : std::uint64_t(0); };
        stack.assign(1, m_root);
        while (!stack.empty())
        {
            const auto n = stack.back();
            stack.pop_back();
            const auto& node = m_nodes[n];
            ++steps;
            if (node.on_true != none || node.on_false != none)
            {
                const auto next = ((word(node.proposition / 64) >> (node.proposition % 64)) & 1) != 0 ? node.on_true : node.on_false;
                if (next != none)
                    stack.push_back(next);
            }
            else
                for (std::uint32_t g = node.first_group; g < node.first_group + node.num_groups; ++g)
                {
                    const auto& group = m_groups[g];
                    ++steps;
                    for (auto bits = word(group.word) & group.mask; bits != 0; bits &= bits - 1)
                        stack.push_back(m_fan_children[group.first_child + quon::count_bits(group.mask & ((bits & -bits) - 1))]);
                }
            if (node.on_any != none)
                stack.push_back(node.on_any);
        }
    }
    return steps;
}

}
