// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/CatalogPanel.h"

#include <QFrame>

// One catalog panel as a card: its title band with the close mark, and its captions in one column
// below. A click anywhere on the card but a caption (in practice on the band that shows while the
// card lies behind another) asks to bring it to the front.
class CatalogCard : public QFrame {
    Q_OBJECT

public:
    CatalogCard(qarmel::CatalogPanel panel, QWidget *parent = nullptr);

    qarmel::CatalogPanel panel() const { return m_panel; }

signals:
    void bandClicked(qarmel::CatalogPanel panel);
    void commandClicked(const qarmel::PadCommand &command);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    qarmel::CatalogPanel m_panel;
    QString m_title;
};
