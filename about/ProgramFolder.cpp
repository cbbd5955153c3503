// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>

std::filesystem::path programFolder()
{
    // Converted through the file system's encoding, so non-ASCII folder names survive the trip.
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}
