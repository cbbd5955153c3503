// SPDX-License-Identifier: GPL-3.0-or-later
#include "Version.h"
#include "about/AboutFeature.h"
#include "about/FluidSynthPlayer.h"
#include "about/FrmCredits.h"
#include "about/FrmSplash.h"
#include "about/FrmVersion.h"
#include "about/LinkOpener.h"
#include "about/MusicPlayer.h"
#include "app/MainMenu.h"
#include "core/about/MidiFile.h"
#include "core/common/Failure.h"
#include "tests/gui/support/WindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

// GUI tests for the Help menu, the version and credits windows, the splash window and the web
// links. Recording doubles stand in for the link opener and the music player, so a test can
// inspect what would have been opened or played. Each test's init starts the WindowFixture main
// window with a recording opener installed through installAbout. The splash is built directly with
// its own recorder, a callback that counts find-window resets and a callback that logs
// SplashTicks() each time it asks for the main window. Data-driven slots run over the three window
// kinds, and other slots cover the splash countdown, closing by key, the tune, failure reporting
// and how fast the synthesizer lets go.
class RecordingLinkOpener : public LinkOpener {
public:
    bool open(const QUrl &address) override
    {
        opened.append(address);
        // The address is recorded even when succeeds is false, so a test can see both the attempt
        // and its failure.
        return succeeds;
    }

    QList<QUrl> opened;
    bool succeeds = true;
};

class RecordingMusicPlayer : public MusicPlayer {
public:
    // Only the path is recorded; nothing is played.
    void play(const QString &midiFile) override { played.append(midiFile); }

    QStringList played;
};

// Expected addresses, compared as QUrls against the recorded lists.
const QString kProjectPage = QStringLiteral("https://github.com/qarmel/qarmel");
const QString kCommunityPage = QStringLiteral("https://www.ticalc.org/");

QString tuneBesideTheProgram()
{
    // The splash tune sits beside the executable. Tests create it there, and cleanup removes it.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/qarmel-splash-tune.mid");
}

} // namespace

// The Help menu, the version and credits windows, the splash window and the web links.
class TestAbout : public QObject, private WindowFixture {
    Q_OBJECT

private:
    // The recorder is moved into installAbout, so this pointer is only a view. init sets it again
    // for each test.
    RecordingLinkOpener *links = nullptr;

    // The splash gets its own opener, separate from the main window's, so linkClicks sums both
    // lists.
    RecordingLinkOpener splashLinks;
    RecordingMusicPlayer music;
    std::unique_ptr<FrmSplash> splash;
    // One SplashTicks() value for each time the splash asks for the main window to be shown.
    QList<int> ticksWhenMainShown;
    int findResets = 0;

    // By default the reset only counts. A test can pass a callback that throws to exercise failure
    // reporting.
    void makeSplash(std::function<void()> resetFindWindow = {})
    {
        if (!resetFindWindow)
            resetFindWindow = [this] { ++findResets; };
        // The show callback reads splash through the member, so it may only fire while this splash
        // object is alive. Each new call replaces and destroys the previous splash.
        splash = std::make_unique<FrmSplash>(splashLinks, fake->messages, music, resetFindWindow,
                                             [this] { ticksWhenMainShown.append(splash->SplashTicks()); });
    }

    // Runs a Help entry and returns the one window of that kind the main window then holds.
    template <typename Window>
    Window *shownBy(QAction *entry)
    {
        entry->trigger();
        const auto shown = window->findChildren<Window *>();
        // If none or more than one window of that type exists, the result is nullptr, which makes
        // a duplicate window fail the caller.
        return shown.size() == 1 ? shown.first() : nullptr;
    }

