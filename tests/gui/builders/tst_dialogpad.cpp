// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CalculatorText.h"
#include "app/PadStackWidget.h"
#include "app/ProgramEditor.h"
#include "app/ProgramTextArea.h"
#include "builders/BlockPreview.h"
#include "builders/DialogBuilder.h"
#include "tests/gui/builders/BuildersFixture.h"
#include "tests/support/DialogBlocks.h"

#include <QCheckBox>
#include <QComboBox>

#include <string>

using namespace std::string_literals;

using namespace programTexts;

// The Dialog pad: the form as the user fills it, the kind lists' adjustment of their rows, and
// the block Create Dialog inserts.
class TestDialogPad : public QObject {
    Q_OBJECT

private:
    // Each test function gets a fresh main window, because init starts this fixture and cleanup
    // stops it around every test.
    BuildersFixture f;
    // The Dialog pad of the current window. It is looked up in init once the pad is open, and set
    // back to null in cleanup so it never outlives the stopped window.
    DialogBuilder *pad = nullptr;

    std::string program() const { return f.window->Txt().program(); }

    // The tests expect each inserted block to sit exactly between kTemplateStart and kTemplateEnd,
    // so position 10 is the boundary between them in the new program's text.
    void startProgramAtTheBody() const
    {
        f.window->editor().newProgram();
        f.window->Txt().setCaretPosition(10);
    }

    // Chooses a kind as the user does: the list takes the focus, an entry is picked, and the
    // focus stays in the list.
    void chooseKind(std::size_t row, int kind) const
    {
        // The focus goes to the list first because the row is suited to its kind only when the
        // list loses the focus. Setting the index while the list holds the focus leaves that
        // adjustment pending, as it would be for a user.
        pad->Comb[row]->setFocus();
        pad->Comb[row]->setCurrentIndex(kind);
    }

    // Taking the focus into the title field makes the kind list lose it, and that is the moment
    // the chosen kind is applied to the row.
    void leaveKindList() const { pad->TxtTitle->setFocus(); }

private slots:
    void init()
    {
        QVERIFY(f.start());
        f.window->padStack().open(qarmel::Pad::Dialog);
        // The window is activated and waited for because focus changes, which the kind lists react
        // to, only take effect in the active window.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        pad = f.window->findChild<DialogBuilder *>();
        QVERIFY(pad);
    }

    void cleanup()
    {
        pad = nullptr;
        f.stop();
    }

    // Rows 0 to 2 get one kind each. Row 0 is Request with the box ticked, row 1 is Text with no
    // variable, and row 2 is DropDown with the choices "Red,Color".
    void createInsertsTheGraphExample()
    {
        startProgramAtTheBody();
        QTest::keyClicks(pad->TxtTitle, "Graph");
        chooseKind(0, 0);
        QTest::keyClicks(pad->TxtEntry[0], "Name");
        QTest::keyClicks(pad->TxtVar[0], "nm");
        QTest::mouseClick(pad->ChK[0], Qt::LeftButton);
        chooseKind(1, 1);
        QTest::keyClicks(pad->TxtEntry[1], "Mode");
        chooseKind(2, 2);
        QTest::keyClicks(pad->TxtEntry[2], "Red,Color");
        QTest::keyClicks(pad->TxtVar[2], "col");
        // Focusing the program text takes the focus out of the last kind list. The caret is then
        // put back at the body so the block lands between the template parts.
        f.window->Txt().setFocus();
        f.window->Txt().setCaretPosition(10);

        const std::string &graph = kGraphDialogBlock;
        // The preview shows the same text that Create Dialog then inserts.
        QCOMPARE(pad->findChild<BlockPreview *>()->block(), graph);
        QTest::mouseClick(pad->cmdDialog, Qt::LeftButton);
        QCOMPARE(program(), kTemplateStart + graph + kTemplateEnd);
        // The caret ends just after the inserted block, at kTemplateStart.size() plus
        // graph.size().
        QCOMPARE(f.window->Txt().caretPosition(), static_cast<int>(kTemplateStart.size() + graph.size()));
        QVERIFY(f.fake->messages.shown.isEmpty());

        // The form keeps its contents for the next press.
        QCOMPARE(pad->TxtTitle->text(), QString("Graph"));
        QCOMPARE(pad->Comb[2]->currentIndex(), 2);
    }

