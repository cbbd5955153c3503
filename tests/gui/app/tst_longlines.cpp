// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LongLineWrap.h"
#include "app/ProgramTextArea.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <string>

namespace {

// "1+1+…" without a space: no word break anywhere in it.
std::string sumWithoutSpaces(int length)
{
    std::string line;
    line.reserve(static_cast<std::size_t>(length));
    while (static_cast<int>(line.size()) < length)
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

} // namespace

// Lines of any length lay out in one pass: a line far longer than the view wraps anywhere, every
// other program keeps word wrap.
class TestLongLines : public QObject {
    Q_OBJECT

private slots:
    void longestLineChoosesTheWrap_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<bool>("anywhere");
        const QByteArray atLimit = QByteArray::fromStdString(sumWithoutSpaces(LongLineWrap::kLongLine));
        QTest::newRow("ordinary lines") << QByteArray("Prgm\r\nDisp \"hi\"\r\nEndPrgm") << false;
        QTest::newRow("a line at the limit") << "a\r\n" + atLimit + "\r\nb" << false;
        QTest::newRow("a line past the limit") << "a\r\n" + atLimit + "1\r\nb" << true;
        QTest::newRow("the last line past the limit") << "a\r\nb\r\n" + atLimit + "1" << true;
        QTest::newRow("many lines, together past the limit") << atLimit + "\r\n" + atLimit << false;
    }

    void longestLineChoosesTheWrap()
    {
        QFETCH(QByteArray, program);
        QFETCH(bool, anywhere);
        ProgramTextArea txt;
        txt.setProgram(program.toStdString());
        QCOMPARE(txt.lineWrap().wrapsAnywhere(), anywhere);
        QCOMPARE(txt.wordWrapMode(), anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Replacing a program passes through an empty document.
        txt.setProgram("Prgm\r\nEndPrgm");
        QTRY_VERIFY(!txt.lineWrap().wrapsAnywhere());
        txt.setProgram(program.toStdString());
        QCOMPARE(txt.lineWrap().wrapsAnywhere(), anywhere);
        txt.replaceWholeProgram("Prgm\r\nEndPrgm");
        QTRY_VERIFY(!txt.lineWrap().wrapsAnywhere());
        txt.replaceWholeProgram(program.toStdString());
        QCOMPARE(txt.lineWrap().wrapsAnywhere(), anywhere);
    }

    // Edits that make, split, join and undo a long line switch the wrap as they go.
    void editsSwitchTheWrap()
    {
        const std::string half = sumWithoutSpaces(LongLineWrap::kLongLine / 2 + 1);
        ProgramTextArea txt;
        txt.setProgram(half + "\r\n" + half);
        QVERIFY(!txt.lineWrap().wrapsAnywhere());

        QTextCursor cursor(txt.document());
        cursor.setPosition(static_cast<int>(half.size()));
        cursor.deleteChar();
        QVERIFY2(txt.lineWrap().wrapsAnywhere(), "joined into one long line");

        txt.undo();
        QTRY_VERIFY2(!txt.lineWrap().wrapsAnywhere(), "the join undone");
        txt.redo();
        QVERIFY(txt.lineWrap().wrapsAnywhere());

        txt.insertProgram(static_cast<int>(half.size()), "\r\n");
        QTRY_VERIFY2(!txt.lineWrap().wrapsAnywhere(), "split again");

        txt.insertProgram(0, half);
        QVERIFY2(txt.lineWrap().wrapsAnywhere(), "typed into a long line");
        txt.setSelection(0, static_cast<int>(half.size()));
        txt.removeSelection();
        QTRY_VERIFY2(!txt.lineWrap().wrapsAnywhere(), "cut back to ordinary length");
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
            QVERIFY(txt.lineWrap().wrapsAnywhere());
        }
        qInfo("1 MB line: bare text area without wrap %lld ms, program text area %lld ms (%.2fx)", bare, editor,
              static_cast<double>(editor) / static_cast<double>(std::max<qint64>(bare, 1)));
        QVERIFY2(editor <= bare * 13 / 10, "more than 1.3 times the bare text area");
    }
};

QTEST_MAIN(TestLongLines)
#include "tst_longlines.moc"
