// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every message box of the editor goes through this interface, so tests can answer a box and
// see what was shown without a person.
class MessageBoxes {
public:
    // The values match the answers the leaving question stores: 6 Yes, 7 No, 2 Cancel.
    enum class Answer { Yes = 6, No = 7, Cancel = 2 };

    virtual ~MessageBoxes() = default;
    virtual void information(const QString &title, const QString &text) = 0;
    virtual void warning(const QString &title, const QString &text) = 0;
    virtual Answer askYesNoCancel(const QString &title, const QString &text) = 0;
};

// Real message boxes, over whichever window of the editor is active.
class QtMessageBoxes : public MessageBoxes {
public:
    void information(const QString &title, const QString &text) override;
    void warning(const QString &title, const QString &text) override;
    Answer askYesNoCancel(const QString &title, const QString &text) override;
};
