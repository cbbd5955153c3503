// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/BlockWords.h"

#include "core/language/CommandTable.h"
#include "core/language/WordKey.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qarmel {
namespace {

// One row per BlockKind, giving the spellings that keyedWords turns into keys and that openerName
// and closerName return through namesOf.
struct BlockKindNames {
    BlockKind kind;
    std::string_view opener;
    std::string_view closer;
};

constexpr BlockKindNames kBlockKinds[] = {
    {BlockKind::Program, "Prgm", "EndPrgm"},
    {BlockKind::Function, "Func", "EndFunc"},
    {BlockKind::If, "If", "EndIf"},
    {BlockKind::For, "For", "EndFor"},
    {BlockKind::While, "While", "EndWhile"},
    {BlockKind::Loop, "Loop", "EndLoop"},
    {BlockKind::Try, "Try", "EndTry"},
    {BlockKind::Dialog, "Dialog", "EndDlog"},
    {BlockKind::Toolbar, "Toolbar", "EndTBar"},
    {BlockKind::Custom, "Custom", "EndCustm"},
};

struct KeyedWord {
    std::uint64_t key;
    BlockWord word;
};

// Two entries per row of kBlockKinds plus Else, ElseIf and Then, so the ten kinds give 23 entries,
// every one filled by the lambda below; the function-local static builds them once, on the first
// call.
const std::array<KeyedWord, std::size(kBlockKinds) * 2 + 3> &keyedWords()
{
    static const auto words = [] {
        std::array<KeyedWord, std::size(kBlockKinds) * 2 + 3> all{};
        std::size_t n = 0;
        for (const BlockKindNames &names : kBlockKinds) {
            all[n++] = {*wordKey(names.opener), {BlockWordRole::Opens, names.kind}};
            all[n++] = {*wordKey(names.closer), {BlockWordRole::Closes, names.kind}};
        }
        // Else and ElseIf are both middle words of an If and differ only by the isElseIf flag;
        // Then gets its own role rather than Middle.
        all[n++] = {*wordKey("Else"), {BlockWordRole::Middle, BlockKind::If}};
        all[n++] = {*wordKey("ElseIf"), {BlockWordRole::Middle, BlockKind::If, true}};
        all[n++] = {*wordKey("Then"), {BlockWordRole::Then, BlockKind::If}};
        return all;
    }();
    return words;
}

const BlockKindNames &namesOf(BlockKind kind)
{
    // A linear search over the ten rows; the first row of that kind supplies both spellings.
    return *std::find_if(std::begin(kBlockKinds), std::end(kBlockKinds),
                         [kind](const BlockKindNames &names) { return names.kind == kind; });
}

} // namespace

std::optional<BlockWord> blockWordOf(std::string_view word)
{
    // A text with no key can match no entry, so it is no block word; comparing keys rather than
    // text gives the case-insensitive match the header promises.
    const std::optional<std::uint64_t> key = wordKey(word);
    if (!key)
        return std::nullopt;
    // A plain scan of the 23 keys; the first equal key wins.
    for (const KeyedWord &keyed : keyedWords()) {
        if (keyed.key == *key)
            return keyed.word;
    }
    return std::nullopt;
}

std::span<const BlockWord *const> blockWordsByCommand()
{
    // Each command's block word, found once from its name.
    static const struct ByCommand {
        // Filled completely before any pointer is taken: a later push_back could reallocate and
        // move the optionals, leaving earlier pointers dangling.
        std::vector<std::optional<BlockWord>> words;
        std::vector<const BlockWord *> pointers;
        ByCommand()
        {
            // Entry i belongs to commands()[i], so a command's index reads its block word straight
            // from pointers.
            for (const Command &command : commands())
                words.push_back(blockWordOf(command.name));
            for (const std::optional<BlockWord> &word : words)
                pointers.push_back(word ? &*word : nullptr);
        }
    } byCommand;
    return byCommand.pointers;
}

const BlockWord *blockWordOfCommand(int command)
{
    // The command must be a valid index into commands(); the span is indexed without a range check
    // here.
    return blockWordsByCommand()[static_cast<std::size_t>(command)];
}

std::string_view openerName(BlockKind kind)
{
    return namesOf(kind).opener;
}

std::string_view closerName(BlockKind kind)
{
    return namesOf(kind).closer;
}

} // namespace qarmel
