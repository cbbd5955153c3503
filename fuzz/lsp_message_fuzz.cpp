// SPDX-License-Identifier: GPL-3.0-or-later
#include "lsp/Framing.h"
#include "lsp/LanguageServer.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <string_view>

// The language server's input as a client may send it: bytes in pieces of any size. The first
// byte picks the piece size, so that headers and bodies are also cut in every place.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = 1 + data[0] % 64;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    std::size_t sent = 0;
    qarmel::lsp::LanguageServer server([&](const QByteArray &body) { sent += static_cast<std::size_t>(body.size()); });
    qarmel::lsp::MessageReader reader;
    for (std::size_t at = 0; at < bytes.size() && !server.exited(); at += piece) {
        reader.append(bytes.substr(at, piece));
        while (const auto frame = reader.next()) {
            if (frame->error.empty())
                server.receive(frame->body);
            else
                server.receiveFault(frame->error);
        }
        // What the reader holds stays bounded by one header and one body.
        if (reader.pending() > qarmel::lsp::kLongestHeader + qarmel::lsp::kLongestBody + piece)
            std::abort();
    }
    server.checkPendingDocuments();
    return 0;
}
