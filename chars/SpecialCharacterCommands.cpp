// SPDX-License-Identifier: GPL-3.0-or-later
#include "chars/SpecialCharacterCommands.h"

#include "app/FrmMain.h"
#include "app/MainMenu.h"
#include "app/ProgramEditor.h"
#include "app/TextConversion.h"
#include "chars/CapsLock.h"
#include "chars/CharacterMapWindow.h"
#include "core/chars/SpecialCharactersMenu.h"

#include <QAction>
#include <QMenu>

#include <exception>

namespace {

// Shortcut texts are read in the portable form, so a text such as "Ctrl+A" means the same keys on
// every platform whatever the local language.
QKeySequence shortcutOf(std::string_view shortcut)
{
    return QKeySequence(fromUtf8(shortcut), QKeySequence::PortableText);
}

} // namespace

// With the window as QObject parent, the commands are destroyed with it, so m_window stays valid
// for their whole life.
SpecialCharacterCommands::SpecialCharacterCommands(FrmMain &window) : QObject(&window), m_window(window)
{
    MainMenu &menu = window.menu();
    connect(menu.Character, &QAction::triggered, this, [this] { insert(qarmel::storeMenuItem()); });
    connect(menu.Remark, &QAction::triggered, this, [this] { insert(qarmel::remarkMenuItem()); });
    // The Greek letters go in before the separator and the Character Map entry, so the map comes
    // last in the menu.
    addGreekLetters();
    menu.SpecialChar->addSeparator();
    QAction *charMap = menu.SpecialChar->addAction(fromUtf8(qarmel::kCharMapCaption));
    charMap->setObjectName(QStringLiteral("CharMap"));
    charMap->setShortcut(shortcutOf(qarmel::kCharMapShortcut));
    connect(charMap, &QAction::triggered, this, &SpecialCharacterCommands::openCharacterMap);
}

void SpecialCharacterCommands::insert(const qarmel::SpecialCharItem &item)
{
    // The item's text is taken as it reads for the Caps Lock state at the moment the command runs,
    // not when the menu was built.
    m_window.editor().insertCommand(item.text.forCapsLock(capsLockOn(m_window)));
}

void SpecialCharacterCommands::addGreekLetters()
{
    const auto items = qarmel::greekMenuItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const qarmel::SpecialCharItem &item = items[i];
        QAction *letter = m_window.menu().SpecialChar->addAction(fromUtf8(item.caption));
        // Object names run Greek0, Greek1 and so on, in the order of greekMenuItems.
        letter->setObjectName(QStringLiteral("Greek%1").arg(i));
        letter->setShortcut(shortcutOf(item.shortcut));
        connect(letter, &QAction::triggered, this, [this, &item] { insert(item); });
    }
}

void SpecialCharacterCommands::openCharacterMap()
{
    try {
        // The window is made on first use and kept; later calls only show it again, raise it and
        // give it the focus.
        if (!m_charMapWindow)
            m_charMapWindow = new CharacterMapWindow(m_window.editor(), &m_window);
        m_charMapWindow->show();
        m_charMapWindow->raise();
        m_charMapWindow->activateWindow();
    } catch (const std::exception &) {
        m_window.editor().messages().information(fromUtf8(qarmel::kCharMapMissingTitle),
                                                 fromUtf8(qarmel::kCharMapMissingMessage));
    }
}
