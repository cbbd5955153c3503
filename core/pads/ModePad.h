// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/CommandPad.h"

#include <span>
#include <string>
#include <string_view>

// Each caption sets one calculator mode to one value with a setmode call; the caret stays after it.
namespace qarmel {

struct ModeSetting {
    int column;
    std::string_view group; // the heading above the caption; empty for a caption of its own
    std::string_view caption;
    std::string_view modeName;
    std::string_view value;
};

std::span<const ModeSetting> modeSettings();

// setmode("name","value")
std::string setmodeCall(const ModeSetting &setting);

// One command per setting, in the same order, inserting its setmode call.
const CommandPad &modePad();

} // namespace qarmel
