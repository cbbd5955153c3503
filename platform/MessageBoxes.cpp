// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

void QtMessageBoxes::information(const QString &title, const QString &text)
{
    // With no active window the box simply has no parent.
    QMessageBox::information(QApplication::activeWindow(), title, text);
}

void QtMessageBoxes::warning(const QString &title, const QString &text)
{
    QMessageBox::warning(QApplication::activeWindow(), title, text);
}

MessageBoxes::Answer QtMessageBoxes::askYesNoCancel(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    QApplication::activeWindow());
    // Escape answers Cancel instead of closing with no button.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Closing the box any other way also answers Cancel.
    default:
        return Answer::Cancel;
    }
}
