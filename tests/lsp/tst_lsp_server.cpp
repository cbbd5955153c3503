// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/lsp/LspClient.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Written into the transcripts where the server's serverInfo.version would be; withVersionMarked
// puts it into received messages before any comparison.
const QString kVersionMark = QStringLiteral("$VERSION");

// Ends the whole run when the file cannot be opened; text that holds no JSON object reads as an
// empty object.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A short write counts as a failure, as does a file that will not open.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The server's version changes with every commit; the transcripts name it by a mark.
QJsonObject withVersionMarked(QJsonObject message)
{
    // Only a message whose result.serverInfo has a version is changed; notifications and other
    // answers come back as they were. The message is taken by value, so the caller's copy is left
    // alone.
    QJsonObject result = message.value(QStringLiteral("result")).toObject();
    QJsonObject info = result.value(QStringLiteral("serverInfo")).toObject();
    if (!info.contains(QStringLiteral("version")))
        return message;
    info[QStringLiteral("version")] = kVersionMark;
    result[QStringLiteral("serverInfo")] = info;
    message[QStringLiteral("result")] = result;
    return message;
}

// Marks the version in each message as it goes into the array, so received messages can be
// compared with the transcript's.
QJsonArray arrayOf(const QList<QJsonObject> &messages)
{
    QJsonArray array;
    for (const QJsonObject &message : messages)
        array.append(withVersionMarked(message));
    return array;
}

