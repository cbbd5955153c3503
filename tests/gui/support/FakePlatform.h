// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "platform/KeyboardLocks.h"
#include "platform/MessageBoxes.h"
#include "platform/Platform.h"
#include "platform/VariableChooser.h"

#include <QList>
#include <QQueue>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <functional>

// Message boxes that record what was shown and answer questions from a queue (Cancel when empty).
class FakeMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QString kind; // "information", "warning" or "question"
        QString title;
        QString text;
    };

    void information(const QString &title, const QString &text) override { show({"information", title, text}); }
    void warning(const QString &title, const QString &text) override { show({"warning", title, text}); }
    Answer askYesNoCancel(const QString &title, const QString &text) override
    {
        show({"question", title, text});
        return answers.isEmpty() ? Answer::Cancel : answers.dequeue();
    }

    QList<Shown> shown;
    QQueue<Answer> answers;
    // Runs while each box is up, for a test that looks at the window behind it.
    std::function<void()> whileShown;

private:
    void show(const Shown &box)
    {
        shown.append(box);
        if (whileShown)
            whileShown();
    }
};

// File dialogs answered from a queue of names; an empty queue answers as a cancelled dialog.
class FakeFileDialogs : public FileDialogs {
public:
    struct Asked {
        QString title;
        QString filter;
        QString suggestedName;
    };

    QString openFileName(const QString &title, const QString &filter) override
    {
        asked.append({title, filter, {}});
        return names.isEmpty() ? QString() : names.dequeue();
    }
    QString saveFileName(const QString &title, const QString &filter, const QString &suggestedName,
                         QString *selectedFilter = nullptr) override
    {
        asked.append({title, filter, suggestedName});
        if (selectedFilter)
            *selectedFilter = filter.section(QStringLiteral(";;"), 0, 0);
        return names.isEmpty() ? QString() : names.dequeue();
    }

    QList<Asked> asked;
    QQueue<QString> names;
};

// Answers each question with the next queued index; an empty queue cancels.
class FakeVariableChooser : public VariableChooser {
public:
    struct Asked {
        QString fileName;
        QList<Row> rows;
    };

    std::optional<qsizetype> choose(const QString &fileName, const QList<Row> &rows) override
    {
        asked.append({fileName, rows});
        if (answers.isEmpty())
            return std::nullopt;
        return answers.dequeue();
    }

    QList<Asked> asked;
    QQueue<qsizetype> answers;
};

class FakeClipboard : public Clipboard {
public:
    QString text() const override { return contents; }
    void setText(const QString &text) override { contents = text; }

    QString contents;
};

// Everything a window needs from outside, answered by the test. Settings live in a folder of
// their own, so a test never reads or changes the user's.
struct FakePlatform {
    FakeMessageBoxes messages;
    FakeFileDialogs files;
    FakeClipboard clipboard;
    OwnKeyboardLocks locks;
    FakeVariableChooser variables;
    QTemporaryDir settingsFolder;
    QSettings settings{settingsFolder.filePath(QStringLiteral("qarmel.conf")), QSettings::IniFormat};

    Platform platform() { return Platform{&messages, &files, &clipboard, &locks, &settings, &variables}; }
};
