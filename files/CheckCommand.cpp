// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CheckCommand.h"

#include "core/common/Failure.h"
#include "core/files/ProgramFormats.h"
#include "core/files/VariableFile.h"
#include "core/files/VariableListing.h"
#include "core/language/Checker.h"
#include "core/language/TextPosition.h"
#include "files/FileAccess.h"
#include "files/ListCommand.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The codes are ordered by severity, so taking the maximum over files or programs keeps the worst:
// 2 over 1 over 0.
constexpr int kHasError = 1;
constexpr int kUnreadable = 2;

const char *severityName(qarmel::Severity severity)
{
    // Any severity other than Error prints as "warning".
    return severity == qarmel::Severity::Error ? "error" : "warning";
}

// Matched only as a whole argument; removeAll accepts it in any position among the files.
constexpr QLatin1StringView kWarningsFail("--werror");

// Prints a program's diagnostics, each naming `shownName`; gives the exit code they call for.
int checkProgram(const QByteArray &shownName, const std::string &program, bool warningsFail, std::FILE *out)
{
    const std::vector<qarmel::Diagnostic> diagnostics = qarmel::check(program);
    // All positions are gathered first so lineColumnsOf converts them in one call. places[i] is
    // then read as the place of diagnostics[i], in the same order.
    std::vector<int> positions;
    for (const qarmel::Diagnostic &diagnostic : diagnostics)
        positions.push_back(diagnostic.position);
    const std::vector<qarmel::LineColumn> places = qarmel::lineColumnsOf(program, positions);
    bool hasError = false;
    for (std::size_t i = 0; i < diagnostics.size(); ++i) {
        std::fprintf(out, "%s:%d:%d: %s: %s\n", shownName.constData(), places[i].line, places[i].column,
                     severityName(diagnostics[i].severity), diagnostics[i].message.c_str());
        // With --werror any diagnostic counts. For example, a single warning gives exit code 1
        // instead of 0.
        hasError = hasError || warningsFail || diagnostics[i].severity == qarmel::Severity::Error;
    }
    return hasError ? kHasError : 0;
}

// The variables of a group file; none for a file of one program (or no variable file at all).
std::vector<qarmel::VariableListing> groupVariables(const std::string &bytes)
{
    // Bytes without the variable-file signature give an empty result, and checkFile reads them as
    // a single program.
    if (!qarmel::hasVariableFileSignature(bytes))
        return {};
    std::vector<qarmel::VariableListing> listing = qarmel::listVariables(bytes);
    // A listing of one variable is treated like a single-program file: the empty result sends
    // checkFile to readOpenedFile.
    return listing.size() > 1 ? listing : std::vector<qarmel::VariableListing>{};
}

// Checks each program and function of a group, its findings named FILE(folder\name); a variable
// that cannot be read is reported by that name and the others are still checked.
int checkGroup(const QString &path, const std::string &bytes, const std::vector<qarmel::VariableListing> &group,
               bool warningsFail, std::FILE *out, std::FILE *err)
{
    int exitCode = 0;
    bool anyProgram = false;
    for (const qarmel::VariableListing &variable : group) {
        // Other variable types in the group are skipped silently and do not count toward
        // anyProgram.
        if (variable.entry.type != qarmel::kProgramType && variable.entry.type != qarmel::kFunctionType)
            continue;
        anyProgram = true;
        // For example, variable prog in folder main of g.89g is shown as "g.89g(main\prog)". The
        // names go through glyphText before being joined.
        const QByteArray shownName =
            QStringLiteral("%1(%2\\%3)")
                .arg(path, qarmel::glyphText(variable.entry.folder), qarmel::glyphText(variable.entry.name))
                .toLocal8Bit();
        try {
            const qarmel::OpenedProgram opened = qarmel::readVariable(bytes, variable.entry);
            exitCode = std::max(exitCode, checkProgram(shownName, opened.program.text, warningsFail, out));
        } catch (const qarmel::Failure &failure) {
            std::fprintf(err, "qarmel check: %s: %s\n", shownName.constData(), failure.what());
            // Later programs are still merged with std::max, so this 2 cannot be lowered by a
            // clean program after it.
            exitCode = kUnreadable;
        }
    }
    // A group that held only other variable types is reported as unreadable rather than as clean.
    if (!anyProgram) {
        std::fprintf(err, "qarmel check: %s: This group holds no program or function.\n",
                     path.toLocal8Bit().constData());
        return kUnreadable;
    }
    return exitCode;
}

// Prints the file's diagnostics; gives the exit code it calls for.
int checkFile(const QString &path, bool warningsFail, std::FILE *out, std::FILE *err)
{
    const QByteArray shownName = path.toLocal8Bit();
    qarmel::OpenedProgram opened;
    try {
        const std::string bytes = qarmel::readFileBytes(qarmel::localPath(path));
        // When the file is a group, its members are checked on their own and the single-program
        // reading below is skipped.
        if (const auto group = groupVariables(bytes); !group.empty())
            return checkGroup(path, bytes, group, warningsFail, out, err);
        // Only the file name, without its folders, is passed along with the bytes.
        opened = qarmel::readOpenedFile(QFileInfo(path).fileName().toStdString(), bytes);
    } catch (const qarmel::Failure &failure) {
        std::fprintf(err, "qarmel check: %s: %s\n", shownName.constData(), failure.what());
        return kUnreadable;
    }
    // Reached only after reading succeeded; the diagnostics decide between 0 and 1.
    return checkProgram(shownName, opened.program.text, warningsFail, out);
}

} // namespace

int runCheck(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    // The first two entries are the executable and the command word.
    QStringList files = arguments.mid(2);
    const bool warningsFail = files.removeAll(kWarningsFail) > 0;
    if (files.isEmpty()) {
        std::fputs("qarmel check: usage: qarmel check [--werror] FILE...\n", err);
        return kUnreadable;
    }
    int exitCode = 0;
    // Every file is checked even after one fails, and std::max keeps the worst code across them.
    for (const QString &path : files)
        exitCode = std::max(exitCode, checkFile(path, warningsFail, out, err));
    return exitCode;
}
