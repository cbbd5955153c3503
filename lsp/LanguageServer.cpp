// SPDX-License-Identifier: GPL-3.0-or-later
#include "lsp/LanguageServer.h"

#include "Version.h"
#include "lsp/Diagnostics.h"
#include "lsp/Json.h"
#include "lsp/LanguageFeatures.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <algorithm>

namespace qarmel::lsp {
namespace {

// The protocol's error codes.
enum ErrorCode {
    // These are the JSON-RPC error codes, which go into an error response's "code";
    // kServerNotInitialized is the protocol's code for a request that arrives before initialize.
    kParseError = -32700,
    kInvalidRequest = -32600,
    kMethodNotFound = -32601,
    kInvalidParams = -32602,
    kServerNotInitialized = -32002,
};

// This is the upper bound, in milliseconds, for the client's diagnosticDelay option: initialize
// clamps the option to 0..10000, so a client asking for 60000 waits 10 seconds and one asking for
// -5 is checked at once.
constexpr int kLongestDiagnosticDelay = 10000;

// A request the server cannot answer with a result.
struct RequestError {
    int code;
    QString message;
};

// Every key passed here is an ASCII literal, so reading it as Latin-1 gives the same QString.
QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// A missing member and a member of another type are both rejected with kInvalidParams, so handlers
// need not check for null.
QJsonObject objectAt(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(key(name));
    if (!value.isObject())
        throw RequestError{kInvalidParams,
                           QStringLiteral("The parameter %1 is missing or not an object.").arg(key(name))};
    return value.toObject();
}

// This works like objectAt, for string members such as "uri" and "text".
QString stringAt(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(key(name));
    if (!value.isString())
        throw RequestError{kInvalidParams,
                           QStringLiteral("The parameter %1 is missing or not a string.").arg(key(name))};
    return value.toString();
}

// Reads params.textDocument.uri; a missing level at either depth throws kInvalidParams.
QString uriOf(const QJsonObject &params)
{
    return stringAt(objectAt(params, "textDocument"), "uri");
}

// positionFrom turns the params' "position" object into a Position; a missing or non-object
// "position" throws first.
Position positionOf(const QJsonObject &params)
{
    return positionFrom(objectAt(params, "position"));
}

// The text of a document is kept as UTF-8 bytes, which toStdString produces from the QString.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString nameOfUri(const QString &uri)
{
    const QString name = QFileInfo(QUrl(uri).path()).completeBaseName();
    return name.isEmpty() ? QStringLiteral("program") : name;
}

// UTF-8 is chosen only when the client lists "utf-8" in general.positionEncodings; otherwise
// UTF-16, the protocol's default. Missing levels read as empty objects and arrays, so nothing here
// throws.
PositionEncoding encodingOffered(const QJsonObject &capabilities)
{
    const QJsonArray offered = capabilities.value(key("general")).toObject().value(key("positionEncodings")).toArray();
    return offered.contains(QStringLiteral("utf-8")) ? PositionEncoding::Utf8 : PositionEncoding::Utf16;
}

// "change" 2 is incremental sync, so didChange carries ranged edits that change() applies one by
// one; the trigger characters space and comma open completion after Goto and after a menu item's
// comma.
QJsonObject serverCapabilities(PositionEncoding encoding)
{
    return {
        {key("positionEncoding"),
         encoding == PositionEncoding::Utf8 ? QStringLiteral("utf-8") : QStringLiteral("utf-16")},
        {key("textDocumentSync"), QJsonObject{{key("openClose"), true}, {key("change"), 2}}},
        {key("hoverProvider"), true},
        {key("completionProvider"),
         QJsonObject{{key("triggerCharacters"), QJsonArray{QStringLiteral(" "), QStringLiteral(",")}}}},
        {key("documentSymbolProvider"), true},
        {key("definitionProvider"), true},
        {key("referencesProvider"), true},
        {key("documentFormattingProvider"), true},
        {key("foldingRangeProvider"), true},
    };
}

} // namespace

LanguageServer::LanguageServer(Send send) : m_send(std::move(send)) {}

LanguageServer::~LanguageServer() = default;

// fromRawData wraps the body without copying it, which holds because the parse finishes before
// receive returns. A body that is no JSON, or no object, gets an error with a null id, since no id
// could be read from it.
void LanguageServer::receive(std::string_view body)
{
    QJsonParseError error;
    const QJsonDocument json =
        QJsonDocument::fromJson(QByteArray::fromRawData(body.data(), static_cast<qsizetype>(body.size())), &error);
    if (error.error != QJsonParseError::NoError)
        return sendError(QJsonValue::Null, kParseError,
                         QStringLiteral("The message is no JSON: %1.").arg(error.errorString()));
    if (!json.isObject())
        return sendError(QJsonValue::Null, kInvalidRequest, QStringLiteral("The message is not a JSON object."));
    dispatch(json.object());
}

// The framing layer could not cut a message out of the bytes, so there is no id to answer and the
// error goes out with a null id.
void LanguageServer::receiveFault(std::string_view why)
{
    sendError(QJsonValue::Null, kParseError, qString(why));
}

// A message is a request when it has a method and an id, a notification when it has a method and
// no id, and a response when it has no method but an id and a result or error. A missing "params"
// reads as an empty object, so the handlers' own reads fail with kInvalidParams instead of
// crashing.
void LanguageServer::dispatch(const QJsonObject &message)
{
    const QJsonValue method = message.value(key("method"));
    const bool hasId = message.contains(key("id"));
    const QJsonValue id = message.value(key("id"));
    if (!method.isString()) {
        // A response to a request of ours (the server sends none), or no message at all.
        if (!hasId || !(message.contains(key("result")) || message.contains(key("error"))))
            sendError(hasId ? id : QJsonValue::Null, kInvalidRequest, QStringLiteral("The message has no method."));
        return;
    }
    // JSON-RPC allows only a number or a string as an id, so a null or object id is refused, and
    // the refusal itself carries a null id.
    if (hasId && !id.isString() && !id.isDouble())
        return sendError(QJsonValue::Null, kInvalidRequest, QStringLiteral("A request's id is a number or a string."));
    const QJsonValue paramsValue = message.value(key("params"));
    const QJsonObject params = paramsValue.toObject();
    // open, change and close read their parameters with objectAt and stringAt, which may throw;
    // the catch below ends that notification there.
    if (!hasId) {
        try {
            notice(method.toString(), params);
        } catch (const RequestError &) {
            // A notification gets no answer, not even an error.
        }
        return;
    }
    // The result is computed inside the message's initializer, so a throwing answer sends only the
    // error response and never a partial result.
    try {
        send({{key("jsonrpc"), QStringLiteral("2.0")},
              {key("id"), id},
              {key("result"), answer(method.toString(), params)}});
    } catch (const RequestError &error) {
        sendError(id, error.code, error.message);
    }
}

// The checks run in a fixed order: initialize is tested first so that the first one passes and a
// second is refused, and every other request waits for it. After shutdown every request is
// refused, a repeated shutdown included.
QJsonValue LanguageServer::answer(const QString &method, const QJsonObject &params)
{
    if (method == QLatin1String("initialize")) {
        if (m_initialized)
            throw RequestError{kInvalidRequest, QStringLiteral("The server is initialized already.")};
        return initialize(params);
    }
    if (!m_initialized)
        throw RequestError{kServerNotInitialized, QStringLiteral("The server is not initialized yet.")};
    if (m_shutDown)
        throw RequestError{kInvalidRequest, QStringLiteral("The server is shut down; only exit is left.")};
    if (method == QLatin1String("shutdown")) {
        m_shutDown = true;
        return QJsonValue::Null;
    }
    using Handler = QJsonValue (*)(const OpenDocument &, const QString &uri, const QJsonObject &params);
    // The table is built once on first use. The lambdas capture nothing, so they convert to plain
    // function pointers; each one receives the open document, its URI and the raw params.
    static const std::map<QString, Handler> handlers = {
        {QStringLiteral("textDocument/hover"),
         [](const OpenDocument &open, const QString &, const QJsonObject &params) {
             return hoverAt(open.document, positionOf(params));
         }},
        {QStringLiteral("textDocument/completion"),
         [](const OpenDocument &open, const QString &, const QJsonObject &params) {
             return completionAt(open.document, positionOf(params));
         }},
        {QStringLiteral("textDocument/documentSymbol"),
         [](const OpenDocument &open, const QString &uri, const QJsonObject &) {
             return documentSymbols(open.document, nameOfUri(uri));
         }},
        {QStringLiteral("textDocument/definition"),
         [](const OpenDocument &open, const QString &uri, const QJsonObject &params) {
             return labelDefinition(open.document, positionOf(params), uri);
         }},
        {QStringLiteral("textDocument/references"),
         [](const OpenDocument &open, const QString &uri, const QJsonObject &params) {
             // A missing context or flag reads as false, so by default only the uses of the label
             // are returned.
             const bool withDeclaration =
                 params.value(key("context")).toObject().value(key("includeDeclaration")).toBool();
             return labelReferences(open.document, positionOf(params), uri, withDeclaration);
         }},
        {QStringLiteral("textDocument/formatting"),
         [](const OpenDocument &open, const QString &, const QJsonObject &) { return formattingEdits(open.document); }},
        {QStringLiteral("textDocument/foldingRange"),
         [](const OpenDocument &open, const QString &, const QJsonObject &) { return foldingRanges(open.document); }},
    };
    const auto handler = handlers.find(method);
    if (handler == handlers.end())
        throw RequestError{kMethodNotFound, QStringLiteral("The server does not know the method %1.").arg(method)};
    // documentOf throws kInvalidParams for a URI that was never opened, so every handler above can
    // rely on an open document.
    return handler->second(documentOf(params), uriOf(params), params);
}

// exit is taken in any state, even before initialize; exitCode then reports 1 unless shutdown came
// first. Other notifications before initialize or after shutdown, and unknown methods, are dropped
// without an answer.
void LanguageServer::notice(const QString &method, const QJsonObject &params)
{
    if (method == QLatin1String("exit")) {
        m_exited = true;
        return;
    }
    if (!m_initialized || m_shutDown)
        return;
    if (method == QLatin1String("textDocument/didOpen"))
        open(params);
    else if (method == QLatin1String("textDocument/didChange"))
        change(params);
    else if (method == QLatin1String("textDocument/didClose"))
        close(params);
}

// The encoding is fixed here and handed to each TextDocument when it is opened, so every position
// the server reads or writes afterwards uses it.
QJsonObject LanguageServer::initialize(const QJsonObject &params)
{
    m_initialized = true;
    m_encoding = encodingOffered(params.value(key("capabilities")).toObject());
    const QJsonValue delay = params.value(key("initializationOptions")).toObject().value(key("diagnosticDelay"));
    // A non-numeric diagnosticDelay keeps the default; a number is clamped, so 25000 becomes 10000
    // and -5 becomes 0.
    if (delay.isDouble())
        m_diagnosticDelay = std::clamp(delay.toInt(), 0, kLongestDiagnosticDelay);
    return {{key("capabilities"), serverCapabilities(m_encoding)},
            {key("serverInfo"), QJsonObject{{key("name"), QStringLiteral("qarmel")},
                                            {key("version"), QString::fromLatin1(qarmel::kVersionText)}}}};
}

// insert_or_assign replaces a document opened again under the same URI together with its timer.
// Destroying the old QTimer disconnects it, so only the new timer's check can fire.
void LanguageServer::open(const QJsonObject &params)
{
    const QJsonObject item = objectAt(params, "textDocument");
    const QString uri = stringAt(item, "uri");
    OpenDocument &open = m_documents
                             .insert_or_assign(uri, OpenDocument{TextDocument(utf8(stringAt(item, "text")), m_encoding),
                                                                 std::make_unique<QTimer>()})
                             .first->second;
    open.pause->setSingleShot(true);
    // The slot looks the document up by URI when the timer fires, so it diagnoses the text as it
    // stands after the last change. The timer belongs to the document, and close destroys both, so
    // no check fires for a closed URI.
    connect(open.pause.get(), &QTimer::timeout, this,
            [this, uri] { publish(uri, diagnosticsOf(m_documents.at(uri).document)); });
    scheduleCheck(uri);
}

// A change for a URI that is not open is ignored. The edits are applied in order, each against the
// text the previous one left, and every replace rebuilds the program text.
void LanguageServer::change(const QJsonObject &params)
{
    const QString uri = uriOf(params);
    const auto found = m_documents.find(uri);
    if (found == m_documents.end())
        return;
    TextDocument &document = found->second.document;
    for (const QJsonValue &change : params.value(key("contentChanges")).toArray()) {
        const QJsonObject edit = change.toObject();
        const std::string text = utf8(stringAt(edit, "text"));
        // An edit without a range carries the document's whole new text.
        if (edit.contains(key("range"))) {
            const QJsonObject range = objectAt(edit, "range");
            document.replace(positionFrom(range.value(key("start"))), positionFrom(range.value(key("end"))), text);
        } else {
            document.replaceAll(text);
        }
    }
    scheduleCheck(uri);
}

// Publishing an empty list makes the client clear the diagnostics it shows for the closed
// document; it is sent only for a document that was open.
void LanguageServer::close(const QJsonObject &params)
{
    const QString uri = uriOf(params);
    if (m_documents.erase(uri) > 0)
        publish(uri, {});
}

// A change restarts the document's pause, so that typing never queues a check per key.
void LanguageServer::scheduleCheck(const QString &uri)
{
    // start() on a running single-shot timer restarts it: with a 200 ms delay, keys at 0, 100 and
    // 150 ms give a single check at 350 ms.
    m_documents.at(uri).pause->start(m_diagnosticDelay);
}

// Only documents whose pause is still running are checked. Each timer is stopped first, so its
// timeout cannot publish the same diagnostics again.
void LanguageServer::checkPendingDocuments()
{
    for (auto &[uri, open] : m_documents) {
        if (open.pause->isActive()) {
            open.pause->stop();
            publish(uri, diagnosticsOf(open.document));
        }
    }
}

// This is a notification, so it carries a method and no id.
void LanguageServer::publish(const QString &uri, const QJsonArray &diagnostics)
{
    send({{key("jsonrpc"), QStringLiteral("2.0")},
          {key("method"), QStringLiteral("textDocument/publishDiagnostics")},
          {key("params"), QJsonObject{{key("uri"), uri}, {key("diagnostics"), diagnostics}}}});
}

// The reference points into m_documents and stays valid while the document is open, which holds
// for the length of one answer.
const LanguageServer::OpenDocument &LanguageServer::documentOf(const QJsonObject &params) const
{
    const QString uri = uriOf(params);
    const auto found = m_documents.find(uri);
    if (found == m_documents.end())
        throw RequestError{kInvalidParams, QStringLiteral("The document %1 is not open.").arg(uri)};
    return found->second;
}

// Only the JSON body is built here; the Send callback given at construction frames and writes it.
void LanguageServer::send(const QJsonObject &message)
{
    m_send(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

// The id is null when the failing message had no readable id.
void LanguageServer::sendError(const QJsonValue &id, int code, const QString &message)
{
    send({{key("jsonrpc"), QStringLiteral("2.0")},
          {key("id"), id},
          {key("error"), QJsonObject{{key("code"), code}, {key("message"), message}}}});
}

} // namespace qarmel::lsp
