// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditCommands.h"
#include "app/ErrorReporting.h"
#include "app/FileStrip.h"
#include "app/Fonts.h"
#include "app/MainMenu.h"
#include "app/StatusStrip.h"
#include "app/TextConversion.h"
#include "core/text/CharacterCodes.h"
#include "tests/gui/support/Typing.h"
#include "tests/gui/support/WindowFixture.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

using namespace std::string_literals;

// Registers std::string with Qt's meta-type system so that QTest::addColumn<std::string> and
// QFETCH can carry it as row data.
Q_DECLARE_METATYPE(std::string)

// The program text area, the insertion operation and the edit commands, driven through the window.
class TestEditor : public QObject, private WindowFixture {
    Q_OBJECT

private:
    // The status strip's character count. Tests compare it with the program's code count, so the
    // template reads "19": 4 for "()\r\n", 6 for "prgm\r\n", 2 for the empty line and 7 for
    // "endprgm".
    QString counter() { return window->statusStrip().TxtChar->text(); }

private slots:
    // Runs before every test function and before each data row, so each case starts on a fresh
    // window in the welcome state. Tests that never call newProgram rely on this.
    void init() { QVERIFY(start()); }

    // Tears the window down after each case so that no text, clipboard contents or shown messages
    // carry into the next one.
    void cleanup() { stop(); }

    // A whole program put in place is read from the text it came in as, not copied back out of
    // the document; its codes must still be those the document's text stands for, whatever it
    // holds (every code, lone line-break codes).
    void aWholeProgramHasTheCodesItsShownTextStandsFor()
    {
        // Code 0 is left out of the loop, so only codes 1 to 255 are put in.
        std::string every;
        for (int code = 1; code < 256; ++code)
            every.push_back(static_cast<char>(code));
        // Both halves hold every code, joined by a CR LF pair, and the tail adds a lone CR, a lone
        // LF and a final pair.
        txt().setProgram(every + "\r\n" + every + "\rx\ny\r\n");
        // The kept codes must equal what the shown text converts back to through codesOf.
        QCOMPARE(txt().program(), codesOf(txt().toPlainText()).program);
        txt().setProgram({});
        QCOMPARE(txt().program(), std::string());
    }

    // Tab and Shift+Tab shift the selected lines by one level, each as one undo step.
    void tabShiftsTheSelectedLines_data()
    {
        // Columns: the starting program, the selection start and length, whether Shift+Tab is
        // pressed, and the program expected after the shift.
        QTest::addColumn<std::string>("program");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<std::string>("shifted");
        // "For i,1,3\r\n" is 11 codes and "Disp i\r\n" is 8 more, so the empty line starts at 19
        // and "   EndFor" at 21. A selection from 2 with length 20 ends at 22, inside the fourth
        // line.
        const std::string three = "For i,1,3\r\nDisp i\r\n\r\n   EndFor\r\nx";
        // Every touched line gains two spaces except the empty one. The "x" line lies outside the
        // selection and is untouched.
        QTest::newRow("Tab over three lines")
            << three << 2 << 20 << false << "  For i,1,3\r\n  Disp i\r\n\r\n     EndFor\r\nx"s;
        // Outdent removes up to two leading spaces: " Disp i" loses its only one and "    EndFor"
        // drops to two. Length 30 ends inside the 32-code program.
        QTest::newRow("Shift+Tab over three lines")
            << "  For i,1,3\r\n Disp i\r\n    EndFor"s << 0 << 30 << true << "For i,1,3\r\nDisp i\r\n  EndFor"s;
        // "a\r\nb\r\n" is 6 codes, so the selection ends exactly where "c" starts, and that line
        // is not shifted.
        QTest::newRow("a selection ending at a line's start leaves that line")
            << "a\r\nb\r\nc"s << 0 << 6 << false << "  a\r\n  b\r\nc"s;
        // A selection within one line indents the whole line at its start rather than replacing
        // the selected text.
        QTest::newRow("Tab inside one line indents the line") << "Disp x\r\ny"s << 1 << 2 << false << "  Disp x\r\ny"s;
        // With no selection the caret at 8 lies in the second line (which starts at 3); its three
        // leading spaces drop to one.
        QTest::newRow("Shift+Tab with no selection outdents the caret's line")
            << "a\r\n   Disp x"s << 8 << 0 << true << "a\r\n Disp x"s;
    }

