// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainMenu.h"

#include "app/TextConversion.h"
#include "core/search/FindWindowTexts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Adds one action to `menu` with the given caption and returns it, so the caller can keep it in a
// field. The default empty key sequence leaves the action without a shortcut.
QAction *entry(QMenu *menu, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setShortcut(shortcut);
    return action;
}

// Builds one action per caption, in the order given, none with a shortcut. An empty list adds
// nothing and returns an empty list.
QList<QAction *> entries(QMenu *menu, const QStringList &captions)
{
    QList<QAction *> actions;
    for (const QString &caption : captions)
        actions.append(entry(menu, caption));
    return actions;
}

} // namespace

// The menus appear on the bar in the order they are added here: File, Edit, Menu, Keyboard,
// Special Caracters, Help, Toolbar, CustomBar. Only the pointers are kept in the fields; the bar
// and its menus hold the menus and actions themselves.
MainMenu::MainMenu(QMenuBar *bar)
{
    File = bar->addMenu(QObject::tr("&File"));
    NewFile = entry(File, QObject::tr("New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    OpenFile = entry(File, QObject::tr("Open"));
    SaveFile = entry(File, QObject::tr("Save in Ascii Format"));
    File->addSeparator();
    CopyYourCode = entry(File, QObject::tr("Copy Your Code"), QKeySequence(Qt::CTRL | Qt::Key_F1));
    File->addSeparator();
    ExitMenu = entry(File, QObject::tr("Exit"));

    Edit = bar->addMenu(QObject::tr("&Edit"));
    UndoMenu = entry(Edit, QObject::tr("Undo"));
    // Ctrl+Z and Ctrl+Y insert Greek letters (Special Caracters), so undo and redo use the other keys.
    UndoMenu->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Backspace));
    RedoMenu = entry(Edit, QObject::tr("Redo"));
    // Redo is on Ctrl+Shift+Z, so it stays on the same letter as undo's usual key without using
    // plain Ctrl+Z.
    RedoMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    Edit->addSeparator();
    // The single Ctrl+C and Ctrl+V given here are replaced by the lists set just below, which keep
    // them first so that they are the keys the menu shows.
    CutMenu = entry(Edit, QObject::tr("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X));
    CopyMenu = entry(Edit, QObject::tr("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    PasteMenu = entry(Edit, QObject::tr("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    // The keys every Linux program also takes for them.
    CopyMenu->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    PasteMenu->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    Edit->addSeparator();
    SelectAllMenu = entry(Edit, QObject::tr("Select All"));
    Edit->addSeparator();
    // The caption and the key come from UTF-8 constants, and the key sequence is parsed from its
    // text form.
    FindMenu = entry(Edit, fromUtf8(qarmel::kFindMenuCaption), QKeySequence(fromUtf8(qarmel::kFindMenuShortcut)));
    // Ctrl+G and Ctrl+L type Greek letters.
    GoToLineMenu = entry(Edit, QObject::tr("Go to Line..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));

    Menus = bar->addMenu(QObject::tr("&Menu"));
    // All five catalog entries can be checked, and nothing in this constructor groups them, so
    // checking one does not uncheck the others here.
    catalogs = entries(Menus, {QObject::tr("Algebra"), QObject::tr("Calculus"), QObject::tr("List"),
                               QObject::tr("Matrix"), QObject::tr("Number")});
    for (QAction *catalog : catalogs)
        catalog->setCheckable(true);

    Keyboard = bar->addMenu(QObject::tr("&Keyboard"));
    const QString padCaptions[] = {QObject::tr("Keyboard Pad"), QObject::tr("Greek Pad"), QObject::tr("Number Pad"),
                                   QObject::tr("Math Pad"), QObject::tr("Symbols Pad")};
    // The function keys are consecutive key codes, so pad i gets F4 + i: Keyboard Pad F4, Greek
    // F5, Number F6 (i = 2), Math F7 and Symbols F8. The bound 5 must match the number of captions
    // above it.
    for (int i = 0; i < 5; ++i)
        keyboardPads.append(entry(Keyboard, padCaptions[i], QKeySequence(Qt::Key_F4 + i)));

    SpecialChar = bar->addMenu(QObject::tr("&Special Caracters"));
    // Store and Remark take F3 and F2. Documentation takes F1, and Copy Your Code takes Ctrl+F1,
    // so F1 to F8 are each claimed by a menu entry.
    Character = entry(SpecialChar, QObject::tr("Store"), QKeySequence(Qt::Key_F3));
    Remark = entry(SpecialChar, QObject::tr("@: Remark"), QKeySequence(Qt::Key_F2));
    SpecialChar->addSeparator();

    Help = bar->addMenu(QObject::tr("&Help"));
    Documentation = entry(Help, QObject::tr("Documentation"), QKeySequence(Qt::Key_F1));
    Version = entry(Help, QObject::tr("Version"));
    Help->addSeparator();
    Credits = entry(Help, QObject::tr("Credits"));
    Help->addSeparator();
    AboutAuthor = entry(Help, QObject::tr("About the Author"));

    // Both menus get the same three captions. Each call to entries creates separate actions, so
    // toolbarCommands[i] and customBarCommands[i] can be connected to different commands.
    const QStringList treeCommands{QObject::tr("Add Title"), QObject::tr("Add Item to Title"),
                                   QObject::tr("Delete Item")};
    ToolbarMenu = bar->addMenu(QObject::tr("&Toolbar"));
    toolbarCommands = entries(ToolbarMenu, treeCommands);
    // The ampersand before u makes Alt+U the mnemonic for this menu.
    CustomBarMenu = bar->addMenu(QObject::tr("C&ustomBar"));
    customBarCommands = entries(CustomBarMenu, treeCommands);
}
