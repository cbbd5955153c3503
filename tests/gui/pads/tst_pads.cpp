// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainMenu.h"
#include "app/PadPanel.h"
#include "app/PadStackWidget.h"
#include "pads/CatalogCard.h"
#include "pads/PadsFeature.h"
#include "tests/gui/support/Typing.h"
#include "tests/gui/support/WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

using namespace std::string_literals;

namespace {

// Text of the dialog that a pad caption, a catalog caption or a declaration button shows when no
// program has been started yet. The tests compare the dialog text to it character for character,
// so its wording and punctuation must match the window's.
const QString kStartFirst =
    QStringLiteral("You've to click on New program Icon first or Select New Program from the file menu");

// Copies the string with an explicit length, so that control bytes such as 0x16 and high bytes
// such as 0x99 or 0xBD are kept as they are. Byte-for-byte comparisons with the expected
// QByteArray data then need no text codec.
QByteArray bytes(const std::string &text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The pads, catalogs and command search as the user reaches them: clicks on captions, the
// "Menu" menu, the PopUp fields, the Local and Delvar buttons, Ctrl+K.
class TestPads : public QObject, private WindowFixture {
    Q_OBJECT

private:
    // Finds a catalog menu action by its visible text with a linear search. A missing caption
    // calls qFatal, which ends the whole test run instead of failing one test, so the loop is the
    // only path that returns.
    QAction *catalogItem(const QString &caption)
    {
        for (QAction *item : window->menu().catalogs)
            if (item->text() == caption)
                return item;
        qFatal("no catalog item %s", qPrintable(caption));
    }

    // Collects the texts of the checked catalog actions in menu order. The tests compare the
    // result with single-entry lists to show that only one catalog holds the check mark at a time.
    QStringList checkedCatalogItems()
    {
        QStringList checked;
        for (const QAction *item : window->menu().catalogs)
            if (item->isChecked())
                checked << item->text();
        return checked;
    }

    // The cards standing at one left edge, front to back, each as name@top.
    QStringList stack(int left)
    {
        QStringList cards;
        const auto children = window->catalogArea().children();
        // QWidget::raise moves a widget to the end of its parent's children list, so walking the
        // list backward yields the front card first. Only CatalogCard children whose x equals the
        // given left edge exactly are counted.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (auto *card = qobject_cast<CatalogCard *>(*child); card && card->x() == left)
                cards << QStringLiteral("%1@%2").arg(card->objectName()).arg(card->y());
        return cards;
    }

    // Clicks at (30, 10) in the card's own coordinates, which is its top band. As
    // menuMatrixWithListInFront shows, this brings that card to the front of its stack.
    void clickBand(const QString &card) { QTest::mouseClick(child<QWidget>(card), Qt::LeftButton, {}, QPoint(30, 10)); }

    // Returns null if no action named FindCommand exists. Only commandSearchEnterRunsTheFirstMatch
    // checks for null; the other tests use the result directly.
    QAction *findCommand() { return window->findChild<QAction *>(QStringLiteral("FindCommand")); }

private slots:
    // Qt Test calls init before each test function and cleanup after it. Each test therefore gets
    // a new window with the catalog stacks at rest and no program started.
    void init() { QVERIFY(start(installPads)); }

    void cleanup() { stop(); }

    // Only the open pad's controls are built with the window; a pad behind it gets its own when a
    // click on its strip first opens it, and they show and work.
    void padsBehindTheOpenOneAreBuiltWhenFirstOpened()
    {
        // With init's start(installPads), every pad's captions can be found, as
        // everyPadCaptionIsThere relies on. This test restarts with Pads::AsAtStart so that
        // building controls only when a pad is opened can be seen.
        stop();
        QVERIFY(start(installPads, Pads::AsAtStart));
        QVERIFY(window->findChild<QWidget *>("LblMisc(0)"));
        QVERIFY(!window->findChild<QWidget *>("LblProgramming(0)"));
        QVERIFY(!window->findChild<QWidget *>("LblMode(0)"));

        const auto panels = window->padStack().findChildren<PadPanel *>();
        // The projection &PadPanel::pad makes find compare each panel's pad() with Prgm.
        PadPanel *programming = *std::ranges::find(panels, qarmel::Pad::Prgm, &PadPanel::pad);
        QTest::mouseClick(programming, Qt::LeftButton, {}, QPoint(30, 10));
        QCOMPARE(window->padStack().openPad(), qarmel::Pad::Prgm);
        // QTRY_VERIFY keeps polling until the timeout, so controls that appear only after pending
        // events are processed are still found.
        QTRY_VERIFY(child<QWidget>("LblProgramming(2)")->isVisible());
        QVERIFY(child<QWidget>("CmdLocalAll")->isVisible());
        // Opening Programming builds only that pad's controls; the Mode pad stays unbuilt.
        QVERIFY(!window->findChild<QWidget *>("LblMode(0)"));

        // The newly built caption must also work. On an empty program it inserts the same text as
        // the "If...Then" row below.
        startProgram("");
        QTest::mouseClick(child<QWidget>("LblProgramming(2)"), Qt::LeftButton);
        QCOMPARE(txt().program(), std::string("if  Then"));
    }

    void captionClickInsertsAndPlacesTheCaret_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("caret");
        // In a string literal, \x16 followed by a hex digit such as 'a' would be read as one
        // longer escape. The byte is therefore joined on separately here, and the literals in the
        // declaration rows are split for the same reason.
        const QByteArray code22("\x16");
        // In an empty program the caret ends at 3, which is between the two spaces of "if  Then".
        QTest::newRow("If...Then between the spaces")
            << "LblProgramming(2)" << QByteArray() << 0 << 0 << QByteArray("if  Then") << 3;
        // Caret 10 falls just after "()\r\nprgm\r\n". The block is inserted there, and the caret
        // ends at 10 + 8 + 2 = 20, the start of the empty line inside the block.
        QTest::newRow("Toolbar on the template's empty line")
            << "LblProgramming(6)" << bytes(programTexts::kTemplate) << 10 << 0
            << QByteArray("()\r\nprgm\r\nToolbar \r\n\r\nEndTBar\r\nendprgm") << 20;
        QTest::newRow("getKey between the parentheses")
            << "LblProgramming(15)" << QByteArray("a") << 0 << 0 << "getKey()" + code22 + "a" << 7;
        // The selected "bc" is not replaced; the text goes in before it. The caret lands at 1 + 7
        // = 8, between the two quotes.
        QTest::newRow("Title before the selected characters")
            << "LblProgramming(7)" << QByteArray("abc") << 1 << 2 << QByteArray("aTitle \"\"bc") << 8;
        QTest::newRow("Try stays on its first line")
            << "LblProgramming(5)" << QByteArray() << 0 << 0 << QByteArray("Try \r\n\r\nElse\r\n\r\nEndTry") << 4;
        // The caret at 1 is after "x". The word is inserted, then a line break, and the caret ends
        // at 8, after the break.
        QTest::newRow("EndIf on a new line")
            << "LblProgramming(4)" << QByteArray("x") << 1 << 0 << QByteArray("xEndIf\r\n") << 8;
        QTest::newRow("transpose mark alone")
            << "LblMatrix(0)" << QByteArray("m") << 1 << 0 << QByteArray("m\x99") << 2;
        QTest::newRow("List to mat") << "LBLList(13)" << QByteArray() << 0 << 0 << QByteArray("List\x12mat(") << 9;
        QTest::newRow("integral sign") << "LBLCalculus(1)" << QByteArray() << 0 << 0 << QByteArray("\xBD(") << 2;
        QTest::newRow("Exact caption inserts abs")
            << "LBLNumber(0)" << QByteArray() << 0 << 0 << QByteArray("abs(") << 4;
        QTest::newRow("abs caption inserts Exact")
            << "LBLNumber(1)" << QByteArray() << 0 << 0 << QByteArray("Exact(") << 6;
        // Caret 1 is inside "()". The caret ends at 1 + 7 = 8, between the parentheses that were
        // just inserted.
        QTest::newRow("Algebra Expand") << "LBLAlgebra(2)" << QByteArray("()") << 1 << 0 << QByteArray("(expand()")
                                        << 8;
        QTest::newRow("Split Application")
            << "LblMode(19)" << QByteArray() << 0 << 0 << QByteArray("setmode(\"Split 1 App\",\"\")") << 25;
        // The caret at 33 equals the length of the inserted text, so the caret ends at its end.
        QTest::newRow("Polar under Complex")
            << "LblMode(13)" << QByteArray() << 0 << 0 << QByteArray("setmode(\"Complex Format\",\"POLAR\")") << 33;
        QTest::newRow("Zoomout with its line break")
            << "LblMisc(7)" << QByteArray() << 0 << 0 << QByteArray("Zoomout\r\n") << 9;
        QTest::newRow("NewPlot") << "LblMisc(0)" << QByteArray() << 0 << 0 << QByteArray("Newplot 1, X, Y, , ,5") << 21;
    }

    // After a caption click, the selection must be collapsed. The editor's saved selection start
    // (a double) must equal where the selection began, focus must be back in the editor, and no
    // dialog may have been shown.
    void captionClickInsertsAndPlacesTheCaret()
    {
        QFETCH(QString, label);
        QFETCH(QByteArray, program);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QByteArray, expected);
        QFETCH(int, caret);
        startProgram(program.toStdString(), selStart, selLength);
        QTest::mouseClick(child<QAbstractButton>(label), Qt::LeftButton);
        QCOMPARE(bytes(txt().program()), expected);
        QCOMPARE(txt().caretPosition(), caret);
        QCOMPARE(txt().selectionLength(), 0);
        QCOMPARE(editor().SavedSelStart(), double(selStart));
        QVERIFY(txt().hasFocus());
        QVERIFY(shown().isEmpty());
    }

