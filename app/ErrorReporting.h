// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/Failure.h"
#include "platform/MessageBoxes.h"

#include <QString>

#include <exception>
#include <new>

// Titles of the editor's message boxes.
inline const QString kEditorTitle = QStringLiteral("Qarmel TI92+ Editor");
inline const QString kLeavingTitle = QStringLiteral("Qarmel TI Editor");

// Every failed command ends here: the failure's description in a warning box. What the command
// did before it failed stays done.
void reportFailure(MessageBoxes &messages, const QString &description);

// Runs a command under the error trap: a failure skips the rest of the command and is reported.
// Running out of memory is a failure like any other: the editor goes on.
template <typename Command>
void guarded(MessageBoxes &messages, Command &&command)
{
    try {
        command();
    } catch (const std::bad_alloc &) {
        reportFailure(messages, QString::fromUtf8(qarmel::kOutOfMemoryMessage));
    } catch (const std::exception &failure) {
        reportFailure(messages, QString::fromUtf8(failure.what()));
    } catch (...) {
        reportFailure(messages, QString::fromUtf8(qarmel::kUnexpectedFailureMessage) + QLatin1Char('.'));
    }
}
