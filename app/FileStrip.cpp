// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileStrip.h"

#include "app/CalculatorText.h"
#include "app/FileIcons.h"
#include "app/Fonts.h"
#include "core/text/NewProgram.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit *nameField(const QString &tooltip, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    // Length is capped at the field limit, and the validator, owned by the field, strips
    // characters with no calculator code as they are typed or pasted.
    field->setMaxLength(qarmel::kFieldLimit);
    field->setValidator(new CalculatorTextValidator(field));
    field->setToolTip(tooltip);
    field->setAccessibleName(tooltip);
    QFont font(fonts::kFields);
    // Both fields share this bold serif face at one fixed size.
    font.setPointSizeF(8.25);
    font.setBold(true);
    field->setFont(font);
    return field;
}

QToolButton *fileButton(FileIcon icon, const QString &tooltip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(fileIcon(icon));
    button->setIconSize(QSize(28, 28));
    // Auto-raise keeps the button flat until the pointer is over it.
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    return button;
}

} // namespace

// The fields and buttons are built in the initialiser list with this strip as their parent, in
// declaration order, so they exist before the layouts below place them.
FileStrip::FileStrip(QWidget *parent)
    : QFrame(parent),
      TxTFolder(nameField(tr("Type Texas Folder Name"), this)),
      TxtFile(nameField(tr("Type Texas File Name"), this)),
      cmdNew(fileButton(FileIcon::NewProgram, tr("New"), this)),
      CmdOpen(fileButton(FileIcon::Open, tr("Open"), this)),
      CmdSave(fileButton(FileIcon::Save, tr("Save in Ascii Mode"), this))
{
    setObjectName(QStringLiteral("FileStrip"));
    auto *heading = new QLabel(tr("Program Dialog"), this);
    // The object name lets a style sheet or a lookup pick out the heading.
    heading->setObjectName(QStringLiteral("StripHeading"));

    auto *fields = new QFormLayout;
    fields->addRow(tr("Folder:"), TxTFolder);
    fields->addRow(tr("File Name:"), TxtFile);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdNew);
    buttons->addWidget(CmdOpen);
    buttons->addWidget(CmdSave);
    // The stretch keeps the three buttons packed on the left.
    buttons->addStretch();

    // Given this strip, the vertical layout becomes its own, and the form and button layouts added
    // to it are adopted along with it.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}
