// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/PadStack.h"

#include <QFrame>

#include <functional>

// One card of the pad stack: a title strip of 26 pixels (with the circled x drawn at its right
// end) above the pad's own controls. A click on the strip opens the pad.
class PadPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int kStripHeight = 26;

    PadPanel(qarmel::Pad pad, const QString &title, QWidget *parent = nullptr);

    qarmel::Pad pad() const { return m_pad; }
    QString title() const { return m_title; }
    // Gives the pad the function that builds its controls into the body; they are built the
    // first time the body is asked for, so pads that stay behind the open one cost nothing.
    void fillWhenFirstNeeded(std::function<void(QWidget &body)> fill);
    // The pad's controls, below the strip, built first if they are still due.
    QWidget &body();

signals:
    void stripClicked(qarmel::Pad pad);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect closeMarkRect() const;

    qarmel::Pad m_pad;
    QString m_title;
    QWidget *m_body;
    std::function<void(QWidget &body)> m_fill;
};
