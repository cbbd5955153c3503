// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ErrorReporting.h"

void reportFailure(MessageBoxes &messages, const QString &description)
{
    // Every failure uses the editor's title, whatever command raised it.
    messages.warning(kEditorTitle, description);
}
