// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainMenu.h"
#include "app/PadStackWidget.h"
#include "app/ProgramEditor.h"
#include "app/ProgramTextArea.h"
#include "builders/BlockPreview.h"
#include "core/builders/TreeMenuPoint.h"
#include "tests/gui/builders/BuildersFixture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include <string>

using namespace std::string_literals;

// These declarations let NodePath and DropSpot be used as QTest data columns and fetched with
// QFETCH.
Q_DECLARE_METATYPE(qarmel::NodePath)
Q_DECLARE_METATYPE(qarmel::DropSpot)

using namespace programTexts;

namespace {

// This is the Toolbar block for the tree that buildFileAndEdit builds. Each item gets a label of
// the form T<title>I<item>, and the item-less title Edit gets T2. Each item label is followed by a
// Goto to the closing label EndBar1, while T2 falls straight through to it.
const std::string kFileAndEditToolbar =
    lines({"Toolbar", R"(Title "File")", R"(Item "Open", T1I1)", R"(Item "Save", T1I2)", R"(Title "Edit", T2)",
           "EndTBar", "lbl T1I1", "Goto EndBar1", "lbl T1I2", "Goto EndBar1", "lbl T2", "lbl EndBar1"});

// This is the same tree as a Custom block: no labels or jumps, just the titles and items between
// Custom and EndCustm, followed by CustmOn.
const std::string kFileAndEditCustom =
    lines({"Custom", R"(Title "File")", R"(Item "Open")", R"(Item "Save")", R"(Title "Edit")", "EndCustm", "CustmOn"});

// Commands that need a selected node show this text when nothing is selected.
const QString kNoSelection = "No title or item is selected.";

} // namespace

// The Toolbar and Custom menu trees: their commands from the pads and the menus, their blocks,
// and reordering and renaming in the tree.
class TestMenuTrees : public QObject {
    Q_OBJECT

private:
    BuildersFixture f;

    // The two builders are told apart by their object names, ToolbarBuilder and CustomBuilder.
    MenuTreeBuilder &builderNamed(const QString &name) const { return *f.window->findChild<MenuTreeBuilder *>(name); }

    QStringList titleKeys(const MenuTreeBuilder &builder) const
    {
        QStringList keys;
        for (const std::string &key : builder.menuTree().titleKeys())
            keys.append(QString::fromStdString(key));
        return keys;
    }

    std::string program() const { return f.window->Txt().program(); }

    void startProgramAtTheBody() const
    {
        f.window->editor().newProgram();
        f.window->Txt().setCaretPosition(10);
    }

    // This is the builder's own preview of the block it would insert.
    BlockPreview &preview(const MenuTreeBuilder &builder) const { return *builder.findChild<BlockPreview *>(); }

private slots:
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void menuEntriesAndPadButtonsRunTheTreeCommands_data()
    {
        // The builder is named by object name, fromMenu picks menu entries over pad buttons, and
        // buttons lists the pad buttons in the order Add Title, Add Item, Delete.
        QTest::addColumn<QString>("builder");
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("Toolbar menu") << "ToolbarBuilder" << true << QStringList();
        QTest::newRow("CustomBar menu") << "CustomBuilder" << true << QStringList();
        QTest::newRow("ToolBar pad") << "ToolbarBuilder" << false
                                     << QStringList{"CmdATitle", "cmdAItem", "CmdDeleteItem"};
        QTest::newRow("Custom ToolBar pad")
            << "CustomBuilder" << false << QStringList{"CustomTitle", "CustomItem", "CustomDelete"};
    }