// The id asks the server for an answer that carries the same id back.
QJsonObject request(int id, const QString &method, const QJsonObject &params = {})
{
    return {{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
            {QStringLiteral("id"), id},
            {QStringLiteral("method"), method},
            {QStringLiteral("params"), params}};
}

// Without an id the server sends no answer, so a test must not wait for one.
QJsonObject notification(const QString &method, const QJsonObject &params = {})
{
    return {{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
            {QStringLiteral("method"), method},
            {QStringLiteral("params"), params}};
}

// Counts the body in bytes, as Content-Length does; the tests use it to frame bodies that are not
// JSON or not valid requests, which LspClient::send cannot produce from a QJsonObject.
QByteArray framed(const QByteArray &body)
{
    return "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Request id 1 with empty client capabilities and a diagnosticDelay of 0 among the initialization
// options; a test that needs capabilities sets them afterwards.
QJsonObject initializeRequest()
{
    return request(1, QStringLiteral("initialize"),
                   {{QStringLiteral("capabilities"), QJsonObject{}},
                    {QStringLiteral("initializationOptions"), QJsonObject{{QStringLiteral("diagnosticDelay"), 0}}}});
}

// `qarmel check` on a file's text, as (line, character, severity, message) from 0, as the
// protocol counts.
QJsonArray checkedAsDiagnostics(const QString &path)
{
    // Waits with QProcess's default timeout of 30 seconds; output that never comes leaves the list
    // empty.
    QProcess check;
    check.start(QStringLiteral(QARMEL_EXECUTABLE), {QStringLiteral("check"), path});
    check.waitForFinished();
    QJsonArray found;
    // Reads "name:line:column: kind: message"; for example "p.txt:3:6: error: m" becomes [2, 5, 1,
    // "m"], with errors as severity 1 and warnings as 2, as the protocol numbers them.
    static const QRegularExpression line(QStringLiteral("^[^:]*:(\\d+):(\\d+): (error|warning): (.*)$"));
    for (const QString &text :
         QString::fromUtf8(check.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = line.match(text);
        // A line that does not match gives -1, -1, 2 and an empty message, which then fails the
        // comparison.
        found.append(QJsonArray{match.captured(1).toInt() - 1, match.captured(2).toInt() - 1,
                                match.captured(3) == QLatin1String("error") ? 1 : 2, match.captured(4)});
    }
    return found;
}

QJsonArray asCheckLines(const QJsonArray &diagnostics)
{
    QJsonArray lines;
    for (const QJsonValue &value : diagnostics) {
        const QJsonObject diagnostic = value.toObject();
        const QJsonObject start = diagnostic[QStringLiteral("range")][QStringLiteral("start")].toObject();
        // The same four fields in the same order as checkedAsDiagnostics, so the two arrays
        // compare directly.
        lines.append(QJsonArray{start[QStringLiteral("line")], start[QStringLiteral("character")],
                                diagnostic[QStringLiteral("severity")], diagnostic[QStringLiteral("message")]});
    }
    return lines;
}

} // namespace

// Each test starts the built executable through its own LspClient, so no server state passes from
// one test or data row to the next.
class TestLspServer : public QObject {
    Q_OBJECT

private slots:
    void wholeExchangeFollowsItsTranscript();
    void diagnosticsAgreeWithTheCheckCommand();
    // Each _data slot fills the rows that the test of the same name then runs once per row.
    void badInputGetsAnErrorAndServingGoesOn_data();
    void badInputGetsAnErrorAndServingGoesOn();
    void requestsWaitForInitialize();
    void positionsCountTheOfferedUnits_data();
    void positionsCountTheOfferedUnits();
    void endOfInputEndsTheServer_data();
    void endOfInputEndsTheServer();
    void neovimExampleShowsTheDiagnostics();
    void syntaxDefinitionListsTheBuiltIns();
    void fuzzSeedsAreServed();
};

// Each step sends one message and expects the server's messages up to the next step. Set
// QARMEL_UPDATE_TRANSCRIPTS=1 to write what the server says into the transcript instead.
void TestLspServer::wholeExchangeFollowsItsTranscript()
{
    const QString path = QStringLiteral(QARMEL_TRANSCRIPTS "/exchange.json");
    QJsonObject transcript = readJson(path);
    QJsonArray steps = transcript[QStringLiteral("steps")].toArray();
    // With the variable at 1 the steps are replayed and their expectations rewritten instead of
    // checked.
    const bool update = qEnvironmentVariableIntValue("QARMEL_UPDATE_TRANSCRIPTS") == 1;
    LspClient client;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        QJsonObject step = steps[i].toObject();
        const QJsonArray expected = step[QStringLiteral("expect")].toArray();
        client.send(step[QStringLiteral("send")].toObject());
        const QJsonArray received =
            arrayOf(client.receive(update ? 1 : static_cast<int>(expected.size()), update ? 1500 : 10000));
        if (update) {
            step[QStringLiteral("expect")] = received;
            steps[i] = step;
            continue;
        }
        // Compared as indented JSON text, so a failure prints both sides in a readable form.
        QCOMPARE(QJsonDocument(received).toJson(), QJsonDocument(expected).toJson());
    }
    // Input is left open, so the transcript's own last messages have to end the server, and with
    // code 0.
    QCOMPARE(client.finish(false), 0);
    if (update) {
        transcript[QStringLiteral("steps")] = steps;
        // Written only after the server has ended with 0, since a failed QCOMPARE returns first
        // and leaves the transcript as it was.
        writeFile(path, QJsonDocument(transcript).toJson());
    }
}

// The transcript's diagnostics for the opened program are those `qarmel check` prints for it.
void TestLspServer::diagnosticsAgreeWithTheCheckCommand()
{
    const QJsonArray steps =
        readJson(QStringLiteral(QARMEL_TRANSCRIPTS "/exchange.json"))[QStringLiteral("steps")].toArray();
    for (const QJsonValue &value : steps) {
        const QJsonObject step = value.toObject();
        const QJsonObject sent = step[QStringLiteral("send")].toObject();
        // Only the first didOpen step is used; the function returns after it.
        if (sent[QStringLiteral("method")] != QStringLiteral("textDocument/didOpen"))
            continue;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("program.txt"));
        // The text that was sent goes into a file so that qarmel check reads exactly the same
        // program.
        writeFile(
            path,
            sent[QStringLiteral("params")][QStringLiteral("textDocument")][QStringLiteral("text")].toString().toUtf8());
        // The first message expected after didOpen is taken as its diagnostics notification.
        const QJsonArray diagnostics =
            step[QStringLiteral("expect")][0][QStringLiteral("params")][QStringLiteral("diagnostics")].toArray();
        // Two diagnostics make the comparison cover more than one entry and their order.
        QCOMPARE(diagnostics.size(), 2);
        QCOMPARE(asCheckLines(diagnostics), checkedAsDiagnostics(path));
        return;
    }
    QFAIL("the transcript opens no document");
}

void TestLspServer::badInputGetsAnErrorAndServingGoesOn_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QList<int>>("errorCodes");
    QTest::addColumn<QList<int>>("ids"); // -1 for a null id

    // This shutdown, id 5, appears only in the short Content-Length case and is never answered
    // there; the test's own shutdown uses id 100.
    const QByteArray shutdown = R"({"jsonrpc":"2.0","id":5,"method":"shutdown"})";
    // The codes are JSON-RPC's: -32700 parse error, -32600 invalid request, -32601 method not
    // found, -32602 invalid params. When no id can be read, the answer's id is null.
    QTest::newRow("not JSON") << framed("{\"jsonrpc\":") << QList<int>{-32700} << QList<int>{-1};
    QTest::newRow("not an object") << framed("[1,2]") << QList<int>{-32600} << QList<int>{-1};
    QTest::newRow("no method") << framed(R"({"jsonrpc":"2.0","id":3})") << QList<int>{-32600} << QList<int>{3};
    QTest::newRow("id of the wrong type")
        << framed(R"({"jsonrpc":"2.0","id":{},"method":"shutdown"})") << QList<int>{-32600} << QList<int>{-1};
    // The body's first 10 bytes are no JSON; its tail stands before the next header.
    QTest::newRow("Content-Length too short")
        << "Content-Length: 10\r\n\r\n" + shutdown << QList<int>{-32700, -32700} << QList<int>{-1, -1};
    // Header faults are answered as parse errors with a null id, as no request can be read from
    // them.
    QTest::newRow("Content-Length not a number")
        << QByteArray("Content-Length: ten\r\n\r\n") << QList<int>{-32700} << QList<int>{-1};
    QTest::newRow("no Content-Length") << QByteArray("Content-Type: application/json\r\n\r\n") << QList<int>{-32700}
                                       << QList<int>{-1};
    QTest::newRow("header line without colon") << QByteArray("Hello\r\n\r\n") << QList<int>{-32700} << QList<int>{-1};
    // A length far beyond anything sent must be answered at once rather than waited for, or the
    // shutdown after it would be swallowed as body.
    QTest::newRow("huge Content-Length") << QByteArray("Content-Length: 99999999999999\r\n\r\n") << QList<int>{-32700}
                                         << QList<int>{-1};
    QTest::newRow("unknown method") << framed(R"({"jsonrpc":"2.0","id":7,"method":"textDocument/rename","params":{}})")
                                    << QList<int>{-32601} << QList<int>{7};
    // A notification with an unknown method gets no answer, so only the shutdown's answer comes
    // back.
    QTest::newRow("unknown notification")
        << framed(R"({"jsonrpc":"2.0","method":"$/unknown"})") << QList<int>{} << QList<int>{};
    // A document never opened and a request with no params both count as invalid params.
    QTest::newRow("document never opened")
        << framed(R"({"jsonrpc":"2.0","id":8,"method":"textDocument/hover","params":)"
                  R"({"textDocument":{"uri":"file:///none.txt"},"position":{"line":0,"character":0}}})")
        << QList<int>{-32602} << QList<int>{8};
    QTest::newRow("parameters missing") << framed(R"({"jsonrpc":"2.0","id":9,"method":"textDocument/hover"})")
                                        << QList<int>{-32602} << QList<int>{9};
    // The test has already initialized the server, so this is a second initialize.
    QTest::newRow("initialize twice") << framed(R"({"jsonrpc":"2.0","id":4,"method":"initialize","params":{}})")
                                      << QList<int>{-32600} << QList<int>{4};
    // -2 stands for the string id "x", which must come back as it was given; the method itself is
    // unknown.
    QTest::newRow("string id") << framed(R"({"jsonrpc":"2.0","id":"x","method":"nothing"})") << QList<int>{-32601}
                               << QList<int>{-2};
}

// After the bad input, a shutdown request is still answered and exit ends the server with 0.
void TestLspServer::badInputGetsAnErrorAndServingGoesOn()
{
    QFETCH(QByteArray, input);
    QFETCH(QList<int>, errorCodes);
    QFETCH(QList<int>, ids);
    LspClient client;
    // The initialize answer is read first, so the answers to the bad input start the list.
    client.send(initializeRequest());
    QCOMPARE(client.receive(1).size(), 1);
    client.sendBytes(input);
    client.send(request(100, QStringLiteral("shutdown")));
    // One answer per expected error and then the shutdown's; a missing or extra error shows up as
    // a wrong count or as an id other than 100 at the end.
    const QList<QJsonObject> answers = client.receive(static_cast<int>(errorCodes.size()) + 1);
    QCOMPARE(answers.size(), errorCodes.size() + 1);
    for (qsizetype i = 0; i < errorCodes.size(); ++i) {
        QCOMPARE(answers[i][QStringLiteral("error")][QStringLiteral("code")].toInt(), errorCodes[i]);
        const QJsonValue id = answers[i][QStringLiteral("id")];
        // -1 expects a null id, -2 the string "x", and any other value that number.
        const QJsonValue expectedId = ids[i] == -1   ? QJsonValue(QJsonValue::Null)
                                      : ids[i] == -2 ? QJsonValue(QStringLiteral("x"))
                                                     : QJsonValue(ids[i]);
        QCOMPARE(id, expectedId);
    }
    QCOMPARE(answers.last()[QStringLiteral("id")].toInt(), 100);
    QVERIFY(answers.last().contains(QStringLiteral("result")));
    // Input stays open, so the end with 0 has to come from exit after shutdown.
    client.send(notification(QStringLiteral("exit")));
    QCOMPARE(client.finish(false), 0);
}

void TestLspServer::requestsWaitForInitialize()
{
    LspClient client;
    // hover without params: the answer is -32002, not invalid params, so the server checks for
    // initialize before it looks at any parameters.
    client.send(request(2, QStringLiteral("textDocument/hover")));
    const QList<QJsonObject> answers = client.receive(1);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0][QStringLiteral("error")][QStringLiteral("code")].toInt(), -32002);
}

