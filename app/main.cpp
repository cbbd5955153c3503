#include "Clipboard.h"
#include "FileDialogs.h"
#include "FrmMain.h"
#include "KeyboardLocks.h"
#include "MessageBoxes.h"
#include "Version.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

int runEditor(int argc, char **argv)
{
    QApplication app(argc, argv);
    auto locks = systemKeyboardLocks();
    QtClipboard clipboard;
    QtMessageBoxes messages;
    QtFileDialogs files;
    FrmMain window(Platform{&messages, &files, &clipboard, locks.get()});
    QObject::connect(&window, &FrmMain::programEnded, &app, &QApplication::quit);
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("qarmel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(qarmel::kVersionText));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Qarmel TI Program Editor: writes TI-89 and TI-92 Plus BASIC programs."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(argumentsOf(argc, argv))) {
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
    return runEditor(argc, argv);
}
