#pragma once

// What the editor knows of the calculator's BASIC, without Qt. Everything works on program text
// as calculator codes (one byte each, "\r\n" line breaks); every position and length counts bytes
// from the start of the text given, a line break counting two.
//
// - Lexer.h: `lexLine` splits one line into tokens (a string or comment ends at the line's end, so
//   a highlighter can lex line by line with no state), `lexProgram` the whole text. Spaces and line
//   breaks give no token.
// - CommandTable.h: the built-in names with their kind, block role and argument counts.
// - Blocks.h: `parseBlocks` pairs the block words (If…Then/ElseIf/Else/EndIf, For/EndFor, …);
//   `blockWordsAt` gives every word of the block whose word is at a position, `bracketPartner` the
//   bracket matching the one at a position within its statement.
// - Checker.h: `check` returns the program's diagnostics (position, length, error or warning, a
//   message in plain words), sorted by position. A valid program gets none.
// - Indentation.h: `lineIndent` tells how a line's words move the indentation (an opener indents the
//   lines after it, a closer moves its own line back, a middle word like Else does both),
//   `closerIndentation` the indentation a line starting with a closing or middle word takes, and
//   `formatProgram` re-indents a whole program by its blocks with kIndentWidth spaces per level.
// - TextPosition.h: line and column (from 1) of a position, as the status strip shows them.

#include "core/language/Blocks.h"
#include "core/language/Checker.h"
#include "core/language/CommandTable.h"
#include "core/language/Indentation.h"
#include "core/language/Lexer.h"
#include "core/language/TextPosition.h"
