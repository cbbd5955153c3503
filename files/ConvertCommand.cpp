#include "ConvertCommand.h"

#include "common/Failure.h"
#include "files/Conversion.h"

#include <QCommandLineParser>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "qarmel convert: %s\n", message.toLocal8Bit().constData());
    return 1;
}

} // namespace

int runConvert(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Program name"), QStringLiteral("NAME"));
    const QCommandLineOption folder(QStringLiteral("folder"), QStringLiteral("Folder name"), QStringLiteral("FOLDER"));
    parser.addOption(name);
    parser.addOption(folder);
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    const QStringList files = parser.positionalArguments().mid(1);
    if (files.size() != 2)
        return fail(QStringLiteral("usage: qarmel convert IN OUT [--name NAME] [--folder FOLDER]"));

    QFile input(files[0]);
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(files[0], input.errorString()));
    const QByteArray bytes = input.readAll();

    qarmel::ConvertOptions options;
    if (parser.isSet(name))
        options.name = parser.value(name).toStdString();
    if (parser.isSet(folder))
        options.folder = parser.value(folder).toStdString();
    try {
        const qarmel::Conversion conversion =
            qarmel::convertProgram(bytes.toStdString(), files[0].toStdString(), files[1].toStdString(), options);
        QSaveFile output(files[1]);
        if (!output.open(QIODevice::WriteOnly)
            || output.write(conversion.bytes.data(), static_cast<qint64>(conversion.bytes.size()))
                   != static_cast<qint64>(conversion.bytes.size())
            || !output.commit())
            return fail(QStringLiteral("%1: %2").arg(files[1], output.errorString()));
        for (const std::string &warning : conversion.warnings)
            std::fprintf(stderr, "qarmel convert: warning: %s\n", warning.c_str());
    } catch (const qarmel::Failure &failure) {
        return fail(QString::fromUtf8(failure.what()));
    }
    return 0;
}
