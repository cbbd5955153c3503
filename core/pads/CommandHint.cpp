// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/CommandHint.h"

#include <algorithm>
#include <string_view>

namespace qarmel {
namespace {

struct BuilderHint {
    PadAction action;
    std::string_view text;
};

// Only these three actions have a made-up hint; any other command with no tooltip falls back to
// its text.
constexpr BuilderHint kBuilderHints[] = {
    {PadAction::BuildPopUp, "A PopUp of the choices typed beside it, then an If/ElseIf branch for each choice"},
    {PadAction::DeclareLocal, "A Local line naming every variable the program assigns, after its Prgm or Func line"},
    {PadAction::DeclareDelvar, "A Delvar line naming every variable the program assigns, after its Prgm or Func line"},
};

} // namespace

// A tooltip comes first, then a builder's hint, then the inserted text. Only that last case sets
// the flag, so a caller can show it as code. The Misc PopUp has neither tooltip nor text and gets
// its builder hint.
CommandHint commandHint(const PadCommand &command)
{
    if (!command.tooltip.empty())
        return {std::string(command.tooltip), false};
    const auto builder = std::ranges::find(kBuilderHints, command.action, &BuilderHint::action);
    if (builder != std::ranges::end(kBuilderHints))
        return {std::string(builder->text), false};
    return {std::string(command.text), true};
}

} // namespace qarmel