    void anEmptyFormGivesTheBareSkeleton()
    {
        startProgramAtTheBody();
        // The form is left untouched, so its default state alone must give kEmptyDialogBlock.
        pad->cmdDialog->click();
        QCOMPARE(program(), kTemplateStart + kEmptyDialogBlock + kTemplateEnd);
    }

    void createBeforeAProgramIsStartedShowsTheNoticeOnce()
    {
        // No new program has been started, so the window still holds the text it opened with. A
        // press must leave that text as it is.
        const std::string welcome = program();
        pad->cmdDialog->click();
        QCOMPARE(program(), welcome);
        QCOMPARE(f.fake->messages.shown.size(), 1);
        QCOMPARE(f.fake->messages.shown[0].kind, QString("information"));
    }

    // Each row lists, for one kind, the variable field's length limit once the list is left, and
    // whether the field is greyed. It also gives whether the box is enabled and whether it is
    // still ticked. For example, Text gives a limit of 30, a greyed field, and a disabled,
    // unticked box.
    void leavingTheKindListSuitsTheRow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("greyed");
        QTest::addColumn<bool>("boxEnabled");
        QTest::addColumn<bool>("boxTicked");
        QTest::newRow("Request") << 0 << 20 << false << true << true;
        QTest::newRow("Text") << 1 << 30 << true << false << false;
        QTest::newRow("DropDown") << 2 << 200 << false << false << false;
    }

    void leavingTheKindListSuitsTheRow()
    {
        QFETCH(int, kind);
        QFETCH(int, limit);
        QFETCH(bool, greyed);
        QFETCH(bool, boxEnabled);
        QFETCH(bool, boxTicked);
        const std::size_t row = 4;
        // Before any kind list has been left, the variable field's limit is 8.
        QCOMPARE(pad->TxtVar[row]->maxLength(), 8);
        // This base colour, read before any change, is what a greyed field is told apart from.
        const QColor windowColour = pad->TxtVar[row]->palette().color(QPalette::Base);
        pad->ChK[row]->setChecked(true);

        chooseKind(row, kind);
        // While the list keeps the focus, nothing changes yet: the limit stays 8 and the tick
        // stays.
        QCOMPARE(pad->TxtVar[row]->maxLength(), 8);
        QVERIFY(pad->ChK[row]->isChecked());

        leaveKindList();
        QCOMPARE(pad->TxtVar[row]->maxLength(), limit);
        // Even a greyed field stays enabled; only its colour shows the kind.
        QVERIFY(pad->TxtVar[row]->isEnabled());
        QCOMPARE(pad->TxtVar[row]->palette().color(QPalette::Base) != windowColour, greyed);
        QCOMPARE(pad->ChK[row]->isEnabled(), boxEnabled);
        QCOMPARE(pad->ChK[row]->isChecked(), boxTicked);

        // Back to Request: the box is offered again, its tick as it was left.
        chooseKind(row, 0);
        leaveKindList();
        QVERIFY(pad->ChK[row]->isEnabled());
        // The tick is only as it was left. Text and DropDown unticked the box, so going back to
        // Request offers the box again but leaves it unticked.
        QCOMPARE(pad->ChK[row]->isChecked(), boxTicked);
        QCOMPARE(pad->TxtVar[row]->palette().color(QPalette::Base), windowColour);
    }

    void aTickStaysUntilTheKindListLosesTheFocus()
    {
        startProgramAtTheBody();
        pad->TxtVar[0]->setText("v");
        pad->ChK[0]->setChecked(true);
        chooseKind(0, 1);
        // A programmatic press leaves the focus in the list: the conversion line is written.
        pad->cmdDialog->click();
        // The box is still ticked because the kind list never lost the focus.
        QVERIFY(program().find("expr(v)\x16v\r\n") != std::string::npos);

        // A click moves the focus to the button first, which unticks the box.
        startProgramAtTheBody();
        // The box from the first round is still ticked when this round starts.
        chooseKind(0, 1);
        QTest::mouseClick(pad->cmdDialog, Qt::LeftButton);
        QVERIFY(!pad->ChK[0]->isChecked());
        QVERIFY(program().find("expr(") == std::string::npos);
        // The Text row is written with its empty entry and no conversion line.
        QVERIFY(program().find(R"(Text "")") != std::string::npos);
    }

    void aShorterLimitKeepsTheLongerTextButStopsItGrowing()
    {
        const std::size_t row = 1;
        // DropDown's limit of 200 lets the 23 characters of `choices` be typed in full.
        chooseKind(row, 2);
        leaveKindList();
        const QString choices = "one,two,three,four,five";
        QTest::keyClicks(pad->TxtVar[row], choices);
        QCOMPARE(pad->TxtVar[row]->text(), choices);

        chooseKind(row, 0);
        leaveKindList();
        // Going back to Request sets a limit of 20, yet all 23 characters already in the field are
        // kept.
        QCOMPARE(pad->TxtVar[row]->text(), choices);
        QTest::keyClicks(pad->TxtVar[row], "x");
        QCOMPARE(pad->TxtVar[row]->text(), choices);
        // Backspace leaves 22 characters. That is still over 20, so the x typed next is refused
        // too, and the field ends one character short of `choices`.
        QTest::keyClick(pad->TxtVar[row], Qt::Key_Backspace);
        QTest::keyClicks(pad->TxtVar[row], "x");
        QCOMPARE(pad->TxtVar[row]->text(), choices.chopped(1));
    }

    void theOddlySpelledEntryOfRow3IsADropDown()
    {
        // Row 3's list shows its third entry with a different spelling from row 0's list.
        QCOMPARE(pad->Comb[3]->itemText(2), QString("DropDownn"));
        QCOMPARE(pad->Comb[0]->itemText(2), QString("DropDown"));
        chooseKind(3, 2);
        pad->TxtEntry[3]->setText("a");
        pad->TxtVar[3]->setText("k");
        // Index 2 in row 3's list is read as DropDown regardless of that entry's text.
        QCOMPARE(pad->form().rows[3].kind, qarmel::RowKind::DropDown);
        QVERIFY(pad->findChild<BlockPreview *>()->block().find("DropDown \"\",{\"a\"},k\r\n") != std::string::npos);
    }

    void focusGoesTitleThenRowByRow()
    {
        // The expected order is the title field, then for each row its box, kind list, entry and
        // variable, and the Create button last.
        QList<QWidget *> expected{pad->TxtTitle};
        for (std::size_t row = 0; row < DialogBuilder::kRows; ++row)
            expected << pad->ChK[row] << pad->Comb[row] << pad->TxtEntry[row] << pad->TxtVar[row];
        expected << pad->cmdDialog;
        QList<QWidget *> chain;
        // The walk starts at the title field and follows the focus chain. It keeps only
        // tab-focusable widgets inside the pad, and stops once as many have been gathered as are
        // expected.
        for (QWidget *next = pad->TxtTitle; chain.size() < expected.size(); next = next->nextInFocusChain())
            if (next->focusPolicy() & Qt::TabFocus && pad->isAncestorOf(next))
                chain.append(next);
        QCOMPARE(chain, expected);
    }

    void fieldsTakeCalculatorCharactersOnly()
    {
        for (const QString &typed : {QString("x"), QString::fromUtf8("€"), QString::fromUtf8("θ"), QString("2")}) {
            // Each event carries only text, with no key code, so the field's filtering by
            // character is what is tested: € is refused and θ is accepted.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(pad->TxtEntry[0], &press);
        }
        QCOMPARE(pad->TxtEntry[0]->text(), QString::fromUtf8("xθ2"));
        QCOMPARE(pad->form().rows[0].entry, calculatorText(QString::fromUtf8("xθ2")));
        // The form holds the entry as calculator text, where θ is one character, so "xθ2" has size
        // 3.
        QCOMPARE(pad->form().rows[0].entry.size(), 3u);
        QCOMPARE(pad->TxtTitle->maxLength(), 20);
    }

    void everyCodeButZeroGoesThroughAFieldAndBack()
    {
        std::string codes;
        // Every char code from 1 to 255 is included.
        for (int code = 1; code < 256; ++code)
            codes.push_back(static_cast<char>(code));
        QCOMPARE(calculatorText(oneLineText(codes)), codes);
        // The s suffix keeps the embedded zero, so the literal is five characters long. Only "ab",
        // the part before the zero, survives the round trip.
        QCOMPARE(calculatorText(oneLineText("ab\0cd"s)), "ab"s);
    }
};

// QTEST_MAIN provides main for this test class. The generated .moc file is included because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDialogPad)
#include "tst_dialogpad.moc"
