// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class FileCommands;
class FrmMain;

// Saving and opening program files: the File menu's entries, the strip's Open and Save buttons,
// the save before leaving, and files dropped on the window.
FileCommands &installFiles(FrmMain &window);
