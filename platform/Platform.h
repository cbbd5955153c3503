// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Clipboard;
class FileDialogs;
class KeyboardLocks;
class MessageBoxes;
class QSettings;
class VariableChooser;

// The outside world as the editor's windows see it. The application passes the real ones;
// tests pass their own to answer dialogs and observe what was shown.
struct Platform {
    MessageBoxes *messages = nullptr;
    FileDialogs *files = nullptr;
    Clipboard *clipboard = nullptr;
    KeyboardLocks *locks = nullptr;
    // What is kept between runs; none: the window uses the user's own (userSettings()).
    QSettings *settings = nullptr;
    // Which variable of a group file to open; none: a group cannot be opened.
    VariableChooser *variables = nullptr;
};
