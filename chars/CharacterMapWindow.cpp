// SPDX-License-Identifier: GPL-3.0-or-later
#include "chars/CharacterMapWindow.h"

#include "app/Fonts.h"
#include "app/ProgramEditor.h"
#include "app/Theme.h"
#include "core/text/CharacterCodes.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>
#include <string>

namespace {

// Each row holds sixteen codes, so row r covers codes 16r to 16r+15; codeAt, fill and the row
// count all depend on this.
constexpr int kColumns = 16;
constexpr int kCellWidth = 40;
constexpr int kCellHeight = 40;
constexpr int kGlyphPixelSize = 20;
constexpr int kCodePixelSize = 9;

QString glyphText(int code)
{
    // Code 0 gets an empty text instead of a glyph, so its cell shows only the small code number.
    return code == 0 ? QString() : QString(QChar(qarmel::glyphOf(static_cast<qarmel::Code>(code))));
}

QString nameText(int code)
{
    // Given only a pointer, fromUtf8 reads up to the first null byte, so the name must end in one.
    return QString::fromUtf8(qarmel::nameOf(static_cast<qarmel::Code>(code)).data());
}

// The grid that inserts its current character on Enter, as a click does.
class CharacterGrid : public QTableWidget {
public:
    CharacterGrid(int rows, int columns, std::function<void()> onEnter)
        : QTableWidget(rows, columns), m_onEnter(std::move(onEnter))
    {
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Both the main Return key and the keypad Enter insert, and the event is not passed on, so
        // the table's own handling of these keys never runs.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            m_onEnter();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

private:
    std::function<void()> m_onEnter;
};

// A cell: the code small in the corner, the glyph large in the middle.
class CodeCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const bool hovered = option.state & QStyle::State_MouseOver;
        painter->save();
        // A selected cell takes the selection colour even while hovered; hover only shows on
        // unselected cells.
        painter->fillRect(option.rect, selected ? theme::kSelection : hovered ? theme::kHover : theme::kPaper);

        QFont codeFont(fonts::kSmall);
        codeFont.setPixelSize(kCodePixelSize);
        painter->setFont(codeFont);
        painter->setPen(selected ? theme::kSelectionInk : theme::kQuietInk);
        // The number comes from codeAt, not from the item text, so it is drawn even for code 0,
        // whose text is empty.
        painter->drawText(option.rect.adjusted(3, 1, -2, -2), Qt::AlignTop | Qt::AlignLeft,
                          QString::number(CharacterMapWindow::codeAt(index.row(), index.column())));

        QFont glyphFont(fonts::kProgram);
        glyphFont.setPixelSize(kGlyphPixelSize);
        painter->setFont(glyphFont);
        painter->setPen(selected ? theme::kSelectionInk : theme::kPaperInk);
        // The glyph is centred in a rect moved down 8 pixels so it clears the code number in the
        // top-left corner.
        painter->drawText(option.rect.adjusted(0, 8, 0, 0), Qt::AlignCenter, index.data().toString());
        painter->restore();
    }
};

} // namespace

// The Enter lambda reads the current cell when it runs, not when it is made, so it inserts
// whatever cell has the focus then.
CharacterMapWindow::CharacterMapWindow(ProgramEditor &editor, QWidget *parent)
    : QWidget(parent, Qt::Tool),
      m_editor(editor),
      m_grid(new CharacterGrid(qarmel::kCodeCount / kColumns, kColumns,
                               [this] { insertCode(codeAt(m_grid->currentRow(), m_grid->currentColumn())); })),
      m_detail(new QLabel)
{
    setObjectName(QStringLiteral("CharacterMap"));
    setWindowTitle(tr("Character Map"));
    fill();

    m_detail->setObjectName(QStringLiteral("CharacterDetail"));
    // Two lines tall, as describe always writes two lines.
    m_detail->setMinimumHeight(m_detail->fontMetrics().height() * 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_grid);
    layout->addWidget(m_detail);
    // Fixes the window at the layout's size; with scroll bars off and AdjustToContents set in
    // fill, the grid shows every cell.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int column) { insertCode(codeAt(row, column)); });
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { describe(codeAt(row, column)); });
    // cellEntered fires on hover only because fill turns on mouse tracking; both it and a move of
    // the current cell update the detail line.
    connect(m_grid, &QTableWidget::cellEntered, this, [this](int row, int column) { describe(codeAt(row, column)); });
    m_grid->setCurrentCell(0, 0);
    // Called directly too, so the detail is filled even if setting the current cell emits no
    // change.
    describe(0);
}

int CharacterMapWindow::codeAt(int row, int column)
{
    // For example, row 2, column 5 gives 2 * 16 + 5 = 37.
    return row * kColumns + column;
}

void CharacterMapWindow::fill()
{
    m_grid->setAccessibleName(tr("Calculator characters"));
    m_grid->setItemDelegate(new CodeCellDelegate(m_grid));
    // No edit triggers, so a double-click never opens an editor over the glyph.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setMouseTracking(true);
    m_grid->viewport()->setCursor(Qt::PointingHandCursor);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setDefaultSectionSize(kCellWidth);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(kCellHeight);
    m_grid->horizontalHeader()->setToolTip(tr("Code = row + column"));
    m_grid->verticalHeader()->setToolTip(tr("Code = row + column"));

    for (int column = 0; column < kColumns; ++column)
        m_grid->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::number(column)));
    for (int row = 0; row < m_grid->rowCount(); ++row)
        m_grid->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(codeAt(row, 0))));
    for (int code = 0; code < qarmel::kCodeCount; ++code) {
        auto *cell = new QTableWidgetItem(glyphText(code));
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        cell->setToolTip(QStringLiteral("%1  %2").arg(code).arg(nameText(code)));
        // Code 0 has no glyph text, so screen readers get its name instead.
        cell->setData(Qt::AccessibleTextRole, code == 0 ? nameText(code) : glyphText(code));
        cell->setData(Qt::AccessibleDescriptionRole, tr("code %1, %2").arg(code).arg(nameText(code)));
        // The inverse of codeAt: code 37 goes to row 37 / 16 = 2, column 37 % 16 = 5.
        m_grid->setItem(code / kColumns, code % kColumns, cell);
    }
}

void CharacterMapWindow::insertCode(int code)
{
    // The code is sent as a one-character string holding that single byte, for example byte 37 for
    // code 37.
    m_editor.insertCommand(std::string(1, static_cast<char>(code)));
}

void CharacterMapWindow::describe(int code)
{
    const QString glyph = glyphText(code);
    // An empty glyph, as for code 0, is shown as a space so the name keeps its place in the line.
    m_detail->setText(tr("Code %1  %2  %3\nClick a character or press Enter to insert it at the caret.")
                          .arg(code)
                          .arg(glyph.isEmpty() ? QStringLiteral(" ") : glyph)
                          .arg(nameText(code)));
}
