// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/VariableChooser.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidgetItem *itemOf(const VariableChooser::Row &row)
{
    // The five columns follow the header's order: folder, name, type, size, form.
    auto *item = new QTreeWidgetItem({row.folder, row.name, row.kind, row.size, row.form});
    // Column 3 is Size, right-aligned so the byte counts line up.
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    if (!row.choosable) {
        // A row that cannot be chosen is neither enabled nor selectable, so it shows greyed and
        // cannot be activated; the tooltip on its name says why.
        item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        item->setToolTip(1, QObject::tr("%1 is a %2: only programs and functions open").arg(row.name, row.kind));
    }
    return item;
}

} // namespace

std::optional<qsizetype> QtVariableChooser::choose(const QString &fileName, const QList<Row> &rows)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QObject::tr("Open a Program of the Group"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(
        QObject::tr("%1 holds these variables. Choose the program or function to open:").arg(fileName.toHtmlEscaped()));
    label->setWordWrap(true);
    layout->addWidget(label);

    auto *table = new QTreeWidget;
    table->setAccessibleName(QObject::tr("Variables of the group"));
    table->setRootIsDecorated(false);
    table->setHeaderLabels(
        {QObject::tr("Folder"), QObject::tr("Name"), QObject::tr("Type"), QObject::tr("Size"), QObject::tr("Form")});
    for (const Row &row : rows)
        table->addTopLevelItem(itemOf(row));
    // Columns fit their contents and the table is at least the header's full length plus both
    // frame edges wide, so no column starts cut off.
    table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setMinimumWidth(table->header()->length() + 2 * table->frameWidth());
    layout->addWidget(table);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    QPushButton *open = buttons->button(QDialogButtonBox::Open);
    open->setAccessibleName(QObject::tr("Open"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QObject::tr("Cancel"));
    // Open starts disabled and the connection below keeps it enabled only while a row is selected.
    open->setEnabled(false);
    QObject::connect(table, &QTreeWidget::itemSelectionChanged, open,
                     [table, open] { open->setEnabled(!table->selectedItems().isEmpty()); });
    // Activating a row, by double click or Enter, accepts the dialog at once.
    QObject::connect(table, &QTreeWidget::itemActivated, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // The first choosable row is made current so the dialog opens with it selected; when none is
    // choosable Open stays disabled.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].choosable) {
            table->setCurrentItem(table->topLevelItem(static_cast<int>(i)));
            break;
        }
    }

    // Cancel and an empty selection both give nothing.
    if (dialog.exec() != QDialog::Accepted || table->selectedItems().isEmpty())
        return std::nullopt;
    // Rows were added in order, so the table index is the index into rows: selecting the third row
    // returns 2.
    return table->indexOfTopLevelItem(table->selectedItems().first());
}
