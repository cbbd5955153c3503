// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace qarmel {
struct SpecialCharItem;
}

class CharacterMapWindow;
class FrmMain;

// The Special Characters menu: Store and Remark, the sixteen Greek letters by Ctrl+letter
// following Caps Lock, and the Character Map. Its shortcuts win over the text area's own keys.
class SpecialCharacterCommands : public QObject {
    Q_OBJECT

public:
    // Appends the Greek letters and the Character Map to the window's menu and enables it all.
    explicit SpecialCharacterCommands(FrmMain &window);

    void openCharacterMap();

private:
    void insert(const qarmel::SpecialCharItem &item);
    void addGreekLetters();

    FrmMain &m_window;
    CharacterMapWindow *m_charMapWindow = nullptr;
};
