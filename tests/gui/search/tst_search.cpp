// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainMenu.h"
#include "app/StatusStrip.h"
#include "app/TextConversion.h"
#include "search/FindField.h"
#include "search/FrmSearch.h"
#include "search/SearchFeature.h"
#include "tests/gui/support/WindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace std::string_literals;

namespace {

const QString kFindTitle = QStringLiteral("Qarmel TI Editor");
const QString kNoMatch = QStringLiteral("End of File or no Match Found");
const QString kNoEntry = QStringLiteral("No Data Entry to compare with");
constexpr int kMessage = -1; // a step that ends in the no-match message instead of a selection
constexpr int kOtherMessage = -2; // any other box, which no step expects

} // namespace

// The find window driven as a user would: the menu, the boxes, the check boxes and the buttons.
class TestSearch : public QObject, private WindowFixture {
    Q_OBJECT

private:
    // Dereferences whatever FrmSearch child the window holds, so a test may call this only after
    // init has installed the search feature, as every test here does.
    FrmSearch &frm() { return *window->findChild<FrmSearch *>(); }

    // Opens the find window through the main menu's Find entry, as a user would, and waits until
    // it is on screen so that later clicks reach it.
    void openFind()
    {
        window->menu().FindMenu->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&frm()));
    }

    // Each call sets both check boxes explicitly, so a call that leaves the flags at their
    // defaults unticks any box an earlier step ticked. The Find button is clicked rather than
    // find() being called, which also exercises the button's enabled state.
    void search(const QString &text, bool caseSensitive = false, bool wholeWord = false)
    {
        frm().ComboFind->setEditText(text);
        frm().ChkCase->setChecked(caseSensitive);
        frm().ChkWord->setChecked(wholeWord);
        QTest::mouseClick(frm().CmdFind, Qt::LeftButton);
    }

    // The start of the selection a Find made, or kMessage when it told there was no match.
    int lastFind(qsizetype messagesBefore)
    {
        // Any box shown since `messagesBefore` counts. Only the no-match information under the
        // find title maps to kMessage; a warning or a different text gives kOtherMessage, which no
        // step's expected list contains, so the comparison fails.
        if (shown().size() > messagesBefore) {
            const auto &box = shown().last();
            return box.kind == "information" && box.title == kFindTitle && box.text == kNoMatch ? kMessage
                                                                                                : kOtherMessage;
        }
        // With no new box, the outcome is where the text area's selection now begins, in program
        // positions.
        return txt().selectionStart();
    }

    // Focus moves into the box first and then to the other box, so the box loses focus with the
    // new text in it. The history tests expect the box's list to change only through this loss of
    // focus.
    void leaveBox(QComboBox *box, const QString &text)
    {
        box->setFocus();
        box->setEditText(text);
        (box == frm().ComboFind ? frm().ComboReplace : frm().ComboFind)->setFocus();
    }

    // Only the list entries in index order; the edit text is not part of the result unless it was
    // added as an entry.
    static QStringList items(const QComboBox *box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list.append(box->itemText(i));
        return list;
    }

