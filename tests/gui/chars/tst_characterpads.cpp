// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LockIndicator.h"
#include "app/MainMenu.h"
#include "app/StatusStrip.h"
#include "chars/CharsFeature.h"
#include "chars/PadKey.h"
#include "tests/gui/support/WindowFixture.h"

#include <QAction>
#include <QtTest>

// The five character pads in the window: what their keys insert, the Caps keys, and how the
// Keyboard menu, the function keys and the close buttons show and hide the pads.
class TestCharacterPads : public QObject, private WindowFixture {
    Q_OBJECT

private:
    PadKey *key(const QString &name) { return window->findChild<PadKey *>(name); }

    // The target is looked up by object name. Because QVERIFY2 returns only from this helper, the
    // caller goes on after a failed check, but the test is already marked failed.
    void click(const QString &name)
    {
        PadKey *target = key(name);
        QVERIFY2(target, qPrintable(name));
        // The key must be on a shown pad, so a click aimed at a hidden pad's key fails here and no
        // event goes to a hidden widget.
        QVERIFY2(target->isVisible(), qPrintable(name + " is not on a seen pad"));
        // The click lands at the key's centre, given in the key's own coordinates.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }

    // Pads are checked in a fixed order. Expected lists must follow that order, not just hold the
    // same names.
    QStringList seenPads()
    {
        QStringList seen;
        for (const char *pad : {"KeyPad", "NumPad", "MathPad", "SymbolPad", "GreekPad"})
            if (window->findChild<QWidget *>(pad)->isVisible())
                seen.append(pad);
        return seen;
    }

    // Item texts come back in the order of the keyboardPads list, keeping only enabled items;
    // tests compare the list with that order.
    QStringList enabledPadItems()
    {
        QStringList enabled;
        for (QAction *item : window->menu().keyboardPads)
            if (item->isEnabled())
                enabled.append(item->text());
        return enabled;
    }

private slots:
    // Each test function gets a fresh window with character input installed. A failed start fails
    // the test before any step runs.
    void init() { QVERIFY(start(installCharacterInput)); }

    void cleanup() { stop(); }

    // The index picks the key CmdSpeChar<index>, and greekPad shows the Greek pad first. The rows
    // show that Caps Lock changes letters on both pads (97 gives "A") while most other keys ignore
    // it. Some keys add an opening parenthesis, so 168 inserts two bytes. The same index can mean
    // different keys: on the Greek pad 140 gives what 340 gives, and 0, 1 and 2 are Store, space
    // and equals.
    void keyInsertsItsTextAtTheCaret_data()
    {
        QTest::addColumn<bool>("greekPad");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("capsLock");
        QTest::addColumn<QByteArray>("inserted");
        QTest::newRow("a") << false << 97 << false << QByteArray("a");
        QTest::newRow("A with Caps Lock") << false << 97 << true << QByteArray("A");
        QTest::newRow("z with Caps Lock") << false << 122 << true << QByteArray("Z");
        QTest::newRow("theta") << false << 136 << false << QByteArray("\x88");
        QTest::newRow("theta ignores Caps Lock") << false << 136 << true << QByteArray("\x88");
        QTest::newRow("Store") << false << 322 << false << QByteArray("\x16");
        QTest::newRow("space bar") << false << 32 << true << QByteArray(" ");
        QTest::newRow("equals") << false << 61 << false << QByteArray("=");
        QTest::newRow("negative sign") << false << 173 << false << QByteArray("\xAD");
        QTest::newRow("minus") << false << 45 << false << QByteArray("-");
        QTest::newRow("division key") << false << 47 << false << QByteArray("/");
        QTest::newRow("multiplication key") << false << 42 << false << QByteArray("*");
        QTest::newRow("square root opens (") << false << 168 << false << QByteArray("\xA8(");
        QTest::newRow("derivative opens (") << false << 188 << true << QByteArray("\xBC(");
        QTest::newRow("integral opens (") << false << 189 << false << QByteArray("\xBD(");
        QTest::newRow("union") << false << 28 << false << QByteArray("\x1C");
        QTest::newRow("comment mark") << false << 169 << false << QByteArray("\xA9");
        QTest::newRow("bar") << false << 124 << false << QByteArray("|");
        QTest::newRow("Greek omega") << true << 148 << false << QByteArray("\x94");
        QTest::newRow("Greek capital omega") << true << 148 << true << QByteArray("\x93");
        QTest::newRow("Greek xi both ways") << true << 138 << true << QByteArray("\x8A");
        QTest::newRow("Greek pi on p") << true << 340 << false << QByteArray("\x8C");
        QTest::newRow("Greek capital pi on p") << true << 340 << true << QByteArray("\x8B");
        QTest::newRow("blank key at theta place") << true << 140 << false << QByteArray("\x8C");
        QTest::newRow("blank key with Caps Lock") << true << 140 << true << QByteArray("\x8B");
        QTest::newRow("Greek theta on q") << true << 336 << true << QByteArray("\x88");
        QTest::newRow("Greek sigma") << true << 143 << true << QByteArray("\x8E");
        QTest::newRow("Greek mu") << true << 181 << true << QByteArray("\xB5");
        QTest::newRow("Greek Store") << true << 0 << false << QByteArray("\x16");
        QTest::newRow("Greek space bar") << true << 1 << false << QByteArray(" ");
        QTest::newRow("Greek equals") << true << 2 << true << QByteArray("=");
    }

    void keyInsertsItsTextAtTheCaret()
    {
        QFETCH(bool, greekPad);
        QFETCH(int, index);
        QFETCH(bool, capsLock);
        QFETCH(QByteArray, inserted);
        // The caret at 1 sits between "a" and "b". The insert must land there and move the caret
        // by the inserted size; for "\xA8(" the caret ends at 3.
        startProgram("ab\r\ncd", 1);
        // Caps Lock is set in the fake lock state before the click, so the key reads it at click
        // time.
        fake->locks.setCapsLock(capsLock);
        if (greekPad)
            click("FuncKey5");
        click(QStringLiteral("CmdSpeChar%1").arg(index));
        QCOMPARE(window->Txt().program(), "a" + inserted.toStdString() + "b\r\ncd");
        QCOMPARE(window->Txt().caretPosition(), 1 + inserted.size());
        // Focus must be back in the text area after a pad key is clicked.
        QVERIFY(window->Txt().hasFocus());
        QVERIFY(fake->messages.shown.isEmpty());
    }

    // The index picks CmdEnterChar<index> on the keyboard, number and Greek pads. The Greek pad
    // shares its place with the keyboard pad, so row 2 first shows it with FuncKey5.
    void enterKeysBreakTheLineAtTheCaret_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("greekPad");
        QTest::newRow("keyboard pad") << 0 << false;
        QTest::newRow("number pad") << 1 << false;
        QTest::newRow("Greek pad") << 2 << true;
    }

