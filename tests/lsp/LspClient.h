// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lsp/Framing.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>

// `qarmel lsp` in a process of its own, spoken to as an editor would.
class LspClient {
public:
    LspClient()
    {
        m_process.setProgram(QStringLiteral(QARMEL_EXECUTABLE));
        m_process.setArguments({QStringLiteral("lsp")});
        m_process.start();
        m_process.waitForStarted();
    }

    ~LspClient()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    void sendBytes(const QByteArray &bytes) { m_process.write(bytes); }

    void send(const QJsonObject &message)
    {
        const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
        sendBytes(QByteArray::fromStdString(qarmel::lsp::framed(body.toStdString())));
    }

    // The next `count` messages from the server; fewer when it sends no more within the time.
    QList<QJsonObject> receive(int count, int milliseconds = 10000)
    {
        QList<QJsonObject> messages;
        while (messages.size() < count) {
            if (const auto frame = m_reader.next()) {
                messages.append(QJsonDocument::fromJson(QByteArray::fromStdString(frame->body)).object());
                continue;
            }
            if (!m_process.waitForReadyRead(milliseconds))
                break;
            m_reader.append(m_process.readAllStandardOutput().toStdString());
        }
        return messages;
    }

    // Closes the server's input and waits for it to end; its exit code, or -1 when it crashed or hung.
    int finish(bool closeInput = true)
    {
        if (closeInput)
            m_process.closeWriteChannel();
        // (waitForFinished says false for a process that has already ended.)
        const bool ended = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(10000);
        if (!ended || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_process.exitCode();
    }

    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    qarmel::lsp::MessageReader m_reader;
};
