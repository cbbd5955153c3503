// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/PlainText.h"
#include "core/language/Checker.h"
#include "core/language/DisplayName.h"
#include "core/language/TextPosition.h"
#include "lsp/LanguageServer.h"

#include "bench/common/CpuClock.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// The generator loop runs until the text reaches this size, so the program is at least 1 MB before
// the closing EndPrgm and the UTF-8 conversion.
constexpr std::size_t kProgramSize = 1 << 20;
// Every message names this one document, so each didChange edits the text that didOpen registered.
const QString kUri = QStringLiteral("file:///bench.ti");

// A program of ordinary lines with two mistakes (an unclosed If, a Goto without its Lbl), as the
// client's UTF-8 look-alike text.
std::string programText(std::size_t bytes)
{
    std::string program = "(n)\r\nPrgm\r\nLocal i,s\r\nIf n>0 Then\r\nGoto nowhere\r\n";
    for (int i = 0; program.size() < bytes; ++i) {
        // The label number grows with each block, so every Lbl stays unique and each block's Goto
        // finds its own label; only the opening If and the Goto to nowhere are left as mistakes.
        const std::string label = "l" + std::to_string(i);
        program += "Lbl " + label
                   + "\r\nFor i,1,n\r\n  If mod(i,3)=0 Then\r\n    s+i^2\x16s\r\n  Else\r\n"
                     "    Disp \"Value, please\",string(i)\r\n  EndIf\r\nEndFor\r\n\xA9 a note\r\nIf s>10:Goto "
                   + label + "\r\n";
    }
    return qarmel::utf8Of(program + "EndPrgm");
}

QByteArray message(const QString &method, const QJsonObject &params, int id = 0)
{
    QJsonObject object{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                       {QStringLiteral("method"), method},
                       {QStringLiteral("params"), params}};
    // With the default id of 0 no id is written, which makes the message a JSON-RPC notification;
    // only initialize passes one.
    if (id > 0)
        object[QStringLiteral("id")] = id;
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// One character typed at a line's start, or taken away again.
QByteArray oneCharacterChange(bool insert, int version)
{
    const QJsonObject start{{QStringLiteral("line"), 1000}, {QStringLiteral("character"), 0}};
    const QJsonObject end{{QStringLiteral("line"), 1000}, {QStringLiteral("character"), insert ? 0 : 1}};
    const QJsonObject change{
        {QStringLiteral("range"), QJsonObject{{QStringLiteral("start"), start}, {QStringLiteral("end"), end}}},
        {QStringLiteral("text"), insert ? QStringLiteral(" ") : QString()}};
    return message(QStringLiteral("textDocument/didChange"),
                   {{QStringLiteral("textDocument"),
                     QJsonObject{{QStringLiteral("uri"), kUri}, {QStringLiteral("version"), version}}},
                    {QStringLiteral("contentChanges"), QJsonArray{change}}});
}

// Counts the bytes of everything the server sends out, so a change can be checked for output.
// sentBytes is declared before server, so it is already zero by the time the server is built.
struct Session {
    std::size_t sentBytes = 0;
    qarmel::lsp::LanguageServer server{
        [this](const QByteArray &body) { sentBytes += static_cast<std::size_t>(body.size()); }};

    void receive(const QByteArray &body)
    {
        // The view points into body's own bytes, so body must stay alive until receive returns.
        server.receive(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    }
};

// What `qarmel check` does with the same program once its file is read: the plain-text reader,
// the checker, each mistake's line and column, the printed lines.
void checkCommandWork(const std::string &text, std::FILE *out)
{
    const std::string program = qarmel::readPlainText(text).program.text;
    const std::vector<qarmel::Diagnostic> diagnostics = qarmel::check(program);
    std::vector<int> positions;
    for (const qarmel::Diagnostic &diagnostic : diagnostics)
        positions.push_back(diagnostic.position);
    // lineColumnsOf turns all the positions in one call, and places is then read index by index
    // alongside diagnostics.
    const std::vector<qarmel::LineColumn> places = qarmel::lineColumnsOf(program, positions);
    for (std::size_t i = 0; i < diagnostics.size(); ++i)
        std::fprintf(out, "P:%d:%d: error: %s\n", places[i].line, places[i].column, diagnostics[i].message.c_str());
}

// A one-character didChange answered with the document's diagnostics, against the check
// command's work on the same program (its process start-up left out).
void BM_ChangeToDiagnostics(benchmark::State &state)
{
    const std::string text = programText(kProgramSize);
    Session session;
    session.receive(
        message(QStringLiteral("initialize"),
                {{QStringLiteral("capabilities"), QJsonObject{}},
                 {QStringLiteral("initializationOptions"), QJsonObject{{QStringLiteral("diagnosticDelay"), 0}}}},
                1));
    // glibc's count of bytes in allocated chunks. Its growth across didOpen and the first check is
    // the memory the server holds for the document.
    const std::size_t before = mallinfo2().uordblks;
    session.receive(message(
        QStringLiteral("textDocument/didOpen"),
        {{QStringLiteral("textDocument"), QJsonObject{{QStringLiteral("uri"), kUri},
                                                      {QStringLiteral("languageId"), QStringLiteral("ti68k-basic")},
                                                      {QStringLiteral("version"), 1},
                                                      {QStringLiteral("text"), QString::fromStdString(text)}}}}));
    // Runs the pending check at once instead of through a pause timer, with the delay already set
    // to 0 at initialize.
    session.server.checkPendingDocuments();
    const std::size_t held = mallinfo2().uordblks - before;
    // Lines are still formatted and written, but nothing reaches a terminal.
    std::FILE *out = std::fopen("/dev/null", "w");
    CpuClock::duration lspTime{};
    CpuClock::duration checkTime{};
    int version = 1;
    for (auto _ : state) {
        // version starts at 1. The first change inserts and is sent as version 2, the second
        // removes and is sent as version 3, and so on, so the text comes back to its starting
        // state after every two iterations.
        const QByteArray change = oneCharacterChange(version % 2 == 1, version + 1);
        ++version;
        const auto start = CpuClock::now();
        checkCommandWork(text, out);
        const auto checked = CpuClock::now();
        const std::size_t sent = session.sentBytes;
        session.receive(change);
        session.server.checkPendingDocuments();
        lspTime += CpuClock::now() - checked;
        checkTime += checked - start;
        // If sentBytes has not grown, the server published nothing, and the time measured for that
        // change means nothing.
        if (session.sentBytes == sent)
            state.SkipWithError("no diagnostics were published");
    }
    std::fclose(out);
    state.counters["vs_check_command"] =
        std::chrono::duration<double>(lspTime).count() / std::chrono::duration<double>(checkTime).count();
    // For example, 8 MB held for a 1 MB text gives 8.
    state.counters["memory_vs_program"] = static_cast<double>(held) / static_cast<double>(text.size());
}
BENCHMARK(BM_ChangeToDiagnostics)->Unit(benchmark::kMillisecond);

} // namespace

// The server's pause timers need an application object.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Called after the application object exists, and then reads the benchmark's own flags from
    // the command line.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
