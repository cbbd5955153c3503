#include "LanguageFeature.h"

#include "FrmMain.h"
#include "LanguageSupport.h"

void installLanguage(FrmMain &window)
{
    new LanguageSupport(window);
}
