// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/Checker.h"
#include "core/language/Token.h"

#include <QColor>
#include <QTextCharFormat>

// The colours the language support draws with, chosen to read well on the text area's light paper.
namespace languageTheme {

// How a token looks; nothing for the tokens drawn as plain text (user names, operators, brackets).
const QTextCharFormat *tokenFormat(qarmel::TokenKind kind);

QColor problemColour(qarmel::Severity severity);

inline const QColor kCurrentLine(236, 242, 252);
inline const QColor kPartner(255, 226, 143);
inline const QColor kGutterBackground(238, 239, 241);
inline const QColor kGutterNumber(128, 134, 142);
inline const QColor kGutterCurrentNumber(40, 44, 52);

} // namespace languageTheme
