/*
 * Builds listing text: four blanks per indentation level, none for negative levels, and items
 * joined by single blanks.
 */
#include "velka/kr/ps/common/text.hpp"

namespace velka::kr::ps {

std::string indent(int level) { return std::string(4 * std::size_t(std::max(level, 0)), ' '); }

std::string join(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        if (i)
            text += ' ';
        text += items[i];
    }
    return text;
}

}
