// SPDX-License-Identifier: GPL-3.0-or-later
#include "builders/MenuTreeBuilder.h"

#include "app/CalculatorText.h"
#include "app/ErrorReporting.h"
#include "app/FrmMain.h"
#include "app/ProgramEditor.h"
#include "app/ProgramTextArea.h"
#include "app/Theme.h"
#include "builders/BlockPreview.h"
#include "builders/Dialog.h"
#include "builders/MenuTreeView.h"
#include "core/builders/TreeMenuPoint.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <numeric>

namespace {

// The preview keeps a fixed height, so the tree takes the stretch.
constexpr int kPreviewHeight = 78;
// Both tree builders share this create caption.
const QString kCreateCaption = QStringLiteral("Create Toolbar");

} // namespace

// Builds the command buttons, the tree, the preview and the create button from names, and fills
// the pad body.
MenuTreeBuilder::MenuTreeBuilder(const MenuTreeBuilderNames &names, FrmMain &window, Dialog &prompt, QMenu &treeMenu,
                                 QWidget &padBody)
    : QWidget(&padBody),
      m_window(window),
      m_prompt(prompt),
      m_treeMenu(treeMenu),
      m_view(new MenuTreeView(this)),
      m_preview(new BlockPreview(kCreateCaption, this))
{
    setStyleSheet(theme::builderPadStyleSheet());
    m_view->setObjectName(QString::fromLatin1(names.tree));
    // tr is given the raw text from names, which is empty for the Custom builder.
    m_view->setToolTip(tr(names.treeTooltip));
    m_view->setAccessibleName(tr("%1 titles and items").arg(QString::fromLatin1(names.blockName)));
    m_preview->setFixedHeight(kPreviewHeight);

    // The buttons call the same members that the menu bar entries call through kTreeCommands, so
    // both paths behave alike.
    const struct {
        QString caption;
        QString tooltip;
        const char *name;
        void (MenuTreeBuilder::*run)();
    } padCommands[] = {
        {tr("Add Title"), tr("Add a title to the menu"), names.addTitle, &MenuTreeBuilder::addTitle},
        {tr("Add Item"), tr("Add an item under the selected title"), names.addItem, &MenuTreeBuilder::addItem},
        {tr("Delete"), tr("Delete the selected title or item with all below it"), names.deleteItem,
         &MenuTreeBuilder::deleteItem},
    };
    auto *commands = new QHBoxLayout;
    commands->setSpacing(4);
    for (const auto &command : padCommands) {
        QPushButton *button = padButton(command.caption, command.tooltip, command.name);
        connect(button, &QPushButton::clicked, this, command.run);
        commands->addWidget(button);
    }

    auto *previewCaption = new QLabel(tr("Preview"), this);
    previewCaption->setObjectName(QStringLiteral("PreviewCaption"));
    QPushButton *createButton = padButton(
        kCreateCaption, tr("Insert the %1 block at the caret").arg(QString::fromLatin1(names.blockName)), names.create);
    createButton->setProperty("create", true);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(previewCaption);
    bottom->addStretch();
    bottom->addWidget(createButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(commands);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_preview);
    layout->addLayout(bottom);
    setGeometry(padBody.rect());

    // Edits, drops and right-clicks in the view come back here as signals. Each ends with
    // refreshPreview, except the pop-up menu.
    connect(createButton, &QPushButton::clicked, this, &MenuTreeBuilder::create);
    connect(m_view, &MenuTreeView::renamed, this, &MenuTreeBuilder::rename);
    connect(m_view, &MenuTreeView::dropped, this, &MenuTreeBuilder::drop);
    connect(m_view, &MenuTreeView::menuRequested, this, &MenuTreeBuilder::popUpMenu);
}

QPushButton *MenuTreeBuilder::padButton(const QString &caption, const QString &tooltip, const char *name)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tooltip);
    button->setAccessibleName(caption);
    return button;
}

