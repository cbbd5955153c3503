// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusStrip.h"
#include "core/language/Indentation.h"
#include "language/CaretLineMarker.h"
#include "language/LanguageFeature.h"
#include "language/LanguageSupport.h"
#include "language/LanguageTheme.h"
#include "language/LineNumberGutter.h"
#include "language/LiveChecker.h"
#include "language/PartnerMarker.h"
#include "language/ProblemsPanel.h"
#include "tests/gui/support/WindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPaintEvent>
#include <QPlainTextDocumentLayout>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QtTest>

#include <optional>
#include <string>

using namespace std::string_literals;

// Registers std::string with Qt's meta-type system so data rows can carry it through
// QTest::addColumn and QFETCH. The optional TokenKind below is registered for the same reason, and
// an empty optional in a row stands for plain text with no token colour.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::optional<qarmel::TokenKind>)

namespace {

// A one-byte string that the rows splice into program text. The store-arrow row expects the
// highlighter to see a StoreArrow token at its position, and the no-indent row in the Enter test
// uses it inside a closed loop.
const std::string sto = "\x16";
// A one-byte string that the rows put at the start of a line. Everything after it is expected to
// colour as a Comment, including text past a bare line feed, and an opener after it must not
// deepen the indentation.
const std::string rem = "\xA9";

// The foreground the layout gives the character at a column of a line, if any.
std::optional<QColor> foregroundAt(const QTextBlock &block, int column)
{
    // Ranges are half-open. A range with start 5 and length 3 covers columns 5, 6 and 7, but not
    // 8. Only ranges that set a foreground count, so a range that only draws a problem's wave
    // underline never reads as a colour. The first matching range wins.
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (range.start <= column && column < range.start + range.length
            && range.format.hasProperty(QTextFormat::ForegroundBrush))
            return range.format.foreground().color();
    }
    // No range covers the column. This is what a line shows while highlighting is switched off, or
    // before a far line has been coloured.
    return std::nullopt;
}

// The rectangles a widget repaints, collected while it lives.
class PaintedAreas : public QObject {
public:
    // Collecting starts at construction, so only paints after this line are recorded. A test
    // creates the object right before the change it measures.
    explicit PaintedAreas(QWidget &widget) { widget.installEventFilter(this); }

    // Rectangles are kept in the order the paint events arrived. Tests check them with any_of or a
    // loop, so the order does not matter.
    QList<QRect> rects;

protected:
    // Returning false lets every event go on to the widget, so the widget still paints. The filter
    // only watches.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            rects.append(static_cast<QPaintEvent *>(event)->rect());
        return false;
    }
};

// Each row of a laid-out line: where its text starts, its length, width, place, height and
// natural width.
QList<QList<qreal>> rowsOf(const QTextBlock &block)
{
    // Every row becomes seven numbers in a fixed order. A whole layout then compares with one
    // QCOMPARE against another layout of the same line.
    QList<QList<qreal>> rows;
    const QTextLayout *layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine row = layout->lineAt(i);
        rows.append({qreal(row.textStart()), qreal(row.textLength()), row.width(), row.x(), row.y(), row.height(),
                     row.naturalTextWidth()});
    }
    return rows;
}

// The memory the test holds in megabytes (VmRSS).
double residentMegabytes()
{
    // Only Linux has this file. Where it cannot be opened, both readings in a test are 0 and their
    // difference is 0.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A matching line reads like "VmRSS:   123456 kB". mid(6) drops the "VmRSS:" prefix, trimming
    // and splitting on spaces leave "123456", and 123456 / 1024 is about 120.6 megabytes.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// A short program with a line of 600 characters that wraps over several rows.
std::string programWithAWrappedLine()
{
    // The line starts at 6 characters and grows by 3 for each " +1". It stops at the first size of
    // 600 or more: 6 + 3 × 198 = 600, so it holds exactly 600 characters.
    std::string longLine = "Disp 0";
    while (longLine.size() < 600)
        longLine += " +1";
    // Lines are joined by \r\n and counted from 0: "()", "Prgm", "For i,1,3", "Disp i", the long
    // line at 4, an empty line at 5, then "EndFor" and "EndPrgm".
    return "()\r\nPrgm\r\nFor i,1,3\r\nDisp i\r\n" + longLine + "\r\n\r\nEndFor\r\nEndPrgm";
}

} // namespace

// The language support in the window: colours, gutter, problems, indentation and Format Program.
class TestLanguage : public QObject, private WindowFixture {
    Q_OBJECT

private:
    // Takes the first LanguageSupport child and dereferences it without a check. It relies on init
    // having installed the language support into the window.
    LanguageSupport &language() { return *window->findChild<LanguageSupport *>(); }

    // Indexes the View menu's actions by the switch's enum value, so the menu must list its
    // actions in the same order as LanguageSwitch.
    QAction *viewEntry(LanguageSwitch which) { return language().viewMenu().actions().at(static_cast<int>(which)); }

    // Whether the gutter shows a problem mark beside a line (counted from 0).
    bool gutterMarks(int line)
    {
        // Grabs the gutter as it is painted now, so a mark counts only once a repaint has drawn
        // it.
        const QImage gutter = language().gutter().grab().toImage();
        const QTextBlock block = txt().document()->findBlockByNumber(line);
        // Takes the vertical middle of the block's first row: the top of the caret rectangle at
        // the block's start plus half the font height. Rows below the first in a wrapped line are
        // never sampled.
        const int middle = txt().cursorRect(QTextCursor(block)).top() + txt().fontMetrics().height() / 2;
        // Samples a single pixel at x = 7 and matches only the Error colour. A mark of another
        // severity, or a mark drawn away from that column, reads as no mark.
        return gutter.pixelColor(7, middle) == languageTheme::problemColour(qarmel::Severity::Error);
    }

private slots:
    // QtTest calls init before each test function and each of its data rows, so every row starts
    // with a freshly started window that has the language support installed. cleanup tears it down
    // after the row.
    void init() { QVERIFY(start(installLanguage)); }
    void cleanup() { stop(); }

    void highlighterColoursByTokenKind_data()
    {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<std::optional<qarmel::TokenKind>>("kind");
        // The column points into the word under test. In "For i,1,3", column 1 is the 'o' of For.
        // In "endfor", column 0 checks that a lower-case instruction still colours.
        QTest::newRow("instruction") << "For i,1,3"s << 1 << std::optional(qarmel::TokenKind::Instruction);
        QTest::newRow("instruction in any case") << "endfor"s << 0 << std::optional(qarmel::TokenKind::Instruction);
        QTest::newRow("function") << "Disp abs(x)"s << 6 << std::optional(qarmel::TokenKind::Function);
        // Column 7 is the 'o' of a For inside quotes. An instruction word inside a string must
        // take the String colour.
        QTest::newRow("string") << "Disp \"For\""s << 7 << std::optional(qarmel::TokenKind::String);
        QTest::newRow("comment") << rem + "For all" << 2 << std::optional(qarmel::TokenKind::Comment);
        QTest::newRow("number") << "Disp 12"s << 6 << std::optional(qarmel::TokenKind::Number);
        // Column 1 is the spliced byte itself, between the 1 and the x.
        QTest::newRow("store arrow") << "1" + sto + "x" << 1 << std::optional(qarmel::TokenKind::StoreArrow);
        QTest::newRow("label") << "Goto top"s << 6 << std::optional(qarmel::TokenKind::LabelName);
        // Column 8 is the F after the bare line feed, counting the line feed as one column of the
        // same line. The string goes on past it, so the For stays string-coloured. The comment row
        // below checks the same thing for a comment at column 3.
        QTest::newRow("string holding a line feed")
            << "Disp \"a\nFor\""s << 8 << std::optional(qarmel::TokenKind::String);
        QTest::newRow("comment holding a line feed")
            << rem + "a\nFor" << 3 << std::optional(qarmel::TokenKind::Comment);
        // In "Item \"New\",nwf", column 11 is the n of nwf, the name after the comma. It must
        // colour as a LabelName.
        QTest::newRow("Toolbar item's label")
            << "Item \"New\",nwf"s << 11 << std::optional(qarmel::TokenKind::LabelName);
        // "forx" starts like For but is a different name. Column 1 must stay plain rather than
        // pick up the Instruction colour.
        QTest::newRow("unknown name is plain") << "forx"s << 1 << std::optional<qarmel::TokenKind>();
        QTest::newRow("operator is plain") << "x+y"s << 1 << std::optional<qarmel::TokenKind>();
    }