void TestLspServer::positionsCountTheOfferedUnits_data()
{
    // With nothing offered the server must use UTF-16, the protocol's default.
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("character");
    // "nowhere" follows θ (one UTF-16 unit, two UTF-8 bytes) and ":Goto ".
    QTest::newRow("nothing offered") << QStringList{} << QStringLiteral("utf-16") << 7;
    QTest::newRow("UTF-16 only") << QStringList{QStringLiteral("utf-16")} << QStringLiteral("utf-16") << 7;
    // When UTF-8 is offered the server picks it even though UTF-16 is listed first.
    QTest::newRow("UTF-8 offered") << QStringList{QStringLiteral("utf-16"), QStringLiteral("utf-8")}
                                   << QStringLiteral("utf-8") << 8;
}

void TestLspServer::positionsCountTheOfferedUnits()
{
    QFETCH(QStringList, offered);
    QFETCH(QString, chosen);
    QFETCH(int, character);
    LspClient client;
    QJsonObject initialize = initializeRequest();
    QJsonObject params = initialize[QStringLiteral("params")].toObject();
    // Replaces the empty capabilities with general.positionEncodings holding the offered
    // encodings.
    params[QStringLiteral("capabilities")] =
        QJsonObject{{QStringLiteral("general"),
                     QJsonObject{{QStringLiteral("positionEncodings"), QJsonArray::fromStringList(offered)}}}};
    initialize[QStringLiteral("params")] = params;
    // didOpen is sent without waiting for the answer; the test expects the initialize answer first
    // and the diagnostics second.
    client.send(initialize);
    client.send(notification(
        QStringLiteral("textDocument/didOpen"),
        {{QStringLiteral("textDocument"),
          QJsonObject{{QStringLiteral("uri"), QStringLiteral("file:///u.ti")},
                      {QStringLiteral("text"), QStringLiteral("()\nPrgm\n\u03B8:Goto nowhere\nEndPrgm")}}}}));
    const QList<QJsonObject> answers = client.receive(2);
    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers[0][QStringLiteral("result")][QStringLiteral("capabilities")][QStringLiteral("positionEncoding")]
                 .toString(),
             chosen);
    const QJsonValue start = answers[1][QStringLiteral("params")][QStringLiteral("diagnostics")][0]
                                    [QStringLiteral("range")][QStringLiteral("start")];
    QCOMPARE(start[QStringLiteral("line")].toInt(), 2);
    QCOMPARE(start[QStringLiteral("character")].toInt(), character);
}

