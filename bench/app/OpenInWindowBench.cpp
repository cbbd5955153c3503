// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a 64 KB program file in the real window, against a plain read of the same file.
#include "app/FrmMain.h"
#include "app/ProgramTextArea.h"
#include "bench/common/SampleProgram.h"
#include "core/files/ProgramFormats.h"
#include "files/FileCommands.h"
#include "files/FilesFeature.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "platform/KeyboardLocks.h"
#include "platform/MessageBoxes.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The sample is 20 characters shorter than this, which leaves room for the 19-character Prgm
// wrapper added below.
constexpr int kProgramSize = 64 * 1024;

struct SavedProgram {
    // dir is declared before path, so the temporary folder exists before its file path is taken. A
    // member's initializer follows declaration order.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("bench.9xp"));

    SavedProgram()
    {
        std::string text = "()\r\nPrgm\r\n" + sampleProgram(kProgramSize - 20) + "\r\nEndPrgm";
        const std::string bytes = qarmel::programFileBytes(qarmel::OutputFormat::Ti92PlusProgram,
                                                           {text, "bench", "main"}, path.toStdU16String());
        QFile file(path);
        // The open and write are not checked here. The length check after the timed loop reports a
        // program that did not arrive.
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
};

void BM_BaselineReadFile(benchmark::State &state)
{
    // The temporary folder and its file are removed when saved goes out of scope at the end of the
    // benchmark.
    const SavedProgram saved;
    for (auto _ : state) {
        QFile file(saved.path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(BM_BaselineReadFile);

void BM_OpenInWindow(benchmark::State &state)
{
    const SavedProgram saved;
    QtMessageBoxes messages;
    QtFileDialogs dialogs;
    QtClipboard clipboard;
    OwnKeyboardLocks locks;
    // The recent-files list goes to a settings file of the run's own, not the user's.
    const QTemporaryDir settingsFolder;
    QSettings settings(settingsFolder.filePath(QStringLiteral("qarmel.conf")), QSettings::IniFormat);
    FrmMain window(Platform{&messages, &dialogs, &clipboard, &locks, &settings});
    FileCommands &files = installFiles(window);
    // Each iteration opens the same file again into the same window, so only the repeated open is
    // timed.
    for (auto _ : state)
        files.openFile(saved.path);
    // After the loop, the window's program must be at least as long as the text written, or the
    // run is marked as failed.
    if (window.Txt().programLength() < kProgramSize - 20)
        state.SkipWithError("the program did not open");
}
BENCHMARK(BM_OpenInWindow);

} // namespace
