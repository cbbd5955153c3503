// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// A lock-key light: an On and an Off picture lying on top of each other; the one in front shows.
// Only the Off picture has a tooltip.
class LockIndicator : public QWidget {
    Q_OBJECT

public:
    LockIndicator(const QString &name, const QString &offTooltip, QWidget *parent = nullptr);

    void setOn(bool on);
    bool showsOn() const;

private:
    QLabel *m_on;
    QLabel *m_off;
};
