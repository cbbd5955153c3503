// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lsp/TextDocument.h"

#include <QJsonObject>
#include <QString>

#include <string_view>

// The protocol's small JSON shapes.
namespace qarmel::lsp {

inline QJsonObject toJson(Position position)
{
    return {{QStringLiteral("line"), position.line}, {QStringLiteral("character"), position.character}};
}

inline QJsonObject rangeJson(Position start, Position end)
{
    return {{QStringLiteral("start"), toJson(start)}, {QStringLiteral("end"), toJson(end)}};
}

// The range of program positions [from, to) in the client's text.
inline QJsonObject rangeJson(const TextDocument &document, int from, int to)
{
    return rangeJson(document.positionOf(from), document.positionOf(to));
}

inline Position positionFrom(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    return {object.value(QStringLiteral("line")).toInt(), object.value(QStringLiteral("character")).toInt()};
}

inline QString qString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace qarmel::lsp