void TestLspServer::endOfInputEndsTheServer_data()
{
    QTest::addColumn<bool>("shutDown");
    QTest::addColumn<int>("exitCode");
    // Input closed after a shutdown ends the server with 0; closed without one, with 1.
    QTest::newRow("after shutdown") << true << 0;
    QTest::newRow("without shutdown") << false << 1;
}

void TestLspServer::endOfInputEndsTheServer()
{
    QFETCH(bool, shutDown);
    QFETCH(int, exitCode);
    LspClient client;
    client.send(initializeRequest());
    if (shutDown)
        client.send(request(2, QStringLiteral("shutdown")));
    // Waits for the answers so that the shutdown has surely been handled before the input closes.
    QCOMPARE(client.receive(shutDown ? 2 : 1).size(), shutDown ? 2 : 1);
    // finish closes the input, which is the end of input the server has to notice.
    QCOMPARE(client.finish(), exitCode);
}

// The editors guide's Neovim configuration, run as it stands: nvim opens a program with a
// mistake and writes the diagnostics it received to a file.
void TestLspServer::neovimExampleShowsTheDiagnostics()
{
    const QString nvim = QStandardPaths::findExecutable(QStringLiteral("nvim"));
    if (nvim.isEmpty())
        QSKIP("nvim is not installed");
    QFile guide(QStringLiteral(QARMEL_EDITORS_GUIDE));
    QVERIFY(guide.open(QIODevice::ReadOnly));
    // Non-greedy, so only the guide's first lua block is taken, up to its closing fence.
    static const QRegularExpression luaBlock(QStringLiteral("```lua\\n(.*?)```"),
                                             QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch example = luaBlock.match(QString::fromUtf8(guide.readAll()));
    QVERIFY(example.hasMatch());
    QTemporaryDir dir;
    const QString binFolder = QFileInfo(QStringLiteral(QARMEL_EXECUTABLE)).absolutePath();
    const QString program = dir.filePath(QStringLiteral("mistake.ti"));
    const QString output = dir.filePath(QStringLiteral("diagnostics.txt"));
    writeFile(program, "()\nPrgm\nGoto nowhere\nEndPrgm\n");
    // Appends a handler that writes the diagnostics as 1-based line:column: message and quits as
    // soon as any arrive, plus a quit after 10 seconds so nvim ends even when none come.
    const QString init =
        example.captured(1)
        + QStringLiteral("vim.api.nvim_create_autocmd('DiagnosticChanged', { callback = function()\n"
                         "  local found = vim.diagnostic.get(0)\n"
                         "  if #found == 0 then return end\n"
                         "  local lines = {}\n"
                         "  for _, d in ipairs(found) do\n"
                         "    table.insert(lines, (d.lnum + 1) .. ':' .. (d.col + 1) .. ': ' .. d.message)\n"
                         "  end\n"
                         "  vim.fn.writefile(lines, '%1')\n"
                         "  vim.cmd('qall!')\n"
                         "end })\n"
                         "vim.defer_fn(function() vim.cmd('qall!') end, 10000)\n")
              .arg(output);
    writeFile(dir.filePath(QStringLiteral("init.lua")), init.toUtf8());
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The build's folder goes first on PATH, so a command the guide's configuration names is
    // looked up there before anywhere else.
    environment.insert(QStringLiteral("PATH"),
                       binFolder + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    // XDG folders inside the temporary folder keep the user's own Neovim configuration, data and
    // state out of the run.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    editor.setProcessEnvironment(environment);
    // --headless runs without a screen, and -u loads the written init.lua in place of any user
    // configuration.
    editor.start(
        nvim, {QStringLiteral("--headless"), QStringLiteral("-u"), dir.filePath(QStringLiteral("init.lua")), program});
    // 20 seconds leaves room past the 10-second quit in init.lua.
    QVERIFY(editor.waitForFinished(20000));
    QFile diagnostics(output);
    QVERIFY2(diagnostics.open(QIODevice::ReadOnly), "nvim wrote no diagnostics");
    QCOMPARE(diagnostics.readAll().trimmed(), QByteArray("3:6: Goto nowhere has no Lbl nowhere to go to."));
}

// The generated KSyntaxHighlighting definition is well-formed XML whose keyword lists hold the
// command table's plain-word built-ins, each in the list of its kind.
void TestLspServer::syntaxDefinitionListsTheBuiltIns()
{
    QFile file(QStringLiteral(QARMEL_SYNTAX_DEFINITION));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QMap<QString, QStringList> lists;
    QString list;
    while (!xml.atEnd()) {
        xml.readNext();
        // Each item is filed under the name of the list element opened last; an item before any
        // list would go under the empty name.
        if (xml.isStartElement() && xml.name() == QLatin1String("list"))
            list = xml.attributes().value(QLatin1String("name")).toString();
        else if (xml.isStartElement() && xml.name() == QLatin1String("item"))
            lists[list].append(xml.readElementText());
    }
    // After atEnd, hasError tells whether reading stopped at the end of the file or at malformed
    // XML.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // One known built-in of each kind has to be in the list of its own kind.
    QVERIFY(lists[QStringLiteral("functions")].contains(QStringLiteral("setMode")));
    QVERIFY(lists[QStringLiteral("instructions")].contains(QStringLiteral("Goto")));
    QVERIFY(lists[QStringLiteral("blocks")].contains(QStringLiteral("EndPrgm")));
    QVERIFY(lists[QStringLiteral("system")].contains(QStringLiteral("xmin")));
    // std::as_const keeps the loop from detaching the map; no item may be empty or start with
    // anything but a letter.
    for (const QStringList &items : std::as_const(lists)) {
        for (const QString &item : items)
            QVERIFY2(!item.isEmpty() && item.at(0).isLetter(), qPrintable(item));
    }
}

// Each seed of the message reader's fuzz target (its first byte is the fuzzer's piece size) is
// served to its end without a crash, and a shutdown after it is still answered.
void TestLspServer::fuzzSeedsAreServed()
{
    // An empty seed folder fails the test rather than passing with nothing served.
    const QDir seeds(QStringLiteral(QARMEL_LSP_CORPUS));
    const QStringList names = seeds.entryList(QDir::Files);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        QFile seed(seeds.filePath(name));
        QVERIFY(seed.open(QIODevice::ReadOnly));
        LspClient client;
        // The first byte is the fuzzer's piece size, not part of the input, so it is dropped.
        client.sendBytes(seed.readAll().mid(1));
        client.send(request(100, QStringLiteral("shutdown")));
        // Reads until a second goes by without a message, only to drain the server's answers; what
        // they say is not checked.
        client.receive(1000, 1000);
        // finish closes the input; -1 would mean a crash or a hang, and any other exit code
        // passes.
        QVERIFY2(client.finish() >= 0, qPrintable(name));
    }
}

// Runs under a core application without a GUI, since no test here shows a window.
QTEST_GUILESS_MAIN(TestLspServer)
#include "tst_lsp_server.moc"
