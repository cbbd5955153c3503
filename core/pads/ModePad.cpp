// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/ModePad.h"

#include <array>
#include <vector>

namespace qarmel {
namespace {

// Each row gives a layout column, a group heading, a caption, then the mode name and value that
// setmodeCall joins. The Degree row inserts setmode("Angle","DEGREE"); the Split Application row
// has an empty group and so gets no heading.
constexpr ModeSetting kSettings[] = {
    {0, "Graph", "Function", "Graph", "FUNCTION"},
    {0, "Graph", "Parametric", "Graph", "PARAMETRIC"},
    {0, "Graph", "Polar", "Graph", "POLAR"},
    {0, "Graph", "Sequence", "Graph", "SEQUENCE"},
    {0, "Graph", "3D", "Graph", "3D"},
    {0, "Graph", "Diff. Equations", "Graph", "DIFF EQUATIONS"},
    {0, "Angle", "Radian", "Angle", "RADIAN"},
    {0, "Angle", "Degree", "Angle", "DEGREE"},
    {0, "Exponential", "Normal", "Exponential Format", "NORMAL"},
    {0, "Exponential", "Scientific", "Exponential Format", "SCIENTIFIC"},
    {0, "Exponential", "Engineering", "Exponential Format", "ENGINEERING"},
    {1, "Complex", "Real", "Complex Format", "REAL"},
    {1, "Complex", "Rectangular", "Complex Format", "RECTANGULAR"},
    {1, "Complex", "Polar", "Complex Format", "POLAR"},
    {1, "Vector", "Rectangular", "Vector Format", "RECTANGULAR"},
    {1, "Vector", "Cylinderical", "Vector Format", "CYLINDERICAL"},
    {1, "Vector", "Spherical", "Vector Format", "SPHERICAL"},
    {1, "Pretty Print", "ON", "Pretty Print", "ON"},
    {1, "Pretty Print", "OFF", "Pretty Print", "OFF"},
    {1, "", "Split Application", "Split 1 App", ""},
    {2, "Exact/Approx", "Auto", "Exact/Approx", "AUTO"},
    {2, "Exact/Approx", "Exact", "Exact/Approx", "EXACT"},
    {2, "Exact/Approx", "Approximate", "Exact/Approx", "APPROXIMATE"},
};
// Sizes ModePadData's arrays, so they match the table.
constexpr std::size_t kSettingCount = std::size(kSettings);

// A heading goes above the first caption of each group.
std::vector<PadCell> buildLayout()
{
    std::vector<PadCell> layout;
    std::string_view group;
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        // The two Pretty Print rows share one heading. An empty group still resets `group`, so a
        // group appearing again after it would get a second heading.
        if (!kSettings[i].group.empty() && kSettings[i].group != group)
            layout.push_back(headingCell(kSettings[i].column, kSettings[i].group));
        group = kSettings[i].group;
        layout.push_back(commandCell(kSettings[i].column, static_cast<int>(i)));
    }
    return layout;
}

// The commands view texts and cells held here, so it is built once in place and never copied.
struct ModePadData {
    // Owns the inserted texts that `commands` refers to.
    std::array<std::string, kSettingCount> texts;
    std::array<PadCommand, kSettingCount> commands;
    // Declared before `pad`, so it is built before the constructor points `pad` at it.
    std::vector<PadCell> layout = buildLayout();
    CommandPad pad;

    ModePadData()
    {
        for (std::size_t i = 0; i < kSettingCount; ++i) {
            texts[i] = setmodeCall(kSettings[i]);
            commands[i] = {kSettings[i].caption, "", texts[i]};
        }
        // Set after both arrays are filled, so the pad's spans cover finished commands.
        pad = {"Mode", commands, layout};
    }
    // A copy would keep pointing into the source's texts, so copying is refused.
    ModePadData(const ModePadData &) = delete;
    ModePadData &operator=(const ModePadData &) = delete;
};

} // namespace

// A view of the static table, valid for the whole run.
std::span<const ModeSetting> modeSettings()
{
    return kSettings;
}

std::string setmodeCall(const ModeSetting &setting)
{
    std::string call = "setmode(\"";
    call.append(setting.modeName).append("\",\"").append(setting.value).append("\")");
    return call;
}

const CommandPad &modePad()
{
    // Built on first call and kept, so the returned pad's views stay valid.
    static const ModePadData data;
    return data.pad;
}

} // namespace qarmel
