// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/CommandPad.h"

#include <QWidget>

#include <vector>

// A stacked pad drawn from its table: captions in columns as the layout puts them, group
// headings, gaps, and the controls some commands carry. A caption's click reports its index.
class CommandPadWidget : public QWidget {
    Q_OBJECT

public:
    // Fields a command reads, beside its caption and on the row below it.
    struct CaptionFields {
        int command;
        QWidget *beside;
        QWidget *below;
    };
    // Controls under a column, spanning that column and the next span - 1.
    struct Footer {
        int column;
        int span;
        QWidget *widget;
    };
    struct Extras {
        QString labelArray; // object names of the captions: labelArray(index)
        std::vector<CaptionFields> fields;
        std::vector<Footer> footers;
    };

    CommandPadWidget(const qarmel::CommandPad &pad, const Extras &extras, QWidget &body);

signals:
    void commandClicked(int command);

private:
    int rowHeight(const Extras &extras, QSize available) const;
    QWidget *commandCell(const qarmel::PadCell &cell, const Extras &extras, int rowHeight);
    QWidget *headingCell(const qarmel::PadCell &cell, int rowHeight);

    const qarmel::CommandPad &m_pad;
};
