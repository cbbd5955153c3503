// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar. Each entry is reachable by name so that the command it runs can be
// connected where that command lives.
struct MainMenu {
    explicit MainMenu(QMenuBar *bar);

    QMenu *File;
    QAction *NewFile;
    QAction *OpenFile;
    QAction *SaveFile;
    QAction *CopyYourCode;
    QAction *ExitMenu;

    QMenu *Edit;
    QAction *UndoMenu;
    QAction *RedoMenu;
    QAction *CutMenu;
    QAction *CopyMenu;
    QAction *PasteMenu;
    QAction *SelectAllMenu;
    QAction *FindMenu;
    QAction *GoToLineMenu;

    QMenu *Menus;
    QList<QAction *> catalogs; // Algebra, Calculus, List, Matrix, Number

    QMenu *Keyboard;
    QList<QAction *> keyboardPads; // Keyboard, Greek, Number, Math, Symbols

    QMenu *SpecialChar;
    QAction *Character;
    QAction *Remark;
    QMenu *Help;
    QAction *Documentation;
    QAction *Version;
    QAction *Credits;
    QAction *AboutAuthor;

    QMenu *ToolbarMenu;
    QList<QAction *> toolbarCommands; // Add Title, Add Item to Title, Delete Item
    QMenu *CustomBarMenu;
    QList<QAction *> customBarCommands;
};
