// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TextConversion.h"

QString fromUtf8(std::string_view text)
{
    // The size is passed explicitly because a string_view need not end in a null. Embedded zero
    // bytes are kept.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString shownText(std::string_view codes)
{
    QString shown = QString::fromStdU16String(qarmel::toDisplay(codes));
    // Turns the core's line-break character into '\n', which Qt shows as a line break.
    shown.replace(QChar(qarmel::kDisplayLineBreak), QLatin1Char('\n'));
    return shown;
}

qarmel::EncodedText codesOf(const QString &shown)
{
    return qarmel::fromDisplay(
        std::u16string_view(reinterpret_cast<const char16_t *>(shown.utf16()), static_cast<std::size_t>(shown.size())));
}
