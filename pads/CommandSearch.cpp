// SPDX-License-Identifier: GPL-3.0-or-later
#include "pads/CommandSearch.h"

#include "app/FrmMain.h"
#include "app/ProgramTextArea.h"
#include "app/TextConversion.h"
#include "app/Theme.h"
#include "core/pads/CommandHint.h"
#include "pads/PadCommandRunner.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Limits for the search frame: its greatest width, the most result rows shown before scrolling,
// and its gap from the text area's top and sides.
constexpr int kMaxWidth = 760;
constexpr int kVisibleRows = 14;
constexpr int kTopGap = 12;

// The order matches both the header labels and the values resultRow fills in.
enum Column { CaptionColumn, KindColumn, ArgumentsColumn, PadColumn, HintColumn };

// Each newline becomes a return sign between spaces, so a multi-line hint fits one row; the row's
// tooltip keeps the full text.
QString oneLine(const QString &text)
{
    QString line = text;
    return line.replace(QLatin1Char('\n'), QStringLiteral(" \u21B5 "));
}

// Only a built-in command has a kind and an argument count; other entries leave those columns
// empty. The row stores its index into m_found, which runChosen reads back.
QTreeWidgetItem *resultRow(const qarmel::SearchableCommand &entry, int index)
{
    const QString hint = shownText(qarmel::commandHint(entry.command).text);
    const qarmel::Command *builtIn = entry.builtIn;
    const QString kind = builtIn ? fromUtf8(qarmel::kindName(builtIn->kind)) : QString();
    const QString arguments = builtIn ? QString::fromStdString(qarmel::argumentCount(*builtIn)) : QString();
    auto *item =
        new QTreeWidgetItem({shownText(entry.command.caption), kind, arguments, shownText(entry.pad), oneLine(hint)});
    item->setData(CaptionColumn, Qt::UserRole, index);
    item->setToolTip(HintColumn, hint);
    return item;
}

} // namespace

CommandSearch::CommandSearch(FrmMain &window, PadCommandRunner &runner)
    : QFrame(&window), m_window(window), m_runner(runner), m_field(new QLineEdit), m_results(new QTreeWidget)
{
    setObjectName(QStringLiteral("CommandSearch"));
    setStyleSheet(
        QStringLiteral("#CommandSearch { background: %1; border: 1px solid %2; border-radius: 6px; }"
                       "#CommandSearch QLineEdit { padding: 4px 6px; border: 1px solid %4; border-radius: 4px;"
                       " background: %5; color: %3; }"
                       "#CommandSearch QTreeWidget { border: none; background: %1; color: %3; }")
            .arg(theme::kCard.name(), theme::kBandBottom.name(), theme::kInk.name(), theme::kControlEdge.name(),
                 theme::kEntry.name()));
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 4);
    setGraphicsEffect(shadow);

    m_field->setObjectName(QStringLiteral("CommandSearchField"));
    m_field->setPlaceholderText(tr("Type part of a command's name"));
    m_field->setAccessibleName(tr("Find command"));
    m_field->setClearButtonEnabled(true);
    // The filter lets navigation keys reach the list while focus and typing stay in the field.
    m_field->installEventFilter(this);

    m_results->setObjectName(QStringLiteral("CommandSearchResults"));
    m_results->setAccessibleName(tr("Matching commands"));
    m_results->setHeaderLabels({tr("Command"), tr("Kind"), tr("Arguments"), tr("Pad"), tr("Details")});
    m_results->setRootIsDecorated(false);
    m_results->setUniformRowHeights(true);
    m_results->setAllColumnsShowFocus(true);
    // The list never takes focus, so clicking a row does not trigger the focus check below and
    // hide the frame.
    m_results->setFocusPolicy(Qt::NoFocus);
    m_results->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_results->header()->setStretchLastSection(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(m_field);
    layout->addWidget(m_results);

    connect(m_field, &QLineEdit::textChanged, this, &CommandSearch::showMatches);
    connect(m_results, &QTreeWidget::itemActivated, this, &CommandSearch::runChosen);
    // Hides when focus moves to a widget outside the frame. A null widget, as when focus leaves
    // the application, keeps it open.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (isVisible() && now && !isAncestorOf(now))
            hide();
    });
    // Sizes the frame for one empty row, then keeps it hidden until open.
    fitToMatches();
    hide();
}

void CommandSearch::open()
{
    // The frame is placed again at each opening, so it follows the text area's current size and
    // position.
    placeOverText();
    show();
    raise();
    // Selecting the old query lets the first keystroke replace it.
    m_field->selectAll();
    m_field->setFocus();
}

void CommandSearch::placeOverText()
{
    ProgramTextArea &text = m_window.Txt();
    const QRect area(text.mapTo(&m_window, QPoint(0, 0)), text.size());
    // Centred over the text area, at most 760 wide and kTopGap clear on each side. For example, a
    // 600-pixel area gives a width of 600 − 24 = 576.
    const int width = std::min(kMaxWidth, area.width() - 2 * kTopGap);
    setGeometry(area.center().x() - width / 2, area.top() + kTopGap, width, sizeHint().height());
}

// The list grows with the matches, up to a screenful, and keeps one empty row when none match.
void CommandSearch::fitToMatches()
{
    // For example, no matches show 1 row, 5 show 5, and 30 show 14 with a scroll bar.
    const int rows = std::clamp(m_results->topLevelItemCount(), 1, kVisibleRows);
    // The font height plus 4 is the smallest row height, and it also applies when the list has no
    // row to measure.
    const int rowHeight = std::max(m_results->sizeHintForRow(0), m_results->fontMetrics().height() + 4);
    m_results->setFixedHeight(m_results->header()->sizeHint().height() + rows * rowHeight
                              + 2 * m_results->frameWidth());
    resize(width(), sizeHint().height());
}

void CommandSearch::showMatches(const QString &query)
{
    // The query is first converted to calculator codes, so the search sees typed look-alike
    // characters as the codes they stand for.
    m_found = qarmel::searchCommands(codesOf(query).program);
    m_results->clear();
    for (std::size_t i = 0; i < m_found.size(); ++i)
        m_results->addTopLevelItem(resultRow(m_found[i], static_cast<int>(i)));
    // The first match becomes current, so Enter runs it without any arrow key.
    m_results->setCurrentItem(m_results->topLevelItem(0));
    fitToMatches();
}

void CommandSearch::runChosen()
{
    const QTreeWidgetItem *item = m_results->currentItem();
    // With no current row, as when nothing matches, Enter does nothing.
    if (!item)
        return;
    const qarmel::PadCommand command = m_found.at(item->data(CaptionColumn, Qt::UserRole).toUInt()).command;
    hide();
    m_runner.run(command);
}

void CommandSearch::dismiss()
{
    // Escape hands the caret back to the program text, unlike a hide caused by focus moving
    // elsewhere.
    hide();
    m_window.Txt().setFocus();
}

bool CommandSearch::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in the field are handled here. Every other event goes to the base class.
    if (watched != m_field || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Arrow and page keys move the list's current row while focus stays in the field.
        QApplication::sendEvent(m_results, event);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        runChosen();
        return true;
    case Qt::Key_Escape:
        dismiss();
        return true;
    default:
        // Other keys return false, so the field edits its text as usual.
        return false;
    }
}
