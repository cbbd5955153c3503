// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainMenu.h"
#include "chars/CharacterMapWindow.h"
#include "chars/CharsFeature.h"
#include "chars/SpecialCharacterCommands.h"
#include "tests/gui/support/WindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QTableWidget>
#include <QtTest>

// The Special Characters menu: its items and shortcuts while the text area has the focus, and
// the Character Map window.
class TestSpecialCharacters : public QObject, private WindowFixture {
    Q_OBJECT

private:
    // The Special Characters shortcuts act while the text area has the focus, so each program
    // start here also focuses it.
    void startWith(const std::string &program, int caret)
    {
        startProgram(program, caret);
        txt().setFocus();
    }

    // F9 opens the map. The grid is scrolled to its first row so clicks are worked out from a
    // known scroll position. Null is returned when no map exists, and callers verify the result.
    CharacterMapWindow *openCharacterMap()
    {
        QTest::keyClick(window.get(), Qt::Key_F9);
        auto *map = window->findChild<CharacterMapWindow *>();
        if (map)
            map->grid()->scrollToTop();
        return map;
    }

    void clickCode(CharacterMapWindow *map, int code)
    {
        QTableWidget *grid = map->grid();
        // The grid has 16 columns, so the code sets the row and column. Code 136 is row 8, column
        // 8; code 255 is row 15, column 15.
        const QRect cell = grid->visualItemRect(grid->item(code / 16, code % 16));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

private slots:
    void init() { QVERIFY(start(installCharacterInput)); }

    void cleanup() { stop(); }

    // Separators are written as "-" and other items as text, tab, shortcut. No program is started,
    // yet every item must be enabled.
    void menuHoldsTheItemsInOrder()
    {
        const QStringList expected{
            "Store\tF3",
            "@: Remark\tF2",
            "-",
            "Alfa\tCtrl+A",
            "Beta\tCtrl+B",
            "Delta\tCtrl+D",
            "Gamma\tCtrl+G",
            "Epslon\tCtrl+E",
            "Zeta\tCtrl+Z",
            "Theta\tCtrl+Q",
            "Lamda\tCtrl+L",
            "Mu\tCtrl+M",
            "Pi\tCtrl+P",
            "Ro\tCtrl+R",
            "Segma\tCtrl+S",
            "Thaw\tCtrl+T",
            "Fai\tCtrl+F",
            "Epsai\tCtrl+Y",
            "Omega\tCtrl+W",
            "-",
            "Character Map\tF9",
        };
        QStringList actual;
        for (QAction *item : window->menu().SpecialChar->actions()) {
            // Each item must also be enabled.
            actual.append(item->isSeparator() ? "-" : item->text() + '\t' + item->shortcut().toString());
            QVERIFY(item->isEnabled());
        }
        QCOMPARE(actual, expected);
    }

    // The rows show that Caps Lock selects another byte for D, G, P, S and W, while A, E, L, R, T,
    // Y, Q, F2 and F3 insert the same byte either way.
    void shortcutsInsertAtTheCaret_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<bool>("capsLock");
        QTest::addColumn<QByteArray>("inserted");
        const auto ctrl = [](Qt::Key key) { return Qt::CTRL | key; };
        QTest::newRow("F3 Store") << QKeyCombination(Qt::Key_F3) << false << QByteArray("\x16");
        QTest::newRow("F3 Store with Caps Lock") << QKeyCombination(Qt::Key_F3) << true << QByteArray("\x16");
        QTest::newRow("F2 Remark") << QKeyCombination(Qt::Key_F2) << true << QByteArray("\xA9");
        QTest::newRow("Ctrl+A alpha") << ctrl(Qt::Key_A) << true << QByteArray("\x80");
        QTest::newRow("Ctrl+B beta") << ctrl(Qt::Key_B) << false << QByteArray("\x81");
        QTest::newRow("Ctrl+D delta") << ctrl(Qt::Key_D) << false << QByteArray("\x85");
        QTest::newRow("Ctrl+D capital delta") << ctrl(Qt::Key_D) << true << QByteArray("\x84");
        QTest::newRow("Ctrl+G gamma") << ctrl(Qt::Key_G) << false << QByteArray("\x83");
        QTest::newRow("Ctrl+G capital gamma") << ctrl(Qt::Key_G) << true << QByteArray("\x82");
        QTest::newRow("Ctrl+E epsilon") << ctrl(Qt::Key_E) << true << QByteArray("\x86");
        QTest::newRow("Ctrl+Z zeta") << ctrl(Qt::Key_Z) << false << QByteArray("\x87");
        QTest::newRow("Ctrl+Q theta") << ctrl(Qt::Key_Q) << false << QByteArray("\x88");
        QTest::newRow("Ctrl+Q theta with Caps Lock") << ctrl(Qt::Key_Q) << true << QByteArray("\x88");
        QTest::newRow("Ctrl+L lambda") << ctrl(Qt::Key_L) << true << QByteArray("\x89");
        QTest::newRow("Ctrl+M mu") << ctrl(Qt::Key_M) << false << QByteArray("\xB5");
        QTest::newRow("Ctrl+P pi") << ctrl(Qt::Key_P) << false << QByteArray("\x8C");
        QTest::newRow("Ctrl+P capital pi") << ctrl(Qt::Key_P) << true << QByteArray("\x8B");
        QTest::newRow("Ctrl+R rho") << ctrl(Qt::Key_R) << true << QByteArray("\x8D");
        QTest::newRow("Ctrl+S sigma") << ctrl(Qt::Key_S) << false << QByteArray("\x8F");
        QTest::newRow("Ctrl+S capital sigma") << ctrl(Qt::Key_S) << true << QByteArray("\x8E");
        QTest::newRow("Ctrl+T tau") << ctrl(Qt::Key_T) << true << QByteArray("\x90");
        QTest::newRow("Ctrl+F phi") << ctrl(Qt::Key_F) << false << QByteArray("\x91");
        QTest::newRow("Ctrl+Y psi") << ctrl(Qt::Key_Y) << true << QByteArray("\x92");
        QTest::newRow("Ctrl+W omega") << ctrl(Qt::Key_W) << false << QByteArray("\x94");
        QTest::newRow("Ctrl+W capital omega") << ctrl(Qt::Key_W) << true << QByteArray("\x93");
    }

