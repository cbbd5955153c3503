// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/builders/MenuTree.h"
#include "core/builders/TreeDrop.h"

#include <QTreeWidget>

#include <optional>

// The tree view of a menu tree builder. It shows the builder's menu tree and mirrors each change
// the builder makes to it; what the user does in it (selecting, renaming in place, dragging a node,
// asking for the pop-up menu) it reports to the builder, which decides.
class MenuTreeView : public QTreeWidget {
    Q_OBJECT

public:
    explicit MenuTreeView(QWidget *parent = nullptr);

    // The node the user last selected, if it is still there.
    std::optional<qarmel::NodePath> selectedPath() const;

    QTreeWidgetItem *itemAtPath(const qarmel::NodePath &path) const;
    qarmel::NodePath pathOf(const QTreeWidgetItem &item) const;

    // Shows `node` with all below it at `path`.
    void insertNode(const qarmel::NodePath &path, const qarmel::MenuNode &node);
    void removeNode(const qarmel::NodePath &path);
    // Takes the node at `from` out and puts it at `to`, a path among the nodes left.
    void moveNode(const qarmel::NodePath &from, const qarmel::NodePath &to);
    void showText(const qarmel::NodePath &path, std::string_view text);

signals:
    void renamed(const qarmel::NodePath &path, const QString &text);
    void dropped(const qarmel::NodePath &dragged, const std::optional<qarmel::NodePath> &target, qarmel::DropSpot spot);
    void menuRequested();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dropEvent(QDropEvent *event) override;

private:
    QTreeWidgetItem *makeItem(const qarmel::MenuNode &node) const;
    void insertItem(const qarmel::NodePath &path, QTreeWidgetItem *item);
    QTreeWidgetItem *takeItem(const qarmel::NodePath &path);
    qarmel::DropSpot spotAt(const QTreeWidgetItem &item, const QPoint &at) const;
};
