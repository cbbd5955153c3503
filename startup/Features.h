// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class FileCommands;
class FrmMain;

// Puts every feature into the main window: files, pads, character input, builders, find and
// replace, the language support, and the Help menu. Returns the file commands, which open a file
// named at start-up.
FileCommands &installFeatures(FrmMain &window);
