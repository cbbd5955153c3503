#pragma once

#include "core/pads/PadStack.h"

#include <QFrame>

// One card of the pad stack: a title strip of 26 pixels (with the circled x drawn at its right
// end) above the pad's own controls. A click on the strip opens the pad.
class PadPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int kStripHeight = 26;

    PadPanel(qarmel::Pad pad, const QString &title, QWidget *parent = nullptr);

    qarmel::Pad pad() const { return m_pad; }
    QString title() const { return m_title; }
    // The pad's controls, below the strip.
    QWidget *body() const { return m_body; }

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
};
