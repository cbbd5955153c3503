// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Program texts that many suites expect: the new program's template and lines joined as the
// editor writes them.
namespace programTexts {

inline const std::string kTemplateStart = "()\r\nprgm\r\n";
inline const std::string kTemplateEnd = "\r\nendprgm";
// The whole template, the caret placed on its empty line at kTemplateStart's size.
inline const std::string kTemplate = kTemplateStart + kTemplateEnd;

// Each text followed by a line break.
inline std::string lines(std::initializer_list<std::string_view> texts)
{
    std::string joined;
    for (std::string_view text : texts)
        joined.append(text).append("\r\n");
    return joined;
}

} // namespace programTexts
