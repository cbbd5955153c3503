// SPDX-License-Identifier: GPL-3.0-or-later
#include "lsp/LspCommand.h"

#include "lsp/Framing.h"
#include "lsp/LanguageServer.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

constexpr std::size_t kReadSize = 1 << 16;

// False when the client no longer reads.
bool writeAll(const std::string &bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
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
    if (::fcntl(STDIN_FILENO, F_GETFD) < 0) {
        std::fputs("qarmel lsp: standard input is closed\n", stderr);
        return 1;
    }
    // A client that stops reading ends the server through a failed write, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    int argc = 1;
    char name[] = "qarmel";
    char *argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    qarmel::lsp::LanguageServer server([](const QByteArray &body) {
        if (!writeAll(qarmel::lsp::framed(std::string_view(body.constData(), static_cast<std::size_t>(body.size())))))
            QCoreApplication::exit(1);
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
