// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two sides of the editing benchmarks: the real window holding a program, and a bare
// QPlainTextEdit of the same size and font, the yardstick.
#include "app/FrmMain.h"
#include "app/ProgramEditor.h"
#include "app/ProgramTextArea.h"
#include "bench/common/SampleProgram.h"
#include "language/LanguageFeature.h"
#include "language/LanguageSupport.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "platform/KeyboardLocks.h"
#include "platform/MessageBoxes.h"

#include <QPlainTextEdit>
#include <QStandardPaths>

#include <memory>
#include <string>

// The bare window's size in the start-up measurements.
inline constexpr QSize kWindowSize{1180, 840};

// A sample program of about `size` codes inside Prgm … EndPrgm.
inline std::string wrappedProgram(std::size_t size)
{
    return "()\r\nPrgm\r\n" + sampleProgram(size) + "\r\nEndPrgm";
}

// The real window, shown at the bare window's size, with every language switch on or without the
// language support.
struct EditorWindow {
    QtMessageBoxes messages;
    QtFileDialogs dialogs;
    QtClipboard clipboard;
    OwnKeyboardLocks locks;
    FrmMain window{Platform{&messages, &dialogs, &clipboard, &locks}};

    explicit EditorWindow(bool withLanguage)
    {
        QStandardPaths::setTestModeEnabled(true);
        if (withLanguage) {
            installLanguage(window);
            LanguageSwitches &switches = window.findChild<LanguageSupport *>()->switches();
            for (const LanguageSwitchInfo &info : kLanguageSwitches)
                switches.set(info.which, true);
        }
        window.resize(kWindowSize);
        window.show();
    }

    ProgramTextArea &txt() { return window.Txt(); }
};

// A bare QPlainTextEdit, shown, with the size and font the window gives its text area.
inline std::unique_ptr<QPlainTextEdit> bareTextArea()
{
    auto bare = std::make_unique<QPlainTextEdit>();
    {
        EditorWindow window(false);
        bare->setFont(window.txt().font());
        bare->resize(window.txt().size());
    }
    bare->show();
    return bare;
}
