// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrmMain.h"
#include "app/ProgramTextArea.h"
#include "startup/Features.h"
#include "startup/StartupWindow.h"
#include "tests/gui/support/WindowFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QHash>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <fstream>
#include <unistd.h>

namespace {

// Resident memory, from /proc/self/statm (in pages).
qint64 residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    qint64 size = 0;
    qint64 resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// Lines like a program's, `bytes` of them in all.
std::string largeProgram(std::size_t bytes)
{
    const std::string line = "For i,1,100\r\n  Disp \"line\"&string(i)\r\nEndFor\r\n";
    std::string program;
    program.reserve(bytes + line.size());
    while (program.size() < bytes)
        program += line;
    return program;
}

// Lets every feature finish with the program (the checker waits for a pause), and the text area
// return the memory.
void settle()
{
    QTest::qWait(ProgramTextArea::kReturnMemoryMs + 1000);
}

} // namespace

// The main window with every feature in it, as the application shows it.
class TestWholeWindow : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { stop(); }

    void everythingClickableHasAnAccessibleName()
    {
        QVERIFY(start(installFeatures));

        int clickable = 0;
        QStringList nameless;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            // Qt's own parts (the menu bar's overflow button, a line edit's clear button) name themselves.
            const bool ours = !widget->objectName().startsWith(QLatin1String("qt_"))
                              && !qobject_cast<QLineEdit *>(widget->parentWidget());
            const bool isClickable =
                qobject_cast<QAbstractButton *>(widget) || widget->cursor().shape() == Qt::PointingHandCursor;
            if (!ours || !isClickable)
                continue;
            ++clickable;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
                nameless << QString("%1 %2").arg(widget->metaObject()->className(), widget->objectName());
        }
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(", ")));
        // The pads, catalogs and character keys are all there.
        QVERIFY(clickable > 300);
    }

    // The text gets the room: with every feature in place and a program without problems, the
    // text area shows enough lines at the first size on common screens and in a small window,
    // and every pad stays within reach (shown, or in a column that scrolls to it).
    void theTextHasRoomAtEverySize_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("lines");
        QTest::newRow("1366x768 screen") << FrmMain::firstSizeOn({1366, 768}) << 22;
        QTest::newRow("1920x1080 screen") << FrmMain::firstSizeOn({1920, 1080}) << 38;
        QTest::newRow("900x520 window") << QSize(900, 520) << 8;
    }

    void theTextHasRoomAtEverySize()
    {
        QFETCH(QSize, window);
        QFETCH(int, lines);
        QVERIFY(start(installFeatures));
        this->window->editor().newProgram();
        this->window->resize(window);
        QTest::qWait(600);
        QCOMPARE(this->window->size(), window);
        ProgramTextArea &text = txt();
        const int textHeight = text.viewport()->height() - 2 * static_cast<int>(text.document()->documentMargin());
        QVERIFY2(text.fontMetrics().lineSpacing() * lines <= textHeight,
                 qPrintable(QString("%1 px for lines of %2 px").arg(textHeight).arg(text.fontMetrics().lineSpacing())));
        QVERIFY(!child<QWidget>("ProblemsPanel")->isVisible());
        for (QScrollArea *column : this->window->findChildren<QScrollArea *>("PadScroll")) {
            QVERIFY(column->isVisible() && column->viewport()->width() > 0 && column->viewport()->height() > 0);
            const QSize contents = column->widget()->size();
            const bool fits =
                contents.width() <= column->viewport()->width() && contents.height() <= column->viewport()->height();
            const bool scrolls =
                column->verticalScrollBar()->maximum() > 0 || column->horizontalScrollBar()->maximum() > 0;
            QVERIFY(fits || scrolls);
        }
    }

    // Save, Go to Line and the rest never take a key that types a calculator character.
    void noTwoCommandsShareAKey()
    {
        QVERIFY(start(installFeatures));
        QHash<QKeySequence, QString> owners;
        QStringList shared;
        for (const QAction *action : window->findChildren<QAction *>()) {
            for (const QKeySequence &keys : action->shortcuts()) {
                const QString owner = owners.value(keys);
                if (!owner.isEmpty() && owner != action->text())
                    shared << QString("%1: %2 and %3").arg(keys.toString(), owner, action->text());
                owners.insert(keys, action->text());
            }
        }
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(", ")));
        QVERIFY(owners.contains(QKeySequence("Ctrl+Alt+S")));
        QVERIFY(owners.contains(QKeySequence("Ctrl+Shift+G")));
    }

    // While the splash is looked at, the main window is built and made ready to show (its native
    // window made, its first picture drawn where nobody sees it), but it stays hidden until the
    // splash hands over.
    void mainWindowIsMadeReadyBehindTheSplash()
    {
        FakePlatform fake;
        StartupWindow startup(fake.platform(), {});
        QWidget splash;
        startup.buildAfterFirstPaintOf(splash);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        const auto mainWindow = [] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *main = qobject_cast<FrmMain *>(widget))
                    return main;
            return static_cast<FrmMain *>(nullptr);
        };
        QTRY_VERIFY(mainWindow() && mainWindow()->testAttribute(Qt::WA_WState_Created));
        QVERIFY(!mainWindow()->isVisible());
        startup.show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    // The memory a large program took goes back to the system once New replaces it.
    void memoryReturnsAfterALargeProgramIsReplaced()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer's own allocator holds freed memory in quarantine on purpose");
#endif
        QVERIFY(start(installFeatures));
        editor().newProgram();
        settle();
        const qint64 atStart = residentBytes();

        editor().openProgram(largeProgram(4 << 20), "big", "main");
        settle();
        const qint64 withProgram = residentBytes();
        editor().newProgram();
        settle();
        const qint64 afterNew = residentBytes();

        qInfo("resident: %lld MB after New, %lld MB with a 4 MB program, %lld MB after New again (%.2fx)",
              atStart >> 20, withProgram >> 20, afterNew >> 20, static_cast<double>(afterNew) / atStart);
        QVERIFY(afterNew <= atStart * 3 / 2);
    }
};

QTEST_MAIN(TestWholeWindow)
#include "tst_wholewindow.moc"
