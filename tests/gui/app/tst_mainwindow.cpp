// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CounterField.h"
#include "app/FileStrip.h"
#include "app/LockIndicator.h"
#include "app/MainMenu.h"
#include "app/NoticeLabel.h"
#include "app/PadPanel.h"
#include "app/PadStackWidget.h"
#include "app/StatusStrip.h"
#include "app/Theme.h"
#include "tests/gui/support/WindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

using Answer = MessageBoxes::Answer;
using namespace qarmel;

Q_DECLARE_METATYPE(Answer)

// Counts the events of one type its watched objects receive, and calls `seen` on each.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : m_type(type) {}
    int count = 0;
    std::function<void()> seen = [] {};

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type) {
            ++count;
            seen();
        }
        return false;
    }

private:
    QEvent::Type m_type;
};

// The window as a whole: leaving, the pad stack, the lock-key lights, the menus and the title.
class TestMainWindow : public QObject, private WindowFixture {
    Q_OBJECT

private:
    void editProgram()
    {
        window->editor().newProgram();
        window->editor().insertCommand("x");
    }

private slots:
    void init() { QVERIFY(start()); }

    void cleanup() { stop(); }

    void leavingWithNothingToLoseAsksNothing_data()
    {
        QTest::addColumn<bool>("startProgram");
        QTest::newRow("welcome text") << false;
        QTest::newRow("new program untouched") << true;
    }

    void leavingWithNothingToLoseAsksNothing()
    {
        QFETCH(bool, startProgram);
        if (startProgram)
            window->editor().newProgram();
        QSignalSpy ended(window.get(), &FrmMain::programEnded);
        window->ExitProgram();
        QCOMPARE(ended.count(), 1);
        QVERIFY(fake->messages.shown.isEmpty());
    }

