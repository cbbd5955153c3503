// SPDX-License-Identifier: GPL-3.0-or-later
#include "pads/CommandPadWidget.h"

#include "app/TextConversion.h"
#include "pads/CommandCaption.h"
#include "pads/GroupHeading.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// kMargin is the outer margin, the spacing between the grid's rows, and the gap above a footer.
// kMaxRowHeight caps a row even when there is room to spare.
constexpr int kMargin = 5;
constexpr int kColumnSpacing = 2;
constexpr int kMaxRowHeight = 20;

using qarmel::PadCell;
using qarmel::PadCellKind;

// Counts columns from the highest column index in the layout, so a column with no cells still gets
// a slot. The layout must not be empty.
int columnCount(const qarmel::CommandPad &pad)
{
    const auto last = std::ranges::max(pad.layout, {}, &PadCell::column);
    return last.column + 1;
}

// Adds up the rows of every cell in the column, whatever its kind.
int rowsOfColumn(const qarmel::CommandPad &pad, int column)
{
    int rows = 0;
    for (const PadCell &cell : pad.layout)
        rows += cell.column == column ? cell.rows : 0;
    return rows;
}

// Returns the first footer whose span covers the column, or nullptr. For example, a footer at
// column 2 with span 2 covers columns 2 and 3.
const CommandPadWidget::Footer *footerUnder(const CommandPadWidget::Extras &extras, int column)
{
    const auto footer = std::ranges::find_if(extras.footers, [&](const CommandPadWidget::Footer &f) {
        return column >= f.column && column < f.column + f.span;
    });
    return footer == extras.footers.end() ? nullptr : &*footer;
}

} // namespace

CommandPadWidget::CommandPadWidget(const qarmel::CommandPad &pad, const Extras &extras, QWidget &body)
    : QWidget(&body), m_pad(pad)
{
    // The widget takes the body's size at once, because rowHeight reads size() before any layout
    // has run.
    setGeometry(body.rect());
    const int row = rowHeight(extras, size());
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    grid->setHorizontalSpacing(kColumnSpacing);
    grid->setVerticalSpacing(kMargin);

    std::vector<QVBoxLayout *> columns;
    for (int c = 0; c < columnCount(pad); ++c) {
        auto *column = new QVBoxLayout;
        column->setSpacing(0);
        // The grid has two rows: row 0 for captions and row 1 for footers. A column without a
        // footer spans both rows, so its captions can use the full height.
        grid->addLayout(column, 0, c, footerUnder(extras, c) ? 1 : 2, 1);
        grid->setColumnStretch(c, 1);
        columns.push_back(column);
    }
    for (const PadCell &cell : pad.layout) {
        QVBoxLayout *column = columns.at(cell.column);
        switch (cell.kind) {
        case PadCellKind::Command:
            column->addWidget(commandCell(cell, extras, row));
            break;
        case PadCellKind::Heading:
            column->addWidget(headingCell(cell, row));
            break;
        case PadCellKind::Gap:
            column->addSpacing(row);
            break;
        }
    }
    // A trailing stretch in each column keeps the cells packed at the top.
    for (QVBoxLayout *column : columns)
        column->addStretch();
    for (const Footer &footer : extras.footers)
        grid->addWidget(footer.widget, 1, footer.column, 1, footer.span, Qt::AlignBottom);
    // Row 0 takes all spare height, which leaves row 1 just as tall as its footers.
    grid->setRowStretch(0, 1);
}

// Rows as high as the fullest column allows, never higher than a comfortable caption.
int CommandPadWidget::rowHeight(const Extras &extras, QSize available) const
{
    // For each column, the usable height is the widget's height less both margins, and less a
    // footer's height plus one margin where a footer lies under it. That height is divided by the
    // column's rows, and the smallest result wins. For example, 300 − 10 = 290, minus a 40-pixel
    // footer and 5 gives 245; with 14 rows that is 17, below the cap of 20.
    int row = kMaxRowHeight;
    for (int c = 0; c < columnCount(m_pad); ++c) {
        int height = available.height() - 2 * kMargin;
        if (const Footer *footer = footerUnder(extras, c))
            height -= footer->widget->sizeHint().height() + kMargin;
        // std::max guards a column with no rows against division by zero.
        row = std::min(row, height / std::max(1, rowsOfColumn(m_pad, c)));
    }
    return row;
}

QWidget *CommandPadWidget::commandCell(const PadCell &cell, const Extras &extras, int rowHeight)
{
    auto *caption = new CommandCaption(m_pad.commands[cell.command]);
    caption->setObjectName(labelName(extras.labelArray, cell.command));
    // The signal carries the command's index in the pad, not the command.
    connect(caption, &QAbstractButton::clicked, this, [this, command = cell.command] { emit commandClicked(command); });

    // Fields are matched by command index. A command without fields gets a caption as tall as all
    // its rows.
    const auto fields = std::ranges::find(extras.fields, cell.command, &CaptionFields::command);
    if (fields == extras.fields.end()) {
        caption->setFixedHeight(rowHeight * cell.rows);
        return caption;
    }
    auto *box = new QWidget;
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // With fields, the caption and the beside field share the first row, and the below field spans
    // the second. The box adds the grid spacing so the spacing does not eat into a row.
    caption->setFixedHeight(rowHeight);
    layout->addWidget(caption, 0, 0);
    layout->addWidget(fields->beside, 0, 1);
    layout->addWidget(fields->below, 1, 0, 1, 2);
    box->setFixedHeight(rowHeight * cell.rows + layout->spacing());
    return box;
}

// A heading is always one row high.
QWidget *CommandPadWidget::headingCell(const PadCell &cell, int rowHeight)
{
    auto *heading = new GroupHeading(shownText(cell.heading));
    heading->setFixedHeight(rowHeight);
    return heading;
}
