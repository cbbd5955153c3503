// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ErrorReporting.h"
#include "app/FrmMain.h"
#include "app/ProgramEditor.h"
#include "app/ProgramTextArea.h"
#include "tests/gui/support/FakePlatform.h"
#include "tests/support/ProgramTexts.h"

#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>

// The main window with the features a suite installs, shown and active, on a fake platform; a
// suite starts it in init() and stops it in cleanup().
struct WindowFixture {
    // The window builds a stacked pad's controls when the pad first opens; suites reach every
    // pad's controls by name unless they look at that themselves.
    enum class Pads { AllBuilt, AsAtStart };

    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<FrmMain> window;

    [[nodiscard]] bool start(const std::function<void(FrmMain &)> &installFeatures = {}, Pads pads = Pads::AllBuilt)
    {
        fake = std::make_unique<FakePlatform>();
        window = std::make_unique<FrmMain>(fake->platform());
        if (installFeatures)
            installFeatures(*window);
        for (int pad = 0; pads == Pads::AllBuilt && pad < qarmel::kPadCount; ++pad)
            window->padBody(static_cast<qarmel::Pad>(pad));
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }

    void stop()
    {
        window.reset();
        fake.reset();
    }

    // The window's child of that type and name; a missing one ends the suite with its name.
    template <typename Widget = QWidget>
    Widget *child(const QString &name) const
    {
        auto *found = window->findChild<Widget *>(name);
        if (!found)
            qFatal("the window has no %s named %s", Widget::staticMetaObject.className(), qPrintable(name));
        return found;
    }

    ProgramEditor &editor() const { return window->editor(); }
    ProgramTextArea &txt() const { return window->Txt(); }
    QList<FakeMessageBoxes::Shown> &shown() const { return fake->messages.shown; }

    // A new program holding `program`, with the caret at selStart or selLength codes selected.
    void startProgram(const std::string &program, int selStart = 0, int selLength = 0) const
    {
        editor().newProgram();
        txt().setProgram(program);
        txt().setSelection(selStart, selLength);
    }

    // The text as the window shows it, one line a paragraph.
    QString screenText() const { return txt().toPlainText(); }

    // Whether the window's stored pixels where `part` lies, as last painted, are those a fresh
    // paint of `part` gives: a repaint that missed a changed area leaves them apart.
    bool showsAsPaintedAfresh(QWidget &part) const
    {
        const QRect where(part.mapTo(window.get(), QPoint()), part.size());
        const QImage shown = window->screen()
                                 ->grabWindow(window->winId(), where.x(), where.y(), where.width(), where.height())
                                 .toImage();
        const QImage fresh = part.grab().toImage();
        return shown.size() == fresh.size()
               && shown.convertToFormat(QImage::Format_RGB32) == fresh.convertToFormat(QImage::Format_RGB32);
    }

    // Keeps the caret from blinking until the returned guard goes: a caret that blinks may be
    // drawn in one of two pictures compared pixel for pixel and not in the other.
    [[nodiscard]] static auto steadyCaret()
    {
        const int flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        return qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
    }
};
