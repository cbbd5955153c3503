// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/PadCommand.h"

#include <span>
#include <string_view>

// A pad as a generic widget reads it: its title, its commands (a label's index selects one) and
// where the captions stand.
namespace qarmel {

enum class PadCellKind {
    Command, // the caption of commands[command]
    Heading, // a drawn, unclickable group heading
    Gap, // one empty row
};

struct PadCell {
    int column = 0;
    PadCellKind kind = PadCellKind::Command;
    int command = 0;
    std::string_view heading;
    int rows = 1; // a caption of two lines covers two rows
};

constexpr PadCell commandCell(int column, int command, int rows = 1)
{
    return {column, PadCellKind::Command, command, {}, rows};
}

constexpr PadCell headingCell(int column, std::string_view heading)
{
    return {column, PadCellKind::Heading, 0, heading, 1};
}

constexpr PadCell gapCell(int column)
{
    return {column, PadCellKind::Gap, 0, {}, 1};
}

struct CommandPad {
    std::string_view title;
    std::span<const PadCommand> commands;
    // Column by column, top to bottom. Empty: one column of all commands in table order.
    std::span<const PadCell> layout;
};

} // namespace qarmel
