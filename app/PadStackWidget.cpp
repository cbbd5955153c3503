// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PadStackWidget.h"

#include "app/PadPanel.h"

#include <utility>

namespace {

// One entry per pad, with its English title; PadStackWidget's constructor creates the panels in
// this order.
const struct {
    qarmel::Pad pad;
    const char *title;
} kPadTitles[] = {
    {qarmel::Pad::Prgm, "Programming"}, {qarmel::Pad::Dialog, "Dialog"},   {qarmel::Pad::Misc, "Misc. Commands"},
    {qarmel::Pad::Mode, "Mode"},        {qarmel::Pad::ToolBar, "ToolBar"}, {qarmel::Pad::Custom, "Custom ToolBar"},
};

} // namespace

PadStackWidget::PadStackWidget(QWidget *parent) : QWidget(parent)
{
    // Tall enough for the last slot's top plus a whole pad, so the pad in the lowest slot shows in
    // full.
    setFixedSize(qarmel::kPadWidth, qarmel::kSlotTops.back() + qarmel::kPadHeight);
    for (const auto &entry : kPadTitles) {
        auto *panel = new PadPanel(entry.pad, QString::fromLatin1(entry.title), this);
        // The pad's enum value indexes m_panels, so every pad value must lie below kPadCount.
        m_panels[static_cast<int>(entry.pad)] = panel;
        connect(panel, &PadPanel::stripClicked, this, &PadStackWidget::open);
    }
    // Every panel starts in the order given by the core's startup order; the last pad in that
    // order is the open one.
    arrange(qarmel::startupPadOrder());
}

PadPanel *PadStackWidget::panel(qarmel::Pad pad) const
{
    return m_panels[static_cast<int>(pad)];
}

void PadStackWidget::open(qarmel::Pad pad)
{
    // The body is built before the panel is moved to the front, so its controls exist when it is
    // shown.
    panel(pad)->body();
    arrange(qarmel::padOrderAfterOpening(pad));
}

void PadStackWidget::fill(qarmel::Pad pad, std::function<void(QWidget &body)> fill)
{
    panel(pad)->fillWhenFirstNeeded(std::move(fill));
    // The open pad will not be opened again to trigger its build, so its controls are built at
    // once.
    if (pad == openPad())
        panel(pad)->body();
}

void PadStackWidget::arrange(const qarmel::PadOrder &order)
{
    // Slot 0 is the top one; order.back() takes the lowest slot and is what openPad returns.
    m_order = order;
    for (int slot = 0; slot < qarmel::kPadCount; ++slot)
        panel(order[slot])->move(0, qarmel::kSlotTops[slot]);
    // Raising from the top slot down leaves each pad in front of the pads above it.
    for (const qarmel::Pad pad : order)
        panel(pad)->raise();
}