    void menuEntriesAndPadButtonsRunTheTreeCommands()
    {
        QFETCH(QString, builder);
        QFETCH(bool, fromMenu);
        QFETCH(QStringList, buttons);
        MenuTreeBuilder &tree = builderNamed(builder);
        const MainMenu &menu = f.window->menu();
        const QList<QAction *> entries = builder == "ToolbarBuilder" ? menu.toolbarCommands : menu.customBarCommands;
        // Each tree has exactly three menu entries, in the same order as the buttons.
        QCOMPARE(entries.size(), 3);
        const auto run = [&](int command) {
            if (fromMenu) {
                QVERIFY(entries[command]->isEnabled());
                entries[command]->trigger();
            } else {
                // The QByteArray that toLatin1 returns lives until the end of this full
                // expression, so constData stays valid for the whole click.
                f.click(buttons[command].toLatin1().constData());
            }
        };

        run(0);
        QCOMPARE(f.prompt().LblType->text(), QString("Title"));
        f.answer("Graph");
        f.select(tree, {0});
        run(1);
        QCOMPARE(f.prompt().LblType->text(), QString("Item"));
        f.answer("Zoom");
        QCOMPARE(outline(tree), QString("Graph(Zoom)"));
        // The item Zoom is selected, so the third command, Delete, removes it and leaves Graph.
        f.select(tree, {0, 0});
        run(2);
        QCOMPARE(outline(tree), QString("Graph"));
        QCOMPARE(viewOutline(tree), QString("Graph"));
        QVERIFY(f.fake->messages.shown.isEmpty());
    }

    // A builder is made with its pad, when the pad first opens; its menu entries make it first
    // when they are used before that, and the pad then shows what they did.
    void menuEntriesWorkBeforeTheirPadWasOpened_data()
    {
        QTest::addColumn<QString>("builder");
        QTest::addColumn<int>("pad");
        QTest::newRow("Toolbar") << "ToolbarBuilder" << int(qarmel::Pad::ToolBar);
        QTest::newRow("CustomBar") << "CustomBuilder" << int(qarmel::Pad::Custom);
    }

    void menuEntriesWorkBeforeTheirPadWasOpened()
    {
        QFETCH(QString, builder);
        QFETCH(int, pad);
        f.stop();
        // The window is restarted with its pads as they are at startup, so neither builder exists
        // yet.
        QVERIFY(f.WindowFixture::start(installBuilders, WindowFixture::Pads::AsAtStart));
        QVERIFY(!f.window->findChild<MenuTreeBuilder *>(builder));
        const MainMenu &menu = f.window->menu();
        const QList<QAction *> entries = builder == "ToolbarBuilder" ? menu.toolbarCommands : menu.customBarCommands;

        // Triggering Add Title from the menu makes the builder and puts the question.
        entries[0]->trigger();
        QCOMPARE(f.prompt().LblType->text(), QString("Title"));
        f.answer("Graph");
        MenuTreeBuilder &tree = builderNamed(builder);
        QCOMPARE(outline(tree), QString("Graph"));
        // Using the entry does not open the builder's pad.
        QVERIFY(f.window->padStack().openPad() != qarmel::Pad(pad));

        f.window->padStack().open(qarmel::Pad(pad));
        // The view becomes visible only after the pad opens, so the test waits for it.
        QTRY_VERIFY(tree.view().isVisible());
        QCOMPARE(viewOutline(tree), QString("Graph"));
        QVERIFY(f.fake->messages.shown.isEmpty());
    }

