// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/builders/MenuTree.h"
#include "core/builders/TreeDrop.h"

#include <QWidget>

#include <string>
#include <vector>

class BlockPreview;
class Dialog;
class FrmMain;
class MessageBoxes;
class MenuTreeView;
class QMenu;
class QPushButton;

// The names of one tree builder's controls, which tell the two builders apart.
struct MenuTreeBuilderNames {
    const char *tree;
    // Empty for no tooltip.
    const char *treeTooltip;
    const char *addTitle;
    const char *addItem;
    const char *deleteItem;
    const char *create;
    // What the create button inserts, for its tooltip.
    const char *blockName;
};

// A pad that builds a two-level calculator menu: titles and their items, asked for through the
// prompt, kept in a tree with its title list, and turned into a block by the create button.
// The commands run alike from the pad's buttons, the menu bar and the tree's pop-up menu.
class MenuTreeBuilder : public QWidget {
    Q_OBJECT

public:
    MenuTreeBuilder(const MenuTreeBuilderNames &names, FrmMain &window, Dialog &prompt, QMenu &treeMenu,
                    QWidget &padBody);

    const qarmel::MenuTree &menuTree() const { return m_tree; }
    MenuTreeView &view() const { return *m_view; }

    void addTitle();
    void addItem();
    void deleteItem();
    void create();

protected:
    // The pieces the create button would insert now, each through its own TxtEditor call.
    virtual std::vector<std::string> nextBlock() const = 0;
    // The pieces for a press of the create button, which may count the press.
    virtual std::vector<std::string> takeBlock() { return nextBlock(); }
    // Shows what the create button would insert now.
    void refreshPreview();

private:
    MessageBoxes &messages() const;
    QPushButton *padButton(const QString &caption, const QString &tooltip, const char *name);
    void rename(const qarmel::NodePath &path, const QString &text);
    void drop(const qarmel::NodePath &dragged, const std::optional<qarmel::NodePath> &target, qarmel::DropSpot spot);
    void popUpMenu();

    FrmMain &m_window;
    Dialog &m_prompt;
    QMenu &m_treeMenu;
    qarmel::MenuTree m_tree;
    MenuTreeView *m_view;
    BlockPreview *m_preview;
};
