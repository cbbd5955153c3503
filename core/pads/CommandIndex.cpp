/*
 * Gathers every pad's commands into one list, each paired with its pad's title, and finds commands
 * by a case-insensitive part of a caption or tooltip. The list is built on the first call to
 * allCommands and kept in a function-local static; searchCommands reads it each time. Matches are
 * ranked by MatchRank's order and stably sorted, so list order holds within a rank.
 */
#include "core/pads/CommandIndex.h"

#include "core/pads/CatalogPanel.h"
#include "core/pads/MiscPad.h"
#include "core/pads/ModePad.h"
#include "core/pads/ProgrammingPad.h"
#include "core/text/FoldedCase.h"

#include <algorithm>
#include <optional>

namespace qarmel {
namespace {

std::vector<IndexedCommand> buildIndex()
{
    std::vector<IndexedCommand> index;
    // PadCommand is copied by value, so its views must point at storage that outlives the index,
    // such as the pads' static tables.
    const auto add = [&](std::string_view pad, std::span<const PadCommand> commands) {
        for (const PadCommand &command : commands)
            index.push_back({pad, command});
    };
    for (const CatalogPanel panel : kCatalogPanels)
        add(catalogPanel(panel).title, catalogPanel(panel).commands);
    add(programmingPad().title, programmingPad().commands);
    add(programmingPad().title, programmingPadButtons());
    add(modePad().title, modePad().commands);
    add(miscPad().title, miscPad().commands);
    return index;
}

std::optional<std::size_t> findIgnoringCase(std::string_view text, std::string_view query)
{
    const auto equal = [](char a, char b) { return foldedCase(a) == foldedCase(b); };
    // Iterators rather than ranges: clang's fuzz builds cannot take libstdc++'s subrange.
    const auto found = std::search(text.begin(), text.end(), query.begin(), query.end(), equal);
    // std::search finds an empty query at the start, so the empty case must be rejected here.
    if (query.empty() || found == text.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - text.begin());
}

// The enumerators' order is the rank order the search sorts by.
enum class MatchRank { CaptionPrefix, Caption, Tooltip };

// The caption is tried first, so a command that matches both ranks by its caption. For "sum", the
// caption "sum" is a CaptionPrefix match and "cumSum" is a Caption match at 3.
std::optional<MatchRank> rankOf(const PadCommand &command, std::string_view query)
{
    if (const auto at = findIgnoringCase(command.caption, query))
        return *at == 0 ? MatchRank::CaptionPrefix : MatchRank::Caption;
    if (findIgnoringCase(command.tooltip, query))
        return MatchRank::Tooltip;
    return std::nullopt;
}

} // namespace

std::span<const IndexedCommand> allCommands()
{
    // Built once on first use; C++ makes that initialization happen only once even across threads.
    static const std::vector<IndexedCommand> index = buildIndex();
    return index;
}

std::vector<IndexedCommand> searchCommands(std::string_view query)
{
    if (query.empty())
        return {};
    std::vector<std::pair<MatchRank, IndexedCommand>> matches;
    for (const IndexedCommand &entry : allCommands())
        if (const auto rank = rankOf(entry.command, query))
            matches.emplace_back(*rank, entry);
    // A stable sort keeps index order among equal ranks.
    std::ranges::stable_sort(matches, {}, &std::pair<MatchRank, IndexedCommand>::first);
    std::vector<IndexedCommand> found;
    for (const auto &match : matches)
        found.push_back(match.second);
    return found;
}

} // namespace qarmel