    QWidget *aboutWindow(const QString &kind)
    {
        if (kind == QLatin1String("version"))
            return shownBy<FrmVersion>(window->menu().Version);
        if (kind == QLatin1String("credits"))
            return shownBy<FrmCredits>(window->menu().Credits);
        // Any kind other than version or credits builds and loads a fresh splash.
        makeSplash();
        splash->load();
        return splash.get();
    }

private slots:
    void init()
    {
        // The setup callback runs on the main window that start builds. If start fails, init
        // fails.
        QVERIFY(start([this](FrmMain &main) {
            auto recorder = std::make_unique<RecordingLinkOpener>();
            links = recorder.get();
            installAbout(main, std::move(recorder));
        }));
        // The test object lives across all slots, so the recorders and counters are emptied before
        // each test.
        ticksWhenMainShown.clear();
        findResets = 0;
        music.played.clear();
        splashLinks.opened.clear();
    }

    void cleanup()
    {
        // The splash was given fake->messages, so it is dropped before stop().
        splash.reset();
        stop();
        // Tests that create the tune leave it here. Removing a file that does not exist simply
        // returns false.
        QFile::remove(tuneBesideTheProgram());
    }

    void helpEntriesAreOffered()
    {
        const MainMenu &menu = window->menu();
        for (QAction *entry : {menu.Documentation, menu.Version, menu.Credits, menu.AboutAuthor})
            QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
    }

