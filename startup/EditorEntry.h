// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's windows live in a library of their own, which `qarmel` opens only when it shows
// them: the command line answers without loading any GUI library. This is the one function the
// executable looks up in it.
#define QARMEL_EDITOR_ENTRY "qarmelRunEditor"

// Runs the editor until its last window closes and returns the exit code; `fileToOpen` is a
// program to open with the main window, or empty.
using EditorEntry = int (*)(int argc, char **argv, const char *fileToOpen);
