#pragma once

#include <cctype>
#include <string>

/// A problem path as a test name: every character that is not a letter or digit becomes '_'.
inline std::string test_name(std::string name)
{
    for (auto& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}
