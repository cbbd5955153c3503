// SPDX-License-Identifier: GPL-3.0-or-later
#include "pads/StackedPads.h"

#include "app/FrmMain.h"
#include "app/TextConversion.h"
#include "app/Theme.h"
#include "core/pads/CommandHint.h"
#include "core/pads/MiscPad.h"
#include "core/pads/ModePad.h"
#include "core/pads/ProgrammingPad.h"
#include "pads/CommandPadWidget.h"
#include "pads/PadCommandRunner.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Names the declaration buttons by their position in programmingPadButtons, so this list needs at
// least as many entries as that returns.
const char *const kDeclarationButtonNames[] = {"CmdLocalAll", "cmdDelvarAll"};

// Builds the pad when it is first needed; `extras` makes the controls it carries besides captions.
void placePad(FrmMain &window, qarmel::Pad pad, const qarmel::CommandPad &table,
              std::function<CommandPadWidget::Extras()> extras, PadCommandRunner &runner)
{
    // extras is moved into the builder and called only when the body is built, so its controls are
    // made then; the table and runner are captured by reference and must outlive the pad.
    window.fillPad(pad, [&runner, &table, extras = std::move(extras)](QWidget &body) {
        auto *widget = new CommandPadWidget(table, extras(), body);
        QObject::connect(widget, &CommandPadWidget::commandClicked, &runner,
                         [&runner, &table](int command) { runner.run(table.commands[command]); });
    });
}

// The Local and Delvar buttons, one above the other.
QWidget *declarationButtons(PadCommandRunner &runner)
{
    auto *box = new QWidget;
    // One style sheet on the box styles every button in it, with the theme colours filled into %1
    // to %5 in order.
    box->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %3; border-radius: 3px;"
                       " padding: 2px 6px; text-align: left; }"
                       "QPushButton:hover { background: %4; } QPushButton:pressed { background: %5; }")
            .arg(theme::kInk.name(), theme::kButton.name(), theme::kControlEdge.name(), theme::kHover.name(),
                 theme::kPressed.name()));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    const auto buttons = qarmel::programmingPadButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const qarmel::PadCommand &command = buttons[i];
        auto *button = new QPushButton(shownText(command.caption));
        button->setObjectName(QString::fromLatin1(kDeclarationButtonNames[i]));
        button->setAccessibleName(button->text());
        // The tooltip is the command's hint, shown through the same conversion as the caption.
        button->setToolTip(shownText(qarmel::commandHint(command).text));
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(theme::captionFont());
        // A click runs the command exactly as a pad caption would.
        QObject::connect(button, &QPushButton::clicked, &runner, [&runner, &command] { runner.run(command); });
        layout->addWidget(button);
    }
    return box;
}

} // namespace

void installProgrammingPad(FrmMain &window, PadCommandRunner &runner)
{
    const auto extras = [&runner] {
        // Each call of extras makes a fresh box of buttons for the footer.
        const CommandPadWidget::Footer buttons{0, 2, declarationButtons(runner)};
        return CommandPadWidget::Extras{QStringLiteral("LblProgramming"), {}, {buttons}};
    };
    placePad(window, qarmel::Pad::Prgm, qarmel::programmingPad(), extras, runner);
}

void installModePad(FrmMain &window, PadCommandRunner &runner)
{
    // The Mode pad carries only its label name: no caption fields and no footer.
    const auto extras = [] { return CommandPadWidget::Extras{QStringLiteral("LblMode"), {}, {}}; };
    placePad(window, qarmel::Pad::Mode, qarmel::modePad(), extras, runner);
}

void installMiscPad(FrmMain &window, PadCommandRunner &runner, const PopUpFields &popUp)
{
    // popUp is copied into the lambda, but its pointers still reach the shared fields, which are
    // tied to the PopUp caption.
    const auto extras = [popUp] {
        const CommandPadWidget::CaptionFields fields{qarmel::kPopUpCommand, popUp.PopVar, popUp.TxtPop};
        return CommandPadWidget::Extras{QStringLiteral("LblMisc"), {fields}, {}};
    };
    placePad(window, qarmel::Pad::Misc, qarmel::miscPad(), extras, runner);
}
