// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "builders/BuildersFeature.h"
#include "builders/Dialog.h"
#include "builders/MenuTreeBuilder.h"
#include "builders/MenuTreeView.h"
#include "tests/gui/support/WindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The main window with the builders installed, and helpers to reach the builders' controls.
struct BuildersFixture : WindowFixture {
    [[nodiscard]] bool start() { return WindowFixture::start(installBuilders); }

    Dialog &prompt() const { return *window->findChild<Dialog *>(); }
    MenuTreeBuilder &toolbar() const { return *window->findChild<MenuTreeBuilder *>("ToolbarBuilder"); }
    MenuTreeBuilder &custom() const { return *window->findChild<MenuTreeBuilder *>("CustomBuilder"); }
    QPushButton &button(const char *name) const { return *child<QPushButton>(name); }

    void click(const char *buttonName) const { QTest::mouseClick(&button(buttonName), Qt::LeftButton); }

    // Answers the waiting prompt with `text` and O.K.
    void answer(const QString &text) const
    {
        prompt().TxtInput->setText(text);
        QTest::mouseClick(prompt().LblAnswer[0], Qt::LeftButton);
    }

    void select(MenuTreeBuilder &builder, const qarmel::NodePath &path) const
    {
        builder.view().setCurrentItem(builder.view().itemAtPath(path));
    }

    // File with the items Open and Save, then Edit without items, added through the prompt.
    void buildFileAndEdit(MenuTreeBuilder &builder) const
    {
        builder.addTitle();
        answer("File");
        select(builder, {0});
        for (const char *item : {"Open", "Save"}) {
            builder.addItem();
            answer(item);
        }
        builder.addTitle();
        answer("Edit");
    }
};

// The tree as text, Title(Item(Below),Item),Title, from the view or from the builder's tree.
inline QString outline(const QTreeWidgetItem &parent)
{
    QStringList nodes;
    for (int i = 0; i < parent.childCount(); ++i) {
        const QTreeWidgetItem &child = *parent.child(i);
        nodes.append(child.text(0) + (child.childCount() ? "(" + outline(child) + ")" : QString()));
    }
    return nodes.join(',');
}

inline QString outline(const std::vector<qarmel::MenuNode> &nodes)
{
    QStringList texts;
    for (const auto &node : nodes)
        texts.append(QString::fromStdString(node.text)
                     + (node.children.empty() ? QString() : "(" + outline(node.children) + ")"));
    return texts.join(',');
}

inline QString outline(const MenuTreeBuilder &builder)
{
    return outline(builder.menuTree().titles());
}

inline QString viewOutline(const MenuTreeBuilder &builder)
{
    return outline(*builder.view().invisibleRootItem());
}
