// SPDX-License-Identifier: GPL-3.0-or-later
#include "builders/BuildersFeature.h"

#include "app/FrmMain.h"
#include "app/MainMenu.h"
#include "builders/CustomBuilder.h"
#include "builders/Dialog.h"
#include "builders/DialogBuilder.h"
#include "builders/ToolbarBuilder.h"

#include <QAction>

#include <array>

namespace {

using TreeCommand = void (MenuTreeBuilder::*)();

// The menu entries of a tree, in their order: Add Title, Add Item to Title, Delete Item.
constexpr std::array<TreeCommand, 3> kTreeCommands{&MenuTreeBuilder::addTitle, &MenuTreeBuilder::addItem,
                                                   &MenuTreeBuilder::deleteItem};

// The builder in a pad, built first if the pad has not been opened yet.
MenuTreeBuilder &builderIn(FrmMain &window, qarmel::Pad pad)
{
    return *window.padBody(pad).findChild<MenuTreeBuilder *>(QString(), Qt::FindDirectChildrenOnly);
}

void connectTreeCommands(FrmMain &window, const QList<QAction *> &entries, qarmel::Pad pad)
{
    for (std::size_t i = 0; i < kTreeCommands.size(); ++i) {
        QObject::connect(entries.at(static_cast<qsizetype>(i)), &QAction::triggered, &window,
                         [&window, pad, command = kTreeCommands[i]] { (builderIn(window, pad).*command)(); });
    }
}

} // namespace

// Each builder is made when its pad first opens or its menu is first used.
void installBuilders(FrmMain &window)
{
    MainMenu &menu = window.menu();
    auto *prompt = new Dialog(&window);
    window.fillPad(qarmel::Pad::ToolBar, [&window, prompt, &menu](QWidget &body) {
        new ToolbarBuilder(window, *prompt, *menu.ToolbarMenu, body);
    });
    window.fillPad(qarmel::Pad::Custom, [&window, prompt, &menu](QWidget &body) {
        new CustomBuilder(window, *prompt, *menu.CustomBarMenu, body);
    });
    window.fillPad(qarmel::Pad::Dialog, [&window](QWidget &body) { new DialogBuilder(window, body); });
    connectTreeCommands(window, menu.toolbarCommands, qarmel::Pad::ToolBar);
    connectTreeCommands(window, menu.customBarCommands, qarmel::Pad::Custom);
}
