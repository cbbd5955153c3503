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

namespace {

const char *const kDeclarationButtonNames[] = {"CmdLocalAll", "cmdDelvarAll"};

void placePad(FrmMain &window, qarmel::Pad pad, const qarmel::CommandPad &table, const CommandPadWidget::Extras &extras,
              PadCommandRunner &runner)
{
    auto *widget = new CommandPadWidget(table, extras, window.padBody(pad));
    QObject::connect(widget, &CommandPadWidget::commandClicked, &runner,
                     [&runner, &table](int command) { runner.run(table.commands[command]); });
}

// The Local and Delvar buttons, one above the other.
QWidget *declarationButtons(PadCommandRunner &runner)
{
    auto *box = new QWidget;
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
        button->setToolTip(shownText(qarmel::commandHint(command).text));
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(theme::captionFont());
        QObject::connect(button, &QPushButton::clicked, &runner, [&runner, &command] { runner.run(command); });
        layout->addWidget(button);
    }
    return box;
}

} // namespace

void installProgrammingPad(FrmMain &window, PadCommandRunner &runner)
{
    const CommandPadWidget::Footer buttons{0, 2, declarationButtons(runner)};
    CommandPadWidget::Extras extras{QStringLiteral("LblProgramming"), {}, {buttons}};
    placePad(window, qarmel::Pad::Prgm, qarmel::programmingPad(), extras, runner);
}

void installModePad(FrmMain &window, PadCommandRunner &runner)
{
    placePad(window, qarmel::Pad::Mode, qarmel::modePad(), {QStringLiteral("LblMode"), {}, {}}, runner);
}

void installMiscPad(FrmMain &window, PadCommandRunner &runner, const PopUpFields &popUp)
{
    const CommandPadWidget::CaptionFields fields{qarmel::kPopUpCommand, popUp.PopVar, popUp.TxtPop};
    CommandPadWidget::Extras extras{QStringLiteral("LblMisc"), {fields}, {}};
    placePad(window, qarmel::Pad::Misc, qarmel::miscPad(), extras, runner);
}