    void enterKeysBreakTheLineAtTheCaret()
    {
        QFETCH(int, index);
        QFETCH(bool, greekPad);
        // With "abcd" and the caret at 2, the "\r\n" break is two bytes, so the caret ends at 4.
        startProgram("abcd", 2);
        if (greekPad)
            click("FuncKey5");
        click(QStringLiteral("CmdEnterChar%1").arg(index));
        QCOMPARE(window->Txt().program(), std::string("ab\r\ncd"));
        QCOMPARE(window->Txt().caretPosition(), 4);
    }

    // No program is started here, so the text keeps whatever the window opened with. A character
    // key only shows the editor message. Pad switching and the Caps key still work and add no
    // second message, so the count stays 1.
    void keysWaitForAProgramButPadsStillSwitch()
    {
        const std::string welcome = window->Txt().program();
        click("CmdSpeChar97");
        QCOMPARE(window->Txt().program(), welcome);
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].title, kEditorTitle);
        QCOMPARE(fake->messages.shown[0].text,
                 QString("You've to click on New program Icon first or Select New Program from the file menu"));
        click("FuncKey5");
        click("cmdCaps1");
        QVERIFY(fake->locks.capsLock());
        QCOMPARE(seenPads(), QStringList({"NumPad", "MathPad", "SymbolPad", "GreekPad"}));
        QCOMPARE(fake->messages.shown.size(), 1);
    }

    // capsBefore is flipped by the click. The numLock column checks that Num Lock is left as it
    // was. Rows cover both pads and both directions.
    void capsKeyFlipsCapsLockAndKeepsNumLock_data()
    {
        QTest::addColumn<QString>("capsKey");
        QTest::addColumn<bool>("capsBefore");
        QTest::addColumn<bool>("numLock");
        QTest::newRow("keyboard pad, on") << "cmdCaps0" << false << false;
        QTest::newRow("keyboard pad, off, Num Lock on") << "cmdCaps0" << true << true;
        QTest::newRow("Greek pad, on, Num Lock on") << "cmdCaps1" << false << true;
        QTest::newRow("Greek pad, off") << "cmdCaps1" << true << false;
    }

    void capsKeyFlipsCapsLockAndKeepsNumLock()
    {
        QFETCH(QString, capsKey);
        QFETCH(bool, capsBefore);
        QFETCH(bool, numLock);
        startProgram("", 0);
        fake->locks.setCapsLock(capsBefore);
        fake->locks.setNumLock(numLock);
        // cmdCaps1 is on the Greek pad, which must be shown before the key can be clicked.
        if (capsKey == "cmdCaps1")
            click("FuncKey5");
        click(capsKey);
        QCOMPARE(fake->locks.capsLock(), !capsBefore);
        QCOMPARE(fake->locks.numLock(), numLock);
        // The rows expect GetCapsLockKey to report 0 after turning Caps Lock on and -1 after
        // turning it off.
        QCOMPARE(window->GetCapsLockKey(), capsBefore ? 0 : -1);
        // The light shows the new state at once, before the window's next refresh.
        QCOMPARE(window->statusStrip().Caps->showsOn(), !capsBefore);
        // The lamp on the clicked Caps key must follow the new state, as the status strip does.
        QCOMPARE(key(capsKey)->lamp(), !capsBefore);
        // Typing p afterwards proves the keys use the new state: key 112 on the keyboard pad, key
        // 340 on the Greek pad. Caps on gives the capital form.
        click(capsKey == "cmdCaps1" ? "CmdSpeChar340" : "CmdSpeChar112");
        const std::string p = capsKey == "cmdCaps1" ? (capsBefore ? "\x8C" : "\x8B") : (capsBefore ? "p" : "P");
        QCOMPARE(window->Txt().program(), p);
    }

    // The Caps key flips the current lock state, not a remembered one. After the physical key
    // turns it off outside the window, a second click turns it on again instead of off.
    void capsKeyFlipsWhatThePhysicalKeyLeft()
    {
        click("cmdCaps0");
        QVERIFY(fake->locks.capsLock());
        fake->locks.setCapsLock(false);
        click("cmdCaps0");
        QVERIFY(fake->locks.capsLock());
    }

    void capsLampsFollowThePhysicalKey()
    {
        fake->locks.setCapsLock(true);
        // QTRY_VERIFY polls until the lamp catches up with the lock change. The second lamp is
        // then checked without waiting.
        QTRY_VERIFY(key("cmdCaps0")->lamp());
        QVERIFY(key("cmdCaps1")->lamp());
        fake->locks.setCapsLock(false);
        QTRY_VERIFY(!key("cmdCaps0")->lamp());
    }

    // In steps, two-character names starting with F are keyboard presses and other names are keys
    // to click. seen lists the visible pads in seenPads order, and enabled lists enabled Keyboard
    // menu items. The rows show that the keyboard and Greek pads share one place and that a shown
    // pad's menu item is disabled. The rows named FuncKey5 and FuncKey11 also leave the menu item
    // of the replaced pad disabled.
    void padCommandsShowAndHidePads_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("seen");
        QTest::addColumn<QStringList>("enabled");
        const QStringList startSeen{"KeyPad", "NumPad", "MathPad", "SymbolPad"};
        const QStringList greekSeen{"NumPad", "MathPad", "SymbolPad", "GreekPad"};
        QTest::newRow("start") << QStringList() << startSeen << QStringList{"Greek Pad"};
        QTest::newRow("Greek Pad by F5") << QStringList{"F5"} << greekSeen << QStringList{"Keyboard Pad"};
        QTest::newRow("F5 then F4") << QStringList{"F5", "F4"} << startSeen << QStringList{"Greek Pad"};
        QTest::newRow("FuncKey5 leaves Keyboard Pad disabled") << QStringList{"FuncKey5"} << greekSeen << QStringList();
        QTest::newRow("FuncKey11 leaves Greek Pad disabled")
            << QStringList{"FuncKey5", "FuncKey11"} << startSeen << QStringList();
        QTest::newRow("Close4 empties the place")
            << QStringList{"FuncKey5", "Close4"} << QStringList{"NumPad", "MathPad", "SymbolPad"}
            << QStringList{"Greek Pad"};
        QTest::newRow("Close0 at start uncovers the Greek pad")
            << QStringList{"Close0"} << greekSeen << QStringList{"Keyboard Pad", "Greek Pad"};
        QTest::newRow("Close1 then F6") << QStringList{"Close1", "F6"} << startSeen << QStringList{"Greek Pad"};
        QTest::newRow("Close2 and Close3") << QStringList{"Close2", "Close3"} << QStringList{"KeyPad", "NumPad"}
                                           << QStringList{"Greek Pad", "Math Pad", "Symbols Pad"};
        QTest::newRow("FuncKey7 and FuncKey8 bring them back")
            << QStringList{"Close2", "Close3", "FuncKey7", "FuncKey8"} << startSeen << QStringList{"Greek Pad"};
        QTest::newRow("F7 and F8 bring them back")
            << QStringList{"Close2", "Close3", "F7", "F8"} << startSeen << QStringList{"Greek Pad"};
        QTest::newRow("Greek pad's FuncKey13 shows the number pad")
            << QStringList{"Close1", "F5", "FuncKey13"} << greekSeen << QStringList{"Keyboard Pad"};
        QTest::newRow("Greek pad's FuncKey14 and FuncKey15")
            << QStringList{"Close2", "Close3", "F5", "FuncKey14", "FuncKey15"} << greekSeen
            << QStringList{"Keyboard Pad"};
        QTest::newRow("Greek pad's FuncKey12 keeps it")
            << QStringList{"F5", "FuncKey12"} << greekSeen << QStringList{"Keyboard Pad"};
        QTest::newRow("FuncKey1 to FuncKey3 do nothing")
            << QStringList{"FuncKey1", "FuncKey2", "FuncKey3"} << startSeen << QStringList{"Greek Pad"};
        QTest::newRow("every pad closed")
            << QStringList{"Close0", "Close1", "Close2", "Close3", "Close4"} << QStringList()
            << QStringList{"Keyboard Pad", "Greek Pad", "Number Pad", "Math Pad", "Symbols Pad"};
    }

    void padCommandsShowAndHidePads()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, seen);
        QFETCH(QStringList, enabled);
        for (const QString &step : steps) {
            // The size check keeps names such as "FuncKey5" out of this branch. "F5" maps to
            // Qt::Key_F1 + 5 - 1, which is Qt::Key_F5.
            if (step.startsWith('F') && step.size() == 2)
                QTest::keyClick(window.get(), static_cast<Qt::Key>(Qt::Key_F1 + step.mid(1).toInt() - 1));
            else
                click(step);
        }
        QCOMPARE(seenPads(), seen);
        QCOMPARE(enabledPadItems(), enabled);
    }

    // Every PadKey in the window is collected, whichever pad holds it.
    void keysCarryNamesTooltipsAndCursors()
    {
        const QList<PadKey *> keys = window->findChildren<PadKey *>();
        // Keyboard and Greek pads: function keys, close, the keyboard's places, Caps, left arrow and
        // Enter; the others their keys, close and, on the number pad, Enter.
        QCOMPARE(keys.size(), 2 * (8 + 1 + 30 + 3) + (23 + 2) + (24 + 1) + (30 + 1));
        for (PadKey *padKey : keys) {
            // Keys in the Inert region may lack an accessible name. Every other key must have one,
            // and its object name is reported when it does not.
            if (padKey->region() != qarmel::KeyRegion::Inert)
                QVERIFY2(!padKey->accessibleName().isEmpty(), qPrintable(padKey->objectName()));
        }
        // These samples include a key without the hand cursor (140 on the keyboard pad), a
        // function key with an empty tooltip (FuncKey2), and a Greek-pad function key labelled F8
        // (FuncKey15).
        const struct {
            const char *name;
            const char *accessibleName;
            const char *tooltip;
            bool hand;
        } expected[] = {
            {"CmdSpeChar97", "A", "latin small letter a / latin capital letter a", true},
            {"CmdSpeChar140", "\u03C0", "greek small letter pi / greek capital letter pi", false},
            {"CmdSpeChar322", "Store \u2192", "store arrow", true},
            {"FuncKey4", "F4", "Main KeyBoard Pad", true},
            {"FuncKey15", "F8", "Symbol Key Pad", true},
            {"FuncKey2", "F2", "", false},
            {"Close3", "Close", "Close", true},
            {"cmdCaps1", "Caps", "Caps Lock", true},
            {"CmdEnterChar1", "Enter", "New line", true},
        };
        for (const auto &e : expected) {
            PadKey *padKey = key(e.name);
            QVERIFY2(padKey, e.name);
            QCOMPARE(padKey->accessibleName(), QString(e.accessibleName));
            QCOMPARE(padKey->toolTip(), QString(e.tooltip));
            // Only the pointing-hand shape counts as true, so any other cursor shape must match
            // hand == false.
            QCOMPARE(padKey->cursor().shape() == Qt::PointingHandCursor, e.hand);
        }
    }
};

QTEST_MAIN(TestCharacterPads)
#include "tst_characterpads.moc"
