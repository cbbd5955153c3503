// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chars/PadLayout.h"

#include <QFrame>

#include <optional>

class PadKey;

// One character pad: its keys on a dark calculator body, under a title bar with a close button
// for the number, math and symbols pads.
class CharacterPadWidget : public QFrame {
    Q_OBJECT

public:
    explicit CharacterPadWidget(qarmel::CharPad pad, QWidget *parent = nullptr);

    qarmel::CharPad pad() const { return m_pad; }
    QList<PadKey *> keys() const;
    void setCapsLamp(bool on);

signals:
    void keyClicked(qarmel::KeyRegion region, int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qarmel::CharPad m_pad;
    std::optional<qarmel::PixelRect> m_titleBar;
    QString m_title;
};
