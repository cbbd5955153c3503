// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/PadStack.h"

#include <QWidget>

#include <array>
#include <functional>

class PadPanel;

// The six pads on the right of the window, overlapping like index cards: the open pad lies in
// the lowest slot, in front of all, and only the strips of the others show above it.
class PadStackWidget : public QWidget {
    Q_OBJECT

public:
    explicit PadStackWidget(QWidget *parent = nullptr);

    PadPanel *panel(qarmel::Pad pad) const;
    qarmel::PadOrder order() const { return m_order; }
    qarmel::Pad openPad() const { return m_order.back(); }

    void open(qarmel::Pad pad);
    // Builds the pad's controls with `fill`: now for the open pad, else when the pad first opens
    // or its body is asked for.
    void fill(qarmel::Pad pad, std::function<void(QWidget &body)> fill);

private:
    void arrange(const qarmel::PadOrder &order);

    std::array<PadPanel *, qarmel::kPadCount> m_panels{};
    qarmel::PadOrder m_order{};
};
