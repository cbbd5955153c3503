/*
 * Installs each feature on the main window, files first, and hands back the file commands so the
 * caller can reach them afterwards.
 */
#include "Features.h"

#include "AboutFeature.h"
#include "BuildersFeature.h"
#include "CharsFeature.h"
#include "FilesFeature.h"
#include "LanguageFeature.h"
#include "PadsFeature.h"
#include "SearchFeature.h"

FileCommands &installFeatures(FrmMain &window)
{
    FileCommands &files = installFiles(window);
    installPads(window);
    installCharacterInput(window);
    installBuilders(window);
    installSearch(window);
    installLanguage(window);
    installAbout(window);
    return files;
}
