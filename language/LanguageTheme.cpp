// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/LanguageTheme.h"

#include <array>

namespace {

// One row of the style table; tokenFormat builds its formats in the table's order, so a row's
// index is also the index of its format.
struct TokenStyle {
    qarmel::TokenKind kind;
    QColor colour;
    bool bold;
    bool italic;
};

// Only these eight kinds have a row; any other kind finds none, and tokenFormat returns nullptr
// for it so that the token stays plain text.
const std::array<TokenStyle, 8> kTokenStyles{{
    {qarmel::TokenKind::Instruction, QColor(0, 51, 179), true, false},
    {qarmel::TokenKind::Function, QColor(0, 122, 153), false, false},
    {qarmel::TokenKind::SystemVariable, QColor(135, 16, 148), false, false},
    {qarmel::TokenKind::LabelName, QColor(168, 84, 0), true, false},
    {qarmel::TokenKind::Number, QColor(9, 134, 88), false, false},
    {qarmel::TokenKind::String, QColor(163, 21, 21), false, false},
    {qarmel::TokenKind::Comment, QColor(106, 115, 125), false, true},
    {qarmel::TokenKind::StoreArrow, QColor(196, 0, 118), true, false},
}};

} // namespace

namespace languageTheme {

const QTextCharFormat *tokenFormat(qarmel::TokenKind kind)
{
    // Built once: a line's colouring only points at them.
    static const auto formats = [] {
        std::array<QTextCharFormat, kTokenStyles.size()> built;
        for (std::size_t i = 0; i < kTokenStyles.size(); ++i) {
            built[i].setForeground(kTokenStyles[i].colour);
            // Only the bold rows set a weight; the others keep whatever weight the text area's
            // font gives.
            if (kTokenStyles[i].bold)
                built[i].setFontWeight(QFont::Bold);
            // Italic is set either way, so a kind that is not italic turns it off explicitly
            // instead of leaving it unset.
            built[i].setFontItalic(kTokenStyles[i].italic);
        }
        return built;
    }();
    // A plain search over the eight rows: the row found for the kind gives the index of its
    // prebuilt format.
    for (std::size_t i = 0; i < kTokenStyles.size(); ++i) {
        if (kTokenStyles[i].kind == kind)
            return &formats[i];
    }
    return nullptr;
}

QColor problemColour(qarmel::Severity severity)
{
    // Any severity other than Error gets the amber colour.
    return severity == qarmel::Severity::Error ? QColor(220, 20, 20) : QColor(214, 140, 0);
}

} // namespace languageTheme