    void documentationOpensTheGuideBesideTheProgram()
    {
        // F1 reaches the Documentation entry, which opens the local help index beside the program
        // without any message.
        QTest::keyClick(window.get(), Qt::Key_F1);
        QCOMPARE(links->opened.size(), 1);
        QCOMPARE(links->opened[0], QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/help/index.html"));
        QVERIFY(fake->messages.shown.isEmpty());
    }

    void aboutTheAuthorOpensTheProjectPage()
    {
        window->menu().AboutAuthor->trigger();
        QCOMPARE(links->opened, QList<QUrl>{QUrl(kProjectPage)});
    }

    void anOpenerThatCannotStartIsReported()
    {
        // The opener now reports failure, which must produce exactly one warning that names the
        // address it could not open.
        links->succeeds = false;
        window->menu().AboutAuthor->trigger();
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].kind, QString("warning"));
        QCOMPARE(fake->messages.shown[0].title, kEditorTitle);
        QVERIFY(fake->messages.shown[0].text.contains(kProjectPage));
    }

    void informationWindows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        // The version caption carries kVersionText, so the expected caption follows the build's
        // version string.
        QTest::newRow("version") << "version" << QString("Version ") + qarmel::kVersionText;
        QTest::newRow("credits") << "credits"
                                 << "Credits";
    }

    void informationWindows()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        // QPointer becomes null once the window is deleted, which the close step below relies on.
        QPointer<QWidget> shown = aboutWindow(kind);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCOMPARE(shown->windowTitle(), caption);
        QCOMPARE(shown->pos(), shown->screen()->availableGeometry().topLeft());
        QCOMPARE(shown->size(), QSize(492, 293));
        QVERIFY(shown->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(shown->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!window->isHidden() && window->isEnabled());

        // Asking again while the window is open returns the same window instead of a second one.
        QCOMPARE(aboutWindow(kind), shown.data());
        shown->close();
        // Closing deletes the window, and QTRY waits for that to happen in the event loop.
        QTRY_VERIFY(!shown);
        // After deletion, the same entry opens a new window that is shown at once.
        QPointer<QWidget> again = aboutWindow(kind);
        QVERIFY(again);
        QVERIFY(again->isVisible());
    }

    void regions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<bool>("hand");
        struct Region {
            const char *name;
            QRect place;
            const char *tooltip;
            bool hand;
        };
        // Places are x, y, width and height in the window's coordinates, and they are the same for
        // all three window kinds.
        const Region regions[] = {
            {"Label0", {14, 46, 59, 51}, "Where it all began: a pocket calculator", false},
            {"Label1", {10, 106, 69, 51}, "Ti89", false},
            {"Label2", {12, 168, 63, 47}, "The TI-92 Plus: the Qarmel team's favourite calculator", false},
            {"Label3", {10, 232, 69, 45}, "The Qarmel flag: the team's own emblem", false},
            {"WebsiteLink", {190, 90, 105, 21}, "Visit my website", true},
            {"CommunityLink", {408, 34, 59, 229}, "Go to ticalc.org", true},
        };
        // 3 kinds × 6 regions gives 18 rows, named for example "splash Label0".
        for (const char *kind : {"splash", "version", "credits"})
            for (const Region &r : regions)
                QTest::addRow("%s %s", kind, r.name) << kind << r.name << r.place << r.tooltip << r.hand;
    }

    void regions()
    {
        QFETCH(QString, kind);
        QFETCH(QString, region);
        QFETCH(QRect, place);
        QFETCH(QString, tooltip);
        QFETCH(bool, hand);
        QWidget *shown = aboutWindow(kind);
        QVERIFY(shown);
        auto *area = shown->findChild<QWidget *>(region);
        QVERIFY(area);
        // Mapping to the window rather than to the parent makes the check independent of nesting.
        QCOMPARE(QRect(area->mapTo(shown, QPoint(0, 0)), area->size()), place);
        QCOMPARE(area->toolTip(), tooltip);
        // The accessible name must equal the tooltip text.
        QCOMPARE(area->accessibleName(), tooltip);
        QCOMPARE(area->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    void linkClicks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("address");
        // On the splash and the version window, both links open their address, and the picture
        // opens nothing.
        for (const char *kind : {"splash", "version"}) {
            QTest::addRow("%s website", kind) << kind << "WebsiteLink" << kProjectPage;
            QTest::addRow("%s community", kind) << kind << "CommunityLink" << kCommunityPage;
            QTest::addRow("%s picture", kind) << kind << "Label2" << QString();
        }
        // On the credits window the same regions open nothing.
        QTest::newRow("credits website") << "credits"
                                         << "WebsiteLink" << QString();
        QTest::newRow("credits community") << "credits"
                                           << "CommunityLink" << QString();
    }

    void linkClicks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, region);
        QFETCH(QString, address);
        QWidget *shown = aboutWindow(kind);
        QVERIFY(shown);
        QTest::mouseClick(shown->findChild<QWidget *>(region), Qt::LeftButton);
        // Either opener may have acted, so both lists are joined before the comparison.
        QList<QUrl> opened = links->opened + splashLinks.opened;
        QCOMPARE(opened, address.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(address)});
        QVERIFY(fake->messages.shown.isEmpty());
    }

    void splashLoad()
    {
        makeSplash();
        splash->load();
        QVERIFY(QTest::qWaitForWindowExposed(splash.get()));
        // The splash sits 250 pixels right of and below the top-left corner of the available
        // screen area.
        QCOMPARE(splash->pos(), splash->screen()->availableGeometry().topLeft() + QPoint(250, 250));
        QCOMPARE(splash->size(), QSize(492, 293));
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);
        // Loading resets the find window exactly once.
        QCOMPARE(findResets, 1);
        // The countdown starts at 55 ticks, and before any tick the main window has not been asked
        // for.
        QCOMPARE(splash->SplashTicks(), 55);
        QVERIFY(ticksWhenMainShown.isEmpty());
    }

    void splashShowsTheMainWindowOnTheFifthTickAndClosesOnTheLast()
    {
        makeSplash();
        // A 2 ms tick lets the whole countdown finish quickly inside QTRY's wait.
        splash->setTickInterval(2ms);
        splash->load();
        QTRY_VERIFY(splash->isHidden());
        QCOMPARE(splash->SplashTicks(), 0);
        // The main window is asked for at tick 50 (five ticks after 55) and again at 0 when the
        // splash closes, giving {50, 0}.
        QCOMPARE(ticksWhenMainShown, (QList<int>{50, 0}));
        // After 20 ms more, the count still reads 0, so the countdown has stopped.
        QTest::qWait(20);
        QCOMPARE(splash->SplashTicks(), 0);
    }

    void splashClosesOnATypedKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("letter") << int(Qt::Key_A);
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    }

    void splashClosesOnATypedKey()
    {
        QFETCH(int, key);
        makeSplash();
        splash->setTickInterval(5ms);
        splash->load();
        QTest::keyClick(splash.get(), Qt::Key(key));
        QVERIFY(splash->isHidden());
        // A typed key closes the splash at once and asks for the main window while the count is
        // still 55.
        QCOMPARE(ticksWhenMainShown, QList<int>{55});
        // 50 ms is about ten 5 ms ticks, so an unchanged 55 and a single callback show that the
        // countdown stopped with the close.
        QTest::qWait(50);
        QCOMPARE(splash->SplashTicks(), 55);
        QCOMPARE(ticksWhenMainShown.size(), 1);
    }

    void splashIgnoresKeysThatTypeNothing()
    {
        makeSplash();
        splash->load();
        // Shift and F5 type no character, so neither one closes the splash.
        QTest::keyClick(splash.get(), Qt::Key_Shift);
        QTest::keyClick(splash.get(), Qt::Key_F5);
        QVERIFY(splash->isVisible());
        QVERIFY(ticksWhenMainShown.isEmpty());
    }

    void splashPlaysTheTuneBesideTheProgram()
    {
        makeSplash();
        splash->load();
        QVERIFY(QTest::qWaitForWindowExposed(splash.get()));
        // Without the tune file, even after pending events run, nothing is played.
        QCoreApplication::processEvents();
        QVERIFY(music.played.isEmpty());
        splash->close();

        QFile tune(tuneBesideTheProgram());
        // An empty file is enough, because the recording player only logs the path it is given.
        QVERIFY(tune.open(QIODevice::WriteOnly));
        tune.close();
        makeSplash();
        splash->load();
        // Not before the splash is on screen, so that its first paint has the processor.
        QVERIFY(music.played.isEmpty());
        // Play comes later in the event loop, so QTRY waits for the absolute path of the tune.
        QTRY_COMPARE(music.played, QStringList{QFileInfo(tune).absoluteFilePath()});
        QVERIFY(fake->messages.shown.isEmpty());
    }

    void aFailedLoadIsReportedAndTheCountdownRunsOn()
    {
        QFile tune(tuneBesideTheProgram());
        QVERIFY(tune.open(QIODevice::WriteOnly));
        tune.close();
        // The reset callback throws a Failure. Its message must be shown once, and the countdown
        // must still reach {50, 0}, while the tune that exists is never played.
        makeSplash([] { throw qarmel::Failure("The find window is not ready"); });
        splash->setTickInterval(2ms);
        splash->load();
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].title, kEditorTitle);
        QCOMPARE(fake->messages.shown[0].text, QString("The find window is not ready"));
        QTRY_COMPARE(ticksWhenMainShown, (QList<int>{50, 0}));
        QVERIFY(music.played.isEmpty());
    }

    // Without a sound device the synthesizer plays nothing, reports nothing and lets go at once.
    void theSynthesizerNeverHoldsTheProgramUp()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("tune.mid");
        // A real MIDI file built by standardMidiFile and written to a temporary folder, which is
        // removed when the test ends.
        const std::string bytes = qarmel::standardMidiFile({"t", 480, 120, {{0, 0, 100, {{0, 480, 60, 100}}}}});
        QFile midi(file);
        QVERIFY(midi.open(QIODevice::WriteOnly));
        midi.write(bytes.data(), qint64(bytes.size()));
        midi.close();

        QElapsedTimer clock;
        clock.start();
        {
            FluidSynthPlayer player;
            // A missing file and then a real one must each return without blocking, both within
            // one second.
            player.play(folder.filePath("missing.mid"));
            player.play(file);
            QVERIFY(clock.elapsed() < 1000);
        }
        // Destroying the player at the end of the block must also return promptly, keeping the
        // total under five seconds.
        QVERIFY(clock.elapsed() < 5000);
    }
};

// QTEST_MAIN supplies main(), creates the application object and runs every private slot of
// TestAbout as a test.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