    void padControlsCarryTheirCaptions()
    {
        const struct {
            const char *name;
            const char *caption;
        } buttons[] = {
            {"CmdATitle", "Add Title"},   {"cmdAItem", "Add Item"},
            {"CmdDeleteItem", "Delete"},  {"cmdToolBar", "Create Toolbar"},
            {"CustomTitle", "Add Title"}, {"CustomItem", "Add Item"},
            {"CustomDelete", "Delete"},   {"cmdCustomCreate", "Create Toolbar"},
        };
        for (const auto &button : buttons) {
            QCOMPARE(f.button(button.name).text(), QString(button.caption));
            QCOMPARE(f.button(button.name).accessibleName(), QString(button.caption));
            // Each pad button is checked for its caption, its accessible name, a pointing-hand
            // cursor and a non-empty tooltip.
            QCOMPARE(f.button(button.name).cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(!f.button(button.name).toolTip().isEmpty());
        }
        QCOMPARE(f.toolbar().view().objectName(), QString("Tree"));
        // Only the Toolbar tree, named Tree, has a tooltip; CustomTree has none.
        QCOMPARE(f.toolbar().view().toolTip(), QString("If you entered Sub item to a sub item it will be ignored"));
        QCOMPARE(f.custom().view().objectName(), QString("CustomTree"));
        QCOMPARE(f.custom().view().toolTip(), QString());
    }

    void titlesAreKeyedByTheirTextAndAnS()
    {
        MenuTreeBuilder &tree = f.toolbar();
        // Four answers are given: Graph, an empty text, two spaces, and Graph again.
        for (const char *answer : {"Graph", "", "  ", "Graph"}) {
            tree.addTitle();
            f.answer(answer);
        }
        // A title's key is its text followed by s, so "Graph" gives "Graphs" and two spaces give "
        // s". Only Graph and the two spaces became titles, and one warning in all came from the
        // other two answers.
        QCOMPARE(titleKeys(tree), (QStringList{"Graphs", "  s"}));
        QCOMPARE(viewOutline(tree), QString("Graph,  "));
        QCOMPARE(f.fake->messages.shown.size(), 1);
        QCOMPARE(f.fake->messages.shown[0].kind, QString("warning"));
        QCOMPARE(f.fake->messages.shown[0].title, kEditorTitle);
    }

    void addItemIsRefusedBeforeAnyQuestion_data()
    {
        const QString subtitle = "Cannot add subtitle under subtitle, you can only use single branch only.";
        QTest::addColumn<qarmel::NodePath>("selected");
        QTest::addColumn<QString>("boxTitle");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing selected") << qarmel::NodePath{} << kEditorTitle << kNoSelection;
        // An item cannot take a node below it through Add Item, and the same message is given for
        // that case as for a title containing a backslash.
        QTest::newRow("an item") << qarmel::NodePath{0, 0} << "Cannot Add Subtitle" << subtitle;
        QTest::newRow("a title with a backslash") << qarmel::NodePath{1} << "Cannot Add Subtitle" << subtitle;
    }

    void addItemIsRefusedBeforeAnyQuestion()
    {
        QFETCH(qarmel::NodePath, selected);
        QFETCH(QString, boxTitle);
        QFETCH(QString, message);
        MenuTreeBuilder &tree = f.toolbar();
        tree.addTitle();
        f.answer("File");
        f.select(tree, {0});
        tree.addItem();
        f.answer("Open");
        tree.addTitle();
        // The C++ escape makes this the three-character title a\b, used by the backslash case.
        f.answer("a\\b");
        // The selection is cleared first so that the "nothing selected" case really has no node
        // selected.
        tree.view().clearSelection();
        if (!selected.empty())
            f.select(tree, selected);

        // Each case is refused with a single warning, before any prompt is shown, and leaves the
        // tree unchanged.
        f.click("cmdAItem");
        QVERIFY(!f.prompt().isVisible());
        QVERIFY(!f.prompt().isWaiting());
        QCOMPARE(f.fake->messages.shown.size(), 1);
        QCOMPARE(f.fake->messages.shown[0].kind, QString("warning"));
        QCOMPARE(f.fake->messages.shown[0].title, boxTitle);
        QCOMPARE(f.fake->messages.shown[0].text, message);
        QCOMPARE(outline(tree), QString("File(Open),a\\b"));
    }

    void deleteTakesTheNodeWithAllBelowAndClosesTheTitleList_data()
    {
        // deleted is the path removed, keys are the title keys left afterwards, and outline is the
        // tree left afterwards. Titles have keys and items do not, so deleting Fn keeps all three
        // keys.
        QTest::addColumn<qarmel::NodePath>("deleted");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("outline");
        QTest::newRow("middle title") << qarmel::NodePath{1} << QStringList{"Graphs", "Draws"} << "Graph(Fn),Draw";
        QTest::newRow("last title") << qarmel::NodePath{2} << QStringList{"Graphs", "Zooms"} << "Graph(Fn),Zoom";
        QTest::newRow("title with items") << qarmel::NodePath{0} << QStringList{"Zooms", "Draws"} << "Zoom,Draw";
        QTest::newRow("item") << qarmel::NodePath{0, 0} << QStringList{"Graphs", "Zooms", "Draws"} << "Graph,Zoom,Draw";
    }

    void deleteTakesTheNodeWithAllBelowAndClosesTheTitleList()
    {
        QFETCH(qarmel::NodePath, deleted);
        QFETCH(QStringList, keys);
        QFETCH(QString, outline);
        MenuTreeBuilder &tree = f.custom();
        for (const char *title : {"Graph", "Zoom", "Draw"}) {
            tree.addTitle();
            f.answer(title);
        }
        f.select(tree, {0});
        tree.addItem();
        f.answer("Fn");
        f.select(tree, deleted);
        f.click("CustomDelete");
        QCOMPARE(titleKeys(tree), keys);
        // The qualifier `::` is needed because the local QString named outline hides the outline
        // functions.
        QCOMPARE(::outline(tree), outline);
        QCOMPARE(viewOutline(tree), outline);
        QVERIFY(f.fake->messages.shown.isEmpty());

        // Nothing stays selected, so a second Delete deletes nothing.
        f.click("CustomDelete");
        QCOMPARE(::outline(tree), outline);
        // The second Delete gives one message, kNoSelection, because nothing is selected.
        QCOMPARE(f.fake->messages.shown.size(), 1);
        QCOMPARE(f.fake->messages.shown[0].text, kNoSelection);
    }

    void aTreeTakes101Titles()
    {
        MenuTreeBuilder &tree = f.toolbar();
        // 102 presses are made, one more than the tree takes.
        for (int i = 0; i < 102; ++i) {
            f.click("CmdATitle");
            f.answer(QString("T%1").arg(i));
        }
        // The tree stops at 101 titles, T0 to T100. The extra press adds nothing and gives the
        // single message.
        QCOMPARE(tree.menuTree().titleCount(), 101u);
        QCOMPARE(tree.view().topLevelItemCount(), 101);
        QCOMPARE(titleKeys(tree).back(), QString("T100s"));
        QCOMPARE(f.fake->messages.shown.size(), 1);
        QCOMPARE(f.fake->messages.shown[0].title, kEditorTitle);
    }

    void createInsertsTheBlocksAtTheCaret()
    {
        f.buildFileAndEdit(f.toolbar());
        f.buildFileAndEdit(f.custom());
        startProgramAtTheBody();
        QCOMPARE(preview(f.toolbar()).block(), kFileAndEditToolbar);
        f.click("cmdToolBar");
        QCOMPARE(program(), kTemplateStart + kFileAndEditToolbar + kTemplateEnd);
        // The caret ends right after the inserted Toolbar block.
        QCOMPARE(f.window->Txt().caretPosition(), static_cast<int>(kTemplateStart.size() + kFileAndEditToolbar.size()));

        startProgramAtTheBody();
        // A second Toolbar block in the same session uses the closing label EndBar2. The expected
        // text is made by replacing every EndBar1 (7 characters) in the first block.
        f.click("cmdToolBar");
        std::string second = kFileAndEditToolbar;
        for (std::size_t at; (at = second.find("EndBar1")) != std::string::npos;)
            second.replace(at, 7, "EndBar2");
        QCOMPARE(program(), kTemplateStart + second + kTemplateEnd);

        startProgramAtTheBody();
        // The Custom block has no labels, so nothing is numbered here.
        QCOMPARE(preview(f.custom()).block(), kFileAndEditCustom);
        f.click("cmdCustomCreate");
        QCOMPARE(program(), kTemplateStart + kFileAndEditCustom + kTemplateEnd);
        QCOMPARE(f.window->Txt().caretPosition(), static_cast<int>(kTemplateStart.size() + kFileAndEditCustom.size()));
        QVERIFY(f.fake->messages.shown.isEmpty());
    }

    void oneUndoTakesBackAWholeToolbarBlock()
    {
        f.buildFileAndEdit(f.toolbar());
        startProgramAtTheBody();
        f.click("cmdToolBar");
        // One undo removes the whole inserted block, not just a part of it.
        f.window->Txt().undo();
        QCOMPARE(program(), kTemplateStart + kTemplateEnd);
    }

    void emptyTreesGiveTheShortestBlocks()
    {
        startProgramAtTheBody();
        f.click("cmdToolBar");
        f.click("cmdCustomCreate");
        // Even an empty Toolbar tree gets its closing label EndBar1; an empty Custom tree gives
        // just its three framing lines.
        QCOMPARE(program(), kTemplateStart + "Toolbar\r\nEndTBar\r\nlbl EndBar1\r\nCustom\r\nEndCustm\r\nCustmOn\r\n"
                                + kTemplateEnd);
    }

    void createBeforeAProgramIsStartedShowsTheNoticePerInsertion()
    {
        const std::string welcome = program();
        f.click("cmdToolBar");
        // Without a started program, one Toolbar press gives two information boxes and one Custom
        // press gives one more. All three carry the same text.
        QCOMPARE(f.fake->messages.shown.size(), 2);
        f.click("cmdCustomCreate");
        QCOMPARE(f.fake->messages.shown.size(), 3);
        for (const auto &shown : f.fake->messages.shown) {
            QCOMPARE(shown.kind, QString("information"));
            QCOMPARE(shown.text,
                     QString("You've to click on New program Icon first or Select New Program from the file menu"));
        }
        QCOMPARE(program(), welcome);

        // The refused press still counted.
        startProgramAtTheBody();
        f.click("cmdToolBar");
        // The refused press used up EndBar1, so the next Toolbar block closes with EndBar2.
        QVERIFY(program().find("lbl EndBar2\r\n") != std::string::npos);
    }

    void nodesBelowItemsStayInTheTreeButNotInTheBlocks()
    {
        MenuTreeBuilder &tree = f.toolbar();
        f.buildFileAndEdit(tree);
        f.select(tree, {0});
        // The prompt for a new item is opened with File selected. Open is then selected before the
        // answer, so deep goes under Open.
        tree.addItem();
        f.select(tree, {0, 0});
        f.answer("deep");
        QCOMPARE(viewOutline(tree), QString("File(Open(deep),Save),Edit"));
        // The node below the item Open shows in the view, but the block is the same as without it.
        QCOMPARE(preview(tree).block(), kFileAndEditToolbar);
    }

    void rightClickOpensTheTreeMenuAtItsFixedPlace_data()
    {
        QTest::addColumn<QString>("builder");
        QTest::newRow("Tree") << "ToolbarBuilder";
        QTest::newRow("CustomTree") << "CustomBuilder";
    }

    void rightClickOpensTheTreeMenuAtItsFixedPlace()
    {
        QFETCH(QString, builder);
        MenuTreeBuilder &tree = builderNamed(builder);
        QMenu *menu = builder == "ToolbarBuilder" ? f.window->menu().ToolbarMenu : f.window->menu().CustomBarMenu;
        // Far enough to the left for the menu to open where it is put on the small test screen.
        f.window->move(-300, 0);
        f.buildFileAndEdit(tree);
        f.select(tree, {0});

        MenuTreeView &view = tree.view();
        const QPoint onEdit = view.visualItemRect(view.itemAtPath({1})).center();
        // QTest's mouse press does not raise a context-menu event by itself, so one is sent
        // between the press and the release, as a real right click would produce.
        QTest::mousePress(view.viewport(), Qt::RightButton, {}, onEdit);
        QContextMenuEvent request(QContextMenuEvent::Mouse, onEdit, view.viewport()->mapToGlobal(onEdit));
        QApplication::sendEvent(view.viewport(), &request);
        QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, onEdit);

        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QWidget &inner = *f.window->centralWidget();
        const qarmel::WindowPoint at =
            qarmel::treeMenuPoint(inner.width(), inner.height(), inner.logicalDpiX(), inner.logicalDpiY());
        // The menu opens at the point treeMenuPoint computes from the central widget's size and
        // logical DPI, mapped to global coordinates, and not at the click.
        QCOMPARE(menu->pos(), inner.mapToGlobal(QPoint(at.x, at.y)));
        // Right-clicking Edit leaves File selected.
        QCOMPARE(view.selectedPath(), qarmel::NodePath{0});
        menu->close();
    }

