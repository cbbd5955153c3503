// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/LineEdits.h"

#include <algorithm>

namespace qarmel {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

std::vector<std::string_view> linesOf(std::string_view program)
{
    std::vector<std::string_view> lines;
    // Splits on "\r\n" only, so n line breaks give n + 1 lines and an empty program gives one
    // empty line; the views point into `program`.
    for (std::size_t start = 0;;) {
        const std::size_t end = program.find(kLineBreak, start);
        if (end == std::string_view::npos) {
            lines.push_back(program.substr(start));
            return lines;
        }
        lines.push_back(program.substr(start, end - start));
        start = end + kLineBreak.size();
    }
}

std::size_t sharedEnd(std::string_view a, std::string_view b)
{
    const std::size_t most = std::min(a.size(), b.size());
    std::size_t shared = 0;
    // Counts equal codes from the back, at most the shorter length: "abcx" and "zcx" share 2.
    while (shared < most && a[a.size() - 1 - shared] == b[b.size() - 1 - shared])
        ++shared;
    return shared;
}

std::size_t sharedStart(std::string_view a, std::string_view b)
{
    return static_cast<std::size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

// The one edit of a line that keeps what it shares with its new self at the end, then at the start.
LineEdit lineEdit(int line, std::string_view was, std::string_view becomes)
{
    // The shared end is removed before the shared start is measured, so the two never overlap:
    // "aa" becoming "aaa" shares 2 at the end, leaving "" and "a", so the edit inserts "a" at
    // column 0.
    const std::size_t end = sharedEnd(was, becomes);
    was.remove_suffix(end);
    becomes.remove_suffix(end);
    const std::size_t start = sharedStart(was, becomes);
    return {{line, static_cast<int>(start)}, {line, static_cast<int>(was.size())}, becomes.substr(start)};
}

} // namespace

std::vector<LineEdit> lineEdits(std::string_view before, std::string_view after)
{
    const std::vector<std::string_view> was = linesOf(before);
    const std::vector<std::string_view> becomes = linesOf(after);
    const std::size_t fewer = std::min(was.size(), becomes.size());
    std::size_t head = 0;
    // Lines equal at the start; the tail below is bounded by fewer - head, so on the shorter side
    // a line is never counted both as shared start and as shared end.
    while (head < fewer && was[head] == becomes[head])
        ++head;
    std::size_t tail = 0;
    while (tail < fewer - head && was[was.size() - 1 - tail] == becomes[becomes.size() - 1 - tail])
        ++tail;

    std::vector<LineEdit> edits;
    // With the same line count, each changed line between the shared start and end gets its own
    // edit, in line order.
    if (was.size() == becomes.size()) {
        for (std::size_t line = head; line < was.size() - tail; ++line) {
            if (was[line] != becomes[line])
                edits.push_back(lineEdit(static_cast<int>(line), was[line], becomes[line]));
        }
        return edits;
    }
    // The differing lines with the line break after them; when no line is shared at the end and one
    // side's lines are all shared at the start, the line break before them instead.
    const auto startOf = [](std::string_view program, const std::vector<std::string_view> &lines, std::size_t line) {
        // The line's offset in the program, from its view's pointer; valid because linesOf returns
        // views into that same program.
        return static_cast<std::size_t>(lines[line].data() - program.data());
    };
    const auto endOf = [&](std::string_view program, const std::vector<std::string_view> &lines, std::size_t line) {
        return startOf(program, lines, line) + lines[line].size();
    };
    const bool breakBefore = tail == 0 && head == fewer;
    const std::size_t from = breakBefore ? endOf(after, becomes, head - 1) : startOf(after, becomes, head);
    // With lines shared at the end, the taken text stops at the start of the first of them, so it
    // still holds the line break before it.
    const std::size_t to = tail > 0 ? startOf(after, becomes, becomes.size() - tail) : after.size();
    const auto place = [](std::size_t line, std::size_t column) {
        return LinePlace{static_cast<int>(line), static_cast<int>(column)};
    };
    const LinePlace start = breakBefore ? place(head - 1, was[head - 1].size()) : place(head, 0);
    // The replaced range in `before` mirrors from and to in `after`: up to the first shared end
    // line, or to the end of the last line.
    const LinePlace end = tail > 0 ? place(was.size() - tail, 0) : place(was.size() - 1, was.back().size());
    edits.push_back({start, end, after.substr(from, to - from)});
    return edits;
}

} // namespace qarmel