MessageBoxes &MenuTreeBuilder::messages() const
{
    return m_window.editor().messages();
}

void MenuTreeBuilder::addTitle()
{
    // Ask returns at once, and this callback runs when the prompt answers. If addTitle yields no
    // path, the view is left unchanged.
    m_prompt.Ask(tr("Title"), [this](const std::string &answer) {
        guarded(messages(), [&] {
            if (const auto added = m_tree.addTitle(answer))
                m_view->insertNode(*added, m_tree.node(*added));
        });
        // Outside guarded, so the preview is refreshed even when adding fails.
        refreshPreview();
    });
}

void MenuTreeBuilder::addItem()
{
    guarded(messages(), [&] {
        // The selection is checked before asking. A warning is shown in a message box, and then no
        // question is asked.
        if (const auto warning = m_tree.startAddItem(m_view->selectedPath())) {
            messages().warning(QString::fromUtf8(warning->title.data(), warning->title.size()),
                               QString::fromUtf8(warning->message.data(), warning->message.size()));
            return;
        }
        m_prompt.Ask(tr("Item"), [this](const std::string &answer) {
            // The node selected now, which may differ from the one checked before asking.
            guarded(messages(), [&] {
                // Reads the selection again, because the user can change it while the prompt is
                // open.
                if (const auto added = m_tree.addItem(m_view->selectedPath(), answer))
                    m_view->insertNode(*added, m_tree.node(*added));
            });
            refreshPreview();
        });
    });
}

void MenuTreeBuilder::deleteItem()
{
    guarded(messages(), [&] {
        // m_tree is changed before the view. If deleteNode throws, the removeNode line is not
        // reached and the view keeps the node.
        const auto selected = m_view->selectedPath();
        m_tree.deleteNode(selected);
        m_view->removeNode(*selected);
    });
    refreshPreview();
}

void MenuTreeBuilder::create()
{
    guarded(messages(), [&] {
        // The undo step is held across the insertion of every piece.
        const ProgramTextArea::UndoStep step(m_window.Txt());
        // takeBlock may count this press, so the preview is refreshed afterwards to show the next
        // block.
        for (const std::string &piece : takeBlock())
            m_window.editor().insertCommand(piece);
    });
    refreshPreview();
}

void MenuTreeBuilder::rename(const qarmel::NodePath &path, const QString &text)
{
    guarded(messages(), [&] {
        // Shown back as it was first, so that a refused text does not stay in the tree.
        m_view->showText(path, m_tree.node(path).text);
        const std::string renamed = calculatorText(text);
        m_tree.rename(path, renamed);
        // The converted text is shown, which may differ from what was typed.
        m_view->showText(path, renamed);
    });
    refreshPreview();
}

void MenuTreeBuilder::drop(const qarmel::NodePath &dragged, const std::optional<qarmel::NodePath> &target,
                           qarmel::DropSpot spot)
{
    guarded(messages(), [&] {
        // dropNode gives the new path only when the tree moved the node. The view follows only
        // then.
        if (const auto moved = qarmel::dropNode(m_tree, dragged, target, spot))
            m_view->moveNode(dragged, *moved);
    });
    refreshPreview();
}

void MenuTreeBuilder::popUpMenu()
{
    QWidget &inner = *m_window.centralWidget();
    // treeMenuPoint places the menu from the central widget's size and DPI, not from the cursor.
    // The point is mapped to screen coordinates.
    const qarmel::WindowPoint at =
        qarmel::treeMenuPoint(inner.width(), inner.height(), inner.logicalDpiX(), inner.logicalDpiY());
    m_treeMenu.popup(inner.mapToGlobal(QPoint(at.x, at.y)));
}

void MenuTreeBuilder::refreshPreview()
{
    const std::vector<std::string> pieces = nextBlock();
    // The pieces are joined end to end, so {"a", "b"} is previewed as "ab".
    m_preview->showBlock(std::accumulate(pieces.begin(), pieces.end(), std::string()));
}
