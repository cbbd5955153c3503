// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

namespace qarmel {

// A place in a program by its line and column, both from 0; a column counts calculator codes.
struct LinePlace {
    int line = 0;
    int column = 0;
    friend bool operator==(const LinePlace &, const LinePlace &) = default;
};

// One change of a program: the codes from `from` up to `to` become `inserted`.
struct LineEdit {
    LinePlace from;
    LinePlace to;
    std::string_view inserted;
};

// The edits that turn `before` into `after` ("\r\n" line breaks), in program order, touching only
// what differs: lines both share at the start and the end are left alone; when the line count
// stays, each changed line gets one edit of the part between what it shares with its old self at
// its end and at its start (so re-indenting a line inserts or removes spaces at its start), and
// otherwise the differing lines are replaced in one edit. `inserted` points into `after`.
std::vector<LineEdit> lineEdits(std::string_view before, std::string_view after);

} // namespace qarmel