    void captionsAreNamedClickableAndExplained_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("catalog") << "LBLAlgebra(0)"
                                 << "Solve"
                                 << "Solve(Equation,Var)";
        QTest::newRow("calculator sign") << "LBLCalculus(0)" << QString::fromUtf8("∂( differentiate")
                                         << "diff(EXPR,Var[,Order])";
        QTest::newRow("Exact keeps its tooltip") << "LBLNumber(0)"
                                                 << "Exact"
                                                 << "exact(EXPR[,TOL])";
        QTest::newRow("misc") << "LblMisc(4)"
                              << "NewFolder"
                              << "Newfold Foldername";
        // An empty tooltip column only requires a tooltip that is not empty and is plain text; its
        // content is not checked.
        QTest::newRow("local button") << "CmdLocalAll"
                                      << "Local All Variable"
                                      << "";
        QTest::newRow("delvar button") << "cmdDelvarAll"
                                       << "Delvar All Variable"
                                       << "";
        // For block captions, the tooltip shows the text they insert, line by line.
        QTest::newRow("block shown as inserted") << "LblProgramming(0)"
                                                 << "For...EndFor"
                                                 << "Inserts\nFor \n\nEndFor";
    }

    // Each caption is a button whose text is also its accessible name, with a pointing-hand
    // cursor. Its tooltip must not look like rich text to Qt::mightBeRichText, so it is shown as
    // written.
    void captionsAreNamedClickableAndExplained()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        QAbstractButton *button = child<QAbstractButton>(label);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->accessibleName(), caption);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!button->toolTip().isEmpty());
        QVERIFY2(!Qt::mightBeRichText(button->toolTip()), qPrintable(button->toolTip()));
        if (!tooltip.isEmpty())
            QCOMPARE(button->toolTip(), tooltip);
    }

    // Each count is exact: indexes 0 to count-1 must exist and index count must not. For example,
    // LblProgramming(0) to LblProgramming(29) exist and LblProgramming(30) does not.
    void everyPadCaptionIsThere()
    {
        const struct {
            const char *array;
            int count;
        } arrays[] = {{"LblProgramming", 30}, {"LblMode", 23}, {"LblMisc", 20},   {"LBLAlgebra", 17},
                      {"LBLCalculus", 12},    {"LBLList", 15}, {"LblMatrix", 16}, {"LBLNumber", 12}};
        for (const auto &array : arrays) {
            for (int i = 0; i < array.count; ++i)
                QVERIFY2(window->findChild<QAbstractButton *>(QStringLiteral("%1(%2)").arg(array.array).arg(i)),
                         qPrintable(QStringLiteral("%1(%2)").arg(array.array).arg(i)));
            QVERIFY(!window->findChild<QAbstractButton *>(QStringLiteral("%1(%2)").arg(array.array).arg(array.count)));
        }
    }

    // Before any program, two clicks on different pads leave the text unchanged and each shows its
    // own dialog, so two dialogs are recorded. Only the first one's title and text are checked.
    void clickBeforeAProgramIsRefused()
    {
        const std::string welcome = txt().program();
        QTest::mouseClick(child<QAbstractButton>("LblProgramming(0)"), Qt::LeftButton);
        QTest::mouseClick(child<QAbstractButton>("LBLList(0)"), Qt::LeftButton);
        QCOMPARE(txt().program(), welcome);
        QCOMPARE(shown().size(), 2);
        QCOMPARE(shown()[0].title, kEditorTitle);
        QCOMPARE(shown()[0].text, kStartFirst);
    }

    // At rest there are two stacks, at x = 6 and x = 111. In the first, the cards sit at y = 54,
    // 30 and 6 from front to back. No catalog is checked, and every catalog action can be checked.
    void catalogStacksAtStart()
    {
        QCOMPARE(stack(6), QStringList({"PicNumber@54", "PicMatrix@30", "PicList@6"}));
        QCOMPARE(stack(111), QStringList({"PicAlgebra@30", "PicCalculus@6"}));
        QVERIFY(checkedCatalogItems().isEmpty());
        for (const QAction *item : window->menu().catalogs)
            QVERIFY(item->isEnabled() && item->isCheckable());
    }

    void menuMatrixWithListInFront()
    {
        // Clicking List's band moves List to the front at 54, while Matrix stays at 30 and Number
        // drops to 6.
        clickBand("PicList");
        QCOMPARE(stack(6), QStringList({"PicList@54", "PicMatrix@30", "PicNumber@6"}));
        // The menu item brings Matrix to the front. The cards of that stack shift back one place
        // each, and the other stack is untouched.
        catalogItem("Matrix")->trigger();
        QCOMPARE(stack(6), QStringList({"PicMatrix@54", "PicNumber@30", "PicList@6"}));
        QCOMPARE(stack(111), QStringList({"PicAlgebra@30", "PicCalculus@6"}));
        QCOMPARE(checkedCatalogItems(), QStringList({"Matrix"}));
    }

    // Checking Algebra, which sits in the other stack, still unchecks List, and the left stack
    // keeps List in front. A second trigger leaves Algebra checked instead of toggling it off.
    void menuAlgebraUnchecksTheOtherStackToo()
    {
        catalogItem("List")->trigger();
        catalogItem("Algebra")->trigger();
        QCOMPARE(checkedCatalogItems(), QStringList({"Algebra"}));
        QCOMPARE(stack(6), QStringList({"PicList@54", "PicMatrix@30", "PicNumber@6"}));
        catalogItem("Algebra")->trigger();
        QCOMPARE(checkedCatalogItems(), QStringList({"Algebra"}));
    }

    // A band click reorders the cards but leaves the menu's check mark where it was.
    void bandClickKeepsTheCheckMark()
    {
        catalogItem("Algebra")->trigger();
        clickBand("PicCalculus");
        QCOMPARE(stack(111), QStringList({"PicCalculus@30", "PicAlgebra@6"}));
        QCOMPARE(checkedCatalogItems(), QStringList({"Algebra"}));
    }

    // A missing variable or a missing choice list gives the same warning. With no program and
    // empty fields, that warning comes first instead of kStartFirst.
    void popUpNeedsBothFields_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("choices");
        QTest::addColumn<bool>("started");
        QTest::newRow("no choices") << "x"
                                    << "" << true;
        QTest::newRow("no variable") << ""
                                     << "a,b" << true;
        QTest::newRow("before a program, fields first") << ""
                                                        << "" << false;
    }

    void popUpNeedsBothFields()
    {
        QFETCH(QString, variable);
        QFETCH(QString, choices);
        QFETCH(bool, started);
        if (started)
            startProgram(programTexts::kTemplate, 10);
        const std::string before = txt().program();
        child<QLineEdit>("PopVar")->setText(variable);
        child<QLineEdit>("TxtPop")->setText(choices);
        QTest::mouseClick(child<QAbstractButton>("LblMisc(12)"), Qt::LeftButton);
        QCOMPARE(txt().program(), before);
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].kind, QString("warning"));
        QCOMPARE(shown()[0].title, QString("No Entry found"));
        QCOMPARE(shown()[0].text, QString("You must Enter variable with max 8 characters and some choices"));
    }

    // Choices are split at commas and not trimmed: " green" keeps its leading space, and the
    // trailing comma adds an empty third choice. Three choices give one if branch and two elseif
    // branches. The caret ends after everything inserted, and both fields keep their text.
    void popUpWritesTheListAndOneBranchPerChoice()
    {
        startProgram("", 0);
        QLineEdit *variable = child<QLineEdit>("PopVar");
        QCOMPARE(variable->maxLength(), 8);
        QCOMPARE(variable->toolTip(), QString("PopUp Variable"));
        variable->setText("x");
        child<QLineEdit>("TxtPop")->setText("red, green,");
        QTest::mouseClick(child<QAbstractButton>("LblMisc(12)"), Qt::LeftButton);
        const std::string expected = "PopUp \"\",{\"red\",\" green\",\"\"},x\r\n\r\n"
                                     "if x=1 then\r\n\r\nelseif x=2 then\r\n\r\nelseif x=3 then\r\n\r\nendif\r\n\r\n";
        QCOMPARE(txt().program(), expected);
        QCOMPARE(txt().caretPosition(), int(expected.size()));
        QCOMPARE(variable->text(), QString("x"));
        QCOMPARE(child<QLineEdit>("TxtPop")->text(), QString("red, green,"));
    }

    // Each field drops the euro sign and keeps the other characters. The filtered text is what
    // goes into the PopUp line.
    void popUpFieldsRefuseCharactersWithoutCode()
    {
        startProgram("", 0);
        QLineEdit *variable = child<QLineEdit>("PopVar");
        QLineEdit *choices = child<QLineEdit>("TxtPop");
        variable->clear();
        choices->clear();
        typeText(variable, QString::fromUtf8("x€"));
        typeText(choices, QString::fromUtf8("a€b,c"));
        QCOMPARE(variable->text(), QString("x"));
        QCOMPARE(choices->text(), QString("ab,c"));
        QTest::mouseClick(child("LblMisc(12)"), Qt::LeftButton);
        QVERIFY(txt().program().starts_with("PopUp \"\",{\"ab\",\"c\"},x\r\n"));
    }

    // An empty message means the declaration succeeds. x and y are both declared, in that order,
    // on a new line right after the prgm line. Both "prgm" and "Prgm" are accepted as that line.
    void declarationButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("message");
        const QByteArray body("()\r\nprgm\r\n5\x16x\r\nInput \"Value\",y\r\nendprgm");
        QTest::newRow("Local after the prgm line")
            << "CmdLocalAll" << true << body
            << QByteArray("()\r\nprgm\r\nLocal x, y\r\n5\x16x\r\nInput \"Value\",y\r\nendprgm") << QString();
        QTest::newRow("Delvar after the prgm line")
            << "cmdDelvarAll" << true << body
            << QByteArray("()\r\nprgm\r\nDelvar x, y\r\n5\x16x\r\nInput \"Value\",y\r\nendprgm") << QString();
        // The parameter a is not declared; only b is.
        QTest::newRow("after a Prgm line with a parameter") << "CmdLocalAll" << true
                                                            << QByteArray("(a)\r\nPrgm\r\na\x16"
                                                                          "b\r\nEndPrgm")
                                                            << QByteArray("(a)\r\nPrgm\r\nLocal b\r\na\x16"
                                                                          "b\r\nEndPrgm")
                                                            << QString();
        QTest::newRow("long first line") << "CmdLocalAll" << true << QByteArray("(a,b,c)\r\nPrgm\r\n1\x16n\r\n")
                                         << QByteArray("(a,b,c)\r\nPrgm\r\nLocal n\r\n1\x16n\r\n") << QString();
        QTest::newRow("no assignment") << "CmdLocalAll" << true << bytes(programTexts::kTemplate)
                                       << bytes(programTexts::kTemplate)
                                       << "The program assigns no variable, so there is nothing to declare.";
        QTest::newRow("no Prgm or Func line")
            << "cmdDelvarAll" << true << QByteArray("1\x16z\r\n") << QByteArray("1\x16z\r\n")
            << "The declaration goes on the line after the Prgm or Func line, and the program has no such line.";
        QTest::newRow("before a program") << "CmdLocalAll" << false << QByteArray() << QByteArray() << kStartFirst;
    }

    // Started rows place the caret at 3 before the click. A row that is not started carries
    // kStartFirst, so it always takes the message branch.
    void declarationButtons()
    {
        QFETCH(QString, button);
        QFETCH(bool, started);
        QFETCH(QByteArray, program);
        QFETCH(QByteArray, expected);
        QFETCH(QString, message);
        if (started)
            startProgram(program.toStdString(), 3);
        const std::string before = txt().program();
        QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton);
        if (!started) {
            QCOMPARE(txt().program(), before);
        } else {
            QCOMPARE(bytes(txt().program()), expected);
        }
        if (message.isEmpty()) {
            QVERIFY(shown().isEmpty());
            const int inserted = int(expected.size() - program.size());
            // indexOf finds the first "rgm\r\n", and adding its 5 bytes gives the start of the
            // line after the Prgm line. For the body this is 5 + 5 = 10. "Local x, y\r\n" adds 12
            // bytes, so the caret must be at 22.
            QCOMPARE(editor().SavedSelStart(), double(expected.indexOf("rgm\r\n") + 5));
            QCOMPARE(txt().caretPosition(), int(editor().SavedSelStart()) + inserted);
            return;
        }
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].kind, QString("information"));
        QCOMPARE(shown()[0].title, kEditorTitle);
        QCOMPARE(shown()[0].text, message);
    }

    // downs counts the Down presses made before Return. Matching ignores case, so "getkey" finds
    // getKey, and "transpose" is found through a caption's tooltip.
    void commandSearchEnterRunsTheFirstMatch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("caret");
        QTest::newRow("getKey as on the pad") << "getkey" << 0 << QByteArray("getKey()\x16") << 7;
        QTest::newRow("second match") << "zoomst" << 1 << QByteArray("ZoomStd\r\n") << 9;
        QTest::newRow("found by its tooltip") << "transpose" << 0 << QByteArray("\x99") << 1;
        QTest::newRow("Polar of the Complex group")
            << "polar" << 1 << QByteArray("setmode(\"Complex Format\",\"POLAR\")") << 33;
    }

    void commandSearchEnterRunsTheFirstMatch()
    {
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QFETCH(QByteArray, expected);
        QFETCH(int, caret);
        startProgram("");
        QVERIFY(findCommand());
        QCOMPARE(findCommand()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        // A Ctrl+K press only reaches the shortcut once the window is active, so the test waits
        // for activation before sending it.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(&txt(), Qt::Key_K, Qt::ControlModifier);
        auto *field = child<QLineEdit>("CommandSearchField");
        QVERIFY(field->isVisible());
        QVERIFY(field->hasFocus());
        QTest::keyClicks(field, typed);
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(field, Qt::Key_Down);
        // Return inserts the highlighted match exactly as the pad caption would, including the
        // caret between the parentheses, and then closes the field.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(bytes(txt().program()), expected);
        QCOMPARE(txt().caretPosition(), caret);
        QVERIFY(!field->isVisible());
        QVERIFY(shown().isEmpty());
    }

    // Column 0 holds the name, column 3 the catalog and column 4 the tooltip. Escape closes the
    // field without inserting anything and gives focus back to the editor.
    void commandSearchListsTooltipsAndEscapeCloses()
    {
        startProgram("abc", 1);
        findCommand()->trigger();
        auto *field = child<QLineEdit>("CommandSearchField");
        QTest::keyClicks(field, "eigen");
        auto *results = child<QTreeWidget>("CommandSearchResults");
        QCOMPARE(results->topLevelItemCount(), 2);
        QCOMPARE(results->topLevelItem(0)->text(0), QString("eigVL"));
        QCOMPARE(results->topLevelItem(0)->text(3), QString("Matrix"));
        QCOMPARE(results->topLevelItem(0)->text(4), QString("Eigen Value(Mat)"));
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!field->isVisible());
        QCOMPARE(txt().program(), "abc"s);
        QVERIFY(txt().hasFocus());
    }

    // Every built-in is found, with its kind and argument count; a function goes in with its
    // parentheses and the caret between them.
    void commandSearchFindsEveryBuiltIn_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<QByteArray>("inserted");
        QTest::addColumn<int>("caret");
        QTest::newRow("Pause") << "pause" << QStringList{"Pause", "instruction", "0 to 1", ""} << QByteArray("Pause ")
                               << 6;
        QTest::newRow("setMode") << "setMode" << QStringList{"setMode", "function", "1 to 2", ""}
                                 << QByteArray("setMode()") << 8;
        QTest::newRow("sin") << "sin" << QStringList{"sin", "function", "1", ""} << QByteArray("sin()") << 4;
        QTest::newRow("ClrHome") << "clrhome" << QStringList{"ClrHome", "instruction", "0", ""} << QByteArray("ClrHome")
                                 << 7;
        QTest::newRow("EndLoop") << "endloop" << QStringList{"EndLoop", "block word", "0", ""} << QByteArray("EndLoop")
                                 << 7;
    }

    void commandSearchFindsEveryBuiltIn()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, firstRow);
        QFETCH(QByteArray, inserted);
        QFETCH(int, caret);
        startProgram("");
        findCommand()->trigger();
        auto *field = child<QLineEdit>("CommandSearchField");
        QTest::keyClicks(field, typed);
        auto *results = child<QTreeWidget>("CommandSearchResults");
        QVERIFY(results->topLevelItemCount() > 0);
        QStringList row;
        // Only as many columns as the expected row has are compared; column 3 is empty for these
        // built-ins.
        for (int column = 0; column < firstRow.size(); ++column)
            row << results->topLevelItem(0)->text(column);
        QCOMPARE(row, firstRow);
        // A function goes in with its parentheses and the caret between them, as in "sin()" with
        // the caret at 4. Pause gets a trailing space and the caret after it, at 6.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(bytes(txt().program()), inserted);
        QCOMPARE(txt().caretPosition(), caret);
    }

    // A builder run from the search behaves like its caption. With empty PopUp fields it shows the
    // same warning and leaves the template untouched.
    void commandSearchRunsBuildersToo()
    {
        startProgram(programTexts::kTemplate, 10);
        findCommand()->trigger();
        auto *field = child<QLineEdit>("CommandSearchField");
        QTest::keyClicks(field, "popup");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(txt().program(), programTexts::kTemplate);
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].title, QString("No Entry found"));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the moc output included below must be
// compiled with it. QTEST_MAIN creates the application and runs the slots in order.
QTEST_MAIN(TestPads)
#include "tst_pads.moc"