    void tabShiftsTheSelectedLines()
    {
        QFETCH(std::string, program);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, backwards);
        QFETCH(std::string, shifted);
        startProgram(program, start, length);
        txt().setFocus();
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so that pair is sent for
        // the backwards rows.
        QTest::keyClick(&txt(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(txt().program(), shifted);
        // Tab must stay in the text area as an edit instead of moving focus to the next widget.
        QVERIFY(txt().hasFocus());
        // A single undo must restore the original, which shows the whole multi-line shift is one
        // undo step.
        txt().undo();
        QCOMPARE(txt().program(), program);
    }

    void tabWithoutSelectionIndentsAtTheCaret_data()
    {
        QTest::addColumn<int>("caret");
        QTest::addColumn<std::string>("typed");
        // In the template "()\r\n" is 4 codes, so caret 4 is the start of "prgm" and Tab puts in
        // two spaces.
        QTest::newRow("at a line's start") << 4 << "()\r\n  prgm\r\n\r\nendprgm"s;
        // At caret 5, one column in, only one space goes in.
        QTest::newRow("one column in") << 5 << "()\r\np rgm\r\n\r\nendprgm"s;
    }

    void tabWithoutSelectionIndentsAtTheCaret()
    {
        QFETCH(int, caret);
        QFETCH(std::string, typed);
        editor().newProgram();
        txt().setCaretPosition(caret);
        txt().setFocus();
        QTest::keyClick(&txt(), Qt::Key_Tab);
        QCOMPARE(txt().program(), typed);
        // In both rows the line starts at 4, so an even caret means the column lands on a multiple
        // of two: 4+2 and 5+1 both give 6.
        QCOMPARE(txt().caretPosition() % 2, 0);
    }

    void ctrlTabMovesTheFocusOn()
    {
        editor().newProgram();
        txt().setFocus();
        // Ctrl+Tab must hand focus to another widget and leave the template unchanged.
        QTest::keyClick(&txt(), Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(!txt().hasFocus());
        QCOMPARE(txt().program(), "()\r\nprgm\r\n\r\nendprgm"s);
    }

    void goToLineMovesTheCaretToTheLinesStart_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("line");
        // The field takes line numbers counted from 1 while blocks count from 0, so "3" lands in
        // block 2.
        QTest::newRow("a line") << "3" << 2;
        // A number past the end goes to the last of the template's four lines, block 3.
        QTest::newRow("past the end") << "99" << 3;
    }

    void goToLineMovesTheCaretToTheLinesStart()
    {
        QFETCH(QString, typed);
        QFETCH(int, line);
        editor().newProgram();
        // Triggering the action shows the GoToLineField line edit and gives it focus.
        window->menu().GoToLineMenu->trigger();
        auto *field = child<QLineEdit>("GoToLineField");
        QVERIFY(field->hasFocus());
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        // The caret must be at the line's first column, not kept at its old column.
        QCOMPARE(txt().textCursor().blockNumber(), line);
        QCOMPARE(txt().textCursor().positionInBlock(), 0);
        QVERIFY(txt().hasFocus());
        // Return must hide the field and give focus back to the text area.
        QVERIFY(!field->isVisible());
        QCOMPARE(window->menu().GoToLineMenu->shortcut(), QKeySequence("Ctrl+Shift+G"));
        QVERIFY(window->menu().Edit->actions().contains(window->menu().GoToLineMenu));
    }

    // The codes the window keeps beside its text follow every kind of edit, line breaks included.
    void programFollowsEveryEdit_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QByteArray>("program");
        // Each program here is split after "\x16" because a hex escape takes every following hex
        // digit, and "e" and "f" are hex digits. The start program "ab\r\ncd\r\n\x16ef" has 11
        // codes, so 11 is its end.
        QTest::newRow("typing at the end") << 11 << 0 << "x"
                                           << QByteArray("ab\r\ncd\r\n\x16"
                                                         "efx");
        // Delete at 2, just before the break, removes the CR LF pair as one.
        QTest::newRow("delete joins lines") << 2 << 0 << "<Del>"
                                            << QByteArray("abcd\r\n\x16"
                                                          "ef");
        // Backspace at 4, just after the break, removes the whole pair.
        QTest::newRow("backspace joins lines") << 4 << 0 << "<BS>"
                                               << QByteArray("abcd\r\n\x16"
                                                             "ef");
        // The selection 1 to 9 spans both breaks and the arrow code; typing Z replaces it all,
        // leaving "a", "Z" and "ef".
        QTest::newRow("typing over lines") << 1 << 8 << "Z" << QByteArray("aZef");
        // Return inserts two codes, CR and LF.
        QTest::newRow("enter splits a line") << 1 << 0 << "<Ret>"
                                             << QByteArray("a\r\nb\r\ncd\r\n\x16"
                                                           "ef");
        // Undo must also restore the kept codes, not only the shown text.
        QTest::newRow("undo") << 1 << 0 << "Q<Undo>"
                              << QByteArray("ab\r\ncd\r\n\x16"
                                            "ef");
        QTest::newRow("undo then redo") << 1 << 0 << "Q<Undo><Redo>"
                                        << QByteArray("aQb\r\ncd\r\n\x16"
                                                      "ef");
    }