    void shortcutsInsertAtTheCaret()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(bool, capsLock);
        QFETCH(QByteArray, inserted);
        // Every row inserts one byte at caret 1, so the caret must end at 2.
        startWith("ab\r\ncd", 1);
        fake->locks.setCapsLock(capsLock);
        // The key goes straight to the text area, where the shortcuts are meant to act.
        QTest::keyClick(&txt(), key.key(), key.keyboardModifiers());
        QCOMPARE(txt().program(), "a" + inserted.toStdString() + "b\r\ncd");
        QCOMPARE(txt().caretPosition(), 2);
        QVERIFY(fake->messages.shown.isEmpty());
    }

    // The selection covers "cde". Ctrl+S inserts at the selection start without deleting the
    // selected text, then leaves the caret after the insert and no selection.
    void aLetterCollapsesTheSelection()
    {
        startWith("abcdef", 0);
        txt().setSelection(2, 3);
        QTest::keyClick(&txt(), Qt::Key_S, Qt::ControlModifier);
        // The literal is split because "\x8Fcdef" would read c, d, e and f as more hex digits of
        // one escape.
        QCOMPARE(txt().program(), std::string("ab\x8F"
                                              "cdef"));
        QCOMPARE(txt().caretPosition(), 3);
        QCOMPARE(txt().selectionLength(), 0);
    }

    // Ctrl+Z inserts zeta here, so undo must still work through Alt+Backspace and redo through
    // Ctrl+Shift+Z.
    void undoAndRedoKeepTheirOtherKeys()
    {
        startWith("ab", 2);
        QTest::keyClick(&txt(), Qt::Key_Z, Qt::ControlModifier);
        const std::string withZeta = txt().program();
        QCOMPARE(withZeta, std::string("ab\x87"));
        QTest::keyClick(&txt(), Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(txt().program(), std::string("ab"));
        QTest::keyClick(&txt(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(txt().program(), withZeta);
    }

    // No program is started, so Ctrl+A changes nothing and shows the editor message once.
    void lettersWaitForAProgram()
    {
        const std::string welcome = txt().program();
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(txt().program(), welcome);
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].text,
                 QString("You've to click on New program Icon first or Select New Program from the file menu"));
    }

    // Code 0 inserts nothing, so the caret stays at 1 and the text stays "ab".
    void characterMapInsertsTheClickedCharacter_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("inserted");
        QTest::newRow("theta") << 136 << QByteArray("\x88");
        QTest::newRow("store arrow") << 22 << QByteArray("\x16");
        QTest::newRow("letter") << 65 << QByteArray("A");
        QTest::newRow("last code") << 255 << QByteArray("\xFF");
        QTest::newRow("code 0 inserts nothing") << 0 << QByteArray();
    }

    void characterMapInsertsTheClickedCharacter()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, inserted);
        startWith("ab", 1);
        CharacterMapWindow *map = openCharacterMap();
        QVERIFY(map);
        // The test waits for the map window to be exposed, so the click goes to a window that is
        // on screen.
        QVERIFY(QTest::qWaitForWindowExposed(map));
        QCOMPARE(map->windowTitle(), QString("Character Map"));
        clickCode(map, code);
        QCOMPARE(txt().program(), "a" + inserted.toStdString() + "b");
        QCOMPARE(txt().caretPosition(), 1 + inserted.size());
        QVERIFY(fake->messages.shown.isEmpty());
    }

    // Cell (9, 1) is code 145. Return and Enter each insert it once. A second F9 must bring back
    // the same window, and only one may exist.
    void characterMapInsertsOnEnterAndOpensOnce()
    {
        startWith("", 0);
        CharacterMapWindow *map = openCharacterMap();
        QVERIFY(map);
        map->grid()->setCurrentCell(9, 1);
        QTest::keyClick(map->grid(), Qt::Key_Return);
        QTest::keyClick(map->grid(), Qt::Key_Enter);
        QCOMPARE(txt().program(), std::string("\x91\x91"));
        QCOMPARE(openCharacterMap(), map);
        QCOMPARE(window->findChildren<CharacterMapWindow *>().size(), 1);
    }

    void characterMapShowsEveryCodeWithItsName()
    {
        CharacterMapWindow *map = openCharacterMap();
        QVERIFY(map);
        QTableWidget *grid = map->grid();
        // Only the cell count of 256 is checked, one cell per code, not the grid's shape.
        QCOMPARE(grid->rowCount() * grid->columnCount(), 256);
        const struct {
            int code;
            QString glyph;
            QString tooltip;
        } cells[] = {
            {0, "", "0  null (never in a program)"},
            {22, "\u2192", "22  store arrow"},
            {136, "\u03B8", "136  greek small letter theta"},
            {255, "\u00FF", "255  latin small letter y with diaeresis"},
        };
        // Tooltips read as code, two spaces, then the name. Code 0 shows no glyph.
        for (const auto &c : cells) {
            QTableWidgetItem *item = grid->item(c.code / 16, c.code % 16);
            QCOMPARE(item->text(), c.glyph);
            QCOMPARE(item->toolTip(), c.tooltip);
        }
    }
};

QTEST_MAIN(TestSpecialCharacters)
#include "tst_specialcharacters.moc"
