// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramTextArea.h"
#include "app/TextConversion.h"
#include "core/language/LinePieces.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QtTest>

#include <algorithm>
#include <random>
#include <string>

namespace {

// "1+1+…" without a space: no word break anywhere in it.
std::string sumWithoutSpaces(std::size_t length)
{
    std::string line;
    line.reserve(length);
    while (line.size() < length)
        line += line.size() % 2 == 0 ? '1' : '+';
    return line;
}

// Milliseconds from handing a shown text area its text to its first paint.
template <typename Widget, typename Fill>
qint64 millisecondsToShow(Widget &widget, Fill fill)
{
    widget.resize(800, 600);
    widget.show();
    (void)QTest::qWaitForWindowExposed(&widget);
    QElapsedTimer timer;
    timer.start();
    fill(widget);
    widget.repaint();
    QCoreApplication::processEvents();
    return timer.elapsed();
}

// The program the blocks show, read afresh: line breaks between blocks, none between pieces.
std::string programShown(const ProgramTextArea &txt)
{
    std::string program;
    for (QTextBlock block = txt.document()->begin(); block.isValid(); block = block.next()) {
        if (block != txt.document()->begin() && !ProgramTextArea::continuesLine(block))
            program += "\r\n";
        program += codesOf(block.text()).program;
    }
    return program;
}

// The display position of a program position, found by going through the blocks from the first.
int displayPositionByWalk(const ProgramTextArea &txt, int position)
{
    QTextBlock holder = txt.document()->begin();
    for (QTextBlock block = holder; block.isValid() && txt.programStart(block) <= position; block = block.next())
        holder = block;
    return holder.position() + std::clamp(position - txt.programStart(holder), 0, holder.length() - 1);
}

// The codes the text area keeps agree with its blocks, and every way of counting lines and
// positions agrees with the codes.
void verifyConsistent(const ProgramTextArea &txt)
{
    const std::string &program = txt.program();
    QCOMPARE(program, programShown(txt));
    QCOMPARE(txt.programLength(), static_cast<int>(program.size()));
    std::vector<int> lineStarts{0};
    for (std::size_t at = program.find("\r\n"); at != std::string::npos; at = program.find("\r\n", at + 2))
        lineStarts.push_back(static_cast<int>(at + 2));
    QCOMPARE(txt.lineCount(), static_cast<int>(lineStarts.size()));
    for (int line = 0; line < static_cast<int>(lineStarts.size()); ++line) {
        const QTextBlock first = txt.firstBlockOfLine(line);
        QVERIFY(!ProgramTextArea::continuesLine(first));
        QCOMPARE(txt.lineNumber(first), line);
        QCOMPARE(txt.programStart(first), lineStarts[static_cast<std::size_t>(line)]);
    }
    for (QTextBlock block = txt.document()->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.length() - 1 <= static_cast<int>(qarmel::kLongLine), "a block too long to lay out per key");
    const int step = std::max(1, static_cast<int>(program.size()) / 97);
    for (int position = 0; position <= static_cast<int>(program.size()); position += step) {
        if (position > 0 && program.compare(static_cast<std::size_t>(position) - 1, 2, "\r\n") == 0)
            continue;
        QCOMPARE(txt.programPosition(txt.displayPosition(position)), position);
    }
    // Positions on and around the caret's line, where the text area looks first, agree with a
    // walk through every block, line breaks and the ends of the program included.
    const int caretLine = txt.programStart(txt.textCursor().block());
    for (int position = std::max(0, caretLine - 3); position <= std::min(caretLine + 300, txt.programLength());
         ++position)
        QCOMPARE(txt.displayPosition(position), displayPositionByWalk(txt, position));
}

} // namespace

