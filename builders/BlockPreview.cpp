// SPDX-License-Identifier: GPL-3.0-or-later
#include "builders/BlockPreview.h"

#include "app/Fonts.h"
#include "core/text/DisplayText.h"

#include <QScrollBar>

// Sets up a read-only, non-wrapping box whose text can be selected with the mouse. The focus comes
// only by clicking. The tooltip and accessible name name the button whose insertion it shows.
BlockPreview::BlockPreview(const QString &buttonCaption, QWidget *parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("BlockPreview"));
    setReadOnly(true);
    setLineWrapMode(NoWrap);
    setFocusPolicy(Qt::ClickFocus);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont blockFont(fonts::kProgram);
    blockFont.setPointSizeF(8);
    setFont(blockFont);
    const QString description = tr("What \"%1\" inserts at the caret").arg(buttonCaption);
    setToolTip(description);
    setAccessibleName(description);
}

void BlockPreview::showBlock(std::string_view block)
{
    // setPlainText resets the view to the top. Saving and restoring the scroll value keeps the
    // preview where the user scrolled while it is refreshed on every edit.
    const int scrolled = verticalScrollBar()->value();
    setPlainText(QString::fromStdU16String(qarmel::toDisplay(block)));
    verticalScrollBar()->setValue(scrolled);
}

std::string BlockPreview::block() const
{
    // Reads the shown display text back through fromDisplay and keeps only its program part, the
    // reverse of the toDisplay step in showBlock.
    return qarmel::fromDisplay(toPlainText().toStdU16String()).program;
}
