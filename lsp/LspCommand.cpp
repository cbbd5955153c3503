#include "lsp/LspCommand.h"

#include "lsp/Framing.h"
#include "lsp/LanguageServer.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

constexpr std::size_t kReadSize = 1 << 16;

void writeAll(const std::string &bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

// Reads what standard input has and hands each whole message to the server; false at its end.
bool readInput(qarmel::lsp::MessageReader &reader, qarmel::lsp::LanguageServer &server)
{
    char buffer[kReadSize];
    ssize_t count = 0;
    do {
        count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    } while (count < 0 && errno == EINTR);
    if (count <= 0)
        return false;
    reader.append(std::string_view(buffer, static_cast<std::size_t>(count)));
    while (!server.exited()) {
        const std::optional<qarmel::lsp::Frame> frame = reader.next();
        if (!frame)
            break;
        if (frame->error.empty())
            server.receive(frame->body);
        else
            server.receiveFault(frame->error);
    }
    return !server.exited();
}

} // namespace

int runLsp(const QStringList &)
{
    int argc = 1;
    char name[] = "qarmel";
    char *argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    qarmel::lsp::LanguageServer server([](const QByteArray &body) {
        writeAll(qarmel::lsp::framed(std::string_view(body.constData(), static_cast<std::size_t>(body.size()))));
    });
    qarmel::lsp::MessageReader reader;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        if (!readInput(reader, server)) {
            input.setEnabled(false);
            QCoreApplication::exit(server.exitCode());
        }
    });
    return QCoreApplication::exec();
}
