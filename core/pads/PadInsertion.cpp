#include "pads/PadInsertion.h"

namespace qarmel {

InsertionResult insertAndPlaceCaret(std::string_view program, int savedSelStart, std::string_view text,
                                    std::optional<int> caretOffset)
{
    // Offsets count from where the text really went in, which is the remembered caret itself
    // unless that lay past the end or inside a line break.
    const int insertedAt = resolveCursor(savedSelStart, program);
    InsertionResult result = insertText(program, insertedAt, text);
    if (caretOffset)
        result.caret = insertedAt + *caretOffset;
    return result;
}

} // namespace qarmel
