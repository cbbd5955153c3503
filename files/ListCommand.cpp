// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ListCommand.h"

#include "core/common/Failure.h"
#include "core/text/CharacterCodes.h"
#include "files/FileAccess.h"

#include <algorithm>
#include <array>

namespace qarmel {

// Appends one glyph per input byte, so the result holds exactly as many QChars as the input has
// bytes; the reserve sizes it for that once.
QString glyphText(std::string_view codes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(codes.size()));
    for (const char code : codes)
        text.append(QChar(glyphOf(static_cast<Code>(code))));
    return text;
}

QString listingTable(const std::vector<VariableListing> &listing)
{
    using Row = std::array<QString, 5>;
    // The heading is the first row, so it counts toward the column widths like any variable's
    // line.
    std::vector<Row> rows{{QStringLiteral("FOLDER"), QStringLiteral("NAME"), QStringLiteral("TYPE"),
                           QStringLiteral("SIZE"), QStringLiteral("FORM")}};
    for (const VariableListing &variable : listing) {
        // A damaged variable shows "-" as its size and "damaged" in place of its form's name.
        rows.push_back({glyphText(variable.entry.folder), glyphText(variable.entry.name),
                        QString::fromUtf8(variable.kind.data(), static_cast<qsizetype>(variable.kind.size())),
                        variable.damaged ? QStringLiteral("-") : QString::number(variable.size),
                        variable.damaged ? QStringLiteral("damaged")
                                         : QString::fromUtf8(formName(variable.form).data(),
                                                             static_cast<qsizetype>(formName(variable.form).size()))});
    }
    // Each column is as wide as its widest cell, heading included; e.g. sizes "4" and "1024" under
    // "SIZE" make the column 4 wide, so "4" prints as "   4".
    std::array<qsizetype, 5> widths{};
    for (const Row &row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    }
    QString table;
    for (const Row &row : rows) {
        QString line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The size is a number: right-aligned.
            line += i == 3 ? row[i].rightJustified(widths[i]) : row[i].leftJustified(widths[i]);
            // Two spaces follow every cell; the loop below chops these and the last column's
            // padding, so no line ends in a space.
            line += QLatin1String("  ");
        }
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        table += line + QLatin1Char('\n');
    }
    return table;
}

} // namespace qarmel

int runList(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    constexpr int kUnreadable = 2;
    // Drops the first two entries, the program and the command word, so exactly one file must
    // remain.
    const QStringList files = arguments.mid(2);
    if (files.size() != 1) {
        std::fputs("qarmel list: usage: qarmel list FILE\n", err);
        return kUnreadable;
    }
    try {
        // Only a Failure is caught, reported with the file's name and exit code 2; the table
        // reaches `out` only once reading and listing have both succeeded.
        const std::string bytes = qarmel::readFileBytes(qarmel::localPath(files[0]));
        std::fputs(qarmel::listingTable(qarmel::listVariables(bytes)).toLocal8Bit().constData(), out);
    } catch (const qarmel::Failure &failure) {
        std::fprintf(err, "qarmel list: %s: %s\n", files[0].toLocal8Bit().constData(), failure.what());
        return kUnreadable;
    }
    return 0;
}
