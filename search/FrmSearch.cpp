// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FrmSearch.h"

#include "app/ErrorReporting.h"
#include "app/Fonts.h"
#include "app/FrmMain.h"
#include "app/ProgramEditor.h"
#include "app/ProgramTextArea.h"
#include "app/TextConversion.h"
#include "app/Theme.h"
#include "core/search/FindWindowTexts.h"
#include "core/search/ReplaceAll.h"
#include "search/FindField.h"
#include "search/MatchHighlighter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// Where the window appears on its first showing; m_placed makes sure it is used once.
constexpr QPoint kFirstPlace(250, 450);
constexpr int kTitleHeight = 32;
constexpr int kLabelX = 16;
constexpr int kLabelWidth = 100;
constexpr int kBoxX = 128;
constexpr int kBoxWidth = 244;
constexpr int kRowHeight = 24;
// The Find and Replace rows are 32 pixels apart, and the Find and Replace buttons share the y of
// their rows.
constexpr int kFindRowY = 44;
constexpr int kReplaceRowY = 76;
constexpr int kCaseY = 110;
constexpr int kWordY = 134;
constexpr int kButtonX = 394;
constexpr int kButtonWidth = 94;
constexpr int kButtonHeight = 26;
// The Replace All button sits below the Replace button, level with the first check box at 110.
constexpr int kReplaceAllY = 108;

// Drawn by paintEvent in the painted title strip, separately from the native window title set in
// the constructor.
const QString kTitle = QStringLiteral("Find and Replace");

// A ring of radius 5.5 around centre with a handle running diagonally down and right, drawn with a
// round-capped pen.
void drawMagnifier(QPainter &painter, QPointF centre)
{
    painter.setPen(QPen(theme::kStripInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 5.5, 5.5);
    painter.drawLine(centre + QPointF(4, 4), centre + QPointF(9, 9));
}

} // namespace

