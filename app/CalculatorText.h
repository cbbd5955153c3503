// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

#include <string>
#include <string_view>

// The one-line fields (name and folder, the builders' fields and trees, the PopUp fields) hold
// calculator text: each character is the look-alike of one calculator code. These convert
// between what a field shows and the program bytes.

// One look-alike per code: a one-line text shows its codes 13 and 10 as characters, not a break.
QString oneLineText(std::string_view text);

// The codes of the characters shown, without those that have no code, cut at code 0 as every
// one-line field is.
std::string calculatorText(const QString &shown);

// Keeps a one-line field to calculator characters while the user types or pastes: characters
// without a code are left out and code 0 ends the text.
class CalculatorTextValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
