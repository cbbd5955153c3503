// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/LanguageFeature.h"

#include "app/FrmMain.h"
#include "language/LanguageSupport.h"

void installLanguage(FrmMain &window)
{
    // The window is its QObject parent, which owns and deletes it.
    new LanguageSupport(window);
}
