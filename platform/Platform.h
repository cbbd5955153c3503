#pragma once

class Clipboard;
class FileDialogs;
class KeyboardLocks;
class MessageBoxes;

// The outside world as the editor's windows see it. The application passes the real ones;
// tests pass their own to answer dialogs and observe what was shown.
struct Platform {
    MessageBoxes *messages = nullptr;
    FileDialogs *files = nullptr;
    Clipboard *clipboard = nullptr;
    KeyboardLocks *locks = nullptr;
};
