// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/builders/DialogForm.h"

#include <QWidget>

#include <array>

class BlockPreview;
class FrmMain;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TypingLimit;

// The Dialog pad: a form for one calculator dialog box, a title and six rows each asking for a
// text (Request), showing one (Text) or offering choices (DropDown). Create Dialog inserts the
// dialog block with the lines that evaluate its answers.
class DialogBuilder : public QWidget {
    Q_OBJECT

public:
    static constexpr std::size_t kRows = qarmel::kDialogRowCount;

    DialogBuilder(FrmMain &window, QWidget &padBody);

    qarmel::DialogForm form() const;
    // Suits row `row`'s variable field and check box to the kind chosen, as its kind list loses the focus.
    void adjustRow(std::size_t row);
    // cmdDialog
    void create();

    QLineEdit *TxtTitle;
    std::array<QCheckBox *, kRows> ChK;
    std::array<QComboBox *, kRows> Comb;
    std::array<QLineEdit *, kRows> TxtEntry;
    std::array<QLineEdit *, kRows> TxtVar;
    QPushButton *cmdDialog;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addRow(std::size_t row);
    void refreshPreview();

    FrmMain &m_window;
    std::array<TypingLimit *, kRows> m_variableLimits;
    BlockPreview *m_preview;
};