// A line too long to lay out on every key is shown in pieces; the pieces change nothing of the
// program, its lines, positions, undo and redo.
class TestLongLines : public QObject {
    Q_OBJECT

private slots:
    void longLinesShowInPieces_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<int>("blocks");
        const QByteArray atLimit = QByteArray::fromStdString(sumWithoutSpaces(qarmel::kLongLine));
        QTest::newRow("ordinary lines") << QByteArray("Prgm\r\nDisp \"hi\"\r\nEndPrgm") << 3;
        QTest::newRow("a line at the limit") << "a\r\n" + atLimit + "\r\nb" << 3;
        QTest::newRow("a line past the limit") << "a\r\n" + atLimit + "1\r\nb" << 5;
        QTest::newRow("the last line past the limit") << "a\r\nb\r\n" + atLimit + "1" << 5;
        QTest::newRow("two long lines") << atLimit + "1\r\n" + atLimit + "1" << 6;
        QTest::newRow("a long line and an empty one") << atLimit + "1\r\n" << 4;
    }

    void longLinesShowInPieces()
    {
        QFETCH(QByteArray, program);
        QFETCH(int, blocks);
        ProgramTextArea txt;
        txt.setProgram(program.toStdString());
        QCOMPARE(txt.document()->blockCount(), blocks);
        QVERIFY(!txt.document()->isModified());
        QVERIFY2(!txt.document()->isUndoAvailable(), "showing in pieces is no step to undo");
        verifyConsistent(txt);
        txt.replaceWholeProgram("Prgm\r\nEndPrgm");
        verifyConsistent(txt);
        txt.replaceWholeProgram(program.toStdString());
        QCoreApplication::processEvents();
        verifyConsistent(txt);
        txt.undo();
        verifyConsistent(txt);
        QCOMPARE(txt.program(), std::string("Prgm\r\nEndPrgm"));
    }

    // The break between two pieces is a place in a line like any other: keys cross it in one step.
    void keysAtAPieceBreak_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("atPieceStart");
        QTest::addColumn<int>("caretMove");
        QTest::addColumn<int>("removedAt");
        QTest::addColumn<bool>("lineBroken");
        // The break stands after code 1000 of the line (cut at a token start).
        QTest::newRow("left from a piece's start") << int(Qt::Key_Left) << true << -1 << -1 << false;
        QTest::newRow("left from a piece's end") << int(Qt::Key_Left) << false << -1 << -1 << false;
        QTest::newRow("right from a piece's end") << int(Qt::Key_Right) << false << 1 << -1 << false;
        QTest::newRow("right from a piece's start") << int(Qt::Key_Right) << true << 1 << -1 << false;
        QTest::newRow("backspace at a piece's start") << int(Qt::Key_Backspace) << true << -1 << 999 << false;
        QTest::newRow("backspace at a piece's end") << int(Qt::Key_Backspace) << false << -1 << 999 << false;
        QTest::newRow("delete at a piece's end") << int(Qt::Key_Delete) << false << 0 << 1000 << false;
        QTest::newRow("delete at a piece's start") << int(Qt::Key_Delete) << true << 0 << 1000 << false;
        QTest::newRow("enter at a piece's start") << int(Qt::Key_Return) << true << 2 << -1 << true;
    }

    void keysAtAPieceBreak()
    {
        QFETCH(int, key);
        QFETCH(bool, atPieceStart);
        QFETCH(int, caretMove);
        QFETCH(int, removedAt);
        QFETCH(bool, lineBroken);
        const std::string line = sumWithoutSpaces(3000);
        ProgramTextArea txt;
        txt.setProgram(line);
        const QTextBlock second = txt.document()->findBlockByNumber(1);
        QVERIFY(ProgramTextArea::continuesLine(second));
        QCOMPARE(txt.programStart(second), 1000);
        QTextCursor caret(txt.document());
        caret.setPosition(atPieceStart ? second.position() : second.position() - 1);
        txt.setTextCursor(caret);
        QCOMPARE(txt.caretPosition(), 1000);

        QTest::keyClick(&txt, static_cast<Qt::Key>(key));
        QCoreApplication::processEvents();
        std::string expected = line;
        if (removedAt >= 0)
            expected.erase(static_cast<std::size_t>(removedAt), 1);
        if (lineBroken)
            expected.insert(1000, "\r\n");
        QCOMPARE(txt.program(), expected);
        QCOMPARE(txt.caretPosition(), 1000 + caretMove);
        verifyConsistent(txt);
        txt.undo();
        QCOMPARE(txt.program(), line);
        verifyConsistent(txt);
    }

    void lineNumbersCountLinesNotPieces()
    {
        ProgramTextArea txt;
        txt.setProgram("a\r\n" + sumWithoutSpaces(5000) + "\r\nb");
        QCOMPARE(txt.lineCount(), 3);
        const QTextBlock last = txt.document()->lastBlock();
        QCOMPARE(txt.lineNumber(last), 2);
        const QTextBlock piece = txt.document()->findBlockByNumber(3);
        QCOMPARE(txt.lineNumber(piece), 1);
        const ProgramTextArea::LinePlace place = txt.linePlace(piece.position() + 5);
        QCOMPARE(place.line, 1);
        QCOMPARE(place.column, txt.programStart(piece) - 3 + 5);
        QCOMPARE(txt.displayPosition(place), piece.position() + 5);
        QCOMPARE(txt.programLine(piece).start, 3);
        QCOMPARE(txt.programLine(piece).codes.size(), std::size_t{5000});
        // Copied text holds the line whole.
        txt.setSelection(0, txt.programLength());
        QCOMPARE(txt.selectedProgram(), txt.program());
    }

    // Inserting, removing, pasting long text, replacing lines and breaking them, then undoing and
    // redoing it all: the codes are what each edit asked for and never part from what the blocks
    // show, and every block stays short.
    void randomEditsKeepTheProgram()
    {
        std::mt19937 random(11);
        const auto below = [&](int bound) {
            return std::uniform_int_distribution<int>(0, std::max(0, bound - 1))(random);
        };
        const std::string parts[] = {"1+", "\r\n", "abc", " ", "\"s,t\"", "{1,2}", sumWithoutSpaces(2500), "x"};
        const auto someText = [&] {
            std::string text;
            for (int i = below(3) + 1; i > 0; --i)
                text += parts[static_cast<std::size_t>(below(static_cast<int>(std::size(parts))))];
            return text;
        };
        ProgramTextArea txt;
        txt.setProgram(sumWithoutSpaces(4500) + "\r\nDisp 1\r\n" + sumWithoutSpaces(2100));
        std::vector<std::string> states{txt.program()};
        for (int step = 0; step < 300; ++step) {
            const std::string before = txt.program();
            const int length = static_cast<int>(before.size());
            std::string expected = before;
            switch (below(7)) {
            case 0:
            case 1: {
                const int at = below(length + 1);
                const std::string text = someText();
                txt.insertProgram(at, text);
                if (expected.compare(static_cast<std::size_t>(std::max(at, 1)) - 1, 2, "\r\n") == 0 && at > 0)
                    expected.insert(static_cast<std::size_t>(at) - 1, text);
                else
                    expected.insert(static_cast<std::size_t>(at), text);
                break;
            }
            case 2: {
                // From a line's start, or anywhere.
                const std::size_t lineStart = expected.rfind("\r\n", static_cast<std::size_t>(below(length + 1)));
                int start =
                    below(2) == 0 && lineStart != std::string::npos ? static_cast<int>(lineStart) + 2 : below(length);
                int count = std::min(below(4) == 0 ? below(5000) : below(40), length - start);
                // A place inside a line break means its start.
                const auto breakStart = [&](int at) {
                    return at > 0 && expected.compare(static_cast<std::size_t>(at) - 1, 2, "\r\n") == 0 ? at - 1 : at;
                };
                start = breakStart(start);
                count = breakStart(start + count) - start;
                txt.setSelection(start, count);
                txt.removeSelection();
                expected.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
                break;
            }
            case 3: {
                // Whole lines changed, as Format and Replace All change them.
                std::vector<std::string> lines;
                for (std::size_t start = 0;;) {
                    const std::size_t end = expected.find("\r\n", start);
                    lines.push_back(expected.substr(start, end - start));
                    if (end == std::string::npos)
                        break;
                    start = end + 2;
                }
                for (int change = below(4) + 1; change > 0; --change) {
                    const auto line = static_cast<std::size_t>(below(static_cast<int>(lines.size())));
                    switch (below(3)) {
                    case 0:
                        lines[line] = "  " + lines[line];
                        break;
                    case 1:
                        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line));
                        break;
                    default:
                        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(line), someText());
                        break;
                    }
                    if (lines.empty())
                        lines.emplace_back();
                }
                expected.clear();
                for (const std::string &line : lines)
                    expected += (expected.empty() && &line == &lines.front() ? "" : "\r\n") + line;
                txt.replaceWholeProgram(expected);
                break;
            }
            case 4: {
                QTextCursor caret(txt.document());
                caret.setPosition(below(txt.document()->characterCount()));
                txt.setTextCursor(caret);
                const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Left, Qt::Key_Right};
                QTest::keyClick(&txt, keys[below(5)]);
                expected = txt.program();
                break;
            }
            default:
                txt.undo();
                QCoreApplication::processEvents();
                verifyConsistent(txt);
                txt.redo();
                break;
            }
            QCoreApplication::processEvents();
            QCOMPARE(txt.program(), expected);
            verifyConsistent(txt);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after step %1").arg(step)));
            states.push_back(txt.program());
        }
        // Undo walks back through the states the edits made, to the program opened.
        while (txt.document()->isUndoAvailable()) {
            txt.undo();
            verifyConsistent(txt);
            QVERIFY(std::find(states.begin(), states.end(), txt.program()) != states.end());
        }
        QCOMPARE(txt.program(), states.front());
    }

    // A 1 MB line without a space opens about as fast as in a bare text area that does not wrap,
    // measured here in the same run; with word wrap it took minutes.
    void aMegabyteLineOpensAsFastAsWithoutWrap()
    {
        const std::string line = sumWithoutSpaces(1'000'000);
        const QString shown = QString::fromLatin1(line);
        qint64 bare = std::numeric_limits<qint64>::max();
        qint64 editor = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 2; ++run) {
            QPlainTextEdit plain;
            plain.setLineWrapMode(QPlainTextEdit::NoWrap);
            bare = std::min(bare, millisecondsToShow(plain, [&](QPlainTextEdit &w) { w.setPlainText(shown); }));
            ProgramTextArea txt;
            // A program shown before, as the welcome text is in the window.
            txt.setProgram("Prgm\r\nDisp \"hi\"\r\nEndPrgm");
            editor = std::min(editor, millisecondsToShow(txt, [&](ProgramTextArea &w) { w.setProgram(line); }));
            QCOMPARE(txt.lineCount(), 1);
        }
        qInfo("1 MB line: bare text area without wrap %lld ms, program text area %lld ms (%.2fx)", bare, editor,
              static_cast<double>(editor) / static_cast<double>(std::max<qint64>(bare, 1)));
        QVERIFY2(editor <= bare * 13 / 10, "more than 1.3 times the bare text area");
    }

    // A key in a 1 MB line lays out one piece: it costs a small part of what the same key costs a
    // bare text area that holds the line in one block, measured here in the same run.
    void aKeyInAMegabyteLineCostsAPiece()
    {
        const std::string line = sumWithoutSpaces(1'000'000);
        const auto typeKeys = [](QPlainTextEdit &text) {
            text.resize(800, 600);
            text.show();
            (void)QTest::qWaitForWindowExposed(&text);
            QTextCursor middle = text.textCursor();
            middle.setPosition(text.document()->characterCount() / 2);
            text.setTextCursor(middle);
            QCoreApplication::processEvents();
            qint64 slowest = 0;
            for (int key = 0; key < 5; ++key) {
                QElapsedTimer timer;
                timer.start();
                QTest::keyClick(&text, Qt::Key_A);
                text.repaint();
                QCoreApplication::processEvents();
                slowest = std::max(slowest, timer.elapsed());
            }
            return slowest;
        };
        QPlainTextEdit plain;
        plain.setLineWrapMode(QPlainTextEdit::NoWrap);
        plain.setPlainText(QString::fromLatin1(line));
        const qint64 bare = typeKeys(plain);
        ProgramTextArea txt;
        txt.setProgram(line);
        const qint64 editor = typeKeys(txt);
        qInfo("a key in a 1 MB line: bare text area without wrap %lld ms, program text area %lld ms", bare, editor);
        QVERIFY2(editor * 10 <= std::max<qint64>(bare, 10), "a key costs more than a tenth of the bare text area's");
        QCOMPARE(txt.program().size(), line.size() + 5);
    }
};

QTEST_MAIN(TestLongLines)
#include "tst_longlines.moc"
