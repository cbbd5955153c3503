// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A transparent region over a picture with a tooltip; a link region also shows a hand pointer.
// Every region reports its clicks: whoever places it decides whether a click does anything.
class PictureRegion : public QWidget {
    Q_OBJECT

public:
    PictureRegion(const QString &name, const QRect &place, const QString &tooltip, bool showsHand, QWidget *parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
