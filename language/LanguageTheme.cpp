#include "language/LanguageTheme.h"

#include <array>

namespace {

struct TokenStyle {
    qarmel::TokenKind kind;
    QColor colour;
    bool bold;
    bool italic;
};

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

std::optional<QTextCharFormat> tokenFormat(qarmel::TokenKind kind)
{
    for (const TokenStyle &style : kTokenStyles) {
        if (style.kind != kind)
            continue;
        QTextCharFormat format;
        format.setForeground(style.colour);
        if (style.bold)
            format.setFontWeight(QFont::Bold);
        format.setFontItalic(style.italic);
        return format;
    }
    return std::nullopt;
}

QColor problemColour(qarmel::Severity severity)
{
    return severity == qarmel::Severity::Error ? QColor(220, 20, 20) : QColor(214, 140, 0);
}

} // namespace languageTheme
