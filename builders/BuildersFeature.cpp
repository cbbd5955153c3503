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

// The menu entries of a tree, in their order: Add Title, Add Item to Title, Delete Item.
constexpr std::array kTreeCommands{&MenuTreeBuilder::addTitle, &MenuTreeBuilder::addItem, &MenuTreeBuilder::deleteItem};

void connectTreeCommands(const QList<QAction *> &entries, MenuTreeBuilder &builder)
{
    for (std::size_t i = 0; i < kTreeCommands.size(); ++i)
        QObject::connect(entries.at(static_cast<qsizetype>(i)), &QAction::triggered, &builder, kTreeCommands[i]);
}

} // namespace

void installBuilders(FrmMain &window)
{
    MainMenu &menu = window.menu();
    auto *prompt = new Dialog(&window);
    auto *toolbar = new ToolbarBuilder(window, *prompt, *menu.ToolbarMenu, window.padBody(qarmel::Pad::ToolBar));
    auto *custom = new CustomBuilder(window, *prompt, *menu.CustomBarMenu, window.padBody(qarmel::Pad::Custom));
    new DialogBuilder(window, window.padBody(qarmel::Pad::Dialog));
    connectTreeCommands(menu.toolbarCommands, *toolbar);
    connectTreeCommands(menu.customBarCommands, *custom);
}