    void programFollowsEveryEdit()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, keys);
        QFETCH(QByteArray, program);
        startProgram("ab\r\ncd\r\n\x16"
                     "ef");
        txt().setSelection(start, length);
        // Bracketed tokens map to key presses or direct undo and redo calls. Any other piece is
        // typed as plain characters.
        static const QHash<QString, std::function<void(ProgramTextArea &)>> named{
            {"<Del>", [](ProgramTextArea &t) { QTest::keyClick(&t, Qt::Key_Delete); }},
            {"<BS>", [](ProgramTextArea &t) { QTest::keyClick(&t, Qt::Key_Backspace); }},
            {"<Ret>", [](ProgramTextArea &t) { QTest::keyClick(&t, Qt::Key_Return); }},
            {"<Undo>", [](ProgramTextArea &t) { t.undo(); }},
            {"<Redo>", [](ProgramTextArea &t) { t.redo(); }},
        };
        // Splits the key string into whole <name> tokens and single characters other than "<".
        // "Q<Undo>", for example, gives "Q" and "<Undo>".
        static const QRegularExpression pieces("<\\w+>|[^<]");
        for (const QRegularExpressionMatch &piece : pieces.globalMatch(keys)) {
            if (const auto step = named.find(piece.captured()); step != named.end())
                (*step)(txt());
            else
                QTest::keyClicks(&txt(), piece.captured());
        }
        QCOMPARE(QByteArray::fromStdString(txt().program()), program);
        // After every kind of edit the kept codes must still match what the document's text
        // converts back to.
        QCOMPARE(txt().program(), codesOf(txt().document()->toPlainText()).program);
    }

    void everyCodeHasAVisibleGlyph()
    {
        QFont font(fonts::kProgram);
        const QFontMetrics metrics(font);
        // Each code from 1 up to kCodeCount-1 must map, through glyphOf, to a character the
        // program font has. The message names the failing code.
        for (int code = 1; code < qarmel::kCodeCount; ++code)
            QVERIFY2(metrics.inFontUcs4(qarmel::glyphOf(static_cast<qarmel::Code>(code))),
                     qPrintable(QString("code %1").arg(code)));
    }

    void welcomeStateRefusesInsertion()
    {
        // No newProgram call is made here, so the text area still holds the welcome text from
        // init.
        const std::string welcome = txt().program();
        QVERIFY(!txt().isEnabled());
        QCOMPARE(counter(), QString::number(welcome.size()));
        // Insertion is refused while the text area is disabled. The program and counter stay the
        // same, and one information box is shown instead.
        editor().insertCommand("if  Then", 3);
        QCOMPARE(txt().program(), welcome);
        QCOMPARE(counter(), QString::number(welcome.size()));
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].kind, QString("information"));
        QCOMPARE(fake->messages.shown[0].title, kEditorTitle);
        QCOMPARE(fake->messages.shown[0].text,
                 QString("You've to click on New program Icon first or Select New Program from the file menu"));
    }

    void newProgramStartsTheTemplateEveryTime()
    {
        // Runs twice, dirtying the program and the name field between runs. This shows that
        // newProgram resets both each time without asking through a box.
        for (int run = 0; run < 2; ++run) {
            editor().newProgram();
            QCOMPARE(txt().program(), programTexts::kTemplate);
            QCOMPARE(counter(), QString("19"));
            // Caret 10 is after "()\r\nprgm\r\n", at the start of the template's empty third line.
            QCOMPARE(txt().caretPosition(), 10);
            QCOMPARE(window->fileStrip().TxtFile->text(), QString("Prog1"));
            QCOMPARE(window->fileStrip().TxTFolder->text(), QString("main"));
            QVERIFY(txt().isEnabled());
            QVERIFY(txt().hasFocus());
            txt().insertProgram(0, "junk");
            window->fileStrip().TxtFile->setText("other");
        }
        QVERIFY(fake->messages.shown.isEmpty());
    }

    void programTextShowsInTheCalculatorFontAtTenAndAHalfPoints()
    {
        editor().newProgram();
        QCOMPARE(txt().font().family(), fonts::kProgram);
        QCOMPARE(txt().font().pointSizeF(), 10.5);
    }

    void insertionKeepsTheSelectedText_data()
    {
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("caret");
        // Insertion goes in at the selection start and keeps the selected text. The caret ends
        // after the inserted text, with nothing selected.
        QTest::newRow("selection") << 1 << 1 << QByteArray("aXbc") << 2;
        QTest::newRow("caret only") << 3 << 0 << QByteArray("abcX") << 4;
        QTest::newRow("all selected") << 0 << 3 << QByteArray("Xabc") << 1;
    }

    void insertionKeepsTheSelectedText()
    {
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QByteArray, expected);
        QFETCH(int, caret);
        startProgram("abc");
        txt().setSelection(selStart, selLength);
        editor().insertCommand("X");
        QCOMPARE(txt().program(), expected.toStdString());
        QCOMPARE(txt().caretPosition(), caret);
        QCOMPARE(txt().selectionLength(), 0);
    }

    void insertionPatternPlacesTheCaretByOffset()
    {
        startProgram(programTexts::kTemplate);
        txt().setCaretPosition(10);
        // The offset 3 places the caret 3 codes into the inserted text, between the two spaces of
        // "if  Then": 10+3 gives 13.
        editor().insertCommand("if  Then", 3);
        QCOMPARE(txt().program(), "()\r\nprgm\r\nif  Then\r\nendprgm"s);
        QCOMPARE(txt().caretPosition(), 13);
        // The start of the insertion, 10, is kept as a double.
        QCOMPARE(editor().SavedSelStart(), 10.0);
        // Counter 27 is the template's 19 plus the 8 inserted codes.
        QCOMPARE(counter(), QString("27"));
    }

    // Every command's text goes in by this rule: at the rounded position, replacing nothing,
    // with the caret after it.
    void txtEditorEdges_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<double>("cursor");
        QTest::addColumn<QByteArray>("whatever");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("caret");
        const QByteArray text("ab\r\nc");
        QTest::newRow("middle") << QByteArray("abc") << 1.0 << QByteArray("X") << QByteArray("aXbc") << 2;
        QTest::newRow("start") << QByteArray("abc") << 0.0 << QByteArray("XY") << QByteArray("XYabc") << 2;
        // 99 is clamped to the end of the 5-code text, so X goes in at 5 and the caret lands at 6.
        QTest::newRow("past the end") << text << 99.0 << QByteArray("X") << QByteArray("ab\r\ncX") << 6;
        // Empty text changes nothing but still moves the caret.
        QTest::newRow("empty text moves the caret") << text << 1.0 << QByteArray() << text << 1;
        // 1.6 rounds to 2.
        QTest::newRow("rounds to nearest") << QByteArray("abc") << 1.6 << QByteArray("X") << QByteArray("abXc") << 3;
        // 2.5 rounds to the even 2, not up to 3.
        QTest::newRow("half rounds to even")
            << QByteArray("abcd") << 2.5 << QByteArray("X") << QByteArray("abXcd") << 3;
        // -0.4 rounds to 0 and is not reported as negative, unlike -5 below.
        QTest::newRow("small negative rounds to 0")
            << QByteArray("abc") << -0.4 << QByteArray("X") << QByteArray("Xabc") << 1;
        // Code 0 ends the text, so only "X" goes in.
        QTest::newRow("code 0 cuts") << text << 0.0 << QByteArray("X\0Y", 3) << QByteArray("Xab\r\nc") << 1;
        // A text starting with code 0 inserts nothing, though the caret still moves to 1.
        QTest::newRow("leading code 0 inserts nothing")
            << QByteArray("ab") << 1.0 << QByteArray("\0Y", 2) << QByteArray("ab") << 1;
        QTest::newRow("after the line break") << text << 4.0 << QByteArray("X") << QByteArray("ab\r\nXc") << 5;
        // Position 3 lies between CR and LF, so it counts as the break's start at 2: X goes in
        // before the pair and the caret ends at 3.
        QTest::newRow("inside the line break") << text << 3.0 << QByteArray("X") << QByteArray("abX\r\nc") << 3;
        // A lone CR is an ordinary code, so position 2 is right after it.
        QTest::newRow("after a lone carriage return")
            << QByteArray("a\rb") << 2.0 << QByteArray("X") << QByteArray("a\rXb") << 3;
        QTest::newRow("into the empty program")
            << QByteArray() << 0.0 << QByteArray("()\r\nprgm") << QByteArray("()\r\nprgm") << 8;
    }

    void txtEditorEdges()
    {
        QFETCH(QByteArray, program);
        QFETCH(double, cursor);
        QFETCH(QByteArray, whatever);
        QFETCH(QByteArray, expected);
        QFETCH(int, caret);
        startProgram(program.toStdString());
        // The text comes first and the position second, as a double that is rounded.
        editor().TxtEditor(whatever.toStdString(), cursor);
        QCOMPARE(txt().program(), expected.toStdString());
        QCOMPARE(txt().caretPosition(), caret);
        QCOMPARE(counter(), QString::number(expected.size()));
        // None of these rows may show a message.
        QVERIFY(shown().isEmpty());
    }

    void negativePositionIsReported()
    {
        startProgram("abc");
        // A position that stays negative after rounding is reported as a warning, and nothing is
        // inserted.
        editor().TxtEditor("X", -5);
        QCOMPARE(txt().program(), "abc"s);
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].kind, QString("warning"));
        QCOMPARE(fake->messages.shown[0].title, kEditorTitle);
    }

    void calculatorCharactersShowAsLookAlikes()
    {
        startProgram("5\x16x\r\n\xA9 note");
        QCOMPARE(screenText(), QString::fromUtf8("5→x\n© note"));
        // The 11 codes count CR and LF separately, while the shown text has 10 characters.
        QCOMPARE(txt().programLength(), 11);
    }

    void typedCharactersWithoutCodeAreLeftOut()
    {
        editor().newProgram();
        // "€" has no code, so it is dropped and the keys around it still go in.
        typeText(&txt(), QString::fromUtf8("a€b"));
        QCOMPARE(txt().program(), "()\r\nprgm\r\nab\r\nendprgm"s);
        // No box to answer, which would take the keys typed after it: a notice that passes.
        QVERIFY(fake->messages.shown.isEmpty());
        // The character left out is named in the status strip's notice.
        QLabel *notice = window->statusStrip().Notice;
        QVERIFY(notice->text().contains(QString::fromUtf8("€")));
        // The notice clears by itself after kNoticeMilliseconds. The wait allows 2 s more than
        // that.
        QTRY_VERIFY_WITH_TIMEOUT(notice->text().isEmpty(), StatusStrip::kNoticeMilliseconds + 2000);
    }

    void nameAndFolderFieldsRefuseCharactersWithoutCode()
    {
        editor().newProgram();
        // Both fields filter typed text the same way, so "Pr€og1" becomes "Prog1".
        for (QLineEdit *field : {window->fileStrip().TxtFile, window->fileStrip().TxTFolder}) {
            field->clear();
            typeText(field, QString::fromUtf8("Pr€og1"));
            QCOMPARE(field->text(), QString("Prog1"));
        }
        // The program name is read back from the name field.
        QCOMPARE(editor().programName(), "Prog1"s);
    }

    void guardedCommandsReportRunningOutOfMemory()
    {
        // guarded runs the callable and turns a std::bad_alloc into one message box with the text
        // below.
        guarded(fake->messages, [] { throw std::bad_alloc(); });
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].text, QString("There is not enough memory to finish this command."));
    }

    void typingEnterMakesALineBreakOfTwo()
    {
        editor().newProgram();
        QTest::keyClicks(&txt(), "x");
        // Return at the end of the typed "x" on line three (caret 11) inserts CR LF, so the caret
        // ends at 13. The counter grows by 3 codes, from 19 to 22.
        QTest::keyClick(&txt(), Qt::Key_Return);
        QCOMPARE(txt().program(), "()\r\nprgm\r\nx\r\n\r\nendprgm"s);
        QCOMPARE(txt().caretPosition(), 13);
        QCOMPARE(counter(), QString("22"));
    }

    void cutTakesTheSelection()
    {
        startProgram("abc");
        txt().setSelection(1, 1);
        // Cut removes the selected code, leaves the caret at the selection start and puts the text
        // on the fake clipboard.
        window->editCommands().cut();
        QCOMPARE(txt().program(), "ac"s);
        QCOMPARE(txt().caretPosition(), 1);
        QCOMPARE(fake->clipboard.contents, QString("b"));
    }

    void pasteInsertsBeforeTheSelection()
    {
        startProgram("abc");
        fake->clipboard.contents = "XY";
        txt().setSelection(1, 1);
        // Ctrl+V puts the pasted text in before the selection, keeps the selected "b" and leaves
        // the caret after the pasted text, at 3.
        QTest::keyClick(&txt(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(txt().program(), "aXYbc"s);
        QCOMPARE(txt().caretPosition(), 3);
    }

    void pasteConvertsLineBreaksAndLeavesOutUnknownCharacters()
    {
        startProgram("");
        // The arrow becomes code 0x16 and "\n" becomes CR LF. The "€" is dropped with a status
        // notice rather than a box.
        fake->clipboard.contents = QString::fromUtf8("a→b\nc€");
        window->editCommands().paste();
        QCOMPARE(txt().program(), "a\x16"
                                  "b\r\nc"s);
        QVERIFY(fake->messages.shown.isEmpty());
        QVERIFY(window->statusStrip().Notice->text().contains(QString::fromUtf8("€")));
    }

    void pasteInTheWelcomeStateIsRefused()
    {
        const std::string welcome = txt().program();
        fake->clipboard.contents = "XY";
        // Pasting is refused in the welcome state, with one message box and no change.
        window->editCommands().paste();
        QCOMPARE(txt().program(), welcome);
        QCOMPARE(fake->messages.shown.size(), 1);
    }

    void copyAndCopyYourCodePutPlainText()
    {
        startProgram("()\r\n5\x16x");
        window->editCommands().selectAll();
        // The program "()\r\n5\x16x" holds 7 codes, so selecting all selects 7.
        QCOMPARE(txt().selectionLength(), 7);
        window->editCommands().copy();
        const QString copied = fake->clipboard.contents;
        // Copy converts back to shown text: one "\n" for the pair and an arrow for code 0x16.
        QCOMPARE(copied, QString::fromUtf8("()\n5→x"));
        fake->clipboard.contents.clear();
        txt().setCaretPosition(2);
        // Ctrl+F1 must copy the same whole text even though the caret was moved to 2 and nothing
        // is selected.
        QTest::keyClick(&txt(), Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(fake->clipboard.contents, copied);
    }

    void cutAndCopyWorkOnTheWelcomeText()
    {
        // The welcome text is disabled, but copy and cut still act on its first 7 characters.
        txt().setSelection(0, 7);
        window->editCommands().copy();
        QCOMPARE(fake->clipboard.contents, QString("Welcome"));
        window->editCommands().cut();
        // The check is a "starts with" test: after the cut, the welcome text must begin right
        // after the word that was cut.
        QVERIFY(txt().program().rfind(" To Qarmel", 0) == 0);
    }

    void ctrlAIsNotSelectAll()
    {
        startProgram("abc");
        txt().setCaretPosition(1);
        // Ctrl+A must leave the selection empty.
        QTest::keyClick(&txt(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(txt().selectionLength(), 0);
    }

    void undoTakesBackOneCommandAtATime()
    {
        editor().newProgram();
        editor().insertCommand("if  Then", 3);
        editor().insertCommand("x");
        // Each insertCommand call is one undo step, so two undos go back to the template.
        txt().undo();
        QCOMPARE(txt().program(), "()\r\nprgm\r\nif  Then\r\nendprgm"s);
        txt().undo();
        QCOMPARE(txt().program(), programTexts::kTemplate);
        // The third undo changes nothing because newProgram began a fresh history.
        txt().undo();
        // New program starts a fresh history.
        QCOMPARE(txt().program(), programTexts::kTemplate);
        txt().redo();
        QCOMPARE(txt().program(), "()\r\nprgm\r\nif  Then\r\nendprgm"s);
    }

    void fieldsKeepEightCharactersAndStopAtCodeZero()
    {
        editor().newProgram();
        // setField keeps only the first 8 characters.
        editor().setField(*window->fileStrip().TxtFile, "abcdefghijk");
        QCOMPARE(window->fileStrip().TxtFile->text(), QString("abcdefgh"));
        // The s suffix keeps the embedded code 0 in the std::string, and setField stops at it,
        // leaving "ma".
        editor().setField(*window->fileStrip().TxTFolder, "ma\0in"s);
        QCOMPARE(window->fileStrip().TxTFolder->text(), QString("ma"));
        QCOMPARE(window->fileStrip().TxtFile->maxLength(), 8);
    }

    void positionsMapLikeTheCore_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::newRow("template") << QByteArray::fromStdString(programTexts::kTemplate);
        // Lone CRs and LFs, a CR before a pair, and a trailing LF CR must each count as separate
        // positions.
        QTest::newRow("lone bytes") << QByteArray("a\rb\nc\r\r\nd\n\r");
        QTest::newRow("empty lines at the end") << QByteArray("x\r\n\r\n");
    }

    void positionsMapLikeTheCore()
    {
        QFETCH(QByteArray, program);
        startProgram(program.toStdString());
        QCOMPARE(txt().program(), program.toStdString());
        QCOMPARE(txt().programLength(), program.size());
        // Every position from 0 to the end is set and read back.
        for (int pos = 0; pos <= program.size(); ++pos) {
            txt().setCaretPosition(pos);
            // A position between a CR and the LF after it reads back as the break's start, one
            // less. In the template, for example, 3 reads back as 2.
            const bool insideBreak =
                pos > 0 && pos < program.size() && program[pos - 1] == '\r' && program[pos] == '\n';
            QCOMPARE(txt().caretPosition(), insideBreak ? pos - 1 : pos);
        }
    }
};

// Creates the application object and runs the private slots in order. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
