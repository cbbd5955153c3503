// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lsp/TextDocument.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <string_view>

// The protocol's state machine: reads each message's JSON, answers requests, keeps the open
// documents and publishes their diagnostics once typing pauses. Transport-free: it is handed
// message bodies and hands back the bodies to send.
namespace qarmel::lsp {

class LanguageServer : public QObject {
public:
    using Send = std::function<void(const QByteArray &body)>;

    // The pause after a change before a document is checked, unless the client's
    // initializationOptions name another ("diagnosticDelay", milliseconds).
    static constexpr int kDefaultDiagnosticDelay = 200;

    explicit LanguageServer(Send send);
    ~LanguageServer() override;

    void receive(std::string_view body);
    // Bytes that framed no message: answered as a parse error.
    void receiveFault(std::string_view why);

    // Checks the documents whose pause is still running, at once.
    void checkPendingDocuments();

    bool exited() const { return m_exited; }
    // The protocol's exit code: 0 after shutdown, else 1.
    int exitCode() const { return m_shutDown ? 0 : 1; }

private:
    struct OpenDocument {
        TextDocument document;
        std::unique_ptr<QTimer> pause;
    };

    void dispatch(const QJsonObject &message);
    QJsonValue answer(const QString &method, const QJsonObject &params);
    void notice(const QString &method, const QJsonObject &params);
    QJsonObject initialize(const QJsonObject &params);

    void open(const QJsonObject &params);
    void change(const QJsonObject &params);
    void close(const QJsonObject &params);
    void scheduleCheck(const QString &uri);
    void publish(const QString &uri, const QJsonArray &diagnostics);

    const OpenDocument &documentOf(const QJsonObject &params) const;

    void send(const QJsonObject &message);
    void sendError(const QJsonValue &id, int code, const QString &message);

    Send m_send;
    std::map<QString, OpenDocument> m_documents;
    PositionEncoding m_encoding = PositionEncoding::Utf16;
    int m_diagnosticDelay = kDefaultDiagnosticDelay;
    bool m_initialized = false;
    bool m_shutDown = false;
    bool m_exited = false;
};

} // namespace qarmel::lsp
