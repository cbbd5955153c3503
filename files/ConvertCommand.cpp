// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ConvertCommand.h"

#include "core/common/Failure.h"
#include "core/files/Conversion.h"
#include "core/files/ProgramFormats.h"
#include "files/FileAccess.h"
#include "files/ListCommand.h"

#include <QDir>
#include <QFileInfo>

#include <QCommandLineParser>

#include <new>
#include <optional>

namespace {

int fail(std::FILE *errors, const QString &message)
{
    // Always returns 1, so callers can return its result as the exit code.
    std::fprintf(errors, "qarmel convert: %s\n", message.toLocal8Bit().constData());
    return 1;
}

[[noreturn]] void failAbout(const QString &file, const qarmel::Failure &failure)
{
    // Rethrows with the file name in front, for example "out.txt: <reason>", so the message says
    // which side of the conversion failed.
    throw qarmel::Failure(QStringLiteral("%1: %2").arg(file, QString::fromUtf8(failure.what())).toStdString());
}

void write(const QString &out, const qarmel::Conversion &conversion, std::FILE *errors)
{
    try {
        qarmel::replaceFileBytes(qarmel::localPath(out), conversion.bytes);
    } catch (const qarmel::Failure &failure) {
        failAbout(out, failure);
    }
    // Warnings are printed only after the bytes were written; a write failure throws before
    // reaching them.
    for (const std::string &warning : conversion.warnings)
        std::fprintf(errors, "qarmel convert: warning: %s: %s\n", out.toLocal8Bit().constData(), warning.c_str());
}

// A group goes into a folder: OUT ends with a separator or is a folder, or a variable is picked.
bool convertsIntoFolder(const QString &out, const std::optional<std::string> &pick)
{
    // Picking a variable is enough on its own. For example, "convert g.89g out --var main\prog"
    // writes into the folder out even without a trailing slash.
    return pick || out.endsWith(QLatin1Char('/')) || QFileInfo(out).isDir();
}

// Writes each program and function of the group IN into the folder OUT; a member that cannot be
// converted is reported by name and the others are still written. Returns whether all were.
bool convertGroup(const QString &in, const std::string &bytes, const QString &out,
                  const std::optional<std::string> &pick, std::FILE *errors)
{
    std::vector<qarmel::GroupMemberConversion> members;
    try {
        // A failure of the group as a whole is named after the input file.
        members = qarmel::convertGroup(bytes, pick);
    } catch (const qarmel::Failure &failure) {
        failAbout(in, failure);
    }
    // mkpath also makes missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(out))
        throw qarmel::Failure(QStringLiteral("%1: the folder cannot be made").arg(out).toStdString());
    bool whole = true;
    for (const qarmel::GroupMemberConversion &member : members) {
        // A member with a problem is reported by its qualified name and skipped; whole turns false
        // so the exit code becomes 1.
        if (!member.problem.empty()) {
            std::fprintf(errors, "qarmel convert: %s: %s: %s\n", in.toLocal8Bit().constData(),
                         qarmel::glyphText(member.qualifiedName).toLocal8Bit().constData(), member.problem.c_str());
            whole = false;
            continue;
        }
        // A write failure throws out of the loop, so members after it are not written.
        write(QDir(out).filePath(QString::fromStdU16String(member.fileName)), member.conversion, errors);
    }
    return whole;
}

// Reads IN, converts it and writes OUT; throws Failure naming the file at fault. Returns whether
// every program was written.
bool convert(const QString &in, const QString &out, const qarmel::ConvertOptions &options,
             const std::optional<std::string> &pick, std::FILE *errors)
{
    std::string bytes;
    try {
        bytes = qarmel::readFileBytes(qarmel::localPath(in));
    } catch (const qarmel::Failure &failure) {
        failAbout(in, failure);
    }
    // The folder decision comes before the output-format check, so a folder path needs no known
    // extension.
    if (convertsIntoFolder(out, pick))
        return convertGroup(in, bytes, out, pick, errors);
    try {
        // The result is discarded. The call only makes an unknown OUT extension fail early, named
        // after OUT, before any conversion work.
        qarmel::outputFormatOf(out.toStdString());
    } catch (const qarmel::Failure &failure) {
        failAbout(out, failure);
    }
    qarmel::Conversion conversion;
    try {
        // Conversion failures are named after IN, since the input could not be converted.
        conversion = qarmel::convertProgram(bytes, qarmel::localPath(in), qarmel::localPath(out), options);
    } catch (const qarmel::Failure &failure) {
        failAbout(in, failure);
    }
    write(out, conversion, errors);
    return true;
}

} // namespace

int runConvert(const QStringList &arguments, std::FILE *errors)
{
    QCommandLineParser parser;
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Program name"), QStringLiteral("NAME"));
    const QCommandLineOption folder(QStringLiteral("folder"), QStringLiteral("Folder name"), QStringLiteral("FOLDER"));
    parser.addOption(name);
    parser.addOption(folder);
    const QCommandLineOption variable(QStringLiteral("var"), QStringLiteral("Variable of a group"),
                                      QStringLiteral("FOLDER\\NAME"));
    parser.addOption(variable);
    // parse, unlike process, does not exit the application on a bad option; its error text becomes
    // the message and exit code 1.
    if (!parser.parse(arguments))
        return fail(errors, parser.errorText());
    // parse treats arguments[0] as the application name, so the positional arguments start with
    // the command word, which mid(1) drops.
    const QStringList files = parser.positionalArguments().mid(1);
    // Exactly IN and OUT are required. Otherwise both usage lines are printed, the second indented
    // under the first.
    if (files.size() != 2)
        return fail(errors, QStringLiteral("usage: ") + QLatin1StringView(kConvertUsage) + QStringLiteral("\n       ")
                                + QLatin1StringView(kConvertGroupUsage));

    qarmel::ConvertOptions options;
    // Options left unset keep ConvertOptions' defaults.
    if (parser.isSet(name))
        options.name = parser.value(name).toStdString();
    if (parser.isSet(folder))
        options.folder = parser.value(folder).toStdString();
    // Whatever goes wrong ends in a message and a failed exit, never in an abort.
    try {
        std::optional<std::string> pick;
        if (parser.isSet(variable))
            pick = parser.value(variable).toStdString();
        // false means a group conversion left out at least one member; the members that did
        // convert are already written.
        if (!convert(files[0], files[1], options, pick, errors))
            return 1;
    } catch (const qarmel::Failure &failure) {
        // Failure messages already name the file at fault, through failAbout.
        return fail(errors, QString::fromUtf8(failure.what()));
    } catch (const std::bad_alloc &) {
        // std::bad_alloc is caught before std::exception, which it derives from; in the reverse
        // order this handler would never be reached.
        return fail(errors, QString::fromUtf8(qarmel::kOutOfMemoryMessage));
    } catch (const std::exception &failure) {
        return fail(errors,
                    QStringLiteral("%1 (%2).")
                        .arg(QString::fromUtf8(qarmel::kUnexpectedFailureMessage), QString::fromUtf8(failure.what())));
    } catch (...) {
        // Anything not derived from std::exception still ends in a message and exit code 1.
        return fail(errors, QString::fromUtf8(qarmel::kUnexpectedFailureMessage) + QLatin1Char('.'));
    }
    return 0;
}
