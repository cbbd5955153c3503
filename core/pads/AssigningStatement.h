#pragma once

#include "core/language/CodeClasses.h"
#include "core/language/WordKey.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Reads the statement of an assigning instruction (For, Prompt, Input, …) straight from the codes,
// without the lexer: the statement's structure (strings, comments, brackets, commas, store arrows,
// its end) never depends on how its words are split, and an argument is one plain name exactly
// when its codes are a name's. Only a name the lexer might join to a sign or a folder needs it.
namespace qarmel {

// Where the variable of an assigning instruction stands among its arguments.
enum class Filled { First, Every, Last, Second };

// A run of name codes from a letter: its end and, for up to 8 codes, its word key (else 0).
struct NameRun {
    std::size_t end;
    std::uint64_t key;
};
inline NameRun nameRun(std::string_view text, std::size_t start)
{
    std::uint64_t key = 0;
    std::size_t end = start;
    for (unsigned shift = 0; end < text.size(); ++end, shift += 8) {
        const Code folded = foldedNameCode(text[end]);
        if (folded == 0)
            break;
        if (shift < 8 * kLongestWord)
            key |= std::uint64_t{folded} << shift;
    }
    return {end, end - start <= kLongestWord ? key : 0};
}

// Whether the code after a name run can make the lexer read more than the run: a sign that joins
// a built-in name (mat▸list, cos´) or a folder mark (main\x).
inline bool mayJoinName(std::string_view text, std::size_t runEnd)
{
    return runEnd < text.size() && (joinsBuiltInName(text[runEnd]) || text[runEnd] == '\\');
}

// A name the statement assigns: a run of name codes with its key (see nameRun). A built-in among
// them is the caller's to drop, and one joined to a sign or a folder mark the lexer's to read.
struct NameSpan {
    std::size_t start;
    std::size_t end;
    std::uint64_t key;
    bool joined;
};

// Where the text goes on after the spaces and carriage returns from `p`.
inline std::size_t skipBlanks(std::string_view text, std::size_t p)
{
    while (p < text.size() && (text[p] == ' ' || text[p] == '\r'))
        ++p;
    return p;
}

// The name from `p` on, blanks skipped, if one starts there: the word after a store arrow, or the
// first word of For's and Define's first argument, which they fill in whatever follows it.
inline std::optional<NameSpan> nameFrom(std::string_view text, std::size_t p)
{
    p = skipBlanks(text, p);
    if (p == text.size() || codeClass(text[p]) != CodeClass::Letter)
        return std::nullopt;
    const NameRun run = nameRun(text, p);
    return NameSpan{p, run.end, run.key, mayJoinName(text, run.end)};
}

// Reads the statement from `from` (just after the instruction's word) to its ':' or line break,
// appending to `names`, in text order, the names it assigns: the one its instruction fills in and
// those after store arrows. Gives where the statement ends.
std::size_t readAssigningStatement(std::string_view text, std::size_t from, Filled filled,
                                   std::vector<NameSpan> &names);

} // namespace qarmel
