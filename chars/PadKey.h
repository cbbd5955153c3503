// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chars/PadLayout.h"

#include <QAbstractButton>

// One key of a character pad, drawn like a calculator key: its face on a raised cap that lights
// up under the pointer and sinks when pressed. A key without a region is drawn but takes no click.
class PadKey : public QAbstractButton {
    Q_OBJECT

public:
    PadKey(const qarmel::PadKeyPlace &place, QWidget *parent = nullptr);

    qarmel::KeyRegion region() const { return m_region; }
    int index() const { return m_index; }

    // The lamp of a Caps key.
    void setLamp(bool on);
    bool lamp() const { return m_lamp; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor capColour() const;
    QFont faceFont(const QRectF &room) const;

    qarmel::KeyRegion m_region;
    int m_index;
    bool m_lamp = false;
};
