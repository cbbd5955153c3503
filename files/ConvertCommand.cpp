#include "files/ConvertCommand.h"

#include "core/common/Failure.h"
#include "core/files/Conversion.h"
#include "files/FileAccess.h"

#include <QCommandLineParser>

#include <new>

namespace {

int fail(std::FILE *errors, const QString &message)
{
    std::fprintf(errors, "qarmel convert: %s\n", message.toLocal8Bit().constData());
    return 1;
}

// Reads IN, converts it and writes OUT; throws Failure naming the file at fault.
void convert(const QString &in, const QString &out, const qarmel::ConvertOptions &options, std::FILE *errors)
{
    std::string bytes;
    try {
        bytes = qarmel::readFileBytes(qarmel::localPath(in));
    } catch (const qarmel::Failure &failure) {
        throw qarmel::Failure(QStringLiteral("%1: %2").arg(in, QString::fromUtf8(failure.what())).toStdString());
    }
    const qarmel::Conversion conversion =
        qarmel::convertProgram(bytes, qarmel::localPath(in), qarmel::localPath(out), options);
    try {
        qarmel::replaceFileBytes(qarmel::localPath(out), conversion.bytes);
    } catch (const qarmel::Failure &failure) {
        throw qarmel::Failure(QStringLiteral("%1: %2").arg(out, QString::fromUtf8(failure.what())).toStdString());
    }
    for (const std::string &warning : conversion.warnings)
        std::fprintf(errors, "qarmel convert: warning: %s\n", warning.c_str());
}

} // namespace

int runConvert(const QStringList &arguments, std::FILE *errors)
{
    QCommandLineParser parser;
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Program name"), QStringLiteral("NAME"));
    const QCommandLineOption folder(QStringLiteral("folder"), QStringLiteral("Folder name"), QStringLiteral("FOLDER"));
    parser.addOption(name);
    parser.addOption(folder);
    if (!parser.parse(arguments))
        return fail(errors, parser.errorText());
    const QStringList files = parser.positionalArguments().mid(1);
    if (files.size() != 2)
        return fail(errors, QStringLiteral("usage: ") + QLatin1StringView(kConvertUsage));

    qarmel::ConvertOptions options;
    if (parser.isSet(name))
        options.name = parser.value(name).toStdString();
    if (parser.isSet(folder))
        options.folder = parser.value(folder).toStdString();
    // Whatever goes wrong ends in a message and a failed exit, never in an abort.
    try {
        convert(files[0], files[1], options, errors);
    } catch (const qarmel::Failure &failure) {
        return fail(errors, QString::fromUtf8(failure.what()));
    } catch (const std::bad_alloc &) {
        return fail(errors, QString::fromUtf8(qarmel::kOutOfMemoryMessage));
    } catch (const std::exception &failure) {
        return fail(errors,
                    QStringLiteral("%1 (%2).")
                        .arg(QString::fromUtf8(qarmel::kUnexpectedFailureMessage), QString::fromUtf8(failure.what())));
    } catch (...) {
        return fail(errors, QString::fromUtf8(qarmel::kUnexpectedFailureMessage) + QLatin1Char('.'));
    }
    return 0;
}
