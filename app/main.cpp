/*
 * Entry point of the editor. The "convert" and "check" commands are picked off the raw arguments
 * first and run without any window. Otherwise QCommandLineParser handles help, version and an
 * optional file, and runEditor starts the GUI. runEditor builds the Qt-backed platform services on
 * its stack and hands them to FrmMain, then installs the features and quits the event loop when
 * the program ends. A splash screen opens first, and its callback later shows the window and opens
 * the named file.
 */
#include "CheckCommand.h"
#include "Clipboard.h"
#include "ConvertCommand.h"
#include "Features.h"
#include "FileCommands.h"
#include "FileDialogs.h"
#include "FluidSynthPlayer.h"
#include "FrmMain.h"
#include "FrmSplash.h"
#include "KeyboardLocks.h"
#include "LinkOpener.h"
#include "MessageBoxes.h"
#include "SearchFeature.h"
#include "Version.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace {

// The list is built from argv before any QApplication exists, so the subcommands never create one.
// Each argument is decoded from the local 8-bit encoding.
QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void print(FILE *stream, const QString &text)
{
    // Encodes to the local 8-bit encoding so the text matches what the terminal expects.
    std::fputs(text.toLocal8Bit().constData(), stream);
}

int runEditor(int argc, char **argv, const QString &fileToOpen)
{
    // The QApplication must exist before any widget, clipboard or message box below is made.
    QApplication app(argc, argv);
    // locks owns the keyboard-lock object and the window only gets its raw pointer. Because locks
    // is declared before window, it is destroyed after it, as are clipboard, messages and files.
    auto locks = systemKeyboardLocks();
    QtClipboard clipboard;
    QtMessageBoxes messages;
    QtFileDialogs files;
    FrmMain window(Platform{&messages, &files, &clipboard, locks.get()});
    FileCommands &fileCommands = installFeatures(window);
    // Ending the program from the window ends app.exec() below, and runEditor returns.
    QObject::connect(&window, &FrmMain::programEnded, &app, &QApplication::quit);

    // The splash opens the main window; a file named on the command line opens with it.
    DesktopLinkOpener links;
    FluidSynthPlayer music;
    // Only the first call of the callback opens the file. Later calls just show and raise the
    // window, so the same file is not opened twice.
    bool shown = false;
    FrmSplash splash(links, messages, music, [&] { resetFindWindowValues(window); }, [&] {
        window.show();
        window.raise();
        if (!shown && !fileToOpen.isEmpty())
            fileCommands.openFile(fileToOpen);
        shown = true;
    });
    splash.load();
    // Blocks until quit. The splash and window must stay alive until then, so they are locals of
    // this frame.
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Qarmel"));
    QCoreApplication::setApplicationName(QStringLiteral("qarmel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(qarmel::kVersionText));
    const QStringList arguments = argumentsOf(argc, argv);
    // value(1) gives an empty string when there is no second argument, so a bare run never indexes
    // past the end.
    if (arguments.value(1) == QLatin1String("convert"))
        return runConvert(arguments);
    if (arguments.value(1) == QLatin1String("check"))
        return runCheck(arguments);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Qarmel TI Program Editor: writes TI-89 and TI-92 Plus BASIC programs.\n\n"
        "qarmel convert IN OUT [--name NAME] [--folder FOLDER]\n"
        "  converts a program without opening a window: IN is read by its content (calculator\n"
        "  program file, Graph Link text or plain text), OUT is written by its extension\n"
        "  (.txt Graph Link text, .9xp TI-92 Plus program, .89p TI-89 program).\n\n"
        "qarmel check FILE...\n"
        "  checks programs without opening a window and prints each mistake found as\n"
        "  FILE:LINE:COLUMN: error: message (or warning:); exits with 1 when a file has an\n"
        "  error, 2 when a file cannot be read, 0 otherwise."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A program file to open."), QStringLiteral("[FILE]"));
    // parse() is used rather than process(), so errors, help and version are reported here with
    // this program's own exit codes. A bad option gives 2.
    if (!parser.parse(arguments)) {
        print(stderr, parser.errorText() + QLatin1Char('\n'));
        return 2;
    }
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("qarmel %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    // value(0) is empty when no file was given, and then the splash callback opens nothing.
    return runEditor(argc, argv, parser.positionalArguments().value(0));
}