    void leavingAsksWhenThereAreChanges_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("yes, but the save does not succeed") << Answer::Yes << false;
        QTest::newRow("no") << Answer::No << true;
        QTest::newRow("cancel") << Answer::Cancel << false;
    }

    void leavingAsksWhenThereAreChanges()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, ends);
        editProgram();
        // Even a first line that no longer starts with "(" is work to keep.
        window->Txt().insertProgram(0, "edited");
        const std::string program = window->Txt().program();
        fake->messages.answers.enqueue(answer);
        QSignalSpy ended(window.get(), &FrmMain::programEnded);
        window->ExitProgram();
        QCOMPARE(fake->messages.shown.first().kind, QString("question"));
        QCOMPARE(fake->messages.shown.first().title, QString("Qarmel TI Editor"));
        QCOMPARE(fake->messages.shown.first().text, QString("Do you want to save your work before you leave?"));
        QCOMPARE(window->ExitAnswer(), answer);
        QCOMPARE(ended.count(), ends ? 1 : 0);
        QCOMPARE(window->hasEnded(), ends);
        if (!ends)
            QCOMPARE(window->Txt().program(), program);
    }

    void aNewNameIsWorkToSave()
    {
        window->editor().newProgram();
        QTest::keyClicks(window->fileStrip().TxtFile, "2");
        QVERIFY(window->editor().hasUnsavedChanges());
        fake->messages.answers.enqueue(Answer::Cancel);
        window->ExitProgram();
        QCOMPARE(fake->messages.shown.size(), 1);
    }

    void closingAndCancellingKeepsTheWindowAndAsksAgain()
    {
        editProgram();
        fake->messages.answers.enqueue(Answer::Cancel);
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(fake->messages.shown.size(), 1);
        fake->messages.answers.enqueue(Answer::No);
        QVERIFY(window->close());
        QCOMPARE(fake->messages.shown.size(), 2);
    }

    void padClicksFollowTheStackTable()
    {
        PadStackWidget &stack = window->padStack();
        QCOMPARE(stack.openPad(), Pad::Misc);
        const auto clickStrip = [&](Pad pad) {
            QTest::mouseClick(stack.panel(pad), Qt::LeftButton, {}, QPoint(40, 12));
        };
        clickStrip(Pad::Misc);
        QCOMPARE(stack.order(), (PadOrder{Pad::Custom, Pad::Dialog, Pad::Prgm, Pad::Mode, Pad::ToolBar, Pad::Misc}));
        clickStrip(Pad::Mode);
        QCOMPARE(stack.order(), (PadOrder{Pad::Misc, Pad::Dialog, Pad::Prgm, Pad::ToolBar, Pad::Custom, Pad::Mode}));
        for (int slot = 0; slot < kPadCount; ++slot)
            QCOMPARE(stack.panel(stack.order()[slot])->y(), kSlotTops[slot]);
        // The open pad lies in front of all: it is the last child drawn.
        QCOMPARE(stack.children().last(), stack.panel(Pad::Mode));
    }

    void theDialogPadsCloseMarkDoesNothing()
    {
        PadStackWidget &stack = window->padStack();
        PadPanel *dialog = stack.panel(Pad::Dialog);
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(dialog->width() - 14, 12));
        QCOMPARE(stack.openPad(), Pad::Misc);
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(40, 12));
        QCOMPARE(stack.openPad(), Pad::Dialog);
    }

    void lockLightsFollowTheKeysWithinATick()
    {
        StatusStrip &strip = window->statusStrip();
        QVERIFY(!strip.Caps->showsOn());
        fake->locks.setCapsLock(true);
        fake->locks.setNumLock(true);
        QTRY_VERIFY_WITH_TIMEOUT(strip.Caps->showsOn() && strip.Num->showsOn(), 2000);
        QCOMPARE(window->GetCapsLockKey(), -1);
        fake->locks.setCapsLock(false);
        QTRY_VERIFY_WITH_TIMEOUT(!strip.Caps->showsOn(), 2000);
        QCOMPARE(window->GetCapsLockKey(), 0);
    }

    void insertKeyTogglesOverwriteTyping()
    {
        window->editor().newProgram();
        ProgramTextArea &txt = window->Txt();
        txt.setCaretPosition(4);
        QTest::keyPress(&txt, Qt::Key_Insert);
        QCOMPARE(window->GetInsertKey(), -1);
        QTest::keyRelease(&txt, Qt::Key_Insert);
        QVERIFY(txt.overwriteMode());
        QTRY_VERIFY_WITH_TIMEOUT(window->statusStrip().Insert->showsOn(), 2000);
        QTest::keyClicks(&txt, "P");
        QCOMPARE(txt.program(), std::string("()\r\nPrgm\r\n\r\nendprgm"));
        QTest::keyClick(&txt, Qt::Key_Insert);
        QVERIFY(!txt.overwriteMode());
        QCOMPARE(window->GetInsertKey(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!window->statusStrip().Insert->showsOn(), 2000);
    }

    // Insert alone switches the mode; with Shift it pastes and with Ctrl it copies, as the
    // Ctrl+V (before the selection) and Ctrl+C menu commands do, leaving the mode alone.
    void insertKeyWithShiftOrCtrlPastesOrCopies_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("overwriting");
        QTest::newRow("Insert") << Qt::KeyboardModifiers() << QByteArray("()\r\nprgm\r\n\r\nendprgm") << "Disp x"
                                << true;
        QTest::newRow("Shift+Insert") << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                      << QByteArray("()\r\nDisp xprgm\r\n\r\nendprgm") << "Disp x" << false;
        QTest::newRow("Ctrl+Insert") << Qt::KeyboardModifiers(Qt::ControlModifier)
                                     << QByteArray("()\r\nprgm\r\n\r\nendprgm") << "prgm" << false;
    }

    void insertKeyWithShiftOrCtrlPastesOrCopies()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QByteArray, program);
        QFETCH(QString, clipboard);
        QFETCH(bool, overwriting);
        window->editor().newProgram();
        ProgramTextArea &txt = window->Txt();
        txt.setFocus();
        txt.setSelection(4, 4);
        fake->clipboard.contents = "Disp x";
        QTest::keyClick(&txt, Qt::Key_Insert, modifiers);
        QCOMPARE(QByteArray::fromStdString(txt.program()), program);
        QCOMPARE(fake->clipboard.contents, clipboard);
        QCOMPARE(txt.overwriteMode(), overwriting);
        QCOMPARE(window->statusStrip().Insert->showsOn(), overwriting);
    }

    // A notice shows whole in a window of 900 pixels or more; the caret's place and the counter
    // never overlap anything, and a screen reader hears the caret's place.
    void theStatusStripShowsNoticesWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("whole");
        QTest::newRow("900") << 900 << true;
        QTest::newRow("1180") << 1180 << true;
        QTest::newRow("1366") << 1366 << true;
        QTest::newRow("860") << 860 << false;
    }

    void theStatusStripShowsNoticesWhole()
    {
        QFETCH(int, width);
        QFETCH(bool, whole);
        window->resize(width, 600);
        window->editor().newProgram();
        window->showCaretPlace("LINE 60003  COLUMN 120");
        window->Txt().setProgram(std::string(99999, 'x'));
        QTest::qWait(50);
        StatusStrip &strip = window->statusStrip();
        QVERIFY(strip.geometry().right() < window->width());
        const auto overlaps = [&strip] {
            const QList<QWidget *> items{
                static_cast<QWidget *>(strip.Caps),   static_cast<QWidget *>(strip.Insert),
                static_cast<QWidget *>(strip.Num),    static_cast<QWidget *>(strip.Bar),
                static_cast<QWidget *>(strip.Notice), strip.findChild<QLabel *>(QStringLiteral("CounterCaption"))};
            for (QWidget *widget :
                 {static_cast<QWidget *>(strip.CaretPosition), static_cast<QWidget *>(strip.TxtChar)}) {
                if (!widget->isVisible())
                    continue;
                const QRect place(widget->mapTo(&strip, QPoint(0, 0)), widget->size());
                for (QWidget *other : items)
                    if (other->isVisible()
                        && place.intersects(QRect(other->mapTo(&strip, QPoint(0, 0)), other->size())))
                        return true;
            }
            // The caret's place shows whole, and so does the count.
            if (strip.CaretPosition->isVisible()
                && strip.CaretPosition->width() < strip.CaretPosition->sizeHint().width())
                return true;
            if (strip.TxtChar->isVisible()
                && strip.TxtChar->fontMetrics().horizontalAdvance(strip.TxtChar->text()) > strip.TxtChar->width() - 8)
                return true;
            return false;
        };
        // Once the strip is laid out at the new width.
        QTRY_VERIFY(!overlaps());
        QVERIFY(strip.CaretPosition->accessibleName().contains("LINE 60003  COLUMN 120"));

        const QString notice = "These characters have no calculator code and were left out: \u20ac\u4e2d";
        strip.showNotice(notice);
        QTRY_COMPARE(strip.Notice->showsWhole(), whole);
        QCOMPARE(strip.Notice->text(), notice);
        QCOMPARE(strip.Notice->showsWhole(), whole);
        QCOMPARE(strip.Notice->toolTip(), whole ? QString() : notice);
        QVERIFY(!overlaps());
    }

    // The caret's place has room for a 10 MB program's numbers from the start: as they grow, the
    // window keeps its width instead of widening and laying the program out again.
    void aGrowingCaretPlaceKeepsTheWindowsWidth()
    {
        window->resize(900, 600);
        window->showCaretPlace("LINE 1  COLUMN 1");
        QTest::qWait(50);
        const int width = window->width();
        const int minimum = window->minimumSizeHint().width();
        window->showCaretPlace("LINE 6000003  COLUMN 123456");
        QTest::qWait(50);
        QCOMPARE(window->minimumSizeHint().width(), minimum);
        QCOMPARE(window->width(), width);
        QLabel *place = window->statusStrip().CaretPosition;
        QVERIFY(place->width() >= place->fontMetrics().horizontalAdvance(place->text()));
    }

    // A new place on every key repaints the label alone: laying the strip out again would lay out
    // the window with it.
    void aNewCaretPlaceLaysNothingOutAgain()
    {
        window->showCaretPlace("LINE 1  COLUMN 1");
        QTest::qWait(50);
        StatusStrip &strip = window->statusStrip();
        EventCounter layouts(QEvent::LayoutRequest);
        for (QWidget *asked : {strip.CaretPosition->parentWidget(), static_cast<QWidget *>(&strip),
                               static_cast<QWidget *>(window.get())})
            asked->installEventFilter(&layouts);
        window->showCaretPlace("LINE 6000003  COLUMN 123456");
        QTest::qWait(50);
        QCOMPARE(strip.CaretPosition->text(), "LINE 6000003  COLUMN 123456");
        QCOMPARE(layouts.count, 0);
    }

    void caretPlaceLooksAsALabel_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("none") << "";
        QTest::newRow("near the start") << "LINE 3  COLUMN 1";
        QTest::newRow("far in a 10 MB program") << "LINE 6000003  COLUMN 123456";
    }

    // The caret's place paints its own background and text: it must look as a plain label in its
    // place, which lets the strip show through and draws a frame it does not show.
    void caretPlaceLooksAsALabel()
    {
        QFETCH(QString, place);
        window->showCaretPlace(place);
        QLabel *shown = window->statusStrip().CaretPosition;
        QTest::qWait(20);
        // The box the strip's numbers sit in, filled with the strip's colour.
        QWidget *box = shown->parentWidget()->parentWidget();
        const QRect room(shown->mapTo(box, QPoint()), shown->size());
        const QImage painted = box->grab(room).toImage();
        QLabel plain(place, shown->parentWidget());
        plain.setFont(shown->font());
        plain.setGeometry(shown->geometry());
        shown->hide();
        plain.show();
        QTest::qWait(20);
        const QImage asLabel = box->grab(room).toImage();
        shown->show();
        QVERIFY(painted == asLabel);
    }

    // A key repaints the typed line, the counter's number and the caret's place, not what lies
    // under them: the window, its panels and their styled frames would cost as much again to paint.
    void aTypedKeyRepaintsNothingUnderTheLineOrTheCounter()
    {
        editProgram();
        txt().setFocus();
        QTest::keyClick(&txt(), Qt::Key_A);
        window->showCaretPlace("LINE 1  COLUMN 2");
        QTest::qWait(50);
        QWidget *counterBox = window->statusStrip().TxtChar->parentWidget();
        QWidget *placeBox = window->statusStrip().CaretPosition->parentWidget();
        EventCounter paints(QEvent::Paint);
        for (QWidget *under :
             {static_cast<QWidget *>(window.get()), static_cast<QWidget *>(&txt()), counterBox, placeBox})
            under->installEventFilter(&paints);
        EventCounter pagePaints(QEvent::Paint);
        txt().viewport()->installEventFilter(&pagePaints);
        const QString counted = window->statusStrip().TxtChar->text();
        QTest::keyClick(&txt(), Qt::Key_B);
        window->showCaretPlace("LINE 1  COLUMN 3");
        QTest::qWait(50);
        QVERIFY(window->statusStrip().TxtChar->text() != counted);
        QVERIFY(pagePaints.count > 0);
        QCOMPARE(paints.count, 0);
    }

    // Writing the settings waits for the disk twice: after an open or a save, which remember their
    // file, the window shows what changed first.
    void settingsAreWrittenAfterTheRepaintsAskedFor()
    {
        // The file as on disk: settings objects of one file share what is not written yet.
        const auto onDisk = [this] {
            QFile file(window->settings().fileName());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        std::optional<QByteArray> onDiskAtRepaint;
        EventCounter repaints(QEvent::UpdateRequest);
        repaints.seen = [&] {
            if (!onDiskAtRepaint)
                onDiskAtRepaint = onDisk();
        };
        window->installEventFilter(&repaints);
        window->settings().setValue("test/written", "yes");
        window->statusStrip().showNotice("A notice to repaint");
        QTRY_VERIFY(onDisk().contains("written=yes"));
        QVERIFY(onDiskAtRepaint);
        QVERIFY(!onDiskAtRepaint->contains("written=yes"));
    }

    // Settings outliving the window, as a test's or another window's do, get what was still to be
    // written when the window goes: they would not ask for the write again.
    void settingsDueAreWrittenWhenTheWindowGoes()
    {
        window->settings().setValue("test/written", "yes");
        QCoreApplication::sendPostedEvents(&window->settings());
        const QString file = window->settings().fileName();
        window.reset();
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("written=yes"));
    }

    void textAreaLooksAsTheStyleSheetItReplaced_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }

    // The text area's look is a palette and an edge it draws itself, outside the style sheet
    // engine; it must look as the style sheet it replaced: paper, ink, selection, edge and scroll
    // bar, enabled or not.
    void textAreaLooksAsTheStyleSheetItReplaced()
    {
        QFETCH(bool, enabled);
        std::string program = "()\r\nPrgm\r\n";
        for (int i = 0; i < 80; ++i)
            program += "Disp \"page\"\r\n";
        startProgram(program + "EndPrgm");
        const auto steady = steadyCaret();
        QTextCursor selection(txt().document()->findBlockByNumber(3));
        selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        txt().setTextCursor(selection);
        txt().setEnabled(enabled);
        QTest::qWait(20);
        const QImage ours = txt().grab().toImage();
        txt().setEdgeColour(QColor());
        txt().setPalette(QPalette());
        txt().verticalScrollBar()->setPalette(QPalette());
        txt().setStyleSheet(QString(R"(
ProgramTextArea {
    background: %1; color: %2; border: 1px solid %3;
    selection-background-color: %4; selection-color: %5;
}
ProgramTextArea:disabled { background: %6; color: %7; }
)")
                                .arg(theme::kPaper.name(), theme::kPaperInk.name(), theme::kStripEdge.name(),
                                     theme::kSelection.name(), theme::kSelectionInk.name(),
                                     theme::kPaperDisabled.name(), theme::kPaperDisabledInk.name()));
        QTest::qWait(20);
        const QImage styled = txt().grab().toImage();
        QCOMPARE(ours.size(), styled.size());
        QVERIFY(ours == styled);
    }

    void characterCounterLooksAsALineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("empty") << "" << 80;
        QTest::newRow("one digit") << "7" << 80;
        QTest::newRow("a 1 MB program") << "1048576" << 80;
        QTest::newRow("a 10 MB program") << "10485760" << 80;
        QTest::newRow("a wider field") << "64" << 130;
    }

    // The counter keeps its frame and draws its number on it: it must look as the styled line
    // edit it is, in the status strip's look, before and after its number or its size changes.
    void characterCounterLooksAsALineEdit()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFrame strip;
        strip.setObjectName("StatusStrip");
        strip.setStyleSheet(theme::statusStripStyleSheet());
        QWidget box(&strip);
        QPalette boxPalette = box.palette();
        boxPalette.setColor(QPalette::Window, theme::kStrip);
        box.setPalette(boxPalette);
        box.setAutoFillBackground(true);
        box.setGeometry(0, 0, 2 * width + 80, 40);
        CounterField counter(&box);
        QLineEdit plain(&box);
        plain.setReadOnly(true);
        plain.setAlignment(Qt::AlignRight);
        for (QLineEdit *field : {static_cast<QLineEdit *>(&counter), &plain}) {
            field->setFont(window->statusStrip().TxtChar->font());
            field->resize(width, field->sizeHint().height());
        }
        counter.move(10, 5);
        plain.move(width + 50, 5);
        strip.resize(box.size());
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        const auto looksAlike = [&] {
            return box.grab(counter.geometry()).toImage() == box.grab(plain.geometry()).toImage();
        };
        counter.setText("0");
        plain.setText("0");
        QVERIFY(looksAlike());
        counter.setText(text);
        plain.setText(text);
        QVERIFY(looksAlike());
        counter.resize(width + 20, counter.height());
        plain.resize(width + 20, plain.height());
        QVERIFY(looksAlike());
    }

    void offLightsCarryTheirTooltips()
    {
        const auto tooltips = window->statusStrip().findChildren<QLabel *>();
        QStringList texts;
        for (const QLabel *label : tooltips)
            if (!label->toolTip().isEmpty())
                texts << label->toolTip();
        texts.sort();
        QCOMPARE(texts, (QStringList{"The CAPS LOCK is OFF", "The INSERT MODE  is OFF", "The NUM LOCK is OFF"}));
    }

    void menuBarHasTheEntriesInOrder()
    {
        QStringList menus;
        for (const QAction *action : window->menuBar()->actions())
            menus << action->text().remove('&');
        QCOMPARE(menus, (QStringList{"File", "Edit", "Menu", "Keyboard", "Special Caracters", "Help", "Toolbar",
                                     "CustomBar"}));
        QStringList file;
        for (const QAction *action : window->menu().File->actions())
            file << (action->isSeparator() ? "-" : action->text() + " " + action->shortcut().toString());
        QCOMPARE(file, (QStringList{"New Ctrl+N", "Open ", "Save in Ascii Format ", "-", "Copy Your Code Ctrl+F1", "-",
                                    "Exit "}));
    }

    void titleShowsTheNameAndUnsavedMark()
    {
        QCOMPARE(window->windowTitle(), QString("Qarmel TI Program Editor"));
        window->editor().newProgram();
        QVERIFY(window->windowTitle().startsWith("Prog1"));
        QVERIFY(!window->isWindowModified());
        window->editor().insertCommand("x");
        QVERIFY(window->isWindowModified());
    }

    void aProgramWithoutANameIsUntitled()
    {
        window->editor().newProgram();
        window->fileStrip().TxtFile->clear();
        QCOMPARE(window->windowTitle(), QString::fromUtf8("Untitled[*] — Qarmel TI Program Editor"));
    }

    // The window first takes the screen's free room, less room for its title bar and a panel.
    void theFirstSizeFitsTheScreen()
    {
        const QSize available = window->screen()->availableGeometry().size();
        QCOMPARE(window->size(), FrmMain::firstSizeOn(available));
        const QSize laptop(1366, 768);
        const QSize onLaptop = FrmMain::firstSizeOn(laptop);
        QVERIFY(onLaptop.width() <= laptop.width() && onLaptop.height() <= laptop.height() - 80);
        QVERIFY(FrmMain::kFirstSize.width() <= laptop.width() && FrmMain::kFirstSize.height() <= laptop.height() - 80);
        // Nothing in the window asks for more room than a small window has.
        QVERIFY(window->minimumSizeHint().width() <= 900);
        QVERIFY(window->minimumSizeHint().height() <= 520);
    }

    void padAreasScrollInASmallWindow()
    {
        window->resize(640, 420);
        QTest::qWait(50);
        for (QWidget *contents :
             {static_cast<QWidget *>(&window->padStack()), &window->characterPadArea(), &window->catalogArea()}) {
            QScrollArea *area = nullptr;
            for (QWidget *parent = contents->parentWidget(); parent && !area; parent = parent->parentWidget())
                area = qobject_cast<QScrollArea *>(parent);
            QVERIFY2(area, contents->metaObject()->className());
            // Nothing is cut: the contents keep at least the room they need.
            const QSize needed = area->widget()->minimumSize().expandedTo(area->widget()->minimumSizeHint());
            QVERIFY(area->widget()->height() >= needed.height());
            QVERIFY(area->widget()->width() >= needed.width());
        }
        QCOMPARE(window->padStack().height(), kSlotTops.back() + kPadHeight);
        QVERIFY(window->padStack().parentWidget()->height() < window->padStack().height());
    }

    // The slate is the window's own background; its parts are drawn in the desktop's window colour.
    // No style sheet lies over the pads, whose hundreds of keys the style sheet engine would
    // otherwise polish one by one at start-up.
    void theSlateIsTheWindowsOwnBackground()
    {
        QCOMPARE(window->palette().color(QPalette::Window), theme::kWindow);
        const QColor desktop = QApplication::palette().color(QPalette::Window);
        QCOMPARE(window->menuBar()->palette().color(QPalette::Window), desktop);
        for (QWidget *contents :
             {static_cast<QWidget *>(&window->padStack()), &window->characterPadArea(), &window->catalogArea()}) {
            QCOMPARE(contents->palette().color(QPalette::Window), desktop);
            for (QWidget *part = contents; part; part = part->parentWidget())
                QVERIFY2(part->styleSheet().isEmpty(), qPrintable(part->objectName()));
        }
    }

    void sizeAndPlaceAreKeptBetweenRuns()
    {
        window->resize(700, 500);
        window->move(30, 40);
        QTest::qWait(50);
        const QRect kept = window->geometry();
        window->ExitProgram();
        QVERIFY(window->hasEnded());
        window = std::make_unique<FrmMain>(fake->platform());
        QCOMPARE(window->size(), kept.size());
    }

    // A window kept larger than the screen, or off it, comes back wholly on the screen.
    void keptGeometryIsFittedToTheScreen()
    {
        window->showNormal();
        window->setGeometry(-900, 3000, 4000, 3000);
        window->ExitProgram();
        QVERIFY(window->hasEnded());
        window = std::make_unique<FrmMain>(fake->platform());
        const QRect available = window->screen()->availableGeometry();
        QVERIFY2(
            available.contains(window->geometry()),
            qPrintable(
                QString("%1,%2 %3x%4").arg(window->x()).arg(window->y()).arg(window->width()).arg(window->height())));
        QVERIFY(window->width() < available.width() && window->height() < available.height());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