    void renamingInPlaceKeepsTheKey()
    {
        MenuTreeBuilder &tree = f.toolbar();
        f.buildFileAndEdit(tree);
        MenuTreeView &view = tree.view();
        const auto rename = [&](const qarmel::NodePath &path, const QString &text) {
            QTreeWidgetItem *item = view.itemAtPath(path);
            view.setCurrentItem(item);
            view.editItem(item);
            // The in-place editor is the item's widget in column 0.
            auto *editor = qobject_cast<QLineEdit *>(view.itemWidget(item, 0));
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClick(editor, Qt::Key_Delete);
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
            // The editor hands its text over once the key has been handled.
            QTRY_VERIFY(!view.itemWidget(item, 0));
        };
        rename({0}, "Fichier");
        // This renames Save, the second item under the first title.
        rename({0, 1}, "Save \"as\"");
        QCOMPARE(viewOutline(tree), QString("Fichier(Open,Save \"as\"),Edit"));
        QCOMPARE(outline(tree), QString("Fichier(Open,Save \"as\"),Edit"));
        // Renaming changes only the text; the keys stay the ones made from the original titles.
        QCOMPARE(titleKeys(tree), (QStringList{"Files", "Edits"}));
        // Quotes inside an item's text are written into the block as they are.
        QVERIFY(preview(tree).block().find(R"(Item "Save "as"", T1I2)") != std::string::npos);

        tree.addTitle();
        f.answer("File");
        // A new title File is refused with one message, because the key Files is still held by the
        // title renamed Fichier.
        QCOMPARE(f.fake->messages.shown.size(), 1);

        // Renaming Edit to an empty text is refused with a second message and leaves the text as
        // Edit.
        rename({1}, "");
        QCOMPARE(viewOutline(tree), QString("Fichier(Open,Save \"as\"),Edit"));
        QCOMPARE(f.fake->messages.shown.size(), 2);
        QCOMPARE(f.fake->messages.shown[1].title, kEditorTitle);
    }

