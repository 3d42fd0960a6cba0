#pragma once

#include "common/to_uint.hpp"
#include "dremo/planning/interrupt.hpp"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace velka::graphs::color_refinement {

/// The round scheme shared by colour refinement and Weisfeiler-Leman. `colors` holds one
/// colour per item (vertex or tuple) and is refined in place until a round changes no colour;
/// `make_signature(item, colors, signature)` describes an item under the current colouring.
/// Each round appends to `round_summaries` its distinct signatures in ascending order with
/// their counts; an item's next colour is the position of its signature in that summary.
/// `to_summary` turns the signature an item is sorted by into the one the summary shows; it
/// must preserve order and equality.
template<typename Signature, typename SummarySignature, typename MakeSignature, typename ToSummary>
void refine_colors(std::vector<std::uint32_t>& colors,
                   MakeSignature&& make_signature,
                   ToSummary&& to_summary,
                   std::vector<std::vector<std::pair<SummarySignature, std::uint64_t>>>& round_summaries)
{
    const auto num_items = colors.size();
    std::vector<std::uint32_t> next_colors(num_items);
    std::vector<std::pair<std::uint64_t, Signature>> entries;
    entries.reserve(num_items);

    while (true)
    {
        entries.clear();
        for (std::uint64_t item = 0; item < num_items; ++item)
        {
            dremo::planning::poll_interrupt();
            entries.emplace_back(item, Signature {});
            make_signature(item, colors, entries.back().second);
        }
        std::sort(entries.begin(),
                  entries.end(),
                  [](const auto& lhs, const auto& rhs)
                  {
                      if (const auto order = lhs.second <=> rhs.second; order != 0)
                          return order < 0;
                      return lhs.first < rhs.first;
                  });

        // Equal signatures are adjacent after sorting, so the position of a signature in the
        // summary is the colour a table numbering signatures by first appearance would give.
        auto& summary = round_summaries.emplace_back();
        bool changed = false;
        for (std::size_t i = 0; i < entries.size(); ++i)
        {
            const auto& [item, signature] = entries[i];
            if (i > 0 && entries[i - 1].second == signature)
                ++summary.back().second;
            else
                summary.emplace_back(to_summary(signature), 1);
            const auto color = quon::to_uint_checked(summary.size() - 1);
            next_colors[item] = color;
            changed = changed || color != colors[item];
        }
        if (!changed)
            return;
        colors.swap(next_colors);
    }
}

}
