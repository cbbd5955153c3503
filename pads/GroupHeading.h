// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A group's heading on a pad: bold text in the strips' blue over a thin rule across the column.
// It is drawn, not clicked.
class GroupHeading : public QWidget {
    Q_OBJECT

public:
    explicit GroupHeading(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};
