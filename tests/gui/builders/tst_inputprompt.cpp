// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PadPanel.h"
#include "app/PadStackWidget.h"
#include "app/ProgramEditor.h"
#include "app/ProgramTextArea.h"
#include "tests/gui/builders/BuildersFixture.h"

using namespace std::string_literals;

// The input prompt of the tree builders, answered as a user would, while the main window goes on.
class TestInputPrompt : public QObject {
    Q_OBJECT

private:
    // Each test gets a fresh window, because this fixture is started in init and stopped in
    // cleanup around every test.
    BuildersFixture f;

    // Keys are typed into the prompt, so it must be both visible and the active window itself.
    bool promptReady() { return f.prompt().isVisible() && activate(f.prompt()); }

    // Waits until `window` itself is the active window, not only a window sharing its activation.
    static bool activate(QWidget &window)
    {
        window.activateWindow();
        // The call polls until the prompt is the active window, and gives false if that does not
        // happen within qWaitFor's timeout.
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
    }

private slots:
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void theAnswerReachesTheWaitingCommand_data()
    {
        // answeredBy names the way the prompt is closed. titles is the outline expected
        // afterwards: Graph when the answer adds the title, and empty when it adds nothing.
        QTest::addColumn<QString>("answeredBy");
        QTest::addColumn<QString>("titles");
        QTest::newRow("Enter") << "Enter"
                               << "Graph";
        QTest::newRow("O.K.") << "O.K."
                              << "Graph";
        QTest::newRow("Cancel") << "Cancel" << QString();
        QTest::newRow("close box") << "close box" << QString();
        QTest::newRow("Escape") << "Escape" << QString();
    }

    void theAnswerReachesTheWaitingCommand()
    {
        QFETCH(QString, answeredBy);
        QFETCH(QString, titles);
        Dialog &prompt = f.prompt();
        f.click("CmdATitle");
        QVERIFY(promptReady());
        QCOMPARE(prompt.windowTitle(), QString("Toolbar/Custom Bar Dialog"));
        QCOMPARE(prompt.LblType->text(), QString("Title"));
        // The Add Title command stays pending until the prompt is answered.
        QVERIFY(prompt.isWaiting());
        QTest::keyClicks(prompt.TxtInput, "Graph");

        if (answeredBy == "Enter")
            QTest::keyClick(prompt.TxtInput, Qt::Key_Return);
        else if (answeredBy == "O.K.")
            QTest::mouseClick(prompt.LblAnswer[0], Qt::LeftButton);
        else if (answeredBy == "Cancel")
            QTest::mouseClick(prompt.LblAnswer[1], Qt::LeftButton);
        else if (answeredBy == "close box")
            QVERIFY(prompt.close());
        else
            QTest::keyClick(prompt.TxtInput, Qt::Key_Escape);

        QVERIFY(!prompt.isVisible());
        QVERIFY(!prompt.isWaiting());
        // Both the builder's tree and its view must show the same outcome.
        QCOMPARE(outline(f.toolbar()), titles);
        QCOMPARE(viewOutline(f.toolbar()), titles);
        QVERIFY(f.fake->messages.shown.isEmpty());
        // O.K. leaves the answer in the hidden field; the ways of adding nothing empty it.
        QCOMPARE(prompt.TxtInput->text(), titles);
    }

    void everyQuestionStartsEmptyAndNamesWhatIsAsked()
    {
        Dialog &prompt = f.prompt();
        // The first title is added directly through the builder, and then selected so that Add
        // Item has a title to go under.
        f.toolbar().addTitle();
        f.answer("Graph");
        f.select(f.toolbar(), {0});
        f.click("cmdAItem");
        QVERIFY(promptReady());
        QCOMPARE(prompt.LblType->text(), QString("Item"));
        // The field is empty even though "Graph" was the last text typed in it.
        QCOMPARE(prompt.TxtInput->text(), QString());
        QTest::keyClicks(prompt.TxtInput, "Zoom");
        // The keypad Enter key answers the prompt just as Return does.
        QTest::keyClick(prompt.TxtInput, Qt::Key_Enter);
        QCOMPARE(outline(f.toolbar()), QString("Graph(Zoom)"));
    }

    void comingBackToThePromptEmptiesTheField()
    {
        Dialog &prompt = f.prompt();
        f.click("CmdATitle");
        QVERIFY(promptReady());
        QTest::keyClicks(prompt.TxtInput, "Graph");
        QVERIFY(activate(*f.window));
        // Leaving the prompt does not empty the field; coming back to the prompt does.
        QCOMPARE(prompt.TxtInput->text(), QString("Graph"));
        QVERIFY(activate(prompt));
        QCOMPARE(prompt.TxtInput->text(), QString());
        QTest::mouseClick(prompt.LblAnswer[0], Qt::LeftButton);
        // Answering O.K. on the emptied field adds no title.
        QCOMPARE(outline(f.toolbar()), QString());
    }

