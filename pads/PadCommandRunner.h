// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/Declaration.h"
#include "core/pads/PadCommand.h"
#include "pads/PopUpFields.h"

#include <QObject>

class ProgramEditor;

// Runs a pad command as its click does: a fixed text goes in through the insertion pattern, the
// PopUp builder reads its fields, the Local and Delvar buttons write their line after the program's
// Prgm or Func line. The pads, the catalogs and the command search all run commands here.
class PadCommandRunner : public QObject {
    Q_OBJECT

public:
    PadCommandRunner(ProgramEditor &editor, const PopUpFields &popUp, QObject *parent);

    void run(const qarmel::PadCommand &command);

private:
    void buildPopUp();
    void declare(qarmel::DeclarationKind kind);

    ProgramEditor &m_editor;
    PopUpFields m_popUp;
};
