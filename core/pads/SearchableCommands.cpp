// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/SearchableCommands.h"

#include "core/pads/CatalogPanel.h"
#include "core/pads/MiscPad.h"
#include "core/pads/ModePad.h"
#include "core/pads/ProgrammingPad.h"
#include "core/text/FoldedCase.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace qarmel {
namespace {

// The built-in a pad entry's caption names: its first word ("getKey()" names getKey).
const Command *builtInOf(std::string_view caption)
{
    // When the caption has no space or parenthesis, find_first_of gives npos and substr keeps the
    // whole caption, so "If...Then" is looked up whole.
    return findCommand(caption.substr(0, caption.find_first_of("( ")));
}

// Pad entries go in first so that the built-in pass below can tell which built-ins some pad entry
// already names.
std::vector<SearchableCommand> buildList()
{
    std::vector<SearchableCommand> list;
    // Each entry copies the PadCommand, whose views still point into the pads' static tables.
    const auto add = [&](std::string_view pad, std::span<const PadCommand> commands) {
        for (const PadCommand &command : commands)
            list.push_back({pad, command, builtInOf(command.caption)});
    };
    for (const CatalogPanel panel : kCatalogPanels)
        add(catalogPanel(panel).title, catalogPanel(panel).commands);
    add(programmingPad().title, programmingPad().commands);
    add(programmingPad().title, programmingPadButtons());
    add(modePad().title, modePad().commands);
    add(miscPad().title, miscPad().commands);

    // The built-ins' inserted texts live as long as the list.
    static std::deque<std::string> insertedTexts;
    // Only the pad entries are scanned, not built-ins added by this loop. A deque's emplace_back
    // leaves earlier strings where they are, so the texts that earlier entries view stay valid.
    const std::size_t padEntries = list.size();
    for (const Command &builtIn : commands()) {
        const auto onAPad = [&](const SearchableCommand &entry) { return entry.builtIn == &builtIn; };
        if (std::any_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(padEntries), onAPad))
            continue;
        // The empty pad title marks a built-in that no pad shows; builtInInsertion fills the new
        // deque string, and the entry's text views it.
        list.push_back({{}, builtInInsertion(builtIn, insertedTexts.emplace_back()), &builtIn});
    }
    return list;
}

// std::search returns text.begin() for an empty query, so the empty check is what stops it from
// reporting offset 0.
std::optional<std::size_t> findIgnoringCase(std::string_view text, std::string_view query)
{
    const auto equal = [](char a, char b) { return foldedCase(a) == foldedCase(b); };
    // Iterators rather than ranges: clang's fuzz builds cannot take libstdc++'s subrange.
    const auto found = std::search(text.begin(), text.end(), query.begin(), query.end(), equal);
    if (query.empty() || found == text.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - text.begin());
}

// The enumerator order is the ranking: the stable sort below puts lower values first.
enum class MatchRank { Caption, CaptionPrefix, CaptionPart, Tooltip };

// Only the first caption occurrence decides, and a caption hit outranks any tooltip hit. Example:
// the query "get" against "getKey()" is found at 0 with sizes 3 and 8, so it ranks CaptionPrefix;
// against "Get" it ranks Caption.
std::optional<MatchRank> rankOf(const PadCommand &command, std::string_view query)
{
    if (const auto at = findIgnoringCase(command.caption, query)) {
        if (*at > 0)
            return MatchRank::CaptionPart;
        return command.caption.size() == query.size() ? MatchRank::Caption : MatchRank::CaptionPrefix;
    }
    if (findIgnoringCase(command.tooltip, query))
        return MatchRank::Tooltip;
    return std::nullopt;
}

} // namespace

// The list is built once, on the first call, and lives for the rest of the run.
std::span<const SearchableCommand> searchableCommands()
{
    static const std::vector<SearchableCommand> list = buildList();
    return list;
}

std::vector<SearchableCommand> searchCommands(std::string_view query)
{
    if (query.empty())
        return {};
    std::vector<std::pair<MatchRank, SearchableCommand>> matches;
    for (const SearchableCommand &entry : searchableCommands())
        if (const auto rank = rankOf(entry.command, query))
            matches.emplace_back(*rank, entry);
    // Sorting by rank alone keeps the list's order within a rank, so two CaptionPrefix hits stay
    // in pad and table order.
    std::ranges::stable_sort(matches, {}, &std::pair<MatchRank, SearchableCommand>::first);
    std::vector<SearchableCommand> found;
    found.reserve(matches.size());
    for (const auto &match : matches)
        found.push_back(match.second);
    return found;
}

// Example: a function named sin gives "sin()" with caret 4, right after the opening parenthesis.
// The caller's string must outlive the returned command, since its text views it.
PadCommand builtInInsertion(const Command &command, std::string &text)
{
    text = command.name;
    std::optional<int> caret = kCaretAfterText;
    if (command.kind == CommandKind::Function) {
        text += "()";
        caret = static_cast<int>(command.name.size()) + 1;
    } else if (command.kind == CommandKind::Instruction && command.maxArguments != 0) {
        text += ' ';
    }
    return {command.name, {}, text, caret};
}

// A value outside the listed enumerators gives an empty view.
std::string_view kindName(CommandKind kind)
{
    switch (kind) {
    case CommandKind::Instruction:
        return "instruction";
    case CommandKind::Function:
        return "function";
    case CommandKind::SystemVariable:
        return "system variable";
    case CommandKind::OperatorWord:
        return "operator";
    case CommandKind::Constant:
        return "constant";
    case CommandKind::BlockWord:
        return "block word";
    }
    return {};
}

std::string argumentCount(const Command &command)
{
    const int fewest = command.minArguments;
    const int most = command.maxArguments;
    // Fewest being unknown means the whole count is unknown, whatever most says. Example: 1 and 3
    // give "1 to 3".
    if (fewest == kAnyArgumentCount)
        return {};
    if (most == kAnyArgumentCount)
        return std::to_string(fewest) + " or more";
    if (fewest == most)
        return std::to_string(fewest);
    return std::to_string(fewest) + " to " + std::to_string(most);
}

} // namespace qarmel
