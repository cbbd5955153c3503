// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CheckCommand.h"

#include "core/common/Failure.h"
#include "core/files/ProgramFormats.h"
#include "core/language/Checker.h"
#include "core/language/TextPosition.h"
#include "files/FileAccess.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kHasError = 1;
constexpr int kUnreadable = 2;

const char *severityName(qarmel::Severity severity)
{
    return severity == qarmel::Severity::Error ? "error" : "warning";
}

constexpr QLatin1StringView kWarningsFail("--werror");

// Prints the file's diagnostics; gives the exit code it calls for.
int checkFile(const QString &path, bool warningsFail, std::FILE *out, std::FILE *err)
{
    const QByteArray shownName = path.toLocal8Bit();
    qarmel::OpenedProgram opened;
    try {
        const std::string bytes = qarmel::readFileBytes(qarmel::localPath(path));
        opened = qarmel::readOpenedFile(QFileInfo(path).fileName().toStdString(), bytes);
    } catch (const qarmel::Failure &failure) {
        std::fprintf(err, "qarmel check: %s: %s\n", shownName.constData(), failure.what());
        return kUnreadable;
    }
    const std::string &program = opened.program.text;
    const std::vector<qarmel::Diagnostic> diagnostics = qarmel::check(program);
    std::vector<int> positions;
    for (const qarmel::Diagnostic &diagnostic : diagnostics)
        positions.push_back(diagnostic.position);
    const std::vector<qarmel::LineColumn> places = qarmel::lineColumnsOf(program, positions);
    bool hasError = false;
    for (std::size_t i = 0; i < diagnostics.size(); ++i) {
        std::fprintf(out, "%s:%d:%d: %s: %s\n", shownName.constData(), places[i].line, places[i].column,
                     severityName(diagnostics[i].severity), diagnostics[i].message.c_str());
        hasError = hasError || warningsFail || diagnostics[i].severity == qarmel::Severity::Error;
    }
    return hasError ? kHasError : 0;
}

} // namespace

int runCheck(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    QStringList files = arguments.mid(2);
    const bool warningsFail = files.removeAll(kWarningsFail) > 0;
    if (files.isEmpty()) {
        std::fputs("qarmel check: usage: qarmel check [--werror] FILE...\n", err);
        return kUnreadable;
    }
    int exitCode = 0;
    for (const QString &path : files)
        exitCode = std::max(exitCode, checkFile(path, warningsFail, out, err));
    return exitCode;
}
