// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CalculatorText.h"

#include "core/text/CharacterCodes.h"

namespace {

// Hands `keep` the index and code of every character that has a code, up to the first code 0.
template <typename Keep>
void forEachCalculatorCharacter(const QString &shown, Keep keep)
{
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const auto code = qarmel::codeOf(shown[i].unicode());
        // A character without a code is passed over, but one whose code is 0 ends the walk, so
        // nothing after it is ever kept.
        if (!code)
            continue;
        if (*code == 0)
            return;
        keep(i, *code);
    }
}

} // namespace

QString oneLineText(std::string_view text)
{
    QString shown;
    shown.reserve(static_cast<qsizetype>(text.size()));
    // Each byte maps to exactly one character, so the shown text is as long as the program,
    // line-break codes included.
    for (const char code : text)
        shown.append(QChar(qarmel::glyphOf(static_cast<qarmel::Code>(code))));
    return shown;
}

std::string calculatorText(const QString &shown)
{
    std::string program;
    program.reserve(static_cast<std::size_t>(shown.size()));
    forEachCalculatorCharacter(shown,
                               [&](qsizetype, qarmel::Code code) { program.push_back(static_cast<char>(code)); });
    return program;
}

QValidator::State CalculatorTextValidator::validate(QString &input, int &pos) const
{
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCursor = 0;
    // The cursor counts kept characters only: with pos 3 and the character at index 1 dropped,
    // indices 0 and 2 lie before it, so pos becomes 2.
    forEachCalculatorCharacter(input, [&](qsizetype i, qarmel::Code) {
        kept.append(input[i]);
        keptBeforeCursor += i < pos ? 1 : 0;
    });
    input = kept;
    pos = keptBeforeCursor;
    // Cleaning never rejects: the cut-down text is accepted as it stands.
    return Acceptable;
}
