// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The New, Open and Save pictures of the file strip, drawn here rather than looked up in the
// desktop's icon theme: a theme look-up reads the theme's index files and costs more than the
// rest of the strip, before the first window can show.
enum class FileIcon { NewProgram, Open, Save };

QIcon fileIcon(FileIcon icon);
