#include "language/LanguageFeature.h"

#include "app/FrmMain.h"
#include "language/LanguageSupport.h"

void installLanguage(FrmMain &window)
{
    new LanguageSupport(window);
}
