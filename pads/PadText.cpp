/*
 * Converts calculator codes into the text the pads show, turning the display line break into '\n',
 * and turns typed text back into codes.
 */
#include "PadText.h"

#include "text/DisplayText.h"

QString displayed(std::string_view codes)
{
    QString text = QString::fromStdU16String(qarmel::toDisplay(codes));
    text.replace(QChar(qarmel::kDisplayLineBreak), QLatin1Char('\n'));
    return text;
}

std::string typedCodes(const QString &text)
{
    return qarmel::fromDisplay(text.toStdU16String()).program;
}
