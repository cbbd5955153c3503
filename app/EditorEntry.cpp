/*
 * Exported C entry point that runs the editor: it sets up the Qt application and the platform
 * services the windows share, then lets the splash drive start-up and runs the event loop until
 * the main window reports that the program ended.
 */
#include "EditorEntry.h"

#include "Clipboard.h"
#include "FileCommands.h"
#include "FileDialogs.h"
#include "FluidSynthPlayer.h"
#include "FrmMain.h"
#include "FrmSplash.h"
#include "KeyboardLocks.h"
#include "LinkOpener.h"
#include "MessageBoxes.h"
#include "StartupWindow.h"

#include <QApplication>

extern "C" __attribute__((visibility("default"))) int qarmelRunEditor(int argc, char **argv, const char *fileToOpen)
{
    QApplication app(argc, argv);
    auto locks = systemKeyboardLocks();
    QtClipboard clipboard;
    QtMessageBoxes messages;
    QtFileDialogs files;
    const Platform platform{&messages, &files, &clipboard, locks.get()};
    StartupWindow window(platform, QString::fromLocal8Bit(fileToOpen));
    QObject::connect(&window, &StartupWindow::programEnded, &app, &QApplication::quit);

    DesktopLinkOpener links;
    FluidSynthPlayer music;
    FrmSplash splash(links, messages, music, [&] { window.resetFindWindow(); }, [&] { window.show(); });
    // Hooked before load, so the main window is built once the splash first paints.
    window.buildAfterFirstPaintOf(splash);
    splash.load();
    return app.exec();
}
