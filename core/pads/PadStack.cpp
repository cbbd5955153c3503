// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/PadStack.h"

#include <algorithm>

namespace qarmel {

PadOrder startupPadOrder()
{
    return {Pad::Dialog, Pad::Prgm, Pad::Mode, Pad::ToolBar, Pad::Custom, Pad::Misc};
}

PadOrder padOrderAfterOpening(Pad clicked)
{
    // The Misc pad is the usual top card; when it is the one opened, the Custom pad takes its place.
    const Pad top = clicked == Pad::Misc ? Pad::Custom : Pad::Misc;
    constexpr std::array<Pad, 5> kUsualOrder{Pad::Dialog, Pad::Prgm, Pad::Mode, Pad::ToolBar, Pad::Custom};
    PadOrder order{};
    auto slot = order.begin();
    *slot++ = top;
    slot = std::copy_if(kUsualOrder.begin(), kUsualOrder.end(), slot,
                        [&](Pad pad) { return pad != top && pad != clicked; });
    *slot = clicked;
    return order;
}

} // namespace qarmel
