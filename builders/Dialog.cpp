// SPDX-License-Identifier: GPL-3.0-or-later
#include "builders/Dialog.h"

#include "app/CalculatorText.h"
#include "app/Fonts.h"
#include "app/Theme.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <utility>

namespace {

const QString kCaption = QStringLiteral("Toolbar/Custom Bar Dialog");

// Places in the prompt's inner area.
const QRect kHintPlace(28, 10, 320, 18);
// All places are inside the fixed kWidth by kHeight window. The type label sits left of the input
// on one line, and the two buttons sit below.
const QRect kTypePlace(28, 34, 75, 22);
const QRect kInputPlace(110, 34, 237, 22);
const QRect kOkPlace(192, 68, 59, 24);
const QRect kCancelPlace(282, 68, 59, 24);

// The buttons take no focus, so clicking one leaves the focus in the input field, where Return
// also answers.
QPushButton *answerButton(const QString &caption, const QString &tooltip, const QRect &place, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(place);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tooltip);
    button->setAccessibleName(caption);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(theme::promptButtonStyleSheet());
    return button;
}

} // namespace

// A tool window rather than a modal dialog, so the main window stays usable while a question is
// open. setFixedSize keeps it at kWidth by kHeight.
Dialog::Dialog(QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint),
      LblType(new QLabel(this)),
      TxtInput(new QLineEdit(this)),
      LblAnswer{answerButton(tr("O.K."), tr("Add the text typed"), kOkPlace, this),
                answerButton(tr("Cancel"), tr("Add nothing"), kCancelPlace, this)}
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(kCaption);
    setFixedSize(kWidth, kHeight);

    auto *hint = new QLabel(tr("Type the text, then press Enter or click O.K."), this);
    hint->setGeometry(kHintPlace);
    QFont hintFont(fonts::kSmall);
    hintFont.setPointSizeF(8);
    hint->setFont(hintFont);
    hint->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kPromptHint.name()));

    QFont typeFont(fonts::kFields);
    typeFont.setPointSizeF(9.75);
    typeFont.setBold(true);
    LblType->setFont(typeFont);
    LblType->setGeometry(kTypePlace);

    QFont inputFont(fonts::kProgram);
    inputFont.setPointSizeF(10);
    TxtInput->setFont(inputFont);
    TxtInput->setGeometry(kInputPlace);
    // The validator belongs to the field and limits typing to calculator characters.
    TxtInput->setValidator(new CalculatorTextValidator(TxtInput));

    // Return in the field and the O.K. button both end in ok. Cancel and Escape both end in
    // cancel.
    connect(TxtInput, &QLineEdit::returnPressed, this, &Dialog::ok);
    connect(LblAnswer[0], &QPushButton::clicked, this, &Dialog::ok);
    connect(LblAnswer[1], &QPushButton::clicked, this, &Dialog::cancel);
    TxtInput->clear();
}

void Dialog::Ask(const QString &kind, Answered answered)
{
    // The earlier command ends as on Cancel; the prompt stays up for the new question.
    TxtInput->clear();
    // The old callback is answered with an empty text before the new one is stored. In the other
    // order, the new command would receive that empty answer.
    answer({});
    m_waiting = std::move(answered);
    // Only the first question centres the prompt. Later ones leave it where the user moved it.
    placeOverMainWindow();
    show();
    raise();
    activateWindow();
    TxtInput->setFocus();
    LblType->setText(kind);
    TxtInput->setAccessibleName(kind);
}

void Dialog::ok()
{
    // Hidden before answering, so a callback that asks again shows the prompt afresh. The field is
    // not cleared here, which keeps its text while hidden.
    hide();
    // The typed text is converted to calculator text before it reaches the callback.
    answer(calculatorText(TxtInput->text()));
}

void Dialog::cancel()
{
    TxtInput->clear();
    hide();
    answer({});
}

// std::exchange empties m_waiting before the call. A callback that calls Ask keeps its new
// callback, isWaiting is false during the call, and a second answer finds nothing to call.
void Dialog::answer(const std::string &text)
{
    // Taken out first: the command that goes on may ask again.
    if (Answered waiting = std::exchange(m_waiting, {}))
        waiting(text);
}

void Dialog::placeOverMainWindow()
{
    // Runs once, and only when there is a parent to centre on.
    if (m_placed || !parentWidget())
        return;
    m_placed = true;
    const QRect main = parentWidget()->geometry();
    // Subtracts half the prompt size from the parent's centre. A centre of (500, 400) gives a
    // top-left of (500 − 183, 400 − 54) = (317, 346).
    move(main.center() - QPoint(kWidth / 2, kHeight / 2));
}

bool Dialog::event(QEvent *event)
{
    // Coming back to the prompt starts the answer afresh.
    if (event->type() == QEvent::WindowActivate)
        TxtInput->clear();
    return QWidget::event(event);
}

void Dialog::closeEvent(QCloseEvent *event)
{
    TxtInput->clear();
    // Closing from the title bar is accepted, and it ends the waiting command with an empty
    // answer, as Cancel does.
    event->accept();
    answer({});
}

void Dialog::keyPressEvent(QKeyEvent *event)
{
    // Escape is handled here and not passed to the base class.
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Dialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The whole window is filled with the surround colour. A card inset by 4 px, with a 2 px edge
    // and 10 px corners, is drawn over it.
    painter.fillRect(rect(), theme::kPromptSurround);
    painter.setPen(QPen(theme::kPromptEdge, 2));
    painter.setBrush(theme::kPromptCard);
    painter.drawRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), 10, 10);
}
