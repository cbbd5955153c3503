// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GoToLineBar.h"

#include "app/ProgramTextArea.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>

#include <algorithm>
#include <limits>

namespace {

// Shows a small bar over the top centre of the program text that reads a line number and moves the
// caret there. open places the bar, clears the field and gives it focus. The event filter on the
// field turns Enter into goToTypedLine and Escape into dismiss, and a focus move to a widget
// outside the bar hides it. goToTypedLine clamps the number to the text's lines, so the caret
// always lands inside the document.
constexpr int kWidth = 260;
constexpr int kTopGap = 12;

} // namespace

GoToLineBar::GoToLineBar(ProgramTextArea &txt, QWidget &window)
    : QFrame(&window), m_txt(txt), m_window(window), m_field(new QLineEdit)
{
    setObjectName(QStringLiteral("GoToLineBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    m_field->setObjectName(QStringLiteral("GoToLineField"));
    m_field->setAccessibleName(tr("Line number to go to"));
    // The validator accepts only whole numbers from 1 up, but Enter is caught by the event filter
    // below, so an empty field still reaches goToTypedLine; there toInt fails and nothing happens.
    m_field->setValidator(new QIntValidator(1, std::numeric_limits<int>::max(), m_field));
    m_field->installEventFilter(this);
    auto *caption = new QLabel(tr("Go to line:"));
    caption->setBuddy(m_field);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(caption);
    layout->addWidget(m_field, 1);
    // A null `now`, as when focus leaves the application, keeps the bar open; focus on the bar or
    // any child of it does too.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (isVisible() && now && !isAncestorOf(now))
            hide();
    });
    hide();
}

void GoToLineBar::open()
{
    const QRect area(m_txt.mapTo(&m_window, QPoint(0, 0)), m_txt.size());
    // The bar is kWidth wide unless the text area is too narrow for that plus a 12-pixel gap on
    // each side; a 200-pixel area gives 176.
    const int width = std::min(kWidth, area.width() - 2 * kTopGap);
    setGeometry(area.center().x() - width / 2, area.top() + kTopGap, width, sizeHint().height());
    m_field->setPlaceholderText(tr("1 to %1").arg(m_txt.lineCount()));
    m_field->clear();
    show();
    raise();
    m_field->setFocus();
}

void GoToLineBar::goToTypedLine()
{
    bool isNumber = false;
    const int line = m_field->text().toInt(&isNumber);
    if (!isNumber)
        return;
    QTextCursor caret(m_txt.firstBlockOfLine(std::clamp(line, 1, m_txt.lineCount()) - 1));
    m_txt.setTextCursor(caret);
    m_txt.centerCursor();
    dismiss();
}

void GoToLineBar::dismiss()
{
    hide();
    m_txt.setFocus();
}

bool GoToLineBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the field are handled here; returning true for Enter and Escape keeps
    // the line edit from also acting on them.
    if (watched != m_field || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        goToTypedLine();
        return true;
    case Qt::Key_Escape:
        dismiss();
        return true;
    default:
        return false;
    }
}
