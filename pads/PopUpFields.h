// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

// The PopUp command's two fields on the Misc pad: the variable that receives the choice and the
// comma-separated choices. They keep what the user typed after each PopUp.
struct PopUpFields {
    QLineEdit *PopVar;
    QLineEdit *TxtPop;
};

// Unparented until the Misc pad places them.
PopUpFields createPopUpFields();