    void highlighterColoursByTokenKind()
    {
        QFETCH(std::string, line);
        QFETCH(int, column);
        QFETCH(std::optional<qarmel::TokenKind>, kind);
        // A fixed first line is put in front, so the line under test is always block 1 and never
        // the program's opening line.
        startProgram("Disp 0\r\n" + line);
        const QTextBlock block = txt().document()->findBlockByNumber(1);
        // The expected colour comes from the theme's format for the kind. An empty kind expects no
        // foreground at all.
        const std::optional<QColor> expected =
            kind ? std::optional(languageTheme::tokenFormat(*kind)->foreground().color()) : std::nullopt;
        QCOMPARE(foregroundAt(block, column), expected);

        // Switched off, every word is plain; switched on again, the colours come back.
        viewEntry(LanguageSwitch::Highlighting)->trigger();
        QCOMPARE(foregroundAt(block, column), std::nullopt);
        viewEntry(LanguageSwitch::Highlighting)->trigger();
        QCOMPARE(foregroundAt(block, column), expected);
    }

    void typingRecoloursTheLine()
    {
        // "EndF" is not a complete word yet. Typing "or" must recolour the line to the Instruction
        // colour at once, with no event processing between the keys and the check.
        startProgram("Disp 0\r\nEndF");
        txt().moveCursor(QTextCursor::End);
        QTest::keyClicks(&txt(), "or");
        const QTextBlock block = txt().document()->lastBlock();
        QCOMPARE(foregroundAt(block, 0),
                 languageTheme::tokenFormat(qarmel::TokenKind::Instruction)->foreground().color());
    }

    // A long line is shown in pieces; a string longer than a piece colours as a string in every
    // piece it reaches, and a quote typed early in it re-colours the pieces after.
    void piecesOfALongLineColourAsTheWholeLine()
    {
        startProgram("Disp 0\r\nDisp \"" + std::string(3000, 'a') + "\",12");
        const QColor string = languageTheme::tokenFormat(qarmel::TokenKind::String)->foreground().color();
        const QColor number = languageTheme::tokenFormat(qarmel::TokenKind::Number)->foreground().color();
        QCOMPARE(txt().lineCount(), 2);
        const QTextBlock last = txt().document()->lastBlock();
        QVERIFY(ProgramTextArea::continuesLine(last));
        // Scrolls to the end and processes events so the far piece is coloured before it is
        // sampled.
        txt().moveCursor(QTextCursor::End);
        txt().ensureCursorVisible();
        QCoreApplication::processEvents();
        QCOMPARE(foregroundAt(last, 0), std::optional(string));
        // A block's length includes its trailing separator, so length() - 3 is the '1' of the
        // closing "12". It must be Number-coloured after the string closed.
        QCOMPARE(foregroundAt(last, last.length() - 3), std::optional(number));

        // Position 18 is a program position: 8 characters for "Disp 0\r\n", 6 for "Disp \"", then
        // 4 into the letters a. A quote typed there closes the string early.
        txt().setCaretPosition(8 + 10);
        QTest::keyClick(&txt(), Qt::Key_QuoteDbl);
        QCoreApplication::processEvents();
        // After the early quote, the rest of the letters are plain. The old closing quote now
        // opens a string that runs over ",12", so the far piece changes colour without being typed
        // in.
        QCOMPARE(foregroundAt(last, 0), std::nullopt);
        QCOMPARE(foregroundAt(last, last.length() - 3), std::optional(string));
        // Undo takes back the quote, and the pieces after it must regain their string colour.
        txt().undo();
        QCoreApplication::processEvents();
        QCOMPARE(foregroundAt(last, 0), std::optional(string));
    }