    void aSecondCommandEndsTheWaitingOneAsOnCancel()
    {
        Dialog &prompt = f.prompt();
        f.click("CmdATitle");
        QVERIFY(promptReady());
        QTest::keyClicks(prompt.TxtInput, "Graph");
        // A second command while the first is waiting ends the first as if it were cancelled, and
        // puts a question of its own.
        f.click("CustomTitle");
        QVERIFY(promptReady());
        QVERIFY(prompt.isWaiting());
        QCOMPARE(prompt.TxtInput->text(), QString());
        QTest::keyClicks(prompt.TxtInput, "Menu");
        QTest::keyClick(prompt.TxtInput, Qt::Key_Return);
        // The Graph typed for the toolbar is dropped; only the custom tree gets an answer.
        QCOMPARE(outline(f.toolbar()), QString());
        QCOMPARE(outline(f.custom()), QString("Menu"));
        QVERIFY(!prompt.isWaiting());
        QVERIFY(f.fake->messages.shown.isEmpty());
    }

    void theMainWindowStaysUsableWhileThePromptWaits()
    {
        Dialog &prompt = f.prompt();
        MenuTreeBuilder &toolbar = f.toolbar();
        // A new program is started so there is a body to type into.
        f.window->editor().newProgram();
        for (const char *title : {"File", "Edit"}) {
            toolbar.addTitle();
            f.answer(title);
        }
        f.select(toolbar, {0});
        // The ToolBar pad is opened before its Add Item button is clicked.
        f.window->padStack().open(qarmel::Pad::ToolBar);
        f.click("cmdAItem");
        QVERIFY(promptReady());
        // The prompt is not modal, and no other modal widget is open, so the main window keeps
        // taking input.
        QVERIFY(!prompt.isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // Another node is selected, text is typed into the program and another pad is opened,
        // all while the question waits.
        MenuTreeView &view = toolbar.view();
        const QRect edit = view.visualItemRect(view.itemAtPath({1}));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, edit.center());
        // Clicking the centre of Edit's row selects path {1}.
        QCOMPARE(view.selectedPath(), qarmel::NodePath{1});
        QVERIFY(activate(*f.window));
        f.window->Txt().setCaretPosition(10);
        QTest::keyClicks(&f.window->Txt(), "x");
        // "()\r\nprgm\r\n" is 10 characters long, so the x typed at caret 10 starts the empty body
        // line.
        QCOMPARE(f.window->Txt().program(), "()\r\nprgm\r\nx\r\nendprgm"s);
        // A click on the Misc panel opens that pad in place of the ToolBar pad.
        QTest::mouseClick(f.window->padStack().panel(qarmel::Pad::Misc), Qt::LeftButton, {}, QPoint(40, 10));
        QCOMPARE(f.window->padStack().openPad(), qarmel::Pad::Misc);
        QVERIFY(prompt.isWaiting());

        // The item goes under the node selected when the answer comes.
        QVERIFY(activate(prompt));
        QTest::keyClicks(prompt.TxtInput, "Cut");
        QTest::keyClick(prompt.TxtInput, Qt::Key_Return);
        // Cut goes under Edit, the node selected when the answer came, not under File, the node
        // selected when the question was asked.
        QCOMPARE(outline(toolbar), QString("File,Edit(Cut)"));
        QCOMPARE(viewOutline(toolbar), QString("File,Edit(Cut)"));
    }

    void onlyCalculatorCharactersCanBeTyped()
    {
        Dialog &prompt = f.prompt();
        f.click("CmdATitle");
        QVERIFY(promptReady());
        // € is refused, while the arrow is accepted as a calculator character.
        for (const QString &typed : {QString("a"), QString::fromUtf8("€"), QString::fromUtf8("→"), QString("b")}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(prompt.TxtInput, &press);
        }
        QCOMPARE(prompt.TxtInput->text(), QString::fromUtf8("a→b"));
        QTest::keyClick(prompt.TxtInput, Qt::Key_Return);
        // The literal is split in two so that b is not read as another hex digit of the escape
        // before it.
        QCOMPARE(f.toolbar().menuTree().node({0}).text, "a\x16"
                                                        "b"s);
    }
};

// QTEST_MAIN provides main for this test class, and the generated .moc file is included for its
// Q_OBJECT.
QTEST_MAIN(TestInputPrompt)
#include "tst_inputprompt.moc"
