// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

// Open asks through this interface which variable of a group file to open, so tests answer it
// without a person.
class VariableChooser {
public:
    struct Row {
        QString folder;
        QString name;
        QString kind; // "program", "list", "assembly program (ASM)"
        QString size; // in bytes
        QString form; // "text", "tokenized", "damaged" or empty
        bool choosable = false; // a program or function that opens
    };

    virtual ~VariableChooser() = default;
    // The index of the chosen row, or nothing when the user cancels.
    virtual std::optional<qsizetype> choose(const QString &fileName, const QList<Row> &rows) = 0;
};

// A dialog listing the rows in a table; the rows that cannot be chosen are greyed.
class QtVariableChooser : public VariableChooser {
public:
    std::optional<qsizetype> choose(const QString &fileName, const QList<Row> &rows) override;
};
