// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

// Reading and writing whole program files for the window and `qarmel convert` alike. Both throw
// Failure with the reason in the user's words (see files/FileErrors.h), to follow "FILE: ".
namespace qarmel {

// A file name as the system takes it.
inline std::filesystem::path localPath(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}

// The whole file, refused once it passes kReadLimit, so that /dev/zero or a huge file ends with a
// message rather than with all the memory.
std::string readFileBytes(const std::filesystem::path &path);

// Replaces the file's contents only when every byte is written: the bytes go to a new file in
// the same folder that then takes the old one's place, so a failed write (a full disk) or a kill
// leaves the old file as it was. The replaced file's owner, group and mode stay; a file nobody may
// write is refused as write-protected. A device or pipe (not a regular file) is written in place,
// as a link's target is.
void replaceFileBytes(const std::filesystem::path &path, std::string_view bytes);

// Removes the temporary files that saves into `folder` left when their process was killed.
void removeLeftoverTemporaries(const std::filesystem::path &folder);

} // namespace qarmel
