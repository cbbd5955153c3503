// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chars/PadLayout.h"
#include "core/chars/PadVisibility.h"

#include <QWidget>

#include <array>

class CharacterPadWidget;

// The strip along the bottom of the main window with the five character pads at their places.
// The keyboard and Greek pads share a place; only a pad that is shown and not covered is seen.
class CharacterPadStrip : public QWidget {
    Q_OBJECT

public:
    explicit CharacterPadStrip(QWidget *parent = nullptr);

    CharacterPadWidget *pad(qarmel::CharPad pad) const;
    void showPads(const qarmel::CharPadsState &state);
    void setCapsLamp(bool on);

signals:
    void keyClicked(qarmel::CharPad pad, qarmel::KeyRegion region, int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<CharacterPadWidget *, qarmel::kCharPadCount> m_pads{};
};
