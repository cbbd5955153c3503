// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/Features.h"

#include "about/AboutFeature.h"
#include "builders/BuildersFeature.h"
#include "chars/CharsFeature.h"
#include "files/FilesFeature.h"
#include "language/LanguageFeature.h"
#include "pads/PadsFeature.h"
#include "search/SearchFeature.h"

FileCommands &installFeatures(FrmMain &window)
{
    // The file commands are installed first and handed back only after every other feature is in
    // the window, so a file named at start-up opens with all features present.
    FileCommands &files = installFiles(window);
    installPads(window);
    installCharacterInput(window);
    installBuilders(window);
    installSearch(window);
    installLanguage(window);
    installAbout(window);
    return files;
}
