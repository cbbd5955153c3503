// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <optional>
#include <string>
#include <string_view>

class MessageBoxes;
class ProgramTextArea;
class QLineEdit;

// The program being written: the text area with the name and folder fields, and the one insertion
// operation through which every command adds text. Pads and builders hold a reference to it.
class ProgramEditor : public QObject {
    Q_OBJECT

public:
    ProgramEditor(ProgramTextArea &txt, QLineEdit &txtFile, QLineEdit &txtFolder, MessageBoxes &messages,
                  QObject *parent = nullptr);

    ProgramTextArea &Txt() { return m_txt; }
    MessageBoxes &messages() { return m_messages; }

    // Inserts at a caret position without replacing anything; refused before a program is started.
    void TxtEditor(std::string_view whatever, double cursor);

    // The pattern every pad and builder command follows: remember the caret, insert there, and
    // for commands with a place to type move the caret to the remembered position plus the offset.
    void insertCommand(std::string_view text, std::optional<int> caretOffset = std::nullopt);
    double SavedSelStart() const { return m_savedSelStart; }
    // Commands that insert at a fixed position rather than at the caret remember that position.
    void setSavedSelStart(double position) { m_savedSelStart = position; }

    void newProgram();
    // Starts editing a program read from a file, replacing the current one in one piece.
    void openProgram(std::string_view program, std::string_view name, std::string_view folder);
    void showWelcome();

    bool isStarted() const;
    bool hasUnsavedChanges() const;
    void markSaved();

    std::string programName() const;
    std::string programFolder() const;
    void setField(QLineEdit &field, std::string_view value);
    // Tells the user which typed or pasted characters had no calculator code, without a box to
    // answer, so the keys typed after them still count.
    void reportLeftOut(const QString &characters);

signals:
    void startedChanged(bool started);
    // New program put the template in place: the program has no file any more.
    void newProgramStarted();
    // A remark that needs no answer, for the status strip.
    void notice(const QString &text);

private:
    void startEditing();

    ProgramTextArea &m_txt;
    QLineEdit &m_txtFile;
    QLineEdit &m_txtFolder;
    MessageBoxes &m_messages;
    double m_savedSelStart = 0;
};