    void droppingMovesNodesInTreeAndBlock_data()
    {
        // dragged and target are node paths, and an empty target stands for no node. spot gives
        // where the node lands relative to the target. outline and block are the expected tree and
        // Custom block.
        QTest::addColumn<qarmel::NodePath>("dragged");
        QTest::addColumn<qarmel::NodePath>("target");
        QTest::addColumn<qarmel::DropSpot>("spot");
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("title above title")
            << qarmel::NodePath{1} << qarmel::NodePath{0} << qarmel::DropSpot::Above << "Edit,File(Open,Save)"
            << QByteArray::fromStdString(lines({"Custom", R"(Title "Edit")", R"(Title "File")", R"(Item "Open")",
                                                R"(Item "Save")", "EndCustm", "CustmOn"}));
        QTest::newRow("item on other title")
            << qarmel::NodePath{0, 1} << qarmel::NodePath{1} << qarmel::DropSpot::On << "File(Open),Edit(Save)"
            << QByteArray::fromStdString(lines({"Custom", R"(Title "File")", R"(Item "Open")", R"(Title "Edit")",
                                                R"(Item "Save")", "EndCustm", "CustmOn"}));
        QTest::newRow("item above item") << qarmel::NodePath{0, 1} << qarmel::NodePath{0, 0} << qarmel::DropSpot::Above
                                         << "File(Save,Open),Edit"
                                         << QByteArray::fromStdString(
                                                lines({"Custom", R"(Title "File")", R"(Item "Save")", R"(Item "Open")",
                                                       R"(Title "Edit")", "EndCustm", "CustmOn"}));
        // A drop with no target node is refused, so the tree and the block stay as
        // buildFileAndEdit left them.
        QTest::newRow("item on no node is refused")
            << qarmel::NodePath{0, 1} << qarmel::NodePath{} << qarmel::DropSpot::On << "File(Open,Save),Edit"
            << QByteArray::fromStdString(kFileAndEditCustom);
    }

