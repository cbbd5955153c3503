// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/PadCommand.h"

#include <QAbstractButton>

// One clickable caption of a pad or catalog card: the command's caption in calculator characters,
// its hint as tooltip, a hand pointer, and a highlight under the pointer. It takes no focus, so a
// click leaves the caret and selection of the program text as they were.
class CommandCaption : public QAbstractButton {
    Q_OBJECT

public:
    explicit CommandCaption(const qarmel::PadCommand &command, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // A caption on one line is never cut: its column is at least as wide as it.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The object name of the caption with this index in a label array, as in LBLAlgebra(3).
QString labelName(const QString &array, int index);