    // A key repaints its line of the text and nothing of the gutter; a line the check marks is
    // repainted in the text alone, and its mark appears in the gutter.
    void aChangeRepaintsOnlyItsLine_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("letter changing the colours") << "letter";
        QTest::newRow("Backspace") << "backspace";
        QTest::newRow("the check marking the line") << "check";
    }

    void aChangeRepaintsOnlyItsLine()
    {
        QFETCH(QString, change);
        // A problem at the start keeps the Problems panel open, so the window keeps its layout.
        std::string program = "()\r\nPrgm\r\nGoto nowhere\r\n";
        for (int i = 0; i < 20; ++i)
            program += "For i,1,3\r\nDisp \"i\",i\r\nEndFor\r\n";
        startProgram(program + "EndPrgm");
        language().checker().checkNow();
        // Searches from halfway through the program, so the caret lands after an "i" ending a Disp
        // line in the middle of the 20 repeated blocks, well away from the top and bottom.
        txt().setCaretPosition(static_cast<int>(program.find("i\r\nEndFor", program.size() / 2) + 1));
        txt().ensureCursorVisible();
        // Lets pending paints finish before the recorders exist, so only paints caused by the
        // change are collected.
        QTest::qWait(50);
        PaintedAreas text(*txt().viewport());
        PaintedAreas gutter(language().gutter());
        if (change == "letter") {
            QTest::keyClick(&txt(), Qt::Key_X);
        } else if (change == "backspace") {
            QTest::keyClick(&txt(), Qt::Key_Backspace);
        } else {
            // An opening bracket left unclosed adds a second problem beside the Goto. The count of
            // 2 confirms that the check really marked the caret's line.
            QTest::keyClick(&txt(), Qt::Key_ParenLeft);
            language().checker().checkNow();
            QCOMPARE(language().checker().problems().size(), std::size_t(2));
        }
        QTest::qWait(50);
        QVERIFY(!text.rects.isEmpty());
        // Each repaint may be at most two line spacings tall: the changed row and no more than one
        // neighbour.
        const int line = txt().fontMetrics().lineSpacing();
        for (const QRect &rect : text.rects)
            QVERIFY2(rect.height() <= 2 * line, qPrintable(QString("%1 pixels high").arg(rect.height())));
        // A plain edit must not repaint the gutter at all. Only the check, which adds a mark, may
        // do so.
        if (change != "check") {
            QVERIFY(gutter.rects.isEmpty());
            return;
        }
        const int caretLine = txt().cursorRect().center().y();
        // At least one gutter repaint must cover the caret's row at x = 1, and the mark must then
        // be visible there.
        QVERIFY(std::ranges::any_of(gutter.rects, [&](const QRect &rect) { return rect.contains(1, caretLine); }));
        QVERIFY(gutterMarks(txt().textCursor().blockNumber()));
    }

    // A line a change stays within is laid out by the text area's own layout: its rows must be
    // those Qt's plain layout gives the same line.
    void aChangedLineIsLaidOutAsQtLaysItOut_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("narrowed");
        QTest::newRow("a letter") << "x" << false;
        // 40 copies of "note " make 200 characters, enough to wrap the line over several rows. The
        // 300 w's form one word longer than a row, which must be broken inside the word.
        QTest::newRow("words that wrap") << QString("note ").repeated(40) << false;
        QTest::newRow("a word longer than a row") << QString(300, 'w') << false;
        QTest::newRow("words, in a window made narrower") << QString("note ").repeated(40) << true;
        // Pasted with a line break: a change of several lines, after which the line is laid out anew.
        QTest::newRow("words pasted with a new line") << QString("note ").repeated(40) + "\n" << false;
    }

    void aChangedLineIsLaidOutAsQtLaysItOut()
    {
        QFETCH(QString, typed);
        QFETCH(bool, narrowed);
        startProgram("Disp 1\r\nDisp \"note\"\r\nDisp 3");
        QTest::qWait(20);
        if (narrowed) {
            window->resize(window->width() - 200, window->height());
            QTest::qWait(20);
        }
        txt().setCaretPosition(18);
        // Text ending in a line feed is inserted in one call rather than typed, so the change
        // spans several lines at once.
        if (typed.endsWith('\n')) {
            txt().insertPlainText(typed);
            QTest::qWait(20);
        } else {
            QTest::keyClicks(&txt(), typed);
        }
        QTextBlock block = txt().document()->findBlockByNumber(1);
        // Line feeds are dropped from the expected text, because the pasted break moves the rest
        // of the line into the next block.
        QVERIFY(block.text().contains(QString(typed).remove(QLatin1Char('\n'))));
        const QList<QList<qreal>> ours = rowsOf(block);
        // The row count is stored separately from the rows, so a mismatch in the number of rows
        // shows up as its own failure.
        const int ourCount = block.lineCount();
        QVERIFY(!ours.isEmpty());
        // Clearing the layout throws away the text area's rows, so ensureBlockLayout rebuilds the
        // line from scratch the way Qt's plain layout does. The cast assumes the document uses a
        // QPlainTextDocumentLayout.
        block.clearLayout();
        qobject_cast<QPlainTextDocumentLayout *>(txt().document()->documentLayout())->ensureBlockLayout(block);
        QCOMPARE(ours, rowsOf(block));
        QCOMPARE(ourCount, block.lineCount());
    }

    // The line being typed in keeps its shaped glyphs for the caret and the paint that follow, and
    // so do the lines above and below it, which Qt draws with it; no other line does, however many
    // lines were typed in or came into view, so memory stays as it was.
    void onlyTheLinesBeingTypedInAndBesideItKeepTheirGlyphs()
    {
        // Blocks 0 and 1 are "()" and "Prgm", blocks 2 to 301 are the 300 Disp lines, and block
        // 302 is "EndPrgm", for 303 blocks in all.
        std::string program = "()\r\nPrgm\r\n";
        for (int i = 0; i < 300; ++i)
            program += "Disp \"note\"\r\n";
        startProgram(program + "EndPrgm");
        // Lists the blocks whose layout keeps its glyph cache, in block order.
        const auto keepers = [this] {
            QList<int> lines;
            for (QTextBlock block = txt().document()->begin(); block.isValid(); block = block.next()) {
                if (block.layout()->cacheEnabled())
                    lines.append(block.blockNumber());
            }
            return lines;
        };
        // Puts the caret at the start of the given line, scrolls it into view and types two
        // letters there.
        const auto typeOnLine = [this](int line) {
            txt().setTextCursor(QTextCursor(txt().document()->findBlockByNumber(line)));
            txt().ensureCursorVisible();
            QTest::keyClicks(&txt(), "ab");
        };
        typeOnLine(3);
        QCOMPARE(keepers(), (QList<int>{2, 3, 4}));
        typeOnLine(4);
        QCOMPARE(keepers(), (QList<int>{3, 4, 5}));
        typeOnLine(250);
        QCOMPARE(keepers(), (QList<int>{249, 250, 251}));
        // Lines never in view before, coloured as they come.
        txt().verticalScrollBar()->setValue(130);
        QTest::qWait(20);
        QCOMPARE(keepers(), (QList<int>{249, 250, 251}));
        QVERIFY(txt().document()->findBlockByNumber(250).text().startsWith("ab"));
        // The first and the last lines have a neighbour on one side only.
        typeOnLine(0);
        QCOMPARE(keepers(), (QList<int>{0, 1}));
        typeOnLine(txt().document()->blockCount() - 1);
        QCOMPARE(keepers(), (QList<int>{txt().document()->blockCount() - 2, txt().document()->blockCount() - 1}));
    }

    // When the widest line got narrower, as a typed line does when it wraps and under Backspace,
    // Qt's plain layout went through every line for the next widest and gave each a layout
    // object: in a long program, a stall and a large heap.
    void theWidestLineNarrowsWithoutGoingThroughEveryLine()
    {
        std::string program = "Disp 1\r\n";
        // 300,000 short lines make a pass over every line, or a layout object for each, cost far
        // more than the 40-megabyte allowance below.
        for (int i = 0; i < 300'000; ++i)
            program += "a\r\n";
        startProgram(program);
        // Position 6 is the end of "Disp 1", so the typed words lengthen the first line into the
        // widest one.
        txt().setCaretPosition(6);
        QCoreApplication::processEvents();
        const double before = residentMegabytes();
        // 30 copies of " note" add 150 characters. The 40 Backspaces then take back part of them,
        // so the widest line narrows.
        QTest::keyClicks(&txt(), QString(" note").repeated(30));
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(&txt(), Qt::Key_Backspace);
        QCoreApplication::processEvents();
        // Compares resident memory before and after. The limit of 40 megabytes is the test's own
        // threshold.
        QVERIFY2(residentMegabytes() - before < 40,
                 qPrintable(QString("%1 MB more").arg(residentMegabytes() - before)));
    }

    // The same for the widest line as the program was opened, cut short by Backspace, split by
    // Enter, or with lines pasted into it: Qt lays out again the lines a change of several lines
    // touched only when they are next measured, where it also looked for the next widest.
    void widestLineOpenedNarrowsWithoutGoingThroughEveryLine_data()
    {
        QTest::addColumn<QString>("narrowing");
        QTest::newRow("Backspace") << "Backspace";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("lines pasted") << "paste";
    }

    void widestLineOpenedNarrowsWithoutGoingThroughEveryLine()
    {
        QFETCH(QString, narrowing);
        // The widest line is 6 + 30 × 5 = 156 characters long, and it is already in the program as
        // it opens.
        const std::string widest = "Disp 1" + QString(" note").repeated(30).toStdString();
        std::string program = widest + "\r\n";
        for (int i = 0; i < 300'000; ++i)
            program += "a\r\n";
        startProgram(program);
        txt().setCaretPosition(static_cast<int>(widest.size()));
        QCoreApplication::processEvents();
        const double before = residentMegabytes();
        if (narrowing == "Backspace") {
            for (int i = 0; i < 40; ++i)
                QTest::keyClick(&txt(), Qt::Key_Backspace);
        } else {
            // Position 11 is just after "Disp 1 note". Enter or the pasted lines split the widest
            // line there, leaving a shorter first part.
            txt().setCaretPosition(11);
            if (narrowing == "Enter")
                QTest::keyClick(&txt(), Qt::Key_Return);
            else
                txt().insertPlainText("\n1\n2\n");
        }
        QCoreApplication::processEvents();
        QVERIFY2(residentMegabytes() - before < 40,
                 qPrintable(QString("%1 MB more").arg(residentMegabytes() - before)));
    }

    // The shade of the caret's line is drawn where the caret is, however the caret got there.
    void caretLineShadeFollowsTheCaret_data()
    {
        QTest::addColumn<QString>("move");
        // Each name becomes its own data row and picks the branch below that moves the caret.
        for (const char *move : {"letters", "Backspace", "Enter", "Down", "Shift+Left", "Undo", "click"})
            QTest::newRow(move) << move;
    }

    void caretLineShadeFollowsTheCaret()
    {
        QFETCH(QString, move);
        const std::string program = "For i,1,3\r\nDisp i\r\nEndFor";
        startProgram(program);
        txt().setCaretPosition(static_cast<int>(program.find("Disp i") + 4));
        if (move == "letters") {
            QTest::keyClicks(&txt(), "ab");
        } else if (move == "Backspace") {
            QTest::keyClick(&txt(), Qt::Key_Backspace);
        } else if (move == "Enter") {
            QTest::keyClick(&txt(), Qt::Key_Return);
        } else if (move == "Down") {
            QTest::keyClick(&txt(), Qt::Key_Down);
        } else if (move == "Shift+Left") {
            QTest::keyClick(&txt(), Qt::Key_Left, Qt::ShiftModifier);
        } else if (move == "Undo") {
            // Types and then undoes, so the caret's line comes back through the undo stack.
            QTest::keyClicks(&txt(), "xy");
            txt().undo();
        } else {
            const QTextBlock first = txt().document()->firstBlock();
            QTest::mouseClick(txt().viewport(), Qt::LeftButton, {}, txt().cursorRect(QTextCursor(first)).center());
        }
        QTest::qWait(20);
        // Right of the text, where only the shade colours the row.
        const QImage view = txt().viewport()->grab().toImage();
        // Samples 10 pixels from the right edge, beyond any text, where only the caret line's
        // shade can colour a row.
        const int x = view.width() - 10;
        const int caretRow = txt().cursorRect().center().y();
        QCOMPARE(view.pixelColor(x, caretRow), languageTheme::kCurrentLine);
        // Only the first row of each line is checked against the shade, so another line shaded by
        // mistake shows up with its text as the message.
        for (QTextBlock block = txt().document()->firstBlock(); block.isValid(); block = block.next()) {
            const int row = txt().cursorRect(QTextCursor(block)).center().y();
            if (row != caretRow)
                QVERIFY2(view.pixelColor(x, row) != languageTheme::kCurrentLine, qPrintable(block.text()));
        }
    }

    // The shade is painted under the text; it looks exactly as the text area's own shade of the
    // caret's row at full width, which would draw the row's text twice.
    void caretLineShadeLooksAsTheTextAreasOwn_data()
    {
        QTest::addColumn<QString>("caretBefore");
        QTest::addColumn<int>("offset");
        QTest::newRow("in a line") << "Disp i" << 2;
        // Offset 360 from the first "+1 +1 +1" falls well inside the 600-character line, on a row
        // after its first.
        QTest::newRow("in a wrapped line's second row") << "+1 +1 +1" << 360;
        QTest::newRow("at the end of a wrapped line") << "\r\nEndFor" << 0;
        QTest::newRow("on an empty line") << "\r\n\r\nEndFor" << 2;
        QTest::newRow("at a line's start") << "Disp i" << 0;
    }

    void caretLineShadeLooksAsTheTextAreasOwn()
    {
        QFETCH(QString, caretBefore);
        QFETCH(int, offset);
        const std::string program = programWithAWrappedLine();
        startProgram(program);
        // Held in a named local, so whatever steadyCaret returns lives until the end of the test.
        const auto steady = steadyCaret();
        txt().setCaretPosition(static_cast<int>(program.find(caretBefore.toStdString())) + offset);
        txt().ensureCursorVisible();
        QTest::qWait(20);
        const QImage painted = txt().viewport()->grab().toImage();
        auto *marker = language().findChild<CaretLineMarker *>();
        QVERIFY(marker);
        // Switches off the language's own shade and draws Qt's full-width extra selection of the
        // same colour on the caret's row instead. The two grabs must then match pixel for pixel.
        marker->setActive(false);
        QTextEdit::ExtraSelection row;
        row.format.setBackground(languageTheme::kCurrentLine);
        row.format.setProperty(QTextFormat::FullWidthSelection, true);
        row.cursor = txt().textCursor();
        txt().setExtraSelections({row});
        QTest::qWait(20);
        const QImage marked = txt().viewport()->grab().toImage();
        // Also confirms the first grab really showed the shade, so the equality below is not
        // between two unshaded images.
        QCOMPARE(painted.pixelColor(painted.width() - 10, txt().cursorRect().center().y()),
                 languageTheme::kCurrentLine);
        QVERIFY(painted == marked);
    }

    // Marks are painted under the text; they look exactly as the text area's own selections of
    // the same background, which draw each marked row's text twice.
    void marksLookAsTheTextAreasOwnSelections_data()
    {
        // Each mark starts at a word, or that many characters after it.
        QTest::addColumn<QStringList>("markedWords");
        // Each mark's start is the first occurrence of its word in the program plus its offset,
        // and it runs for its length. selected is how many characters the caret selects from
        // caretBefore.
        QTest::addColumn<QList<int>>("markedOffsets");
        QTest::addColumn<QList<int>>("markedLengths");
        QTest::addColumn<QString>("caretBefore");
        QTest::addColumn<int>("selected");
        QTest::newRow("brackets side by side on the caret's line")
            << QStringList{"()", ")"} << QList<int>{0, 0} << QList<int>{1, 1} << "()" << 0;
        QTest::newRow("a block and its end, caret elsewhere")
            << QStringList{"For", "EndFor"} << QList<int>{0, 0} << QList<int>{3, 6} << "Disp i" << 0;
        // "For i,1,3" has no "i\r\n", so the first match is the i ending "Disp i". The mark sits
        // on the last character of that line.
        QTest::newRow("at a line's end") << QStringList{"i\r\n"} << QList<int>{0} << QList<int>{1} << "Disp" << 0;
        QTest::newRow("on a wrapped line's second row")
            << QStringList{"Disp 0"} << QList<int>{30} << QList<int>{2} << "Disp 0" << 0;
        // A 100-character mark starting 5 characters into the long line crosses from its first row
        // into the next. A second mark sits further along the same line.
        QTest::newRow("across the rows of a wrapped line")
            << QStringList{"Disp 0", "Disp 0"} << QList<int>{5, 200} << QList<int>{100, 2} << "For" << 0;
        QTest::newRow("under a selection")
            << QStringList{"For", "i,1"} << QList<int>{0, 0} << QList<int>{3, 3} << "or" << 5;
    }

    void marksLookAsTheTextAreasOwnSelections()
    {
        QFETCH(QStringList, markedWords);
        QFETCH(QList<int>, markedOffsets);
        QFETCH(QList<int>, markedLengths);
        QFETCH(QString, caretBefore);
        QFETCH(int, selected);
        const std::string program = programWithAWrappedLine();
        startProgram(program);
        const auto steady = steadyCaret();
        auto *partners = language().findChild<PartnerMarker *>();
        QVERIFY(partners);
        // Switches off the partner marker so that only the marks set by hand below are painted.
        partners->setActive(false);
        QTextCursor caret = txt().textCursor();
        // Positions in the program count \r\n as two characters. displayPosition turns them into
        // the document positions a QTextCursor needs.
        caret.setPosition(txt().displayPosition(static_cast<int>(program.find(caretBefore.toStdString()))));
        caret.setPosition(caret.position() + selected, QTextCursor::KeepAnchor);
        txt().setTextCursor(caret);
        txt().ensureCursorVisible();
        QList<QTextEdit::ExtraSelection> marks;
        for (int i = 0; i < markedWords.size(); ++i) {
            const int start = static_cast<int>(program.find(markedWords[i].toStdString())) + markedOffsets[i];
            QTextEdit::ExtraSelection mark;
            // Alternates between the partner colour and a second background, so neighbouring marks
            // can be told apart in the images.
            mark.format.setBackground(i % 2 ? languageTheme::kPartner : QColor(120, 200, 255));
            mark.cursor = QTextCursor(txt().document());
            mark.cursor.setPosition(txt().displayPosition(start));
            mark.cursor.setPosition(txt().displayPosition(start + markedLengths[i]), QTextCursor::KeepAnchor);
            marks.append(mark);
        }
        QTest::qWait(20);
        const QImage unmarked = txt().viewport()->grab().toImage();
        // Paints the marks through the text area's Partners layer, then clears the layer and
        // paints the same marks as Qt's extra selections. The two grabs must be identical.
        txt().setMarks(ProgramTextArea::MarkLayer::Partners, marks);
        QTest::qWait(20);
        const QImage painted = txt().viewport()->grab().toImage();
        txt().setMarks(ProgramTextArea::MarkLayer::Partners, {});
        txt().setExtraSelections(marks);
        QTest::qWait(20);
        const QImage asSelections = txt().viewport()->grab().toImage();
        // The marks must change the image at all, or the equality below would hold trivially.
        QVERIFY(painted != unmarked);
        QVERIFY(painted == asSelections);
    }

    // What the screen shows of the text after the marks move equals a fresh paint of it: each
    // change repaints where the marks were and where they are.
    void marksRepaintWhereTheyGoAndCome_data()
    {
        QTest::addColumn<int>("caret");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("marked");
        QTest::newRow("onto a bracket") << 13 << QList<int>{Qt::Key_Right, Qt::Key_Right} << true;
        QTest::newRow("off a bracket") << 15 << QList<int>{Qt::Key_Left, Qt::Key_Left} << false;
        QTest::newRow("typing before a bracket") << 15 << QList<int>{Qt::Key_X, Qt::Key_Y, Qt::Key_Z} << true;
        // Position 24 is the start of "For i,1,3". Two Down keys take the caret to its EndFor.
        QTest::newRow("from a block to its end") << 24 << QList<int>{Qt::Key_Down, Qt::Key_Down} << true;
    }

    void marksRepaintWhereTheyGoAndCome()
    {
        QFETCH(int, caret);
        QFETCH(QList<int>, keys);
        QFETCH(bool, marked);
        startProgram("()\r\nPrgm\r\nDisp (1+(2))\r\nFor i,1,3\r\nDisp i\r\nEndFor\r\nEndPrgm");
        const auto steady = steadyCaret();
        txt().setCaretPosition(caret);
        // Waits past the partner marker's pause, so the marks have settled before each key and
        // after it.
        QTest::qWait(PartnerMarker::kPauseMs + 50);
        for (const int key : keys) {
            QTest::keyClick(&txt(), static_cast<Qt::Key>(key));
            QTest::qWait(PartnerMarker::kPauseMs + 50);
        }
        // Checks whether marks exist at the end, so the repaint check below covers both a mark
        // arriving and a mark leaving.
        QCOMPARE(!txt().marks().isEmpty(), marked);
        QVERIFY(showsAsPaintedAfresh(*txt().viewport()));
    }

    void theScreenShowsTheWindowAsPaintedAfresh_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change : {"panel opens", "panel closes", "shorter", "narrower", "larger"})
            QTest::newRow(change) << change;
    }

    // Parts of the window that stay in place are not painted again when the Problems panel
    // opens or closes or the window changes size: the screen must still show the window exactly
    // as a fresh paint of it does.
    void theScreenShowsTheWindowAsPaintedAfresh()
    {
        QFETCH(QString, change);
        std::string program = "()\r\nPrgm\r\n";
        for (int i = 0; i < 60; ++i)
            program += "Disp \"note\"\r\n";
        startProgram(program + "Goto nowhere\r\nEndPrgm");
        const auto steady = steadyCaret();
        // For every change except opening, the check runs first, so the panel is already open. For
        // opening, the check runs only after the first wait.
        if (change != "panel opens")
            language().checker().checkNow();
        QTest::qWait(50);
        // Confirms the starting state: the panel is hidden only for the row that opens it.
        QVERIFY(language().problemsPanel().isVisible() == (change != "panel opens"));
        if (change == "panel opens")
            language().checker().checkNow();
        else if (change == "panel closes")
            language().problemsPanel().hide();
        else if (change == "shorter")
            window->resize(window->width(), window->height() - 70);
        else if (change == "narrower")
            window->resize(window->width() - 70, window->height());
        else
            window->resize(window->width() + 70, window->height() + 70);
        QTest::qWait(50);
        QVERIFY(showsAsPaintedAfresh(*window));
    }

    // Below lines that wrap over several rows, the gutter still marks the right line.
    void gutterFollowsWrappedLines()
    {
        std::string program = "()\r\nPrgm\r\n";
        std::string longLine = "Disp 0";
        while (longLine.size() < 600)
            longLine += " +1";
        for (int i = 0; i < 6; ++i)
            program += longLine + "\r\nDisp 1\r\n";
        // 2 + 12 is the Goto's line: two opening lines plus the six pairs of two lines.
        const int brokenLine = 2 + 12;
        startProgram(program + "Goto nowhere\r\nEndPrgm");
        // The Problems panel opens first and takes its room from the text.
        language().checker().checkNow();
        QTest::qWait(20);
        txt().moveCursor(QTextCursor::End);
        txt().ensureCursorVisible();
        // Confirms the first line fits on one row, while the long line just above the broken one
        // wraps over several rows.
        QVERIFY(txt().document()->firstBlock().layout()->lineCount() == 1);
        QVERIFY(txt().document()->findBlockByNumber(brokenLine - 2).layout()->lineCount() > 1);
        // Only lines whose first row is in the viewport are checked. Lines scrolled out of view
        // have no gutter pixel to sample.
        for (int line = 0; line < txt().blockCount(); ++line) {
            const int top = txt().cursorRect(QTextCursor(txt().document()->findBlockByNumber(line))).top();
            if (top >= 0 && top < txt().viewport()->height())
                QVERIFY2(gutterMarks(line) == (line == brokenLine), qPrintable(QString("line %1").arg(line)));
        }
    }

    // A typed line that comes to take a second row moves the lines below it: the gutter's
    // numbers move with them.
    void gutterFollowsALineThatComesToWrap()
    {
        startProgram("()\r\nPrgm\r\nDisp \"a\"\r\nDisp 1\r\nEndPrgm");
        txt().setCaretPosition(17);
        QTest::qWait(20);
        const QTextBlock typed = txt().document()->findBlockByNumber(2);
        PaintedAreas gutter(language().gutter());
        for (int word = 0; word < 200 && typed.lineCount() < 2; ++word)
            QTest::keyClicks(&txt(), "word ");
        QCOMPARE(typed.lineCount(), 2);
        QTest::qWait(20);
        const int nextTop = txt().cursorRect(QTextCursor(typed.next())).top();
        QVERIFY(std::ranges::any_of(
            gutter.rects, [&](const QRect &rect) { return rect.top() <= nextTop && rect.bottom() >= nextTop; }));
    }

    void gutterMarksABrokenLine_data()
    {
        QTest::addColumn<std::string>("program");
        QTest::addColumn<int>("brokenLine");
        // brokenLine counts from 0. -1 means no line may carry a mark.
        QTest::newRow("valid program") << "()\r\nPrgm\r\nFor i,1,3\r\nDisp i\r\nEndFor\r\nEndPrgm"s << -1;
        QTest::newRow("For never closed") << "()\r\nPrgm\r\nFor i,1,3\r\nDisp i\r\nEndPrgm"s << 2;
        QTest::newRow("Goto to no label") << "()\r\nPrgm\r\nDisp 1\r\nGoto nowhere\r\nEndPrgm"s << 3;
        QTest::newRow("menu item to no label")
            << "()\r\nPrgm\r\nToolbar\r\nTitle \"F\"\r\nItem \"New\",nwf\r\nEndTBar\r\nEndPrgm"s << 4;
        QTest::newRow("bracket left open") << "()\r\nPrgm\r\nDisp (1\r\nEndPrgm"s << 2;
        QTest::newRow("after a line feed in a string")
            << "()\r\nPrgm\r\nDisp \"a\nEndFor\"\r\nGoto nowhere\r\nEndPrgm"s << 3;
    }

    void gutterMarksABrokenLine()
    {
        QFETCH(std::string, program);
        QFETCH(int, brokenLine);
        startProgram(program);
        language().checker().checkNow();
        for (int line = 0; line < txt().blockCount(); ++line)
            QVERIFY2(gutterMarks(line) == (line == brokenLine), qPrintable(QString("line %1").arg(line)));
        // The problem is underlined on its line, with the message as the tooltip's text.
        if (brokenLine >= 0) {
            const QTextBlock block = txt().document()->findBlockByNumber(brokenLine);
            const auto formats = block.layout()->formats();
            // The broken line must carry a wave underline in the Error colour somewhere in its
            // formats.
            QVERIFY(std::ranges::any_of(formats, [](const QTextLayout::FormatRange &range) {
                return range.format.underlineStyle() == QTextCharFormat::WaveUnderline
                       && range.format.underlineColor() == languageTheme::problemColour(qarmel::Severity::Error);
            }));
        }
    }

    void checkingWaitsForTypingToStop()
    {
        startProgram("()\r\nPrgm\r\nDisp 1\r\nEndPrgm");
        language().checker().checkNow();
        QVERIFY(language().checker().problems().empty());
        txt().setCaretPosition(static_cast<int>("()\r\nPrgm\r\n"s.size()));
        QTest::keyClicks(&txt(), "(");
        // Right after the key the check has not run yet. QTRY_COMPARE then polls until the delayed
        // check reports the open bracket.
        QVERIFY(language().checker().problems().empty());
        QTRY_COMPARE(language().checker().problems().size(), std::size_t(1));
        QCOMPARE(language().problemsPanel().problemList().count(), 1);
        QVERIFY(gutterMarks(2));
    }

    // The Problems panel opening below the text takes its room from the page: the row the user
    // types on stays in view.
    void caretStaysInViewWhenTheProblemsPanelOpens()
    {
        std::string program = "()\r\nPrgm\r\n";
        // Numbers 100 to 299 keep every Disp line the same length, so 200 lines overflow the
        // viewport evenly.
        for (int i = 100; i < 300; ++i)
            program += "Disp " + std::to_string(i) + "\r\n";
        startProgram(program + "EndPrgm");
        language().checker().checkNow();
        QVERIFY(!language().problemsPanel().isVisible());
        // Puts the caret on the row 8 pixels above the viewport's bottom. The two checks confirm
        // it sits within 40 pixels of the bottom edge.
        txt().setTextCursor(txt().cursorForPosition(QPoint(40, txt().viewport()->height() - 8)));
        QVERIFY(txt().cursorRect().bottom() < txt().viewport()->height());
        QVERIFY(txt().cursorRect().bottom() > txt().viewport()->height() - 40);
        const int pageHeight = txt().viewport()->height();
        QTest::keyClicks(&txt(), "(");
        language().checker().checkNow();
        QVERIFY(language().problemsPanel().isVisible());
        // The viewport must lose more than 40 pixels to the panel, which is more than the room
        // below the caret, so the caret would leave view unless the text scrolls.
        QTRY_VERIFY(txt().viewport()->height() < pageHeight - 40);
        QVERIFY(txt().cursorRect().top() >= 0);
        QVERIFY(txt().cursorRect().bottom() < txt().viewport()->height());
    }

    // The Problems panel takes no room while the program has no problem; the status strip counts
    // the problems, and a click on the count collapses the panel and opens it again.
    void problemsPanelTakesRoomOnlyForProblems()
    {
        // The status strip's problem count is hidden before the first program is shown.
        QToolButton *count = window->statusStrip().Problems;
        QVERIFY(!count->isVisible());
        startProgram("()\r\nPrgm\r\nDisp 1\r\nEndPrgm");
        language().checker().checkNow();
        QVERIFY(!language().problemsPanel().isVisible());
        QVERIFY(count->isVisible());
        // A checked program with no problem shows the count as text, while the panel stays hidden.
        QCOMPARE(count->text(), QString("No problems"));

        startProgram("()\r\nPrgm\r\nGoto nowhere\r\nEndPrgm");
        language().checker().checkNow();
        QCOMPARE(count->text(), QString("1 problem"));
        QCOMPARE(count->accessibleName(), QString("1 problem"));
        QVERIFY(language().problemsPanel().isVisible());
        QTRY_VERIFY(txt().height() > 0);
        const int textHeight = txt().height();

        // A click on the count hides the panel and unchecks the View entry for Problems. The text
        // area grows back into the freed room.
        QTest::mouseClick(count, Qt::LeftButton);
        QVERIFY(!language().problemsPanel().isVisible());
        QVERIFY(!viewEntry(LanguageSwitch::Problems)->isChecked());
        QTRY_VERIFY(txt().height() > textHeight);
        QTest::mouseClick(count, Qt::LeftButton);
        QVERIFY(language().problemsPanel().isVisible());
        QVERIFY(viewEntry(LanguageSwitch::Problems)->isChecked());

        // The welcome text hides both the count and the panel.
        window->editor().showWelcome();
        QVERIFY(!count->isVisible());
        QVERIFY(!language().problemsPanel().isVisible());
    }

    void marksFollowTheirLineAndLeaveWhenFixed()
    {
        const std::string program = "()\r\nPrgm\r\nDisp (1\r\nEndPrgm";
        startProgram(program);
        language().checker().checkNow();
        QVERIFY(gutterMarks(2));
        // A line added above carries the mark down with its line until the next check.
        txt().insertProgram(static_cast<int>(program.find("\r\nDisp")), "\r\nDisp 2");
        // The mark moves with its line before any new check runs.
        QVERIFY(gutterMarks(3));
        language().checker().checkNow();
        QVERIFY(gutterMarks(3));
        QVERIFY(!gutterMarks(2));
        // Mended, the line loses its mark and its underline.
        txt().insertProgram(static_cast<int>(txt().program().find("(1") + 2), ")");
        language().checker().checkNow();
        QVERIFY(language().checker().problems().empty());
        for (int line = 0; line < txt().blockCount(); ++line)
            QVERIFY2(!gutterMarks(line), qPrintable(QString("line %1").arg(line)));
        const auto formats = txt().document()->findBlockByNumber(3).layout()->formats();
        QVERIFY(std::ranges::none_of(formats, [](const QTextLayout::FormatRange &range) {
            return range.format.underlineStyle() == QTextCharFormat::WaveUnderline;
        }));
    }

    void farLinesAreColouredWhenTheyComeIntoView()
    {
        std::string program = "()\r\nPrgm\r\n";
        for (int i = 0; i < 3000; ++i)
            program += "Disp 1\r\n";
        startProgram(program + "EndPrgm");
        const QTextBlock last = txt().document()->lastBlock();
        // With 3000 Disp lines, the last line is not coloured as the program opens. Scrolling it
        // into view must colour it without any wait.
        QCOMPARE(foregroundAt(last, 0), std::nullopt);
        txt().moveCursor(QTextCursor::End);
        txt().ensureCursorVisible();
        QCOMPARE(foregroundAt(last, 0),
                 languageTheme::tokenFormat(qarmel::TokenKind::Instruction)->foreground().color());
    }

    // The gutter takes the room a program's line numbers need before its text comes in: a text
    // area that narrows afterwards gives every line a layout object of its own.
    void gutterWidensBeforeAnOpenedProgramComesIn()
    {
        std::string program = "()\r\nPrgm\r\n";
        // 20,000 lines need wider line numbers than a new program, so the gutter must grow and the
        // viewport narrow.
        for (int i = 0; i < 20000; ++i)
            program += "Disp 1\r\n";
        window->editor().newProgram();
        QVERIFY(language().gutter().isVisible());
        const int widthBefore = txt().viewport()->width();
        std::optional<int> widthAtChange;
        // The connection is tied to this local object and goes away when it is destroyed, so the
        // lambda's references to locals never outlive them.
        QObject context;
        connect(txt().document(), &QTextDocument::contentsChange, &context, [&] {
            // Records the viewport width at the first change of the document's contents, when the
            // opened text begins to arrive.
            if (!widthAtChange)
                widthAtChange = txt().viewport()->width();
        });
        window->editor().openProgram(program + "EndPrgm", "prog", "main");
        QVERIFY(txt().viewport()->width() < widthBefore);
        // value_or(-1) fails the comparison if no change of contents fired. Equality means the
        // gutter had already taken its final width before the text came in.
        QCOMPARE(widthAtChange.value_or(-1), txt().viewport()->width());
    }

    void choosingAProblemMovesTheCaret_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("Enter") << true;
    }

    void choosingAProblemMovesTheCaret()
    {
        QFETCH(bool, byKey);
        const std::string program = "()\r\nPrgm\r\nDisp 1\r\nGoto nowhere\r\nEndPrgm";
        startProgram(program);
        language().checker().checkNow();
        QListWidget &list = language().problemsPanel().problemList();
        QCOMPARE(list.count(), 1);
        QVERIFY(list.item(0)->text().startsWith("Line 4, column 6: error: "));
        txt().setCaretPosition(0);
        if (byKey) {
            // Chooses the problem with the keyboard: focus the list, select row 0, then press
            // Return.
            list.setFocus();
            list.setCurrentRow(0);
            QTest::keyClick(&list, Qt::Key_Return);
        } else {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
        }
        // The caret must land on the start of the missing label's name, as a program position.
        QCOMPARE(txt().caretPosition(), static_cast<int>(program.find("nowhere")));
        QCOMPARE(window->statusStrip().CaretPosition->text(), QString("LINE 4  COLUMN 6"));
    }

    void enterKeepsOrDeepensTheIndentation_data()
    {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<bool>("autoIndent");
        QTest::addColumn<int>("indentation");
        QTest::newRow("after For") << "For i,1,3"s << true << qarmel::kIndentWidth;
        // An opener already indented by 4 spaces deepens to 4 plus one indent width.
        QTest::newRow("after an indented For") << "    For i,1,3"s << true << 4 + qarmel::kIndentWidth;
        QTest::newRow("after If Then") << "If x>1 Then"s << true << qarmel::kIndentWidth;
        // An If with its statement on the same line opens no block, so the next line only keeps
        // the 2 spaces before it.
        QTest::newRow("after a one-line If") << "  If x>1:Disp x"s << true << 2;
        QTest::newRow("after a plain line") << "   Disp x"s << true << 3;
        // A While closed on the same line leaves nothing open, so the new line starts at column 0.
        QTest::newRow("after a closed loop") << "While x<3:x+1" + sto + "x:EndWhile" << true << 0;
        QTest::newRow("switched off") << "  For i,1,3"s << false << 0;
        // The For after the bare line feed lies inside the comment, so it opens nothing.
        QTest::newRow("after a comment holding a line feed") << rem + "\nFor i,1,3" << true << 0;
    }

    void enterKeepsOrDeepensTheIndentation()
    {
        QFETCH(std::string, line);
        QFETCH(bool, autoIndent);
        QFETCH(int, indentation);
        // Turns auto-indent off before the program opens. The indented For then gives a new line
        // with no spaces.
        if (!autoIndent)
            viewEntry(LanguageSwitch::AutoIndent)->trigger();
        startProgram(line);
        txt().moveCursor(QTextCursor::End);
        QTest::keyClick(&txt(), Qt::Key_Return);
        // The new line holds exactly the expected number of spaces, and the caret sits after them
        // at the program's end.
        QCOMPARE(txt().program(), line + "\r\n" + std::string(indentation, ' '));
        QCOMPARE(txt().caretPosition(), txt().programLength());
    }

    void closingWordMovesBackToItsOpener_data()
    {
        QTest::addColumn<std::string>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::string>("expected");
        // EndFor is typed at 4 spaces under a For at 2. Completing the word pulls its line back to
        // the For's indentation.
        QTest::newRow("EndFor") << "  For i,1,3\r\n    Disp i\r\n    "s
                                << "EndFor"
                                << "  For i,1,3\r\n    Disp i\r\n  EndFor"s;
        // Else pulls back to the indentation of its If, which here is column 0.
        QTest::newRow("Else") << "If x Then\r\n  Disp 1\r\n  "s
                              << "Else"
                              << "If x Then\r\n  Disp 1\r\nElse"s;
        QTest::newRow("a name starting like a closer") << "For i,1,3\r\n  "s
                                                       << "Endx"
                                                       << "For i,1,3\r\n  Endx"s;
        // While typing, the text passes through the word Else. Once the z makes it a different
        // name, the line must be back at its indentation of 2.
        QTest::newRow("a name that passes through Else") << "If x Then\r\n  Disp 1\r\n  "s
                                                         << "Elsez"
                                                         << "If x Then\r\n  Disp 1\r\n  Elsez"s;
        QTest::newRow("a name that passes through EndLoop") << "Loop\r\n  Disp 1\r\n  "s
                                                            << "endloopx"
                                                            << "Loop\r\n  Disp 1\r\n  endloopx"s;
        // ElseIf passes through Else on the way and stays at the If's column.
        QTest::newRow("Else then ElseIf") << "If x Then\r\n  Disp 1\r\n  "s
                                          << "ElseIf"
                                          << "If x Then\r\n  Disp 1\r\nElseIf"s;
        // EndPrgm goes back to the column of Prgm, past the closed For.
        QTest::newRow("EndPrgm to its Prgm") << "Prgm\r\nFor i,1,3\r\n  Disp i\r\nEndFor\r\n  "s
                                             << "EndPrgm"
                                             << "Prgm\r\nFor i,1,3\r\n  Disp i\r\nEndFor\r\nEndPrgm"s;
    }

    void closingWordMovesBackToItsOpener()
    {
        QFETCH(std::string, before);
        QFETCH(QString, typed);
        QFETCH(std::string, expected);
        startProgram(before);
        txt().moveCursor(QTextCursor::End);
        // The word is typed key by key, so each prefix is seen in turn.
        QTest::keyClicks(&txt(), typed);
        QCOMPARE(txt().program(), expected);
        QCOMPARE(txt().caretPosition(), txt().programLength());
    }

    // New's template, blocks typed into it with auto-indent, and Format Program give the same text.
    void templateTypingAndFormatAgree()
    {
        // newProgram puts the caret on the template's empty line between prgm and endprgm.
        window->editor().newProgram();
        QTest::keyClicks(&txt(), "Local i");
        QTest::keyClick(&txt(), Qt::Key_Return);
        QTest::keyClicks(&txt(), "For i,1,3");
        QTest::keyClick(&txt(), Qt::Key_Return);
        QTest::keyClicks(&txt(), "If i>1 Then");
        QTest::keyClick(&txt(), Qt::Key_Return);
        QTest::keyClicks(&txt(), "Disp i");
        QTest::keyClick(&txt(), Qt::Key_Return);
        // Typing EndIf pulls its line back from the indentation of the If's body to the If's own.
        QTest::keyClicks(&txt(), "EndIf");
        QTest::keyClick(&txt(), Qt::Key_Return);
        QTest::keyClicks(&txt(), "EndFor");
        const std::string typed = txt().program();
        QCOMPARE(typed, "()\r\nprgm\r\nLocal i\r\nFor i,1,3\r\n  If i>1 Then\r\n    Disp i\r\n  EndIf\r\nEndFor\r\n"
                        "endprgm"s);
        // Format Program must leave the typed text unchanged, so the template, auto-indent and
        // formatting all agree.
        language().formatAction().trigger();
        QCOMPARE(txt().program(), typed);
    }

    void formatProgramIsOneUndoStep()
    {
        // The lines use uneven indentation: none for the If, six spaces for Disp, one space for
        // EndFor.
        const std::string messy =
            "()\r\nPrgm\r\nFor i,1,3\r\nIf i>1 Then\r\n      Disp i\r\nEndIf\r\n EndFor\r\nEndPrgm";
        startProgram(messy);
        // The caret is two characters into "Disp". After formatting, it must be two characters
        // into the same word of the reformatted line.
        txt().setCaretPosition(static_cast<int>(messy.find("Disp") + 2));
        language().formatAction().trigger();
        const std::string formatted = qarmel::formatProgram(messy);
        QVERIFY(formatted != messy);
        QCOMPARE(txt().program(), formatted);
        // The caret stays in the same word of its line.
        QCOMPARE(txt().caretPosition(), static_cast<int>(formatted.find("Disp") + 2));
        // A single undo must bring back the whole messy text, and a single redo the whole
        // formatted text.
        txt().undo();
        QCOMPARE(txt().program(), messy);
        txt().redo();
        QCOMPARE(txt().program(), formatted);
    }

    void caretOnABlockWordMarksItsPartners_data()
    {
        QTest::addColumn<std::string>("program");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QList<int>>("marked");
        // Program positions: If at 0, Else at 19 (11 + 8 characters before it), EndIf at 33 (19 +
        // 6 + 8).
        const std::string ifElse = "If x Then\r\nDisp 1\r\nElse\r\nDisp 2\r\nEndIf";
        QTest::newRow("on If") << ifElse << 1 << QList<int>{0, 19, 33};
        // A caret just after EndIf, at the end of the text, still picks that word and marks the
        // same three.
        QTest::newRow("just after EndIf") << ifElse << static_cast<int>(ifElse.size()) << QList<int>{0, 19, 33};
        QTest::newRow("on a bracket") << "Disp (1+(2))"s << 5 << QList<int>{5, 11};
        // Position 13 is inside "Disp 1", which is no block word, so nothing is marked.
        QTest::newRow("on a plain word") << ifElse << 13 << QList<int>{};
        QTest::newRow("past a line feed in a string")
            << "If x Then\r\nDisp \"\nEndIf\"\r\nEndIf"s << 1 << QList<int>{0, 26};
        QTest::newRow("on a bracket past a line feed in a comment")
            << "Disp (1," + rem + "\n)\r\n)" << 5 << QList<int>{};
    }

    void caretOnABlockWordMarksItsPartners()
    {
        QFETCH(std::string, program);
        QFETCH(int, caret);
        QFETCH(QList<int>, marked);
        startProgram(program);
        txt().setCaretPosition(caret);
        const auto partnerStarts = [this] {
            QList<int> starts;
            for (const QTextEdit::ExtraSelection &mark : txt().marks()) {
                // Only marks with the partner colour are counted. Each is turned back into a
                // program position and sorted, so the order of marks does not matter.
                if (mark.format.background().color() == languageTheme::kPartner)
                    starts.append(txt().programPosition(mark.cursor.selectionStart()));
            }
            std::ranges::sort(starts);
            return starts;
        };
        // Polls, because marks appear only after the partner marker's pause.
        QTRY_COMPARE(partnerStarts(), marked);
    }

    void switchesAreKeptBetweenRuns()
    {
        // Every View switch starts checked.
        for (const LanguageSwitchInfo &info : kLanguageSwitches)
            QVERIFY(viewEntry(info.which)->isChecked());
        viewEntry(LanguageSwitch::LineNumbers)->trigger();
        viewEntry(LanguageSwitch::Problems)->trigger();
        QVERIFY(!language().problemsPanel().isVisible());

        // Rebuilds the window on the same fake platform. The switches turned off above must come
        // back off, and every other switch on.
        window.reset();
        window = std::make_unique<FrmMain>(fake->platform());
        installLanguage(*window);
        window->editor().newProgram();
        for (const LanguageSwitchInfo &info : kLanguageSwitches) {
            const bool off = info.which == LanguageSwitch::LineNumbers || info.which == LanguageSwitch::Problems;
            QCOMPARE(viewEntry(info.which)->isChecked(), !off);
        }
        // With line numbers off, the new program's window shows no gutter.
        QVERIFY(!language().gutter().isVisible());
    }

    void welcomeTextShowsNoLanguageParts()
    {
        // The welcome text shows no gutter, no marks and no caret position.
        window->editor().showWelcome();
        QVERIFY(!language().gutter().isVisible());
        QVERIFY(txt().marks().isEmpty());
        QVERIFY(window->statusStrip().CaretPosition->text().isEmpty());
        window->editor().newProgram();
        QVERIFY(language().gutter().isVisible());
        QCOMPARE(window->statusStrip().CaretPosition->text(), QString("LINE 3  COLUMN 1"));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