    void droppingMovesNodesInTreeAndBlock()
    {
        QFETCH(qarmel::NodePath, dragged);
        QFETCH(qarmel::NodePath, target);
        QFETCH(qarmel::DropSpot, spot);
        QFETCH(QString, outline);
        QFETCH(QByteArray, block);
        MenuTreeBuilder &tree = f.custom();
        f.buildFileAndEdit(tree);
        f.select(tree, dragged);
        // The view's dropped signal is emitted directly, with no target when the path is empty, so
        // the builder handles the drop without a real drag.
        emit tree.view().dropped(dragged, target.empty() ? std::nullopt : std::optional(target), spot);
        QCOMPARE(viewOutline(tree), outline);
        QCOMPARE(::outline(tree), outline);
        QCOMPARE(preview(tree).block(), block.toStdString());
        // A node is still selected after the drop.
        QVERIFY(tree.view().selectedPath().has_value());

        startProgramAtTheBody();
        f.click("cmdCustomCreate");
        // The block actually inserted matches the preview after the move.
        QCOMPARE(program(), kTemplateStart + block.toStdString() + kTemplateEnd);
    }
};

// QTEST_MAIN provides main for this test class, and the generated .moc file is included for its
// Q_OBJECT.
QTEST_MAIN(TestMenuTrees)
#include "tst_menutrees.moc"
