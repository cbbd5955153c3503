// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/EditorEntry.h"

#include "about/FluidSynthPlayer.h"
#include "about/FrmSplash.h"
#include "about/LinkOpener.h"
#include "app/FrmMain.h"
#include "files/FileCommands.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "platform/KeyboardLocks.h"
#include "platform/MessageBoxes.h"
#include "platform/VariableChooser.h"
#include "startup/StartupWindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QThreadPool>

extern "C" __attribute__((visibility("default"))) int qarmelRunEditor(int argc, char **argv, const char *fileToOpen)
{
    QApplication app(argc, argv);
    // The first text drawn reads every installed font's description; read on a worker thread
    // while the splash is built, the splash's first paint does not wait for it.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
    auto locks = systemKeyboardLocks();
    QtClipboard clipboard;
    QtMessageBoxes messages;
    QtFileDialogs files;
    QtVariableChooser variables;
    const Platform platform{&messages, &files, &clipboard, locks.get(), nullptr, &variables};
    StartupWindow window(platform, QString::fromLocal8Bit(fileToOpen));
    QObject::connect(&window, &StartupWindow::programEnded, &app, &QApplication::quit);

    DesktopLinkOpener links;
    FluidSynthPlayer music;
    FrmSplash splash(
        links, messages, music, [&] { window.resetFindWindow(); }, [&] { window.show(); });
    window.buildAfterFirstPaintOf(splash);
    splash.load();
    return app.exec();
}
