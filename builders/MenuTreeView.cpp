// SPDX-License-Identifier: GPL-3.0-or-later
#include "builders/MenuTreeView.h"

#include "app/CalculatorText.h"
#include "app/Fonts.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

// In-place renaming takes calculator characters only, like the prompt.
class CalculatorTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Any QLineEdit the base delegate creates gets a calculator-text validator. Other editors pass
    // through unchanged.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *field = qobject_cast<QLineEdit *>(editor))
            field->setValidator(new CalculatorTextValidator(field));
        return editor;
    }
};

// Every node can be selected, edited, dragged and dropped on.
constexpr Qt::ItemFlags kNodeFlags =
    Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;

} // namespace

MenuTreeView::MenuTreeView(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed);
    // InternalMove lets drags start within the view. dropEvent below handles the move itself.
    setDragDropMode(InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setIndentation(16);
    setItemDelegate(new CalculatorTextDelegate(this));
    QFont nodeFont(fonts::kSmall);
    nodeFont.setPointSizeF(9);
    setFont(nodeFont);
    // Any itemChanged is reported as a rename at the item's path. showText blocks signals so its
    // own text changes are not reported.
    connect(this, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem *item) { emit renamed(pathOf(*item), item->text(0)); });
}

// With single selection, the first selected item is the only one. No selection gives nullopt.
std::optional<qarmel::NodePath> MenuTreeView::selectedPath() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return pathOf(*selected.front());
}

// The first index picks the title and each later one picks a child. For example, {1, 0} is the
// first item of the second title. An empty or out-of-range path gives nullptr.
QTreeWidgetItem *MenuTreeView::itemAtPath(const qarmel::NodePath &path) const
{
    if (path.empty())
        return nullptr;
    QTreeWidgetItem *item = topLevelItem(static_cast<int>(path.front()));
    for (auto index = path.begin() + 1; item && index != path.end(); ++index)
        item = item->child(static_cast<int>(*index));
    return item;
}

// Walks from the item up to the top, putting each sibling index at the front. A top-level item has
// no parent, so its index comes from the invisible root. The second child of the third title gives
// {2, 1}.
qarmel::NodePath MenuTreeView::pathOf(const QTreeWidgetItem &item) const
{
    qarmel::NodePath path;
    // Qt looks children up by non-const item.
    for (auto *node = const_cast<QTreeWidgetItem *>(&item); node; node = node->parent()) {
        const QTreeWidgetItem *parent = node->parent() ? node->parent() : invisibleRootItem();
        path.insert(path.begin(), static_cast<std::size_t>(parent->indexOfChild(node)));
    }
    return path;
}

// Builds the item and all its children from the node, recursively. Text is shown on one line.
QTreeWidgetItem *MenuTreeView::makeItem(const qarmel::MenuNode &node) const
{
    auto *item = new QTreeWidgetItem(QStringList{oneLineText(node.text)});
    item->setFlags(kNodeFlags);
    for (const qarmel::MenuNode &child : node.children)
        item->addChild(makeItem(child));
    return item;
}

// The last index is the position among siblings, and the rest of the path names the parent. That
// parent must already exist in the view.
void MenuTreeView::insertItem(const qarmel::NodePath &path, QTreeWidgetItem *item)
{
    const int index = static_cast<int>(path.back());
    if (path.size() == 1) {
        insertTopLevelItem(index, item);
    } else {
        QTreeWidgetItem *parent = itemAtPath(qarmel::NodePath(path.begin(), path.end() - 1));
        parent->insertChild(index, item);
        parent->setExpanded(true);
    }
    // The inserted subtree is shown fully expanded.
    expandRecursively(indexFromItem(item));
}

// Top-level items must be taken from the tree itself. Other items are taken from their parent.
QTreeWidgetItem *MenuTreeView::takeItem(const qarmel::NodePath &path)
{
    if (path.size() == 1)
        return takeTopLevelItem(static_cast<int>(path.front()));
    QTreeWidgetItem *item = itemAtPath(path);
    return item->parent()->takeChild(item->parent()->indexOfChild(item));
}

void MenuTreeView::insertNode(const qarmel::NodePath &path, const qarmel::MenuNode &node)
{
    insertItem(path, makeItem(node));
}

void MenuTreeView::removeNode(const qarmel::NodePath &path)
{
    // takeItem hands over ownership, so the item is deleted here.
    delete takeItem(path);
    // Nothing stays selected, so a second Delete cannot take a neighbour by surprise.
    clearSelection();
}

void MenuTreeView::moveNode(const qarmel::NodePath &from, const qarmel::NodePath &to)
{
    QTreeWidgetItem *item = takeItem(from);
    insertItem(to, item);
    // The moved item becomes current, so it stays selected at its new place.
    setCurrentItem(item);
}

void MenuTreeView::showText(const qarmel::NodePath &path, std::string_view text)
{
    // With signals blocked, setText emits no itemChanged and therefore no renamed.
    const QSignalBlocker quiet(this);
    itemAtPath(path)->setText(0, oneLineText(text));
}

void MenuTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    // The event is accepted and the builder places the menu. It does not appear at the cursor.
    event->accept();
    emit menuRequested();
}

void MenuTreeView::mousePressEvent(QMouseEvent *event)
{
    // The pop-up menu works on the node selected before, so the right button selects nothing.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

// The allowed actions are ignored, and only the selected indexes are dragged as a move.
void MenuTreeView::startDrag(Qt::DropActions)
{
    const QModelIndexList dragged = selectedIndexes();
    if (dragged.isEmpty())
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(model()->mimeData(dragged));
    // The drop moves the node itself, so nothing is removed here afterwards.
    drag->exec(Qt::MoveAction);
}

void MenuTreeView::dropEvent(QDropEvent *event)
{
    const auto dragged = selectedPath();
    // Only drags from this view with a selection are taken. Drops from elsewhere are ignored.
    if (event->source() != this || !dragged) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    const QTreeWidgetItem *target = itemAt(at);
    // QTreeWidget::dropEvent is not called, so Qt does not move the item. The drag state it would
    // reset is cleared here, and the builder moves the node through dropped.
    event->setDropAction(Qt::MoveAction);
    event->accept();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    if (target)
        emit dropped(*dragged, pathOf(*target), spotAt(*target, at));
    else
        emit dropped(*dragged, std::nullopt, qarmel::DropSpot::On);
}

qarmel::DropSpot MenuTreeView::spotAt(const QTreeWidgetItem &item, const QPoint &at) const
{
    const QRect row = visualItemRect(&item);
    // The row is split into thirds. For a row at top 0 and 18 px high, edge is 6. Then y 0–5 is
    // Above, y 12–17 is Below (bottom is 17), and y 6–11 is On.
    const int edge = row.height() / 3;
    if (at.y() < row.top() + edge)
        return qarmel::DropSpot::Above;
    if (at.y() > row.bottom() - edge)
        return qarmel::DropSpot::Below;
    return qarmel::DropSpot::On;
}
