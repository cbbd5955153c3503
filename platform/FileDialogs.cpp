// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString QtFileDialogs::openFileName(const QString &title, const QString &filter)
{
    // The dialog opens over the active window in the folder used last; an empty start lets Qt
    // choose.
    const QString name = QFileDialog::getOpenFileName(QApplication::activeWindow(), title, m_lastFolder, filter);
    // A cancelled dialog leaves the remembered folder as it was.
    if (!name.isEmpty())
        m_lastFolder = QFileInfo(name).absolutePath();
    return name;
}

QString QtFileDialogs::saveFileName(const QString &title, const QString &filter, const QString &suggestedName,
                                    QString *selectedFilter)
{
    // With no folder yet the suggested name is used alone; otherwise it is joined to the folder,
    // so "/home/u/progs" and "a.89p" give "/home/u/progs/a.89p".
    const QString start = m_lastFolder.isEmpty() ? suggestedName : QDir(m_lastFolder).filePath(suggestedName);
    const QString name =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), title, start, filter, selectedFilter);
    if (!name.isEmpty())
        m_lastFolder = QFileInfo(name).absolutePath();
    return name;
}
