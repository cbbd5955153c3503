#include "app/ErrorReporting.h"

void reportFailure(MessageBoxes &messages, const QString &description)
{
    messages.warning(kEditorTitle, description);
}