private slots:
    // Each test gets a new window with the search feature installed, and cleanup stops it, so no
    // history, marks or window position carry over between tests.
    void init() { QVERIFY(start(installSearch)); }

    void cleanup() { stop(); }

    // No program is open yet. The entry is enabled, but triggering it shows one warning and the
    // find window stays hidden.
    void menuEntryBeforeAnyProgramWarns()
    {
        QAction *findMenu = window->menu().FindMenu;
        QVERIFY(findMenu->isEnabled());
        QCOMPARE(findMenu->text(), QString("Find And/Or Replace"));
        QCOMPARE(findMenu->shortcut(), QKeySequence("Ctrl+H"));
        findMenu->trigger();
        QVERIFY(!frm().isVisible());
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].kind, QString("warning"));
        QCOMPARE(shown()[0].title, kEditorTitle);
        QCOMPARE(shown()[0].text,
                 QString("You can use the Find/Replace while you're editing a program or writing a new program"));
    }

    void windowLooksAsATool()
    {
        startProgram("ab");
        openFind();
        QCOMPARE(frm().windowTitle(), QString("Find/Replace"));
        QCOMPARE(frm().size(), QSize(502, 166));
        QCOMPARE(frm().pos(), QPoint(250, 450));
        QVERIFY(frm().windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(frm().windowType(), Qt::Tool);
        QCOMPARE(frm().ChkCase->text(), QString("Case Senstive"));
        QCOMPARE(frm().ChkWord->text(), QString("Find Whole Word"));
        QCOMPARE(frm().CmdFind->toolTip(), QString("Click to find your entry."));
        QCOMPARE(frm().CmdReplace->toolTip(), QString("Click to Replace your Entry."));
        // Every button and check box must carry an accessible name and the pointing-hand cursor.
        for (QWidget *clickable : std::initializer_list<QWidget *>{frm().CmdFind, frm().CmdReplace, frm().CmdReplaceAll,
                                                                   frm().ChkCase, frm().ChkWord}) {
            QVERIFY(!clickable->accessibleName().isEmpty());
            QCOMPARE(clickable->cursor().shape(), Qt::PointingHandCursor);
        }
        QVERIFY(frm().CmdFind->isEnabled());
        QVERIFY(shown().isEmpty());
    }

    void findWalksThroughTheMatches_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QList<int>>("starts");
        // Shared program for the whole-word rows: "x" sits at 15 because each "\r\n" counts as two
        // positions (0-1 "()", 2-3 break, 4-7 "prgm", 8-9 break, 10-13 "Disp", 14 space).
        const QByteArray tpl("()\r\nprgm\r\nDisp x\r\nendprgm");
        // After the last match, Find does not wrap round: a second click past the end shows the
        // message again.
        QTest::newRow("two matches, then the end twice")
            << QByteArray("ab ab") << "ab" << false << false << QList<int>{0, 3, kMessage, kMessage};
        // Matches may overlap; in "aaaa" each Find starts one past the previous start, giving 0,
        // 1, 2.
        QTest::newRow("overlapping") << QByteArray("aaaa") << "aa" << false << false << QList<int>{0, 1, 2, kMessage};
        QTest::newRow("ignoring case") << QByteArray("abc Abc ABC") << "ABC" << false << false
                                       << QList<int>{0, 4, 8, kMessage};
        QTest::newRow("case-sensitive") << QByteArray("abc Abc ABC") << "ABC" << true << false
                                        << QList<int>{8, kMessage};
        QTest::newRow("whole word after a space") << tpl << "x" << false << true << QList<int>{15, kMessage};
        // Only the "prgm" at 4 counts; the one inside "endprgm" follows letters and is not a whole
        // word.
        QTest::newRow("whole word prgm once") << tpl << "prgm" << false << true << QList<int>{4, kMessage};
        // With Whole Word ticked, '=' does not act as a word boundary, so the "b" in "a=b" is
        // never found.
        QTest::newRow("operators are no boundary") << QByteArray("a=b") << "b" << false << true << QList<int>{kMessage};
        // The find text's paragraph separator matches the program's "\r\n": "a\r\nb a\r\nb" has
        // matches at 0 and 5 (0 a, 1-2 break, 3 b, 4 space, 5 a).
        QTest::newRow("across a line break")
            << QByteArray("a\r\nb a\r\nb") << "a\u2029b" << false << false << QList<int>{0, 5, kMessage};
        // The find text's arrow matches the program byte 0x16 in this row; in "1\x16x:2\x16x" the
        // matches start at 1 and 5.
        QTest::newRow("calculator characters")
            << QByteArray("1\x16x:2\x16x") << "\u2192x" << false << false << QList<int>{1, 5, kMessage};
    }

    void findWalksThroughTheMatches()
    {
        QFETCH(QByteArray, program);
        QFETCH(QString, find);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWord);
        QFETCH(QList<int>, starts);
        startProgram(program.toStdString());
        openFind();
        for (int i = 0; i < starts.size(); ++i) {
            // Counted before each click so that lastFind sees only the boxes that this click
            // caused.
            const qsizetype before = shown().size();
            search(find, caseSensitive, wholeWord);
            QCOMPARE(lastFind(before), starts[i]);
            if (starts[i] != kMessage) {
                QCOMPARE(txt().selectionLength(), static_cast<int>(find.size() + find.count(u'\u2029')));
                // Focus goes back to the text area after a match, but not at once, so the check
                // retries.
                QTRY_VERIFY(txt().hasFocus());
            }
        }
    }

    void queryChangesRestartTheWalk_data()
    {
        QTest::addColumn<QString>("secondText");
        QTest::addColumn<bool>("secondCase");
        QTest::addColumn<bool>("secondWord");
        QTest::addColumn<int>("secondStart");
        // Every row follows a first Find of "abc" at 0. An unchanged query goes on to 4, and so
        // does a change of letter case while Case is unticked. A newly ticked box or different
        // text starts again at 0.
        QTest::newRow("same query goes on") << "abc" << false << false << 4;
        QTest::newRow("only the case of the text changed goes on") << "ABC" << false << false << 4;
        QTest::newRow("ticking Case restarts") << "abc" << true << false << 0;
        QTest::newRow("ticking Whole Word restarts") << "abc" << false << true << 0;
        QTest::newRow("another text restarts") << "ab" << false << false << 0;
    }

    void queryChangesRestartTheWalk()
    {
        QFETCH(QString, secondText);
        QFETCH(bool, secondCase);
        QFETCH(bool, secondWord);
        QFETCH(int, secondStart);
        startProgram("abc abc abc");
        openFind();
        search("abc");
        QCOMPARE(txt().selectionStart(), 0);
        search(secondText, secondCase, secondWord);
        QCOMPARE(txt().selectionStart(), secondStart);
        QVERIFY(shown().isEmpty());
    }

    // Clearing the find box disables Find and Replace All. A click on the disabled button shows
    // nothing, while calling find() directly reports that there is nothing to compare with.
    void emptyFindBoxDisablesFind()
    {
        startProgram("ab");
        openFind();
        frm().ComboFind->setFocus();
        QTest::keyClicks(frm().ComboFind, "a");
        QVERIFY(frm().CmdFind->isEnabled());
        QTest::keyClick(frm().ComboFind, Qt::Key_Backspace);
        QVERIFY(!frm().CmdFind->isEnabled());
        QVERIFY(!frm().CmdReplaceAll->isEnabled());
        QTest::mouseClick(frm().CmdFind, Qt::LeftButton);
        QVERIFY(shown().isEmpty());
        frm().find();
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].kind, QString("information"));
        QCOMPARE(shown()[0].title, kFindTitle);
        QCOMPARE(shown()[0].text, kNoEntry);
        QTest::keyClicks(frm().ComboFind, "b");
        // Return in the find box runs Find: "b" in "ab" is found at 1 with length 1.
        QTest::keyClick(frm().ComboFind, Qt::Key_Return);
        QCOMPARE(txt().selectionStart(), 1);
        QCOMPARE(txt().selectionLength(), 1);
    }

    void replaceTakesTheSelection_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("caret");
        // The caret ends after the inserted text, at the selection start plus the replacement's
        // length: 3 + 3 = 6.
        QTest::newRow("a selected word") << QByteArray("ab ab") << 3 << 2 << "xyz" << QByteArray("ab xyz") << 6;
        QTest::newRow("nothing selected inserts at the caret")
            << QByteArray("ab") << 1 << 0 << "X" << QByteArray("aXb") << 2;
        QTest::newRow("empty replacement deletes") << QByteArray("a ab") << 0 << 2 << "" << QByteArray("ab") << 0;
        QTest::newRow("calculator characters") << QByteArray("x:y") << 1 << 1 << "\u2192" << QByteArray("x\x16y") << 2;
        // A selection of four positions covers "a", the two-position "\r\n" and "b", so all of
        // them become "c", with the caret at 1.
        QTest::newRow("across a line break") << QByteArray("a\r\nb") << 0 << 4 << "c" << QByteArray("c") << 1;
    }

    void replaceTakesTheSelection()
    {
        QFETCH(QByteArray, program);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, replacement);
        QFETCH(QByteArray, expected);
        QFETCH(int, caret);
        startProgram(program.toStdString());
        openFind();
        frm().ComboReplace->setEditText(replacement);
        txt().setSelection(selStart, selLength);
        QTest::mouseClick(frm().CmdReplace, Qt::LeftButton);
        QCOMPARE(txt().program(), expected.toStdString());
        QCOMPARE(txt().caretPosition(), caret);
        QTRY_VERIFY(txt().hasFocus());
        // A single undo must restore the program, so each Replace is one undo step.
        txt().undo();
        QCOMPARE(txt().program(), program.toStdString());
        QVERIFY(shown().isEmpty());
    }

    // After a Replace, the next Find begins at the start of the replaced text. Replacing the match
    // at 3 with the same "ab" therefore finds it at 3 again, and replacing at 0 finds the match at
    // 0.
    void findAfterReplaceGoesOnBeforeTheReplacement()
    {
        startProgram("ab ab");
        openFind();
        search("ab");
        search("ab");
        QCOMPARE(txt().selectionStart(), 3);
        frm().ComboReplace->setEditText("ab");
        QTest::mouseClick(frm().CmdReplace, Qt::LeftButton);
        search("ab");
        QCOMPARE(txt().selectionStart(), 3);

        txt().setSelection(0, 2);
        QTest::mouseClick(frm().CmdReplace, Qt::LeftButton);
        search("ab");
        QCOMPARE(txt().selectionStart(), 0);
        QVERIFY(shown().isEmpty());
    }

    void replaceAllIsOneStep_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("message");
        // Case is left unticked, so "disp" also replaces both "Disp". The message counts the
        // replacements.
        QTest::newRow("three") << QByteArray("Disp a\r\nDisp b\r\ndisp c") << "disp" << false << "Output"
                               << QByteArray("Output a\r\nOutput b\r\nOutput c") << "3 matches replaced";
        QTest::newRow("one whole word") << QByteArray("x xx") << "x" << true << "y" << QByteArray("y xx")
                                        << "1 match replaced";
        // No match leaves the program unchanged and shows the no-match message. The undo step is
        // skipped in that case because there is nothing to undo.
        QTest::newRow("none") << QByteArray("a=b") << "a" << true << "c" << QByteArray("a=b") << QString(kNoMatch);
    }

    void replaceAllIsOneStep()
    {
        QFETCH(QByteArray, program);
        QFETCH(QString, find);
        QFETCH(bool, wholeWord);
        QFETCH(QString, replacement);
        QFETCH(QByteArray, expected);
        QFETCH(QString, message);
        startProgram(program.toStdString());
        openFind();
        frm().ComboFind->setEditText(find);
        frm().ChkWord->setChecked(wholeWord);
        frm().ComboReplace->setEditText(replacement);
        QTest::mouseClick(frm().CmdReplaceAll, Qt::LeftButton);
        QCOMPARE(txt().program(), expected.toStdString());
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].kind, QString("information"));
        QCOMPARE(shown()[0].title, kFindTitle);
        QCOMPARE(shown()[0].text, message);
        if (expected != program) {
            txt().undo();
            QCOMPARE(txt().program(), program.toStdString());
        }
    }

    void replaceAllOnAMegabyte()
    {
        std::string program;
        // The 21-byte chunk "Disp x\r\nIf x>1 Then\r\n" is repeated until the program reaches at
        // least 1 MiB.
        while (program.size() < (1 << 20))
            program += "Disp x\r\nIf x>1 Then\r\n";
        startProgram(program);
        openFind();
        frm().ComboFind->setEditText("x");
        frm().ComboReplace->setEditText("yy");
        QElapsedTimer clock;
        clock.start();
        // Called directly rather than through the button, so the timer measures only the
        // replacement.
        frm().replaceAll();
        // Generous for a loaded machine: the bound only catches work that grows with the square of the size.
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        const std::string replaced = txt().program();
        // Each "x" becomes "yy", one byte longer, so the program grows by exactly the number of x
        // characters.
        QCOMPARE(replaced.size(), program.size() + std::count(program.begin(), program.end(), 'x'));
        txt().undo();
        QCOMPARE(txt().program(), program);
    }

    // The same text left twice is kept once, an empty text is not kept, and "AB" is kept next to
    // "ab", so entries are compared with case. The replace box keeps its own list.
    void historyKeepsEachTextOnce()
    {
        startProgram("ab");
        openFind();
        leaveBox(frm().ComboFind, "ab");
        leaveBox(frm().ComboFind, "ab");
        leaveBox(frm().ComboFind, "");
        leaveBox(frm().ComboFind, "AB");
        leaveBox(frm().ComboReplace, "ab");
        QCOMPARE(items(frm().ComboFind), (QStringList{"ab", "AB"}));
        QCOMPARE(items(frm().ComboReplace), (QStringList{"ab"}));
        QCOMPARE(frm().ComboFind->currentText(), QString("AB"));
    }

    void successfulFindAddsToTheHistory()
    {
        startProgram("ab");
        openFind();
        frm().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frm()));
        frm().ComboFind->setFocus();
        // A Find that matches nothing adds nothing to the history; only the successful Find of
        // "ab" does, and that entry may appear after a delay.
        QTest::keyClicks(frm().ComboFind, "zz");
        QTest::mouseClick(frm().CmdFind, Qt::LeftButton);
        QVERIFY(items(frm().ComboFind).isEmpty());
        frm().ComboFind->setEditText("ab");
        QTest::mouseClick(frm().CmdFind, Qt::LeftButton);
        QTRY_COMPARE(items(frm().ComboFind), (QStringList{"ab"}));
    }

    // Closing hides the window and clears the marks. It keeps the position, both lists, the
    // replace text and the check boxes, and the walk itself also survives: the next Find continues
    // at 3.
    void closingKeepsEverything()
    {
        startProgram("ab ab");
        openFind();
        leaveBox(frm().ComboFind, "ab");
        leaveBox(frm().ComboReplace, "cd");
        frm().ChkCase->setChecked(true);
        frm().ChkWord->setChecked(true);
        // This unticks Whole Word again, so the Find after reopening uses Case only.
        search("ab", true, false);
        QCOMPARE(txt().selectionStart(), 0);
        frm().close();
        QVERIFY(!frm().isVisible());
        QVERIFY(txt().marks().isEmpty());
        openFind();
        QCOMPARE(frm().pos(), QPoint(250, 450));
        QCOMPARE(items(frm().ComboFind), (QStringList{"ab"}));
        QCOMPARE(items(frm().ComboReplace), (QStringList{"cd"}));
        QCOMPARE(frm().ComboReplace->currentText(), QString("cd"));
        QVERIFY(frm().ChkCase->isChecked());
        QTest::mouseClick(frm().CmdFind, Qt::LeftButton);
        QCOMPARE(txt().selectionStart(), 3);
    }

    void resetForgetsTheQueryAndRestartsTheCounters()
    {
        startProgram("ab ab");
        openFind();
        leaveBox(frm().ComboFind, "x");
        search("ab");
        // The history is kept across the reset, since "x" is still listed afterwards, but the walk
        // starts over: the next Find of "ab" is at 0 again.
        resetFindWindowValues(*window);
        search("ab");
        QCOMPARE(txt().selectionStart(), 0);
        leaveBox(frm().ComboFind, "y");
        QCOMPARE(items(frm().ComboFind), (QStringList{"y", "x"}));
    }

    void matchesAreMarkedWhileTheWindowIsOpen()
    {
        startProgram("ab ab\r\nab");
        openFind();
        frm().ComboFind->setEditText("ab");
        // Marks are updated after the text changes, so the count is polled. "ab ab\r\nab" has
        // three marks, and the third spans 7 to 9.
        QTRY_COMPARE(txt().marks().size(), 3);
        const QTextCursor third = txt().marks()[2].cursor;
        QCOMPARE(txt().programPosition(third.selectionStart()), 7);
        QCOMPARE(txt().programPosition(third.selectionEnd()), 9);
        txt().insertProgram(0, "ab");
        QTRY_COMPARE(txt().marks().size(), 4);
        frm().ChkWord->setChecked(true);
        // After "ab" is inserted at 0, the first word is "abab", so Whole Word leaves two marks.
        QTRY_COMPARE(txt().marks().size(), 2);
        frm().hide();
        QVERIFY(txt().marks().isEmpty());
    }

    void marksFollowTheView()
    {
        constexpr int kLines = 3000;
        std::string program;
        for (int i = 0; i < kLines; ++i)
            program += "ab\r\n";
        startProgram(program);
        openFind();
        frm().ComboFind->setEditText("ab");
        QTRY_VERIFY(!txt().marks().isEmpty());
        // Fewer marks than half the lines shows that only the visible part of the text is marked,
        // not all 3000 matches.
        QVERIFY(txt().marks().size() < kLines / 2);
        QCOMPARE(txt().programPosition(txt().marks().first().cursor.selectionStart()), 0);
        txt().verticalScrollBar()->setValue(txt().verticalScrollBar()->maximum());
        // After scrolling to the bottom, the marks move: the last line starts at (3000 - 1) * 4 =
        // 11996, since each line is "ab\r\n".
        QTRY_COMPARE(txt().programPosition(txt().marks().last().cursor.selectionStart()), (kLines - 1) * 4);
        QVERIFY(txt().marks().size() < kLines / 2);
    }

    void characterKeysTypeIntoTheFocusedBox_data()
    {
        QTest::addColumn<bool>("replaceBox");
        QTest::addColumn<bool>("capsLock");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        // `code` is the program byte the key should produce; shownText turns that one byte into
        // the box's display form. Caps Lock changes what Ctrl+P produces.
        QTest::newRow("F3 store arrow") << false << false << int(Qt::Key_F3) << 0 << 22;
        QTest::newRow("F2 comment mark") << true << false << int(Qt::Key_F2) << 0 << 169;
        QTest::newRow("Ctrl+P pi") << false << false << int(Qt::Key_P) << int(Qt::ControlModifier) << 140;
        QTest::newRow("Ctrl+P capital pi") << false << true << int(Qt::Key_P) << int(Qt::ControlModifier) << 139;
        QTest::newRow("Ctrl+A alpha, not select all")
            << true << false << int(Qt::Key_A) << int(Qt::ControlModifier) << 128;
    }

    void characterKeysTypeIntoTheFocusedBox()
    {
        QFETCH(bool, replaceBox);
        QFETCH(bool, capsLock);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        startProgram("ab");
        openFind();
        fake->locks.setCapsLock(capsLock);
        frm().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frm()));
        // The main window's menu shortcuts reach its tool windows; the box must win over them.
        QAction menuEntry(QKeySequence(Qt::Key(key) | Qt::KeyboardModifiers(modifiers)).toString(), window.get());
        menuEntry.setShortcut(QKeySequence(Qt::Key(key) | Qt::KeyboardModifiers(modifiers)));
        window->addAction(&menuEntry);
        QSignalSpy menuRuns(&menuEntry, &QAction::triggered);
        QComboBox *box = replaceBox ? frm().ComboReplace : frm().ComboFind;
        box->setFocus();
        QTest::keyClicks(box, "x");
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The key appends its character after the typed "x"; the program must stay unchanged, so
        // the text area receives nothing.
        QCOMPARE(box->currentText(), QString("x") + shownText(std::string(1, static_cast<char>(code))));
        QCOMPARE(menuRuns.count(), 0);
        QCOMPARE(txt().program(), "ab"s);
    }

    void charactersWithoutACodeAreLeftOut()
    {
        startProgram("ab");
        openFind();
        frm().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frm()));
        frm().ComboFind->setFocus();
        // The pasted text mixes plain letters with a character that has no code. Only the letters
        // reach the box.
        QGuiApplication::clipboard()->setText(QString("a\u4e2db\u4e2d"));
        QTest::keyClick(frm().ComboFind, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(frm().ComboFind->currentText(), QString("ab"));
        QCOMPARE(txt().program(), "ab"s);
        // Said in passing, in the main window's status strip: no box takes the next keys.
        QVERIFY(shown().isEmpty());
        // The dropped character is named in the status strip's notice rather than in a box.
        QVERIFY(window->statusStrip().Notice->text().endsWith(QString("\u4e2d")));
    }
};

// Generates the test program's main, which creates the application object and runs every private
// slot of TestSearch.
QTEST_MAIN(TestSearch)
#include "tst_search.moc"