// As a Qt::Tool child of the main window it stays above it. The highlighter watches the main
// window's text area and is owned by this window.
FrmSearch::FrmSearch(FrmMain &window)
    : QWidget(&window, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      m_window(window),
      m_highlighter(new MatchHighlighter(window.Txt(), this))
{
    setObjectName(QStringLiteral("FrmSearch"));
    setWindowTitle(fromUtf8(qarmel::kFindWindowCaption));
    setFixedSize(kWidth, kHeight);
    setStyleSheet(theme::findWindowStyleSheet());

    // The & in each label gives a mnemonic that moves the focus to the box through setBuddy in
    // addBox.
    ComboFind = addBox(QStringLiteral("&Find"), kFindRowY);
    ComboReplace = addBox(QStringLiteral("Re&place"), kReplaceRowY);
    ChkCase = addCheck(qarmel::kCaseSensitiveCaption, kCaseY);
    ChkWord = addCheck(qarmel::kWholeWordCaption, kWordY);
    CmdFind = addButton(QStringLiteral("Find"), qarmel::kFindTooltip, kFindRowY);
    CmdReplace = addButton(QStringLiteral("Replace"), qarmel::kReplaceTooltip, kReplaceRowY);
    CmdReplaceAll = addButton(fromUtf8(qarmel::kReplaceAllCaption), qarmel::kReplaceAllTooltip, kReplaceAllY);
    // Only the boxes and check boxes are chained, because addButton gives the buttons no focus.
    setTabOrder(ComboFind, ComboReplace);
    setTabOrder(ComboReplace, ChkCase);
    setTabOrder(ChkCase, ChkWord);
    // This runs last because connectControls uses the pointers of every control made above.
    connectControls();
}

QComboBox *FrmSearch::addBox(const QString &name, int y)
{
    auto *label = new QLabel(name, this);
    label->setGeometry(kLabelX, y, kLabelWidth, kRowHeight);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *box = new QComboBox(this);
    // The field asks the main window for the Caps Lock state on every key press and treats a
    // result of -1 as Caps Lock on. Reports of left-out characters go to the editor through the
    // connection below.
    auto *field = new FindField([this] { return m_window.GetCapsLockKey() == -1; }, box);
    box->setLineEdit(field);
    // The history is kept by the window's own rule, and a box never completes a text by itself.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setGeometry(kBoxX, y, kBoxWidth, kRowHeight);
    box->setFont(QFont(fonts::kProgram, 11));
    // The accessible name drops the mnemonic sign, so "&Find" reads as "Find".
    box->setAccessibleName(QString(name).remove(QLatin1Char('&')));
    // A box losing the focus is what records its text in its history list; see eventFilter.
    box->installEventFilter(this);
    label->setBuddy(box);
    connect(field, &FindField::charactersLeftOut, &m_window.editor(), &ProgramEditor::reportLeftOut);
    return box;
}

QCheckBox *FrmSearch::addCheck(std::string_view caption, int y)
{
    auto *check = new QCheckBox(fromUtf8(caption), this);
    check->move(kBoxX, y);
    check->adjustSize();
    check->setAccessibleName(fromUtf8(caption));
    check->setCursor(Qt::PointingHandCursor);
    return check;
}

QPushButton *FrmSearch::addButton(const QString &caption, std::string_view tooltip, int y)
{
    auto *button = new QPushButton(caption, this);
    button->setGeometry(kButtonX, y, kButtonWidth, kButtonHeight);
    button->setToolTip(fromUtf8(tooltip));
    button->setAccessibleName(caption);
    button->setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus where it was, so a box keeps its text out of the history
    // until the focus really moves on.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void FrmSearch::connectControls()
{
    // Every action runs from its button. The Find box's text and both check boxes also refresh the
    // enabled state and the highlighted matches.
    connect(CmdFind, &QPushButton::clicked, this, &FrmSearch::find);
    connect(CmdReplace, &QPushButton::clicked, this, &FrmSearch::replace);
    connect(CmdReplaceAll, &QPushButton::clicked, this, &FrmSearch::replaceAll);
    // editTextChanged also fires for setEditText, so a text picked from the list updates the
    // buttons and the marks as well.
    connect(ComboFind, &QComboBox::editTextChanged, this, &FrmSearch::findTextChanged);
    connect(ChkCase, &QCheckBox::toggled, this, &FrmSearch::findTextChanged);
    connect(ChkWord, &QCheckBox::toggled, this, &FrmSearch::findTextChanged);
    // Return in the Find box follows the same rule as the Find button: it does nothing while the
    // box is empty.
    connect(&findField(), &QLineEdit::returnPressed, this, [this] {
        if (CmdFind->isEnabled())
            find();
    });
}

FindField &FrmSearch::findField() const
{
    // addBox gave each box a FindField as its line edit, which is what this cast relies on.
    return *static_cast<FindField *>(ComboFind->lineEdit());
}

FindField &FrmSearch::replaceField() const
{
    return *static_cast<FindField *>(ComboReplace->lineEdit());
}

void FrmSearch::findTextChanged()
{
    // The buttons follow the shown text, while the highlighter gets the codes cut at the first
    // code 0.
    const bool hasText = !ComboFind->currentText().isEmpty();
    CmdFind->setEnabled(hasText);
    CmdReplaceAll->setEnabled(hasText);
    m_highlighter->setQuery(findField().calculatorText(), ChkCase->isChecked(), ChkWord->isChecked());
}

void FrmSearch::FindMenu()
{
    guarded(*m_window.platform().messages, [&] {
        if (!m_window.editor().isStarted()) {
            m_window.platform().messages->warning(fromUtf8(qarmel::kFindUnavailableTitle),
                                                  fromUtf8(qarmel::kFindUnavailableMessage));
            return;
        }
        // Only the first showing moves the window. Later showings leave it where the user put it.
        if (!m_placed) {
            move(kFirstPlace);
            m_placed = true;
        }
        // Showing, raising and activating together also bring an already open window to the front.
        show();
        raise();
        activateWindow();
    });
}

void FrmSearch::find()
{
    guarded(*m_window.platform().messages, [&] {
        // m_engine keeps what it needs between calls; resetProgramWideValues makes it forget the
        // last query.
        const std::string text = findField().calculatorText();
        const qarmel::FindResult result =
            m_engine.find(m_window.Txt().program(), {text, ChkCase->isChecked(), ChkWord->isChecked()});
        if (result.match)
            showMatch(*result.match);
        else
            tell(result.message);
    });
}

void FrmSearch::showMatch(const qarmel::Match &match)
{
    // The match is selected in the program text, and the focus goes back to the main window so
    // that typing continues there.
    m_window.Txt().setSelection(match.start, match.length);
    m_window.activateWindow();
    m_window.Txt().setFocus();
}

void FrmSearch::replace()
{
    guarded(*m_window.platform().messages, [&] {
        ProgramTextArea &txt = m_window.Txt();
        // The selection start is read first because removing the selection changes it. It is the
        // place where the replacement goes.
        const int start = txt.selectionStart();
        m_engine.replaceAt(start);
        // step lives until the lambda returns, so it spans both the removal and the insertion.
        const ProgramTextArea::UndoStep step(txt);
        txt.removeSelection();
        m_window.editor().TxtEditor(replaceField().calculatorText(), start);
        m_window.activateWindow();
    });
}

void FrmSearch::replaceAll()
{
    guarded(*m_window.platform().messages, [&] {
        const std::string text = findField().calculatorText();
        // The button is disabled only for an empty shown text, but the codes can still be empty
        // when the text begins with code 0.
        if (text.empty()) {
            tell(qarmel::kNoFindTextMessage);
            return;
        }
        ProgramTextArea &txt = m_window.Txt();
        const qarmel::ReplaceAllResult result = qarmel::replaceAll(
            txt.program(), {text, ChkCase->isChecked(), ChkWord->isChecked()}, replaceField().calculatorText());
        // With no match the program text is left untouched. The count is reported in either case,
        // zero included.
        if (result.count > 0)
            txt.replaceWholeProgram(result.program);
        tell(qarmel::replaceAllMessage(result.count));
    });
}

void FrmSearch::tell(std::string_view message)
{
    m_window.platform().messages->information(fromUtf8(qarmel::kFindMessageTitle), fromUtf8(message));
}

void FrmSearch::updateHistory(QComboBox &box, qarmel::FindHistory &history)
{
    // history.add gives a position only when the text is to be listed there. Without one the list
    // stays as it is.
    const std::string text = static_cast<FindField *>(box.lineEdit())->calculatorText();
    if (const auto position = history.add(text)) {
        // Listing the first entry would make it the current one; the box keeps its own text.
        const QString shown = box.currentText();
        box.insertItem(*position, shownText(text));
        box.setEditText(shown);
    }
}

void FrmSearch::resetProgramWideValues()
{
    m_engine.forgetLastQuery();
    m_findHistory.resetCount();
    m_replaceHistory.resetCount();
}

bool FrmSearch::eventFilter(QObject *watched, QEvent *event)
{
    // Opening a box's own list is no loss of focus.
    const bool leaves =
        event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason;
    // Only the two boxes have this filter, and each has its own history.
    if (leaves && watched == ComboFind)
        guarded(*m_window.platform().messages, [&] { updateHistory(*ComboFind, m_findHistory); });
    else if (leaves && watched == ComboReplace)
        guarded(*m_window.platform().messages, [&] { updateHistory(*ComboReplace, m_replaceHistory); });
    // The event is passed on, so the box still gets its focus-out.
    return QWidget::eventFilter(watched, event);
}

void FrmSearch::closeEvent(QCloseEvent *event)
{
    // The window lives as long as the program: closing only hides it.
    event->ignore();
    // Ignoring the close and hiding instead keeps the boxes, histories and engine state for the
    // next FindMenu.
    hide();
}

void FrmSearch::showEvent(QShowEvent *event)
{
    // The highlighter marks matches only while this window is visible, and hiding the window
    // clears them.
    m_highlighter->setActive(true);
    QWidget::showEvent(event);
}

void FrmSearch::hideEvent(QHideEvent *event)
{
    m_highlighter->setActive(false);
    QWidget::hideEvent(event);
}

void FrmSearch::paintEvent(QPaintEvent *)
{
    // The body gets a vertical gradient, and a 32-pixel title strip ends in a line at its lower
    // edge.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(0, 0, 0, height());
    body.setColorAt(0, theme::kToolBodyTop);
    body.setColorAt(1, theme::kToolBodyBottom);
    painter.fillRect(rect(), body);

    painter.fillRect(QRect(0, 0, width(), kTitleHeight), theme::kToolTitle);
    painter.setPen(theme::kStripEdge);
    painter.drawLine(0, kTitleHeight, width(), kTitleHeight);
    drawMagnifier(painter, QPointF(20, 14));
    QFont titleFont(fonts::kSmall, 11, QFont::Bold);
    painter.setFont(titleFont);
    painter.setPen(theme::kHeadingInk);
    // The title text starts at x=38, just right of the magnifier centred at (20, 14).
    painter.drawText(QRect(38, 0, width() - 50, kTitleHeight), Qt::AlignVCenter | Qt::AlignLeft, kTitle);

    painter.setPen(QPen(theme::kToolDivider, 1));
    // The divider runs 12 pixels left of the buttons, from 10 pixels below the title strip to 10
    // above the bottom. With a height of 166 it goes from y=42 to y=156 at x=382.
    painter.drawLine(kButtonX - 12, kTitleHeight + 10, kButtonX - 12, height() - 10);
}
